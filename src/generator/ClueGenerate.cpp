#include "generator/ClueGenerate.h"

#include "generator/ClueSuggest.h"
#include "forms/Program.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <map>
#include <random>
#include <system_error>
#include <thread>

namespace generator {

namespace {

std::uint64_t SplitMix64(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

} // namespace

GeneratedPuzzle GeneratePuzzle(int A, int R, std::uint64_t seed, std::uint64_t index, const SearchOptions& options) {
    const std::uint64_t mixed = SplitMix64(SplitMix64(seed) ^ index);
    std::mt19937 rng(static_cast<std::uint32_t>(mixed));
    // partner[a][v]: the record (value of attribute 0) of value v of attribute a.
    std::vector<std::vector<int>> partner(static_cast<std::size_t>(A), std::vector<int>(static_cast<std::size_t>(R)));
    for (int a = 1; a < A; ++a) {
        for (int v = 0; v < R; ++v) partner[a][v] = v;
        for (int v = R - 1; v > 0; --v) std::swap(partner[a][v], partner[a][rng() % static_cast<std::uint32_t>(v + 1)]);
    }
    const ClueBoard start(A, R, partner);
    const std::vector<Cell> proposed = *ProposeClues(start, static_cast<std::uint32_t>(mixed >> 32), options);

    // The composer with this hidden solution, and the picks made there.
    puzzle::Program program;
    puzzle::MainForm& main = program.Mainform;
    main.TypeCounts(std::to_string(A), std::to_string(R));
    main.dimenzijeClick();
    for (int a = 1; a < A; ++a)
        for (int v = 0; v < R; ++v) main.PermTable[a - 1][v] = static_cast<std::int16_t>(partner[a][v]);
    program.Form2.Start();

    GeneratedPuzzle puzzle;
    puzzle.attributes = A;
    puzzle.records = R;
    puzzle.clues = FinishWith(program.Form2, proposed);
    for (const Cell& c : puzzle.clues) puzzle.yes.push_back(start.IsSolution(c));
    puzzle.solution.assign(static_cast<std::size_t>(R), std::vector<int>(static_cast<std::size_t>(A), 0));
    for (int r = 0; r < R; ++r) puzzle.solution[r][0] = r;
    for (int a = 1; a < A; ++a)
        for (int v = 0; v < R; ++v) puzzle.solution[partner[a][v]][a] = v;
    return puzzle;
}

void GeneratePuzzles(int A, int R, std::uint64_t seed, int count, int jobs, const SearchOptions& options,
                     const std::function<bool(const GeneratedPuzzle&)>& emit) {
    if (count <= 0) return;
    jobs = std::max(1, std::min(jobs, count));
    // At most `window` puzzles are begun and not yet handed on, so memory grows with the jobs,
    // not with the count. A result is a few KB (the large state of a generation lives only while
    // it runs), and with fewer per thread small puzzles are made more slowly than they are written.
    const int window = 64 * jobs;
    std::mutex mutex;
    std::condition_variable ready, room;
    std::map<int, GeneratedPuzzle> done;
    int next = 0, emitted = 0, wanted = 0, waiting = 0;
    bool stop = false;
    const auto work = [&] {
        for (;;) {
            int i;
            {
                std::unique_lock<std::mutex> lock(mutex);
                if (!stop && next < count && next - emitted >= window) {
                    // A full window: go on once half of it is free, so that threads are woken in
                    // batches rather than once for every puzzle written.
                    ++waiting;
                    room.wait(lock, [&] { return stop || next - emitted <= window / 2; });
                    --waiting;
                }
                if (stop || next >= count) return;
                i = next++;
            }
            GeneratedPuzzle p = GeneratePuzzle(A, R, seed, static_cast<std::uint64_t>(i), options);
            bool awaited;
            {
                std::lock_guard<std::mutex> lock(mutex);
                done.emplace(i, std::move(p));
                awaited = i == wanted;
            }
            if (awaited) ready.notify_one(); // only the calling thread waits for results
        }
    };
    std::vector<std::thread> pool;
    try {
        for (int j = 0; j < jobs; ++j) pool.emplace_back(work);
    } catch (const std::system_error&) {
        // No room for another thread (a memory limit): go on with those there are.
    }
    if (pool.empty()) {
        for (int i = 0; i < count && emit(GeneratePuzzle(A, R, seed, static_cast<std::uint64_t>(i), options)); ++i) {
        }
        return;
    }
    for (int i = 0; i < count && !stop; ++i) {
        GeneratedPuzzle p;
        {
            std::unique_lock<std::mutex> lock(mutex);
            wanted = i;
            ready.wait(lock, [&] { return done.count(i) != 0; });
            p = std::move(done.at(i));
            done.erase(i);
        }
        const bool more = emit(p);
        bool wake;
        {
            std::lock_guard<std::mutex> lock(mutex);
            emitted = i + 1;
            stop = !more;
            wake = waiting > 0 && (stop || next - emitted <= window / 2);
        }
        if (wake) room.notify_all();
    }
    for (std::thread& t : pool) t.join();
}

engine::Puzzle ToPuzzle(const GeneratedPuzzle& g) {
    engine::Puzzle p;
    p.attributes = g.attributes;
    p.records = g.records;
    p.solution = g.solution;
    for (std::size_t i = 0; i < g.clues.size(); ++i)
        p.clues.push_back(engine::PuzzleClue::FromCell({g.clues[i].col, g.clues[i].row, g.yes[i] ? engine::Mark::Yes : engine::Mark::No}));
    return p;
}

} // namespace generator
