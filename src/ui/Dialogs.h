// The program's file choosers and questions, in one place, so that the script driver can answer
// them in place of a person.
#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

class QPrinter;
class QWidget;

namespace ui {

// Answers for the dialogs, queued by the script driver. A dialog that finds its queue empty is
// cancelled; a question is reported through `questionAsked` before it is answered.
struct DialogScript {
    std::deque<QString> files;
    std::deque<QMessageBox::StandardButton> answers;
    std::function<void(const QString&)> questionAsked;
};

// The program's dialogs: shown to a person, or, while a script is given, answered from it (the
// script driver's and the tests' answers) instead of shown.
class Dialogs {
public:
    explicit Dialogs(DialogScript* script = nullptr) : script_(script) {}
    void setScript(DialogScript* script) { script_ = script; }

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

    DialogScript* script_;
};

} // namespace ui
