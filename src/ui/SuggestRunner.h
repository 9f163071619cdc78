// The composer's "predlagaj": the clue search runs on Qt's thread pool while the window keeps
// painting, its steps and its end signalled back through a QFutureWatcher; after a short while a
// progress box offers to cancel, which leaves the work as it was.
// The proposed picks are then made on this thread through the composer's release handler.
#pragma once

#include "forms/Forms.h"
#include "generator/ClueSearch.h"

class QWidget;

namespace ui {

// What the command did, for the status line.
struct SuggestOutcome {
    enum class Kind { NotStarted, Cancelled, Finished } kind = Kind::NotStarted;
    int picks = 0; // the picks made, when finished
};

SuggestOutcome RunSuggest(QWidget* window, puzzle::ComposerForm& composer, const generator::SearchOptions& options = {});

} // namespace ui
