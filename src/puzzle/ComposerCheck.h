// The composer's "preveri" and its live count: what the exact solver says about the clues on the
// grid. It reads the composer's state only and changes nothing in it.
#pragma once

#include "engine/ExactSolver.h"
#include "forms/Composition.h"
#include "forms/Unit2.h"

#include <utility>
#include <vector>

namespace puzzle {

using CellList = std::vector<std::pair<int, int>>; // (col, row), ascending by row, then column

struct CheckResult {
    int solutions = 0;   // 0, 1, or 2 for two or more
    CellList second;     // when 2: the yes cells of a solution other than the hidden one
    CellList differing;  // when 2: the cells where that solution and the hidden one differ
    CellList redundant;  // when 1: the cell clues that the other clues imply
    std::vector<int> redundantClues; // when 1: the numbers (WholeComposition's, from 1) of the
                                     // relational clues that the other clues imply
};

// "preveri": the count, a second solution and the redundant clues. Before the composer's first
// start there is no grid, and the result is empty.
CheckResult CheckComposer(const ComposerForm& composer);

// The live count alone: 0, 1 or 2, or -1 before the first start.
int CountComposerSolutions(const ComposerForm& composer);

// The live count, kept up to date from the solutions the last counts found: two of them that
// still fit the clues answer "two or more" at once, and clues that only grew from a set with one
// solution keep it while it fits them (none stays none). Otherwise the exact solver runs.
class LiveCount {
public:
    // 0, 1 or 2, as engine::SolveExact(A, R, clues, 2) counts.
    int Count(int A, int R, std::vector<engine::Clue> clues);

private:
    int a_ = 0, r_ = 0, solutions_ = -1;
    static constexpr std::ptrdiff_t kKept = 16;
    std::vector<engine::Clue> clues_;     // of the last count, sorted
    std::vector<engine::Solution> found_; // the newest solutions found at A and R
};

// What the composer window shows of it: the last "preveri" (kept for `dump composer.check`), its
// highlights until the next pick, and the count after the last pick.
struct ComposerCheckState {
    bool checked = false;     // some "preveri" was made
    CheckResult last;         // its result
    bool highlighted = false; // its cells are shown on the grid
    int liveCount = -1;       // solutions after the last pick (or check); -1 for none yet

    // Before the composer's first start there is nothing to check, and nothing changes.
    void Check(const ComposerForm& composer) {
        if (CountComposerSolutions(composer) < 0) return;
        last = CheckComposer(composer);
        checked = true;
        highlighted = true;
        liveCount = last.solutions;
    }
    void AfterPick(const ComposerForm& composer);
    LiveCount counter;
};

} // namespace puzzle
