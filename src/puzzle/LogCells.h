// Which cells of a logic grid a line of a log pane names: a proof line of the composer
// ("N.  NE(P,Q)- IZBRANO;"), a condition of its listing, a step line of the solver (its cells,
// and after "ker" the cells it rests on), a line of the solver's solution listing
// ("i. P, Q1, Q2, "), or such a line as the main window's report took it over.
//
// Cells are found by the names the grid's own labels give them, so labels that hold ",", "(" or
// ")" are read as the lines were written. A name that fits several cells (two values with the
// same label) counts for the ones whose mark on the grid is the named one, or for all of them.
#pragma once

#include "engine/Puzzle.h"
#include "forms/StringGrid.h"

#include <string_view>
#include <vector>

namespace puzzle {

struct NamedCell {
    int col = 0;
    int row = 0;
    bool reason = false; // named after "ker": a cell the step rests on
    bool operator==(const NamedCell&) const = default;
};

// labels1, labels2 and grid are a window's column labels, row labels and logic grid at A and R.
// In the order the line names them; empty when it names none.
std::vector<NamedCell> CellsOfLine(std::string_view line, const StringGrid& grid, const StringGrid& labels1,
                                   const StringGrid& labels2, int A, int R);

// The cells a clue names on a grid of A and R: the cell of every two of its values of different
// attributes, and for a comparison (less, difference, apart) the cells of its two values with the
// values of the compared attribute, as reasons (the lines its numbers are read from). By row,
// then column, each once (a named cell before a reason).
std::vector<NamedCell> CellsOfClue(const engine::PuzzleClue& clue, int A, int R);

} // namespace puzzle
