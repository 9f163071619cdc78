#include "ui/LogicGridPanel.h"

#include "ui/Cp1250.h"
#include "ui/GridPainter.h"
#include "ui/StringGridView.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace ui {

// A strip of the logic grid's headers that stays in view: the header row, the header column or
// the corner cell, painted as the grid paints them, on the window's background. The label grids
// lie over it.
class FrozenBand : public QWidget {
public:
    enum class Part { Row, Column, Corner };
    FrozenBand(StringGridView* grid, Part part, QWidget* parent) : QWidget(parent), grid_(grid), part_(part) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    // Where the grid's top-left corner lies in the band.
    void setGridAt(QPoint at) {
        if (at != gridAt_) update();
        gridAt_ = at;
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        p.fillRect(event->rect(), palette().window());
        const puzzle::StringGrid& model = grid_->model();
        const int cols = part_ == Part::Row ? model.ColCount() : 1;
        const int rows = part_ == Part::Column ? model.RowCount() : 1;
        const QRect last = grid_->cellRect(cols - 1, rows - 1);
        // The lines between the header cells, then the cells.
        p.fillRect(QRect(gridAt_, QPoint(gridAt_.x() + last.right(), gridAt_.y() + last.bottom())).adjusted(0, 0, 1, 1)
                       .intersected(event->rect()),
                   GridLineColor());
        for (int c = 0; c < cols; ++c)
            for (int r = 0; r < rows; ++r) {
                const QRect rect = grid_->cellRect(c, r).translated(gridAt_);
                if (rect.intersects(event->rect())) grid_->paintCellAt(p, c, r, rect);
            }
    }

private:
    StringGridView* grid_;
    Part part_;
    QPoint gridAt_;
};

LogicGridPanel::LogicGridPanel(puzzle::Named<puzzle::StringGrid> grid, puzzle::Named<puzzle::StringGrid> labels1,
                               puzzle::Named<puzzle::StringGrid> labels2, QWidget* parent)
    : QWidget(parent), gridModel_(grid.control) {
    grid_ = new StringGridView(grid.control, StringGridView::Style::LogicGrid, this);
    grid_->setObjectName(QString::fromLatin1(grid.name));
    // Each label grid lies in its band, which also cuts off what reaches beyond it.
    topBand_ = new FrozenBand(grid_, FrozenBand::Part::Row, this);
    labels1_ = new StringGridView(labels1.control, StringGridView::Style::Plain, topBand_);
    labels1_->setObjectName(QString::fromLatin1(labels1.name));
    labels1_->setElideLongTexts(true);
    labels1_->setToolTip(tr("Oznake vrednosti v stolpcih mreže"));
    leftBand_ = new FrozenBand(grid_, FrozenBand::Part::Column, this);
    labels2_ = new StringGridView(labels2.control, StringGridView::Style::Plain, leftBand_);
    labels2_->setObjectName(QString::fromLatin1(labels2.name));
    labels2_->setElideLongTexts(true);
    labels2_->setToolTip(tr("Oznake vrednosti v vrsticah mreže"));
    cornerBand_ = new FrozenBand(grid_, FrozenBand::Part::Corner, this);
    refresh();
}

void LogicGridPanel::setOverlay(StringGridView* overlay) {
    overlay_ = overlay;
    overlay_->stackUnder(topBand_); // the frozen headers stay on top (creation order stacks the rest)
    refresh();
}

void LogicGridPanel::setZoom(int zoom) {
    zoomSetting_ = zoom;
    refresh();
}

void LogicGridPanel::setRoom(QSize room, int scrollBarExtent) {
    if (room == room_ && scrollBarExtent == scrollBarExtent_) return;
    room_ = room;
    scrollBarExtent_ = scrollBarExtent;
    refresh();
}

void LogicGridPanel::setScrollOffset(QPoint offset) {
    if (offset == offset_) return;
    offset_ = offset;
    placeFrozen();
}

void LogicGridPanel::setMinimumTextPixelSize(int pixels) {
    if (pixels == minTextPixels_) return;
    minTextPixels_ = pixels;
    refresh();
}

QSize LogicGridPanel::chooseCellSize() const {
    const int minW = minCell_.width(), minH = minCell_.height();
    const int G = std::max(1, gridModel_.ColCount());
    const int R = std::max(1, labels1_->model().RowCount());
    if (zoomSetting_ > 0 || !room_.isValid()) {
        const int z = std::max(1, zoomSetting_);
        return {std::max(minW, gridModel_.DefaultColWidth * z), std::max(minH, gridModel_.DefaultRowHeight * z)};
    }
    // "auto": the largest cells with which the whole panel fits the room; a scroll bar that the
    // panel then needs takes its width from the room first.
    const auto fit = [&](int roomW, int roomH) {
        int w = (roomW - gridLeft_ - 1) / G - 1;
        int h = (roomH - 3) / (G + R) - 1;
        // Not beyond a few times the text: a small grid gets large cells, not huge ones.
        h = std::max(minH, std::min({h, w, 3 * minH}));
        w = std::max(minW, std::min({w, 3 * h, 4 * minW}));
        return QSize(w, h);
    };
    const auto panelSize = [&](QSize cell) {
        return QSize(gridLeft_ + G * (cell.width() + 1) + 1, (R + G) * (cell.height() + 1) + 4);
    };
    QSize cell = fit(room_.width(), room_.height());
    const QSize need = panelSize(cell);
    const bool tall = need.height() > room_.height(), wide = need.width() > room_.width();
    if (tall || wide) cell = fit(room_.width() - (tall ? scrollBarExtent_ : 0), room_.height() - (wide ? scrollBarExtent_ : 0));
    return cell;
}

void LogicGridPanel::refresh() {
    // The row labels' column is as wide as its longest label wants, within bounds; longer ones are
    // cut short with "…" and show in full in a tooltip.
    const puzzle::StringGrid& rowLabels = labels2_->model();
    if (rowLabels.Revision() != measuredLabels_ || minTextPixels_ != measuredPixels_) {
        measuredLabels_ = rowLabels.Revision();
        measuredPixels_ = minTextPixels_;
        const QFontMetrics metrics(CellFont(0, std::max(13, minTextPixels_)));
        int longest = 0;
        for (int r = 0; r < rowLabels.RowCount(); ++r)
            longest = std::max(longest, metrics.horizontalAdvance(ToDisplay(rowLabels.Cell(0, r))));
        labelsWidth_ = std::clamp(longest + 8, 85, 170);
        // No cell smaller than a bold "NE" in the window's text size.
        QFont bold = CellFont(0, minTextPixels_);
        bold.setBold(true);
        minCell_ = QSize(QFontMetrics(bold).horizontalAdvance(QStringLiteral("NE")) + 5, minTextPixels_ + 3);
    }
    const int labelsWidth = labelsWidth_;
    gridLeft_ = labelsWidth + 4;

    cell_ = chooseCellSize();
    const int w = cell_.width(), h = cell_.height();
    const int colPitch = w + 1, rowPitch = h + 1;
    const int values = std::max(1, labels1_->model().RowCount());
    const int textPixels = std::clamp(h - 3, minTextPixels_, minTextPixels_ * 3 / 2);

    grid_->setTextPixelSize(textPixels);
    grid_->setCellSize(w, h);
    labels1_->setMinimumTextPixelSize(minTextPixels_);
    labels1_->setTextPixelSize(std::max(13, minTextPixels_));
    labels1_->setCellSize(values * colPitch - 1, h);
    labels2_->setMinimumTextPixelSize(minTextPixels_);
    labels2_->setTextPixelSize(std::max(13, minTextPixels_));
    labels2_->setCellSize(labelsWidth, h);

    gridTop_ = labels1_->height() + 2;
    grid_->move(gridLeft_, gridTop_);
    grid_->refresh();
    labels1_->refresh();
    labels2_->refresh();
    if (overlay_) {
        overlay_->move(grid_->pos());
        overlay_->refresh();
    }
    const int right = std::max({grid_->geometry().right(), gridLeft_ + colPitch + labels1_->width() - 1}) + 1;
    const int bottom = std::max({grid_->geometry().bottom(), gridTop_ + rowPitch + labels2_->height() - 1}) + 1;
    setFixedSize(right, bottom);
    placeFrozen();
}

void LogicGridPanel::placeFrozen() {
    const int w = cell_.width(), h = cell_.height();
    const int sx = std::clamp(offset_.x(), 0, std::max(0, width() - 1));
    const int sy = std::clamp(offset_.y(), 0, std::max(0, height() - 1));
    // The bands reach to the header cells' far edge; the line beyond scrolls with the body.
    const int bandHeight = gridTop_ + h + 1, bandWidth = gridLeft_ + w + 1;
    topBand_->setGeometry(0, sy, width(), bandHeight);
    topBand_->setGridAt({gridLeft_, gridTop_});
    labels1_->move(gridLeft_ + w + 1, 0);
    leftBand_->setGeometry(sx, 0, bandWidth, height());
    leftBand_->setGridAt({gridLeft_, gridTop_});
    labels2_->move(0, gridTop_ + h + 1);
    cornerBand_->setGeometry(sx, sy, bandWidth, bandHeight);
    cornerBand_->setGridAt({gridLeft_, gridTop_});
    // The header texts change only with a new start: the bands are painted again only then.
    const puzzle::StringGrid& g = gridModel_;
    std::vector<std::string> headers;
    headers.reserve(static_cast<std::size_t>(g.ColCount() + g.RowCount()) + 1);
    for (int c = 0; c < g.ColCount(); ++c) headers.push_back(g.Cell(c, 0));
    for (int r = 1; r < g.RowCount(); ++r) headers.push_back(g.Cell(0, r));
    headers.push_back(g.Enabled ? "+" : "-");
    if (headers != shownHeaders_) {
        shownHeaders_ = std::move(headers);
        topBand_->update();
        leftBand_->update();
        cornerBand_->update();
    }
}

} // namespace ui
