// How a logic grid lays out A attributes of R values each.
//
// Column block c (columns c*R+1 .. c*R+R) holds attribute c+1. Row block 0 holds attribute 0 and
// row block r >= 1 attribute A-r. Block (c, r) lies inside the triangle when c + r <= A-2; each
// pair of attributes has one block there. Row 0 and column 0 are headers; the rest is the body.
#pragma once

namespace engine {

// A grid cell, column first, as the windows address it. Plain data, so that the lists of cells
// in decisions cost nothing to set up.
struct Cell {
    int col;
    int row;
    friend bool operator==(Cell, Cell) = default;
};

// Cell arithmetic for body cells (1 <= col, row <= (A-1)*R).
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

// The two attributes and values a cell pairs: the column's (attribute >= 1) and the row's.
struct CellPair {
    int colAttribute, colValue, rowAttribute, rowValue;
};
// Whether (col, row) is a body cell inside the triangle; any numbers may be asked.
inline bool IsTriangleCell(int A, int R, int col, int row) {
    const int last = (A - 1) * R;
    if (col < 1 || row < 1 || col > last || row > last) return false;
    return IsInsideBlock(ColumnBlock(col, R), RowBlock(row, R), A);
}
inline CellPair PairOfCell(int A, int R, int col, int row) {
    return {ColumnAttribute(col, R), ColumnValue(col, R), RowAttribute(row, A, R), RowValue(row, R)};
}

} // namespace engine
