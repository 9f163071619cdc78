// The solver's mark tools: each stands for one mouse gesture, so that a plain click can do what a
// modifier gesture does where the window manager takes the modifier for itself (Alt + click).
#pragma once

#include "forms/Controls.h"

#include <array>

namespace puzzle {

enum class MarkTool { Plain, GivenNo, AssumeNo, Complement, GivenYes, AssumeYes, Transitive };

inline constexpr std::array<MarkTool, 7> AllMarkTools = {MarkTool::Plain,     MarkTool::GivenNo,  MarkTool::AssumeNo,
                                                         MarkTool::Complement, MarkTool::GivenYes, MarkTool::AssumeYes,
                                                         MarkTool::Transitive};

// A mouse button with the modifiers held, as a release hands them to the handler.
struct Gesture {
    MouseButton button = MouseButton::Left;
    ShiftState shift;
};

// A release with button b and the modifiers held.
inline Gesture MakeGesture(MouseButton b, bool shift = false, bool ctrl = false, bool alt = false) {
    Gesture g;
    g.button = b;
    g.shift.Shift = shift;
    g.shift.Ctrl = ctrl;
    g.shift.Alt = alt;
    return g;
}

// The gesture a release is handled as while `tool` is chosen; the plain tool keeps the gesture
// as it was made.
inline Gesture ApplyTool(MarkTool tool, Gesture made) {
    switch (tool) {
    case MarkTool::Plain: return made;
    case MarkTool::GivenNo: return MakeGesture(MouseButton::Left, false, true, false);
    case MarkTool::AssumeNo: return MakeGesture(MouseButton::Right, false, true, false);
    case MarkTool::Complement: return MakeGesture(MouseButton::Left, true, false, false);
    case MarkTool::GivenYes: return MakeGesture(MouseButton::Left, false, false, true);
    case MarkTool::AssumeYes: return MakeGesture(MouseButton::Right, false, false, true);
    case MarkTool::Transitive: return MakeGesture(MouseButton::Right, true, false, false);
    }
    return made;
}

} // namespace puzzle
