// The status line's texts: what a release or a button just did, or why nothing happened.
#pragma once

#include "forms/Forms.h"
#include "puzzle/Feedback.h"
#include "ui/SuggestRunner.h"

#include <QObject>
#include <QString>

namespace ui {

class StatusTexts : public QObject {
    Q_OBJECT
public:
    // What a release's text reads of its window besides the feedback, as it was at the release,
    // so that the text can be said again in another language.
    struct ReleasePlace {
        QString cell;             // the released cell by its labels: data, the same in every language
        bool listingMode = false; // the composer lists its clues
        int openCount = 0;        // the composer's open cells
        bool started = false;     // the window has a grid
    };
    static ReleasePlace place(const puzzle::ComposerForm& composer, int col, int row);
    static ReleasePlace place(const puzzle::SolverForm& solver, int col, int row);

    static QString counts(const puzzle::CountsUsed& used);
    static QString composerRelease(const puzzle::ReleaseFeedback& fb, const ReleasePlace& place);
    static QString solverRelease(const puzzle::ReleaseFeedback& fb, const ReleasePlace& place, puzzle::Gesture gesture);
    // What "prik. NE-DA" and "predlagaj" read of the composer, as it was when they ran.
    struct ComposerAt {
        int attrCount = 0;
        int openCount = 0;
        bool listingMode = false;
        QString cluesToList; // the count of clues still to list, as its edit shows it
    };
    static ComposerAt at(const puzzle::ComposerForm& composer);
    static QString listing(const puzzle::ComposerForm& composer) { return listing(at(composer)); }
    static QString listing(const ComposerAt& composer);
    static QString suggest(const SuggestOutcome& outcome, const puzzle::ComposerForm& composer) {
        return suggest(outcome, at(composer));
    }
    static QString suggest(const SuggestOutcome& outcome, const ComposerAt& composer);
    static QString transfer(const puzzle::TransferFeedback& t);
    static QString started(int A, int R, int typedA, int typedR);
    static QString waitingForDimensions();
};

} // namespace ui
