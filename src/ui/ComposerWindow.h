// The composer's window: the clue picks on the logic grid, "preveri" and "predlagaj".
#pragma once

#include "ui/GridWindow.h"
#include "puzzle/ComposerCheck.h"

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

private:
    void showCheck();

    puzzle::ComposerForm& form_;
    puzzle::Command suggest_; // "predlagaj", always enabled
    puzzle::Command checkCommand_;
    const puzzle::ComposerCheckState& check_;
    QLabel* status_ = nullptr;
    QWidget* legend_ = nullptr;
    QWidget* differingKey_ = nullptr;
    QWidget* redundantKey_ = nullptr;
    bool shownHighlights_ = false;
};

} // namespace ui
