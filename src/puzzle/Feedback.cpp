/*
 * Explains what a mouse release, a change of counts or a transfer did, by comparing states instead
 * of asking the handlers. A ReleaseWatch copies the grid's revision, the clicked mark and the
 * form's counters, so it must be built before the handler runs; composerAfter or solverAfter then
 * reads the form again and picks an outcome from the differences. The solved test and the open
 * count share one reading of the grid as a board.
 */
#include "puzzle/Feedback.h"

#include "engine/Rules.h"
#include "forms/Layout.h"
#include "forms/MainUnit.h"
#include "forms/Program.h"
#include "forms/Text.h"
#include "forms/Unit2.h"
#include "forms/Unit3.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace puzzle {

namespace {

bool Decided(const std::string& m) { return IsNoMark(m) || IsYesMark(m); }

// Inside cells of the triangle still open, counted from the board's block lines of open cells.
int OpenInsideCells(const engine::Board& b) {
    int open = 0;
    for (int row = 1; row <= b.Last(); ++row)
        for (int cb = 0; cb + engine::RowBlock(row, b.R()) <= b.A() - 2; ++cb)
            open += std::popcount(b.RowLine(engine::Kind::Open, row, cb));
    return open;
}

bool Solved(const SolverForm& f, const engine::Board& board, int open) {
    // The counts are tested because a grid without cells also has no open ones. A full grid still
    // has to be free of contradiction to count as solved.
    return f.AttrCount >= 2 && f.RecCount >= 1 && open == 0 && !engine::FindContradiction(board);
}

} // namespace

bool IsSolved(const SolverForm& f) {
    if (f.AttrCount < 2 || f.RecCount < 1) return false;
    const engine::Board board = BoardOf(f.LogicGrid(), f.AttrCount, f.RecCount);
    return Solved(f, board, OpenInsideCells(board));
}

CountsUsed CompareCounts(const std::string& editA, const std::string& editR, const MainForm& main) {
    CountsUsed used;
    used.usedA = main.AttrCount;
    used.usedR = main.RecCount;
    try {
        used.typedA = StrToInt(editA);
        used.typedR = StrToInt(editR);
    } catch (const std::exception&) {
        // `clamped` stays false here, as there are no two typed numbers to compare; the counts in
        // use are already filled in.
        return used; // the handler refused the text itself
    }
    // True when either number in use differs from the typed one, for example 9 typed and 6 in use.
    used.clamped = used.typedA != used.usedA || used.typedR != used.usedR;
    return used;
}

int OpenInsideCells(const StringGrid& grid, int A, int R) { return OpenInsideCells(BoardOf(grid, A, R)); }

ReleaseWatch::ReleaseWatch(const ComposerForm& composer, int col, int row)
    : revision_(composer.LogicGrid().Revision()), clicked_(composer.LogicGrid().Cell(col, row)),
      open_(composer.OpenCount) {}

ReleaseWatch::ReleaseWatch(const SolverForm& solver, int col, int row)
    : revision_(solver.LogicGrid().Revision()), clicked_(solver.LogicGrid().Cell(col, row)), level_(solver.AssumeLevel),
      top_(solver.AssumeTop),
      entryPending_(solver.EntryPending) {}

ReleaseFeedback ReleaseWatch::composerAfter(const ComposerForm& f, int col, int row) const {
    ReleaseFeedback fb;
    fb.open = f.OpenCount;
    fb.changed = static_cast<int>(f.LogicGrid().Revision() - revision_);
    // True only for the release that closed the last open cell; a later click on a full grid
    // leaves it false.
    fb.allDecided = open_ > 0 && f.OpenCount == 0;
    // A negative position means no cell to describe, so only the counts are returned.
    if (col < 0 || row < 0) return fb;
    fb.mark = f.LogicGrid().Cell(col, row);
    const int A = f.AttrCount, R = f.RecCount;
    // The order of the tests matters: a fall in the open count is reported as a mark even while
    // listing, and a changed mark counts as listed only when no cell was closed.
    if (!engine::IsTriangleCell(A, R, col, row)) {
        fb.outcome = ReleaseOutcome::NotInTriangle;
    } else if (f.OpenCount < open_) {
        fb.outcome = ReleaseOutcome::Marked;
    } else if (f.ListingMode && clicked_ != fb.mark) {
        fb.outcome = ReleaseOutcome::Listed;
    } else {
        fb.outcome = ReleaseOutcome::AlreadyDecided;
    }
    return fb;
}

ReleaseFeedback ReleaseWatch::solverAfter(const SolverForm& f, Gesture g, int col, int row) const {
    ReleaseFeedback fb;
    fb.changed = static_cast<int>(f.LogicGrid().Revision() - revision_);
    fb.level = f.AssumeLevel;
    // With R = 0 an empty board stands in, so that the grid is not read without a size.
    const int A = f.AttrCount, R = f.RecCount;
    // One reading of the grid answers the open count, the contradiction and the solved state.
    const engine::Board board = R > 0 ? BoardOf(f.LogicGrid(), A, R) : engine::Board();
    fb.open = OpenInsideCells(board);
    if (col < 0 || row < 0) return fb;
    fb.mark = f.LogicGrid().Cell(col, row);
    const std::string& was = clicked_;
    // What the gesture was meant as, and whether one of the moves it tried opened a level: an
    // assumption on an open cell does, unless the stack is full.
    const Gesture meant = Meant(g);
    const MoveEntry* move = MoveOfGesture(meant);
    const bool transitive = meant == GestureOf(Move::Transitive);
    // Uses the stack height from before the release, since the handler may have raised or undone
    // it by now.
    const bool opensLevel = IsOpen(was) && top_ < SolverForm::MaxAssumptions &&
                            std::any_of(SolverMoves.begin(), SolverMoves.end(),
                                        [&](const MoveEntry& e) { return e.assumes && Tries(e, g); });

    if (!engine::IsTriangleCell(A, R, col, row)) {
        fb.outcome = ReleaseOutcome::NotInTriangle;
    } else if (f.AssumeLevel < level_ + (opensLevel ? 1 : 0)) { // the release undid the innermost level
        // Example: at level 1, an assumption on an open cell should lead to level 2. If the level
        // is 1 afterwards, the new one was opened and undone at once; compared with the old level
        // alone, this would look as if nothing had happened.
        fb.outcome = ReleaseOutcome::Contradiction;
    } else if (transitive && Decided(was)) {
        // An entry takes two clicks on decided cells. When one becomes pending with this release,
        // the first cell was accepted; when the grid changed instead, the second completed it;
        // when neither holds and none is left pending, it gave nothing.
        if (!entryPending_ && f.EntryPending) fb.outcome = ReleaseOutcome::EntryFirst;
        else if (fb.changed > 0) fb.outcome = ReleaseOutcome::EntryWritten;
        else if (entryPending_ && f.EntryPending) fb.outcome = ReleaseOutcome::EntryFirst; // the same cell again
        else fb.outcome = ReleaseOutcome::EntryNothing;
    } else if (transitive) {
        fb.outcome = ReleaseOutcome::EntryNeedsMark;
    } else if (fb.changed > 0) {
        // From here on a changed grid settles the outcome; the branches after it only give the
        // reason why nothing changed.
        fb.outcome = ReleaseOutcome::Marked;
    } else if (Decided(was)) {
        fb.outcome = ReleaseOutcome::AlreadyDecided;
    } else if (!move) {
        fb.outcome = ReleaseOutcome::NothingForGesture;
    } else if (move->assumes && f.AssumeTop >= SolverForm::MaxAssumptions) {
        // An assuming move on an open cell that changed nothing is put down to the full stack
        // before a rule that does not apply is considered.
        fb.outcome = ReleaseOutcome::AssumptionsFull;
    } else {
        fb.outcome = ReleaseOutcome::RuleDoesNotApply;
    }
    // A contradiction found with no assumption open is told by its step line; the level stays.
    if (fb.outcome == ReleaseOutcome::Marked && f.AssumeLevel == 0 && R > 0) {
        if (engine::FindContradiction(board)) fb.outcome = ReleaseOutcome::ContradictionAtTop;
    }
    // The open count is tested first, so the contradiction search inside Solved runs only for a
    // full grid.
    fb.solved = fb.open == 0 && fb.outcome != ReleaseOutcome::ContradictionAtTop && Solved(f, board, fb.open);
    return fb;
}

TransferFeedback DescribeTransfer(const Program& p) {
    TransferFeedback t;
    const SolverForm& f = p.Form3;
    const int A = f.AttrCount, R = f.RecCount;
    for (int col = 1; col <= (A - 1) * R; ++col)
        for (int row = 1; row <= (A - 1) * R; ++row) {
            // The loops run over the whole square, so cells outside the triangle are skipped and
            // their text is not counted.
            if (!engine::IsTriangleCell(A, R, col, row)) continue;
            const std::string& m = f.LogicGrid().Cell(col, row);
            if (m == "NE") ++t.givenNo;
            if (m == "DA") ++t.givenYes;
        }
    t.composerListed = p.Form2.ListingMode;
    // The clue lines that are not given marks: 12 lines with 5 "NE" and 2 "DA" leave 5. With fewer
    // lines than marks the result is held at 0.
    t.listed = std::max(0, static_cast<int>(f.Clues.size()) - t.givenNo - t.givenYes);
    return t;
}

} // namespace puzzle
