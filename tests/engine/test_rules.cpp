// The rules on small boards written as pictures. Every expected decision is worked out from the
// meaning of the cells (see each case), not read off the program.
#include "engine/Rules.h"
#include "board_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

using engine::Cell;
using engine::Decision;
using engine::Mark;
using engine::Rule;
using picture::Rows;

namespace {

using Cells = std::vector<Cell>;

Cells PremisesOf(const Decision& d) { return Cells(d.premises.begin(), d.premises.end()); }

std::string Show(const Cells& cells) {
    std::string s;
    for (Cell c : cells) s += "(" + std::to_string(c.col) + "," + std::to_string(c.row) + ")";
    return s;
}

// A = 4, R = 2. Columns 1-2: attribute 1 (a b), 3-4: attribute 2 (1 2), 5-6: attribute 3 (P Q).
// Rows 1-2: attribute 0 (A B), 3-4: attribute 3 (P Q), 5-6: attribute 2 (1 2).
TEST(Complement, EachKindOfThirdAttribute) {
    const struct {
        const char* name;
        Rows board;
        Cell cell;
        Cells premises; // empty: the rule decides nothing
    } cases[] = {
        // A is not b and 2 is not a: A goes with a, 2 with b, so A is not 2.
        {"a column block left of the cell", {" N    ", "      ", "    ##", "    ##", "  ####", "N ####"}, {4, 1}, {{1, 6}, {2, 1}}},
        // A is not Q and b is not P: A goes with P, b with Q, so A is not b.
        {"a column block right of the cell", {"     N", "      ", " N  ##", "    ##", "  ####", "  ####"}, {2, 1}, {{2, 3}, {6, 1}}},
        // Q is not A and 1 is not B: Q goes with B, 1 with A, so Q is not 1.
        {"row block 0 above the cell", {"     N", "  N   ", "    ##", "    ##", "  ####", "  ####"}, {3, 4}, {{6, 1}, {3, 2}}},
        // 2 is not P and a is not Q: 2 goes with Q, a with P, so 2 is not a.
        {"a later row block above the cell", {"      ", "      ", "   N##", "N   ##", "  ####", "  ####"}, {1, 6}, {{4, 3}, {1, 4}}},
        // Derived no-marks count as well; both cells of a value may be no-marks.
        {"derived no-marks, both cells of one value", {" n    ", "      ", "    ##", "    ##", "  ####", "nn####"}, {4, 1}, {{1, 6}, {2, 1}}},
        {"one no-mark is not enough", {" N    ", "      ", "    ##", "    ##", "  ####", "  ####"}, {4, 1}, {}},
        {"a cut-off cell that is not open stays", {" N Y  ", "      ", "    ##", "    ##", "  ####", "N ####"}, {4, 1}, {}},
        {"a header cell", {" N    ", "      ", "    ##", "    ##", "  ####", "N ####"}, {0, 1}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto d = engine::Complement(picture::Board(4, 2, c.board), c.cell);
        ASSERT_EQ(d.has_value(), !c.premises.empty());
        if (!d) continue;
        EXPECT_EQ(d->cell, c.cell);
        EXPECT_EQ(d->mark, Mark::DerivedNo);
        EXPECT_EQ(d->rule, Rule::Complement);
        EXPECT_EQ(Show(PremisesOf(*d)), Show(c.premises));
    }
}

TEST(Complement, TheFirstThirdAttributeThatHoldsGivesThePremises) {
    // (A, 2) at (4, 1) is cut off by attribute 1 (left) and by attribute 3 (right): A is not b
    // and 2 is not a; A is not P and 2 is not Q.
    const auto d = engine::Complement(picture::Board(4, 2, {" N  N ", "      ", "    ##", "   N##", "  ####", "N ####"}), {4, 1});
    ASSERT_TRUE(d);
    EXPECT_EQ(Show(PremisesOf(*d)), Show({{1, 6}, {2, 1}}));
}

// A = 3, R = 3. Columns 1-3: attribute 1, 4-6: attribute 2; rows 1-3: attribute 0, 4-6:
// attribute 2. Block (1, 1) lies outside.
TEST(YesCondition, RMinusOneNoMarksInTheBlockRowOrColumn) {
    const struct {
        const char* name;
        Rows board;
        Cell cell;
        bool meets;
        Cells premises;
    } cases[] = {
        {"block row", {"Nn    ", "      ", "      ", "   ###", "   ###", "   ###"}, {3, 1}, true, {{1, 1}, {2, 1}}},
        {"block column", {"   n  ", "      ", "   N  ", "   ###", "   ###", "   ###"}, {4, 2}, true, {{4, 1}, {4, 3}}},
        {"row before column", {"   n  ", "    NN", "   N  ", "   ###", "   ###", "   ###"}, {4, 2}, true, {{5, 2}, {6, 2}}},
        {"no-marks of other blocks do not count", {"  NN  ", "      ", "      ", "   ###", "   ###", "   ###"}, {1, 1}, false, {}},
        {"one no-mark short", {"N     ", "  N   ", "      ", "   ###", "   ###", "   ###"}, {2, 1}, false, {}},
        {"yes-marks are no no-marks", {"ND    ", "      ", "      ", "   ###", "   ###", "   ###"}, {3, 1}, false, {}},
        {"a cell that is not open", {"NnY   ", "      ", "      ", "   ###", "   ###", "   ###"}, {3, 1}, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::Board b = picture::Board(3, 3, c.board);
        EXPECT_EQ(engine::MeetsYesCondition(b, c.cell), c.meets);
        const auto d = engine::YesCondition(b, c.cell);
        ASSERT_EQ(d.has_value(), !c.premises.empty());
        if (!d) continue;
        EXPECT_EQ(d->cell, c.cell);
        EXPECT_EQ(d->mark, Mark::DerivedYes);
        EXPECT_EQ(d->rule, Rule::YesCondition);
        EXPECT_EQ(Show(PremisesOf(*d)), Show(c.premises));
    }
}

TEST(YesCondition, WithOneValueEveryOpenCellMeetsIt) {
    const engine::Board b = picture::Board(3, 1, {"  ", " #"});
    const auto d = engine::YesCondition(b, {2, 1});
    ASSERT_TRUE(d);
    EXPECT_EQ(d->premises.count, 0);
}

TEST(EliminationAfterYes, OpenCellsOfTheBlockRowThenColumn) {
    // The yes at (2, 2); in its block row (1, 2) is decided and (3, 2) open; in its block column
    // (2, 1) is open and (2, 3) holds a "Y", which is not open. Other blocks are left alone.
    const engine::Board b = picture::Board(3, 3, {"      ", "nD    ", " Y    ", "   ###", "   ###", "   ###"});
    const engine::Decisions ds = engine::EliminationAfterYes(b, {2, 2});
    ASSERT_EQ(ds.size(), 2);
    EXPECT_EQ(ds[0].cell, (Cell{3, 2}));
    EXPECT_EQ(ds[1].cell, (Cell{2, 1}));
    for (const Decision& d : ds) {
        EXPECT_EQ(d.mark, Mark::DerivedNo);
        EXPECT_EQ(d.rule, Rule::EliminationAfterYes);
        EXPECT_EQ(Show(PremisesOf(d)), Show({{2, 2}}));
    }
    EXPECT_TRUE(engine::EliminationAfterYes(picture::Board(3, 3, {"nN    ", "Dnn   ", "n     ", "   ###", "   ###", "   ###"}), {1, 2}).empty());
}

TEST(NoAfterYes, TheBlockColumnThenTheBlockRowAndNoCluesDemoted) {
    // The clue "DA" at (2, 2): down column 2 (2, 1) is open and (2, 3) a "NE" clue; along row 2
    // (1, 2) is a "Y" (left alone) and (3, 2) open. Cells of other texts are left alone.
    const engine::Board b = picture::Board(3, 3, {"? ?   ", "YD    ", " N    ", "   ###", "   ###", "   ###"});
    const engine::Decisions ds = engine::NoAfterYes(b, {2, 2});
    ASSERT_EQ(ds.size(), 3);
    EXPECT_EQ(ds[0].cell, (Cell{2, 1}));
    EXPECT_EQ(ds[0].rule, Rule::NoAfterYes);
    EXPECT_EQ(ds[1].cell, (Cell{2, 3}));
    EXPECT_EQ(ds[1].rule, Rule::NoClueAfterYes);
    EXPECT_EQ(ds[2].cell, (Cell{3, 2}));
    EXPECT_EQ(ds[2].rule, Rule::NoAfterYes);
    for (const Decision& d : ds) {
        EXPECT_EQ(d.mark, Mark::DerivedNo);
        EXPECT_EQ(Show(PremisesOf(d)), Show({{2, 2}}));
    }
}

// A = 2, R = 3: one block, columns a b c against rows A B C.
TEST(SoleCandidate, AHiddenYesLeftAloneInItsLine) {
    // Row A: only (1, 1) is a candidate and it is the solution's: A is a; a is not B or C.
    const engine::Board row = picture::Board(2, 3, {"YNN", " Y ", "  Y"});
    const engine::Decisions r = engine::SoleCandidateInRow(row, 0, 1);
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0].cell, (Cell{1, 1}));
    EXPECT_EQ(r[0].mark, Mark::DerivedYes);
    EXPECT_EQ(r[0].rule, Rule::SoleCandidate);
    EXPECT_EQ(Show(PremisesOf(r[0])), Show({{2, 1}, {3, 1}}));
    EXPECT_EQ(r[1].cell, (Cell{1, 2}));
    EXPECT_EQ(r[2].cell, (Cell{1, 3}));
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(r[i].mark, Mark::DerivedNo);
        EXPECT_EQ(r[i].rule, Rule::NoBesideSoleCandidate);
        EXPECT_EQ(Show(PremisesOf(r[i])), Show({{1, 1}}));
    }
    EXPECT_TRUE(engine::SoleCandidateInColumn(row, 1, 0).empty()); // column a has three candidates

    // Column b: only (2, 2) is left: B is b; B is not a or c, and a derived no-mark stays.
    const engine::Board column = picture::Board(2, 3, {"YN ", " Yn", " n "});
    const engine::Decisions c = engine::SoleCandidateInColumn(column, 2, 0);
    ASSERT_EQ(c.size(), 2);
    EXPECT_EQ(c[0].cell, (Cell{2, 2}));
    EXPECT_EQ(Show(PremisesOf(c[0])), Show({{2, 1}, {2, 3}}));
    EXPECT_EQ(c[1].cell, (Cell{1, 2}));
    EXPECT_EQ(c[1].rule, Rule::NoBesideSoleCandidate);
}

TEST(SoleCandidate, NothingUnlessTheOneCandidateIsHidden) {
    const struct {
        const char* name;
        Rows board;
    } cases[] = {
        {"the one candidate is open", {" NN", "Y  ", "   "}},
        {"two candidates", {"Y N", "   ", "   "}},
        {"no candidate", {"NnD", "   ", "   "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(engine::SoleCandidateInRow(picture::Board(2, 3, c.board), 0, 1).empty());
    }
}

// A = 3, R = 2: columns 1-2 attribute 1, 3-4 attribute 2; rows 1-2 attribute 0, 3-4 attribute 2.
TEST(FindContradiction, FullNoLinesAndDoubleYesLines) {
    const struct {
        const char* name;
        Rows board;
        bool found;
        bool allNo;
        Cells cells;
    } cases[] = {
        {"open grid", {"    ", "    ", "  ##", "  ##"}, false, false, {}},
        {"a column of no-marks", {"N   ", "n   ", "  ##", "  ##"}, true, true, {{1, 1}, {1, 2}}},
        {"a row with two yes-marks", {"    ", "  Dd", "  ##", "  ##"}, true, false, {{3, 2}, {4, 2}}},
        {"one yes-mark and a no-mark", {"    ", "  Dn", "  ##", "  ##"}, false, false, {}},
        {"marks of two blocks do not add up", {" Nn ", "  D ", "D ##", "  ##"}, false, false, {}},
        // Column block 0 is scanned before column block 1, and row block 1 after row block 0.
        {"the first by column block", {"  DD", "    ", "n   ", "n ##"}, true, true, {{1, 3}, {1, 4}}},
        {"a block's columns before its rows", {"DD  ", "n   ", "  ##", "  ##"}, true, false, {{1, 1}, {2, 1}}},
        {"outside blocks count too", {"    ", "    ", "  NN", "  ##"}, true, true, {{3, 3}, {4, 3}}},
        {"other texts count as neither", {"?   ", "n   ", "  ##", "  ##"}, false, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto f = engine::FindContradiction(picture::Board(3, 2, c.board));
        ASSERT_EQ(f.has_value(), c.found);
        if (!f) continue;
        EXPECT_EQ(f->allNo, c.allNo);
        EXPECT_EQ(Show(Cells(f->cells.begin(), f->cells.end())), Show(c.cells));
    }
    // With one value a single no-mark fills its line.
    EXPECT_TRUE(engine::FindContradiction(picture::Board(3, 1, {"n ", " #"})));
}

// A = 4, R = 2 as for the complement rule.
TEST(Transitive, TwoYesesGiveAYesAYesAndANoGiveANo) {
    const Rows open = {"      ", "      ", "    ##", "    ##", "  ####", "  ####"};
    const struct {
        const char* name;
        char first, second; // marks of (1, 1) and (1, 5)
        char target;        // the mark at (3, 1)
        std::optional<Mark> decided;
    } cases[] = {
        // A is a and a is 1: A is 1.
        {"two yes-marks", 'D', 'd', ' ', Mark::DerivedYes},
        // A is a and a is not 1: A is not 1.
        {"a yes and a no", 'D', 'n', ' ', Mark::DerivedNo},
        {"a no and a yes", 'N', 'D', ' ', Mark::DerivedNo},
        {"two no-marks", 'N', 'n', ' ', std::nullopt},
        {"an open first cell", ' ', 'D', ' ', std::nullopt},
        {"a hidden yes is no yes-mark", 'Y', 'D', ' ', std::nullopt},
        {"the target is decided", 'D', 'd', 'n', std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rows rows = open;
        rows[0][0] = c.first;
        rows[4][0] = c.second;
        rows[0][2] = c.target;
        const auto d = engine::Transitive(picture::Board(4, 2, rows), {1, 1}, {1, 5});
        ASSERT_EQ(d.has_value(), c.decided.has_value());
        if (!d) continue;
        EXPECT_EQ(d->cell, (Cell{3, 1}));
        EXPECT_EQ(d->mark, *c.decided);
        EXPECT_EQ(d->rule, Rule::Transitive);
        EXPECT_EQ(Show(PremisesOf(*d)), Show({{1, 1}, {1, 5}}));
    }
    // Two cells of one block share no value they could pass on.
    EXPECT_FALSE(engine::Transitive(picture::Board(4, 2, {"Dd    ", "      ", "    ##", "    ##", "  ####", "  ####"}), {1, 1}, {2, 1}));
}

bool Lists(const std::vector<Decision>& steps, const Decision& d) {
    return std::find(steps.begin(), steps.end(), d) != steps.end();
}

// A = 3, R = 3 as for the yes condition.
TEST(SolverSteps, EachRuleOnAHandWorkedBoard) {
    const struct {
        const char* name;
        Rows board;
        std::optional<Decision> first; // the first step, none for no step
        std::optional<Decision> listed; // another step among them
    } cases[] = {
        {"nothing on an open grid", {"      ", "      ", "      ", "   ###", "   ###", "   ###"}, std::nullopt, std::nullopt},
        // (1, 1) is decided by nothing; (2, 1) lies in the block column of the yes at (2, 2).
        {"elimination after a yes", {"      ", " D    ", "      ", "   ###", "   ###", "   ###"},
         Decision{{2, 1}, Mark::DerivedNo, Rule::EliminationAfterYes, {1, {{2, 2}}}},
         Decision{{3, 2}, Mark::DerivedNo, Rule::EliminationAfterYes, {1, {{2, 2}}}}},
        {"the yes condition", {"Nn    ", "      ", "      ", "   ###", "   ###", "   ###"},
         Decision{{3, 1}, Mark::DerivedYes, Rule::YesCondition, {2, {{1, 1}, {2, 1}}}}, std::nullopt},
        // A is 1 and a is 1: A is a. The eliminations after the two yes-marks rest on one cell
        // and come first.
        {"a transitive entry into the cell", {"   D  ", "      ", "      ", "D  ###", "   ###", "   ###"},
         Decision{{5, 1}, Mark::DerivedNo, Rule::EliminationAfterYes, {1, {{4, 1}}}},
         Decision{{1, 1}, Mark::DerivedYes, Rule::Transitive, {2, {{4, 1}, {1, 4}}}}},
        // A is 1 and a is not 1: A is not a.
        {"a transitive no", {"   D  ", "      ", "      ", "n  ###", "   ###", "   ###"},
         Decision{{5, 1}, Mark::DerivedNo, Rule::EliminationAfterYes, {1, {{4, 1}}}},
         Decision{{1, 1}, Mark::DerivedNo, Rule::Transitive, {2, {{4, 1}, {1, 4}}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto steps = engine::SolverSteps(picture::Board(3, 3, c.board));
        ASSERT_EQ(steps.empty(), !c.first.has_value());
        if (c.first) {
            EXPECT_EQ(steps.front(), *c.first);
        }
        if (c.listed) {
            EXPECT_TRUE(Lists(steps, *c.listed));
        }
    }
}

// On random boards the steps are exactly what the rules decide, each rule asked on every cell
// and every pair of marked cells: each step is one of those decisions, and each decision on an
// open cell is a step (the transitive entry's premises taken by row, then column).
TEST(SolverSteps, AgreeWithEveryRuleOnRandomBoards) {
    std::mt19937 rng(11);
    const Mark marks[] = {Mark::Open, Mark::Open, Mark::Open, Mark::No, Mark::DerivedNo, Mark::Yes, Mark::DerivedYes};
    const auto byRowThenColumn = [](Decision d) {
        // Sorted in a vector: sorting the fixed array in place draws a false -Warray-bounds from g++ 12 -O3.
        std::vector<Cell> cells(d.premises.cells, d.premises.cells + d.premises.count);
        std::sort(cells.begin(), cells.end(), [](Cell x, Cell y) { return std::pair(x.row, x.col) < std::pair(y.row, y.col); });
        std::copy(cells.begin(), cells.end(), d.premises.cells);
        return d;
    };
    int withSteps = 0, none = 0;
    for (int round = 0; round < 300; ++round) {
        const int A = 3 + round % 2, R = 2 + round % 3;
        engine::Board b = engine::Board::Laid(A, R);
        const int marked = static_cast<int>(rng() % 16);
        std::vector<Cell> triangle;
        for (int col = 1; col <= b.Last(); ++col)
            for (int row = 1; row <= b.Last(); ++row)
                if (b.InTriangle({col, row})) triangle.push_back({col, row});
        for (int i = 0; i < marked; ++i) b.Set(triangle[rng() % triangle.size()], marks[rng() % 7]);
        // Mostly with every elimination done, so that the other rules get their turn.
        if (round % 4)
            for (Cell cell : triangle)
                if (engine::IsYes(b.At(cell)))
                    for (const Decision& d : engine::EliminationAfterYes(b, cell)) b.Set(d.cell, d.mark);

        // Every decision of every rule, found cell by cell and pair by pair.
        std::vector<Decision> decided;
        for (Cell cell : triangle) {
            if (b.At(cell) == Mark::Open) {
                if (auto d = engine::YesCondition(b, cell)) decided.push_back(*d);
                if (auto d = engine::Complement(b, cell)) decided.push_back(*d);
            }
            if (engine::IsYes(b.At(cell)))
                for (const Decision& d : engine::EliminationAfterYes(b, cell)) decided.push_back(d);
            for (Cell second : triangle)
                if (auto d = engine::Transitive(b, cell, second)) decided.push_back(*d);
        }
        for (Decision& d : decided) d = byRowThenColumn(d);

        const auto steps = engine::SolverSteps(b);
        steps.empty() ? ++none : ++withSteps;
        for (const Decision& step : steps) {
            EXPECT_EQ(b.At(step.cell), Mark::Open);
            EXPECT_TRUE(Lists(decided, step)) << "a step no rule decides";
        }
        for (const Decision& d : decided) EXPECT_TRUE(Lists(steps, d)) << "a decision that is no step";
    }
    EXPECT_GT(withSteps, 50);
    EXPECT_GT(none, 20);
}

} // namespace
