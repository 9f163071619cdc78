#include "ui/Widgets.h"

#include "ui/Cp1250.h"

namespace ui {

EditView::EditView(puzzle::EditBox& model, QWidget* parent) : QLineEdit(parent), model_(model) {
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) { model_.Text = FromDisplay(text); });
    refresh();
}

void EditView::refresh() {
    if (FromDisplay(text()) != model_.Text) setText(ToDisplay(model_.Text));
    const QColor color(QRgb(0xFF000000u | model_.Color));
    QPalette p = palette();
    if (p.color(QPalette::Base) != color) {
        p.setColor(QPalette::Base, color);
        setPalette(p);
    }
}

} // namespace ui
