// The program's three windows as Qt widgets, and the application object that owns them with the
// program's state. The windows show the state and hand clicks, typing and mouse releases to the
// handlers, nothing more.
#pragma once

#include "ComposerCheck.h"
#include "Program.h"

#include <QMainWindow>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QSpinBox;

namespace ui {

class App;
class Document;
class EditView;
class LogPaneView;
class StringGridView;

// What every window has: its edits, grids, log pane and buttons, refreshed together, and a status
// line that tells what just happened.
class WindowViews {
public:
    void refresh();
    // Shows text in the window's status line until the next call.
    void showStatus(const QString& text);
    QString status() const;

protected:
    // Puts the status line into the window's status bar.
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
    MainWindow(App& app, puzzle::TMainform& form);
    void refresh();
    QMenu* fileMenu() const { return fileMenu_; }

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void placeGrids();

    App& app_;
    puzzle::TMainform& form_;
    QMenu* fileMenu_ = nullptr;
    QWidget* top_ = nullptr;
    StringGridView* valueTable_ = nullptr;
    StringGridView* labelGrid_ = nullptr;
    StringGridView* permGrid_ = nullptr;
};

// The logic grid with its two label grids, lined up block by block and drawn at a zoom.
class LogicGridPanel : public QWidget {
    Q_OBJECT
public:
    LogicGridPanel(puzzle::StringGrid& grid, puzzle::StringGrid& labels1, puzzle::StringGrid& labels2,
                   QWidget* parent);
    StringGridView* grid() const { return grid_; }
    // 0 chooses a zoom at which every cell can be read and hit.
    void setZoom(int zoom);
    int zoom() const;
    void refresh();
    // An extra grid that lies over the logic grid (the solver's StringGrid4).
    void setOverlay(StringGridView* overlay) { overlay_ = overlay; }

private:
    puzzle::StringGrid& gridModel_;
    StringGridView* grid_;
    StringGridView* labels1_;
    StringGridView* labels2_;
    StringGridView* overlay_ = nullptr;
    int zoomSetting_ = 0;
};

// The composer and the solver: a menu bar with "PRINT" and "SAVE", the grid panel, controls
// beside it and the log pane below.
class GridWindow : public QMainWindow, public WindowViews {
    Q_OBJECT
public:
    void refresh();
    LogicGridPanel* panel() const { return panel_; }
    QScrollArea* scrollArea() const { return scroll_; }

signals:
    void printRequested();

protected:
    GridWindow(App& app, puzzle::FormState& state, puzzle::StringGrid& grid, puzzle::StringGrid& labels1,
               puzzle::StringGrid& labels2, puzzle::LogPane& memo, puzzle::Command& print, puzzle::Command& save);
    void closeEvent(QCloseEvent* event) override;
    QPushButton* addButton(const char* name, const char* caption, puzzle::Command& command, std::function<void()> handler);
    EditView* addEdit(const char* name, puzzle::EditBox& box, const char* label = nullptr, int width = 60);
    // The zoom box, last of the controls.
    void addZoom();
    // Mouse releases on the logic grid go to the window's handler.
    void handReleasesTo(std::function<void(puzzle::MouseButton, puzzle::ShiftState, int, int)> handler);

    App& app_;
    puzzle::FormState& state_;
    LogicGridPanel* panel_;
    QScrollArea* scroll_;
    QWidget* controls_;
    QSpinBox* zoom_;
};

class ComposerWindow : public GridWindow {
    Q_OBJECT
public:
    ComposerWindow(App& app, puzzle::TForm2& form);
    void refresh();
    // What "preveri" found last and the live count.
    const puzzle::ComposerCheckState& check() const { return check_; }
    // The same, for what a work file or an undo step puts back.
    puzzle::ComposerCheckState& checkState() { return check_; }

private:
    void showCheck();

    puzzle::TForm2& form_;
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
    SolverWindow(App& app, puzzle::TForm3& form);

private:
    puzzle::TForm3& form_;
};

// The program: its state and its three windows, created in the order main, composer, solver.
class App {
public:
    App();
    ~App();

    puzzle::Program& program() { return program_; }
    MainWindow& mainWindow() { return *main_; }
    ComposerWindow& composer() { return *composer_; }
    SolverWindow& solver() { return *solver_; }

    // Shows the windows as the program starts them: composer and solver at once, then main.
    void show();

    // Runs a handler for `window`; a failure shows its message in an error box. Every window then
    // shows the state again.
    void run(QWidget* window, const std::function<void()>& handler);
    void refreshAll();
    // Shows or hides the composer and the solver as their state says.
    void showWindows();
    // An error box over the window.
    void showMessage(QWidget* window, const QString& text);

    // The work as a document: files, title, undo and redo.
    Document& document() { return *document_; }

    // Prints a picture of the window's client area on one page.
    void print(QWidget* clientArea);
    // From now on prints go to a PDF file at path instead of the system's printer.
    void setPrintFile(const QString& path) { printFile_ = path; }
    const QString& printFile() const { return printFile_; }

    // Set once the main window was closed; the program then ends with this exit code.
    bool ended() const { return ended_; }

    static QString title() { return QStringLiteral("logicgrid"); }

private:
    puzzle::Program program_;
    MainWindow* main_;
    ComposerWindow* composer_;
    SolverWindow* solver_;
    Document* document_;
    QString printFile_;
    bool ended_ = false;
};

} // namespace ui
