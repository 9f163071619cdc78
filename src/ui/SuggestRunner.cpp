#include "ui/SuggestRunner.h"

#include "generator/ClueSuggest.h"
#include "forms/Unit2.h"

#include <QEventLoop>
#include <QFutureWatcher>
#include <QProgressDialog>
#include <QPromise>
#include <QTimer>
#include <QWidget>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <optional>

namespace ui {

namespace {

// How long a search may run before the progress box shows.
constexpr int kQuietMs = 300;

// Runs `search` (which reads only copies, never the windows) on Qt's thread pool; after a quiet
// while a progress box offers to cancel. Returns what the search returned (std::nullopt when
// cancelled).
template <class Result, class Search>
std::optional<Result> RunWithProgress(QWidget* window, generator::SearchControl& control, Search search) {
    using Found = std::optional<Result>;
    std::exception_ptr failure;
    QFutureWatcher<Found> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run([&](QPromise<Found>& promise) {
        // The promise passes the search's steps to this thread as the watcher's signals.
        int range = -1;
        control.progressed = [&](int done, int total) {
            if (total != range) promise.setProgressRange(0, range = total);
            promise.setProgressValue(done);
        };
        try {
            promise.addResult(search());
        } catch (...) {
            failure = std::current_exception();
        }
    }));

    // At first only paint: no input reaches the windows while the search runs.
    QTimer quiet;
    quiet.setSingleShot(true);
    QObject::connect(&quiet, &QTimer::timeout, &loop, &QEventLoop::quit);
    quiet.start(kQuietMs);
    if (!watcher.isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!watcher.isFinished()) {
        QProgressDialog progress(QObject::tr("Iščem pogoje, ki odločijo mrežo ..."), QObject::tr("Prekliči"), 0,
                                 control.total, window);
        progress.setObjectName(QStringLiteral("SuggestProgress"));
        progress.setWindowTitle(QObject::tr("predlagaj"));
        progress.setWindowModality(Qt::ApplicationModal);
        progress.setMinimumDuration(0);
        progress.setAutoClose(false);
        progress.setAutoReset(false);
        QObject::connect(&watcher, &QFutureWatcherBase::progressRangeChanged, &progress, &QProgressDialog::setRange);
        const auto shown = QObject::connect(&watcher, &QFutureWatcherBase::progressValueChanged, &progress,
                                            &QProgressDialog::setValue);
        QObject::connect(&progress, &QProgressDialog::canceled, &progress, [&] {
            control.cancel = true;
            QObject::disconnect(shown); // a cancelled box stays hidden while the search stops
        });
        progress.show();
        progress.setValue(control.done); // the steps done before the connection
        if (!watcher.isFinished()) loop.exec();
    }
    watcher.waitForFinished();
    if (failure) std::rethrow_exception(failure);
    return watcher.result();
}

} // namespace

SuggestOutcome RunSuggest(QWidget* window, puzzle::ComposerForm& composer, const generator::SearchOptions& options) {
    // Everything the search reads is copied here, so the worker never touches the windows.
    const std::optional<generator::SuggestStart> start = generator::PrepareSuggest(composer);
    if (!start) return {};
    generator::SearchControl control;
    const auto picks = RunWithProgress<std::vector<generator::Cell>>(
        window, control, [&] { return generator::ProposeClues(start->board, start->seed, options, &control); });
    if (!picks) return {SuggestOutcome::Kind::Cancelled, 0};
    return {SuggestOutcome::Kind::Finished, static_cast<int>(generator::FinishWith(composer, *picks).size())};
}

SuggestOutcome RunRelationalSuggest(QWidget* window, puzzle::ComposerForm& composer, const generator::RelationalOptions& options) {
    const std::optional<generator::RelationalSuggestStart> start = generator::PrepareRelationalSuggest(composer);
    if (!start) return {};
    generator::SearchControl control;
    const auto found = RunWithProgress<generator::RelationalPuzzle>(
        window, control, [&] { return generator::SuggestRelational(start->puzzle, start->seed, options, &control); });
    if (!found) return {SuggestOutcome::Kind::Cancelled, 0};
    return {SuggestOutcome::Kind::Finished, generator::AddSuggested(composer, found->puzzle.clues), found->solved ? found->level : 0};
}

} // namespace ui
