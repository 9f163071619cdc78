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
    static QString counts(const puzzle::CountsUsed& used);
    static QString composerRelease(const puzzle::ReleaseFeedback& fb, const puzzle::ComposerForm& composer, int col, int row);
    static QString solverRelease(const puzzle::ReleaseFeedback& fb, const puzzle::SolverForm& solver,
                                 puzzle::Gesture gesture, int col, int row);
    static QString listing(const puzzle::ComposerForm& composer);
    static QString suggest(const SuggestOutcome& outcome, const puzzle::ComposerForm& composer);
    static QString transfer(const puzzle::TransferFeedback& t);
    static QString started(int A, int R, int typedA, int typedR);
    static QString waitingForDimensions();
};

} // namespace ui
