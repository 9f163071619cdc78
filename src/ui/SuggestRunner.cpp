#include "ui/SuggestRunner.h"

#include "generator/ClueSuggest.h"
#include "forms/Unit2.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <exception>
#include <optional>
#include <thread>

namespace ui {

namespace {

// How long a search may run before the progress box shows.
constexpr int kQuietMs = 300;

} // namespace

SuggestOutcome RunSuggest(QWidget* window, puzzle::ComposerForm& composer, const generator::SearchOptions& options) {
    // Everything the search reads is copied here, so the worker never touches the windows.
    const std::optional<generator::SuggestStart> start = generator::PrepareSuggest(composer);
    if (!start) return {};
    generator::SearchControl control;
    std::optional<std::vector<generator::Cell>> picks;
    std::atomic<bool> finished{false};
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            picks = generator::ProposeClues(start->board, start->seed, options, &control);
        } catch (...) {
            failure = std::current_exception();
        }
        finished = true;
    });

    // At first only paint: no input reaches the windows while the search runs.
    QElapsedTimer clock;
    clock.start();
    while (!finished && clock.elapsed() < kQuietMs) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (!finished) {
        QProgressDialog progress(QObject::tr("Iščem pogoje, ki odločijo mrežo ..."), QObject::tr("Prekliči"), 0,
                                 control.total, window);
        progress.setObjectName(QStringLiteral("SuggestProgress"));
        progress.setWindowTitle(QObject::tr("predlagaj"));
        progress.setWindowModality(Qt::ApplicationModal);
        progress.setMinimumDuration(0);
        progress.setAutoClose(false);
        progress.setAutoReset(false);
        progress.show();
        while (!finished) {
            progress.setMaximum(control.total);
            progress.setValue(control.done);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            if (progress.wasCanceled()) control.cancel = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    worker.join();
    if (failure) std::rethrow_exception(failure);
    if (!picks) return {SuggestOutcome::Kind::Cancelled, 0};
    return {SuggestOutcome::Kind::Finished, static_cast<int>(generator::FinishWith(composer, *picks).size())};
}

} // namespace ui
