// Undo and redo of the composer's and the solver's actions.
//
// Before an action the history copies the windows' state; after it, it keeps what the action
// changed, each changed member with its value before and after (for a grid its changed cells, for
// a log pane its changed last lines), so that a step costs memory in proportion to its changes.
// Each of the two windows has its own stacks of steps. Undoing a step puts every member that its
// action changed back to its value before the action and leaves every other member as it is now;
// when nothing happened after the action, that is the whole program exactly as it was before it.
// Redo puts the same members to their values after the action.
//
// A release that changes nothing but the remembered click position (ClickCol, ClickRow), such as
// one on a decided cell, makes no step of its own when the last step of all is its window's: it
// joins that step, so that undo takes back what a person saw change.
#pragma once

#include "puzzle/State.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <vector>

namespace puzzle {

// What one action changed.
class UndoStep {
public:
    bool Empty() const { return changes_.empty(); }
    // True when only the click position changed.
    bool ClickOnly() const { return !changes_.empty() && clickOnly_; }
    void Undo() const;
    void Redo() const;
    void Add(std::function<void(bool undo)> change, bool clickPosition) {
        changes_.push_back(std::move(change));
        clickOnly_ = clickOnly_ && clickPosition;
    }
    // The later changes of `next` become part of this step.
    void Absorb(UndoStep&& next);

private:
    std::vector<std::function<void(bool undo)>> changes_;
    bool clickOnly_ = true;
};

// The members of `now` (and `check`, when given) that differ from `before`, as a step that works
// on them.
UndoStep FindChanges(const StateCopy& before, Program& now, ComposerCheckState* check = nullptr);
// True when FindChanges would find no change: every member (and `check`, when given) as in `copy`.
// Stops at the first difference.
bool SameState(const StateCopy& copy, const Program& now, const ComposerCheckState* check = nullptr);

class UndoHistory {
public:
    enum Stack { Composer = 0, Solver = 1, None = -1 };

    // Each stack keeps its newest `maxSteps` steps, so that a long session's memory stays bounded.
    explicit UndoHistory(std::size_t maxSteps = 5000) : maxSteps_(maxSteps) {}

    // Before an action: copies the state, and the composer window's last check when given.
    void Begin(const Program& p, const ComposerCheckState* check = nullptr) {
        TakeCopy(p, before_);
        if (check) before_.Check = *check;
    }
    // After it: true when it changed anything. The changes of an action of a stack's window go
    // on that stack and clear what it could redo. `check` as given to Begin.
    bool Commit(Program& p, Stack stack, ComposerCheckState* check = nullptr);

    std::size_t UndoCount(Stack s) const { return undo_[s].size(); }
    bool CanUndo(Stack s) const { return !undo_[s].empty(); }
    bool CanRedo(Stack s) const { return !redo_[s].empty(); }
    void Undo(Stack s);
    void Redo(Stack s);
    void Clear();

private:
    StateCopy before_;
    std::size_t maxSteps_;
    std::deque<UndoStep> undo_[2];
    std::vector<UndoStep> redo_[2];
    Stack last_ = None; // the stack of the last step made, until an undo or redo
};

} // namespace puzzle
