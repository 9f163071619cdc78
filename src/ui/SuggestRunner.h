// The composer's "predlagaj": the clue search runs on Qt's thread pool while the window keeps
// painting, its steps and its end signalled back through a QFutureWatcher; after a short while a
// progress box offers to cancel, which leaves the work as it was.
// The proposed picks are then made on this thread through the composer's release handler, and
// proposed relational clues through its AddRelationalClue.
#pragma once

#include "forms/Forms.h"
#include "generator/ClueSearch.h"
#include "generator/RelationalGenerate.h"

class QWidget;

namespace ui {

// What the command did, for the status line.
struct SuggestOutcome {
    // AlreadyUnique: the clues already leave one solution, and nothing was searched.
    enum class Kind { NotStarted, Cancelled, Finished, AlreadyUnique } kind = Kind::NotStarted;
    int picks = 0; // the picks made, when finished (with relational clues: the clues added)
    int level = 0; // with relational clues: the whole puzzle's level, as the explaining solver rates it
};

SuggestOutcome RunSuggest(QWidget* window, puzzle::ComposerForm& composer, const generator::SearchOptions& options = {});

// The same with relational clues of the chosen kinds, level and share of facts: the relational
// ones added through the clue editor's path, the plain facts as picks.
SuggestOutcome RunRelationalSuggest(QWidget* window, puzzle::ComposerForm& composer, const generator::RelationalOptions& options);

} // namespace ui
