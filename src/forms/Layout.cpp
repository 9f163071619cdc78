/*
 * Turns the counts A and R into a drawn logic grid and reads such a grid back. ComputeSizes yields
 * the measures that SizeGrids applies to the body and its two label grids; WriteHeaders, FillBody
 * and CopyLabels then supply the texts. BoardOf and GridClues go the other way, from cell texts to
 * engine data. Nothing is remembered between calls, so a grid has to be read with the same A and R
 * it was laid out with.
 */
#include "forms/Layout.h"

#include "forms/Text.h"

namespace puzzle {

const std::string& ColumnLabel(const StringGrid& labels1, int col, int R) {
    return labels1.Cell(ColumnBlock(col, R), ColumnValue(col, R));
}

const std::string& RowLabel(const StringGrid& labels2, int row) { return labels2.Cell(0, row - 1); }

std::string NameCell(const std::string& mark, const StringGrid& labels1, const StringGrid& labels2, int col, int row,
                     int R) {
    const std::string& rowLabel = RowLabel(labels2, row);
    const std::string& columnLabel = ColumnLabel(labels1, col, R);
    std::string name;
    name.reserve(mark.size() + rowLabel.size() + columnLabel.size() + 2);
    name += mark;
    name += '(';
    name += rowLabel;
    name += ',';
    name += columnLabel;
    return name;
}

engine::Board BoardOf(const StringGrid& grid, int A, int R) {
    return engine::Board::Read(A, R, [&](int col, int row) { return engine::MarkOf(grid.Cell(col, row)); });
}

GridSizes ComputeSizes(int A, int R, int heightNumerator) {
    // The extra 1 is the header row and column. The height is divided by R more rows because the
    // column labels stand above the grid. For A = 3, R = 4 and numerator 380: 9 cells a side,
    // height 380 / 13 = 29, width 460 / 9 = 51.
    const int gridSize = (A - 1) * R + 1;
    return {static_cast<std::int16_t>(gridSize), static_cast<std::int16_t>(heightNumerator / (gridSize + R)),
            static_cast<std::int16_t>(460 / gridSize)};
}

void SizeGrids(StringGrid& grid, StringGrid& labels1, StringGrid& labels2, int A, int R, GridSizes sizes) {
    const int H = sizes.CellHeight, W = sizes.CellWidth, G = sizes.GridSize;
    grid.DefaultRowHeight = H;
    grid.DefaultColWidth = W;
    grid.Top = (H + 1) * R;
    grid.Width = (W + 1) * G;
    grid.Height = (H + 1) * G;
    grid.SetColCount(G);
    grid.SetRowCount(G);

    labels1.DefaultRowHeight = H;
    // One label column spans a whole block of R grid columns, each a cell plus 1 pixel of line.
    labels1.DefaultColWidth = (W + 1) * R;
    labels1.Left = W + 90;
    labels1.Top = 0;
    labels1.Width = (G - 1) * (W + 1) + 4;
    labels1.Height = (H + 1) * R + 3;
    labels1.SetColCount(A - 1);
    labels1.SetRowCount(R);

    labels2.DefaultRowHeight = H;
    labels2.Left = 0;
    // One row lower than grid.Top, so that the first label stands beside body row 1 and not beside
    // the header row.
    labels2.Top = (R + 1) * (H + 1);
    labels2.Width = 89;
    labels2.Height = R * (A - 1) * (H + 1) + 3;
    labels2.SetColCount(1);
    labels2.SetRowCount(G - 1);
}

void SwitchLabelFont(StringGrid& labels1, int A, int R) {
    if (R * A > 30) labels1.FontSize = 8;
}

void WriteHeaders(StringGrid& grid, int A, int R) {
    for (int i = 1; i <= R; ++i) {
        grid.SetCell(0, i, Chr(64 + i));
        grid.SetCell(i, 0, Chr(96 + i));
    }
    if (A > 2)
        for (int j = 1; j <= A - 2; ++j)
            for (int i = 1; i <= R; ++i) {
                // Down the rows the attributes run backwards, across the columns forwards. With A
                // = 4 and R = 3, j = 1 heads rows 7..9 but columns 4..6.
                grid.SetCell(0, (A - j - 1) * R + i, Chr(31 * j + 17 + i));
                grid.SetCell(j * R + i, 0, Chr(31 * j + 17 + i));
            }
}

void FillBody(StringGrid& grid, int A, int R) {
    for (int c = 0; c <= A - 2; ++c)
        for (int r = 0; r <= A - 2; ++r) {
            const std::string& mark = IsInsideBlock(c, r, A) ? OpenMark : OutsideMark;
            for (int l = 1; l <= R; ++l)
                for (int k = 1; k <= R; ++k) grid.SetCell(c * R + l, r * R + k, mark);
        }
}

void CopyLabels(StringGrid& labels1, StringGrid& labels2, int A, int R, const StringGrid& mainLabels) {
    for (int v = 0; v <= R - 1; ++v) {
        labels2.SetCell(0, v, mainLabels.Cell(0, v));
        labels1.SetCell(0, v, mainLabels.Cell(1, v));
    }
    for (int m = 1; m <= A - 2; ++m)
        for (int v = 0; v <= R - 1; ++v) {
            labels1.SetCell(m, v, mainLabels.Cell(m + 1, v));
            // Attribute m + 1 goes to the same row block that WriteHeaders gives j = m; changing
            // one formula alone would put labels beside the wrong rows.
            labels2.SetCell(0, (A - m - 1) * R + v, mainLabels.Cell(m + 1, v));
        }
}

std::vector<engine::Clue> GridClues(const StringGrid& grid, int A, int R) {
    std::vector<engine::Clue> clues;
    if (A < 2 || A > 7 || R < 1 || R > 9) return clues;
    const int last = (A - 1) * R;
    for (int row = 1; row <= last; ++row)
        for (int col = 1; col <= last; ++col) {
            if (!engine::IsTriangleCell(A, R, col, row)) continue;
            const std::string& m = grid.Cell(col, row);
            if (m == "NE") clues.push_back({col, row, engine::Mark::No});
            if (m == "DA") clues.push_back({col, row, engine::Mark::Yes});
        }
    return clues;
}

} // namespace puzzle
