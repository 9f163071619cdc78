// Help for the person at the solver: the next step that the solver's own rules make from the
// marks on the grid ("namig"), and a check of the marks against the clues as the last "prenos"
// brought them ("preveri"). Both read the solver's state and change nothing in it.
#pragma once

#include "engine/Board.h"
#include "forms/Controls.h"
#include "engine/ExactSolver.h"
#include "engine/Rules.h"
#include "forms/Unit3.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace puzzle {

using HelpCells = std::vector<std::pair<int, int>>; // (col, row), ascending by row, then column

// What the transferred clues say about marks. A mark is possible when some solution of the clues
// has it; with a single solution that is a look-up, with several each question not answered by a
// solution found before costs a run of the exact solver (whose solutions are kept for the next).
class ClueJudge {
public:
    ClueJudge(int A, int R, std::vector<engine::Clue> clues);

    int A() const { return a_; }
    int R() const { return r_; }
    // 0, 1, or 2 for two or more.
    int Solutions() const { return solutions_; }
    // Whether some solution of the clues has every one of the marks.
    bool Possible(const std::vector<engine::Clue>& marks);

private:
    bool Known(const std::vector<engine::Clue>& marks) const;
    bool Solve(const std::vector<engine::Clue>& marks);

    int a_, r_;
    std::vector<engine::Clue> clues_;
    int solutions_ = 0;
    std::vector<engine::Solution> known_;
    // Marks taken one by one, as [col][row][mark]: 0 not asked yet, 1 possible, 2 not.
    std::vector<std::uint8_t> single_;
};

// The rule's name as the driver's dump writes it: the engine's name for it.
const char* RuleName(engine::Rule rule);

// One mouse release on the solver's grid.
struct Release {
    MouseButton button = MouseButton::Left;
    ShiftState shift;
    int col = 0;
    int row = 0;
    bool operator==(const Release&) const = default;
};

struct HintResult {
    bool started = false;        // the solver has a grid
    bool found = false;          // a step decides a cell
    engine::Decision step;       // when found
    std::vector<Release> moves;  // the releases that make the step
    bool pendingUsed = false;    // the first of them completes a waiting transitive entry
    int skipped = 0;             // steps left out because they rest on marks no solution has
    int withdrawn = 0;           // steps left out because they rest on marks of a withdrawn level
    int solutions = 0;           // of the transferred clues: 0, 1 or 2
    // When nothing is found and nothing withdrawn: the open cell whose block row or column has
    // the fewest open cells (col 0 when there is none), and that number.
    int assumeCol = 0, assumeRow = 0, assumeOptions = 0;
};

// The hint: the first step of SolverSteps whose premises one solution of the transferred clues has
// together (any step when the clues leave no solution). A step never rests on a mark made at a
// level above the current one (a withdrawn assumption's, which "obnovi" clears). The moves are
// the gesture that makes it, given a transitive entry that may be waiting.
HintResult FindHint(const SolverForm& solver);

struct ProgressResult {
    bool started = false;
    int solutions = 0;   // of the transferred clues: 0, 1 or 2
    bool transferred = false;
    int wrong = 0;       // marks that no solution of the clues has
    int decided = 0;     // triangle cells holding "NE", "ne", "DA" or "da"
    int open = 0;        // triangle cells holding " "
    HelpCells wrongCells;
};

ProgressResult CheckProgress(const SolverForm& solver);

// Whether the mark in (col, row) was made at a level above the current one: a withdrawn
// assumption's, which "obnovi" clears.
bool IsWithdrawnMark(const SolverForm& solver, int col, int row);

// The line of a block that contradicts itself at level 0 (all its cells no-marks, or more than one
// yes-mark), the first one by the engine's order; empty when there is none, before the start and
// above level 0, where the release that found it has withdrawn the assumption already.
HelpCells ContradictionLine(const SolverForm& solver);

// What the solver window shows of it: the last hint and the last check, each with the grid's
// revision it was made on, so that the window drops their highlights once the grid changes.
struct SolverHelpState {
    bool hinted = false;
    HintResult hint;
    std::uint64_t hintRevision = 0;
    bool hintShown = false; // its cells are highlighted

    bool checked = false;
    ProgressResult progress;
    std::uint64_t progressRevision = 0;
    bool progressShown = false;     // the count is shown
    bool progressHighlighted = false; // the wrong marks are highlighted

    void Hint(const SolverForm& solver);
    // The first check on a grid shows the count; asked again on the same grid, the marks.
    void Progress(const SolverForm& solver);
    // Drops what no longer fits the grid, and finds the contradicting line of a changed grid.
    void Follow(const SolverForm& solver);

    HelpCells contradiction; // ContradictionLine as of the revision and level below
    std::uint64_t contradictionRevision = 0;
    int contradictionLevel = -1;
};

} // namespace puzzle
