#include "Dialogs.h"

#include <QFileDialog>

namespace ui {

namespace {
DialogScript* script = nullptr;

QString NextScriptedFile() {
    if (script->files.empty()) return {};
    QString path = script->files.front();
    script->files.pop_front();
    return path;
}
} // namespace

void SetDialogScript(DialogScript* s) { script = s; }

QString ChooseFileToOpen(QWidget* parent, const QString& caption, const QString& filter) {
    if (script) return NextScriptedFile();
    return QFileDialog::getOpenFileName(parent, caption, {}, filter);
}

QString ChooseFileToSave(QWidget* parent, const QString& caption, const QString& filter, const QString& suggested) {
    if (script) return NextScriptedFile();
    return QFileDialog::getSaveFileName(parent, caption, suggested, filter);
}

QMessageBox::StandardButton Ask(QWidget* parent, const QString& title, const QString& text,
                                QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton) {
    if (script) {
        if (script->questionAsked) script->questionAsked(text);
        if (script->answers.empty()) return QMessageBox::Cancel;
        const QMessageBox::StandardButton answer = script->answers.front();
        script->answers.pop_front();
        return buttons.testFlag(answer) ? answer : QMessageBox::Cancel;
    }
    QMessageBox box(QMessageBox::Question, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    if (defaultButton != QMessageBox::NoButton) box.setDefaultButton(defaultButton);
    const int chosen = box.exec();
    return chosen == 0 ? QMessageBox::Cancel : static_cast<QMessageBox::StandardButton>(chosen);
}

} // namespace ui
