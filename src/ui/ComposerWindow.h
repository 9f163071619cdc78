// The composer's window: the clue picks on the logic grid, "preveri" and "predlagaj".
#pragma once

#include "ui/GridWindow.h"
#include "engine/Puzzle.h"
#include "generator/RelationalGenerate.h"
#include "puzzle/ComposerCheck.h"

#include <optional>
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
    QLabel* status_ = nullptr;
    class ClueListView* clueList_ = nullptr;
    QWidget* legend_ = nullptr;
    QWidget* differingKey_ = nullptr;
    QWidget* redundantKey_ = nullptr;
    bool shownHighlights_ = false;
    std::vector<std::pair<QAction*, engine::ClueKind>> suggestKinds_;
    std::vector<std::pair<QAction*, int>> suggestLevels_; // 0: any
    std::vector<std::pair<QAction*, int>> suggestFacts_;  // percent
};

} // namespace ui
