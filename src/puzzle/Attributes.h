// The main window's attribute names and numbers ("Lastnosti...") beside its tables.
#pragma once

#include "engine/Puzzle.h"
#include "forms/MainUnit.h"

namespace puzzle {

// The puzzle the main window holds for the attribute dialog and the clue editor: its counts, the
// label table's labels ([attribute][value]), and the names and numbers. Without counts
// ("dimenzije" not yet pressed) the puzzle has none.
engine::Puzzle LabelledPuzzle(const MainForm& main);

// Drops the names, and the numbers, that no longer fit the counts (after a "dimenzije" with
// other counts): names must be one an attribute, numbers one an attribute and one a value.
void DropUnfittingAttributes(MainForm& main);

} // namespace puzzle
