// Puzzles of relational clues: every one has exactly its solution (counted by an independent
// brute force), is solved by the explaining solver with the level and step count it carries, keeps
// to the asked kinds, shape and level, and is the same whatever the number of threads.
#include "explain/Explain.h"
#include "generator/RelationalGenerate.h"

#include "brute_force.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>

using engine::ClueKind;
using generator::KindBit;
using generator::RelationalOptions;
using generator::RelationalPuzzle;

namespace {

engine::Puzzle Shape(int A, int R) {
    engine::Puzzle p;
    p.attributes = A;
    p.records = R;
    p.labels.assign(static_cast<std::size_t>(A), {});
    for (int a = 0; a < A; ++a)
        for (int v = 0; v < R; ++v) p.labels[a].push_back(std::string(1, static_cast<char>('a' + a)) + std::to_string(v));
    p.names.assign(static_cast<std::size_t>(A), "");
    p.names[0] = "ime";
    p.numbers.assign(static_cast<std::size_t>(A), {});
    for (int v = 0; v < R; ++v) p.numbers[A - 1].push_back(10 + 5 * v);
    return p;
}

std::string Name(const engine::Puzzle& p, const RelationalOptions& o, std::uint64_t i) {
    return std::to_string(p.attributes) + "x" + std::to_string(p.records) + " kinds " + std::to_string(o.kinds) + " level " +
           std::to_string(o.level) + " facts " + std::to_string(o.facts) + " #" + std::to_string(i);
}

// Everything a generated puzzle promises, checked without the generator's own solvers where a
// brute force can count.
void ExpectGood(const engine::Puzzle& shape, const RelationalOptions& o, std::uint64_t i, const RelationalPuzzle& g) {
    const std::string name = Name(shape, o, i);
    const engine::Puzzle& p = g.puzzle;
    EXPECT_EQ(p.attributes, shape.attributes) << name;
    EXPECT_EQ(p.labels, shape.labels) << name;
    EXPECT_EQ(p.names, shape.names) << name;
    EXPECT_EQ(p.numbers, shape.numbers) << name;
    ASSERT_FALSE(p.clues.empty()) << name;
    const std::vector<brute_force::Assignment> all = brute_force::Solutions(p, 2);
    ASSERT_EQ(all.size(), 1u) << name << ": not unique";
    EXPECT_EQ(all[0], p.solution) << name;
    for (const engine::PuzzleClue& c : p.clues) {
        EXPECT_TRUE(brute_force::Holds(p, p.solution, c)) << name;
        EXPECT_TRUE(o.kinds & KindBit(c.kind)) << name << ": kind " << int(c.kind);
    }
    const explain::Explanation e = explain::Explain(p);
    EXPECT_TRUE(e.solved) << name << ": the rules do not solve it";
    EXPECT_EQ(e.difficulty.level, g.level) << name;
    EXPECT_EQ(e.difficulty.steps, g.steps) << name;
    if (o.level) {
        EXPECT_LE(g.level, o.level) << name << ": harder than asked";
    }
    // Irreducible: without any one clue it has more solutions, is not solved by the rules or is harder.
    for (std::size_t k = 0; k < p.clues.size(); ++k) {
        engine::Puzzle q = p;
        q.clues.erase(q.clues.begin() + static_cast<std::ptrdiff_t>(k));
        const explain::Explanation eq = explain::Explain(q, false);
        const bool stillGood = brute_force::Solutions(q, 2).size() == 1 && eq.solved && (!o.level || eq.difficulty.level <= o.level);
        EXPECT_FALSE(stillGood) << name << ": clue " << k + 1 << " is not needed";
    }
}

TEST(RelationalGenerate, EveryPuzzleIsUniqueSolvedByTheRulesAndIrreducible) {
    const int sizes[][2] = {{2, 3}, {3, 3}, {3, 4}, {4, 3}};
    const generator::KindSet kindSets[] = {generator::AllKinds,
                                           KindBit(ClueKind::Is) | KindBit(ClueKind::Either) | KindBit(ClueKind::Difference),
                                           KindBit(ClueKind::Not) | KindBit(ClueKind::Pair) | KindBit(ClueKind::Different) | KindBit(ClueKind::Less)};
    for (const auto& size : sizes)
        for (generator::KindSet kinds : kindSets)
            for (std::uint64_t i = 0; i < 3; ++i) {
                const engine::Puzzle shape = Shape(size[0], size[1]);
                RelationalOptions o;
                o.kinds = kinds;
                ExpectGood(shape, o, i, generator::GenerateRelational(shape, 11, i, o));
            }
}

TEST(RelationalGenerate, TheLevelAskedForIsReachedAndNeverExceeded) {
    const engine::Puzzle shape = Shape(3, 4);
    for (int level = 1; level <= 5; ++level)
        for (std::uint64_t i = 0; i < 4; ++i) {
            RelationalOptions o;
            o.level = level;
            const RelationalPuzzle g = generator::GenerateRelational(shape, 3, i, o);
            ExpectGood(shape, o, i, g);
            EXPECT_EQ(g.level, level) << Name(shape, o, i);
        }
}

TEST(RelationalGenerate, TheShareOfFactsFollowsTheOption) {
    const engine::Puzzle shape = Shape(3, 4);
    for (double share : {0.0, 1.0}) {
        RelationalOptions o;
        o.facts = share;
        for (std::uint64_t i = 0; i < 5; ++i) {
            const RelationalPuzzle g = generator::GenerateRelational(shape, 5, i, o);
            ExpectGood(shape, o, i, g);
            for (const engine::PuzzleClue& c : g.puzzle.clues) EXPECT_EQ(generator::IsFact(c), share == 1.0) << Name(shape, o, i);
        }
    }
}

TEST(RelationalGenerate, KindsThatCannotSettleAPuzzleGetPlainFactsBesides) {
    // A mirror of the positions keeps every "apart" true, so apart alone never leaves one solution.
    const engine::Puzzle shape = Shape(3, 4);
    RelationalOptions o;
    o.kinds = KindBit(ClueKind::Apart);
    for (std::uint64_t i = 0; i < 3; ++i) {
        const RelationalPuzzle g = generator::GenerateRelational(shape, 2, i, o);
        EXPECT_EQ(brute_force::Solutions(g.puzzle, 2).size(), 1u) << i;
        EXPECT_TRUE(explain::Explain(g.puzzle, false).solved) << i;
        int apart = 0;
        for (const engine::PuzzleClue& c : g.puzzle.clues) {
            EXPECT_TRUE(c.kind == ClueKind::Apart || generator::IsFact(c)) << i;
            apart += c.kind == ClueKind::Apart;
        }
        EXPECT_GT(apart, 0) << i;
    }
}

TEST(RelationalGenerate, TheSameSeedGivesTheSamePuzzlesWhateverTheThreads) {
    const engine::Puzzle shape = Shape(4, 4);
    using Made = std::pair<engine::Solution, std::vector<engine::PuzzleClue>>;
    const auto batch = [&](std::uint64_t seed, int jobs) {
        std::vector<Made> out;
        generator::GenerateRelationalPuzzles(shape, seed, 8, jobs, {},
                                             [&](const RelationalPuzzle& g) {
                                                 out.emplace_back(g.puzzle.solution, g.puzzle.clues);
                                                 return true;
                                             });
        return out;
    };
    const std::vector<Made> one = batch(42, 1);
    ASSERT_EQ(one.size(), 8u);
    EXPECT_EQ(batch(42, 3), one);
    EXPECT_EQ(batch(42, 20), one);
    EXPECT_NE(batch(43, 2), one);
    for (std::size_t i = 1; i < one.size(); ++i) EXPECT_NE(one[i].first, one[0].first) << i;
}

// "predlagaj" with relational clues: the author's clues (a cell clue of the grid and relational
// clues, all true) stay, the added ones make the whole unique by brute force, solved by the rules
// at the level it reports (the one asked, where the author's clues leave it in reach), of the kinds
// asked, and none of them is needed no more.
// The author's clues: the first `take` clues of a generated puzzle (true for its solution), and
// the cell clue of the solution's first record against attribute 1 when `withCell`.
engine::Puzzle AuthorStart(const engine::Puzzle& shape, std::uint64_t i, std::size_t take, bool withCell) {
    engine::Puzzle p = generator::GenerateRelational(shape, 99, i, {}).puzzle;
    p.clues.resize(std::min(take, p.clues.size()));
    if (withCell) {
        const engine::Value x{0, 0}, y{1, p.solution[0][1]};
        const engine::Cell cell = explain::CellOf(p.attributes, p.records, x, y);
        p.clues.push_back(engine::PuzzleClue::FromCell({cell.col, cell.row, engine::Mark::Yes}));
    }
    return p;
}

void ExpectGoodSuggestion(const engine::Puzzle& start, const RelationalOptions& o, const RelationalPuzzle& g, const std::string& name) {
    engine::Puzzle whole = start;
    whole.clues.insert(whole.clues.end(), g.puzzle.clues.begin(), g.puzzle.clues.end());
    const std::vector<brute_force::Assignment> all = brute_force::Solutions(whole, 2);
    ASSERT_EQ(all.size(), 1u) << name << ": not unique";
    EXPECT_EQ(all[0], start.solution) << name;
    for (const engine::PuzzleClue& c : g.puzzle.clues) {
        EXPECT_TRUE(brute_force::Holds(whole, start.solution, c)) << name;
        EXPECT_TRUE(o.kinds & KindBit(c.kind)) << name << ": kind " << int(c.kind);
        EXPECT_NE(c.kind, ClueKind::Cell) << name;
    }
    const explain::Explanation e = explain::Explain(whole);
    EXPECT_TRUE(e.solved) << name;
    EXPECT_TRUE(g.solved) << name;
    EXPECT_EQ(e.difficulty.level, g.level) << name;
    EXPECT_EQ(e.difficulty.steps, g.steps) << name;
    for (std::size_t k = start.clues.size(); k < whole.clues.size(); ++k) {
        engine::Puzzle q = whole;
        q.clues.erase(q.clues.begin() + static_cast<std::ptrdiff_t>(k));
        const explain::Explanation eq = explain::Explain(q, false);
        const bool stillGood = brute_force::Solutions(q, 2).size() == 1 && eq.solved && (!o.level || eq.difficulty.level <= o.level);
        EXPECT_FALSE(stillGood) << name << ": added clue " << k - start.clues.size() + 1 << " is not needed";
    }
}

TEST(SuggestRelational, AddsTheCluesThatMakeTheAuthorsPuzzleUniqueAndSolvedAtItsLevel) {
    // Level 4 at 3 x 3 is left out: from these authors' clues it is out of reach, and the search
    // then tries all its attempts, which is slow for a test.
    const int cases[][3] = {{3, 3, 0}, {3, 3, 2}, {3, 4, 0}, {3, 4, 2}, {3, 4, 4}}; // A, R, level
    const generator::KindSet kindSets[] = {generator::AllKinds,
                                           KindBit(ClueKind::Not) | KindBit(ClueKind::Either) | KindBit(ClueKind::Less)};
    for (const auto& [A, R, level] : cases)
        for (generator::KindSet kinds : kindSets)
            for (std::uint64_t i = 0; i < 2; ++i) {
                const engine::Puzzle start = AuthorStart(Shape(A, R), i, 1, i == 1);
                RelationalOptions o;
                o.kinds = kinds;
                o.level = level;
                const std::string name = Name(start, o, i);
                const std::optional<RelationalPuzzle> g = generator::SuggestRelational(start, 5, o);
                ASSERT_TRUE(g) << name;
                ExpectGoodSuggestion(start, o, *g, name);
                if (level == 4) {
                    EXPECT_EQ(g->level, 4) << name;
                }
            }
}

TEST(SuggestRelational, ReachesEveryLevelFromTheEmptyGrid) {
    const engine::Puzzle start = AuthorStart(Shape(3, 4), 3, 0, false);
    for (int level = 1; level <= 5; ++level) {
        RelationalOptions o;
        o.level = level;
        const std::optional<RelationalPuzzle> g = generator::SuggestRelational(start, 8, o);
        ASSERT_TRUE(g) << level;
        ExpectGoodSuggestion(start, o, *g, "level " + std::to_string(level));
        EXPECT_EQ(g->level, level);
    }
}

TEST(SuggestRelational, AddsNothingToAPuzzleTheRulesAlreadySolve) {
    const engine::Puzzle start = AuthorStart(Shape(3, 4), 1, 100, false); // the whole generated puzzle
    const std::optional<RelationalPuzzle> g = generator::SuggestRelational(start, 1, {});
    ASSERT_TRUE(g);
    EXPECT_TRUE(g->puzzle.clues.empty());
    EXPECT_TRUE(g->solved);
}

TEST(SuggestRelational, ComparisonsWithoutNumbersGivePlainFacts) {
    engine::Puzzle start = AuthorStart(Shape(3, 3), 0, 0, false);
    start.numbers.clear();
    RelationalOptions o;
    o.kinds = KindBit(ClueKind::Less);
    const std::optional<RelationalPuzzle> g = generator::SuggestRelational(start, 2, o);
    ASSERT_TRUE(g);
    ASSERT_FALSE(g->puzzle.clues.empty());
    for (const engine::PuzzleClue& c : g->puzzle.clues) EXPECT_TRUE(generator::IsFact(c));
    EXPECT_EQ(brute_force::Solutions(g->puzzle, 2).size(), 1u);
}

TEST(SuggestRelational, ReportsEachAttemptAndStopsWhenCancelled) {
    const engine::Puzzle start = AuthorStart(Shape(3, 4), 2, 0, false);
    generator::SearchControl control;
    int calls = 0;
    control.progressed = [&](int done, int total) {
        ++calls;
        EXPECT_LE(done, total);
        EXPECT_EQ(total, control.total.load());
    };
    ASSERT_TRUE(generator::SuggestRelational(start, 4, {}, &control));
    EXPECT_GT(calls, 1);
    EXPECT_EQ(control.done.load(), control.total.load());

    generator::SearchControl cancelled;
    cancelled.cancel = true;
    EXPECT_FALSE(generator::SuggestRelational(start, 4, {}, &cancelled));
    // A stop asked for on the way, after the first attempt.
    generator::SearchControl onTheWay;
    onTheWay.progressed = [&](int, int) { onTheWay.cancel = true; };
    EXPECT_FALSE(generator::SuggestRelational(start, 4, {}, &onTheWay));
}

} // namespace
