/*
 * Qt widgets that cut down on display work. The text box and the scroll bar remember what they
 * last showed and skip a refresh that would change nothing; the item delegate keeps measured sizes
 * and painted pictures for reuse; the button ends its press before it runs the action.
 */
#include "ui/Widgets.h"

#include "ui/Cp1250.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWidget>

#include <utility>

namespace ui {

EditView::EditView(puzzle::EditBox& model, QWidget* parent) : QLineEdit(parent), model_(model) {
    // textEdited comes only from the user's typing, not from setText, so refresh() cannot write
    // back into the model.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) { model_.Text = shownText_ = FromDisplay(text); });
    refresh();
}

void EditView::refresh() {
    // Every action refreshes every box of the three windows; most are as they were.
    if (shown_ && model_.Text == shownText_ && model_.Color == shownColor_) return;
    // setText moves the cursor to the end and drops the undo history, so a change of colour alone
    // must not reach it.
    if (!shown_ || model_.Text != shownText_) setText(ToDisplay(model_.Text));
    shownText_ = model_.Text;
    const QColor color(QRgb(0xFF000000u | model_.Color));
    QPalette p = palette();
    if (p.color(QPalette::Base) != color) {
        p.setColor(QPalette::Base, color);
        setPalette(p);
    }
    shownColor_ = model_.Color;
    shown_ = true;
}

// An item's own size hint, icon or background is not part of the keys, so items with one go to the
// base class.
bool KeepingItemDelegate::Keepable(const QStyleOptionViewItem& o, const QModelIndex& index) {
    return !index.data(Qt::SizeHintRole).isValid() && !(o.features & QStyleOptionViewItem::HasDecoration) &&
           o.backgroundBrush.style() == Qt::NoBrush;
}

// Font and style are not in the keys either: both caches hold for one pair of them and must be
// checked here before a lookup. The size limit empties both too.
void KeepingItemDelegate::forFontAndStyle(const QStyleOptionViewItem& o) const {
    const QStyle* style = o.widget ? o.widget->style() : nullptr;
    if (o.font == font_ && style == style_ && sizes_.size() <= 4096) return;
    sizes_.clear();
    pictures_.clear();
    font_ = o.font;
    style_ = style;
}

QSize KeepingItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem o = option;
    initStyleOption(&o, index);
    if (!Keepable(o, index)) return QStyledItemDelegate::sizeHint(option, index);
    forFontAndStyle(o);
    const Key key{o.text, o.rect.size(), int(o.features), int(o.displayAlignment), int(o.textElideMode)};
    if (const auto found = sizes_.constFind(key); found != sizes_.cend()) return *found;
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    sizes_.insert(key, size);
    return size;
}

void KeepingItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem o = option;
    initStyleOption(&o, index);
    const auto* view = qobject_cast<const QAbstractItemView*>(o.widget);
    // Without a view there is no background colour to fill with, and an empty rectangle gives no
    // picture.
    if (!Keepable(o, index) || !view || o.rect.isEmpty()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    forFontAndStyle(o);
    const qreal ratio = painter->device()->devicePixelRatioF();
    // The position is in the key, so the same text in two rows makes two pictures.
    const Key key{o.text,       o.rect.size(),          int(o.features),      int(o.displayAlignment), int(o.textElideMode),
                  int(o.state), int(o.checkState),      o.palette.cacheKey(), ratio,                   o.rect.topLeft()};
    auto found = pictures_.constFind(key);
    if (found == pictures_.cend()) {
        // Emptied before the insert, as clearing afterwards would leave found dangling.
        if (pictures_.size() >= 64) pictures_.clear();
        // The item as the style paints it over the list's background.
        QImage picture(o.rect.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        // Sizes are in device pixels, painting in logical ones: 200 x 20 at ratio 1.5 is a 300 x
        // 30 image.
        picture.setDevicePixelRatio(ratio);
        picture.fill(view->viewport()->palette().color(view->viewport()->backgroundRole()));
        QPainter p(&picture);
        p.translate(-option.rect.topLeft()); // painted where it stands: the style's gradients are placed by the item's rectangle
        QStyledItemDelegate::paint(&p, option, index);
        p.end();
        found = pictures_.insert(key, picture);
    }
    painter->drawImage(option.rect.topLeft(), *found);
}

// Checkable and auto-repeating buttons, other mouse buttons and releases outside keep Qt's own
// handling.
void ActionButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !isDown() || isCheckable() || autoRepeat() ||
        !hitButton(event->position().toPoint())) {
        QPushButton::mouseReleaseEvent(event);
        return;
    }
    setDown(false);                         // asks for a repaint, which comes with the action's
    QPushButton::mouseReleaseEvent(event);  // a button that is not down only ends the press
    event->accept();
    // A slot of released() may delete the button; clicked() is then not sent.
    const QPointer<ActionButton> alive(this);
    emit released();
    if (alive) emit clicked(false);
}

// The slider counts by its pixel rectangle, so a value step too small to move it leaves the look
// equal.
QuietScrollBar::Look QuietScrollBar::look() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return {option.rect, style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this),
            option.sliderValue == option.minimum, option.sliderValue == option.maximum, int(option.state),
            int(option.activeSubControls)};
}

void QuietScrollBar::sliderChange(SliderChange change) {
    if (held_ > 0) changedWhileHeld_ = true;
    else if (look() != painted_) QScrollBar::sliderChange(change); // asks for a repaint
}

QuietScrollBar::Hold::Hold(QScrollBar* bar) : bar_(qobject_cast<QuietScrollBar*>(bar)) {
    if (bar_) ++bar_->held_;
}

QuietScrollBar::Hold::~Hold() {
    // Holds nest: only the last one to end acts, and many changes become one call, which still
    // compares the looks.
    if (!bar_ || --bar_->held_ > 0 || !std::exchange(bar_->changedWhileHeld_, false)) return;
    bar_->sliderChange(SliderValueChange);
}

void QuietScrollBar::paintEvent(QPaintEvent* event) {
    // Taken when painting, so later changes are compared with what is on screen.
    painted_ = look();
    QScrollBar::paintEvent(event);
}

} // namespace ui

