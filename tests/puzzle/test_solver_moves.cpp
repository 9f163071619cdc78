// The solver's table of gestures, moves and mark tools against the gestures as the solver's guide
// and the driver describe them (left + Ctrl given no, right + Ctrl assume no, left + Shift
// complement, left + Alt given yes, right + Alt assume yes, right + Shift transitive, a plain left
// click the yes condition or, on a yes, the elimination), and the release handler, the hint's
// moves and the tools against the table, for every button with every set of modifiers.
#include "forms/Layout.h"
#include "forms/Program.h"
#include "forms/SolverMoves.h"
#include "puzzle/Feedback.h"
#include "puzzle/SolverHelp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using puzzle::Gesture;
using puzzle::MarkTool;
using puzzle::MouseButton;
using puzzle::Move;

constexpr MouseButton Left = MouseButton::Left, Right = MouseButton::Right, Middle = MouseButton::Middle;

// "-" or modifiers joined by "+", as the driver writes them.
Gesture G(MouseButton button, const std::string& mods) {
    const auto has = [&](const char* m) { return mods.find(m) != std::string::npos; };
    return puzzle::MakeGesture(button, has("shift"), has("ctrl"), has("alt"));
}

std::string Name(Gesture g) {
    std::string s = g.button == Left ? "left" : g.button == Right ? "right" : "middle";
    s += g.shift.Shift ? " shift" : "";
    s += g.shift.Ctrl ? " ctrl" : "";
    s += g.shift.Alt ? " alt" : "";
    return s;
}

// Every button with every set of modifiers.
std::vector<Gesture> EveryGesture() {
    std::vector<Gesture> all;
    for (const MouseButton b : {Left, Right, Middle})
        for (int mods = 0; mods < 8; ++mods) all.push_back(puzzle::MakeGesture(b, (mods & 1) != 0, (mods & 2) != 0, (mods & 4) != 0));
    return all;
}

struct Documented {
    Move move;
    Gesture gesture;
    MarkTool tool; // Plain: the plain click
};
const Documented kDocumented[] = {
    {Move::GivenNo, G(Left, "ctrl"), MarkTool::GivenNo},
    {Move::AssumeNo, G(Right, "ctrl"), MarkTool::AssumeNo},
    {Move::Complement, G(Left, "shift"), MarkTool::Complement},
    {Move::GivenYes, G(Left, "alt"), MarkTool::GivenYes},
    {Move::AssumeYes, G(Right, "alt"), MarkTool::AssumeYes},
    {Move::Transitive, G(Right, "shift"), MarkTool::Transitive},
    {Move::YesCondition, G(Left, "-"), MarkTool::Plain},
    {Move::Elimination, G(Left, "-"), MarkTool::Plain},
};

std::string Label(int a, int v) { return std::string(1, static_cast<char>('A' + a)) + std::to_string(v + 1); }

// The three windows at A x R with the main window's labels and the solver started, nothing
// transferred.
struct Solver {
    std::unique_ptr<puzzle::Program> program = std::make_unique<puzzle::Program>();
    puzzle::TForm3& f = program->Form3;

    Solver(int A, int R) {
        auto& main = program->Mainform;
        main.AttrCount = static_cast<std::int16_t>(A);
        main.RecCount = static_cast<std::int16_t>(R);
        for (int a = 0; a < A; ++a)
            for (int v = 0; v < R; ++v) main.StringGrid2.SetCell(a, v, Label(a, v));
        f.Button1Click();
    }
    void Release(Gesture g, int col, int row) { f.Release(g.button, g.shift, col, row); }
    const std::string& At(int col, int row) const { return f.StringGrid3.Cell(col, row); }
};

TEST(SolverMoves, EveryMoveHasItsDocumentedGestureAndTool) {
    for (const Documented& d : kDocumented) {
        SCOPED_TRACE(Name(d.gesture));
        EXPECT_EQ(puzzle::GestureOf(d.move), d.gesture);
        EXPECT_EQ(puzzle::EntryOf(d.move).tool, d.tool);
    }
    // Each move of the table once, and a tool other than the plain one stands for one move.
    for (const puzzle::MoveEntry& e : puzzle::SolverMoves) {
        EXPECT_EQ(std::count_if(std::begin(kDocumented), std::end(kDocumented), [&](const Documented& d) { return d.move == e.move; }), 1);
        EXPECT_EQ(std::count_if(puzzle::SolverMoves.begin(), puzzle::SolverMoves.end(),
                                [&](const puzzle::MoveEntry& o) { return o.move == e.move; }),
                  1);
        if (e.tool != MarkTool::Plain) {
            EXPECT_EQ(std::count_if(puzzle::SolverMoves.begin(), puzzle::SolverMoves.end(),
                                    [&](const puzzle::MoveEntry& o) { return o.tool == e.tool; }),
                      1);
        }
    }
}

TEST(SolverMoves, EachToolGivesEveryClickItsMovesGestureAndThePlainToolKeepsIt) {
    for (const Gesture made : EveryGesture()) {
        SCOPED_TRACE(Name(made));
        EXPECT_EQ(puzzle::ApplyTool(MarkTool::Plain, made), made);
        for (const Documented& d : kDocumented)
            if (d.tool != MarkTool::Plain) {
                EXPECT_EQ(puzzle::ApplyTool(d.tool, made), d.gesture);
            }
    }
}

// What a gesture was meant as, when it did nothing: the move of its one modifier that counts,
// Shift before Ctrl before Alt; a right click without a key and the middle button mean no move.
TEST(SolverMoves, AGestureIsMeantAsTheMoveOfItsFirstModifier) {
    struct Case {
        Gesture made;
        bool any;
        Move move;
    };
    const Case cases[] = {
        {G(Left, "-"), true, Move::Elimination},         {G(Left, "shift"), true, Move::Complement},
        {G(Left, "ctrl"), true, Move::GivenNo},          {G(Left, "alt"), true, Move::GivenYes},
        {G(Left, "ctrl+shift"), true, Move::Complement}, {G(Left, "alt+shift"), true, Move::Complement},
        {G(Left, "ctrl+alt"), true, Move::GivenNo},      {G(Left, "ctrl+alt+shift"), true, Move::Complement},
        {G(Right, "-"), false, Move::GivenNo},           {G(Right, "shift"), true, Move::Transitive},
        {G(Right, "ctrl"), true, Move::AssumeNo},        {G(Right, "alt"), true, Move::AssumeYes},
        {G(Right, "ctrl+shift"), true, Move::Transitive}, {G(Right, "alt+shift"), true, Move::Transitive},
        {G(Right, "ctrl+alt"), true, Move::AssumeNo},    {G(Right, "ctrl+alt+shift"), true, Move::Transitive},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.made));
        const puzzle::MoveEntry* e = puzzle::MoveOfGesture(puzzle::Meant(c.made));
        ASSERT_EQ(e != nullptr, c.any);
        if (c.any) {
            EXPECT_EQ(e->move, c.move);
        }
    }
    for (const Gesture g : EveryGesture()) {
        if (g.button == Middle) {
            EXPECT_EQ(puzzle::MoveOfGesture(puzzle::Meant(g)), nullptr) << Name(g);
        }
    }
}

// A release on an open cell of a fresh grid, where neither the yes condition nor the complement
// rule holds: the first given or assumed mark the gesture tries is written, then a transitive
// entry starts on it when Shift + right is held too.
TEST(SolverMoves, AReleaseOnAnOpenCellMakesTheFirstMarkItTries) {
    struct Case {
        Gesture made;
        const char* mark;
        int level;
        bool entry;
    };
    const Case cases[] = {
        {G(Left, "-"), " ", 0, false},           {G(Left, "shift"), " ", 0, false},
        {G(Left, "ctrl"), "NE", 0, false},       {G(Left, "alt"), "DA", 0, false},
        {G(Left, "ctrl+shift"), "NE", 0, false}, {G(Left, "alt+shift"), "DA", 0, false},
        {G(Left, "ctrl+alt"), "NE", 0, false},   {G(Left, "ctrl+alt+shift"), "NE", 0, false},
        {G(Right, "-"), " ", 0, false},          {G(Right, "shift"), " ", 0, false},
        {G(Right, "ctrl"), "NE", 1, false},      {G(Right, "alt"), "DA", 1, false},
        {G(Right, "ctrl+shift"), "NE", 1, true}, {G(Right, "alt+shift"), "DA", 1, true},
        {G(Right, "ctrl+alt"), "NE", 1, false},  {G(Right, "ctrl+alt+shift"), "NE", 1, true},
    };
    // The marks of the given and assumed moves, as the guide names them.
    const auto markOf = [](Move m) { return m == Move::GivenNo || m == Move::AssumeNo ? "NE" : "DA"; };
    for (const Gesture g : EveryGesture()) {
        SCOPED_TRACE(Name(g));
        const auto c = std::find_if(std::begin(cases), std::end(cases), [&](const Case& x) { return x.made == g; });
        const Case expected = c != std::end(cases) ? *c : Case{g, " ", 0, false}; // the middle button does nothing
        Solver s(3, 3);
        s.Release(g, 1, 1);
        EXPECT_EQ(s.At(1, 1), expected.mark);
        EXPECT_EQ(s.f.AssumeLevel, expected.level);
        EXPECT_EQ(s.f.EntryPending, expected.entry);

        // The table says the same: the first move it tries that writes a mark of its own.
        const auto first = std::find_if(puzzle::SolverMoves.begin(), puzzle::SolverMoves.end(), [&](const puzzle::MoveEntry& e) {
            return !e.rule && puzzle::Tries(e, g);
        });
        if (first == puzzle::SolverMoves.end()) {
            EXPECT_EQ(std::string(expected.mark), " ");
        } else {
            EXPECT_EQ(std::string(expected.mark), markOf(first->move));
            EXPECT_EQ(expected.level, first->assumes ? 1 : 0);
        }
        EXPECT_EQ(expected.entry, puzzle::Tries(puzzle::EntryOf(Move::Transitive), g) && expected.mark != std::string(" "));
    }
}

// A release on a given yes: every left release eliminates its block row and column, Shift + right
// starts a transitive entry, nothing else does anything.
TEST(SolverMoves, AReleaseOnAYesEliminatesOrStartsAnEntry) {
    for (const Gesture g : EveryGesture()) {
        SCOPED_TRACE(Name(g));
        Solver s(3, 3);
        s.f.StringGrid3.SetCell(5, 2, "DA");
        s.Release(g, 5, 2);
        const bool left = g.button == Left, entry = g.button == Right && g.shift.Shift;
        EXPECT_EQ(s.At(5, 1), left ? "ne" : " "); // its block column
        EXPECT_EQ(s.At(4, 2), left ? "ne" : " "); // its block row
        EXPECT_EQ(s.At(5, 2), "DA");
        EXPECT_EQ(s.f.EntryPending, entry);
        EXPECT_EQ(s.f.AssumeLevel, 0);
        EXPECT_EQ(puzzle::Tries(puzzle::EntryOf(Move::Elimination), g), left);
        EXPECT_EQ(puzzle::Tries(puzzle::EntryOf(Move::Transitive), g), entry);
    }
}

// The hint's releases for a step of each rule are its move's documented gesture, and made on the
// grid they write the step's mark.
TEST(SolverMoves, TheHintsReleasesAreTheGestureOfTheStepsMove) {
    struct Mark {
        int col, row;
        const char* mark;
    };
    struct Case {
        const char* what;
        int A, R;
        std::vector<Mark> marks;
        engine::Rule rule;
        Gesture gesture;
        int releases;
    };
    const Case cases[] = {
        // A yes at (5, 2): its block row and column are no.
        {"elimination", 3, 3, {{5, 2, "DA"}}, engine::Rule::EliminationAfterYes, G(Left, "-"), 1},
        // Two no-marks in a block row of three: the third is a yes.
        {"yes condition", 2, 3, {{1, 1, "NE"}, {2, 1, "NE"}}, engine::Rule::YesCondition, G(Left, "-"), 1},
        // B1 is not with A1 and B2 not with C1 in blocks that are full, so A1 is not with C1.
        {"complement",
         3,
         2,
         {{1, 1, "NE"}, {2, 1, "DA"}, {1, 2, "DA"}, {2, 2, "NE"}, {1, 3, "DA"}, {2, 3, "NE"}, {1, 4, "NE"}, {2, 4, "DA"}},
         engine::Rule::Complement,
         G(Left, "shift"),
         1},
        // A1 with B1 and B1 not with C1: A1 not with C1, from two cells.
        {"transitive",
         3,
         3,
         {{1, 1, "DA"}, {2, 1, "NE"}, {3, 1, "NE"}, {1, 2, "NE"}, {1, 3, "NE"}, {4, 1, "NE"}},
         engine::Rule::Transitive,
         G(Right, "shift"),
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Solver s(c.A, c.R);
        for (const Mark& m : c.marks) s.f.StringGrid3.SetCell(m.col, m.row, m.mark);
        const puzzle::HintResult h = puzzle::FindHint(s.f);
        ASSERT_TRUE(h.found);
        ASSERT_EQ(h.step.rule, c.rule);
        EXPECT_EQ(puzzle::GestureOf(puzzle::MoveFor(c.rule)), c.gesture);
        ASSERT_EQ(static_cast<int>(h.moves.size()), c.releases);
        for (const puzzle::Release& r : h.moves) {
            EXPECT_EQ(r.button, c.gesture.button);
            EXPECT_EQ(r.shift, c.gesture.shift);
            s.f.Release(r.button, r.shift, r.col, r.row);
        }
        EXPECT_EQ(s.At(h.step.cell.col, h.step.cell.row), engine::IsYes(h.step.mark) ? "da" : "ne");
    }
}

// What the status line is told of a release that did nothing follows what it was meant as.
TEST(SolverMoves, TheFeedbackOfAReleaseThatDidNothingFollowsItsMeaning) {
    struct Case {
        Gesture made;
        puzzle::ReleaseOutcome outcome;
    };
    const Case cases[] = {
        {G(Left, "-"), puzzle::ReleaseOutcome::RuleDoesNotApply},
        {G(Left, "shift"), puzzle::ReleaseOutcome::RuleDoesNotApply},
        {G(Right, "-"), puzzle::ReleaseOutcome::NothingForGesture},
        {G(Middle, "ctrl"), puzzle::ReleaseOutcome::NothingForGesture},
        {G(Right, "shift"), puzzle::ReleaseOutcome::EntryNeedsMark},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.made));
        Solver s(3, 3);
        const puzzle::ReleaseWatch watch(s.f, 1, 1);
        s.Release(c.made, 1, 1);
        EXPECT_EQ(watch.solverAfter(s.f, c.made, 1, 1).outcome, c.outcome);
    }
    // With the stack of assumptions full, the assumptions have no room; the given marks still do.
    for (const Gesture g : {G(Right, "ctrl"), G(Right, "alt"), G(Right, "ctrl+alt")}) {
        SCOPED_TRACE(Name(g));
        Solver s(3, 3);
        s.f.AssumeTop = puzzle::SolverForm::MaxAssumptions;
        const puzzle::ReleaseWatch watch(s.f, 1, 1);
        s.Release(g, 1, 1);
        EXPECT_EQ(s.At(1, 1), " ");
        EXPECT_EQ(watch.solverAfter(s.f, g, 1, 1).outcome, puzzle::ReleaseOutcome::AssumptionsFull);
    }
}

} // namespace
