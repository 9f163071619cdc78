// What the composer's and the solver's windows share: the logic grid, its labels and highlights,
// the controls beside it and the log pane below.
#pragma once

#include "ui/WindowViews.h"
#include "ui/Language.h"
#include "forms/Program.h"
#include "ui/LogicGridPanel.h"
#include "puzzle/LogCells.h"
#include "ui/StringGridView.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class QPushButton;
class QScrollArea;
class QSpinBox;
class QVBoxLayout;

namespace ui {

class App;
class LogicGridPanel;

// "(P,Q)" with the row's and the column's label, as the step lines name a cell.
QString NameByLabels(const puzzle::StringGrid& labels1, const puzzle::StringGrid& labels2, int col, int row, int R);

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
    enum class Layer { Pointer, Levels, Check, Help, Progress, Line, Count };
    void setHighlightLayer(Layer layer, std::vector<StringGridView::Highlight> cells);
    const std::vector<StringGridView::Highlight>& highlightLayer(Layer layer) const {
        return layers_[static_cast<std::size_t>(layer)];
    }
    // The headers show the code letters (true) or the values' labels; the choice of the "Pogled"
    // menu, the same in both windows and remembered.
    void setHeaderCodes(bool codes);
    // Scrolls the grid so that the cells are in sight, as far as they fit.
    void scrollToCells(const std::vector<std::pair<int, int>>& cells);
    // Highlights the cells that a log line names (those after "ker" outlined) and scrolls the grid
    // to them, until the grid changes; the status line lists them. Returns how many there are.
    int pointAtLine(const std::string& line, int lineNumber);
    // The same for cells given (reasons outlined); returns their names.
    QStringList pointAtCells(const std::vector<puzzle::NamedCell>& cells);

signals:
    void printRequested();

protected:
    GridWindow(App& app, puzzle::FormState& state, puzzle::Named<puzzle::StringGrid> grid,
               puzzle::Named<puzzle::StringGrid> labels1, puzzle::Named<puzzle::StringGrid> labels2,
               puzzle::Named<puzzle::LogPane> memo, puzzle::Command& print, puzzle::Command& save);
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Marks over the grid's cells that come from the window's state, not from the cells' texts.
    virtual void showMarksOfState() {}
    // A button, and an edit with a label after it (none when `label` is empty); their texts are
    // set again on every switch of the language.
    QPushButton* addButton(puzzle::Named<puzzle::Command> command, Text caption, Text tip, std::function<void()> handler);
    EditView* addEdit(puzzle::Named<puzzle::EditBox> edit, Text label, Text tip, int width = 60);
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
    // A widget beside the log pane, under the status line, the two sharing the width (the
    // composer's clue list, whose sentences want the window's width more than the grid can give).
    void addBesideLog(QWidget* widget);
    // A widget above the status line (the solver's banner of a solved grid).
    void addAboveStatus(QWidget* widget);

    App& app_;
    puzzle::FormState& state_;
    LogicGridPanel* panel_;
    QScrollArea* scroll_;
    QWidget* controls_;
    QSpinBox* zoom_;
    QAction* headerCodes_;
    QWidget* gridColumn_;
    QVBoxLayout* statusColumn_; // the status line over the log pane
    bool waitingNoteShown_ = false;

private:
    std::array<std::vector<StringGridView::Highlight>, static_cast<std::size_t>(Layer::Count)> layers_;
    std::uint64_t lineRevision_ = 0; // the grid's revision when the line layer was laid
    std::pair<std::uint64_t, std::size_t> statusFits_{}; // the grid's revision and the log's lines it told of
    int statusShowsSeen_ = 0;
};

} // namespace ui
