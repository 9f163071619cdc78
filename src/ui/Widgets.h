// Small views of plain controls: a single-line edit bound to an EditBox.
#pragma once

#include "forms/Controls.h"

#include <QLineEdit>

namespace ui {

class EditView : public QLineEdit {
    Q_OBJECT
public:
    EditView(puzzle::EditBox& model, QWidget* parent);
    // Shows the model's text and colour.
    void refresh();
    const puzzle::EditBox& model() const { return model_; }

private:
    puzzle::EditBox& model_;
    // What the box shows: the model's text and colour at the last refresh, or as typed.
    bool shown_ = false;
    std::string shownText_;
    std::uint32_t shownColor_ = 0;
};

} // namespace ui
