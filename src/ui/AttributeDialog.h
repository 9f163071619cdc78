// The attribute dialog: a name for each attribute, and for an ordered attribute a number for each
// value, offered from the value labels ("$25" 25) or as the positions 1 to R.
#pragma once

#include "ui/Dialogs.h"
#include "engine/Puzzle.h"

#include <QDialog>

#include <cstdint>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {

// What keeps a choice from being the puzzle's names and numbers (wrong counts, numbers repeated
// or beyond 10^9), worded for the person; empty when nothing does.
QString AttributeChoiceProblem(const engine::Puzzle& puzzle, const AttributeChoice& choice);

class AttributeDialog : public QDialog {
    Q_OBJECT
public:
    // Shows the puzzle's names and numbers for its counts and labels. An attribute without numbers
    // is offered its labels' numbers, or else the positions 1 to R, once it is made ordered.
    AttributeDialog(const engine::Puzzle& puzzle, QWidget* parent);

    // The choice the fields make; meaningful while problem() is empty.
    AttributeChoice choice() const;
    // What is wrong with the fields, as the dialog shows it; empty when they make a choice.
    QString problem() const;

private:
    struct Row {
        QLineEdit* name;
        QCheckBox* ordered;
        QPushButton* fromLabels;
        QPushButton* positions;
        std::vector<QLineEdit*> numbers;
        std::vector<std::int64_t> labelNumbers; // empty when the labels hold none
    };
    void fill(const Row& row, const std::vector<std::int64_t>& numbers);
    // Shows the problem and lets "V redu" through only without one.
    void showProblem();

    engine::Puzzle puzzle_;
    std::vector<Row> rows_;
    QLabel* message_;
    QPushButton* ok_;
};

// Asks for the names and numbers of the puzzle's attributes, starting from its own; false when the
// person cancelled. While a script answers the program's dialogs, its next queued choice is taken
// instead.
bool EditAttributes(QWidget* parent, const Dialogs& dialogs, const engine::Puzzle& puzzle, AttributeChoice& choice);

} // namespace ui
