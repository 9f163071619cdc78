#include "ui/StringGridView.h"

#include "ui/Cp1250.h"
#include "ui/GridPainter.h"
#include "forms/Layout.h"

#include <QKeyEvent>
#include <QToolTip>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <optional>

namespace ui {

namespace {

// Adds a cell to the region to paint, given row by row and left to right: a cell next to the
// last one joins it, grid line and all, so that a row of changed cells is one rectangle (a
// region of thousands of rectangles makes clipping and flushing it to the screen slow).
void AddCell(std::vector<QRect>& rects, const QRect& cell) {
    if (!rects.empty() && rects.back().top() == cell.top() && rects.back().right() + 2 == cell.left())
        rects.back().setRight(cell.right());
    else
        rects.push_back(cell);
}

} // namespace

StringGridView::StringGridView(puzzle::StringGrid& model, Style style, QWidget* parent)
    : QWidget(parent), model_(model), style_(style) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(style == Style::LogicGrid); // the window follows the cell under the pointer
    refresh();
}

void StringGridView::mouseMoveEvent(QMouseEvent* event) {
    setPointer(cellAt(event->position().toPoint()));
    QWidget::mouseMoveEvent(event);
}

void StringGridView::leaveEvent(QEvent* event) {
    setPointer({-1, -1});
    QWidget::leaveEvent(event);
}

void StringGridView::setPointer(QPoint cell) {
    if (cell == pointer_) return;
    pointer_ = cell;
    emit hovered(cell.x(), cell.y());
}

void StringGridView::setCellSize(int width, int height) {
    if (width == cellWidth_ && height == cellHeight_) return;
    cellWidth_ = width;
    cellHeight_ = height;
    refresh();
}

void StringGridView::setMinimumCellSize(int width, int height) {
    if (std::max(1, width) == minWidth_ && std::max(1, height) == minHeight_) return;
    minWidth_ = std::max(1, width);
    minHeight_ = std::max(1, height);
    refresh();
}

void StringGridView::setFirstColumnWidth(int width) {
    firstColWidth_ = width;
    refresh();
}

void StringGridView::setMinimumTextPixelSize(int pixels) {
    if (pixels == minTextPixels_) return;
    minTextPixels_ = pixels;
    shownCols_ = -1; // repaint everything in the new font
    refresh();
}

void StringGridView::setTextPixelSize(int pixels) {
    if (std::max(6, pixels) == textPixels_) return;
    textPixels_ = std::max(6, pixels);
    shownCols_ = -1; // repaint everything in the new font
    refresh();
}

int StringGridView::colWidth(int col) const {
    if (col == 0 && firstColWidth_ > 0) return firstColWidth_;
    return std::max(minWidth_, cellWidth_ > 0 ? cellWidth_ : model_.DefaultColWidth);
}

int StringGridView::rowHeight() const {
    return std::max(minHeight_, cellHeight_ > 0 ? cellHeight_ : model_.DefaultRowHeight);
}

int StringGridView::colLeft(int col) const {
    if (col == 0) return 1;
    return 1 + colWidth(0) + 1 + (col - 1) * (colWidth(1) + 1);
}

QRect StringGridView::cellRect(int col, int row) const {
    return QRect(colLeft(col), 1 + row * (rowHeight() + 1), colWidth(col), rowHeight());
}

QPoint StringGridView::cellAt(QPoint pos) const {
    const int cols = model_.ColCount(), rows = model_.RowCount();
    if (pos.x() < 0 || pos.y() < 0) return {-1, -1};
    const int row = pos.y() / (rowHeight() + 1);
    int col;
    if (pos.x() < colWidth(0) + 2)
        col = 0;
    else
        col = 1 + (pos.x() - colWidth(0) - 2) / (colWidth(1) + 1);
    if (col >= cols || row >= rows) return {-1, -1};
    return {col, row};
}

int StringGridView::colAtX(int x) const {
    const int col = x < colWidth(0) + 2 ? 0 : 1 + (x - colWidth(0) - 2) / (colWidth(1) + 1);
    return std::clamp(col, 0, model_.ColCount() - 1);
}

int StringGridView::rowAtY(int y) const { return std::clamp(y / (rowHeight() + 1), 0, model_.RowCount() - 1); }

QSize StringGridView::sizeHint() const {
    const int cols = model_.ColCount(), rows = model_.RowCount();
    return {colLeft(cols - 1) + colWidth(cols - 1) + 1, rows * (rowHeight() + 1) + 1};
}

QFont StringGridView::cellFont() const {
    QFont f = CellFont(model_.FontSize, std::min(textPixels_, std::max(6, rowHeight() - 2)));
    // A floor for the designed small label font, so that no text is smaller than the window's.
    const int pixels = model_.FontSize > 0 ? model_.FontSize * logicalDpiY() / 72 : f.pixelSize();
    if (minTextPixels_ > 0 && pixels < minTextPixels_) f.setPixelSize(minTextPixels_);
    return f;
}

void StringGridView::refresh() {
    const int cols = model_.ColCount(), rows = model_.RowCount();
    const QSize cell(colWidth(1), rowHeight());
    setEnabled(model_.Enabled);
    const bool visible = model_.Visible && !withheld_;
    if (isVisible() != visible && (parentWidget() == nullptr || parentWidget()->isVisible() || !visible)) setVisible(visible);
    if (!editable() && editor_) closeEditor();
    const bool whole = cols != shownCols_ || rows != shownRows_ || cell != shownCell_ ||
                       model_.Enabled != shownEnabled_ || size() != sizeHint();
    if (whole) {
        shownCols_ = cols;
        shownRows_ = rows;
        shownCell_ = cell;
        shownEnabled_ = model_.Enabled;
        shownRevision_ = model_.Revision();
        shownCellsStamp_ = model_.CellsStamp();
        shownTexts_.assign(static_cast<std::size_t>(cols) * rows, std::string());
        for (int c = 0; c < cols; ++c)
            for (int r = 0; r < rows; ++r) shownTexts_[static_cast<std::size_t>(c) * rows + r] = model_.Cell(c, r);
        setFixedSize(sizeHint());
        update();
        return;
    }
    // An unchanged model needs no look at its cells: most refreshes are of the other windows.
    if (model_.Revision() == shownRevision_ && model_.CellsStamp() == shownCellsStamp_) return;
    shownRevision_ = model_.Revision();
    // The changed cells, row by row and left to right, make up the region to paint in one go
    // (adding hundreds of rectangles one by one to a region costs more than painting them); the
    // grid lines between neighbours are painted again in their colour. Where the grid knows the
    // cells written since the shown ones, only those are compared.
    std::vector<QRect> changed;
    const auto compare = [&](int c, int r) {
        std::string& shown = shownTexts_[static_cast<std::size_t>(c) * rows + r];
        const std::string& now = model_.Cell(c, r);
        if (shown != now) {
            shown = now;
            AddCell(changed, cellRect(c, r));
        }
    };
    std::vector<std::pair<int, int>> written;
    if (model_.CellsWrittenSince(shownCellsStamp_, written)) {
        for (auto& [c, r] : written) std::swap(c, r);
        std::sort(written.begin(), written.end()); // by row, then column
        written.erase(std::unique(written.begin(), written.end()), written.end());
        for (const auto& [r, c] : written)
            if (c < cols && r < rows) compare(c, r);
    } else {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) compare(c, r);
    }
    shownCellsStamp_ = model_.CellsStamp();
    if (changed.size() == 1) update(changed.front());
    if (changed.size() > 1) {
        QRegion region;
        region.setRects(changed.data(), static_cast<int>(changed.size()));
        update(region);
    }
}

void StringGridView::setHighlights(const std::vector<Highlight>& highlights) {
    const int cols = model_.ColCount(), rows = model_.RowCount();
    const QSize count(cols, rows);
    if (highlights == highlights_ && marksCount_ == count) return; // most refreshes change none
    if (marksCount_ != count) { // set for other counts: nothing of it shows
        marksAt_.clear();
        highlights_.clear();
        marksCount_ = count;
    }
    // Only the cells that the old or the new highlights name can change (a hover or the solver's
    // levels name a few hundred of the 3025): those alone are compared and marked again. Each
    // gets a slot in `now` through slotOf_, which is all -1 between calls.
    const auto inside = [&](const Highlight& h) { return h.col >= 0 && h.row >= 0 && h.col < cols && h.row < rows; };
    const std::size_t cells = static_cast<std::size_t>(cols) * rows;
    if (slotOf_.size() != cells) slotOf_.assign(cells, -1);
    std::vector<CellMarks> now;
    now.reserve(highlights_.size() + highlights.size());
    const auto slot = [&](const Highlight& h) -> CellMarks& {
        int& k = slotOf_[static_cast<std::size_t>(h.row) * cols + h.col];
        if (k < 0) {
            k = static_cast<int>(now.size());
            now.emplace_back();
        }
        return now[static_cast<std::size_t>(k)];
    };
    for (const Highlight& h : highlights_)
        if (inside(h)) slot(h);
    for (const Highlight& h : highlights) {
        if (!inside(h)) continue;
        CellMarks& marks = slot(h);
        switch (h.kind) {
        case HighlightKind::Tint: marks.tint = h.color; break;
        case HighlightKind::Outline: marks.outline = h.color; break;
        case HighlightKind::Badge:
            marks.badge = h.color;
            marks.number = h.number;
            break;
        }
    }
    highlights_ = highlights;
    if (marksAt_.empty() && !highlights.empty()) marksAt_.assign(static_cast<std::size_t>(cols) * rows, CellMarks{});
    static const CellMarks none;
    // Row by row, left to right, so that neighbouring cells join into runs; every slot is freed.
    std::vector<QRect> rects;
    for (std::size_t at = 0; at < cells; ++at) {
        const int k = slotOf_[at];
        if (k < 0) continue;
        slotOf_[at] = -1;
        const int c = static_cast<int>(at % cols), r = static_cast<int>(at / cols);
        const std::size_t i = static_cast<std::size_t>(c) * rows + r;
        const CellMarks& is = now[static_cast<std::size_t>(k)];
        const CellMarks& was = i < marksAt_.size() ? marksAt_[i] : none;
        if (is == was) continue;
        AddCell(rects, cellRect(c, r));
        if (i < marksAt_.size()) marksAt_[i] = is;
    }
    if (rects.empty()) return;
    QRegion region;
    region.setRects(rects.data(), static_cast<int>(rects.size()));
    update(region);
}

void StringGridView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QRegion& region = event->region();
    // The changed cells of a step come as runs of cells in a row: each cell then paints the line
    // to its right where the run goes on, and nothing is filled beneath them. A fill of the
    // whole area through a region of a thousand runs cost a fifth of repainting after a large step.
    const bool runs = coversCellRuns(region);
    if (!runs) p.fillRect(event->rect(), GridLineColor());
    const int cols = model_.ColCount(), rows = model_.RowCount();
    // Each rectangle of the region paints the cells it touches; a cell that two touch is painted once.
    std::vector<bool> painted(static_cast<std::size_t>(cols) * rows);
    const QFont normal = cellFont(); // once: a whole grid is thousands of cells
    for (const QRect& part : region) {
        const int c0 = colAtX(part.left()), c1 = colAtX(part.right());
        const int r0 = rowAtY(part.top()), r1 = rowAtY(part.bottom());
        for (int c = c0; c <= c1; ++c)
            for (int r = r0; r <= r1; ++r) {
                const std::size_t i = static_cast<std::size_t>(c) * rows + r;
                if (painted[i]) continue;
                painted[i] = true;
                paintCell(p, c, r, cellRect(c, r), normal, runs && c < c1);
            }
    }
}

bool StringGridView::coversCellRuns(const QRegion& region) const {
    if (region.rectCount() < 2 || size() != sizeHint()) return false;
    for (const QRect& part : region) {
        const int c0 = colAtX(part.left()), c1 = colAtX(part.right()), r = rowAtY(part.top());
        const QRect first = cellRect(c0, r), last = cellRect(c1, r);
        if (part.left() != first.left() || part.right() != last.right() || part.top() != first.top() ||
            part.bottom() != first.bottom())
            return false;
    }
    return true;
}

void StringGridView::paintCellAt(QPainter& p, int c, int r, const QRect& rect) { paintCell(p, c, r, rect, cellFont()); }

void StringGridView::paintCell(QPainter& p, int c, int r, const QRect& rect, const QFont& normal, bool rightLine) {
    CellPaint how;
    how.logicGrid = style_ == Style::LogicGrid;
    how.fixed = c < model_.FixedCols || r < model_.FixedRows;
    how.enabled = model_.Enabled;
    how.focusFrame = showsCursor() && c == current_col_ && r == current_row_;
    how.showText = !(c == editCol_ && r == editRow_ && editor_);
    how.elide = elide_;
    bool marked = false;
    if (const std::size_t i = static_cast<std::size_t>(c) * model_.RowCount() + r;
        i < marksAt_.size() && marksCount_ == QSize(model_.ColCount(), model_.RowCount())) {
        const CellMarks& marks = marksAt_[i];
        how.tint = marks.tint;
        how.outline = marks.outline;
        how.badge = marks.number;
        how.badgeColor = marks.badge;
        marked = marks.tint.isValid() || marks.outline.isValid() || marks.number > 0;
    }
    const std::string& text = model_.Cell(c, r);
    // The outside mark's hatching is aligned to the grid, not to the cell, so it is painted in place.
    if (style_ == Style::LogicGrid && rect.size() == QSize(colWidth(1), rowHeight()) && text.size() <= 2 &&
        text != puzzle::OutsideMark) {
        // Laying out a text costs far more than copying its picture, and a logic grid has few looks,
        // its highlights included (the solver's level marks cover most of a solved grid).
        if (looksCell_ != rect.size() || looksFont_ != normal || looks_.size() > 4096) {
            looks_.clear();
            looksCell_ = rect.size();
            looksFont_ = normal;
        }
        LookKey key;
        key.length = static_cast<quint8>(text.size());
        for (std::size_t i = 0; i < text.size(); ++i) key.text[i] = text[i];
        key.flags = static_cast<quint8>((how.fixed ? 1 : 0) | (how.enabled ? 2 : 0) | (how.showText ? 4 : 0) |
                                        (how.focusFrame ? 8 : 0) | (how.elide ? 16 : 0));
        key.rightLine = rightLine;
        if (marked) {
            const auto color = [&key](const QColor& value, int bit, quint64& into) {
                if (!value.isValid()) return;
                key.flags |= static_cast<quint8>(bit);
                into = value.rgba64();
            };
            color(how.tint, 32, key.tint);
            color(how.outline, 64, key.outline);
            color(how.badgeColor, 128, key.badge);
            key.number = how.badge;
        }
        auto found = looks_.find(key);
        if (found == looks_.end()) {
            const qreal ratio = devicePixelRatioF();
            QPixmap look((rect.size() + QSize(rightLine ? 1 : 0, 0)) * ratio);
            look.setDevicePixelRatio(ratio);
            if (rightLine) look.fill(GridLineColor());
            QPainter lp(&look);
            QFont bold = normal;
            bold.setBold(true);
            PaintCell(lp, QRect(QPoint(0, 0), rect.size()), text, how, normal, bold);
            lp.end();
            found = looks_.insert(key, look);
        }
        p.drawPixmap(rect.topLeft(), *found);
    } else {
        QFont bold = normal;
        bold.setBold(true);
        PaintCell(p, rect, text, how, normal, bold);
        if (rightLine) p.fillRect(QRect(rect.right() + 1, rect.top(), 1, rect.height()), GridLineColor());
    }
}

QString StringGridView::fullTextIfCut(int col, int row) const {
    if (col < 0 || row < 0) return {};
    const QString text = ToDisplay(model_.Cell(col, row));
    if (text.isEmpty()) return {};
    QFont font = cellFont();
    const QRect rect = cellRect(col, row).adjusted(2, 0, -1, 0);
    if (QFontMetrics(font).horizontalAdvance(text) <= rect.width()) {
        font.setBold(true); // the marks that stand out are drawn bold
        if (style_ == Style::Plain || QFontMetrics(font).horizontalAdvance(text) <= rect.width()) return {};
    }
    return text;
}

// Input ----------------------------------------------------------------------------------------

void StringGridView::setCurrent(int col, int row) {
    if (col < 0 || row < 0) return;
    const QRect old = cellRect(current_col_, current_row_);
    current_col_ = col;
    current_row_ = row;
    update(old);
    update(cellRect(col, row));
}

void StringGridView::mousePressEvent(QMouseEvent* event) {
    if (keyboardPlay_ && !editable()) {
        // The keys go on from the cell the mouse chose.
        const QPoint cell = cellAt(event->position().toPoint());
        if (cell.x() >= model_.FixedCols && cell.y() >= model_.FixedRows) setCurrent(cell.x(), cell.y());
    }
    if (editable()) {
        if (editor_) commitEditor();
        const QPoint cell = cellAt(event->position().toPoint());
        setCurrent(cell.x(), cell.y());
        setFocus(Qt::MouseFocusReason);
    }
    emit pressed(event->button(), event->modifiers());
}

void StringGridView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint cell = cellAt(event->position().toPoint());
    emit released(event->button(), event->modifiers(), cell.x(), cell.y());
}

void StringGridView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!editable()) return QWidget::mouseDoubleClickEvent(event);
    const QPoint cell = cellAt(event->position().toPoint());
    if (cell.x() < 0) return;
    setCurrent(cell.x(), cell.y());
    editorTyped_ = false;
    openEditor(ToDisplay(model_.Cell(cell.x(), cell.y())), false);
}

void StringGridView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The cursor starts on the first cell past the headers.
    if (keyboardPlay_ && (current_col_ < model_.FixedCols || current_row_ < model_.FixedRows))
        setCurrent(std::min(model_.FixedCols, model_.ColCount() - 1), std::min(model_.FixedRows, model_.RowCount() - 1));
    update(cellRect(current_col_, current_row_));
}

void StringGridView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update(cellRect(current_col_, current_row_));
}

bool StringGridView::playKey(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const auto moved = [this] {
        emit currentMoved(current_col_, current_row_);
        return true;
    };
    switch (event->key()) {
    case Qt::Key_Left: moveCurrent(Move::Left); return moved();
    case Qt::Key_Right: moveCurrent(Move::Right); return moved();
    case Qt::Key_Up: moveCurrent(Move::Up); return moved();
    case Qt::Key_Down: moveCurrent(Move::Down); return moved();
    case Qt::Key_Home: setCurrent(std::min(model_.FixedCols, model_.ColCount() - 1), current_row_); return moved();
    case Qt::Key_End: setCurrent(model_.ColCount() - 1, current_row_); return moved();
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Menu: {
        if (event->isAutoRepeat()) return true; // a held key releases once
        const Qt::MouseButton button = event->key() == Qt::Key_Menu ? Qt::RightButton : Qt::LeftButton;
        emit pressed(button, mods);
        emit released(button, mods, current_col_, current_row_);
        return true;
    }
    default: return false;
    }
}

void StringGridView::keyPressEvent(QKeyEvent* event) {
    if (!editable() && keyboardPlay_ && playKey(event)) return;
    if (!editable()) return QWidget::keyPressEvent(event);
    const int cols = model_.ColCount(), rows = model_.RowCount();
    switch (event->key()) {
    case Qt::Key_Left: return setCurrent(std::max(0, current_col_ - 1), current_row_);
    case Qt::Key_Right: return setCurrent(std::min(cols - 1, current_col_ + 1), current_row_);
    case Qt::Key_Up: return setCurrent(current_col_, std::max(0, current_row_ - 1));
    case Qt::Key_Down: return setCurrent(current_col_, std::min(rows - 1, current_row_ + 1));
    case Qt::Key_Home: return setCurrent(0, current_row_);
    case Qt::Key_End: return setCurrent(cols - 1, current_row_);
    case Qt::Key_F2:
    case Qt::Key_Return:
    case Qt::Key_Enter: editorTyped_ = false; return openEditor(ToDisplay(model_.Cell(current_col_, current_row_)), false);
    default: break;
    }
    const QString text = event->text();
    if (!text.isEmpty() && text[0].isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        editorTyped_ = true;
        return openEditor(text, false); // typing replaces the cell's text
    }
    QWidget::keyPressEvent(event);
}

bool StringGridView::event(QEvent* event) {
    // A text cut short by its cell shows in full in a tooltip.
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QPoint cell = cellAt(help->pos());
        QString full = fullTextIfCut(cell.x(), cell.y());
        if (full.isEmpty() && cellToolTip_ && cell.x() >= 0) full = cellToolTip_(cell.x(), cell.y());
        if (full.isEmpty()) QToolTip::hideText();
        else QToolTip::showText(help->globalPos(), full, this, cellRect(cell.x(), cell.y()));
        return true;
    }
    // Tab moves between the cells of an editable grid, as in a table editor, not out of it.
    if (event->type() == QEvent::KeyPress && editable()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            moveCurrent(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier) ? Move::Next : Move::Previous);
            return true;
        }
    }
    return QWidget::event(event);
}

void StringGridView::moveCurrent(Move move) {
    const int cols = model_.ColCount(), rows = model_.RowCount();
    const int firstCol = std::min(model_.FixedCols, cols - 1), firstRow = std::min(model_.FixedRows, rows - 1);
    int col = current_col_, row = current_row_;
    switch (move) {
    case Move::Left: col = std::max(firstCol, col - 1); break;
    case Move::Right: col = std::min(cols - 1, col + 1); break;
    case Move::Up: row = std::max(firstRow, row - 1); break;
    case Move::Down: row = std::min(rows - 1, row + 1); break;
    case Move::Next: // along the row, then to the start of the next one
        if (col + 1 < cols) ++col;
        else if (row + 1 < rows) col = firstCol, ++row;
        break;
    case Move::Previous:
        if (col > firstCol) --col;
        else if (row > firstRow) col = cols - 1, --row;
        break;
    }
    setCurrent(col, row);
}

void StringGridView::openEditor(const QString& startText, bool selectAll) {
    if (current_col_ >= model_.ColCount() || current_row_ >= model_.RowCount()) return;
    if (!editor_) {
        editor_ = new QLineEdit(this);
        editor_->setObjectName(QStringLiteral("editor"));
        editor_->setFrame(false);
        editor_->installEventFilter(this);
    }
    editCol_ = current_col_;
    editRow_ = current_row_;
    editor_->setFont(cellFont());
    editor_->setGeometry(cellRect(editCol_, editRow_));
    editor_->setText(startText);
    if (selectAll) editor_->selectAll(); else editor_->end(false);
    editor_->show();
    editor_->setFocus(Qt::OtherFocusReason);
}

void StringGridView::commitEditor() {
    if (!editor_ || editCol_ < 0) return;
    const int col = editCol_, row = editRow_;
    model_.SetCell(col, row, FromDisplay(editor_->text()));
    closeEditor();
    refresh();
    emit edited(col, row);
}

void StringGridView::closeEditor() {
    if (!editor_) return;
    const QRect rect = cellRect(editCol_, editRow_);
    editCol_ = editRow_ = -1;
    QLineEdit* editor = editor_;
    editor_ = nullptr;
    editor->removeEventFilter(this);
    editor->setObjectName(QString()); // only the open editor goes by that name
    editor->hide();
    editor->deleteLater();
    setFocus(Qt::OtherFocusReason);
    update(rect);
}

bool StringGridView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_) {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Confirming keys commit the typing into its own cell and then move, as in a table
            // editor; Left and Right move the text cursor while it has room, unless the editor
            // was opened by typing over the cell.
            const bool atStart = editor_->cursorPosition() == 0 && !editor_->hasSelectedText();
            const bool atEnd = editor_->cursorPosition() == editor_->text().size() && !editor_->hasSelectedText();
            const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
            std::optional<Move> move;
            switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter: move = Move::Down; break;
            case Qt::Key_Tab: move = key->modifiers() & Qt::ShiftModifier ? Move::Previous : Move::Next; break;
            case Qt::Key_Backtab: move = Move::Previous; break;
            case Qt::Key_Up: if (plain) move = Move::Up; break;
            case Qt::Key_Down: if (plain) move = Move::Down; break;
            case Qt::Key_Left: if (plain && (editorTyped_ || atStart)) move = Move::Left; break;
            case Qt::Key_Right: if (plain && (editorTyped_ || atEnd)) move = Move::Right; break;
            default: break;
            }
            if (move) {
                commitEditor();
                moveCurrent(*move);
                return true;
            }
            if (key->key() == Qt::Key_Escape) {
                closeEditor();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            commitEditor();
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace ui
