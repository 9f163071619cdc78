// The logic grid that the composer and the solver share: how attributes and values map onto
// columns, rows and blocks, the triangle, headers, marks, labels and sizes.
//
// Column block c (columns c*R+1 .. c*R+R) holds attribute c+1. Row block 0 holds attribute 0 and
// row block r >= 1 attribute A-r. Block (c, r) lies inside the triangle when c + r <= A-2.
#pragma once

#include "StringGrid.h"

#include <cstdint>
#include <string>

namespace puzzle {

// Cell marks.
inline const std::string OpenMark = " ";
inline const std::string OutsideMark = "\x7f";

inline bool IsNoMark(const std::string& m) { return m.size() == 2 && (m == "NE" || m == "ne"); }
inline bool IsYesMark(const std::string& m) { return m.size() == 2 && (m == "DA" || m == "da"); }
inline bool IsOpen(const std::string& m) { return m.size() == 1 && m[0] == ' '; }

// Cell arithmetic for body cells (1 <= col, row <= GridSize-1).
inline int ColumnBlock(int col, int R) { return (col - 1) / R; }
inline int RowBlock(int row, int R) { return (row - 1) / R; }
inline int ColumnValue(int col, int R) { return (col - 1) % R; }
inline int RowValue(int row, int R) { return (row - 1) % R; }
inline int ColumnAttribute(int col, int R) { return ColumnBlock(col, R) + 1; }
inline int RowAttribute(int row, int A, int R) { return RowBlock(row, R) == 0 ? 0 : A - RowBlock(row, R); }
// Column of value v of attribute a >= 1; row of value v of attribute 0 or a >= 2.
inline int ColumnOf(int a, int v, int R) { return (a - 1) * R + v + 1; }
inline int RowOf(int a, int v, int A, int R) { return a == 0 ? v + 1 : (A - a) * R + v + 1; }
inline bool IsInsideBlock(int colBlock, int rowBlock, int A) { return colBlock + rowBlock <= A - 2; }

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

} // namespace puzzle
