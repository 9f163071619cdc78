// The solver's window: marks on the logic grid, the mark tools, "namig" and "preveri".
#pragma once

#include "ui/GridWindow.h"
#include "puzzle/SolverHelp.h"

#include <QElapsedTimer>

class QLabel;

namespace ui {

class SolverTools;

class SolverWindow : public GridWindow {
    Q_OBJECT
public:
    SolverWindow(App& app, puzzle::SolverForm& form);
    void refresh();
    // What "namig" and "preveri" found last, as the session keeps it.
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
    // The texts of a hint and a check, from what was found and the grid as it was then.
    QString hintText(const puzzle::HintResult& h, bool solved, const QString& firstCell, bool transferred) const;
    QString progressText(const puzzle::ProgressResult& p, bool highlighted, bool solved) const;
    void showHelp();
    // The banner of a solved grid, while the grid is solved.
    void showSolved();
    QString solvedText() const;
    // "zacni" and "prenos" start the clock and the count of hints.
    void startSolving();

    puzzle::SolverForm& form_;
    puzzle::Command hintCommand_, progressCommand_;
    puzzle::SolverHelpState& help_;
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

} // namespace ui
