// The logic grid layout shared by the composer and the solver: sizes, headers, body, labels and
// the cell arithmetic.
#include "forms/Layout.h"
#include "forms/StringGrid.h"
#include "forms/Text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

using namespace puzzle;

namespace {

// The first three fields are the arguments of ComputeSizes, the rest its results. In the worked
// values the numerator affects the height alone: 380 and 360 give the same widths.
struct SizeCase {
    int A, R, numerator;
    int gridSize, cellHeight, cellWidth;
};

TEST(LayoutSizes, WorkedValues) {
    // The figures follow GridSize = (A-1)R + 1, height = numerator / (AR + 1) and width = 460 /
    // GridSize, rounded down. A = 3, R = 5 gives 11, 380 / 16 = 23 and 460 / 11 = 41; with 360 the
    // height is 22.
    const SizeCase cases[] = {
        {2, 1, 380, 2, 126, 230}, {3, 5, 380, 11, 23, 41}, {5, 6, 380, 25, 12, 18}, {7, 9, 380, 55, 5, 8},
        {2, 1, 360, 2, 120, 230}, {3, 5, 360, 11, 22, 41}, {5, 6, 360, 25, 11, 18}, {7, 9, 360, 55, 5, 8},
        {2, 9, 380, 10, 20, 46},  {7, 1, 380, 7, 47, 65},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "A=" << c.A << " R=" << c.R << " N=" << c.numerator);
        const GridSizes s = ComputeSizes(c.A, c.R, c.numerator);
        EXPECT_EQ(s.GridSize, c.gridSize);
        EXPECT_EQ(s.CellHeight, c.cellHeight);
        EXPECT_EQ(s.CellWidth, c.cellWidth);
    }
}

TEST(LayoutSizes, LabelFontSwitchesOnlyAboveThirty) {
    // The limit applies to A x R: 5 by 6 and 6 by 5 give exactly 30 and keep the font, while 4 by
    // 8 gives 32 and switches it. A FontSize of 0 means that no size has been set.
    const struct {
        int A, R;
        bool small;
    } cases[] = {{2, 1, false}, {3, 5, false}, {5, 6, false}, {6, 5, false}, {3, 9, false},
                 {7, 9, true},  {4, 8, true},  {7, 5, true},  {6, 6, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "A=" << c.A << " R=" << c.R);
        StringGrid labels1(5, 5);
        SwitchLabelFont(labels1, c.A, c.R);
        EXPECT_EQ(labels1.FontSize, c.small ? 8 : 0);
    }
    // Nothing sets the font back once it was switched.
    StringGrid labels1(5, 5);
    SwitchLabelFont(labels1, 7, 9);
    SwitchLabelFont(labels1, 3, 2);
    EXPECT_EQ(labels1.FontSize, 8);
}

TEST(LayoutSizes, GridsLineUpWithTheBlocks) {
    // A = 3, R = 5 in the composer: H = 23, W = 41, GridSize 11.
    StringGrid grid(5, 5), labels1(5, 5), labels2(5, 5, 85);
    // Left is an input that SizeGrids keeps, and labels1 is placed from it: 88 + 41 + 2 = 131. The
    // column width of 85 given to labels2 is kept as well.
    grid.Left = 88;
    SizeGrids(grid, labels1, labels2, 3, 5, ComputeSizes(3, 5, 380));

    EXPECT_EQ(grid.DefaultRowHeight, 23);
    EXPECT_EQ(grid.DefaultColWidth, 41);
    EXPECT_EQ(grid.Left, 88);
    EXPECT_EQ(grid.Top, 120);
    // A cell takes its size plus one pixel: 11 x 42 = 462 across and 11 x 24 = 264 down. The top
    // at 120 leaves room for the five label rows of 24 above the grid.
    EXPECT_EQ(grid.Width, 462);
    EXPECT_EQ(grid.Height, 264);
    EXPECT_EQ(grid.ColCount(), 11);
    EXPECT_EQ(grid.RowCount(), 11);

    EXPECT_EQ(labels1.DefaultRowHeight, 23);
    // One label column spans a whole block of R grid columns, 5 x 42 = 210.
    EXPECT_EQ(labels1.DefaultColWidth, 210);
    EXPECT_EQ(labels1.Left, 131);
    EXPECT_EQ(labels1.Top, 0);
    EXPECT_EQ(labels1.Width, 424);
    EXPECT_EQ(labels1.Height, 123);
    EXPECT_EQ(labels1.ColCount(), 2);
    EXPECT_EQ(labels1.RowCount(), 5);

    EXPECT_EQ(labels2.DefaultRowHeight, 23);
    EXPECT_EQ(labels2.DefaultColWidth, 85);
    EXPECT_EQ(labels2.Left, 0);
    // One grid row below the top of the grid, 120 + 24, so that the first label stands beside the
    // first body row and not beside the header.
    EXPECT_EQ(labels2.Top, 144);
    EXPECT_EQ(labels2.Width, 89);
    EXPECT_EQ(labels2.Height, 243);
    EXPECT_EQ(labels2.ColCount(), 1);
    EXPECT_EQ(labels2.RowCount(), 10);
}

TEST(LayoutSizes, SmallerLayoutShrinksTheShownGrid) {
    StringGrid grid(5, 5), labels1(5, 5), labels2(5, 5);
    SizeGrids(grid, labels1, labels2, 7, 9, ComputeSizes(7, 9, 380));
    EXPECT_EQ(grid.ColCount(), 55);
    // The counts follow the latest call, not the largest layout so far: 2 by 3 has a body of three
    // rows and columns, plus the header.
    SizeGrids(grid, labels1, labels2, 2, 3, ComputeSizes(2, 3, 380));
    EXPECT_EQ(grid.ColCount(), 4);
    EXPECT_EQ(grid.RowCount(), 4);
    EXPECT_EQ(labels1.ColCount(), 1);
    EXPECT_EQ(labels2.RowCount(), 3);
}

// Headers -------------------------------------------------------------------------------------

TEST(LayoutHeaders, ThreeAttributes) {
    StringGrid grid(5, 5);
    WriteHeaders(grid, 3, 2);
    EXPECT_EQ(grid.Cell(0, 0), "");
    // Down the side come attribute 0 and then the last attribute; across the top come attributes 1
    // and 2. With A = 3 attribute 2 is on both sides, hence the same "1" and "2" in both lists.
    const char* column0[] = {"A", "B", "1", "2"};
    const char* row0[] = {"a", "b", "1", "2"};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(grid.Cell(0, i), column0[i - 1]) << "row " << i;
        EXPECT_EQ(grid.Cell(i, 0), row0[i - 1]) << "column " << i;
    }
    // The body ends at (A-1)R = 4, so position 5 must stay empty.
    EXPECT_EQ(grid.Cell(0, 5), "");
    EXPECT_EQ(grid.Cell(5, 0), "");
    EXPECT_EQ(grid.Cell(1, 1), ""); // the body is not written
}

TEST(LayoutHeaders, TwoAttributesWriteOnlyAttributesZeroAndOne) {
    StringGrid grid(5, 5);
    // A single block: attribute 0 beside rows 1 to 3 and attribute 1 over columns 1 to 3. Position
    // 4 would be the first one of a further attribute.
    WriteHeaders(grid, 2, 3);
    EXPECT_EQ(grid.Cell(0, 1), "A");
    EXPECT_EQ(grid.Cell(0, 3), "C");
    EXPECT_EQ(grid.Cell(3, 0), "c");
    EXPECT_EQ(grid.Cell(0, 4), "");
    EXPECT_EQ(grid.Cell(4, 0), "");
}

TEST(LayoutHeaders, EveryAttributeCarriesItsCharactersOverItsColumnsAndBesideItsRows) {
    const int A = 7, R = 9;
    StringGrid grid(55, 55);
    WriteHeaders(grid, A, R);
    EXPECT_EQ(grid.Cell(0, 0), "");
    for (int v = 1; v <= R; ++v) {
        EXPECT_EQ(grid.Cell(0, v), Chr(64 + v));
        EXPECT_EQ(grid.Cell(v, 0), Chr(96 + v));
    }
    // First codes of attributes 2 to 6.
    const int firstCode[] = {0, 0, 49, 80, 111, 142, 173};
    for (int a = 2; a <= A - 1; ++a)
        for (int v = 1; v <= R; ++v) {
            SCOPED_TRACE(testing::Message() << "attribute " << a << " value " << v);
            // Columns go up with the attribute and rows go down: attribute 2 has columns 10 to 18
            // but rows 46 to 54, attribute 6 has columns 46 to 54 but rows 10 to 18.
            EXPECT_EQ(grid.Cell((a - 1) * R + v, 0), Chr(firstCode[a] + v - 1));
            EXPECT_EQ(grid.Cell(0, (A - a) * R + v), Chr(firstCode[a] + v - 1));
        }
    EXPECT_EQ(grid.Cell(54, 0), "\xb5"); // code 181
}

// Body ----------------------------------------------------------------------------------------

TEST(LayoutBody, TriangleOpenAndOutsideMarkedOverwritingEarlierMarks) {
    StringGrid grid(5, 5);
    // Filled beforehand so that a cell FillBody leaves alone can be told from one it writes. Index
    // 5 lies past the five shown columns and rows, yet it is stored and read back.
    for (int c = 0; c <= 5; ++c)
        for (int r = 0; r <= 5; ++r) grid.SetCell(c, r, "X");
    FillBody(grid, 3, 2);
    const std::string O = " ", X = OutsideMark;
    // Indexed by row and then column, the reverse of Cell(col, row). The outside block is columns
    // 3 and 4 of rows 3 and 4.
    const std::string expected[4][4] = {{O, O, O, O}, {O, O, O, O}, {O, O, X, X}, {O, O, X, X}};
    for (int row = 1; row <= 4; ++row)
        for (int col = 1; col <= 4; ++col) EXPECT_EQ(grid.Cell(col, row), expected[row - 1][col - 1]) << col << "," << row;
    // Headers and cells beyond the body are left alone.
    EXPECT_EQ(grid.Cell(0, 1), "X");
    EXPECT_EQ(grid.Cell(1, 0), "X");
    EXPECT_EQ(grid.Cell(5, 5), "X");
}

TEST(LayoutBody, CountsOfInsideAndOutsideCells) {
    const struct {
        // Inside is A(A-1)/2 blocks of R x R cells and outside (A-1)(A-2)/2: for A = 4, R = 3 that
        // is 6 x 9 = 54 and 3 x 9 = 27, together the whole body of 9 x 9.
        int A, R, inside, outside;
    } cases[] = {{2, 4, 16, 0}, {2, 1, 1, 0}, {3, 1, 3, 1}, {4, 3, 54, 27}, {7, 9, 1701, 1215}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "A=" << c.A << " R=" << c.R);
        // The grid stays 5 by 5 even for a body of 54 by 54; marks beyond its shown size are kept
        // all the same.
        StringGrid grid(5, 5);
        FillBody(grid, c.A, c.R);
        const int G = (c.A - 1) * c.R + 1;
        int inside = 0, outside = 0;
        for (int col = 1; col < G; ++col)
            for (int row = 1; row < G; ++row) {
                const std::string& m = grid.Cell(col, row);
                if (m == " ") ++inside;
                else if (m == OutsideMark) ++outside;
                else ADD_FAILURE() << "unexpected mark at " << col << "," << row;
            }
        EXPECT_EQ(inside, c.inside);
        EXPECT_EQ(outside, c.outside);
    }
}

// Labels --------------------------------------------------------------------------------------

TEST(LayoutLabels, CopiedFromTheValueLabelGridToTheirBlocks) {
    const int A = 4, R = 2;
    StringGrid main(5, 4), labels1(5, 5), labels2(5, 5);
    // The text carries its own place, attribute then value, both from 0: "L31" is attribute 3,
    // value 1, from column 3, row 1 of main.
    for (int a = 0; a < A; ++a)
        for (int v = 0; v < R; ++v) main.SetCell(a, v, "L" + std::to_string(a) + std::to_string(v));
    CopyLabels(labels1, labels2, A, R, main);

    const char* rowLabels[] = {"L00", "L01", "L30", "L31", "L20", "L21"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(labels2.Cell(0, i), rowLabels[i]) << i;
    for (int c = 0; c < A - 1; ++c)
        for (int v = 0; v < R; ++v) EXPECT_EQ(labels1.Cell(c, v), "L" + std::to_string(c + 1) + std::to_string(v));

    // The label of a grid row or column names the value that the cell arithmetic gives it.
    for (int g = 1; g <= (A - 1) * R; ++g) {
        // g counts from 1 because position 0 is the header, while the label grids have no header
        // and count from 0. Grid row 3 is thus row 2 of labels2, "L30", and the arithmetic gives
        // it attribute 3, value 0.
        EXPECT_EQ(RowLabel(labels2, g), "L" + std::to_string(RowAttribute(g, A, R)) + std::to_string(RowValue(g, R)));
        EXPECT_EQ(ColumnLabel(labels1, g, R),
                  "L" + std::to_string(ColumnAttribute(g, R)) + std::to_string(ColumnValue(g, R)));
    }
}

// Cell arithmetic and marks -------------------------------------------------------------------

TEST(LayoutArithmetic, ColumnsAndRowsOfValues) {
    // A = 4, R = 3: column blocks hold attributes 1, 2, 3; row blocks 0, 3, 2.
    EXPECT_EQ(ColumnBlock(5, 3), 1);
    // One is taken off the position before dividing: column 5 gives 4 / 3 = 1 for the block, hence
    // attribute 2, and the remainder 1 for the value.
    EXPECT_EQ(ColumnAttribute(5, 3), 2);
    EXPECT_EQ(ColumnValue(5, 3), 1);
    EXPECT_EQ(RowAttribute(3, 4, 3), 0);
    EXPECT_EQ(RowAttribute(4, 4, 3), 3);
    EXPECT_EQ(RowAttribute(7, 4, 3), 2);
    EXPECT_EQ(RowValue(9, 3), 2);
    // ColumnOf and RowOf go the other way. RowOf(3, 0, 4, 3) finds attribute 3 in row block 4 - 3
    // = 1 and returns 1 x 3 + 0 + 1 = 4, the row that RowAttribute resolves to attribute 3 above.
    EXPECT_EQ(ColumnOf(3, 2, 3), 9);
    EXPECT_EQ(RowOf(0, 2, 4, 3), 3);
    EXPECT_EQ(RowOf(3, 0, 4, 3), 4);
    EXPECT_EQ(RowOf(2, 2, 4, 3), 9);
}

TEST(LayoutArithmetic, EachPairOfAttributesHasExactlyOneInsideBlock) {
    for (int A = 2; A <= 7; ++A) {
        std::set<std::pair<int, int>> pairs;
        int insideBlocks = 0;
        for (int c = 0; c <= A - 2; ++c)
            for (int r = 0; r <= A - 2; ++r) {
                if (!IsInsideBlock(c, r, A)) continue;
                ++insideBlocks;
                // The attributes crossing in the block. With A = 4, block (1, 2) would set
                // attribute 2 against itself and block (2, 2) would repeat the pair 2 and 3 of
                // block (1, 1); both have to be outside.
                const int x = c + 1, y = r == 0 ? 0 : A - r;
                EXPECT_NE(x, y);
                // Stored smaller number first, so a pair met the other way round counts as the
                // same one. The set can match insideBlocks only if no pair occurs twice.
                pairs.insert({std::min(x, y), std::max(x, y)});
            }
        EXPECT_EQ(insideBlocks, A * (A - 1) / 2) << "A=" << A;
        EXPECT_EQ(static_cast<int>(pairs.size()), A * (A - 1) / 2) << "A=" << A;
    }
}

TEST(LayoutMarks, ClassesAreExactAndCaseSensitive) {
    // Both letters must have the same case, and nothing may be added: "Ne" and "NE " belong to no
    // class. Open is exactly one space, so two spaces are not open. The three classes do not cover
    // every text; "Y" is in none of them.
    const struct {
        const char* text;
        bool no, yes, open;
    } cases[] = {{"NE", true, false, false}, {"ne", true, false, false}, {"DA", false, true, false},
                 {"da", false, true, false}, {" ", false, false, true},  {"Ne", false, false, false},
                 {"dA", false, false, false}, {"NE ", false, false, false}, {"", false, false, false},
                 {"  ", false, false, false}, {"Y", false, false, false}, {"\x7f", false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.text << "'");
        EXPECT_EQ(IsNoMark(c.text), c.no);
        EXPECT_EQ(IsYesMark(c.text), c.yes);
        EXPECT_EQ(IsOpen(c.text), c.open);
    }
}

} // namespace
