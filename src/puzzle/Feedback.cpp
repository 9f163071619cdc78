#include "puzzle/Feedback.h"

#include "forms/Layout.h"
#include "forms/MainUnit.h"
#include "forms/Program.h"
#include "forms/Text.h"
#include "forms/Unit2.h"
#include "forms/Unit3.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace puzzle {

namespace {

bool Decided(const std::string& m) { return IsNoMark(m) || IsYesMark(m); }

// The contradiction check on a scratch copy of its own, so that asking changes no window.
bool Contradicts(const StringGrid& grid, int A, int R) {
    struct Scratch {
        std::string cells[64][64];
    };
    const auto scratch = std::make_unique<Scratch>();
    return ContradictionCheck(grid, A, R, scratch->cells);
}

} // namespace

bool IsSolved(const SolverForm& f) {
    if (f.AttrCount < 2 || f.RecCount < 1) return false;
    if (OpenInsideCells(f.LogicGrid(), f.AttrCount, f.RecCount) != 0) return false;
    return !Contradicts(f.LogicGrid(), f.AttrCount, f.RecCount);
}

CountsUsed CompareCounts(const std::string& editA, const std::string& editR, const MainForm& main) {
    CountsUsed used;
    used.usedA = main.AttrCount;
    used.usedR = main.RecCount;
    try {
        used.typedA = StrToInt(editA);
        used.typedR = StrToInt(editR);
    } catch (const std::exception&) {
        return used; // the handler refused the text itself
    }
    used.clamped = used.typedA != used.usedA || used.typedR != used.usedR;
    return used;
}

int OpenInsideCells(const StringGrid& grid, int A, int R) {
    int open = 0;
    for (int col = 1; col <= (A - 1) * R; ++col)
        for (int row = 1; row <= (A - 1) * R; ++row)
            if (engine::IsTriangleCell(A, R, col, row) && IsOpen(grid.Cell(col, row))) ++open;
    return open;
}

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
    fb.allDecided = open_ > 0 && f.OpenCount == 0;
    if (col < 0 || row < 0) return fb;
    fb.mark = f.LogicGrid().Cell(col, row);
    const int A = f.AttrCount, R = f.RecCount;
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
    const int A = f.AttrCount, R = f.RecCount;
    fb.open = R > 0 ? OpenInsideCells(f.LogicGrid(), A, R) : 0;
    if (col < 0 || row < 0) return fb;
    fb.mark = f.LogicGrid().Cell(col, row);
    const std::string& was = clicked_;
    // What the gesture was meant as, and whether one of the moves it tried opened a level: an
    // assumption on an open cell does, unless the stack is full.
    const Gesture meant = Meant(g);
    const MoveEntry* move = MoveOfGesture(meant);
    const bool transitive = meant == GestureOf(Move::Transitive);
    const bool opensLevel = IsOpen(was) && top_ < SolverForm::MaxAssumptions &&
                            std::any_of(SolverMoves.begin(), SolverMoves.end(),
                                        [&](const MoveEntry& e) { return e.assumes && Tries(e, g); });

    if (!engine::IsTriangleCell(A, R, col, row)) {
        fb.outcome = ReleaseOutcome::NotInTriangle;
    } else if (f.AssumeLevel < level_ + (opensLevel ? 1 : 0)) { // the release undid the innermost level
        fb.outcome = ReleaseOutcome::Contradiction;
    } else if (transitive && Decided(was)) {
        if (!entryPending_ && f.EntryPending) fb.outcome = ReleaseOutcome::EntryFirst;
        else if (fb.changed > 0) fb.outcome = ReleaseOutcome::EntryWritten;
        else if (entryPending_ && f.EntryPending) fb.outcome = ReleaseOutcome::EntryFirst; // the same cell again
        else fb.outcome = ReleaseOutcome::EntryNothing;
    } else if (transitive) {
        fb.outcome = ReleaseOutcome::EntryNeedsMark;
    } else if (fb.changed > 0) {
        fb.outcome = ReleaseOutcome::Marked;
    } else if (Decided(was)) {
        fb.outcome = ReleaseOutcome::AlreadyDecided;
    } else if (!move) {
        fb.outcome = ReleaseOutcome::NothingForGesture;
    } else if (move->assumes && f.AssumeTop >= SolverForm::MaxAssumptions) {
        fb.outcome = ReleaseOutcome::AssumptionsFull;
    } else {
        fb.outcome = ReleaseOutcome::RuleDoesNotApply;
    }
    // A contradiction found with no assumption open is told by its step line; the level stays.
    if (fb.outcome == ReleaseOutcome::Marked && f.AssumeLevel == 0 && R > 0) {
        if (Contradicts(f.LogicGrid(), A, R)) fb.outcome = ReleaseOutcome::ContradictionAtTop;
    }
    fb.solved = fb.open == 0 && fb.outcome != ReleaseOutcome::ContradictionAtTop && IsSolved(f);
    return fb;
}

TransferFeedback DescribeTransfer(const Program& p) {
    TransferFeedback t;
    const SolverForm& f = p.Form3;
    const int A = f.AttrCount, R = f.RecCount;
    for (int col = 1; col <= (A - 1) * R; ++col)
        for (int row = 1; row <= (A - 1) * R; ++row) {
            if (!engine::IsTriangleCell(A, R, col, row)) continue;
            const std::string& m = f.LogicGrid().Cell(col, row);
            if (m == "NE") ++t.givenNo;
            if (m == "DA") ++t.givenYes;
        }
    t.composerListed = p.Form2.ListingMode;
    t.listed = std::max(0, static_cast<int>(f.Clues.size()) - t.givenNo - t.givenYes);
    return t;
}

} // namespace puzzle
