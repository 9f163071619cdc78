// The session under the windows: the program, what the composer's "preveri" and the solver's
// "namig" and "preveri" found, the undo history and whether the work differs from its file. Every
// action of every window runs through Run, so a window, a test and the script driver take one
// path; the windows then only show what changed. No Qt.
#pragma once

#include "forms/Program.h"
#include "puzzle/ComposerCheck.h"
#include "puzzle/Feedback.h"
#include "puzzle/SolverHelp.h"
#include "puzzle/State.h"
#include "puzzle/Undo.h"

#include <functional>
#include <cstdint>
#include <memory>
#include <string>

namespace session {

using Stack = puzzle::UndoHistory::Stack;

// What an action did, for the window to show.
struct RunResult {
    enum class Failure {
        None,
        Handler, // a handler's message (puzzle::HandlerError), code page 1250
        System,  // another exception's text, in the system's encoding
    };
    Failure failure = Failure::None;
    std::string message;
    bool changed = false; // the action changed the work: a step of undo
};

class Session {
public:
    Session();
    ~Session();

    puzzle::Program& program() { return *program_; }
    const puzzle::Program& program() const { return *program_; }
    // What "preveri" found last and the live count after the last pick.
    puzzle::ComposerCheckState& composerCheck() { return check_; }
    // What "namig" and the solver's "preveri" found last.
    puzzle::SolverHelpState& solverHelp() { return help_; }
    const puzzle::SolverHelpState& solverHelp() const { return help_; }
    puzzle::UndoHistory& history() { return history_; }

    // Runs an action: the undo step begins, the handler runs (a failure is caught and told), the
    // step is committed to `stack` (None: no window's undo) and the modified state follows.
    RunResult Run(Stack stack, const std::function<void()>& handler);

    // The handlers of the windows' actions, which do the exact check, the live count and the
    // feedback in the order the windows always did; each runs inside Run.
    puzzle::CountsUsed Dimensions();
    void ComposerStart();
    puzzle::ReleaseFeedback ComposerRelease(puzzle::MouseButton button, puzzle::ShiftState shift, int col, int row);
    void ComposerCheck();
    // After "predlagaj" picked its clues.
    void ComposerPicked();
    puzzle::TransferFeedback SolverTransfer();
    // `gesture` is what the chosen mark tool makes of the mouse's button and keys.
    puzzle::ReleaseFeedback SolverRelease(puzzle::Gesture gesture, int col, int row);
    void SolverHint();
    void SolverProgress();

    enum class Window { Composer, Solver };
    // A window closed or shown again; which windows are shown is part of the work.
    void SetShown(Window window, bool shown);

    // Undo or redo on a window's stack; false when there is nothing to do.
    bool Undo(Stack stack, bool redo);

    // The work as it is now is its file's (or the fresh start's).
    void MarkSaved();
    // After a change outside Run (typing): the work is modified while it differs from its file.
    void WorkChanged();
    bool Modified() const { return modified_; }
    // New or Open: the work becomes `from` with its check, without undo, as saved.
    void TakeOver(const puzzle::Program& from, const puzzle::ComposerCheckState& check);
    // Counts the take-overs: a grid's revision tells its changes only within one work, since a
    // work that is opened brings the revisions it was made with.
    std::uint64_t works() const { return works_; }

private:
    std::unique_ptr<puzzle::Program> program_;
    puzzle::ComposerCheckState check_;
    puzzle::SolverHelpState help_;
    puzzle::UndoHistory history_;
    // What the work's file holds, as the members a work file keeps: undo back to it, or a window
    // closed and shown again, leaves the work unmodified, as QUndoStack's clean state does.
    std::unique_ptr<puzzle::StateCopy> saved_;
    bool modified_ = false;
    std::uint64_t works_ = 0;
};

} // namespace session
