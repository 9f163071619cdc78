#include "ui/StatusLine.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace ui {

StatusLine::StatusLine(QWidget* parent, int lines) : QWidget(parent), lines_(lines) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void StatusLine::setText(const QString& text) {
    if (text == text_) return;
    const QRect was = textRect_;
    text_ = text;
    textRect_ = textRect(text_); // one layout of the text gives both its place and its height
    const int height = heightForText(textRect_.height());
    if (height != heightShown_) {
        heightShown_ = height;
        updateGeometry();
        update();
        return;
    }
    // Antialiased glyphs may reach a pixel past the metrics' box.
    update((was | textRect_).adjusted(-2, -2, 2, 2));
}

QRect StatusLine::textRect(const QString& text) const {
    if (text.isEmpty()) return {};
    return fontMetrics().boundingRect(contentsRect(), kFlags, text);
}

int StatusLine::heightForWidth(int width) const {
    const QMargins m = contentsMargins();
    const int room = std::max(1, width - m.left() - m.right());
    return heightForText(text_.isEmpty() ? 0 : fontMetrics().boundingRect(0, 0, room, 2000, kFlags, text_).height());
}

int StatusLine::heightForText(int textHeight) const {
    const QMargins m = contentsMargins();
    return std::max(lines_ * fontMetrics().lineSpacing(), textHeight) + m.top() + m.bottom();
}

QSize StatusLine::sizeHint() const {
    // As wide as the text on one line, but no wider than a line of about 80 characters.
    const QMargins m = contentsMargins();
    const int oneLine = fontMetrics().horizontalAdvance(text_) + m.left() + m.right();
    const int width = std::min(oneLine, 80 * fontMetrics().averageCharWidth());
    return {width, heightForWidth(width)};
}

QSize StatusLine::minimumSizeHint() const {
    // A long text wraps instead of widening the window.
    const int width = 8 * fontMetrics().averageCharWidth();
    return {width, heightForWidth(width)};
}

void StatusLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), kFlags, palette(), isEnabled(), text_, foregroundRole());
}

void StatusLine::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
        event->type() == QEvent::ContentsRectChange) {
        heightShown_ = -1;
        textRect_ = textRect(text_);
        updateGeometry();
        update();
    }
}

void StatusLine::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    heightShown_ = heightForWidth(width());
    textRect_ = textRect(text_);
}

} // namespace ui
