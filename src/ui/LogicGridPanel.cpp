#include "ui/LogicGridPanel.h"

#include "ui/Language.h"
#include "forms/Layout.h"
#include "ui/Cp1250.h"
#include "ui/GridPainter.h"
#include "ui/StringGridView.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <string>
#include <utility>

namespace ui {

// A strip of the logic grid's headers that stays in view: the header row, the header column or
// the corner cell, on the window's background. With the code letters it paints the grid's own
// header cells, and the label grids lie over it; with the labels it paints them itself, upwards
// above each column and beside each row. The header of the column and the row under the pointer
// is tinted.
class FrozenBand : public QWidget {
public:
    enum class Part { Row, Column, Corner };
    FrozenBand(const LogicGridPanel& panel, Part part, QWidget* parent)
        : QWidget(parent), panel_(panel), grid_(panel.grid()), part_(part) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    // Where the grid's top-left corner lies in the band.
    void setGridAt(QPoint at) {
        if (at != gridAt_) update();
        gridAt_ = at;
    }
    // The header of column or row i (after the corner) as the band shows it.
    QRect headerRect(int i) const {
        if (part_ == Part::Row) {
            const QRect cell = grid_->cellRect(i, 0).translated(gridAt_);
            return panel_.headerCodes() ? cell : QRect(cell.left(), 0, cell.width(), cell.bottom() + 1);
        }
        const QRect cell = grid_->cellRect(0, i).translated(gridAt_);
        return panel_.headerCodes() ? cell : QRect(0, cell.top(), cell.right() + 1, cell.height());
    }
    void updateHeader(int i) {
        if (i > 0) update(headerRect(i));
    }

protected:
    // A header's tooltip names its value in full, as the grid's own cells do.
    bool event(QEvent* event) override {
        if (event->type() != QEvent::ToolTip) return QWidget::event(event);
        const auto* help = static_cast<QHelpEvent*>(event);
        QPoint at = grid_->mapFromGlobal(help->globalPos());
        if (part_ != Part::Column) at.setY(std::max(at.y(), 0)); // the upright labels stand above row 0
        if (part_ != Part::Row) at.setX(std::max(at.x(), 0));
        const QPoint cell = grid_->cellAt(at);
        const QString text = cell.x() < 0 ? QString() : panel_.cellToolTip(cell.x(), cell.y());
        if (text.isEmpty()) QToolTip::hideText();
        else QToolTip::showText(help->globalPos(), text, this);
        return true;
    }

    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        p.fillRect(event->rect(), palette().window());
        const puzzle::StringGrid& model = grid_->model();
        const int cols = part_ == Part::Row ? model.ColCount() : 1;
        const int rows = part_ == Part::Column ? model.RowCount() : 1;
        const QRect last = grid_->cellRect(cols - 1, rows - 1);
        const bool codes = panel_.headerCodes();
        // The lines between the header cells, then the cells.
        const QPoint from = codes || part_ == Part::Corner ? gridAt_
                            : part_ == Part::Row          ? QPoint(gridAt_.x(), 0)
                                                          : QPoint(0, gridAt_.y());
        p.fillRect(QRect(from, QPoint(gridAt_.x() + last.right(), gridAt_.y() + last.bottom())).adjusted(0, 0, 1, 1)
                       .intersected(event->rect()),
                   GridLineColor());
        if (!codes && part_ == Part::Corner) {
            // One empty header over the corner, as wide as the row labels.
            const QRect cell = grid_->cellRect(0, 0).translated(gridAt_);
            CellPaint how;
            how.fixed = true;
            how.enabled = model.Enabled;
            const QFont font = CellFont(0, 13);
            PaintCell(p, QRect(QPoint(0, 0), cell.bottomRight()), std::string(), how, font, font);
            return;
        }
        if (codes) {
            for (int c = 0; c < cols; ++c)
                for (int r = 0; r < rows; ++r) {
                    const QRect rect = grid_->cellRect(c, r).translated(gridAt_);
                    if (event->region().intersects(rect)) grid_->paintCellAt(p, c, r, rect);
                }
            return;
        }
        const QFont font = CellFont(0, std::max(13, panel_.minTextPixels_));
        QFont bold = font;
        bold.setBold(true);
        const QFontMetrics metrics(font);
        const int count = part_ == Part::Row ? cols : rows;
        const int pointed = part_ == Part::Row ? panel_.pointer_.x() : panel_.pointer_.y();
        const int blockSize = panel_.labels1_->model().RowCount(); // R
        // The pointer's tint asks for two headers that may stand far apart: only the headers in
        // the asked region are laid out and drawn, not all between them.
        for (int i = 1; i < count; ++i) {
            const QRect rect = headerRect(i);
            if (!event->region().intersects(rect)) continue;
            CellPaint how;
            how.fixed = true;
            how.enabled = model.Enabled;
            if (i == pointed) how.tint = PointerTint();
            PaintCell(p, rect, std::string(), how, font, bold);
            // A block's first value: a darker line parts it from the block before.
            if (blockSize > 0 && i > 1 && (i - 1) % blockSize == 0)
                p.fillRect(part_ == Part::Row ? QRect(rect.left() - 1, rect.top(), 2, rect.height())
                                              : QRect(rect.left(), rect.top() - 1, rect.width(), 2),
                           palette().color(QPalette::WindowText));
            const QString label = part_ == Part::Row ? panel_.columnLabel(i) : panel_.rowLabel(i);
            if (label.isEmpty()) continue;
            p.save();
            p.setFont(font);
            p.setPen(model.Enabled ? palette().color(QPalette::Active, QPalette::Text)
                                   : palette().color(QPalette::Disabled, QPalette::Text));
            if (part_ == Part::Row) {
                // Upwards, from the bottom of the header, as the sheets write them.
                p.translate(rect.left(), rect.bottom() + 1);
                p.rotate(-90);
                const QRect along(4, 0, rect.height() - 6, rect.width());
                p.drawText(along, Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(label, Qt::ElideRight, along.width()));
            } else {
                const QRect along = rect.adjusted(4, 0, -3, 0);
                p.drawText(along, Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(label, Qt::ElideRight, along.width()));
            }
            p.restore();
        }
    }

private:
    const LogicGridPanel& panel_;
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
    topBand_ = new FrozenBand(*this, FrozenBand::Part::Row, this);
    labels1_ = new StringGridView(labels1.control, StringGridView::Style::Plain, topBand_);
    labels1_->setObjectName(QString::fromLatin1(labels1.name));
    labels1_->setElideLongTexts(true);
    SetTexts(labels1_, [this] { labels1_->setToolTip(tr("Oznake vrednosti v stolpcih mreže")); });
    leftBand_ = new FrozenBand(*this, FrozenBand::Part::Column, this);
    labels2_ = new StringGridView(labels2.control, StringGridView::Style::Plain, leftBand_);
    labels2_->setObjectName(QString::fromLatin1(labels2.name));
    labels2_->setElideLongTexts(true);
    SetTexts(labels2_, [this] { labels2_->setToolTip(tr("Oznake vrednosti v vrsticah mreže")); });
    cornerBand_ = new FrozenBand(*this, FrozenBand::Part::Corner, this);
    labels1_->setWithheld(true); // until the codes are chosen
    labels2_->setWithheld(true);
    connect(grid_, &StringGridView::hovered, this, [this](int col, int row) { setPointerCell({col, row}); });
    grid_->setCellToolTip([this](int col, int row) { return cellToolTip(col, row); });
    // Over the grid before its first start; the clicks go through to the grid beneath.
    placeholder_ = new QLabel(this);
    placeholder_->setObjectName(QStringLiteral("placeholder"));
    placeholder_->setAlignment(Qt::AlignCenter);
    placeholder_->setAutoFillBackground(true);
    placeholder_->setForegroundRole(QPalette::PlaceholderText);
    placeholder_->setAttribute(Qt::WA_TransparentForMouseEvents);
    SetTexts(placeholder_, [this] { placeholder_->setText(tr("Pritisni »zacni«")); });
    refresh();
}

void LogicGridPanel::setHeaderCodes(bool codes) {
    if (codes == headerCodes_) return;
    headerCodes_ = codes;
    labels1_->setWithheld(!codes);
    labels2_->setWithheld(!codes);
    refresh();
    topBand_->update();
    leftBand_->update();
    cornerBand_->update();
}

QString LogicGridPanel::columnLabel(int col) const {
    const int R = labels1_->model().RowCount();
    if (col < 1 || col >= gridModel_.ColCount() || R < 1) return {};
    return ToDisplay(puzzle::ColumnLabel(labels1_->model(), col, R));
}

QString LogicGridPanel::rowLabel(int row) const {
    if (row < 1 || row >= gridModel_.RowCount()) return {};
    return ToDisplay(puzzle::RowLabel(labels2_->model(), row));
}

QString LogicGridPanel::cellToolTip(int col, int row) const {
    const QString help = grid_->toolTip();
    const QString across = columnLabel(col), down = rowLabel(row);
    const auto code = [this](int c, int r) { return ToDisplay(gridModel_.Cell(c, r)); };
    QString named;
    if (col > 0 && row > 0 && !across.isEmpty() && !down.isEmpty()) {
        named = tr("%1 in %2").arg(down, across);
        if (headerCodes_) named += QStringLiteral(" (%1, %2)").arg(code(0, row), code(col, 0));
    } else if (row == 0 && !across.isEmpty()) {
        named = headerCodes_ ? QStringLiteral("%1: %2").arg(code(col, 0), across) : across;
    } else if (col == 0 && !down.isEmpty()) {
        named = headerCodes_ ? QStringLiteral("%1: %2").arg(code(0, row), down) : down;
    }
    if (named.isEmpty()) return help;
    return help.isEmpty() ? named : named + QLatin1Char('\n') + help;
}

void LogicGridPanel::setPointerCell(QPoint cell) {
    if (cell == pointer_) return;
    std::swap(cell, pointer_);
    if (headerCodes_) {
        // The grid paints the codes' tint itself; the bands copy its header cells.
        topBand_->update();
        leftBand_->update();
        return;
    }
    topBand_->updateHeader(cell.x());
    topBand_->updateHeader(pointer_.x());
    leftBand_->updateHeader(cell.y());
    leftBand_->updateHeader(pointer_.y());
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
    // Above the body: the label rows and the header row, or the header row of upright labels.
    const auto above = [&](int h) { return headerCodes_ ? (R + 1) * (h + 1) : std::max(headerHeight_, h + 1); };
    if (zoomSetting_ > 0 || !room_.isValid()) {
        const int z = std::max(1, zoomSetting_);
        return {std::max(minW, gridModel_.DefaultColWidth * z), std::max(minH, gridModel_.DefaultRowHeight * z)};
    }
    // "auto": the largest cells with which the whole panel fits the room; a scroll bar that the
    // panel then needs takes its width from the room first.
    const auto fit = [&](int roomW, int roomH) {
        int w = (roomW - gridLeft_ - 1) / G - 1;
        int h = headerCodes_ ? (roomH - 3) / (G + R) - 1 : (roomH - 4 - headerHeight_) / std::max(1, G - 1) - 1;
        // Not beyond a few times the text: a small grid gets large cells, not huge ones.
        h = std::max(minH, std::min({h, w, 3 * minH}));
        w = std::max(minW, std::min({w, 3 * h, 4 * minW}));
        return QSize(w, h);
    };
    const auto panelSize = [&](QSize cell) {
        return QSize(gridLeft_ + G * (cell.width() + 1) + 1, above(cell.height()) + (G - 1) * (cell.height() + 1) + 4);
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
    const puzzle::StringGrid& columnLabels = labels1_->model();
    const std::uint64_t labelsRevision = rowLabels.Revision() * 1000003u + columnLabels.Revision();
    if (labelsRevision != measuredLabels_ || minTextPixels_ != measuredPixels_) {
        measuredLabels_ = labelsRevision;
        measuredPixels_ = minTextPixels_;
        const QFontMetrics metrics(CellFont(0, std::max(13, minTextPixels_)));
        int longest = 0;
        for (int r = 0; r < rowLabels.RowCount(); ++r)
            longest = std::max(longest, metrics.horizontalAdvance(ToDisplay(rowLabels.Cell(0, r))));
        labelsWidth_ = std::clamp(longest + 8, 85, 170);
        // The upright column labels get as much height, within the same bounds.
        longest = 0;
        for (int c = 0; c < columnLabels.ColCount(); ++c)
            for (int r = 0; r < columnLabels.RowCount(); ++r)
                longest = std::max(longest, metrics.horizontalAdvance(ToDisplay(columnLabels.Cell(c, r))));
        headerHeight_ = std::clamp(longest + 10, 40, 170);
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

    gridTop_ = headerCodes_ ? labels1_->height() + 2 : std::max(0, headerHeight_ - rowPitch);
    grid_->move(gridLeft_, gridTop_);
    grid_->refresh();
    labels1_->refresh();
    labels2_->refresh();
    if (overlay_) {
        overlay_->move(grid_->pos());
        overlay_->refresh();
    }
    int right = grid_->geometry().right() + 1, bottom = grid_->geometry().bottom() + 1;
    if (headerCodes_) {
        right = std::max(right, gridLeft_ + colPitch + labels1_->width());
        bottom = std::max(bottom, gridTop_ + rowPitch + labels2_->height());
    }
    setFixedSize(right, bottom);
    placeFrozen();
    showPlaceholder();
}

void LogicGridPanel::showPlaceholder() {
    // Before the first start every cell is empty: the grid's bare lines would look broken.
    if (gridModel_.Revision() != placeholderRevision_) {
        placeholderRevision_ = gridModel_.Revision();
        bool empty = true;
        for (int c = 0; c < gridModel_.ColCount() && empty; ++c)
            for (int r = 0; r < gridModel_.RowCount() && empty; ++r) empty = gridModel_.Cell(c, r).empty();
        placeholder_->setVisible(empty);
    }
    if (!placeholder_->isVisibleTo(this)) return;
    placeholder_->setGeometry(rect());
    placeholder_->raise();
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
    const auto header = [&g](std::size_t i) -> const std::string& {
        const int cols = g.ColCount();
        return i < static_cast<std::size_t>(cols) ? g.Cell(static_cast<int>(i), 0) : g.Cell(0, static_cast<int>(i) - cols + 1);
    };
    const std::size_t count = static_cast<std::size_t>(g.ColCount() + g.RowCount() - 1);
    const std::string state = std::string(g.Enabled ? "+" : "-") + std::to_string(measuredLabels_); // the labels the bands show
    // Compared where they stand: this runs after every click, and they change only with a new start.
    bool same = shownHeaders_.size() == count + 1 && shownHeaders_.back() == state;
    for (std::size_t i = 0; same && i < count; ++i) same = shownHeaders_[i] == header(i);
    if (!same) {
        std::vector<std::string> headers;
        headers.reserve(count + 1);
        for (std::size_t i = 0; i < count; ++i) headers.push_back(header(i));
        headers.push_back(state);
        shownHeaders_ = std::move(headers);
        topBand_->update();
        leftBand_->update();
        cornerBand_->update();
    }
}

} // namespace ui
