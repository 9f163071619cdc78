#include "StringGridView.h"

#include "Cp1250.h"
#include "GridPainter.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <tuple>

namespace ui {

StringGridView::StringGridView(puzzle::StringGrid& model, Style style, QWidget* parent)
    : QWidget(parent), model_(model), style_(style) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    refresh();
}

void StringGridView::setCellSize(int width, int height) {
    cellWidth_ = width;
    cellHeight_ = height;
    refresh();
}

void StringGridView::setMinimumCellSize(int width, int height) {
    minWidth_ = std::max(1, width);
    minHeight_ = std::max(1, height);
    refresh();
}

void StringGridView::setFirstColumnWidth(int width) {
    firstColWidth_ = width;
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

QSize StringGridView::sizeHint() const {
    const int cols = model_.ColCount(), rows = model_.RowCount();
    return {colLeft(cols - 1) + colWidth(cols - 1) + 1, rows * (rowHeight() + 1) + 1};
}

QFont StringGridView::cellFont() const {
    return CellFont(model_.FontSize, std::min(textPixels_, std::max(6, rowHeight() - 2)));
}

void StringGridView::refresh() {
    const int cols = model_.ColCount(), rows = model_.RowCount();
    const QSize cell(colWidth(1), rowHeight());
    setEnabled(model_.Enabled);
    if (isVisible() != model_.Visible && (parentWidget() == nullptr || parentWidget()->isVisible() || !model_.Visible))
        setVisible(model_.Visible);
    if (!editable() && editor_) closeEditor();
    const bool whole = cols != shownCols_ || rows != shownRows_ || cell != shownCell_ ||
                       model_.Enabled != shownEnabled_ || size() != sizeHint();
    if (whole) {
        shownCols_ = cols;
        shownRows_ = rows;
        shownCell_ = cell;
        shownEnabled_ = model_.Enabled;
        shownTexts_.assign(static_cast<std::size_t>(cols) * rows, std::string());
        for (int c = 0; c < cols; ++c)
            for (int r = 0; r < rows; ++r) shownTexts_[static_cast<std::size_t>(c) * rows + r] = model_.Cell(c, r);
        setFixedSize(sizeHint());
        update();
        return;
    }
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < rows; ++r) {
            std::string& shown = shownTexts_[static_cast<std::size_t>(c) * rows + r];
            const std::string& now = model_.Cell(c, r);
            if (shown != now) {
                shown = now;
                update(cellRect(c, r));
            }
        }
}

void StringGridView::setHighlights(const std::vector<Highlight>& highlights) {
    for (const Highlight& h : highlights_) update(cellRect(h.col, h.row));
    highlights_ = highlights;
    highlightAt_.clear();
    for (const Highlight& h : highlights_) {
        auto& colors = highlightAt_[{h.col, h.row}];
        (h.kind == HighlightKind::Tint ? colors.first : colors.second) = h.color;
        update(cellRect(h.col, h.row));
    }
}

void StringGridView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.fillRect(event->rect(), GridLineColor());
    const QFont normal = cellFont();
    QFont bold = normal;
    bold.setBold(true);
    const int cols = model_.ColCount(), rows = model_.RowCount();
    const QRect exposed = event->rect();
    const QRegion& region = event->region();
    const bool scattered = region.rectCount() > 1;
    const int firstRow = std::max(0, exposed.top() / (rowHeight() + 1));
    const int lastRow = std::min(rows - 1, exposed.bottom() / (rowHeight() + 1));
    for (int c = 0; c < cols; ++c) {
        const QRect column(colLeft(c), 0, colWidth(c), height());
        if (!column.intersects(exposed)) continue;
        for (int r = firstRow; r <= lastRow; ++r) {
            const QRect rect = cellRect(c, r);
            if (scattered && !region.intersects(rect)) continue;
            CellPaint how;
            how.logicGrid = style_ == Style::LogicGrid;
            how.fixed = c < model_.FixedCols || r < model_.FixedRows;
            how.enabled = model_.Enabled;
            how.focusFrame = editable() && hasFocus() && c == current_col_ && r == current_row_;
            how.showText = !(c == editCol_ && r == editRow_ && editor_);
            if (!highlightAt_.empty())
                if (const auto highlight = highlightAt_.find({c, r}); highlight != highlightAt_.end())
                    std::tie(how.tint, how.outline) = highlight->second;
            PaintCell(p, rect, model_.Cell(c, r), how, normal, bold);
        }
    }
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
    openEditor(ToDisplay(model_.Cell(cell.x(), cell.y())), false);
}

void StringGridView::keyPressEvent(QKeyEvent* event) {
    if (!editable()) return QWidget::keyPressEvent(event);
    const int cols = model_.ColCount(), rows = model_.RowCount();
    switch (event->key()) {
    case Qt::Key_Left: return setCurrent(std::max(0, current_col_ - 1), current_row_);
    case Qt::Key_Right: return setCurrent(std::min(cols - 1, current_col_ + 1), current_row_);
    case Qt::Key_Up: return setCurrent(current_col_, std::max(0, current_row_ - 1));
    case Qt::Key_Down: return setCurrent(current_col_, std::min(rows - 1, current_row_ + 1));
    case Qt::Key_F2:
    case Qt::Key_Return:
    case Qt::Key_Enter: return openEditor(ToDisplay(model_.Cell(current_col_, current_row_)), false);
    default: break;
    }
    const QString text = event->text();
    if (!text.isEmpty() && text[0].isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return openEditor(text, false); // typing replaces the cell's text
    QWidget::keyPressEvent(event);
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
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                commitEditor();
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
