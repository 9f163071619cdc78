// The clue editor: a clue of any kind made from the puzzle's values, with its sentence shown as it
// will read. It opens empty for a new clue or with a clue to change.
#pragma once

#include "ui/Language.h"
#include "engine/ClueCheck.h"
#include "engine/Puzzle.h"
#include "ui/Dialogs.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QSpinBox;
class QStandardItemModel;

namespace ui {

// The clue as a sentence, code page 1250 ("Ana je z $25.").
using ClueSentence = std::function<std::string(const engine::PuzzleClue&)>;
// Why the program refuses a well-formed clue ("false for the hidden solution: ..."); empty when it
// takes it.
using ClueRefusal = std::function<QString(const engine::PuzzleClue&)>;

// A fault of a clue (engine::CheckClue) worded for the person, naming the values by their labels.
QString ClueFaultText(const engine::Puzzle& puzzle, const engine::PuzzleClue& clue, engine::ClueFault fault);

class ClueEditor : public QDialog {
    Q_OBJECT
public:
    // For the puzzle's counts, labels, names and numbers; `clue` (nullptr for a new one) fills the
    // fields, a cell clue as "is" (DA) or "not" (NE) between its two values.
    ClueEditor(const engine::Puzzle& puzzle, const engine::PuzzleClue* clue, ClueSentence sentence,
               ClueRefusal refusal, QWidget* parent);

    // The clue the fields make; none while a value it needs is not chosen.
    std::optional<engine::PuzzleClue> clue() const;

private:
    struct Row {
        QLabel* caption;
        QWidget* fields;
    };
    Row addRow(QGridLayout* grid, const char* name);
    QComboBox* addValueBox(QWidget* row, const QString& name);
    // `count` boxes NAME1, NAME2 ... in lines of `perLine`, in place of the row's fields.
    std::vector<QComboBox*> addValueBoxes(QWidget* row, const QString& name, int count, int perLine, Text tip);
    // Makes the boxes of the kind's own rows, the first time the kind is chosen.
    void buildBoxes(engine::ClueKind kind);
    void fill(const engine::PuzzleClue& clue);
    engine::ClueKind kind() const;
    // Shows the rows of the chosen kind with their captions.
    void showKind();
    // Shows the sentence or what keeps the fields from a clue, and lets "V redu" through only for a
    // clue that is well formed and not refused.
    void update();

    engine::Puzzle puzzle_;
    ClueSentence sentence_;
    ClueRefusal refusal_;
    QStandardItemModel* values_; // every combo box of values lists the same values
    QComboBox* kindBox_;
    QComboBox *a_, *b_, *by_;
    QSpinBox* amount_;
    std::vector<QComboBox*> options_, first_, second_, different_; // empty until their kind is chosen
    Row aRow_, byRow_, amountRow_, bRow_, optionsRow_, firstRow_, secondRow_, differentRow_;
    QLabel* sentenceText_;
    QLabel* message_;
    QPushButton* ok_;
};

// Asks for a clue, starting from `clue` when it is given; none when the person cancelled. While the
// script answers the dialogs, its next queued clue is taken instead, refused as the editor refuses.
std::optional<engine::PuzzleClue> EditClue(QWidget* parent, const Dialogs& dialogs, const engine::Puzzle& puzzle,
                                           const engine::PuzzleClue* clue, const ClueSentence& sentence,
                                           const ClueRefusal& refusal);

} // namespace ui
