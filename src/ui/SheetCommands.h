// The main window's commands for the printed sheets: the puzzle sheet and the solution sheet
// exported as PDF, shown in a print preview and printed.
//
// The title of both sheets is asked for before a sheet is made, offering the last one (at first
// the name of the exported file, or "Uganka"); the script driver skips the question. A checkable
// command chooses whether the solution sheet holds the proof (at first it does).
#pragma once

#include "sheets/Sheet.h"

#include <QObject>
#include <QString>

class QAction;
class QMenu;

namespace ui {

class App;

// The file name an export offers: the work file's name (with "-resitev" for the solution) in its
// folder, or "uganka.pdf" and "resitev.pdf" for work not saved yet.
QString SheetFileName(sheets::Sheet::Kind kind, const QString& workPath);

class SheetCommands : public QObject {
    Q_OBJECT
public:
    // Adds the commands to the menu before `before` (or at its end).
    SheetCommands(App& app, QWidget* window, QMenu* menu, QAction* before);

    void exportSheet(sheets::Sheet::Kind kind);
    void preview(sheets::Sheet::Kind kind);
    void print(sheets::Sheet::Kind kind);

    // Why printing failed, for every print command of the program.
    static QString noPrinterText();
    static QString printerRefusedText();

private:
    // Whether the program's state holds what the sheet needs; a message tells what it lacks.
    bool canMake(sheets::Sheet::Kind kind);
    // The sheet, once the title is settled; false when the person cancelled.
    bool makeSheet(sheets::Sheet::Kind kind, const QString& suggestedTitle, sheets::Sheet& sheet);
    void showError(const QString& text);
    // A puzzle sheet without conditions cannot be solved: says so once it is made.
    void warnIfNothingToSolve(const sheets::Sheet& sheet);

    App& app_;
    QWidget* window_;
    QString title_;
    QString titleWork_; // workKey() when title_ was typed
    QString workKey() const;
    QAction* withProof_ = nullptr; // the solution sheet holds the proof
};

} // namespace ui
