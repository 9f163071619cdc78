// The puzzle object that the exact solver, the files and the command-line tool share: the counts,
// the value labels, the clues as marked cells of the logic grid and, when known, the solution.
#pragma once

#include "Marks.h"

#include <string>
#include <vector>

namespace engine {

// A clue's mark is Mark::No ("NE") or Mark::Yes ("DA").

// A clue is a cell of the logic grid's triangle, addressed (column, row) as the composer's and
// the solver's StringGrid3 address it.
struct Clue {
    int col = 0;
    int row = 0;
    Mark mark = Mark::No;
    bool operator==(const Clue&) const = default;
};

struct Puzzle {
    int attributes = 0; // A, 2..7
    int records = 0;    // R, 1..9
    std::vector<std::vector<std::string>> labels; // [attribute][value], code page 1250; empty = none
    std::vector<Clue> clues;
    std::vector<std::vector<int>> solution; // [record][attribute] = value; solution[r][0] == r; empty = none
};

inline constexpr int MinAttributes = 2, MaxAttributes = 7, MinRecords = 1, MaxRecords = 9;

// Where value v of attribute a sits on the logic grid: its column (a >= 1) and its row (a == 0
// or a >= 2).
inline int ColumnOfValue(int a, int v, int R) { return (a - 1) * R + v + 1; }
inline int RowOfValue(int a, int v, int A, int R) { return a == 0 ? v + 1 : (A - a) * R + v + 1; }

// The two attributes and values a cell pairs: the column's (attribute >= 1) and the row's.
struct CellPair {
    int colAttribute, colValue, rowAttribute, rowValue;
};
inline bool IsTriangleCell(int A, int R, int col, int row) {
    const int last = (A - 1) * R;
    if (col < 1 || row < 1 || col > last || row > last) return false;
    return (col - 1) / R + (row - 1) / R <= A - 2;
}
inline CellPair PairOfCell(int A, int R, int col, int row) {
    const int rowBlock = (row - 1) / R;
    return {(col - 1) / R + 1, (col - 1) % R, rowBlock == 0 ? 0 : A - rowBlock, (row - 1) % R};
}

} // namespace engine
