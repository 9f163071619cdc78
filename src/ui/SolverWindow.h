// The solver's window: marks on the logic grid, the mark tools, "namig" and "preveri".
#pragma once

#include "ui/GridWindow.h"
#include "puzzle/SolverHelp.h"

#include <QElapsedTimer>

class QLabel;
class QListWidget;

namespace ui {

class SolverTools;

class SolverWindow : public GridWindow {
    Q_OBJECT
public:
    SolverWindow(App& app, puzzle::SolverForm& form);
    // The clue list ("Clues"): one entry a transferred clue, "N. SENTENCE", checkable.
    QListWidget* clueList() const { return clues_; }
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
    // "uporabi namig" makes the hint's step, "uporabi pravilo" every next step of its rule.
    void applyHints(bool wholeRule);
    static QString ruleWord(engine::Rule rule);
    // The texts of a hint and a check, from what was found and the grid as it was then.
    QString hintText(const puzzle::HintResult& h, bool solved, const QString& firstCell, bool transferred) const;
    QString progressText(const puzzle::ProgressResult& p, bool highlighted, bool solved) const;
    // The hint's text in the status line, worded again on a language switch.
    void showHintText();
    void showHelp();
    // The banner of a solved grid, while the grid is solved.
    void showSolved();
    QString solvedText() const;
    // "zacni" and "prenos" start the clock and the count of hints.
    void startSolving();
    // The clue list: the transferred clues' numbered sentences with their ticks.
    void showClues();
    void tickClue(int number, bool on);
    void pointAtClue(int number);

    puzzle::SolverForm& form_;
    puzzle::Command hintCommand_, progressCommand_, applyHintCommand_, applyRuleCommand_, cancelEntryCommand_;
    puzzle::SolverHelpState& help_;
    SolverTools* tools_;
    std::array<std::uint64_t, 6> shownMarksOf_{}; // what the level marks were last made from
    QLabel* solvedBanner_;
    QListWidget* clues_ = nullptr;
    // What the list's sentences were made from, shown or hidden: the clues, the labels (by their
    // grids' content stamps), the counts and the names and numbers that "prenos" brought.
    struct Listed {
        std::vector<engine::PuzzleClue> clues;
        std::uint64_t columnLabels = 0, rowLabels = 0;
        int attributes = 0, records = 0;
        std::vector<std::string> names;
        std::vector<std::vector<std::int64_t>> numbers;
    };
    Listed listed_;
    QElapsedTimer solving_; // since "zacni" or "prenos"
    int hintsUsed_ = 0;      // "namig" presses on the unsolved grid since then
    bool releasedHere_ = false; // the last change of the grid came from a release on it
    bool solved_ = false;
    qint64 solvedSeconds_ = -1; // how long it took; -1 when not known
    int solvedHints_ = 0;
    std::uint64_t solvedCheckedAt_ = ~std::uint64_t{0}; // the grid's revision solved_ was found on
};

} // namespace ui
