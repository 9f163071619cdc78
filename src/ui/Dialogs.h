// The program's file choosers and questions, in one place, so that the script driver can answer
// them in place of a person.
#pragma once

#include "engine/Puzzle.h"

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

class QBoxLayout;
class QDialog;
class QLabel;
class QPrinter;
class QPushButton;
class QWidget;

namespace ui {

// The attributes' names and numbers, as the puzzle file holds them (engine::Puzzle's fields): what
// the attribute dialog answers.
struct AttributeChoice {
    std::vector<std::string> names;                 // [attribute], code page 1250; empty = none named
    std::vector<std::vector<std::int64_t>> numbers; // [attribute][value]; [] = not ordered; empty = none
    bool operator==(const AttributeChoice&) const = default;
};

// Answers for the dialogs, queued by the script driver. A dialog that finds its queue empty is
// cancelled; a question is reported through `questionAsked` before it is answered. A queued
// attribute choice or clue is taken as if a person had entered it: one that the dialog would
// refuse is refused with a message box, and the dialog is cancelled.
struct DialogScript {
    std::deque<QString> files;
    std::deque<QMessageBox::StandardButton> answers;
    std::deque<AttributeChoice> attributes;
    std::deque<engine::PuzzleClue> clues;
    std::function<void(const QString&)> questionAsked;
};

// Words a message box's standard buttons in the program's language: Qt words them through its own
// catalogue, which the program does not ship, so they would stay English in Slovenian.
void WordButtons(QMessageBox& box);

// Where a file chooser starts: at the suggested path when it is absolute (beside the work's file),
// else in the folder of the file chosen last, else in the user's documents.
QString StartPath(const QString& suggested, const QString& lastFolder);

// The program's dialogs: shown to a person, or, while a script is given, answered from it (the
// script driver's and the tests' answers) instead of shown.
class Dialogs {
public:
    explicit Dialogs(DialogScript* script = nullptr) : script_(script) {}
    void setScript(DialogScript* script) { script_ = script; }
    // The script that answers the dialogs, or nullptr while a person does.
    DialogScript* script() const { return script_; }

    // A path to open or to save to, or an empty text when the person cancelled.
    QString chooseFileToOpen(QWidget* parent, const QString& caption, const QString& filter);
    QString chooseFileToSave(QWidget* parent, const QString& caption, const QString& filter,
                             const QString& suggested = {});

    // Asks for a line of text, offering `text` and replacing it with the answer; false when the
    // person cancelled. While a script answers the dialogs, the question is skipped and `text`
    // stays as it is.
    bool askText(QWidget* parent, const QString& caption, const QString& label, QString& text);

    // Shows Qt's print preview of what paint draws on a printer, with its print button. Skipped
    // while a script answers the dialogs.
    void showPrintPreview(QWidget* parent, const QString& caption, const std::function<void(QPrinter*)>& paint);

    // Asks a question with the given buttons; the button chosen, Cancel when dismissed (or when a
    // scripted answer is not one of the buttons).
    QMessageBox::StandardButton ask(QWidget* parent, const QString& title, const QString& text,
                                    QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

private:
    QString nextScriptedFile();
    QString remembered(const QString& path); // notes the chosen file's folder

    DialogScript* script_;
    QString lastFolder_;
};

// Adds the row of "V redu" and "Prekliči", which accept and reject the dialog; the "V redu" button.
QPushButton* AddOkCancel(QDialog* dialog, QBoxLayout* layout);

// Adds the line under a dialog's fields that says what keeps them from an answer.
QLabel* AddMessageLine(QDialog* dialog, QBoxLayout* layout);
// Shows `text` on that line: in red for a fault, in grey for a hint of what is still to do.
void ShowMessage(QLabel* line, const QString& text, bool fault = true);

// Tells of a refused answer in a message box (the driver prints it).
void ShowRefusal(QWidget* parent, const QString& text);

} // namespace ui
