/*
 * Plays hints on the solver by sending their releases through the form's own Release, then reads
 * the hinted cell back to learn whether the mark held. ApplyRule repeats this and asks FindHint
 * again after every step, because each step changes the grid it reads. CancelEntry only resets the
 * waiting entry's flag and state text.
 */
#include "puzzle/SolverCommands.h"

#include "engine/Marks.h"

namespace puzzle {

bool ApplyHint(SolverForm& solver, const HintResult& hint) {
    if (!hint.found) return false;
    for (const Release& r : hint.moves) solver.Release(r.button, r.shift, r.col, r.row);
    return solver.LogicGrid().Cell(hint.step.cell.col, hint.step.cell.row) ==
           (engine::IsYes(hint.step.mark) ? "da" : "ne");
}

AppliedRule ApplyRule(SolverForm& solver) {
    AppliedRule applied;
    // Each step decides an open cell, so the grid's cells bound the steps.
    const int most = solver.LogicGrid().ColCount() * solver.LogicGrid().RowCount();
    for (HintResult hint = FindHint(solver); hint.found && applied.steps < most; hint = FindHint(solver)) {
        if (applied.steps == 0) {
            applied.rule = hint.step.rule;
            applied.first = hint;
        } else if (hint.step.rule != applied.rule) {
            break;
        }
        const bool held = ApplyHint(solver, hint);
        ++applied.steps;
        // A step that did not hold is still counted, but it ends the run.
        if (!held) break;
    }
    return applied;
}

void CancelEntry(SolverForm& solver) {
    if (!solver.EntryPending) return;
    solver.EntryPending = false;
    solver.EntryState().control.Text = "NE VPISI";
}

} // namespace puzzle
