// The session's one path of every action: the undo step around the handler, its failure told
// and not thrown, the modified state following the saved work (undo back to it, a window closed
// and shown again), the composer's check kept with the undo step.
#include "session/Session.h"

#include "forms/Text.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using session::RunResult;
using session::Session;
using session::Stack;

// A 3 x 3 puzzle with the composer started, saved as it stands.
void Start(Session& s) {
    puzzle::Program& p = s.program();
    p.Mainform.TypeCounts("3", "3");
    s.Run(Stack::None, [&] { s.Dimensions(); });
    s.Run(Stack::Composer, [&] { s.ComposerStart(); });
    s.MarkSaved();
}

TEST(Session, AnActionIsAStepOfItsStackAndUndoBackToTheSavedWorkIsUnmodified) {
    Session s;
    Start(s);
    EXPECT_FALSE(s.Modified());
    const RunResult picked = s.Run(Stack::Composer, [&] { s.ComposerRelease(puzzle::MouseButton::Left, {}, 2, 1); });
    EXPECT_EQ(picked.failure, RunResult::Failure::None);
    EXPECT_TRUE(picked.changed);
    EXPECT_TRUE(s.Modified());
    EXPECT_EQ(s.history().UndoCount(Stack::Composer), 2u); // "zacni" and the pick
    EXPECT_FALSE(s.history().CanUndo(Stack::Solver));

    EXPECT_TRUE(s.Undo(Stack::Composer, false));
    EXPECT_FALSE(s.Modified()) << "back at the saved work";
    EXPECT_TRUE(s.Undo(Stack::Composer, true));
    EXPECT_TRUE(s.Modified());
    EXPECT_FALSE(s.Undo(Stack::Solver, false)) << "nothing to undo there";

    // An action that changes nothing is no step and leaves the state as it was.
    const RunResult nothing = s.Run(Stack::Solver, [] {});
    EXPECT_FALSE(nothing.changed);
    EXPECT_FALSE(s.history().CanUndo(Stack::Solver));
    // The main window's actions are no window's step, but they change the work.
    s.MarkSaved();
    const RunResult typed = s.Run(Stack::None, [&] { s.program().Mainform.Edit3.Text = "x.txt"; });
    EXPECT_TRUE(typed.changed);
    EXPECT_TRUE(s.Modified());
    EXPECT_EQ(s.history().UndoCount(Stack::Composer), 2u);
}

TEST(Session, AFailureIsToldAndWhatTheHandlerChangedBeforeItStays) {
    Session s;
    Start(s);
    const RunResult handler = s.Run(Stack::Composer, [&] {
        s.program().Form2.Edit3.Text = "7";
        throw puzzle::HandlerError("Cannot create file \x8a.txt");
    });
    EXPECT_EQ(handler.failure, RunResult::Failure::Handler);
    EXPECT_EQ(handler.message, "Cannot create file \x8a.txt"); // code page 1250, as the handler wrote it
    EXPECT_TRUE(handler.changed);
    EXPECT_TRUE(s.Undo(Stack::Composer, false));
    EXPECT_FALSE(s.Modified());

    const RunResult other = s.Run(Stack::Solver, [] { throw std::runtime_error("bad_alloc"); });
    EXPECT_EQ(other.failure, RunResult::Failure::System);
    EXPECT_EQ(other.message, "bad_alloc");
    EXPECT_FALSE(other.changed);
}

TEST(Session, WhichWindowsAreShownIsPartOfTheWork) {
    Session s;
    Start(s);
    s.SetShown(Session::Window::Solver, false);
    EXPECT_FALSE(s.program().Form3.Form.Visible);
    EXPECT_TRUE(s.Modified()) << "closing a window after a save is a change";
    s.SetShown(Session::Window::Solver, true);
    EXPECT_FALSE(s.Modified()) << "shown again, the work is the saved one";
    s.SetShown(Session::Window::Composer, false);
    EXPECT_TRUE(s.Modified());
    EXPECT_FALSE(s.history().CanUndo(Stack::Solver)) << "closing is no step of undo";
}

TEST(Session, TheComposersCheckIsKeptWithTheUndoStep) {
    Session s;
    Start(s);
    EXPECT_EQ(s.composerCheck().liveCount, 2) << "no clue yet: two or more solutions";
    s.Run(Stack::Composer, [&] { s.ComposerCheck(); });
    EXPECT_TRUE(s.composerCheck().highlighted);
    EXPECT_TRUE(s.Modified()) << "a check is part of the work";
    // A pick clears the check's highlights; its undo brings them back.
    const RunResult picked = s.Run(Stack::Composer, [&] {
        const puzzle::ReleaseFeedback feedback = s.ComposerRelease(puzzle::MouseButton::Left, {}, 2, 1);
        EXPECT_EQ(feedback.outcome, puzzle::ReleaseOutcome::Marked);
    });
    EXPECT_TRUE(picked.changed);
    EXPECT_FALSE(s.composerCheck().highlighted);
    s.Undo(Stack::Composer, false);
    EXPECT_TRUE(s.composerCheck().highlighted);
    s.Undo(Stack::Composer, false);
    EXPECT_FALSE(s.composerCheck().checked);
    EXPECT_FALSE(s.Modified());
}

TEST(Session, TakingOverAWorkClearsUndoAndIsUnmodified) {
    Session s;
    Start(s);
    s.Run(Stack::Composer, [&] { s.ComposerRelease(puzzle::MouseButton::Left, {}, 2, 1); });
    auto fresh = std::make_unique<puzzle::Program>();
    s.TakeOver(*fresh, {});
    EXPECT_FALSE(s.Modified());
    EXPECT_FALSE(s.history().CanUndo(Stack::Composer));
    EXPECT_EQ(s.program().Form2.GridSize, 0);
    EXPECT_EQ(s.composerCheck().liveCount, -1);
}

} // namespace
