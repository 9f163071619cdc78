// The composer's clue list: the whole composition's numbered sentences, the clues that the others
// imply marked, beside the grid.
#pragma once

#include <QListWidget>

#include <vector>

namespace ui {

class ClueListView : public QListWidget {
    Q_OBJECT
public:
    explicit ClueListView(QWidget* parent);
    // "N. SENTENCE" for each sentence (N from 1); the clues numbered in `redundant` marked. The
    // chosen clue stays chosen while it is there.
    void setClues(const std::vector<QString>& sentences, const std::vector<int>& redundant);
    // The chosen clue, from 0; -1 for none.
    int chosen() const { return currentRow(); }
    // Chooses clue `index` (from 0).
    void choose(int index) { setCurrentRow(index); }

    void doItemsLayout() override;

signals:
    // A double click on clue `index` (from 0).
    void changeRequested(int index);

private:
    std::vector<QString> sentences_;
    std::vector<int> redundant_;
    QString shownMark_; // the redundant clues' mark as the items show it
    int firstChanged_ = -1; // the first row setClues changed, until the list is laid out again
    int bottomLaidOut_ = 0; // where the last clue ended at the last layout, in the viewport
    int digitsLaidOut_ = 1; // the digits of the clues' count at the last layout
    int lastBottom() const;
};

} // namespace ui
