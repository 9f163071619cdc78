// The solver's "namig" and "preveri": small grids worked out by hand, and solving sessions on
// puzzles the composer made (up to 7 x 9) with right and wrong marks, checked against the hidden
// solution and, on small grids, against every solution found by brute force.
#include "forms/Layout.h"
#include "forms/Program.h"
#include "puzzle/SolverCommands.h"
#include "puzzle/SolverHelp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

using puzzle::HelpCells;
using puzzle::MouseButton;
using puzzle::ShiftState;

constexpr ShiftState kNone{}, kShift{true, false, false}, kCtrl{false, true, false}, kAlt{false, false, true};

std::string Label(int a, int v) { return std::string(1, static_cast<char>('A' + a)) + std::to_string(v + 1); }

// Cell geometry written out again, apart from the engine's: the attribute and value of a
// column and of a row, and whether a cell lies in the triangle.
struct Pair {
    int colAttribute, colValue, rowAttribute, rowValue;
};
Pair PairOf(int A, int R, int col, int row) {
    const int rb = (row - 1) / R;
    return {(col - 1) / R + 1, (col - 1) % R, rb == 0 ? 0 : A - rb, (row - 1) % R};
}
bool Inside(int A, int R, int col, int row) { return (col - 1) / R + (row - 1) / R <= A - 2; }

// A solution as value[attribute][record].
using Values = std::vector<std::vector<int>>;

bool YesIn(const Values& s, int A, int R, int col, int row) {
    const Pair p = PairOf(A, R, col, row);
    for (int r = 0; r < R; ++r)
        if (s[p.colAttribute][r] == p.colValue) return s[p.rowAttribute][r] == p.rowValue;
    return false;
}

// Every solution of A attributes with R values: attribute 0 holds value r in record r, every other
// attribute a permutation.
std::vector<Values> AllSolutions(int A, int R) {
    std::vector<int> perm(R);
    std::iota(perm.begin(), perm.end(), 0);
    std::vector<std::vector<int>> perms;
    do perms.push_back(perm);
    while (std::next_permutation(perm.begin(), perm.end()));
    std::vector<Values> all;
    std::vector<int> pick(A, 0);
    for (;;) {
        Values s(A);
        s[0] = perms[0];
        for (int a = 1; a < A; ++a) s[a] = perms[pick[a]];
        all.push_back(s);
        int a = 1;
        while (a < A && ++pick[a] == static_cast<int>(perms.size())) pick[a++] = 0;
        if (a == A) break;
    }
    return all;
}

struct Mark {
    int col, row;
    bool yes;
};

bool Agrees(const Values& s, int A, int R, const Mark& m) { return YesIn(s, A, R, m.col, m.row) == m.yes; }

bool IsMarked(const std::string& t) { return t == "NE" || t == "ne" || t == "DA" || t == "da"; }
bool IsYesText(const std::string& t) { return t == "DA" || t == "da"; }

// The three windows at A and R with the solver started and `clues` transferred through the
// composer's grid (which is laid out but never started).
struct Solver {
    std::unique_ptr<puzzle::Program> program = std::make_unique<puzzle::Program>();
    puzzle::TForm3& f = program->Form3;
    int A, R;

    Solver(int a, int r, const std::vector<Mark>& clues, bool transfer = true) : A(a), R(r) {
        auto& main = program->Mainform;
        main.AttrCount = static_cast<std::int16_t>(A);
        main.RecCount = static_cast<std::int16_t>(R);
        for (int x = 0; x < A; ++x)
            for (int v = 0; v < R; ++v) main.StringGrid2.SetCell(x, v, Label(x, v));
        puzzle::FillBody(program->Form2.StringGrid3, A, R);
        for (const Mark& m : clues) program->Form2.StringGrid3.SetCell(m.col, m.row, m.yes ? "DA" : "NE");
        f.Button1Click();
        if (transfer) f.Button2Click();
    }
    void Set(int col, int row, const std::string& mark) { f.StringGrid3.SetCell(col, row, mark); }
    const std::string& At(int col, int row) const { return f.StringGrid3.Cell(col, row); }
    int Last() const { return (A - 1) * R; }

    // The marks of the triangle, and the open cells.
    std::vector<Mark> Marks() const {
        std::vector<Mark> marks;
        for (int row = 1; row <= Last(); ++row)
            for (int col = 1; col <= Last(); ++col)
                if (Inside(A, R, col, row) && IsMarked(At(col, row))) marks.push_back({col, row, IsYesText(At(col, row))});
        return marks;
    }
    std::vector<std::pair<int, int>> Open() const {
        std::vector<std::pair<int, int>> open;
        for (int row = 1; row <= Last(); ++row)
            for (int col = 1; col <= Last(); ++col)
                if (Inside(A, R, col, row) && At(col, row) == " ") open.emplace_back(col, row);
        return open;
    }
};

// Everything of the solver that the two commands must leave as it was.
struct Snapshot {
    std::vector<std::string> cells, lines;
    std::vector<int> numbers;
    explicit Snapshot(const puzzle::TForm3& f) {
        for (int col = 0; col < 64; ++col)
            for (int row = 0; row < 64; ++row) cells.push_back(f.StringGrid3.Cell(col, row));
        for (int i = 0; i < f.Memo1.Count(); ++i) lines.push_back(f.Memo1.Get(i));
        numbers = {f.StepCount, f.AssumeLevel, f.AssumeTop, f.EntryPending, f.FirstCol, f.FirstRow, f.ClickCol,
                   f.ClickRow, f.Mainform->ComplementCount};
        lines.push_back(f.LevelStars + "|" + f.Edit3.Text + "|" + f.Edit4.Text + "|" + f.Edit5.Text + "|" + f.Edit7.Text);
    }
    bool operator==(const Snapshot&) const = default;
};

HelpCells Cells(std::initializer_list<std::pair<int, int>> list) { return HelpCells(list); }

// Hand-worked grids ---------------------------------------------------------------------------

// A = 3, R = 3, the clues of a composed puzzle whose only solution is record r = value r of every
// attribute: columns 1-3 a (B1..B3), columns 4-6 and rows 4-6 the third attribute, rows 1-3 A.
const std::vector<Mark> kIdentityClues = {{3, 1, false}, {5, 2, true}, {1, 3, false},
                                          {2, 3, false}, {1, 4, true}, {3, 6, true}};

TEST(SolverProgress, CountsWrongDecidedAndOpenCellsByHand) {
    Solver s(3, 3, kIdentityClues);
    const puzzle::TForm3& f = s.f;
    puzzle::ProgressResult p = puzzle::CheckProgress(f);
    EXPECT_TRUE(p.started);
    EXPECT_TRUE(p.transferred);
    EXPECT_EQ(p.solutions, 1);
    EXPECT_EQ(p.wrong, 0);
    EXPECT_EQ(p.decided, 6);
    EXPECT_EQ(p.open, 21);

    s.Set(2, 1, "NE"); // right: A1 is with B1
    s.Set(4, 2, "DA"); // wrong: A2 is not with C1
    s.Set(6, 3, "da"); // right
    s.Set(1, 5, "ne"); // right
    s.Set(2, 5, "NE"); // wrong: C2 is with B2
    p = puzzle::CheckProgress(f);
    EXPECT_EQ(p.wrong, 2);
    EXPECT_EQ(p.wrongCells, Cells({{4, 2}, {2, 5}}));
    EXPECT_EQ(p.decided, 11);
    EXPECT_EQ(p.open, 16);
}

TEST(SolverProgress, SeveralSolutionsJudgeEachMarkOnItsOwn) {
    // A = 3, R = 2: the clue A1 with B1 leaves the third attribute free (two solutions).
    Solver s(3, 2, {{1, 1, true}});
    s.Set(3, 1, "DA"); // A1 with C1: in one solution
    s.Set(4, 2, "DA"); // A2 with C2: in the same one
    s.Set(2, 1, "DA"); // A1 with B2: in none
    s.Set(1, 3, "NE"); // C1 not with B1: in the other
    s.Set(1, 4, "da"); // C2 with B1: in the other
    const puzzle::ProgressResult p = puzzle::CheckProgress(s.f);
    EXPECT_EQ(p.solutions, 2);
    EXPECT_EQ(p.wrong, 1);
    EXPECT_EQ(p.wrongCells, Cells({{2, 1}}));
    EXPECT_EQ(p.decided, 6);
    EXPECT_EQ(p.open, 6);
}

TEST(SolverProgress, CluesWithoutSolutionMakeEveryMarkWrong) {
    Solver s(3, 2, {{1, 1, true}, {2, 1, true}});
    s.Set(3, 1, "NE");
    const puzzle::ProgressResult p = puzzle::CheckProgress(s.f);
    EXPECT_EQ(p.solutions, 0);
    EXPECT_EQ(p.wrong, 3);
    EXPECT_EQ(p.decided, 3);
}

TEST(SolverProgress, WithoutTransferOnlyImpossibleMarksAreWrong) {
    Solver s(3, 2, {}, false);
    s.Set(1, 1, "DA");
    s.Set(2, 1, "DA"); // together impossible, each on its own possible
    puzzle::ProgressResult p = puzzle::CheckProgress(s.f);
    EXPECT_FALSE(p.transferred);
    EXPECT_EQ(p.wrong, 0);
    EXPECT_EQ(p.decided, 2);

    // With one value per attribute every cell is a yes.
    Solver one(2, 1, {}, false);
    one.Set(1, 1, "NE");
    p = puzzle::CheckProgress(one.f);
    EXPECT_EQ(p.wrong, 1);
    EXPECT_EQ(p.open, 0);
}

TEST(SolverProgress, StartDropsTheTransferredClues) {
    Solver s(3, 3, kIdentityClues);
    EXPECT_EQ(s.f.Clues.size(), kIdentityClues.size());
    s.f.Button1Click();
    EXPECT_TRUE(s.f.Clues.empty());
    EXPECT_FALSE(s.f.CluesTransferred);
    puzzle::Program fresh;
    EXPECT_FALSE(puzzle::CheckProgress(fresh.Form3).started);
    EXPECT_FALSE(puzzle::FindHint(fresh.Form3).started);
}

TEST(SolverHint, EachRuleOnAGridWorkedByHand) {
    struct Case {
        const char* what;
        int A, R;
        std::vector<Mark> marks;
        int col, row;
        bool yes;
        engine::Rule rule;
        HelpCells because;
    };
    const Case cases[] = {
        // The given DA at (5, 2) clears its block row and column; (5, 1) comes first by row.
        {"elimination", 3, 3, {}, 5, 1, false, engine::Rule::EliminationAfterYes, {{5, 2}}},
        // Two no-marks in a block row of three: the third is a yes.
        {"yes condition", 2, 3, {{1, 1, false}, {2, 1, false}}, 3, 1, true, engine::Rule::YesCondition, {{1, 1}, {2, 1}}},
        // A1 is with B1 and not with C1: B1 is not with C1. The yes has no open cell beside it.
        {"transitive",
         3,
         3,
         {{1, 1, true}, {2, 1, false}, {3, 1, false}, {1, 2, false}, {1, 3, false}, {4, 1, false}},
         1,
         4,
         false,
         engine::Rule::Transitive,
         {{1, 1}, {4, 1}}},
        // A = 3, R = 2 with the block of A and B and of C and B full, so that no yes condition or
        // elimination is left: B1 is not with A1, B2 not with C1, so A1 is not with C1.
        {"complement",
         3,
         2,
         {{1, 1, false}, {2, 1, true}, {1, 2, true}, {2, 2, false}, {1, 3, true}, {2, 3, false}, {1, 4, false}, {2, 4, true}},
         3,
         1,
         false,
         engine::Rule::Complement,
         {{1, 1}, {2, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Solver s(c.A, c.R, c.what == std::string("elimination") ? kIdentityClues : std::vector<Mark>{},
                 c.what == std::string("elimination"));
        for (const Mark& m : c.marks) s.Set(m.col, m.row, m.yes ? "DA" : "NE");
        const puzzle::HintResult h = puzzle::FindHint(s.f);
        ASSERT_TRUE(h.found);
        EXPECT_EQ(h.step.cell.col, c.col);
        EXPECT_EQ(h.step.cell.row, c.row);
        EXPECT_EQ(engine::IsYes(h.step.mark), c.yes);
        EXPECT_EQ(h.step.rule, c.rule);
        HelpCells because;
        for (engine::Cell p : h.step.premises) because.emplace_back(p.col, p.row);
        EXPECT_EQ(because, c.because);
    }
}

// The releases of a hint, made on the solver; the cell must then hold the hinted mark.
void MakeMoves(puzzle::TForm3& f, const puzzle::HintResult& h) {
    for (const puzzle::Release& r : h.moves) f.StringGrid3MouseUp(r.button, r.shift, r.col, r.row);
    EXPECT_EQ(f.StringGrid3.Cell(h.step.cell.col, h.step.cell.row), engine::IsYes(h.step.mark) ? "da" : "ne");
}

TEST(SolverHint, TransitiveMovesAllowForAWaitingEntry) {
    const std::vector<Mark> marks = {{1, 1, true}, {2, 1, false}, {3, 1, false}, {1, 2, false}, {1, 3, false}, {4, 1, false}};
    for (const auto& [waitCol, waitRow, clicks] : {std::tuple{0, 0, 2}, std::tuple{1, 1, 1}, std::tuple{4, 1, 1},
                                                  std::tuple{2, 1, 3}}) {
        SCOPED_TRACE(std::to_string(waitCol) + "," + std::to_string(waitRow));
        Solver s(3, 3, {}, false);
        for (const Mark& m : marks) s.Set(m.col, m.row, m.yes ? "DA" : "NE");
        if (waitCol) s.f.StringGrid3MouseUp(MouseButton::Right, kShift, waitCol, waitRow);
        ASSERT_EQ(s.f.EntryPending, waitCol != 0);
        const puzzle::HintResult h = puzzle::FindHint(s.f);
        ASSERT_TRUE(h.found);
        ASSERT_EQ(h.step.rule, engine::Rule::Transitive);
        EXPECT_EQ(static_cast<int>(h.moves.size()), clicks);
        EXPECT_EQ(h.pendingUsed, clicks == 3);
        MakeMoves(s.f, h);
    }
}

TEST(SolverHint, NoStepPointsAtTheNarrowestAssumption) {
    Solver s(3, 3, {}, false);
    s.Set(1, 1, "NE"); // row 1 of block 0 keeps two open cells
    const puzzle::HintResult h = puzzle::FindHint(s.f);
    EXPECT_FALSE(h.found);
    EXPECT_EQ(h.skipped, 0);
    EXPECT_EQ(h.assumeCol, 2);
    EXPECT_EQ(h.assumeRow, 1);
    EXPECT_EQ(h.assumeOptions, 2);
}

TEST(SolverHint, StepsOnWrongMarksAreLeftOut) {
    // The wrong DA at (4, 2) would clear its lines; the right DA at (5, 2) of the clues does too,
    // but the hint must not rest on the wrong one: with (5, 2)'s lines full only (4, 2) is left.
    Solver s(3, 3, kIdentityClues);
    for (auto [c, r] : {std::pair{4, 2}, std::pair{6, 2}, std::pair{5, 1}, std::pair{5, 3}}) s.Set(c, r, "ne");
    s.Set(4, 2, "DA"); // wrong
    const puzzle::HintResult h = puzzle::FindHint(s.f);
    ASSERT_TRUE(h.found);
    for (engine::Cell p : h.step.premises) EXPECT_FALSE(p.col == 4 && p.row == 2);
    EXPECT_GT(h.skipped, 0);
}

TEST(SolverHint, NeverRestsOnTheMarksOfAWithdrawnAssumption) {
    // Clues by hand, no transfer. Assume DA(5, 2), then give DA(4, 2) in the same block row: two
    // yes-marks, so the assumption is withdrawn (5, 2 becomes "ne") and DA(4, 2) stays from
    // level 1 until "obnovi". Its elimination is the only step the grid gives: it must not be
    // hinted, and the hint says why.
    Solver s(3, 3, {}, false);
    s.f.StringGrid3MouseUp(MouseButton::Right, kAlt, 5, 2);
    ASSERT_EQ(s.f.AssumeLevel, 1);
    s.f.StringGrid3MouseUp(MouseButton::Left, kAlt, 4, 2);
    ASSERT_EQ(s.f.AssumeLevel, 0);
    ASSERT_EQ(s.At(5, 2), "ne");
    ASSERT_EQ(s.At(4, 2), "DA");
    EXPECT_TRUE(puzzle::IsWithdrawnMark(s.f, 4, 2));
    EXPECT_FALSE(puzzle::IsWithdrawnMark(s.f, 5, 2));
    puzzle::HintResult h = puzzle::FindHint(s.f);
    EXPECT_FALSE(h.found);
    EXPECT_GT(h.withdrawn, 0);
    EXPECT_EQ(h.assumeCol, 0); // "obnovi" comes before any assumption

    // Given at level 0 instead, the same DA gives its elimination.
    s.f.MarkLevel[4][2] = 0;
    h = puzzle::FindHint(s.f);
    ASSERT_TRUE(h.found);
    EXPECT_EQ(h.step.rule, engine::Rule::EliminationAfterYes);
    EXPECT_EQ(h.withdrawn, 0);

    // After "obnovi" nothing of the level is left to rest on.
    s.f.MarkLevel[4][2] = 1;
    s.f.Button4Click();
    EXPECT_EQ(s.At(4, 2), " ");
    h = puzzle::FindHint(s.f);
    EXPECT_FALSE(h.found);
    EXPECT_EQ(h.withdrawn, 0);
}

// "uporabi namig" and "uporabi pravilo" ---------------------------------------------------------

TEST(ApplyHints, AHintIsMadeWithItsReleasesAndWritesItsProofLine) {
    // The yes condition of the table above: (3, 1) becomes "da", with one step line more.
    Solver s(2, 3, {}, false);
    s.Set(1, 1, "NE");
    s.Set(2, 1, "NE");
    const int lines = s.f.Memo1.Count();
    EXPECT_TRUE(puzzle::ApplyHint(s.f, puzzle::FindHint(s.f)));
    EXPECT_EQ(s.At(3, 1), "da");
    EXPECT_EQ(s.f.Memo1.Count(), lines + 1);
    // No hint: nothing is made.
    Solver empty(3, 3, {}, false);
    const Snapshot before(empty.f);
    EXPECT_FALSE(puzzle::ApplyHint(empty.f, puzzle::FindHint(empty.f)));
    EXPECT_TRUE(Snapshot(empty.f) == before);
    EXPECT_EQ(puzzle::ApplyRule(empty.f).steps, 0);
    EXPECT_TRUE(Snapshot(empty.f) == before);
}

TEST(ApplyHints, ARuleIsAppliedAsLongAsItIsTheNextHint) {
    // The identity clues hold three yes-clues, (5, 2), (1, 4) and (3, 6): the eliminations come
    // first (one premise each) and clear their block lines by one click on each yes.
    Solver s(3, 3, kIdentityClues);
    const puzzle::AppliedRule applied = puzzle::ApplyRule(s.f);
    EXPECT_EQ(applied.rule, engine::Rule::EliminationAfterYes);
    EXPECT_EQ(applied.steps, 3);
    const HelpCells cleared = {{5, 1}, {4, 2}, {6, 2}, {5, 3}, {2, 4}, {3, 4}, {1, 5}, {3, 5}, {1, 6}, {2, 6}};
    HelpCells no;
    for (const Mark& m : s.Marks())
        if (s.At(m.col, m.row) == "ne") no.emplace_back(m.col, m.row);
    EXPECT_EQ(no, cleared);
    EXPECT_EQ(s.Marks().size(), kIdentityClues.size() + cleared.size()); // nothing else decided
    const puzzle::HintResult next = puzzle::FindHint(s.f);
    ASSERT_TRUE(next.found);
    EXPECT_NE(next.step.rule, engine::Rule::EliminationAfterYes);

    // Rule after rule, the grid ends in the clues' one solution (every attribute's value r in
    // record r), every mark agreeing with it, at level 0.
    while (puzzle::ApplyRule(s.f).steps > 0) {}
    const Values identity(3, {0, 1, 2});
    for (const Mark& m : s.Marks()) EXPECT_TRUE(Agrees(identity, 3, 3, m)) << m.col << "," << m.row;
    EXPECT_TRUE(s.Open().empty());
    EXPECT_EQ(s.f.AssumeLevel, 0);
}

// Sessions ------------------------------------------------------------------------------------

// A puzzle composed to its end by random picks, listed ("prik. NE-DA") and transferred.
struct Composed : Solver {
    Composed(int a, int r, std::uint32_t seed) : Solver(a, r, {}, false), random(seed) {
        auto& main = program->Mainform;
        for (int x = 1; x < A; ++x) {
            std::vector<int> order(R);
            std::iota(order.begin(), order.end(), 0);
            std::shuffle(order.begin(), order.end(), random);
            for (int v = 0; v < R; ++v) main.PermTable[x - 1][v] = static_cast<std::int16_t>(order[v]);
        }
        hidden.assign(A, std::vector<int>(R));
        for (int rec = 0; rec < R; ++rec) hidden[0][rec] = rec;
        for (int x = 1; x < A; ++x)
            for (int v = 0; v < R; ++v) hidden[x][main.PermTable[x - 1][v]] = v;
        puzzle::TForm2& composer = program->Form2;
        composer.Button1Click();
        while (composer.OpenCount > 0) {
            std::vector<std::pair<int, int>> candidates;
            for (int row = 1; row <= Last(); ++row)
                for (int col = 1; col <= Last(); ++col) {
                    const std::string& m = composer.StringGrid3.Cell(col, row);
                    if (Inside(A, R, col, row) && (m == " " || m == "Y")) candidates.emplace_back(col, row);
                }
            if (candidates.empty()) break;
            const auto [col, row] = candidates[random() % candidates.size()];
            composer.StringGrid3MouseUp(MouseButton::Left, kNone, col, row);
        }
        composer.Button2Click();
        f.Button1Click();
        f.Button2Click();
    }
    bool Yes(int col, int row) const { return YesIn(hidden, A, R, col, row); }

    std::mt19937 random;
    Values hidden;
};

// Follows hints, with right and wrong given marks in between, until no cell is open. Every hint
// must name an open cell with its mark in the hidden solution, rest on marks the solution has,
// change nothing, and its moves must make it; every check must count exactly.
void Solve(int A, int R, std::uint32_t seed, int wrongPercent, std::vector<int>& rulesSeen) {
    SCOPED_TRACE("A=" + std::to_string(A) + " R=" + std::to_string(R) + " seed=" + std::to_string(seed));
    Composed s(A, R, seed);
    ASSERT_EQ(s.program->Form2.OpenCount, 0);
    puzzle::TForm3& f = s.f;
    int checks = 0;
    for (int round = 0; round < 4000; ++round) {
        const auto open = s.Open();
        if (open.empty()) break;
        if (round % 25 == 0) {
            const Snapshot before(f);
            const puzzle::ProgressResult p = puzzle::CheckProgress(f);
            ASSERT_TRUE(Snapshot(f) == before);
            int wrong = 0, decided = 0;
            for (const Mark& m : s.Marks()) {
                ++decided;
                wrong += s.Yes(m.col, m.row) != m.yes;
            }
            ASSERT_EQ(p.solutions, 1);
            ASSERT_EQ(p.wrong, wrong);
            ASSERT_EQ(p.decided, decided);
            ASSERT_EQ(p.open, static_cast<int>(open.size()));
            ++checks;
        }
        const int roll = static_cast<int>(s.random() % 100);
        if (roll < wrongPercent + 8) { // a wrong given mark, a right one, or a right assumption
            const auto [col, row] = open[s.random() % open.size()];
            const bool yes = roll < wrongPercent ? !s.Yes(col, row) : s.Yes(col, row);
            const bool assume = roll >= wrongPercent + 5;
            f.StringGrid3MouseUp(assume ? MouseButton::Right : MouseButton::Left, yes ? kAlt : kCtrl, col, row);
            continue;
        }
        const Snapshot before(f);
        const puzzle::HintResult h = puzzle::FindHint(f);
        ASSERT_TRUE(Snapshot(f) == before);
        if (!h.found) { // only wrong marks would decide something: give a right one
            const auto [col, row] = open[s.random() % open.size()];
            f.StringGrid3MouseUp(MouseButton::Left, s.Yes(col, row) ? kAlt : kCtrl, col, row);
            continue;
        }
        ASSERT_EQ(s.At(h.step.cell.col, h.step.cell.row), " ");
        ASSERT_EQ(engine::IsYes(h.step.mark), s.Yes(h.step.cell.col, h.step.cell.row));
        for (engine::Cell p : h.step.premises) ASSERT_EQ(IsYesText(s.At(p.col, p.row)), s.Yes(p.col, p.row));
        ++rulesSeen[static_cast<int>(h.step.rule)];
        MakeMoves(f, h);
    }
    EXPECT_TRUE(s.Open().empty());
    EXPECT_GT(checks, 0);
}

TEST(SolverHelpSessions, HintsAndChecksAgreeWithTheHiddenSolution) {
    std::vector<int> rulesSeen(16, 0);
    const struct {
        int A, R, sessions, wrongPercent;
    } sizes[] = {{2, 3, 4, 10}, {3, 3, 6, 10}, {3, 5, 4, 15}, {4, 4, 4, 10}, {5, 6, 2, 8}, {7, 9, 2, 5}, {7, 9, 1, 0}};
    std::uint32_t seed = 1;
    for (const auto& size : sizes)
        for (int i = 0; i < size.sessions; ++i) Solve(size.A, size.R, seed++, size.wrongPercent, rulesSeen);
    // The rules with fewer premises than R gave hints; the complement rests on R marks and is
    // hardly ever the cheapest (a grid worked by hand above has it).
    for (engine::Rule rule : {engine::Rule::EliminationAfterYes, engine::Rule::YesCondition, engine::Rule::Transitive})
        EXPECT_GT(rulesSeen[static_cast<int>(rule)], 0) << puzzle::RuleName(rule);
}

// On small grids with few clues (several solutions) the counts and hints follow every solution
// that brute force finds.
TEST(SolverHelpSessions, SeveralSolutionsAgainstBruteForce) {
    std::mt19937 random(7);
    for (const auto& [A, R] : {std::pair{3, 2}, std::pair{3, 3}, std::pair{4, 3}, std::pair{3, 4}}) {
        const std::vector<Values> all = AllSolutions(A, R);
        for (int trial = 0; trial < 12; ++trial) {
            SCOPED_TRACE("A=" + std::to_string(A) + " R=" + std::to_string(R) + " trial=" + std::to_string(trial));
            const Values& planted = all[random() % all.size()];
            std::vector<std::pair<int, int>> cells;
            for (int row = 1; row <= (A - 1) * R; ++row)
                for (int col = 1; col <= (A - 1) * R; ++col)
                    if (Inside(A, R, col, row)) cells.emplace_back(col, row);
            std::shuffle(cells.begin(), cells.end(), random);
            std::vector<Mark> clues;
            const int clueCount = trial % 4; // 0 to 3 clues, all true to the planted solution
            for (int i = 0; i < clueCount; ++i)
                clues.push_back({cells[i].first, cells[i].second, YesIn(planted, A, R, cells[i].first, cells[i].second)});
            Solver s(A, R, clues, trial % 6 != 0);
            std::vector<Mark> marks;
            for (std::size_t i = clueCount; i < cells.size() && i < static_cast<std::size_t>(clueCount) + 6; ++i) {
                const bool yes = random() % 3 == 0 ? !YesIn(planted, A, R, cells[i].first, cells[i].second)
                                                   : YesIn(planted, A, R, cells[i].first, cells[i].second);
                s.Set(cells[i].first, cells[i].second, yes ? "DA" : "NE");
            }
            std::vector<Values> fitting; // solutions of the clues as transferred
            for (const Values& v : all)
                if (std::all_of(s.f.Clues.begin(), s.f.Clues.end(), [&](const engine::Clue& c) {
                        return Agrees(v, A, R, {c.col, c.row, c.mark == engine::Mark::Yes});
                    }))
                    fitting.push_back(v);

            const puzzle::ProgressResult p = puzzle::CheckProgress(s.f);
            int wrong = 0;
            for (const Mark& m : s.Marks())
                wrong += std::none_of(fitting.begin(), fitting.end(), [&](const Values& v) { return Agrees(v, A, R, m); });
            EXPECT_EQ(p.solutions, std::min<int>(2, static_cast<int>(fitting.size())));
            EXPECT_EQ(p.wrong, wrong);

            const puzzle::HintResult h = puzzle::FindHint(s.f);
            if (!h.found) continue;
            EXPECT_EQ(s.At(h.step.cell.col, h.step.cell.row), " ");
            std::vector<Mark> together{{h.step.cell.col, h.step.cell.row, engine::IsYes(h.step.mark)}};
            for (engine::Cell c : h.step.premises) together.push_back({c.col, c.row, IsYesText(s.At(c.col, c.row))});
            EXPECT_TRUE(std::any_of(fitting.begin(), fitting.end(), [&](const Values& v) {
                return std::all_of(together.begin(), together.end(), [&](const Mark& m) { return Agrees(v, A, R, m); });
            }));
            MakeMoves(s.f, h);
        }
    }
}

TEST(SolverHelpState, AskedAgainOnTheSameGridTheWrongMarksShow) {
    Solver s(3, 3, kIdentityClues);
    s.Set(4, 2, "DA");
    puzzle::SolverHelpState help;
    help.Progress(s.f);
    EXPECT_TRUE(help.progressShown);
    EXPECT_FALSE(help.progressHighlighted);
    help.Progress(s.f);
    EXPECT_TRUE(help.progressHighlighted);
    EXPECT_EQ(help.progress.wrongCells, Cells({{4, 2}}));
    s.f.StringGrid3MouseUp(MouseButton::Left, kCtrl, 1, 1); // a change: the highlights go
    help.Follow(s.f);
    EXPECT_FALSE(help.progressShown);
    EXPECT_FALSE(help.progressHighlighted);
    help.Progress(s.f);
    EXPECT_FALSE(help.progressHighlighted); // a new count first

    help.Hint(s.f);
    EXPECT_TRUE(help.hintShown);
    help.Follow(s.f);
    EXPECT_TRUE(help.hintShown);
    s.f.StringGrid3MouseUp(MouseButton::Left, kCtrl, 2, 1);
    help.Follow(s.f);
    EXPECT_FALSE(help.hintShown);
    EXPECT_TRUE(help.hinted); // the dump keeps the last hint
}

} // namespace
