/*
 * Fills a menu with commands that export, preview or print a puzzle sheet or a solution sheet.
 * Each command asks canMake whether the work has what the sheet needs, lets makeSheet ask for a
 * title and build the sheet, and then renders it through SheetPdf or PaintSheet. The title typed
 * last serves all the commands and both kinds of sheet until workKey shows that the work has
 * changed. Cancelling the title ends a command without output.
 */
#include "ui/SheetCommands.h"

#include "ui/Language.h"
#include "ui/Sentences.h"

#include "ui/Cp1250.h"
#include "ui/Dialogs.h"
#include "ui/Document.h"
#include "files/SafeWrite.h"
#include "ui/SheetPages.h"
#include "ui/SystemErrors.h"
#include "ui/App.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace ui {

using sheets::Sheet;

SheetCommands::SheetCommands(App& app, QWidget* window, QMenu* menu, QAction* before)
    : QObject(window), app_(app), window_(window) {
    // Each action goes in front of the same "before" action, so the order of the calls below is
    // the order in the menu.
    const auto add = [&](const char* name, const char* text, const char* tip,
                         void (SheetCommands::*command)(Sheet::Kind), Sheet::Kind kind) {
        auto* action = new QAction(menu);
        action->setObjectName(QString::fromLatin1(name));
        // The texts arrive as literals marked with QT_TR_NOOP and are looked up by tr whenever
        // this function runs. It captures copies because the parameters of "add" are gone by then.
        SetTexts(menu, [action, text, tip] {
            action->setText(tr(text));
            action->setToolTip(tr(tip));
        });
        menu->insertAction(before, action);
        connect(action, &QAction::triggered, this, [this, command, kind] { (this->*command)(kind); });
    };
    add("ExportPuzzle", QT_TR_NOOP("Izvozi &uganko (PDF)..."), QT_TR_NOOP("Zapiše list z uganko v datoteko PDF"),
        &SheetCommands::exportSheet, Sheet::Kind::Puzzle);
    add("ExportSolution", QT_TR_NOOP("Izvozi &rešitev (PDF)..."), QT_TR_NOOP("Zapiše list z rešitvijo in dokazom v datoteko PDF"),
        &SheetCommands::exportSheet, Sheet::Kind::Solution);
    menu->insertSeparator(before);
    add("PreviewPuzzle", QT_TR_NOOP("Predogled uganke..."), QT_TR_NOOP("Pokaže list z uganko, kot bo natisnjen"),
        &SheetCommands::preview, Sheet::Kind::Puzzle);
    add("PreviewSolution", QT_TR_NOOP("Predogled rešitve..."), QT_TR_NOOP("Pokaže list z rešitvijo, kot bo natisnjen"),
        &SheetCommands::preview, Sheet::Kind::Solution);
    add("PrintPuzzle", QT_TR_NOOP("Natisni uganko"), QT_TR_NOOP("Natisne list z uganko na privzetem tiskalniku"),
        &SheetCommands::print, Sheet::Kind::Puzzle);
    add("PrintSolution", QT_TR_NOOP("Natisni rešitev"), QT_TR_NOOP("Natisne list z rešitvijo na privzetem tiskalniku"),
        &SheetCommands::print, Sheet::Kind::Solution);
    // The check mark is read in makeSheet, so a change affects the next sheet made, not one
    // already built.
    withProof_ = new QAction(menu);
    withProof_->setObjectName(QStringLiteral("SolutionProof"));
    SetTexts(menu, [this] {
        withProof_->setText(tr("Rešitev z dokazom"));
        withProof_->setToolTip(tr("Ali list z rešitvijo vsebuje tudi dokaz sestavljalca"));
    });
    withProof_->setCheckable(true);
    withProof_->setChecked(true);
    menu->insertAction(before, withProof_);
    menu->insertSeparator(before);
}

// Only a warning: the sheet is made all the same. Solution sheets pass silently, with or without
// conditions.
void SheetCommands::warnIfNothingToSolve(const Sheet& sheet) {
    if (sheet.kind != Sheet::Kind::Puzzle || !sheet.conditions.empty()) return;
    QMessageBox box(QMessageBox::Warning, App::title(),
                    tr("List z uganko nima nobenega pogoja, zato uganke z njim ni mogoče rešiti: najprej izberi "
                       "pogoje v oknu sestavljanje."),
                    QMessageBox::Ok, window_);
    box.setTextFormat(Qt::PlainText);
    WordButtons(box);
    box.exec();
}

void SheetCommands::showError(const QString& text) {
    QMessageBox box(QMessageBox::Critical, App::title(), text, QMessageBox::Ok, window_);
    // Messages can contain a file path; plain text keeps Qt from reading characters such as "<" in
    // it as markup.
    box.setTextFormat(Qt::PlainText);
    WordButtons(box);
    box.exec();
}

// Tells the user what is missing by itself, so a caller that gets false just returns.
bool SheetCommands::canMake(Sheet::Kind kind) {
    switch (sheets::WhatIsMissing(app_.program(), kind)) {
    case sheets::Missing::Grid:
        showError(tr("Uganka še nima mreže: najprej pritisni »zacni« v oknu sestavljanje."));
        return false;
    case sheets::Missing::Solution:
        showError(tr("Rešitve še ni: najprej pritisni »permutiraj« v glavnem oknu."));
        return false;
    case sheets::Missing::Nothing: break;
    }
    return true;
}

QString SheetCommands::workKey() const {
    // The work's file and its puzzle (counts, labels, hidden solution): New, Open or a new
    // puzzle in the same file changes it.
    const puzzle::MainForm& main = app_.program().Mainform;
    // With 2 attributes and 3 records the key is the path, "|2x3" and six parts of the form
    // "|hidden value:label". An edited label therefore changes the key too, and the remembered
    // title is dropped.
    QString key = app_.document().path() + QLatin1Char('|') + QString::number(main.AttrCount) + QLatin1Char('x') +
                  QString::number(main.RecCount);
    for (int a = 0; a < main.AttrCount; ++a)
        for (int v = 0; v < main.RecCount; ++v)
            key += QLatin1Char('|') + QString::number(main.HiddenRecord(a, v)) + QLatin1Char(':') +
                   ToDisplay(main.LabelTable().Cell(a, v));
    return key;
}

QString SheetFileName(sheets::Sheet::Kind kind, const QString& workPath) {
    const bool puzzle = kind == sheets::Sheet::Kind::Puzzle;
    if (workPath.isEmpty()) return puzzle ? SheetCommands::tr("uganka.pdf") : SheetCommands::tr("resitev.pdf");
    const QFileInfo work(workPath);
    // completeBaseName cuts only the last suffix: "zebra.v2.dat" gives "zebra.v2.pdf" in the same
    // folder.
    const QString name = puzzle ? work.completeBaseName() + QStringLiteral(".pdf")
                                : SheetCommands::tr("%1-resitev.pdf").arg(work.completeBaseName());
    return work.dir().filePath(name);
}

// Returns false when the title dialog is cancelled; the sheet and the remembered title then stay
// as they were on entering the dialog.
bool SheetCommands::makeSheet(Sheet::Kind kind, const QString& suggestedTitle, Sheet& sheet) {
    // The title typed last for this work; else the work file's name; else the suggestion.
    const QString work = app_.document().path();
    // Must come before the title is chosen, or a title typed for the previous work would be
    // proposed for this one.
    if (workKey() != titleWork_) {
        title_.clear();
        titleWork_ = workKey();
    }
    QString title = !title_.isEmpty() ? title_ : !work.isEmpty() ? QFileInfo(work).completeBaseName() : suggestedTitle;
    // The title goes in as the proposal and comes back as typed.
    if (!app_.dialogs().askText(window_, tr("Naslov"), tr("Naslov uganke na listu:"), title)) return false;
    title_ = title;
    sheet = sheets::MakeSheet(app_.program(), kind, FromDisplay(title), SentenceLanguage());
    // Set for either kind of sheet, whatever the kind needs.
    sheet.withProof = withProof_->isChecked();
    return true;
}

void SheetCommands::exportSheet(Sheet::Kind kind) {
    const bool puzzle = kind == Sheet::Kind::Puzzle;
    if (!canMake(kind)) return;
    // The path is asked before the title because its base name is the suggestion: with no
    // remembered title and no work file, "uganka.pdf" proposes "uganka".
    const QString path = app_.dialogs().chooseFileToSave(
        window_, puzzle ? tr("Izvozi uganko (PDF)") : tr("Izvozi rešitev (PDF)"), tr("Dokumenti PDF (*.pdf)"),
        SheetFileName(kind, app_.document().path()));
    if (path.isEmpty()) return;
    Sheet sheet;
    if (!makeSheet(kind, QFileInfo(path).completeBaseName(), sheet)) return;
    // The whole PDF is built in memory first, so the target file is not touched until the bytes
    // are complete.
    const QByteArray pdf = SheetPdf(sheet);
    files::WriteFailure why;
    // The writer takes a byte string, so the path is converted to the encoding Qt uses for file
    // names.
    const std::string bytes = QFile::encodeName(path).toStdString();
    if (files::WriteFileSafely(bytes, std::string_view(pdf.constData(), pdf.size()), &why) != files::WriteError::None) {
        showError(tr("Izvoz ni uspel: datoteke %1 ni mogoče zapisati (%2). Če je datoteka že obstajala, je ostala "
                     "nespremenjena.")
                      .arg(path, SystemErrorText(why.errnum)));
        return;
    }
    // Passes a function instead of a finished text, so the wording can be made again in another
    // language; it holds copies because this call's variables end with it.
    app_.mainWindow().showWording([puzzle, path] {
        return puzzle ? tr("Uganka je izvožena v %1.").arg(path) : tr("Rešitev je izvožena v %1.").arg(path);
    });
    // Comes after the file is written and reported, so the warning never holds back the export.
    warnIfNothingToSolve(sheet);
}

void SheetCommands::preview(Sheet::Kind kind) {
    Sheet sheet;
    if (!canMake(kind) || !makeSheet(kind, tr("Uganka"), sheet)) return;
    // Shown before the preview opens, unlike in export and print, where it follows the output.
    warnIfNothingToSolve(sheet);
    app_.dialogs().showPrintPreview(window_, kind == Sheet::Kind::Puzzle ? tr("Predogled uganke") : tr("Predogled rešitve"),
                                    [&sheet](QPrinter* printer) {
                                        QPainter painter(printer);
                                        PaintSheet(painter, *printer, sheet);
                                    });
}

QString SheetCommands::noPrinterText() { return tr("Tiskanje ni mogoče: ni privzetega tiskalnika."); }
QString SheetCommands::printerRefusedText() { return tr("Tiskanje ni uspelo: tiskalnik je zavrnil nalogo."); }

void SheetCommands::print(Sheet::Kind kind) {
    Sheet sheet;
    if (!canMake(kind) || !makeSheet(kind, tr("Uganka"), sheet)) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    // Puts the painter's origin at the corner of the paper instead of at the printer's margins.
    printer.setFullPage(true);
    printer.setDocName(ToDisplay(sheet.title));
    // A set print file replaces the printer: the output becomes a PDF there, and no default
    // printer is needed.
    if (!app_.printFile().isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(app_.printFile());
    } else {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull()) return showError(noPrinterText());
        printer.setPrinterName(info.printerName());
    }
    QPainter painter;
    // begin fails when the printer cannot start the job; nothing has been painted at that point.
    if (!painter.begin(&printer)) return showError(printerRefusedText());
    PaintSheet(painter, printer, sheet);
    // Ending the painter explicitly finishes the job and tells whether that worked, which the
    // destructor could not report. The success message has to wait for it.
    if (!painter.end()) return showError(printerRefusedText());
    app_.mainWindow().showWording([] { return tr("List je poslan v tisk."); });
    warnIfNothingToSolve(sheet);
}

} // namespace ui
