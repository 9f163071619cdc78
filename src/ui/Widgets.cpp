#include "ui/Widgets.h"

#include "ui/Cp1250.h"

namespace ui {

EditView::EditView(puzzle::EditBox& model, QWidget* parent) : QLineEdit(parent), model_(model) {
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) { model_.Text = shownText_ = FromDisplay(text); });
    refresh();
}

void EditView::refresh() {
    // Every action refreshes every box of the three windows; most are as they were.
    if (shown_ && model_.Text == shownText_ && model_.Color == shownColor_) return;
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

} // namespace ui
