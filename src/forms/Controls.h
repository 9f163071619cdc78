// The plain state of a window's simple controls, which the views show.
#pragma once

#include <cstdint>
#include <string>

namespace puzzle {

inline constexpr std::uint32_t clWindow = 0xFFFFFF;
inline constexpr std::uint32_t clAqua = 0x00FFFF;
inline constexpr std::uint32_t clRed = 0xFF0000;

// A single-line edit: its text (code page 1250) and background colour as 0xRRGGBB.
struct EditBox {
    std::string Text;
    std::uint32_t Color = clWindow;
};

// A button or a menu command.
struct Command {
    bool Enabled = true;
};

// A top-level window.
struct FormState {
    bool Enabled = true;
    bool Visible = true;
};

// A control as a view shows it: under its form's name, which the script driver and the work files
// use too.
template <class T> struct Named {
    const char* name;
    T& control;
};

enum class MouseButton { Left, Right, Middle };

// The modifier keys held at a mouse release.
struct ShiftState {
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
    friend bool operator==(const ShiftState&, const ShiftState&) = default;
};

} // namespace puzzle
