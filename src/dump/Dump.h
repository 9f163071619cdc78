// The script driver's text: how its dumps write the program's state and how a script writes the
// bytes it types. Every dump body ends with a line break; none holds its "== " header.
#pragma once

#include "engine/Puzzle.h"
#include "forms/Controls.h"
#include "forms/LogPane.h"
#include "forms/Program.h"
#include "puzzle/SolverHelp.h"
#include "forms/StringGrid.h"

#include <string>
#include <string_view>

namespace dump {

// Plain ASCII for a dump line: bytes below 32, 127, above 127, "|" and "\" as \xHH (lowercase).
std::string Escape(std::string_view bytes);

// A script's text argument that types `utf8`: bytes below 32, 127 and "\" as \xHH or "\\",
// everything else (UTF-8 included) as it stands.
std::string ScriptText(std::string_view utf8);

const char* Bool(bool b);

// "text=TEXT" and "color=#rrggbb".
std::string Edit(const puzzle::EditBox& edit);

// Each physical line as "|" and its escaped text.
std::string Pane(const puzzle::LogPane& pane);

// "cols=C rows=R enabled=B editable=B", then "r:" and the row's escaped cells between bars.
std::string Grid(const puzzle::StringGrid& grid);

// Bytes split at every CR LF, each piece as a pane line.
std::string Lines(std::string_view bytes);

// A file's bytes as Lines, or "missing" when it cannot be read.
std::string File(const std::string& path);

// The variables of window "main", "composer" or "solver" (any other name: the solver), one
// "name=value" a line.
std::string State(const puzzle::Program& program, std::string_view window);

// Cells as "COL,ROW" separated by single blanks (the list is by row, then column).
std::string Cells(const puzzle::HelpCells& cells);

// The solver's last "namig": "cell=COL,ROW", "mark=da|ne", "rule=NAME", "because=CELLS"; every
// value empty before the first and when no step decides a cell.
std::string SolverHint(const puzzle::SolverHelpState& help);

// The solver's last "preveri": "wrong=N", "decided=N", "open=N"; empty before the first.
std::string SolverProgress(const puzzle::SolverHelpState& help);

// Each clue of the puzzle, in order, as "N=JSON" (as the puzzle file writes it) and
// "N.text=SENTENCE" (in Slovenian, the language the driver runs in), both escaped.
std::string Clues(const engine::Puzzle& puzzle);

// A message box's text as its output line.
std::string Message(std::string_view text);

} // namespace dump
