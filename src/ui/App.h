// The program: its state and its three windows. The windows show the state and hand clicks,
// typing and mouse releases to the handlers, nothing more.
#pragma once

#include "ui/ComposerWindow.h"
#include "ui/Dialogs.h"
#include "ui/MainWindow.h"
#include "ui/SolverWindow.h"
#include "forms/Program.h"
#include "session/Session.h"

#include <QRect>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace ui {

class Document;

// Where the composer and the solver open beside the main window (frames from `left`, `top`):
// side by side where the screen has room, otherwise overlapping so that both title bars and the
// composer's grid start stay in view. The sizes are the client areas'; `designed` is their first size.
struct GridWindowPlaces {
    QRect composer, solver;
};
GridWindowPlaces PlaceGridWindows(const QRect& screen, int left, int top, QSize designed);

// The program: its state and its three windows, created in the order main, composer, solver.
class App {
public:
    // `dialogScript`, when given, answers every dialog (the script driver, the tests).
    explicit App(DialogScript* dialogScript = nullptr);
    ~App();

    // The session under the windows: the program, the check and help states, undo, modified.
    session::Session& session() { return *session_; }
    puzzle::Program& program() { return session_->program(); }
    MainWindow& mainWindow() { return *main_; }
    ComposerWindow& composer() { return *composer_; }
    SolverWindow& solver() { return *solver_; }

    // Shows the windows as the program starts them: composer and solver at once, then main,
    // the composer and the solver beside the main window.
    void show();
    enum class Which { Main, Composer, Solver };
    // Shows a window again (also one that was closed), as it was, in front.
    void bringBack(Which which);
    // A window was closed: the session keeps which windows are shown.
    void closed(Which which);

    // Runs a handler for `window` through the session's one path; a failure shows its message in
    // an error box. Every window then shows the state again. What a composer's or a solver's
    // handler changes is a step of that window's undo; `run` with a stack makes it a step of that
    // stack whatever the window.
    void run(QWidget* window, const std::function<void()>& handler);
    void run(QWidget* window, puzzle::UndoHistory::Stack stack, const std::function<void()>& handler);
    void refreshAll();
    // Shows or hides the composer and the solver as their state says.
    void showWindows();
    // An error box over the window.
    void showMessage(QWidget* window, const QString& text);

    // The work as a document: files, title, undo and redo.
    Document& document() { return *document_; }
    Dialogs& dialogs() { return dialogs_; }

    // Prints a picture of the window's client area on one page.
    void print(QWidget* clientArea);
    // From now on prints go to a PDF file at path instead of the system's printer.
    void setPrintFile(const QString& path) { printFile_ = path; }
    const QString& printFile() const { return printFile_; }

    // Set once the main window was closed; the program then ends with this exit code.
    bool ended() const { return ended_; }

    static QString title() { return QStringLiteral("logicgrid"); }

private:
    void placeWindows();

    Dialogs dialogs_;
    std::unique_ptr<session::Session> session_;
    MainWindow* main_;
    ComposerWindow* composer_;
    SolverWindow* solver_;
    Document* document_;
    QString printFile_;
    bool ended_ = false;
};

} // namespace ui
