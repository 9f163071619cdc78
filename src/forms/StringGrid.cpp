/*
 * Keeps cell texts in one column-major block that grows on demand, apart from the shown counts.
 * SetCell writes through Store::Change, which logs the cell before the texts change. Assigning one
 * store to another reads that log to copy just the cells written since, or takes over all texts
 * when the sizes differ or the log cannot tell. The revision moves when a text or a shown count
 * really changes.
 */
#include "forms/StringGrid.h"

#include "forms/Text.h"

#include <algorithm>

namespace puzzle {

namespace {
const std::string kEmpty;
}

StringGrid::StringGrid(int cols, int rows, int defaultColWidth, int defaultRowHeight)
    : DefaultColWidth(defaultColWidth), DefaultRowHeight(defaultRowHeight), cols_(std::max(1, cols)),
      rows_(std::max(1, rows)) {}

// The reference may point into the store, so a later SetCell can change or invalidate it.
const std::string& StringGrid::Cell(int col, int row) const {
    if (col < 0 || row < 0 || col >= store_.cells->cols || row >= store_.cells->rows) return kEmpty;
    return store_.cells->texts[static_cast<std::size_t>(col) * store_.cells->rows + row];
}

void StringGrid::SetCell(int col, int row, std::string_view text) {
    if (col < 0 || row < 0 || col > MaxIndex || row > MaxIndex) return;
    if (col >= store_.cells->cols || row >= store_.cells->rows) {
        if (text.empty()) return; // reads already give ""
        // The pair (-1, -1) logs a growth instead of a cell, so WrittenSince answers false for
        // stamps from before it.
        Cells& cells = store_.Change(-1, -1);
        const int newCols = std::max(cells.cols, col + 1);
        const int newRows = std::max(cells.rows, row + 1);
        std::vector<std::string> grown(static_cast<std::size_t>(newCols) * newRows);
        // Offsets depend on the row count, so texts must move: when 5 rows grow to 7, cell (1, 0)
        // goes from index 5 to index 7.
        for (int c = 0; c < cells.cols; ++c)
            for (int r = 0; r < cells.rows; ++r)
                grown[static_cast<std::size_t>(c) * newRows + r] = std::move(cells.texts[static_cast<std::size_t>(c) * cells.rows + r]);
        cells.texts = std::move(grown);
        cells.cols = newCols;
        cells.rows = newRows;
    }
    // A cell holds one line. The bytes CR LF side by side, which only typing their stand-ins can
    // bring, are taken out: in a log line built from the cell they would split the line and so
    // shift every later line against its number.
    std::string joined;
    if (text.find("\r\n") != std::string_view::npos) {
        joined.assign(text);
        // The search steps back one byte because a removal can join a new pair: CR CR LF LF
        // becomes CR LF, then nothing.
        for (std::size_t p = joined.find("\r\n"); p != std::string::npos; p = joined.find("\r\n", p ? p - 1 : 0))
            joined.erase(p, 2);
        text = joined;
    }
    const std::string_view cut = text.substr(0, MaxTextLength);
    // Compared after the cut, so a text that differs only past the limit counts as unchanged.
    if (Cell(col, row) == cut) return;
    store_.Change(col, row).texts[static_cast<std::size_t>(col) * store_.cells->rows + row].assign(cut);
    ++revision_;
}

StringGrid::Cells& StringGrid::Store::Change(int col, int row) {
    // Recorded first, as the entry needs the stamp from before the change.
    writes.Record(cells.Stamp(), {col, row});
    return cells.Change();
}

bool StringGrid::Store::WrittenSince(std::uint64_t stamp, std::vector<std::pair<int, int>>& written) const {
    return writes.Since(stamp, cells.Stamp(), [&written](const std::pair<int, int>& cell) {
        if (cell.first < 0) return false; // the store grew: every cell may differ
        written.push_back(cell);
        return true;
    });
}

StringGrid::Store& StringGrid::Store::operator=(const Store& o) {
    if (this == &o) return *this;
    std::vector<std::pair<int, int>> written;
    // Equal sizes make one index mean the same cell in both stores.
    if (o.cells->cols == cells->cols && o.cells->rows == cells->rows && o.WrittenSince(cells.Stamp(), written))
        cells.CopyPart(o.cells, [&written](Cells& mine, const Cells& theirs) {
            for (const auto& [c, r] : written) {
                const std::size_t at = static_cast<std::size_t>(c) * theirs.rows + r;
                mine.texts[at] = theirs.texts[at];
            }
        });
    else
        cells = o.cells;
    writes = o.writes;
    return *this;
}

void StringGrid::SetColCount(int n) {
    n = std::max(1, n);
    if (n != cols_) ++revision_;
    cols_ = n;
}

void StringGrid::SetRowCount(int n) {
    n = std::max(1, n);
    if (n != rows_) ++revision_;
    rows_ = n;
}

} // namespace puzzle
