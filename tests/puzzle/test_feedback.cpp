// What the status line is told after a release or "dimenzije": decided by comparing the state
// before and after the handler, on puzzles small enough to follow by hand.
#include "puzzle/Feedback.h"
#include "forms/Layout.h"
#include "forms/Program.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using puzzle::Gesture;
using puzzle::MouseButton;
using puzzle::ReleaseFeedback;
using puzzle::ReleaseOutcome;

// The flags run in the order Shift, Ctrl, Alt, so the constants below differ by position: G(Left,
// false, true) is Ctrl alone and G(Left, false, false, true) is Alt alone.
Gesture G(MouseButton button, bool shift = false, bool ctrl = false, bool alt = false) {
    return puzzle::MakeGesture(button, shift, ctrl, alt);
}
const Gesture kGivenNo = G(MouseButton::Left, false, true);
const Gesture kGivenYes = G(MouseButton::Left, false, false, true);
const Gesture kAssumeNo = G(MouseButton::Right, false, true);
const Gesture kPlain = G(MouseButton::Left);
const Gesture kTransitive = G(MouseButton::Right, true);

// Three attributes of three values: body columns 1-6 and rows 1-6; the block of columns 4-6 and
// rows 4-6 lies outside the triangle.
struct Solver {
    // Must stay declared before f: members are initialised in declaration order, and f binds to
    // the Form3 inside this program.
    std::unique_ptr<puzzle::Program> program = std::make_unique<puzzle::Program>();
    puzzle::TForm3& f = program->Form3;

    // Both counts have to be in place before Button1Click, which starts the solver with them. A
    // test that wants another size sets them anew and calls Button1Click again.
    Solver() {
        program->Mainform.AttrCount = 3;
        program->Mainform.RecCount = 3;
        f.Button1Click();
    }
    // The watch is built before the handler runs, since solverAfter tells what happened by
    // comparing the form with its state at that moment. Coordinates are passed on as given, so a
    // test can release on a header or on (-1, -1).
    ReleaseFeedback Release(Gesture g, int col, int row) {
        const puzzle::ReleaseWatch watch(f, col, row);
        f.StringGrid3MouseUp(g.button, g.shift, col, row);
        return watch.solverAfter(f, g, col, row);
    }
};

// The first seven releases leave the grid as it was, so the given no that follows still finds all
// inside cells open.
TEST(SolverFeedback, TellsWhyAReleaseDidNothing) {
    Solver s;
    EXPECT_EQ(s.Release(kGivenNo, -1, -1).outcome, ReleaseOutcome::NoCell);
    EXPECT_EQ(s.Release(kGivenNo, 0, 1).outcome, ReleaseOutcome::NotInTriangle); // a header
    EXPECT_EQ(s.Release(kGivenNo, 5, 5).outcome, ReleaseOutcome::NotInTriangle); // outside
    // Four refusals on one open cell: the plain left release has a rule that fails here, a plain
    // right or Ctrl middle release has no action at all, and a transitive entry has to begin on a
    // marked cell.
    EXPECT_EQ(s.Release(kPlain, 2, 1).outcome, ReleaseOutcome::RuleDoesNotApply); // no NE beside it yet
    EXPECT_EQ(s.Release(G(MouseButton::Right), 2, 1).outcome, ReleaseOutcome::NothingForGesture);
    EXPECT_EQ(s.Release(G(MouseButton::Middle, false, true), 2, 1).outcome, ReleaseOutcome::NothingForGesture);
    EXPECT_EQ(s.Release(kTransitive, 2, 1).outcome, ReleaseOutcome::EntryNeedsMark);

    const ReleaseFeedback marked = s.Release(kGivenNo, 1, 1);
    EXPECT_EQ(marked.outcome, ReleaseOutcome::Marked);
    EXPECT_EQ(marked.mark, "NE");
    EXPECT_EQ(marked.changed, 1);
    EXPECT_EQ(marked.open, 26); // 27 inside cells
    // A decided cell keeps its mark: the yes gesture on a NE reports NE back and counts no changed
    // cell.
    const ReleaseFeedback again = s.Release(kGivenYes, 1, 1);
    EXPECT_EQ(again.outcome, ReleaseOutcome::AlreadyDecided);
    EXPECT_EQ(again.mark, "NE");
    EXPECT_EQ(again.changed, 0);
}

TEST(SolverFeedback, TheYesConditionMarksOnceTwoNoMarksShareTheBlockRow) {
    Solver s;
    s.Release(kGivenNo, 1, 1);
    s.Release(kGivenNo, 3, 1);
    // Columns 1 and 3 are ruled out in row 1, so of three values only column 2 is left. The same
    // release is refused on an empty grid.
    const ReleaseFeedback yes = s.Release(kPlain, 2, 1);
    EXPECT_EQ(yes.outcome, ReleaseOutcome::Marked);
    EXPECT_EQ(yes.mark, "da");
}

// The NE is given first because an entry cannot begin on an open cell. Releasing twice on that
// cell must not use it for both ends of the entry, so EntryPending stays true.
TEST(SolverFeedback, TransitiveEntryWaitsForItsSecondCell) {
    Solver s;
    s.Release(kGivenNo, 1, 1);
    EXPECT_EQ(s.Release(kTransitive, 1, 1).outcome, ReleaseOutcome::EntryFirst);
    EXPECT_EQ(s.Release(kTransitive, 1, 1).outcome, ReleaseOutcome::EntryFirst); // the same cell again
    EXPECT_TRUE(s.f.EntryPending);
}

TEST(SolverFeedback, AContradictionUndoesTheInnermostAssumption) {
    Solver s;
    // An assumed no raises the level by one. The third would make it 3, but undoing it brings the
    // level back to 2, so the first two assumptions stay in force.
    EXPECT_EQ(s.Release(kAssumeNo, 4, 1).level, 1);
    EXPECT_EQ(s.Release(kAssumeNo, 5, 1).level, 2);
    // A third no in the block row of row 1: the third assumption is undone, (6, 1) becomes "da".
    const ReleaseFeedback undone = s.Release(kAssumeNo, 6, 1);
    EXPECT_EQ(undone.outcome, ReleaseOutcome::Contradiction);
    EXPECT_EQ(undone.level, 2);
    EXPECT_EQ(undone.mark, "da");
}

TEST(SolverFeedback, AContradictionWithNoAssumptionIsToldAsSuch) {
    Solver s;
    s.Release(kGivenNo, 1, 1);
    s.Release(kGivenNo, 2, 1);
    // The same three noes as given marks: the level is 0, so there is no assumption to take back
    // and the outcome is a different one.
    const ReleaseFeedback all = s.Release(kGivenNo, 3, 1);
    EXPECT_EQ(all.outcome, ReleaseOutcome::ContradictionAtTop);
    EXPECT_FALSE(all.solved);
}

TEST(SolverFeedback, SolvedOnlyWithTheLastCellOfAConsistentGrid) {
    Solver s;
    // A with a and 1, B with b and 2, C with c and 3.
    const auto yes = [](int col, int row) {
        // Values count from 0 within their block, so the yes cells are the diagonal of each block:
        // column 5 and row 2 both give 1, a yes, while column 5 and row 3 give 1 and 2, a no.
        const int R = 3;
        const int v = puzzle::ColumnValue(col, R), w = puzzle::RowValue(row, R);
        return v == w;
    };
    std::vector<std::pair<int, int>> cells;
    for (int col = 1; col <= 6; ++col)
        for (int row = 1; row <= 6; ++row)
            if (puzzle::IsInsideBlock(puzzle::ColumnBlock(col, 3), puzzle::RowBlock(row, 3), 3)) cells.emplace_back(col, row);
    ASSERT_EQ(cells.size(), 27u);
    // One cell fewer must be open after each release, which also shows that the solver fills in no
    // other cell by itself; if it did, a later release would find its cell already decided. Only i
    // = 26 may report solved.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto [col, row] = cells[i];
        const ReleaseFeedback fb = s.Release(yes(col, row) ? kGivenYes : kGivenNo, col, row);
        ASSERT_EQ(fb.outcome, ReleaseOutcome::Marked) << col << "," << row;
        EXPECT_EQ(fb.open, static_cast<int>(cells.size() - i - 1));
        EXPECT_EQ(fb.solved, i + 1 == cells.size()) << col << "," << row;
    }
}

// The triangle holds A(A-1)/2 blocks of R x R cells; a mark outside it or on a header counts for nothing.
TEST(SolverFeedback, OpenCountCoversTheWholeTriangleAtEverySize) {
    struct Size {
        int A, R, inside;
    };
    // For 4 by 5 the triangle has 6 blocks of 25 cells, 150; for 7 by 9 it has 21 blocks of 81,
    // 1701.
    for (const Size& size : {Size{2, 1, 1}, Size{3, 4, 48}, Size{4, 5, 150}, Size{7, 9, 1701}}) {
        Solver s;
        s.program->Mainform.AttrCount = static_cast<std::int16_t>(size.A);
        s.program->Mainform.RecCount = static_cast<std::int16_t>(size.R);
        s.f.Button1Click();
        // Held by reference, so the marks written through StringGrid3 below show up in the second
        // count.
        const puzzle::StringGrid& grid = s.f.LogicGrid();
        EXPECT_EQ(puzzle::OpenInsideCells(grid, size.A, size.R), size.inside) << size.A << "x" << size.R;
        const int last = (size.A - 1) * size.R;
        s.f.StringGrid3.SetCell(last, 1, "NE"); // the last column's block lies inside only on its first row block
        s.f.StringGrid3.SetCell(0, 1, "NE");
        // Left out for A = 2, where the only block lies inside and a mark in its corner would be
        // counted or, for R = 1, would fall on the cell already marked.
        if (size.A > 2) s.f.StringGrid3.SetCell(last, last, "NE"); // the last block of all lies outside
        EXPECT_EQ(puzzle::OpenInsideCells(grid, size.A, size.R), size.inside - 1) << size.A << "x" << size.R;
    }
}

TEST(ComposerFeedback, PicksCountDownToAllDecided) {
    auto program = std::make_unique<puzzle::Program>();
    auto& main = program->Mainform;
    auto& f = program->Form2;
    main.AttrCount = 3;
    main.RecCount = 3;
    // Filled before Button1Click starts the composer. There is one row for each attribute after
    // the first, and equal positions belong together.
    for (int a = 0; a < 2; ++a)
        for (int v = 0; v < 3; ++v) main.PermTable[a][v] = static_cast<std::int16_t>(v); // A-a-1, B-b-2, C-c-3
    f.Button1Click();
    const auto release = [&](int col, int row) {
        const puzzle::ReleaseWatch watch(f, col, row);
        f.StringGrid3MouseUp(MouseButton::Left, {}, col, row);
        return watch.composerAfter(f, col, row);
    };
    EXPECT_EQ(release(0, 2).outcome, ReleaseOutcome::NotInTriangle);
    int picks = 0;
    bool told = false;
    // OpenCount is tested in both loops, so the walk stops at the release that decides the last
    // cell. A single pass has to get there, or told stays false.
    for (int col = 1; col <= 6 && f.OpenCount > 0; ++col)
        for (int row = 1; row <= 6 && f.OpenCount > 0; ++row) {
            // A blank or a Y can still be picked; other marks are passed over. m refers into the
            // grid, so it is read before the release, which may rewrite that cell.
            const std::string& m = f.StringGrid3.Cell(col, row);
            if (m != " " && m != "Y") continue;
            const int openBefore = f.OpenCount;
            const ReleaseFeedback fb = release(col, row);
            ++picks;
            EXPECT_EQ(fb.outcome, ReleaseOutcome::Marked);
            // The bound is one-sided: a decision needs a write, but a write need not decide a
            // cell.
            EXPECT_GE(fb.changed, openBefore - f.OpenCount); // every decided cell was written
            EXPECT_EQ(fb.open, f.OpenCount);
            EXPECT_EQ(fb.allDecided, f.OpenCount == 0);
            told = told || fb.allDecided;
        }
    EXPECT_TRUE(told);
    EXPECT_GT(picks, 1);
    // Every cell is decided now: a release on one changes nothing.
    const ReleaseFeedback after = release(1, 1);
    EXPECT_EQ(after.outcome, ReleaseOutcome::AlreadyDecided);
    // allDecided belongs to the release that brings OpenCount down to 0. It does not describe the
    // grid, so a later release reports false although the count is still 0.
    EXPECT_FALSE(after.allDecided);
}

TEST(CountsFeedback, ShowsTheCountsUsedWhenTheTypedOnesWereOutOfRange) {
    struct Case {
        const char* a;
        const char* r;
        bool clamped;
        int usedA, usedR;
    };
    // A is held to 2 to 7 and R to 1 to 9, so 9 and 12 become 7 and 9, and 1 and 0 become 2 and 1.
    // The pair 7 and 9 sits on the limits and does not count as clamped.
    const Case cases[] = {{"3", "4", false, 3, 4}, {"9", "12", true, 7, 9}, {"1", "0", true, 2, 1}, {"7", "9", false, 7, 9}};
    for (const Case& c : cases) {
        puzzle::Program p;
        p.Mainform.Edit1.Text = c.a;
        p.Mainform.Edit2.Text = c.r;
        p.Mainform.dimenzijeClick();
        // Called after dimenzijeClick, so that the form already holds the counts in use; the typed
        // text is handed over separately for the comparison.
        const puzzle::CountsUsed used = puzzle::CompareCounts(c.a, c.r, p.Mainform);
        EXPECT_EQ(used.clamped, c.clamped) << c.a << " " << c.r;
        EXPECT_EQ(used.usedA, c.usedA);
        EXPECT_EQ(used.usedR, c.usedR);
        EXPECT_EQ(used.typedA, std::stoi(c.a));
    }
    puzzle::Program p;
    EXPECT_FALSE(puzzle::CompareCounts("x", "3", p.Mainform).clamped); // the handler refuses the text itself
}

TEST(MarkTools, EachToolStandsForOneGestureAndThePlainToolKeepsTheGesture) {
    using puzzle::MarkTool;
    struct Case {
        MarkTool tool;
        Gesture gesture;
    };
    const Case cases[] = {{MarkTool::GivenNo, kGivenNo},
                          {MarkTool::AssumeNo, kAssumeNo},
                          {MarkTool::Complement, G(MouseButton::Left, true)},
                          {MarkTool::GivenYes, kGivenYes},
                          {MarkTool::AssumeYes, G(MouseButton::Right, false, false, true)},
                          {MarkTool::Transitive, kTransitive}};
    // One starting gesture holds all three modifiers, so a tool that merely added its own keys
    // would fail: AssumeNo over it has to come out as the right button with Ctrl alone.
    for (const Gesture made : {kPlain, G(MouseButton::Right, true, true, true), G(MouseButton::Middle)}) {
        for (const Case& c : cases) {
            const Gesture g = puzzle::ApplyTool(c.tool, made);
            EXPECT_EQ(g.button, c.gesture.button);
            EXPECT_EQ(g.shift.Shift, c.gesture.shift.Shift);
            EXPECT_EQ(g.shift.Ctrl, c.gesture.shift.Ctrl);
            EXPECT_EQ(g.shift.Alt, c.gesture.shift.Alt);
        }
        const Gesture same = puzzle::ApplyTool(MarkTool::Plain, made);
        EXPECT_EQ(same.button, made.button);
        EXPECT_EQ(same.shift.Shift, made.shift.Shift);
        EXPECT_EQ(same.shift.Ctrl, made.shift.Ctrl);
        EXPECT_EQ(same.shift.Alt, made.shift.Alt);
    }
}

} // namespace
