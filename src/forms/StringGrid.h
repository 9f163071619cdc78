// A string grid as the windows use it: cell texts addressed Cells[column, row], column first.
//
// Every cell that was ever written keeps its text, also outside the shown column and row counts,
// so a grid that shrinks and grows again shows its old texts, and a read beyond the shown size
// yields the stored text ("" when never written).
#pragma once

#include "forms/ContentStamp.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace puzzle {

class StringGrid {
public:
    // Largest column or row index that can hold a text; writes beyond it are dropped.
    static constexpr int MaxIndex = 1023;

    StringGrid(int cols, int rows, int defaultColWidth = 64, int defaultRowHeight = 24);

    // Text of cell (col, row); "" for a cell never written or outside 0..MaxIndex.
    const std::string& Cell(int col, int row) const;
    // Writes the text, cut to 255 characters; a CR LF pair in it is taken out.
    void SetCell(int col, int row, std::string_view text);

    int ColCount() const { return cols_; }
    int RowCount() const { return rows_; }
    // Shown counts never go below one column and one row.
    void SetColCount(int n);
    void SetRowCount(int n);

    // Columns and rows of the stored texts: every cell beyond them reads "".
    int StoredCols() const { return store_.cells->cols; }
    int StoredRows() const { return store_.cells->rows; }

    // Bumped by every change of a cell or of a count, so that a view can tell what it must show.
    std::uint64_t Revision() const { return revision_; }
    // Two grids with the same stamp store the same texts (puzzle::NewContentStamp).
    std::uint64_t CellsStamp() const { return store_.cells.Stamp(); }
    // Adds to `cells` (col, row) every cell written since this grid's earlier version that had
    // `stamp`, perhaps some twice; false when the grid cannot tell, and then every cell may differ.
    bool CellsWrittenSince(std::uint64_t stamp, std::vector<std::pair<int, int>>& cells) const {
        return store_.WrittenSince(stamp, cells);
    }

    // Form settings and geometry in pixels as the windows lay them out.
    int FixedCols = 0;
    int FixedRows = 0;
    int DefaultColWidth;
    int DefaultRowHeight;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    int FontSize = 0; // in points; 0 keeps the window's font
    bool Enabled = true;
    bool Editing = false; // the user may type into its cells
    bool Visible = true;

private:
    struct Cells {
        std::vector<std::string> texts; // cols x rows, column-major
        int cols = 0;
        int rows = 0;
    };
    // The texts with their last writes, each the stamp before it and its cell (col -1: the store
    // grew). A stamp names one content, so what a write kept is true of every copy. A copy over
    // an earlier version of the same grid (undo's copy before each action, which marks a cell
    // or a few of 3025) copies only the cells written since.
    struct Store {
        Stamped<Cells> cells;
        RecentChanges<std::pair<int, int>, 64> writes; // (col, row) of each

        Store() = default;
        Store(const Store&) = default;
        Store(Store&&) = default;
        Store& operator=(const Store& o);
        Store& operator=(Store&&) = default;
        Cells& Change(int col, int row);
        bool WrittenSince(std::uint64_t stamp, std::vector<std::pair<int, int>>& written) const;
    };
    Store store_;
    int cols_;
    int rows_;
    std::uint64_t revision_ = 0;
};

} // namespace puzzle
