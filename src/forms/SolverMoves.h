// The solver's gestures, the moves they make and the mark tools that stand for them, as one table
// that everything about a release reads: the release handler (which moves a gesture tries, in
// which order), the feedback and the status line (what a gesture was meant as), the hint (which
// gesture makes a rule's step) and the tools (which gesture each tool gives a click).
#pragma once

#include "engine/Rules.h"
#include "forms/Controls.h"

#include <array>
#include <cstdint>
#include <optional>

namespace puzzle {

// A mouse button with the modifiers held, as a release hands them to the handler.
struct Gesture {
    MouseButton button = MouseButton::Left;
    ShiftState shift;
    friend bool operator==(const Gesture&, const Gesture&) = default;
};

// A release with button b and the modifiers held.
constexpr Gesture MakeGesture(MouseButton b, bool shift = false, bool ctrl = false, bool alt = false) {
    Gesture g;
    g.button = b;
    g.shift.Shift = shift;
    g.shift.Ctrl = ctrl;
    g.shift.Alt = alt;
    return g;
}

// The solver's mark tools: each stands for one gesture, so that a plain click can do what a
// modifier gesture does where the window manager takes the modifier for itself (Alt + click).
enum class MarkTool { Plain, GivenNo, AssumeNo, Complement, GivenYes, AssumeYes, Transitive };

inline constexpr std::array<MarkTool, 7> AllMarkTools = {MarkTool::Plain,     MarkTool::GivenNo,  MarkTool::AssumeNo,
                                                         MarkTool::Complement, MarkTool::GivenYes, MarkTool::AssumeYes,
                                                         MarkTool::Transitive};

// The modifier a move's gesture holds; the others may be held as well.
enum class Modifier : std::uint8_t { None, Shift, Ctrl, Alt };

// What the released cell must hold for a move.
enum class CellNeeds : std::uint8_t {
    Open,    // " "
    YesMark, // "DA" or "da"
    Mark,    // "NE", "ne", "DA" or "da"
};

enum class Move : std::uint8_t { GivenNo, AssumeNo, Complement, Elimination, AssumeYes, GivenYes, YesCondition, Transitive };

struct MoveEntry {
    Move move;
    MouseButton button;
    Modifier modifier;
    CellNeeds needs;
    bool assumes;                     // opens an assumption level, so the stack must have room
    MarkTool tool;                    // whose click makes it (Plain: the plain click)
    std::optional<engine::Rule> rule; // the rule whose step it makes; none for a given or assumed mark
};

// Every move, in the order a release tries them: each one whose button is released with its
// modifier held and whose cell holds what it needs is made, on the cell as the moves before it
// left it. Left + Ctrl gives "NE", right + Ctrl assumes it, left + Shift applies the complement
// rule, a left click on a yes-mark eliminates its block row and column, right + Alt assumes "DA",
// left + Alt gives it, a left click on an open cell writes "da" when the yes condition holds, and
// right + Shift on two marked cells makes a transitive entry.
inline constexpr std::array<MoveEntry, 8> SolverMoves = {{
    {Move::GivenNo, MouseButton::Left, Modifier::Ctrl, CellNeeds::Open, false, MarkTool::GivenNo, std::nullopt},
    {Move::AssumeNo, MouseButton::Right, Modifier::Ctrl, CellNeeds::Open, true, MarkTool::AssumeNo, std::nullopt},
    {Move::Complement, MouseButton::Left, Modifier::Shift, CellNeeds::Open, false, MarkTool::Complement,
     engine::Rule::Complement},
    {Move::Elimination, MouseButton::Left, Modifier::None, CellNeeds::YesMark, false, MarkTool::Plain,
     engine::Rule::EliminationAfterYes},
    {Move::AssumeYes, MouseButton::Right, Modifier::Alt, CellNeeds::Open, true, MarkTool::AssumeYes, std::nullopt},
    {Move::GivenYes, MouseButton::Left, Modifier::Alt, CellNeeds::Open, false, MarkTool::GivenYes, std::nullopt},
    {Move::YesCondition, MouseButton::Left, Modifier::None, CellNeeds::Open, false, MarkTool::Plain,
     engine::Rule::YesCondition},
    {Move::Transitive, MouseButton::Right, Modifier::Shift, CellNeeds::Mark, false, MarkTool::Transitive,
     engine::Rule::Transitive},
}};

constexpr const MoveEntry& EntryOf(Move move) {
    for (const MoveEntry& e : SolverMoves)
        if (e.move == move) return e;
    return SolverMoves[0]; // not reached: every move has an entry
}

constexpr bool Holds(ShiftState shift, Modifier m) {
    switch (m) {
    case Modifier::None: return true;
    case Modifier::Shift: return shift.Shift;
    case Modifier::Ctrl: return shift.Ctrl;
    case Modifier::Alt: return shift.Alt;
    }
    return false;
}

// Whether a release with gesture g tries the move (its cell aside).
constexpr bool Tries(const MoveEntry& e, Gesture g) { return g.button == e.button && Holds(g.shift, e.modifier); }

// The gesture that makes a move: its button with its modifier alone.
constexpr Gesture GestureOf(Move move) {
    const MoveEntry& e = EntryOf(move);
    return MakeGesture(e.button, e.modifier == Modifier::Shift, e.modifier == Modifier::Ctrl, e.modifier == Modifier::Alt);
}

// The move that makes a step of the rule; the transitive entry for the rules the solver does not
// use, as the hint never gives them.
constexpr Move MoveFor(engine::Rule rule) {
    for (const MoveEntry& e : SolverMoves)
        if (e.rule == rule) return e.move;
    return Move::Transitive;
}

// What a release was meant as, for telling why it did nothing: its button with the one modifier
// that counts, Shift before Ctrl before Alt, or with none. Meant(g) is some move's gesture, or
// that of no move at all (a right click without a key, the middle button).
constexpr Gesture Meant(Gesture g) {
    for (const Modifier m : {Modifier::Shift, Modifier::Ctrl, Modifier::Alt}) {
        if (!Holds(g.shift, m)) continue;
        for (const MoveEntry& e : SolverMoves)
            if (e.button == g.button && e.modifier == m) return GestureOf(e.move);
    }
    return MakeGesture(g.button);
}

// The entry of the first move that gesture g is made for, in the table's order; nullptr when no
// move is.
constexpr const MoveEntry* MoveOfGesture(Gesture g) {
    for (const MoveEntry& e : SolverMoves)
        if (GestureOf(e.move) == g) return &e;
    return nullptr;
}

// The gesture a release is handled as while `tool` is chosen; the plain tool keeps the gesture
// as it was made.
constexpr Gesture ApplyTool(MarkTool tool, Gesture made) {
    if (tool == MarkTool::Plain) return made;
    for (const MoveEntry& e : SolverMoves)
        if (e.tool == tool) return GestureOf(e.move);
    return made;
}

} // namespace puzzle
