/*
 * Carries the state of the three windows between a live program and a snapshot. Assigner turns
 * each member pointer that a Visit function hands it into one assignment, so the lists in the
 * header alone decide what is copied. TakeCopy does not touch the snapshot's Check, which
 * UndoHistory::Begin fills when it is given one.
 */
#include "puzzle/State.h"

namespace puzzle {

namespace {

// Assigns each visited member of one window.
// Assigns each visited member of one window; for a live window (`shown`), its log pane is marked
// to be shown again.
template <class Form> struct Assigner {
    Form& to;
    const Form& from;
    bool shown;
    template <class M> void operator()(const char*, M Form::*member) const { Assign(to.*member, from.*member); }

    template <class T> void Assign(T& a, const T& b) const { a = b; }
    // Arrays cannot be assigned whole, so they go element by element; a two-dimensional array
    // recurses here once per row.
    template <class T, std::size_t N> void Assign(T (&a)[N], const T (&b)[N]) const {
        for (std::size_t i = 0; i < N; ++i) Assign(a[i], b[i]);
    }
    void Assign(LogPane& a, const LogPane& b) const {
        if (shown) a.ReplaceTail(0, b.Lines());
        else a = b;
    }
};

template <class Form, class Visit> void AssignForm(Form& to, const Form& from, bool shown, Visit visit) {
    visit(Assigner<Form>{to, from, shown});
}

} // namespace

bool SameCheck(const ComposerCheckState& a, const ComposerCheckState& b) {
    return a.checked == b.checked && a.highlighted == b.highlighted && a.liveCount == b.liveCount &&
           a.last.solutions == b.last.solutions && a.last.second == b.last.second &&
           a.last.differing == b.last.differing && a.last.redundant == b.last.redundant && a.last.redundantClues == b.last.redundantClues;
}

void TakeCopy(const Program& from, StateCopy& to) {
    AssignForm(to.Mainform, from.Mainform, false, [](auto&& v) { VisitMainState(v); });
    AssignForm(to.Form2, from.Form2, false, [](auto&& v) { VisitComposerState(v); });
    AssignForm(to.Form3, from.Form3, false, [](auto&& v) { VisitSolverState(v); });
}

void AssignState(Program& to, const Program& from) {
    AssignForm(to.Mainform, from.Mainform, true, [](auto&& v) { VisitMainState(v); });
    AssignForm(to.Form2, from.Form2, true, [](auto&& v) { VisitComposerState(v); });
    AssignForm(to.Form3, from.Form3, true, [](auto&& v) { VisitSolverState(v); });
}

} // namespace puzzle
