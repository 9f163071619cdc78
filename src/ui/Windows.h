// The program's three windows as Qt widgets, and the application object that owns them with the
// program's state. The windows show the state and hand clicks, typing and mouse releases to the
// handlers, nothing more.
#pragma once

#include "puzzle/ComposerCheck.h"
#include "puzzle/LogCells.h"
#include "ui/Dialogs.h"
#include "ui/LogicGridPanel.h"
#include "forms/Program.h"
#include "puzzle/SolverHelp.h"
#include "puzzle/Undo.h"
#include "ui/StringGridView.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QSplitter;
class QVBoxLayout;

namespace ui {

class App;
class Document;
class EditView;
class LogPaneView;
class SolverTools;
class StringGridView;

// What every window has: its edits, grids, log pane and buttons, refreshed together, and a status
// line that tells what just happened.
class WindowViews {
public:
    void refresh();
    // Shows text in the window's status line until the next call.
    void showStatus(const QString& text);
    QString status() const;
    LogPaneView* logPane() const { return memo_; }

    // The window menu ("Okna"), after the window's other menus: shows any of the three windows.
    void addWindowMenu(QMainWindow* window, App& app);

protected:
    // The status line, with room for `lines` lines of text.
    QLabel* makeStatusLine(QWidget* parent, int lines);
    // Puts a one-line status line into the window's status bar.
    void addStatusLine(QMainWindow* window);

    QLabel* status_ = nullptr;
    std::vector<EditView*> edits_;
    std::vector<StringGridView*> grids_;
    std::vector<std::pair<QWidget*, const puzzle::Command*>> commands_;
    std::vector<std::pair<QAction*, const puzzle::Command*>> actions_;
    LogPaneView* memo_ = nullptr;
};

// The main window: a menu bar with the file menu, the tables, the log pane and a status line.
class MainWindow : public QMainWindow, public WindowViews {
    Q_OBJECT
public:
    MainWindow(App& app, puzzle::MainForm& form);
    void refresh();
    QMenu* fileMenu() const { return fileMenu_; }

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void placeGrids();
    // "Lastnosti...": the attribute dialog, whose names and numbers become part of the work.
    void editAttributes();

    App& app_;
    puzzle::MainForm& form_;
    QMenu* fileMenu_ = nullptr;
    QPushButton* attributes_ = nullptr;
    QWidget* top_ = nullptr;
    QScrollArea* topArea_ = nullptr;
    QSplitter* splitter_ = nullptr;
    int shownNeed_ = 0;
    StringGridView* valueTable_ = nullptr;
    StringGridView* labelGrid_ = nullptr;
    StringGridView* permGrid_ = nullptr;
};

// The composer and the solver: a menu bar with "PRINT" and "SAVE", the grid panel, controls
// beside it and the log pane below.
class GridWindow : public QMainWindow, public WindowViews {
    Q_OBJECT
public:
    void refresh();
    LogicGridPanel* panel() const { return panel_; }
    QScrollArea* scrollArea() const { return scroll_; }

    // The logic grid's highlights come in layers that are drawn together, later ones over earlier
    // ones where a cell gets two tints or two outlines.
    enum class Layer { Levels, Check, Help, Progress, Line, Count };
    void setHighlightLayer(Layer layer, std::vector<StringGridView::Highlight> cells);
    const std::vector<StringGridView::Highlight>& highlightLayer(Layer layer) const {
        return layers_[static_cast<std::size_t>(layer)];
    }
    // Scrolls the grid so that the cells are in sight, as far as they fit.
    void scrollToCells(const std::vector<std::pair<int, int>>& cells);
    // Highlights the cells that a log line names (those after "ker" outlined) and scrolls the grid
    // to them, until the grid changes; the status line lists them. Returns how many there are.
    int pointAtLine(const std::string& line, int lineNumber);

signals:
    void printRequested();

protected:
    GridWindow(App& app, puzzle::FormState& state, puzzle::Named<puzzle::StringGrid> grid,
               puzzle::Named<puzzle::StringGrid> labels1, puzzle::Named<puzzle::StringGrid> labels2,
               puzzle::Named<puzzle::LogPane> memo, puzzle::Command& print, puzzle::Command& save);
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Marks over the grid's cells that come from the window's state, not from the cells' texts.
    virtual void showMarksOfState() {}
    QPushButton* addButton(puzzle::Named<puzzle::Command> command, const QString& caption, std::function<void()> handler);
    EditView* addEdit(puzzle::Named<puzzle::EditBox> edit, const QString& label = {}, int width = 60);
    // The zoom box, last of the controls.
    void addZoom();
    // Mouse releases on the logic grid go to the window's handler.
    void handReleasesTo(std::function<void(puzzle::MouseButton, puzzle::ShiftState, int, int)> handler);
    // A click on a line of the window's own log pane points at its cells.
    void pointFromOwnPane();
    // The window's grid, labels and counts, for reading log lines.
    virtual std::vector<puzzle::NamedCell> cellsOfLine(const std::string& line) const = 0;
    // "(P,Q)": how the status line names a cell, by the window's labels.
    virtual QString cellName(int col, int row) const = 0;
    // A widget above the other controls (the solver's tools).
    void addAtTopOfControls(QWidget* widget);
    // A widget above the status line (the solver's banner of a solved grid).
    void addAboveStatus(QWidget* widget);

    App& app_;
    puzzle::FormState& state_;
    LogicGridPanel* panel_;
    QScrollArea* scroll_;
    QWidget* controls_;
    QSpinBox* zoom_;
    QWidget* gridColumn_;
    QVBoxLayout* statusColumn_; // the status line over the log pane
    bool waitingNoteShown_ = false;

private:
    std::array<std::vector<StringGridView::Highlight>, static_cast<std::size_t>(Layer::Count)> layers_;
    std::uint64_t lineRevision_ = 0; // the grid's revision when the line layer was laid
};

class ComposerWindow : public GridWindow {
    Q_OBJECT
public:
    ComposerWindow(App& app, puzzle::ComposerForm& form);
    void refresh();
    // What "preveri" found last and the live count.
    const puzzle::ComposerCheckState& check() const { return check_; }
    // The same, for what a work file or an undo step puts back.
    puzzle::ComposerCheckState& checkState() { return check_; }

protected:
    std::vector<puzzle::NamedCell> cellsOfLine(const std::string& line) const override;
    QString cellName(int col, int row) const override;

private:
    void showCheck();

    puzzle::ComposerForm& form_;
    puzzle::Command suggest_; // "predlagaj", always enabled
    puzzle::Command checkCommand_;
    puzzle::ComposerCheckState check_;
    QLabel* status_ = nullptr;
    QWidget* legend_ = nullptr;
    QWidget* differingKey_ = nullptr;
    QWidget* redundantKey_ = nullptr;
    bool shownHighlights_ = false;
};

class SolverWindow : public GridWindow {
    Q_OBJECT
public:
    SolverWindow(App& app, puzzle::SolverForm& form);
    void refresh();
    // What "namig" and "preveri" found last.
    const puzzle::SolverHelpState& help() const { return help_; }
    SolverTools* tools() const { return tools_; }

protected:
    std::vector<puzzle::NamedCell> cellsOfLine(const std::string& line) const override;
    QString cellName(int col, int row) const override;
    void showMarksOfState() override;
    void changeEvent(QEvent* event) override;

private:
    void hint();
    void progress();
    QString hintText() const;
    QString progressText() const;
    void showHelp();
    // The banner of a solved grid, while the grid is solved.
    void showSolved();
    QString solvedText() const;
    // "zacni" and "prenos" start the clock and the count of hints.
    void startSolving();

    puzzle::SolverForm& form_;
    puzzle::Command hintCommand_, progressCommand_;
    puzzle::SolverHelpState help_;
    SolverTools* tools_;
    std::array<std::uint64_t, 6> shownMarksOf_{}; // what the level marks were last made from
    QLabel* solvedBanner_;
    QElapsedTimer solving_; // since "zacni" or "prenos"
    int hintsUsed_ = 0;      // "namig" presses on the unsolved grid since then
    bool releasedHere_ = false; // the last change of the grid came from a release on it
    bool solved_ = false;
    qint64 solvedSeconds_ = -1; // how long it took; -1 when not known
    int solvedHints_ = 0;
    std::uint64_t solvedCheckedAt_ = ~std::uint64_t{0}; // the grid's revision solved_ was found on
};

// The program: its state and its three windows, created in the order main, composer, solver.
class App {
public:
    // `dialogScript`, when given, answers every dialog (the script driver, the tests).
    explicit App(DialogScript* dialogScript = nullptr);
    ~App();

    puzzle::Program& program() { return program_; }
    MainWindow& mainWindow() { return *main_; }
    ComposerWindow& composer() { return *composer_; }
    SolverWindow& solver() { return *solver_; }

    // Shows the windows as the program starts them: composer and solver at once, then main,
    // the composer and the solver beside the main window.
    void show();
    enum class Which { Main, Composer, Solver };
    // Shows a window again (also one that was closed), as it was, in front.
    void bringBack(Which which);

    // Runs a handler for `window`; a failure shows its message in an error box. Every window then
    // shows the state again. What a composer's or a solver's handler changes is a step of that
    // window's undo; `run` with a stack makes it a step of that stack whatever the window.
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
    puzzle::Program program_;
    MainWindow* main_;
    ComposerWindow* composer_;
    SolverWindow* solver_;
    Document* document_;
    QString printFile_;
    bool ended_ = false;
};

} // namespace ui
