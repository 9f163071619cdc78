// Whether a clue is well formed for a puzzle: what the puzzle file refuses and the clue editor
// does not let through. Whether the clue is true is another question (the solution's).
#pragma once

#include "engine/Puzzle.h"

namespace engine {

struct ClueFault {
    enum Kind {
        None,
        CellOutside,      // a cell clue off the triangle, or a mark other than NE and DA
        ValueCount,       // too few or too many values for the kind
        ValueOutOfRange,  // values[value] names no value of the puzzle
        SameAttribute,    // is / not: values[value] shares its attribute with values[0]
        RepeatedValue,    // values[value] repeats an earlier value
        ByWithoutNumbers, // `by` names no attribute with numbers
        ZeroAmount,       // difference / apart: amount 0
        NegativeAmount,   // apart: amount below 0
    };
    Kind kind = None;
    int value = -1; // the index into `values` that the fault is at, where it is at one
    bool operator==(const ClueFault&) const = default;
};

// The first fault of the clue, in the order of the list above; None when it is well formed. The
// puzzle's counts, and its numbers for `by`, must be set.
ClueFault CheckClue(const Puzzle& puzzle, const PuzzleClue& clue);

// The fewest and the most values a clue of this kind has (an either: a and 2 to 4 options; a
// different: 2 to R); 0 and 0 for a cell clue.
struct ValueRange {
    int fewest, most;
};
ValueRange ValuesOfKind(ClueKind kind, int records);

} // namespace engine
