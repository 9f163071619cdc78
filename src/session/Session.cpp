/*
 * Carries out window actions on one program and keeps the undo history, the check results and the
 * modified flag in step with it. A window hands Run a handler, which calls the composer or solver
 * methods here; these drive the forms and return what there is to show. The modified flag comes
 * from comparing the live state with the copy in saved_, so that copy has to be taken again
 * whenever the work is saved or replaced.
 */
#include "session/Session.h"

#include "forms/Text.h"
#include "puzzle/Attributes.h"

#include <exception>

namespace session {

Session::Session() : program_(std::make_unique<puzzle::Program>()), saved_(std::make_unique<puzzle::StateCopy>()) {
    MarkSaved();
}

Session::~Session() = default;

RunResult Session::Run(Stack stack, const std::function<void()>& handler) {
    RunResult outcome;
    history_.Begin(*program_, &check_);
    try {
        handler();
    } catch (const puzzle::HandlerError& e) {
        outcome.failure = RunResult::Failure::Handler;
        outcome.message = e.Message();
    } catch (const std::exception& e) {
        outcome.failure = RunResult::Failure::System;
        outcome.message = e.what();
    }
    // Reached after a caught failure too, so whatever the handler changed before it threw still
    // becomes a step that can be undone.
    outcome.changed = history_.Commit(*program_, stack, &check_);
    if (outcome.changed) WorkChanged();
    return outcome;
}

puzzle::CountsUsed Session::Dimensions() {
    puzzle::MainForm& form = program_->Mainform;
    // Copied before the click handler runs, so CompareCounts sets what was typed against what the
    // form holds afterwards.
    const std::string a = form.TypedAttributeCount(), r = form.TypedRecordCount();
    form.dimenzijeClick();
    puzzle::DropUnfittingAttributes(form);
    return puzzle::CompareCounts(a, r, form);
}

void Session::ComposerStart() {
    program_->Form2.Start();
    check_.AfterPick(program_->Form2); // a new grid: what was checked on the old one goes
}

puzzle::ReleaseFeedback Session::ComposerRelease(puzzle::MouseButton button, puzzle::ShiftState shift, int col, int row) {
    puzzle::ComposerForm& form = program_->Form2;
    // Has to be built before Release, since it is the "before" side of the feedback.
    const puzzle::ReleaseWatch watch(form, col, row);
    form.Release(button, shift, col, row);
    check_.AfterPick(form);
    return watch.composerAfter(form, col, row);
}

void Session::ComposerCheck() { check_.Check(program_->Form2); }

void Session::ComposerPicked() { check_.AfterPick(program_->Form2); }

puzzle::TransferFeedback Session::SolverTransfer() {
    program_->Form3.Transfer();
    return puzzle::DescribeTransfer(*program_);
}

puzzle::ReleaseFeedback Session::SolverRelease(puzzle::Gesture gesture, int col, int row) {
    puzzle::SolverForm& form = program_->Form3;
    const puzzle::ReleaseWatch watch(form, col, row);
    form.Release(gesture.button, gesture.shift, col, row);
    return watch.solverAfter(form, gesture, col, row);
}

void Session::SolverHint() { help_.Hint(program_->Form3); }

void Session::SolverProgress() { help_.Progress(program_->Form3); }

void Session::SetShown(Window window, bool shown) {
    (window == Window::Composer ? program_->Form2.Form : program_->Form3.Form).Visible = shown;
    WorkChanged();
}

bool Session::Undo(Stack stack, bool redo) {
    if (redo ? !history_.CanRedo(stack) : !history_.CanUndo(stack)) return false;
    if (redo) history_.Redo(stack);
    else history_.Undo(stack);
    WorkChanged();
    return true;
}

void Session::MarkSaved() {
    puzzle::TakeCopy(*program_, *saved_);
    saved_->Check = check_;
    modified_ = false;
}

void Session::WorkChanged() { modified_ = !puzzle::SameState(*saved_, *program_, &check_); }

void Session::TakeOver(const puzzle::Program& from, const puzzle::ComposerCheckState& check) {
    puzzle::AssignState(*program_, from);
    ++works_;
    check_ = check;
    // The old steps belong to the replaced work. MarkSaved comes last because it copies both the
    // program and check_.
    history_.Clear();
    MarkSaved();
}

} // namespace session
