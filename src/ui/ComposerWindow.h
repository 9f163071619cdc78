// The composer's window: the clue picks on the logic grid, "preveri" and "predlagaj".
#pragma once

#include "ui/GridWindow.h"
#include "engine/Puzzle.h"
#include "generator/RelationalGenerate.h"
#include "puzzle/ComposerCheck.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QLabel;
class QWidget;

namespace ui {

class ComposerWindow : public GridWindow {
    Q_OBJECT
public:
    ComposerWindow(App& app, puzzle::ComposerForm& form);
    void refresh();
    // What "preveri" found last and the live count, as the session keeps it.
    const puzzle::ComposerCheckState& check() const { return check_; }

protected:
    std::vector<puzzle::NamedCell> cellsOfLine(const std::string& line) const override;
    QString cellName(int col, int row) const override;

    // The clue list, for the driver's `select composer.Clues N`.
    class ClueListView* clueList() const { return clueList_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void showCheck();
    void addSuggestChoices();
    // The choices of "predlagaj"; std::nullopt while no kind of clue is chosen (the picks on the grid).
    std::optional<generator::RelationalOptions> suggestChoices() const;
    void suggest();
    void showClues();
    // The clue editor for a new clue, or for relational clue `index` (from 0); the clue it gives
    // is added or put in place (one undo step).
    void editClue(int index);
    void removeClue();

    puzzle::ComposerForm& form_;
    puzzle::Command suggest_; // "predlagaj", always enabled
    puzzle::Command checkCommand_;
    const puzzle::ComposerCheckState& check_;
    QLabel* checkStatus_ = nullptr; // what the last "preveri" or the live count says
    class ClueListView* clueList_ = nullptr;
    QWidget* legend_ = nullptr;
    QWidget* differingKey_ = nullptr;
    QWidget* redundantKey_ = nullptr;
    bool shownHighlights_ = false;
    // What the clue list was last made from: a refresh that finds all of it as it was (every
    // action of the other windows) leaves the list alone instead of wording the whole
    // composition again.
    struct ClueListSource {
        std::uint64_t work = 0, grid = 0, columnLabels = 0, rowLabels = 0; // the grids' revisions
        int attributes = 0, records = 0;
        std::uint64_t proof = 0; // while listing, the stamp of the proof's lines, which name the listed clues
        bool listing = false, highlighted = false, english = false;
        std::vector<engine::PuzzleClue> relational;
        std::vector<std::string> names;
        std::vector<std::vector<std::int64_t>> numbers;
        std::vector<int> redundantClues;
        puzzle::CellList redundant;
        bool operator==(const ClueListSource&) const = default;
    };
    std::optional<ClueListSource> clueListSource_;
    std::vector<std::pair<QAction*, engine::ClueKind>> suggestKinds_;
    std::vector<std::pair<QAction*, int>> suggestLevels_; // 0: any
    std::vector<std::pair<QAction*, int>> suggestFacts_;  // percent
};

} // namespace ui
