/*
 * Turns a seed and an index into a puzzle: a random hidden solution, the clues the search proposes
 * for it on a ClueBoard, and then the same solution loaded into a composer, where FinishWith
 * yields the final clue list. GeneratePuzzle builds its own random generator, board and Program on
 * each call, so its result rests on its arguments alone. GeneratePuzzles repeats this for a run of
 * indexes, and ToPuzzle converts a result to the engine's form.
 */
#include "generator/ClueGenerate.h"

#include "generator/ClueSuggest.h"
#include "generator/InOrder.h"
#include "forms/Program.h"

#include <random>

namespace generator {

namespace {

std::uint64_t SplitMix64(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

} // namespace

// The seed is mixed before the index goes in. With a plain seed ^ index, seed 1 with index 2 and
// seed 2 with index 1 would both give 3 and so the same puzzle.
std::uint64_t StreamSeed(std::uint64_t seed, std::uint64_t index) { return SplitMix64(SplitMix64(seed) ^ index); }

std::vector<std::vector<int>> DrawPartners(int A, int R, std::mt19937& rng) {
    std::vector<std::vector<int>> partner(static_cast<std::size_t>(A), std::vector<int>(static_cast<std::size_t>(R)));
    for (int a = 1; a < A; ++a) {
        for (int v = 0; v < R; ++v) partner[a][v] = v;
        // A Fisher-Yates shuffle on raw rng() values: what std::shuffle draws is left to each
        // library, so using it here could change the puzzles of a seed.
        for (int v = R - 1; v > 0; --v) std::swap(partner[a][v], partner[a][rng() % static_cast<std::uint32_t>(v + 1)]);
    }
    return partner;
}

// Inverts each row, which must be a permutation: partner[1] = {2, 0, 1} gives solution[2][1] = 0,
// solution[0][1] = 1 and solution[1][1] = 2. Of partner[0] only the length is used.
std::vector<std::vector<int>> SolutionOfPartners(const std::vector<std::vector<int>>& partner) {
    const std::size_t A = partner.size(), R = partner[0].size();
    std::vector<std::vector<int>> solution(R, std::vector<int>(A, 0));
    for (std::size_t r = 0; r < R; ++r) solution[r][0] = static_cast<int>(r);
    for (std::size_t a = 1; a < A; ++a)
        for (std::size_t v = 0; v < R; ++v) solution[static_cast<std::size_t>(partner[a][v])][a] = static_cast<int>(v);
    return solution;
}

GeneratedPuzzle GeneratePuzzle(int A, int R, std::uint64_t seed, std::uint64_t index, const SearchOptions& options) {
    const std::uint64_t mixed = StreamSeed(seed, index);
    // The low half of the mixed seed draws the solution, the high half seeds the search.
    std::mt19937 rng(static_cast<std::uint32_t>(mixed));
    const std::vector<std::vector<int>> partner = DrawPartners(A, R, rng);
    const ClueBoard start(A, R, partner);
    // The search returns no value only when it is cancelled through a control; none is passed
    // here, so the result can be dereferenced.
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
    // One mark for each clue, in the same order, since ToPuzzle pairs the two lists by position.
    for (const Cell& c : puzzle.clues) puzzle.yes.push_back(start.IsSolution(c));
    puzzle.solution = SolutionOfPartners(partner);
    return puzzle;
}

void GeneratePuzzles(int A, int R, std::uint64_t seed, int count, int jobs, const SearchOptions& options,
                     const std::function<bool(const GeneratedPuzzle&)>& emit) {
    MakeInOrder(count, jobs, [&](int i) { return GeneratePuzzle(A, R, seed, static_cast<std::uint64_t>(i), options); }, emit);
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
