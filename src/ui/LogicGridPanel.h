// The logic grid with its two label grids, lined up block by block. The label rows and columns,
// with the grid's own header row and column, stay in view while the body scrolls under them.
#pragma once

#include "forms/Controls.h"
#include "forms/StringGrid.h"

#include <QWidget>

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

private:
    QSize chooseCellSize() const;
    void placeFrozen();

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
};

} // namespace ui
