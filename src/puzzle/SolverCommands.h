// The solver window's own commands. "uporabi namig" and "uporabi pravilo" make the solver's hint
// on the grid with the releases a person would make for it, so that the proof lines, the counters
// and the contradiction check come out exactly as by hand; Escape gives up a waiting transitive
// entry.
#pragma once

#include "engine/Rules.h"
#include "forms/Unit3.h"
#include "puzzle/SolverHelp.h"

namespace puzzle {

// Makes the hint's releases. True when the hinted cell then holds the hinted mark (false for no
// hint, or when a release ended in a contradiction that took the mark back).
bool ApplyHint(SolverForm& solver, const HintResult& hint);

struct AppliedRule {
    int steps = 0;       // hints made
    engine::Rule rule{}; // their rule, when steps > 0
    HintResult first;    // the first of them
};

// Makes the next hint, then every next hint of the same rule, until the next hint is of another
// rule, there is none, or a step did not hold.
AppliedRule ApplyRule(SolverForm& solver);

// Ends a waiting transitive entry without a mark, as a completed entry of two no-marks ends
// (its state "NE VPISI"); the column of the last completed entry stays. Nothing when none waits.
void CancelEntry(SolverForm& solver);

} // namespace puzzle
