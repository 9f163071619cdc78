// What a handler just did, told by comparing the window's state before and after it, so that the
// status line can say it (or why nothing happened). The handlers themselves stay as they are.
#pragma once

#include "forms/Forms.h"
#include "forms/SolverMoves.h"
#include "forms/StringGrid.h"

#include <cstdint>
#include <string>

namespace puzzle {

struct Program;

// The counts that "dimenzije" took: what the edits held and what was used.
struct CountsUsed {
    bool clamped = false;
    long long typedA = 0, typedR = 0;
    int usedA = 0, usedR = 0;
};
// Compares the edits' numbers (read before the handler) with the counts the handler stored.
CountsUsed CompareCounts(const std::string& editA, const std::string& editR, const MainForm& main);

// Inside cells of the triangle still open (" ") in a logic grid of A attributes and R values.
int OpenInsideCells(const StringGrid& grid, int A, int R);
// The solver's grid is solved: every inside cell decided, and no block line contradicts itself.
bool IsSolved(const SolverForm& solver);

enum class ReleaseOutcome {
    NoCell,          // released on no cell
    NotInTriangle,   // a header cell or a cell outside the triangle
    AlreadyDecided,  // the cell holds a mark and the gesture changes nothing there
    RuleDoesNotApply,// an open cell whose move's rule does not hold
    NothingForGesture, // a gesture that no move answers (the middle button, right without a key)
    AssumptionsFull, // the stack of assumptions has no room
    Marked,          // cells were marked
    EntryFirst,      // the first cell of a transitive entry was chosen
    EntryWritten,    // a transitive entry wrote its target
    EntryNothing,    // a transitive entry found nothing to write
    EntryNeedsMark,  // a transitive entry must start on a marked cell
    Contradiction,   // a contradiction undid the innermost assumption
    ContradictionAtTop, // a contradiction with no assumption open
    Listed,          // the composer's listing took the clue into the condition line
};

struct ReleaseFeedback {
    ReleaseOutcome outcome = ReleaseOutcome::NoCell;
    std::string mark;  // the released cell's mark afterwards
    int changed = 0;   // cells whose mark changed
    int open = 0;      // inside cells still open (composer: OpenCount)
    int level = 0;     // the solver's assumption level afterwards
    bool allDecided = false; // composer: OpenCount reached 0 with this release
    bool solved = false;     // solver: every inside cell decided, no contradiction
};

// Taken before a release on (col, row), asked after it. It costs little: the grid's revision
// counts the cells that changed.
class ReleaseWatch {
public:
    ReleaseWatch(const ComposerForm& composer, int col, int row);
    ReleaseWatch(const SolverForm& solver, int col, int row);

    ReleaseFeedback composerAfter(const ComposerForm& composer, int col, int row) const;
    // `gesture` is what the handler was given.
    ReleaseFeedback solverAfter(const SolverForm& solver, Gesture gesture, int col, int row) const;

private:
    std::uint64_t revision_ = 0;
    std::string clicked_; // the released cell's mark before
    int open_ = 0;
    int level_ = 0;
    int top_ = 0;
    bool entryPending_ = false;
};

// The transfer of the composer's grid into the solver: how many clues it took.
struct TransferFeedback {
    int givenNo = 0, givenYes = 0;
    bool composerListed = false; // "prik. NE-DA" had reduced the composer's grid to its clues
    int listed = 0; // clues of the composition that its listing took off the grid: judged, not shown
};
TransferFeedback DescribeTransfer(const Program& program);

} // namespace puzzle
