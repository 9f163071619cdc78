// The solver's contradiction check and the target cell of a transitive entry.
#include "forms/Layout.h"
#include "forms/StringGrid.h"
#include "forms/Unit2.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using puzzle::ContradictionCheck;
using puzzle::StringGrid;
using puzzle::TransitiveTarget;

// The column comes first, as in SetCell.
struct Mark {
    int col, row;
    std::string text;
};

// Here `contradiction` is the expected result: true when some line of R cells within one inside
// block holds only no-marks or more than one yes-mark.
struct CheckCase {
    const char* name;
    int A, R;
    std::vector<Mark> marks;
    bool contradiction;
};

// A laid-out grid (open triangle, outside marks elsewhere) with the given marks written over it.
StringGrid MakeGrid(int A, int R, const std::vector<Mark>& marks) {
    // One header row and column plus A - 1 blocks of R cells each way; A = 4, R = 3 gives 10.
    const int size = (A - 1) * R + 1;
    StringGrid grid(size, size);
    puzzle::WriteHeaders(grid, A, R);
    puzzle::FillBody(grid, A, R);
    // The marks go in last, because FillBody would otherwise overwrite them.
    for (const Mark& m : marks) grid.SetCell(m.col, m.row, m.text);
    return grid;
}

// A = 4, R = 3: column blocks at columns 1-3, 4-6, 7-9; row blocks at rows 1-3, 4-6, 7-9; the
// blocks (0,0), (1,0), (2,0), (0,1), (1,1), (0,2) lie inside the triangle.
const std::vector<CheckCase> kCheckCases = {
    {"open grid", 4, 3, {}, false},
    {"column of no-marks in the first block", 4, 3, {{1, 1, "NE"}, {1, 2, "ne"}, {1, 3, "NE"}}, true},
    {"row of no-marks in the last column block", 4, 3, {{7, 2, "NE"}, {8, 2, "ne"}, {9, 2, "NE"}}, true},
    {"column of no-marks in the last row block", 4, 3, {{2, 7, "ne"}, {2, 8, "ne"}, {2, 9, "ne"}}, true},
    {"R-1 no-marks and an open cell", 4, 3, {{1, 1, "NE"}, {1, 2, "NE"}, {4, 5, "ne"}, {5, 5, "ne"}}, false},
    {"no-marks across block borders",
     4,
     3,
     {{2, 2, "NE"}, {3, 2, "NE"}, {4, 2, "NE"}, {5, 2, "ne"}, {5, 3, "ne"}, {5, 4, "ne"}},
     false},
    {"two yes-marks in a block row", 4, 3, {{4, 5, "DA"}, {6, 5, "da"}}, true},
    {"two yes-marks in a block column", 4, 3, {{3, 7, "da"}, {3, 9, "da"}}, true},
    {"yes-marks in two blocks of one row", 4, 3, {{3, 1, "DA"}, {4, 1, "DA"}}, false},
    {"one yes-mark beside no-marks", 4, 3, {{1, 1, "DA"}, {2, 1, "NE"}, {3, 1, "ne"}}, false},
    {"other texts count as neither",
     4,
     3,
     {{1, 1, "Ne"}, {1, 2, "nE"}, {1, 3, "NE "}, {1, 4, "Y"}, {2, 4, "Y"}, {4, 1, "Da"}, {4, 2, "DA"}, {5, 1, "dA"}, {5, 3, "da"}},
     false},
    {"R = 1: a single no-mark", 3, 1, {{2, 1, "ne"}}, true},
    {"R = 1: a single yes-mark", 3, 1, {{2, 1, "DA"}, {1, 2, "da"}}, false},
    {"A = 2: one block, a full row", 2, 2, {{1, 2, "NE"}, {2, 2, "ne"}}, true},
    {"A = 7, R = 9: a full column in the last row block",
     7,
     9,
     {{9, 46, "NE"}, {9, 47, "NE"}, {9, 48, "NE"}, {9, 49, "NE"}, {9, 50, "NE"}, {9, 51, "NE"}, {9, 52, "NE"}, {9, 53, "NE"}, {9, 54, "NE"}},
     true},
};

TEST(ContradictionCheck, FindsFullNoLinesAndDoubleYesLinesWithinBlocks) {
    for (const CheckCase& c : kCheckCases) {
        SCOPED_TRACE(c.name);
        // Lines are judged per block, not across the grid. In the case across block borders, row 2
        // has no-marks in columns 2 to 5, but only two of them fall into each block of three, so
        // nothing is full. With R = 1 a single no-mark already fills its line.
        const StringGrid grid = MakeGrid(c.A, c.R, c.marks);
        // Static storage keeps the 4096 strings off the stack. The array is shared by the cases,
        // so texts of an earlier, larger grid may remain in it; the largest case uses indexes up
        // to 54.
        static std::string copy[64][64];
        EXPECT_EQ(ContradictionCheck(grid, c.A, c.R, copy), c.contradiction);
    }
}

TEST(ContradictionCheck, CopiesTheBody) {
    const StringGrid grid = MakeGrid(4, 2, {{1, 1, "NE"}, {3, 2, "da"}, {2, 5, "Y"}});
    static std::string copy[64][64];
    ContradictionCheck(grid, 4, 2, copy);
    // The copy is indexed by column first, like the grid. Three blocks of two cells make six each
    // way, and texts such as "Y" must arrive unchanged.
    for (int c = 1; c <= 6; ++c)
        for (int r = 1; r <= 6; ++r) EXPECT_EQ(copy[c][r], grid.Cell(c, r)) << c << "," << r;
    EXPECT_EQ(copy[1][1], "NE");
    // Column block 2 and row block 2 lie outside the triangle, so outside cells are copied as
    // well.
    EXPECT_EQ(copy[6][6], puzzle::OutsideMark);
}

// The cells (c1, r1) and (c2, r2) go in; c3 and r3 are the expected target and are mere fillers
// when `found` is false.
struct TargetCase {
    const char* name;
    int A, R;
    int c1, r1, c2, r2;
    bool found;
    int c3, r3;
};

// A = 4, R = 2: columns 1-2 attribute 1, 3-4 attribute 2, 5-6 attribute 3; rows 1-2 attribute 0,
// 3-4 attribute 3, 5-6 attribute 2.
const std::vector<TargetCase> kTargetCases = {
    {"same column, first above", 4, 2, 1, 1, 1, 5, true, 3, 1},
    {"same column, first below", 4, 2, 1, 5, 1, 1, true, 3, 1},
    {"same column, row blocks 1 and 2", 4, 2, 2, 4, 2, 6, true, 4, 4},
    {"same row, first left", 4, 2, 1, 1, 6, 1, true, 1, 4},
    {"same row, first right", 4, 2, 6, 1, 1, 1, true, 1, 4},
    {"second's row is the first's column value", 4, 2, 3, 2, 2, 5, true, 2, 2},
    {"first's row is the second's column value", 4, 2, 2, 5, 3, 2, true, 2, 2},
    {"same block", 4, 2, 1, 1, 2, 2, false, 0, 0},
    {"first cell outside the triangle", 4, 2, 5, 3, 5, 1, false, 0, 0},
    {"second cell outside the triangle", 4, 2, 5, 1, 5, 3, false, 0, 0},
    {"no shared value", 4, 2, 1, 1, 4, 2, false, 0, 0},
    {"same attribute, other values", 4, 2, 1, 1, 3, 2, false, 0, 0},
    {"row block of the first's column, other value", 4, 2, 3, 2, 2, 6, false, 0, 0},
    {"A = 7, R = 9: same column", 7, 9, 1, 1, 1, 10, true, 46, 1},
    {"A = 7, R = 9: same row", 7, 9, 10, 12, 19, 12, true, 10, 37},
};

// Two cells that share a value link their other two values. In the first case (1,1) and (1,5)
// share value 0 of attribute 1, leaving attribute 0 and attribute 2, each with value 0: column 3,
// row 1. In the last case attributes 2 and 3 remain; the lower one gives column 10, the other lies
// in row block 7 - 3 = 4, so row 4 * 9 + 1 = 37.
TEST(TransitiveTarget, GivesTheCellOfTheTwoUnsharedValues) {
    for (const TargetCase& t : kTargetCases) {
        SCOPED_TRACE(t.name);
        const puzzle::TransitiveResult result = TransitiveTarget(t.A, t.R, t.c1, t.r1, t.c2, t.r2);
        EXPECT_EQ(result.found, t.found);
        // The coordinates are compared only when a target is both expected and reported; a
        // mismatch in `found` has already been recorded above.
        if (t.found && result.found) {
            EXPECT_EQ(result.col, t.c3);
            EXPECT_EQ(result.row, t.r3);
        }
    }
}

} // namespace
