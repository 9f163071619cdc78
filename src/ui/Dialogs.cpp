/*
 * Builds and runs the program's modal dialogs and the small parts they share: button rows, message
 * lines and translated button words. Each method of Dialogs looks at script_ first and, when it is
 * set, returns without showing a window, either from the script's queues or with a fixed result.
 * Otherwise the dialog lives on the stack for the length of exec, and file choosers pass their
 * result through remembered, so that the next one starts in the same folder.
 */
#include "ui/Dialogs.h"

#include "ui/Language.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPalette>
#include <QLineEdit>
#include <QPushButton>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace ui {

// Takes the path at the front of the queue, so each one answers a single chooser; an empty queue
// gives the empty text that also means cancelled. script_ must not be null here, which both
// callers check first.
QString Dialogs::nextScriptedFile() {
    if (script_->files.empty()) return {};
    QString path = script_->files.front();
    script_->files.pop_front();
    return path;
}

QPushButton* AddOkCancel(QDialog* dialog, QBoxLayout* layout) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("ok"));
    QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
    // After the box's own, which it sets again on a switch before its children hear of it.
    SetTexts(buttons, [ok, cancel] {
        ok->setText(QObject::tr("V redu"));
        cancel->setText(QObject::tr("Prekliči"));
    });
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
    return ok;
}

// box.button gives null for a button the box does not have, so one list serves every box. The
// standard buttons must already be in the box, since those added later keep Qt's words.
void WordButtons(QMessageBox& box) {
    const std::pair<QMessageBox::StandardButton, QString> words[] = {
        {QMessageBox::Ok, QObject::tr("V redu")},       {QMessageBox::Cancel, QObject::tr("Prekliči")},
        {QMessageBox::Yes, QObject::tr("&Da")},         {QMessageBox::No, QObject::tr("&Ne")},
        {QMessageBox::Save, QObject::tr("&Shrani")},    {QMessageBox::Discard, QObject::tr("&Zavrzi")},
        {QMessageBox::Close, QObject::tr("&Zapri")},
    };
    for (const auto& [which, text] : words)
        if (QAbstractButton* button = box.button(which)) button->setText(text);
}

QLabel* AddMessageLine(QDialog* dialog, QBoxLayout* layout) {
    auto* line = new QLabel(dialog);
    line->setObjectName(QStringLiteral("message"));
    line->setWordWrap(true);
    line->setTextFormat(Qt::PlainText);
    layout->addWidget(line);
    return line;
}

void ShowMessage(QLabel* line, const QString& text, bool fault) {
    // A palette, not a style sheet: a style sheet re-polishes the label at every change.
    QPalette palette = line->palette();
    // Only WindowText is changed, so PlaceholderText keeps its grey and a line that was red can
    // turn back into a hint.
    palette.setColor(QPalette::WindowText, fault ? QColor(0xb0, 0x00, 0x00) : palette.color(QPalette::PlaceholderText));
    line->setPalette(palette);
    line->setText(text);
}

void ShowRefusal(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), text, QMessageBox::Ok, parent);
    // Plain text keeps Qt from reading markup into a message that happens to contain tags, such as
    // a name with angle brackets.
    box.setTextFormat(Qt::PlainText);
    WordButtons(box);
    box.exec();
}

// With the last folder /a, a suggested b.txt gives /a/b.txt, an empty suggestion gives /a itself,
// and /c/b.txt is returned unchanged.
QString StartPath(const QString& suggested, const QString& lastFolder) {
    if (QFileInfo(suggested).isAbsolute()) return suggested;
    const QString folder =
        !lastFolder.isEmpty() ? lastFolder : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return suggested.isEmpty() ? folder : QDir(folder).filePath(suggested);
}

QString Dialogs::chooseFileToOpen(QWidget* parent, const QString& caption, const QString& filter) {
    if (script_) return nextScriptedFile();
    return remembered(QFileDialog::getOpenFileName(parent, caption, StartPath({}, lastFolder_), filter));
}

QString Dialogs::chooseFileToSave(QWidget* parent, const QString& caption, const QString& filter, const QString& suggested) {
    if (script_) return nextScriptedFile();
    return remembered(QFileDialog::getSaveFileName(parent, caption, StartPath(suggested, lastFolder_), filter));
}

// A cancelled chooser gives an empty path, which must not wipe the folder noted before. Scripted
// paths do not come through here, so they leave lastFolder_ alone.
QString Dialogs::remembered(const QString& path) {
    if (!path.isEmpty()) lastFolder_ = QFileInfo(path).absolutePath();
    return path;
}

bool Dialogs::askText(QWidget* parent, const QString& caption, const QString& label, QString& text) {
    if (script_) return true;
    QDialog dialog(parent);
    dialog.setWindowTitle(caption);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(label, &dialog));
    auto* edit = new QLineEdit(text, &dialog);
    edit->setObjectName(QStringLiteral("text"));
    edit->setMinimumWidth(320);
    edit->selectAll();
    layout->addWidget(edit);
    AddOkCancel(&dialog, layout);
    if (dialog.exec() != QDialog::Accepted) return false;
    // Reached only after acceptance, so a cancelled dialog leaves the caller's text untouched.
    text = edit->text();
    return true;
}

void Dialogs::showPrintPreview(QWidget* parent, const QString& caption, const std::function<void(QPrinter*)>& paint) {
    if (script_) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    // Puts the painter's origin at the corner of the paper instead of the printable area, so paint
    // has to keep its own margins.
    printer.setFullPage(true);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(caption);
    dialog.resize(820, 960);
    // The preview asks for the pages again when its page settings change, and again for printing,
    // so paint may run several times and must draw the whole document each time.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, paint);
    dialog.exec();
}

QMessageBox::StandardButton Dialogs::ask(QWidget* parent, const QString& title, const QString& text,
                                         QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton) {
    if (script_) {
        if (script_->questionAsked) script_->questionAsked(text);
        if (script_->answers.empty()) return QMessageBox::Cancel;
        const QMessageBox::StandardButton answer = script_->answers.front();
        script_->answers.pop_front();
        // The answer is used up even when it does not fit: a queued Yes for a question with only
        // Save and Cancel is removed and gives Cancel, and the next question gets the answer after
        // it.
        return buttons.testFlag(answer) ? answer : QMessageBox::Cancel;
    }
    QMessageBox box(QMessageBox::Question, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    if (defaultButton != QMessageBox::NoButton) box.setDefaultButton(defaultButton);
    WordButtons(box);
    const int chosen = box.exec();
    // A result of 0 is NoButton, so it is turned into Cancel and callers need only one case for a
    // dismissed question. They may get Cancel even if it was not among the buttons they passed.
    return chosen == 0 ? QMessageBox::Cancel : static_cast<QMessageBox::StandardButton>(chosen);
}

} // namespace ui
