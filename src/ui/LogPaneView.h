// A view of a log pane: an editable text box without word wrap whose lines are the pane's
// physical lines. What the program writes is shown line by line from the first changed line on;
// what a person types goes back into the pane as part of its text.
#pragma once

#include "LogPane.h"

#include <QPlainTextEdit>

namespace ui {

class LogPaneView : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit LogPaneView(puzzle::LogPane& model, QWidget* parent = nullptr);

    puzzle::LogPane& model() { return model_; }

    // Shows the lines the program changed since the last look.
    void refresh();

private:
    void takeTyping(int position, int removed, int added);

    puzzle::LogPane& model_;
    bool showing_ = false;
};

} // namespace ui
