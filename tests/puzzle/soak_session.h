// A long solver session: releases on the solver's grid until long after its log pane is full.
//
// RunSoakSession is shared by the soak test, which checks what the session leaves behind, and by
// the benchmarks, which can measure its time and memory; it makes no timing of its own.
#pragma once

#include "forms/Layout.h"
#include "forms/Program.h"
#include "forms/Text.h"

#include <string>

namespace soak {

struct SoakResult {
    int releases = 0;      // releases carried out
    int firstFull = -1;    // the first release that met a full pane, -1 when none did
    int fullMessages = 0;  // releases that ended with "Unable to insert a line"
    int otherMessages = 0; // releases that ended with any other message
    int paneLines = 0;     // Count of the solver's pane at the end
    int stepCount = 0;     // the solver's StepCount at the end
    bool consistent = true; // after every release StepCount was the last line's index, the stack
                            // matched the level and the pane held at most its limit of lines
};

// Sets the program up for the session: the largest puzzle by default, generic labels, the
// solver started and one given yes, whose eliminations then repeat with every left release.
inline void PrepareSoak(puzzle::Program& p, int attributes = 7, int records = 9) {
    p.Mainform.Edit1.Text = puzzle::IntToStr(attributes);
    p.Mainform.Edit2.Text = puzzle::IntToStr(records);
    p.Mainform.dimenzijeClick();
    p.Mainform.Button5Click();
    p.Form3.Button1Click();
    p.Form3.StringGrid3MouseUp(puzzle::MouseButton::Left, {false, false, true}, 1, 1);
}

// `releases` releases on a prepared program, in a fixed round: mostly left releases on the yes
// cell (each writes an elimination line), a transitive pick, an assumption on an open cell now
// and then, a release with the middle button and one on no cell.
inline SoakResult RunSoakSession(int releases, puzzle::Program& p) {
    using puzzle::MouseButton;
    SoakResult result;
    puzzle::TForm3& s = p.Form3;
    const int last = s.GridSize - 1;
    for (int i = 0; i < releases; ++i) {
        MouseButton button = MouseButton::Left;
        puzzle::ShiftState shift;
        int col = 1, row = 1;
        switch (i % 20) {
        case 16:
            button = MouseButton::Right;
            shift.Shift = true;
            break;
        case 17:
            button = MouseButton::Middle;
            col = 1 + i % last;
            row = 1 + i / last % last;
            break;
        case 18:
            col = row = -1;
            break;
        case 19:
            button = MouseButton::Right;
            shift.Ctrl = true;
            col = 1 + (i / 20) % last;
            row = 1 + (i / 20 / last) % last;
            break;
        default:
            break;
        }
        try {
            s.StringGrid3MouseUp(button, shift, col, row);
        } catch (const puzzle::HandlerError& e) {
            if (std::string(e.what()) == "Unable to insert a line") {
                if (result.firstFull < 0) result.firstFull = i;
                ++result.fullMessages;
            } else {
                ++result.otherMessages;
            }
        }
        // After every assumption the abandoned marks are cleared, as a person presses "obnovi".
        if (i % 20 == 19) s.Button4Click();
        ++result.releases;
        if (s.StepCount != s.Memo1.Count() - 1 || s.AssumeTop != s.AssumeLevel ||
            s.Memo1.Count() > puzzle::LogPane::MaxLines)
            result.consistent = false;
    }
    result.paneLines = s.Memo1.Count();
    result.stepCount = s.StepCount;
    return result;
}

// The whole session on a fresh program of the largest puzzle.
inline SoakResult RunSoakSession(int releases) {
    puzzle::Program p;
    PrepareSoak(p);
    return RunSoakSession(releases, p);
}

} // namespace soak
