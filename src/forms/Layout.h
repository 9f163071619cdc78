// The logic grid that the composer and the solver share, as their windows lay it out: headers,
// marks, labels and sizes. How attributes and values map onto columns, rows and blocks is in
// engine/Geometry.h.
#pragma once

#include "engine/Board.h"
#include "engine/Geometry.h"
#include "engine/Marks.h"
#include "engine/Puzzle.h"
#include "forms/StringGrid.h"

#include <cstdint>
#include <string>
#include <vector>

namespace puzzle {

// Cell marks as texts; engine/Marks.h classifies them.
inline const std::string OpenMark = " ";
inline const std::string OutsideMark = "\x7f";

inline bool IsNoMark(const std::string& m) { return engine::IsNo(engine::MarkOf(m)); }
inline bool IsYesMark(const std::string& m) { return engine::IsYes(engine::MarkOf(m)); }
inline bool IsOpen(const std::string& m) { return engine::MarkOf(m) == engine::Mark::Open; }

// Cell arithmetic for body cells (1 <= col, row <= GridSize-1): engine/Geometry.h.
using engine::ColumnAttribute;
using engine::ColumnBlock;
using engine::ColumnOf;
using engine::ColumnValue;
using engine::IsInsideBlock;
using engine::RowAttribute;
using engine::RowBlock;
using engine::RowOf;
using engine::RowValue;

// The board of a window's grid at A and R: the marks of its body cells 1..(A-1)*R.
engine::Board BoardOf(const StringGrid& grid, int A, int R);

// Labels: StringGrid1.Cells[(col-1) div R, (col-1) mod R] and StringGrid2.Cells[0, row-1].
const std::string& ColumnLabel(const StringGrid& labels1, int col, int R);
const std::string& RowLabel(const StringGrid& labels2, int row);
// How proof lines, conditions and step lines name a cell: the mark, "(", the row label, "," and
// the column label ("NE(P,Q"); the caller adds the closing text.
std::string NameCell(const std::string& mark, const StringGrid& labels1, const StringGrid& labels2, int col, int row,
                     int R);

// The composer's and the solver's clamps of the counts they take over: R outside 1..9 becomes 9,
// A outside 2..7 becomes 7.
inline void ClampCounts(std::int16_t& A, std::int16_t& R) {
    if (R <= 0 || R >= 10) R = 9;
    if (A <= 1 || A >= 8) A = 7;
}

struct GridSizes {
    std::int16_t GridSize;
    std::int16_t CellHeight;
    std::int16_t CellWidth;
};

// GridSize = (A-1)*R + 1, CellHeight = numerator div (GridSize + R), CellWidth = 460 div GridSize.
// The numerator is 380 in the composer and 360 in the solver.
GridSizes ComputeSizes(int A, int R, int heightNumerator);

// The layout step's parts, called by each window's start in its own order.
// labels1 = the window's StringGrid1, labels2 = its StringGrid2, grid = its StringGrid3.
void SizeGrids(StringGrid& grid, StringGrid& labels1, StringGrid& labels2, int A, int R, GridSizes sizes);
void SwitchLabelFont(StringGrid& labels1, int A, int R); // 8 points when R*A > 30
void WriteHeaders(StringGrid& grid, int A, int R);
void FillBody(StringGrid& grid, int A, int R); // " " inside the triangle, the outside mark elsewhere
void CopyLabels(StringGrid& labels1, StringGrid& labels2, int A, int R, const StringGrid& mainLabels);

// The value labels as a window took them over ([attribute][value]): attribute 0 down the first
// rows of its row labels, attribute a >= 1 in column a-1 of its column labels.
std::vector<std::vector<std::string>> TakenLabels(const StringGrid& labels1, const StringGrid& labels2, int A, int R);

// The clues that "prenos" put on the grid: its triangle cells that hold "NE" or "DA".
std::vector<engine::Clue> GridClues(const StringGrid& grid, int A, int R);

} // namespace puzzle
