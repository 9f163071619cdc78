// The clue search: the composer's "predlagaj" at 7 x 9 (time and clue count), the distribution of
// clue counts by size against random picking, the gap to the fewest clues possible where an
// exhaustive search can find them, and logicgrid-cli generate's 1000 puzzles on two threads.
// Prints Markdown: the rows of the results table first, then the two tables by size.
#include "generator/ClueSuggest.h"
#include "../tests/puzzle/scripted_draws.h"
#include "generator/ClueGenerate.h"
#include "forms/MainUnit.h"
#include "forms/ProofWords.h"
#include "files/PuzzleJson.h"
#include "Session.h"
#include "Stats.h"

#include <cstring>
#include <functional>
#include <random>

namespace {

using bench::Clock;
using generator::ClueBoard;
using generator::Cell;

// A composer after "zacni" on the hidden solution of the seed, with `author` picks chosen by it.
std::unique_ptr<puzzle::Program> Session(int A, int R, std::uint32_t seed, int author) {
    auto program = bench::StartComposer(A, R, seed);
    bench::PickChooser chooser(seed + 1000u);
    bench::Cell c{};
    for (int i = 0; i < author && program->Form2.OpenCount > 0 && chooser.Next(program->Form2, c); ++i)
        program->Form2.StringGrid3MouseUp(puzzle::MouseButton::Left, {}, c.col, c.row);
    return program;
}

// Picks until the grid is decided, each one of the open cells at random (the author's way).
int RandomPicks(int A, int R, std::uint32_t seed) {
    auto program = bench::StartComposer(A, R, seed);
    bench::PickChooser chooser(seed);
    bench::Cell c{};
    int picks = 0;
    while (program->Form2.OpenCount > 0 && chooser.Next(program->Form2, c)) {
        program->Form2.StringGrid3MouseUp(puzzle::MouseButton::Left, {}, c.col, c.row);
        ++picks;
    }
    return picks;
}

struct Proposal {
    double seconds;
    int picks; // suggested picks, the author's not counted
};

Proposal Suggest(int A, int R, std::uint32_t seed, int author) {
    auto program = Session(A, R, seed, author);
    int picksBefore = 0;
    for (const std::string& line : program->Form2.Memo1.Lines()) picksBefore += line.find(puzzle::words::Picked) != std::string::npos;
    test_support::Draws(program->Mainform).Queue(static_cast<int>(seed % generator::SeedRange));
    const auto t0 = Clock::now();
    generator::Suggest(program->Form2);
    const auto t1 = Clock::now();
    int picks = 0;
    for (const std::string& line : program->Form2.Memo1.Lines()) picks += line.find(puzzle::words::Picked) != std::string::npos;
    return {bench::Seconds(t0, t1), picks - picksBefore};
}

// The fewest picks that decide everything from the board: every set of k cells for k = 1, 2, ...
// in ascending cell order, a cell already decided by the ones before it skipped (it could be
// left out of any set that holds it). -1 when none up to `limit`.
int FewestPicks(const ClueBoard& start, int limit) {
    std::vector<Cell> cells = start.OpenCells();
    const std::function<bool(const ClueBoard&, std::size_t, int)> search = [&](const ClueBoard& b, std::size_t from, int left) {
        if (b.Done()) return true;
        if (left == 0) return false;
        for (std::size_t i = from; i < cells.size(); ++i) {
            if (b.IsDecided(cells[i])) continue;
            ClueBoard next = b;
            next.Pick(cells[i]);
            if (search(next, i + 1, left - 1)) return true;
        }
        return false;
    };
    for (int k = 0; k <= limit; ++k)
        if (search(start, 0, k)) return k;
    return -1;
}

std::string Quantiles(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    const auto at = [&](double q) { return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5)]; };
    char text[96];
    std::snprintf(text, sizeof text, "%d | %d | %d | %d | %d", v.front(), at(0.1), at(0.5), at(0.9), v.back());
    return text;
}

} // namespace

int main(int argc, char** argv) {
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    const int seeds = quick ? 20 : 100;

    // "predlagaj" at 7 x 9: from "zacni" and after five picks of the author.
    std::string rows;
    for (int author : {0, 5}) {
        std::vector<double> times, counts;
        for (int s = 1; s <= seeds; ++s) {
            const Proposal p = Suggest(7, 9, static_cast<std::uint32_t>(s), author);
            times.push_back(p.seconds);
            counts.push_back(p.picks);
        }
        const std::string what = std::string("composer \"predlagaj\": search and its picks through the handler, ") +
                                 (author ? "after 5 picks of the author" : "from \"zacni\"") + ", seeds 1 to " +
                                 std::to_string(seeds);
        rows += bench::Row(what, bench::Ms(bench::Median(times)), bench::Ms(bench::Worst(times)),
                           "median <= 100 ms, worst <= 1 s",
                           bench::Verdict(bench::Median(times) <= 0.1 && bench::Worst(times) <= 1.0));
        char median[32], worst[32];
        std::snprintf(median, sizeof median, "%.0f", bench::Median(counts));
        std::snprintf(worst, sizeof worst, "%.0f", bench::Worst(counts));
        rows += bench::Row(std::string("clues it picks, ") + (author ? "besides the author's 5" : "from \"zacni\""),
                           median, worst, "median <= 60", bench::Verdict(bench::Median(counts) <= 60));
    }

    // logicgrid-cli generate's work: 1000 puzzles at 7 x 9 on two threads, each written as JSON.
    {
        const int count = quick ? 200 : 1000;
        std::size_t bytes = 0;
        const auto t0 = Clock::now();
        generator::GeneratePuzzles(7, 9, 1, count, 2, {}, [&](const generator::GeneratedPuzzle& g) {
            bytes += files::WritePuzzle(generator::ToPuzzle(g)).size();
            return true;
        });
        const double s = bench::Seconds(t0, Clock::now());
        char total[32];
        std::snprintf(total, sizeof total, "%.1f s", s);
        rows += bench::Row("generate: " + std::to_string(count) + " puzzles at 7 x 9 on 2 threads (" +
                               std::to_string(bytes / 1024) + " KB of JSON Lines)",
                           total, "", "1000 in <= 60 s", bench::Verdict(s * 1000.0 / count <= 60.0));
    }
    std::printf("%s\n", rows.c_str());

    // Clue counts by size.
    std::printf("| A | R | triangle cells | proposed clues: min | 10%% | median | 90%% | max | random picking: median |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|\n");
    const int sizes[][2] = {{2, 9}, {3, 3}, {3, 5}, {3, 9}, {4, 4}, {4, 9}, {5, 5}, {5, 9}, {6, 6}, {6, 9},
                            {7, 3}, {7, 5}, {7, 7}, {7, 9}};
    for (const auto& size : sizes) {
        const int A = size[0], R = size[1];
        std::vector<int> proposed;
        std::vector<double> random;
        for (int s = 1; s <= seeds; ++s) {
            proposed.push_back(Suggest(A, R, static_cast<std::uint32_t>(s), 0).picks);
            if (s <= seeds / 4) random.push_back(RandomPicks(A, R, static_cast<std::uint32_t>(s)));
        }
        std::printf("| %d | %d | %d | %s | %.0f |\n", A, R, (A - 1) * A / 2 * R * R, Quantiles(proposed).c_str(),
                    bench::Median(random));
    }

    // The gap to the fewest picks possible, where every smaller set can be tried.
    std::printf("\n| A | R | sessions | fewest possible: mean | proposed: mean | proposals at the fewest | largest gap |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    const int small[][3] = {{3, 2, 20}, {3, 3, 20}, {4, 2, 20}, {3, 4, 10}, {5, 2, 10}, {4, 3, 5}};
    for (const auto& size : small) {
        const int A = size[0], R = size[1], n = quick ? std::max(2, size[2] / 4) : size[2];
        double fewestSum = 0, proposedSum = 0;
        int atFewest = 0, gap = 0;
        for (int s = 1; s <= n; ++s) {
            auto program = bench::StartComposer(A, R, static_cast<std::uint32_t>(s));
            const int fewest = FewestPicks(*generator::ComposerBoard(program->Form2), 12);
            const int proposed = Suggest(A, R, static_cast<std::uint32_t>(s), 0).picks;
            fewestSum += fewest;
            proposedSum += proposed;
            atFewest += proposed == fewest;
            gap = std::max(gap, proposed - fewest);
        }
        std::printf("| %d | %d | %d | %.2f | %.2f | %d of %d | %d |\n", A, R, n, fewestSum / n, proposedSum / n, atFewest, n,
                    gap);
    }
    return 0;
}
