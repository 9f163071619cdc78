// The logic grid with its two label grids, lined up block by block. The label rows and columns,
// with the grid's own header row and column, stay in view while the body scrolls under them.
//
// The headers show the values' labels (upwards above the columns, beside the rows) or, as a
// choice, the grid's own code letters with the two label grids; either way the grid's cells keep
// their texts: the labels are only drawn over its header row and column.
#pragma once

#include "forms/Controls.h"
#include "forms/StringGrid.h"

#include <QWidget>

class QLabel;

#include <cstdint>
#include <string>
#include <vector>

namespace ui {

class StringGridView;
class FrozenBand;

class LogicGridPanel : public QWidget {
    Q_OBJECT
public:
    LogicGridPanel(puzzle::Named<puzzle::StringGrid> grid, puzzle::Named<puzzle::StringGrid> labels1,
                   puzzle::Named<puzzle::StringGrid> labels2, QWidget* parent);
    StringGridView* grid() const { return grid_; }
    // 0 ("auto") fits the grid to the room it has; 1..8 multiply the designed cell size. Cells
    // never get smaller than their marks in the text size.
    void setZoom(int zoom);
    int zoomSetting() const { return zoomSetting_; }
    // The room the panel is shown in (a scroll area's viewport without scroll bars) and the width
    // a scroll bar takes from it.
    void setRoom(QSize room, int scrollBarExtent);
    // Where the shown part of the panel begins: the frozen headers are kept there.
    void setScrollOffset(QPoint offset);
    // Smallest text size in pixels for every cell (the window's font).
    void setMinimumTextPixelSize(int pixels);
    void refresh();
    // An extra grid that lies over the logic grid (the solver's auxiliary grid).
    void setOverlay(StringGridView* overlay);
    // Cell size the zoom chose, without the grid line.
    QSize cellSize() const { return cell_; }
    // true: the headers show the grid's code letters, with the label grids above and beside it;
    // false: the values' labels.
    void setHeaderCodes(bool codes);
    bool headerCodes() const { return headerCodes_; }
    // The label of a column's or a row's value as its header shows it (empty for column or row 0
    // and before a start).
    QString columnLabel(int col) const;
    QString rowLabel(int row) const;
    // What the pointer over a cell is told: the two values it pairs (a header cell: its value).
    QString cellToolTip(int col, int row) const;
    // The cell under the pointer; the headers of its column and row are highlighted.
    void setPointerCell(QPoint cell);

private:
    QSize chooseCellSize() const;
    // Upright height of the header row that shows the column labels.
    int labelHeaderHeight() const;
    void placeFrozen();
    // "Pritisni »zacni«" over the grid while all its cells are empty.
    void showPlaceholder();

    puzzle::StringGrid& gridModel_;
    StringGridView* grid_;
    StringGridView* labels1_;
    StringGridView* labels2_;
    StringGridView* overlay_ = nullptr;
    FrozenBand* topBand_;
    FrozenBand* leftBand_;
    FrozenBand* cornerBand_;
    int zoomSetting_ = 0;
    QSize room_;
    int scrollBarExtent_ = 0;
    QPoint offset_;
    int minTextPixels_ = 12;
    QSize cell_;
    int gridLeft_ = 0, gridTop_ = 0;
    std::vector<std::string> shownHeaders_;
    // Measured from the row labels and the text size, again only when either changes.
    std::uint64_t measuredLabels_ = ~0ull;
    int measuredPixels_ = -1;
    int labelsWidth_ = 85;
    QSize minCell_;
    bool headerCodes_ = false;
    int headerHeight_ = 0; // of the label header row, measured with labelsWidth_
    QPoint pointer_{-1, -1};
    QLabel* placeholder_;
    std::uint64_t placeholderRevision_ = ~0ull;
    friend class FrozenBand;
};

} // namespace ui
