// The explaining solver: each rule on small boards made by hand; every rule on random partial
// grids against a brute force over all solutions that its clues and premises leave; whole random
// puzzles of true clues of every kind (no mark may disagree with the hidden solution); the
// worked puzzle step by step.
#include "explain/Explain.h"
#include "random_puzzle.h"
#include "../engine/random_clues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <random>

using namespace explain_test;
using engine::Puzzle;
using engine::Solution;
using explain::CellMark;
using explain::Grid;
using explain::Rule;
using explain::Step;
using testing_clues::AllSolutions;

namespace {

// Value pair of a grid cell: the column's attribute is (col-1)/R+1; rows hold attribute 0, then
// ... in blocks of R.
std::pair<Value, Value> CellValues(int A, int R, int col, int row) {
    const int rowBlock = (row - 1) / R;
    return {{(col - 1) / R + 1, (col - 1) % R}, {rowBlock == 0 ? 0 : A - rowBlock, (row - 1) % R}};
}
bool TrueMark(const Puzzle& p, const Solution& s, int col, int row, engine::Mark mark) {
    const auto [x, y] = CellValues(p.attributes, p.records, col, row);
    return (RecordOf(s, x) == RecordOf(s, y)) == (mark == engine::Mark::Yes);
}

bool ClueTrue(const Puzzle& p, const Solution& s, const PuzzleClue& c) {
    auto rec = [&](std::size_t i) { return RecordOf(s, c.values[i]); };
    switch (c.kind) {
    case ClueKind::Cell: return TrueMark(p, s, c.cell.col, c.cell.row, c.cell.mark);
    case ClueKind::Is: return rec(0) == rec(1);
    case ClueKind::Not: return rec(0) != rec(1);
    case ClueKind::Either: {
        int n = 0;
        for (std::size_t i = 1; i < c.values.size(); ++i) n += rec(i) == rec(0);
        return n == 1;
    }
    case ClueKind::Pair: return (rec(0) == rec(2) && rec(1) == rec(3)) != (rec(0) == rec(3) && rec(1) == rec(2));
    case ClueKind::Different:
        for (std::size_t i = 0; i < c.values.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                if (rec(i) == rec(j)) return false;
        return true;
    case ClueKind::Less: return NumberOf(p, s, c.values[0], c.by) < NumberOf(p, s, c.values[1], c.by);
    case ClueKind::Difference: return NumberOf(p, s, c.values[0], c.by) - NumberOf(p, s, c.values[1], c.by) == c.amount;
    case ClueKind::Apart: return std::llabs(NumberOf(p, s, c.values[0], c.by) - NumberOf(p, s, c.values[1], c.by)) == c.amount;
    }
    return false;
}

std::string Describe(const Puzzle& p, const Step& s) {
    std::string out = std::string(explain::RuleName(s.rule)) + " clues";
    for (int c : s.clues) out += " " + std::to_string(c);
    out += " premises";
    for (const CellMark& c : s.premises) out += " " + std::to_string(c.col) + "," + std::to_string(c.row) + engine::TextOf(c.mark);
    out += " cells";
    for (const CellMark& c : s.cells) out += " " + std::to_string(c.col) + "," + std::to_string(c.row) + engine::TextOf(c.mark);
    return out + " (A=" + std::to_string(p.attributes) + " R=" + std::to_string(p.records) + ")";
}

CellMark At(int A, int R, Value x, Value y, engine::Mark m) {
    const engine::Cell c = explain::CellOf(A, R, x, y);
    return {c.col, c.row, m};
}

} // namespace

// Each rule on a board made by hand: the grid before, the first step it makes.
TEST(ExplainRules, HandMadeBoards) {
    const engine::Mark Y = engine::Mark::Yes, N = engine::Mark::No;
    struct Case {
        const char* what;
        Rule rule;
        int A, R;
        std::vector<PuzzleClue> clues;
        std::vector<std::int64_t> numbersOf2; // numbers of attribute 2
        std::vector<std::tuple<Value, Value, engine::Mark>> before;
        std::vector<std::tuple<Value, Value, engine::Mark>> decided;
    };
    const Case cases[] = {
        {"a yes rules out its lines", Rule::Elimination, 3, 3, {}, {}, {{{0, 0}, {1, 1}, Y}},
         {{{0, 0}, {1, 0}, N}, {{0, 1}, {1, 1}, N}, {{0, 0}, {1, 2}, N}, {{0, 2}, {1, 1}, N}}},
        {"the last open cell of a line", Rule::OnlyOption, 3, 3, {}, {}, {{{0, 1}, {2, 0}, N}, {{0, 1}, {2, 2}, N}},
         {{{0, 1}, {2, 1}, Y}}},
        {"a no carried over a yes", Rule::Transitivity, 3, 3, {}, {}, {{{0, 0}, {1, 0}, Y}, {{1, 0}, {2, 2}, N}},
         {{{0, 0}, {2, 2}, N}}},
        {"no common third value", Rule::CrossReference, 3, 3, {}, {},
         {{{0, 0}, {2, 0}, N}, {{0, 0}, {2, 1}, N}, {{1, 2}, {2, 2}, N}},
         {{{0, 0}, {1, 2}, N}}},
        {"different gives its pairs no", Rule::Different, 3, 3, {Make(ClueKind::Different, {{0, 0}, {1, 1}, {2, 2}})}, {}, {},
         {{{0, 0}, {1, 1}, N}, {{0, 0}, {2, 2}, N}, {{1, 1}, {2, 2}, N}}},
        {"pair: f0 not f1, s0 not s1", Rule::PairNot, 3, 3, {Make(ClueKind::Pair, {{0, 0}, {1, 1}, {2, 0}, {0, 2}})}, {}, {},
         {{{0, 0}, {1, 1}, N}, {{2, 0}, {0, 2}, N}}},
        {"either: the one option left", Rule::Either, 3, 3, {Make(ClueKind::Either, {{0, 0}, {1, 0}, {2, 1}})}, {},
         {{{0, 0}, {1, 0}, N}}, {{{0, 0}, {2, 1}, Y}}},
        {"either of one attribute: not the others", Rule::Either, 3, 4, {Make(ClueKind::Either, {{0, 0}, {1, 0}, {1, 1}})}, {}, {},
         {{{0, 0}, {1, 2}, N}, {{0, 0}, {1, 3}, N}}},
        {"pair: one side known gives the cross", Rule::Pair, 3, 3, {Make(ClueKind::Pair, {{0, 0}, {0, 1}, {1, 0}, {1, 1}})}, {},
         {{{0, 0}, {1, 0}, Y}}, {{{0, 1}, {1, 1}, Y}}},
        {"less: a not the largest, b not the smallest", Rule::Less, 3, 3, {Make(ClueKind::Less, {{0, 0}, {1, 0}}, 2)}, {10, 20, 30}, {},
         {{{0, 0}, {2, 2}, N}, {{1, 0}, {2, 0}, N}, {{0, 0}, {1, 0}, N}}},
        {"less: the bound moves with the grid", Rule::Less, 3, 4, {Make(ClueKind::Less, {{0, 0}, {1, 0}}, 2)}, {1, 2, 3, 4},
         {{{0, 0}, {1, 0}, N}, {{1, 0}, {2, 3}, N}, {{0, 0}, {2, 3}, N}, {{1, 0}, {2, 0}, N}}, {{{0, 0}, {2, 2}, N}}},
        {"difference: only pairs at the amount", Rule::Difference, 3, 4, {Make(ClueKind::Difference, {{0, 0}, {1, 0}}, 2, 2)}, {1, 2, 3, 4}, {},
         {{{0, 0}, {2, 0}, N}, {{0, 0}, {2, 1}, N}, {{1, 0}, {2, 2}, N}, {{1, 0}, {2, 3}, N}, {{0, 0}, {1, 0}, N}}},
        {"apart: both directions", Rule::Apart, 3, 3, {Make(ClueKind::Apart, {{0, 0}, {1, 0}}, 2, 2)}, {5, 6, 7},
         {}, {{{0, 0}, {2, 1}, N}, {{1, 0}, {2, 1}, N}, {{0, 0}, {1, 0}, N}}},
        {"either through a third attribute", Rule::ClueGrid, 3, 3, {Make(ClueKind::Either, {{0, 0}, {1, 0}, {1, 1}})}, {},
         {{{1, 0}, {2, 0}, N}, {{1, 1}, {2, 0}, N}}, {{{0, 0}, {2, 0}, N}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Puzzle p = Blank(c.A, c.R);
        p.clues = c.clues;
        if (!c.numbersOf2.empty()) p.numbers[2].assign(c.numbersOf2.begin(), c.numbersOf2.end());
        Grid g(c.A, c.R);
        for (const auto& [x, y, m] : c.before) g.Set(x, y, m);
        Step step;
        bool contradiction = false;
        ASSERT_TRUE(explain::FindStep(p, g, c.rule, step, contradiction));
        EXPECT_FALSE(contradiction);
        std::vector<CellMark> want;
        for (const auto& [x, y, m] : c.decided) want.push_back(At(c.A, c.R, x, y, m));
        auto order = [](const CellMark& a, const CellMark& b) { return std::pair(a.row, a.col) < std::pair(b.row, b.col); };
        std::sort(want.begin(), want.end(), order);
        std::sort(step.cells.begin(), step.cells.end(), order);
        EXPECT_EQ(step.cells, want) << Describe(p, step);
    }
}

// A rule that has nothing to say says nothing, and clues that the grid contradicts are found.
TEST(ExplainRules, NothingAndContradiction) {
    Puzzle p = Blank(3, 3);
    p.clues = {Make(ClueKind::Either, {{0, 0}, {1, 0}, {1, 1}})};
    Grid g(3, 3);
    Step step;
    bool contradiction = false;
    EXPECT_FALSE(explain::FindStep(p, g, Rule::Pair, step, contradiction));
    EXPECT_FALSE(explain::FindStep(p, g, Rule::Elimination, step, contradiction));
    EXPECT_FALSE(contradiction);
    g.Set({0, 0}, {1, 0}, engine::Mark::No);
    g.Set({0, 0}, {1, 1}, engine::Mark::No);
    EXPECT_FALSE(explain::FindStep(p, g, Rule::Either, step, contradiction));
    EXPECT_TRUE(contradiction);
}

// Every rule on random partial grids of the truth: each conclusion must hold in every solution
// that the step's own clues and premises leave (so the premises it names are enough).
TEST(ExplainRules, AgreeWithBruteForceOnPremises) {
    std::mt19937 rng(21);
    int checked[explain::RuleCount] = {};
    for (const auto& [A, R, trials] : {std::tuple(3, 3, 300), std::tuple(3, 4, 300), std::tuple(4, 3, 200), std::tuple(4, 4, 40)}) {
        const std::vector<Solution> all = AllSolutions(A, R);
        for (int t = 0; t < trials; ++t) {
            Solution hidden;
            const Puzzle p = RandomPuzzle(rng, A, R, 3 + int(rng() % 4), hidden);
            Grid g(A, R);
            const int percent = int(rng() % 60);
            for (int col = 1; col <= (A - 1) * R; ++col)
                for (int row = 1; row <= (A - 1) * R; ++row)
                    if (engine::IsTriangleCell(A, R, col, row) && int(rng() % 100) < percent) {
                        const auto [x, y] = CellValues(A, R, col, row);
                        g.Set(x, y, RecordOf(hidden, x) == RecordOf(hidden, y) ? engine::Mark::Yes : engine::Mark::No);
                    }
            for (int r = 0; r < explain::RuleCount; ++r) {
                Step step;
                bool contradiction = false;
                const bool found = explain::FindStep(p, g, Rule(r), step, contradiction);
                ASSERT_FALSE(contradiction) << explain::RuleName(Rule(r));
                if (!found) continue;
                ASSERT_FALSE(step.cells.empty()) << Describe(p, step);
                ++checked[r];
                for (const CellMark& c : step.premises) {
                    const auto [x, y] = CellValues(A, R, c.col, c.row);
                    ASSERT_EQ(g.At(x, y), c.mark) << "a premise that the grid does not hold: " << Describe(p, step);
                }
                for (const CellMark& c : step.cells) {
                    const auto [x, y] = CellValues(A, R, c.col, c.row);
                    ASSERT_EQ(g.At(x, y), engine::Mark::Open) << Describe(p, step);
                }
                for (const Solution& s : all) {
                    bool fits = true;
                    for (int n : step.clues) fits = fits && ClueTrue(p, s, p.clues[n - 1]);
                    for (const CellMark& c : step.premises) fits = fits && TrueMark(p, s, c.col, c.row, c.mark);
                    if (!fits) continue;
                    for (const CellMark& c : step.cells)
                        ASSERT_TRUE(TrueMark(p, s, c.col, c.row, c.mark)) << "not implied: " << Describe(p, step);
                }
            }
        }
    }
    for (int r = 0; r < explain::RuleCount; ++r) EXPECT_GT(checked[r], 0) << explain::RuleName(Rule(r)) << " never fired";
}

// Whole random puzzles of true clues: no mark the hidden solution lacks; a solved puzzle has the
// hidden solution. Up to 4 x 4 with the brute force's count, and larger sizes for soundness.
TEST(Explain, RandomPuzzlesNeverMarkWrong) {
    std::mt19937 rng(7);
    int solved = 0, runs = 0;
    for (const auto& [A, R, trials, clues] :
         {std::tuple(2, 3, 100, 3), std::tuple(3, 3, 200, 4), std::tuple(3, 4, 300, 6), std::tuple(4, 4, 150, 9),
          std::tuple(5, 5, 40, 16), std::tuple(7, 9, 6, 60)}) {
        for (int t = 0; t < trials; ++t, ++runs) {
            Solution hidden;
            const Puzzle p = RandomPuzzle(rng, A, R, clues, hidden);
            const explain::Explanation e = explain::Explain(p);
            ASSERT_FALSE(e.contradiction);
            for (const Step& s : e.steps)
                for (const CellMark& c : s.cells) ASSERT_TRUE(TrueMark(p, hidden, c.col, c.row, c.mark)) << Describe(p, s);
            if (e.solved) {
                ++solved;
                EXPECT_EQ(e.solution, hidden);
                EXPECT_TRUE(e.open.empty());
            } else {
                EXPECT_FALSE(e.open.empty());
            }
            EXPECT_EQ(e.difficulty.steps, int(e.steps.size()));
        }
    }
    EXPECT_GT(solved, runs / 10); // the rules do solve puzzles
}

// The same on the exact solver's random clues, which draw their values more freely (a pair of
// any four values, numbers on several attributes, some negative): still no wrong mark, and what
// the rules solve is the one solution the exact solver finds.
TEST(Explain, RandomCluesOfTheExactSolversTests) {
    std::mt19937 rng(11);
    int solved = 0;
    for (const auto& [A, R, trials, clues] : {std::tuple(3, 4, 300, 7), std::tuple(4, 4, 100, 10), std::tuple(5, 5, 20, 18)}) {
        for (int t = 0; t < trials; ++t) {
            Puzzle p = testing_clues::RandomFrame(A, R, rng);
            const Solution hidden = testing_clues::RandomSolution(A, R, rng);
            for (int i = 0; i < clues; ++i) p.clues.push_back(testing_clues::RandomTrueClue(p, hidden, rng));
            const explain::Explanation e = explain::Explain(p);
            ASSERT_FALSE(e.contradiction);
            for (const Step& s : e.steps)
                for (const CellMark& c : s.cells) ASSERT_TRUE(TrueMark(p, hidden, c.col, c.row, c.mark)) << Describe(p, s);
            if (!e.solved) continue;
            ++solved;
            EXPECT_EQ(e.solution, hidden);
            EXPECT_EQ(engine::SolveExact(p).solutions, 1);
        }
    }
    EXPECT_GT(solved, 20);
}

// The worked puzzle (solved by hand in worked_puzzle.h): solved, with the hand's solution, at
// level 3: the kind rules alone, but four of their steps rest on the grid (pair twice, less,
// apart).
TEST(Explain, WorkedPuzzle) {
    const explain::Explanation e = explain::Explain(WorkedPuzzle());
    ASSERT_TRUE(e.solved);
    EXPECT_EQ(e.solution, workedSolution);
    EXPECT_EQ(e.difficulty.level, 3);
    EXPECT_EQ(e.difficulty.uses[int(Rule::Given)], 1);
    EXPECT_EQ(e.difficulty.uses[int(Rule::ClueGrid)], 0);
    EXPECT_EQ(e.difficulty.uses[int(Rule::TwoClues)], 0);
}

// Without clues, nothing is decided; contradicting clues are found.
TEST(Explain, StuckAndContradiction) {
    Puzzle p = Blank(3, 3);
    explain::Explanation e = explain::Explain(p);
    EXPECT_FALSE(e.solved);
    EXPECT_EQ(e.open.size(), 27u);
    EXPECT_EQ(e.difficulty.level, 0);
    p.clues = {Make(ClueKind::Is, {{0, 0}, {1, 0}}), Make(ClueKind::Is, {{0, 0}, {1, 1}})};
    e = explain::Explain(p);
    EXPECT_FALSE(e.solved);
    EXPECT_TRUE(e.contradiction);
}

// A puzzle that the rules solve only by reading two clues together (unique, by a brute force):
// Ana, Bor, Cene, Dora; merlot, port, shiraz, zinfandel; $25 to $40.
//   1. Dora's price is less than the shiraz's.   2. The shiraz's price is $5 more than the port's.
//   3. $35 belongs with exactly one of Cene or shiraz.
//   4. Of Bor and zinfandel, one has $30 and the other $35.
// Clues 2 and 4 together: were the shiraz $35, the port would be $30; but $30 and $35 are Bor's
// and the zinfandel's, so Bor would have the port and the zinfandel $35, not the shiraz. So the
// shiraz is not $35, and the port not $30.
TEST(Explain, TwoCluesTogether) {
    Puzzle p = Blank(3, 4);
    p.numbers[2] = {25, 30, 35, 40};
    p.clues = {Make(ClueKind::Less, {{0, 3}, {1, 2}}, 2), Make(ClueKind::Difference, {{1, 2}, {1, 1}}, 2, 5),
               Make(ClueKind::Either, {{2, 2}, {0, 2}, {1, 2}}), Make(ClueKind::Pair, {{0, 1}, {1, 3}, {2, 1}, {2, 2}})};
    const explain::Explanation e = explain::Explain(p);
    ASSERT_TRUE(e.solved);
    EXPECT_EQ(e.solution, (Solution{{0, 0, 3}, {1, 2, 1}, {2, 3, 2}, {3, 1, 0}}));
    EXPECT_EQ(e.difficulty.uses[int(Rule::TwoClues)], 1);
    EXPECT_EQ(e.difficulty.level, 4);
    const auto two = std::find_if(e.steps.begin(), e.steps.end(), [](const Step& s) { return s.rule == Rule::TwoClues; });
    ASSERT_NE(two, e.steps.end());
    EXPECT_EQ(two->clues, (std::vector<int>{2, 4}));
    const engine::Cell shiraz35 = explain::CellOf(3, 4, {1, 2}, {2, 2}), port30 = explain::CellOf(3, 4, {1, 1}, {2, 1});
    EXPECT_EQ(two->cells, (std::vector<CellMark>{{shiraz35.col, shiraz35.row, engine::Mark::No}, {port30.col, port30.row, engine::Mark::No}}));
}

// The level by its definition (the README's five levels), counted step by step: a level-2 rule
// three times on the grid stays 2, the fourth makes 3; two clues together once or twice are 4,
// three times 5; a level-3 rule is 3 whatever came before.
TEST(Explain, TheLevelCountedStepByStep) {
    const auto step = [](Rule rule, bool onGrid) {
        Step s;
        s.rule = rule;
        if (onGrid) s.premises = {{1, 1, engine::Mark::No}};
        return s;
    };
    explain::Difficulty d;
    d.Count(step(Rule::Given, false));
    EXPECT_EQ(d.level, 1);
    d.Count(step(Rule::Either, false)); // on its own lines only
    for (int i = 0; i < 3; ++i) d.Count(step(Rule::Less, true));
    EXPECT_EQ(d.level, 2);
    d.Count(step(Rule::Apart, true));
    EXPECT_EQ(d.level, 3);
    EXPECT_EQ(d.clueWithGrid, 4);
    d.Count(step(Rule::TwoClues, true));
    d.Count(step(Rule::TwoClues, true));
    EXPECT_EQ(d.level, 4);
    d.Count(step(Rule::TwoClues, false));
    EXPECT_EQ(d.level, 5);
    EXPECT_EQ(d.steps, 9);
    EXPECT_EQ(d.uses[int(Rule::TwoClues)], 3);

    explain::Difficulty crossed;
    crossed.Count(step(Rule::CrossReference, false));
    EXPECT_EQ(crossed.level, 3);
}

// A work limit that the run stays within changes nothing; one it passes stops the run unsolved,
// with the cells still open. The solver's own difficulty is the count of its steps.
TEST(Explain, TheWorkLimit) {
    Puzzle p = Blank(3, 4);
    p.numbers[2] = {25, 30, 35, 40};
    p.clues = {Make(ClueKind::Less, {{0, 3}, {1, 2}}, 2), Make(ClueKind::Difference, {{1, 2}, {1, 1}}, 2, 5),
               Make(ClueKind::Either, {{2, 2}, {0, 2}, {1, 2}}), Make(ClueKind::Pair, {{0, 1}, {1, 3}, {2, 1}, {2, 2}})};
    const explain::Explanation whole = explain::Explain(p);
    ASSERT_TRUE(whole.solved);
    ASSERT_GT(whole.work, 0);
    explain::Difficulty counted;
    for (const Step& s : whole.steps) counted.Count(s);
    EXPECT_EQ(counted.level, whole.difficulty.level);
    EXPECT_EQ(counted.steps, whole.difficulty.steps);
    EXPECT_EQ(counted.uses, whole.difficulty.uses);

    const explain::Explanation within = explain::Explain(p, true, whole.work);
    EXPECT_TRUE(within.solved);
    EXPECT_FALSE(within.gaveUp);
    EXPECT_EQ(within.difficulty.level, whole.difficulty.level);
    EXPECT_EQ(within.difficulty.steps, whole.difficulty.steps);
    EXPECT_EQ(within.solution, whole.solution);

    const explain::Explanation beyond = explain::Explain(p, false, whole.work / 2);
    EXPECT_TRUE(beyond.gaveUp);
    EXPECT_FALSE(beyond.solved);
    EXPECT_FALSE(beyond.open.empty());
    EXPECT_LT(beyond.difficulty.steps, whole.difficulty.steps);
}

// The step finder that keeps its quiet enumerations takes, run as Explain's loop runs, exactly
// Explain's steps: skipping what found nothing loses nothing while the grid only grows.
TEST(StepFinder, TakesExplainsStepsOnAGrowingGrid) {
    std::mt19937 rng(22);
    for (const auto& [A, R, trials, clues] : {std::tuple(3, 3, 40, 4), std::tuple(4, 4, 30, 9), std::tuple(5, 5, 10, 16)}) {
        for (int t = 0; t < trials; ++t) {
            Solution hidden;
            const Puzzle p = RandomPuzzle(rng, A, R, clues, hidden);
            const explain::Explanation e = explain::Explain(p);
            explain::StepFinder finder(p);
            std::size_t taken = 0;
            for (bool progress = true; progress && !finder.grid().Complete();) {
                progress = false;
                for (int r = 0; r < explain::RuleCount; ++r) {
                    Step step;
                    bool contradiction = false;
                    if (!finder.Find(explain::Rule(r), step, contradiction)) continue;
                    ASSERT_LT(taken, e.steps.size());
                    EXPECT_EQ(step.rule, e.steps[taken].rule);
                    EXPECT_EQ(step.cells, e.steps[taken].cells);
                    ++taken;
                    for (const CellMark& c : step.cells) {
                        const explain::ValuePair v = explain::ValuesOf(A, R, {c.col, c.row});
                        finder.Set(v.column, v.row, c.mark);
                    }
                    progress = true;
                    break;
                }
            }
            EXPECT_EQ(taken, e.steps.size());
        }
    }
}
