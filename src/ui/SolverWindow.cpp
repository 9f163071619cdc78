/*
 * Drives the solving window: buttons and grid releases become calls on the session or the form,
 * and a status text tells what came of them. The form holds the marks, the clues and the open
 * assumptions, and refresh() derives the clue list, the highlights and the solved banner from it.
 * Hints and checks are left by the session in help_, from which the texts and the highlight layers
 * are made. Work that would repeat at each refresh is skipped by comparing revisions and stamps
 * with those last shown.
 */
#include "ui/SolverWindow.h"
#include "ui/Language.h"

#include "forms/Layout.h"
#include "forms/SolverMoves.h"
#include "ui/Cp1250.h"
#include "ui/Sentences.h"
#include "wording/Wording.h"
#include "puzzle/SolverCommands.h"
#include "ui/App.h"
#include "ui/LogPaneView.h"
#include "ui/SolverTools.h"
#include "ui/StatusTexts.h"
#include "ui/Widgets.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

namespace ui {

// help_ gives access to the session's own hint and check results: SolverHint() and
// SolverProgress() fill them, and this window reads them right after the call.
SolverWindow::SolverWindow(App& app, puzzle::SolverForm& form)
    : GridWindow(app, form.Form, form.LogicGridControl(), form.ColumnLabelsControl(), form.RowLabelsControl(),
                 form.StepsControl(), form.PRINT1, form.SAVE1),
      form_(form), help_(app.session().solverHelp()) {
    setObjectName(QStringLiteral("solver"));
    addEdit(form.AttributeCount(), [] { return tr("lastnosti"); },
            [] { return tr("Število lastnosti, ki jih je vzel »zacni«"); }, 40);
    addEdit(form.RecordCount(), [] { return tr("zapisi"); }, [] { return tr("Število zapisov, ki jih je vzel »zacni«"); },
            40);
    addButton(form.StartCommand(), [] { return tr("zacni"); },
              [] { return tr("Začne reševati uganko iz glavnega okna na prazni mreži"); }, [this, &form] {
                  form.Start();
                  startSolving();
                  // The counts are read after Start() and captured by value, so the sentence sets
                  // what the solver took beside what the main window held then, even if either
                  // changes later.
                  showWording([A = form.AttrCount, R = form.RecCount, typedA = form.Mainform->AttrCount,
                               typedR = form.Mainform->RecCount] { return StatusTexts::started(A, R, typedA, typedR); });
              });
    addButton(form.TransferCommand(), [] { return tr("prenos"); },
              [] { return tr("Prenese mrežo iz okna sestavljanja: po »prik. NE-DA« so to namigi"); }, [this] {
                  // The feedback is kept by value for the text. The clock starts after the
                  // transfer, so the transfer itself is not counted as solving time.
                  const puzzle::TransferFeedback transfer = app_.session().SolverTransfer();
                  startSolving();
                  showWording([transfer] { return StatusTexts::transfer(transfer); });
              });
    addEdit(form.ContradictionIndicator(), {},
            [] { return tr("Protislovje: »PROTIS.«, ko ga preverjanje najde, sicer »NEPROT.«"); }, 80);
    addEdit(form.Level(), [] { return tr("nivo"); }, [] { return tr("Nivo predpostavke: koliko predpostavk je odprtih"); },
            40);
    addButton(form.RestoreCommand(), [] { return tr("obnovi"); }, [] { return tr("Pobriše oznake opuščenih predpostavk"); },
              [this, &form] {
                  form.Restore();
                  showWording([] { return tr("obnovi: oznake opuščenih predpostavk so pobrisane"); });
              });
    addEdit(form.EntryState(), {}, [] { return tr("Prehodni vpis: prva celica, izbrana s Shift in desnim gumbom"); }, 80);
    addEdit(form.EntryColumn(), [] { return tr("stolpec"); },
            [] { return tr("Stolpec prve celice zadnjega prehodnega vpisa"); }, 40);
    QPushButton* cancel = addButton({"CancelEntry", cancelEntryCommand_}, [] { return tr("prekliči vpis"); },
                                    [] { return tr("Opusti čakajoči prehodni vpis (Esc)"); }, [this] {
                                        puzzle::CancelEntry(form_);
                                        showWording([] { return tr("prehodni vpis preklican"); });
                                    });
    // After each caption, which sets a shortcut of its own.
    SetTexts(cancel, [cancel] { cancel->setShortcut(Qt::Key_Escape); });
    addEdit(form.SolutionPath(), {}, [] { return tr("Datoteka, v katero »shrani« zapiše rešitev"); }, 200);
    addButton(form.SaveCommand(), [] { return tr("shrani"); },
              [] { return tr("Doda seznam rešitve in shrani dokaz v datoteko iz polja zgoraj"); },
              [&form] { form.SaveSolution(); });
    addButton({"Hint", hintCommand_}, [] { return tr("namig"); },
              [] { return tr("Naslednja poteza, ki jo pravila odločijo iz oznak na mreži"); }, [this] { hint(); });
    addButton({"Progress", progressCommand_}, [] { return tr("preveri"); },
              [] { return tr("Koliko oznak na mreži je napačnih glede na prenesene namige"); }, [this] { progress(); });
    addButton({"ApplyHint", applyHintCommand_}, [] { return tr("uporabi namig"); },
              [] { return tr("Naredi potezo namiga na mreži (en korak razveljavitve)"); }, [this] { applyHints(false); });
    addButton({"ApplyRule", applyRuleCommand_}, [] { return tr("uporabi pravilo"); },
              [] { return tr("Naredi vse zaporedne poteze pravila naslednjega namiga (en korak razveljavitve)"); },
              [this] { applyHints(true); });
    SetTexts(this, [this] {
        setWindowTitle(tr("resevanje"));
        panel_->grid()->setToolTip(tr("Ctrl ali Alt z levim gumbom: dano NE ali DA; z desnim: predpostavka. "
                                      "Shift z levim: komplement; levi: da-pogoj; Shift z desnim: prehodni vpis"));
        memo_->setToolTip(tr("Dokaz reševanja, korak za korakom"));
    });
    addZoom();

    auto* overlay = new StringGridView(form.OverlayControl().control, StringGridView::Style::Plain, panel_);
    overlay->setObjectName(QString::fromLatin1(form.OverlayControl().name));
    SetTexts(overlay, [overlay] { overlay->setToolTip(tr("Pomožna mreža reševanja")); });
    panel_->setOverlay(overlay);

    StringGridView* grid = panel_->grid();
    // A left press starts a drag that nothing accepts: the no-drop cursor shows until the release.
    connect(grid, &StringGridView::pressed, this, [this](Qt::MouseButton button, Qt::KeyboardModifiers) {
        form_.Press();
        // Override cursors form a stack for the whole application, so the push made here needs its
        // pop at the release; otherwise the no-drop cursor would stay over all the windows.
        if (button == Qt::LeftButton) QApplication::setOverrideCursor(Qt::ForbiddenCursor);
    });
    connect(grid, &StringGridView::released, this, [](Qt::MouseButton button, Qt::KeyboardModifiers, int, int) {
        if (button == Qt::LeftButton && QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    });
    // The mark tools: a plain click does what the chosen tool's gesture does.
    tools_ = new SolverTools(this);
    addAtTopOfControls(tools_);
    handReleasesTo([this](puzzle::MouseButton button, puzzle::ShiftState shift, int col, int row) {
        // The tool may replace the gesture actually made. The replaced one goes both to the
        // session and to the status text, so the text describes the move that was carried out.
        const puzzle::Gesture gesture = tools_->apply({button, shift});
        const puzzle::ReleaseFeedback feedback = app_.session().SolverRelease(gesture, col, row);
        // Read and cleared by the next showSolved(), which gives a solving time only for a grid
        // solved by a release in this window.
        releasedHere_ = true;
        showWording([feedback, place = StatusTexts::place(form_, col, row), gesture] {
            return StatusTexts::solverRelease(feedback, place, gesture);
        });
    });
    pointFromOwnPane();
    // The clues beside the step lines: a click shows a clue's cells, a tick marks it as used.
    clues_ = new QListWidget;
    clues_->setObjectName(QStringLiteral("Clues"));
    clues_->setWordWrap(true);
    clues_->setItemDelegate(new KeepingItemDelegate(clues_));
    SetTexts(clues_, [this] {
        clues_->setToolTip(tr("Pogoji uganke: klik pokaže celice pogoja na mreži, kljukica ga odkljuka kot porabljenega"));
    });
    auto* besideSteps = new QSplitter(Qt::Horizontal);
    besideSteps->setChildrenCollapsible(false);
    // replaceWidget() returns the layout item that held memo_, not memo_ itself, and leaves its
    // deletion to the caller. The memo lives on and moves into the new splitter.
    delete statusColumn_->replaceWidget(memo_, besideSteps);
    besideSteps->addWidget(memo_);
    besideSteps->addWidget(clues_);
    besideSteps->setStretchFactor(0, 1);
    besideSteps->setStretchFactor(1, 1);
    // Starts hidden; showClues() takes the change from hidden to shown as the moment to give the
    // list its share of the height.
    clues_->hide();
    // Rows count from 0 and clue numbers from 1, here and in the tick handler.
    connect(clues_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { pointAtClue(clues_->row(item) + 1); });
    // itemChanged also fires when code sets a check state or a text, which is why showClues()
    // blocks the list's signals while it works.
    connect(clues_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        const int number = clues_->row(item) + 1;
        const bool on = item->checkState() == Qt::Checked;
        app_.run(this, [&] { tickClue(number, on); });
    });
    // A solved grid says so until it changes, with the time it took and the hints it needed.
    solvedBanner_ = new QLabel;
    solvedBanner_->setObjectName(QStringLiteral("solvedBanner"));
    solvedBanner_->setWordWrap(true);
    solvedBanner_->setStyleSheet(QStringLiteral("QLabel { background: #d8f5d0; color: #1a5c12; font-weight: bold;"
                                                " border: 1px solid #7fbf6f; padding: 3px; }"));
    solvedBanner_->hide();
    addAboveStatus(solvedBanner_);
    // Comes last, as it fills the clue list and sets the banner, which must exist by then.
    refresh();
}

// Starting again while the clock runs sets it back to zero, so a second start or transfer is timed
// on its own, with its own count of hints.
void SolverWindow::startSolving() {
    solving_.start();
    hintsUsed_ = 0;
}

// Runs at each refresh but tests the grid only when its revision has changed. The banner text is
// made at the step from unsolved to solved, which freezes the time and the hint count of that
// moment.
void SolverWindow::showSolved() {
    // Cleared before the early return below. A release that leaves the grid unchanged would
    // otherwise leave the flag up, and a later undo that solves the grid would be given a time.
    const bool byRelease = std::exchange(releasedHere_, false);
    const std::uint64_t revision = form_.LogicGrid().Revision();
    if (revision == solvedCheckedAt_) return;
    solvedCheckedAt_ = revision;
    const bool solved = puzzle::IsSolved(form_);
    if (solved && !solved_) {
        // Solved by a release here, the time is known; by an undo step or a work file, not.
        solvedSeconds_ = byRelease && solving_.isValid() ? solving_.elapsed() / 1000 : -1;
        // Copied, because hintsUsed_ can go on changing while the banner stands, and solvedText()
        // may be called again for another language.
        solvedHints_ = hintsUsed_;
        solvedBanner_->setText(solvedText());
    }
    solved_ = solved;
    solvedBanner_->setVisible(solved);
}

QString SolverWindow::solvedText() const {
    QString text = tr("Rešeno: vse celice so odločene brez protislovja.");
    // A negative time means that it is not known how long the solving took; the hint count is then
    // left out as well.
    if (solvedSeconds_ < 0) return text;
    const qint64 s = solvedSeconds_;
    const auto twoDigits = [](qint64 n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    // Hours appear from 3600 seconds on: 3725 gives 1:02:05, as 3725 / 3600 is 1, 3725 / 60 % 60
    // is 2 and 3725 % 60 is 5. Below that, 125 gives 2:05.
    const QString time = s >= 3600 ? QStringLiteral("%1:%2:%3").arg(s / 3600).arg(twoDigits(s / 60 % 60), twoDigits(s % 60))
                                   : QStringLiteral("%1:%2").arg(s / 60).arg(twoDigits(s % 60));
    return text + QLatin1Char(' ') + tr("Čas: %1, %2.").arg(time, tr("%n namigov", nullptr, solvedHints_));
}

void SolverWindow::changeEvent(QEvent* event) {
    GridWindow::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    // Made again from the stored seconds and hints, so the new language shows the same result.
    if (solved_) solvedBanner_->setText(solvedText());
    if (clues_) {
        // An empty record matches no clues, so the list is rebuilt. If it is hidden now, the
        // record stays empty and the rebuild happens when the list next appears.
        listed_ = {}; // the sentences again, in the new language
        showClues();
    }
}

// Works in three steps: it rebuilds the sentences if something they depend on has changed, brings
// the ticks in line with the form, and then shows or hides the list. The null test covers an event
// that arrives before the constructor has made the list.
void SolverWindow::showClues() {
    if (!clues_) return;
    // Compared where they stand, not copied: this runs after every release.
    const bool any = puzzle::SolverStarted(form_) && (!form_.Composition.empty() || !form_.Clues.empty());
    // A reference, not a copy: resetting or refilling listed_ is what decides the next comparison.
    const Listed& l = listed_;
    // Composition takes precedence; when it is empty, each cell clue is converted and compared
    // with the listed one. Labels, counts, names and numbers belong to the comparison too, since
    // the same clue reads differently once one of them changes.
    const bool same = (!form_.Composition.empty()
                           ? form_.Composition == l.clues
                           : std::equal(form_.Clues.begin(), form_.Clues.end(), l.clues.begin(), l.clues.end(),
                                        [](const engine::Clue& c, const engine::PuzzleClue& listed) {
                                            return engine::PuzzleClue::FromCell(c) == listed;
                                        })) &&
                      l.columnLabels == form_.ColumnLabels().CellsStamp() && l.rowLabels == form_.RowLabels().CellsStamp() &&
                      l.attributes == form_.AttrCount && l.records == form_.RecCount && l.names == form_.AttrNames &&
                      l.numbers == form_.AttrNumbers;
    const QSignalBlocker quiet(clues_); // setting the ticks is no person's tick
    if (!any) {
        // Undo of "prenos" or "zacni" hides the list; its sentences are kept for a redo, which
        // would otherwise lay out every one of them again.
        clues_->setCurrentRow(-1);
        clues_->scrollToTop();
    } else if (!same || clues_->count() != static_cast<int>(l.clues.size())) {
        clues_->clear();
        // The puzzle is put together from the form only here, after the cheap comparison has
        // failed.
        const engine::Puzzle puzzle = puzzle::TransferredPuzzle(form_);
        const wording::Sentences sentences(puzzle, SentenceLanguage());
        for (std::size_t i = 0; i < puzzle.clues.size(); ++i) {
            // The list given to the constructor appends the item and owns it, so clear() above
            // deletes the old items.
            auto* item = new QListWidgetItem(QString::number(i + 1) + QStringLiteral(". ") +
                                             ToDisplay(sentences.Clue(puzzle.clues[i])), clues_);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked); // without a state the list shows no box to tick
        }
        // Recorded together with the rebuild and from the same state of the form, so the next
        // refresh compares against what the sentences were really made from.
        listed_ = {puzzle.clues,      form_.ColumnLabels().CellsStamp(), form_.RowLabels().CellsStamp(), form_.AttrCount,
                   form_.RecCount,    form_.AttrNames,                form_.AttrNumbers};
    }
    // The ticks belong to the form and can change while the sentences stay the same, so they are
    // brought in line even when nothing was rebuilt.
    const auto& ticked = form_.TickedClues;
    for (int i = 0; i < clues_->count(); ++i) {
        const Qt::CheckState state = std::find(ticked.begin(), ticked.end(), i + 1) != ticked.end() ? Qt::Checked : Qt::Unchecked;
        if (clues_->item(i)->checkState() != state) clues_->item(i)->setCheckState(state);
    }
    // Must be read before setVisible(). isHidden() tells whether the list itself was hidden;
    // isVisible() would also be false while the window is not on the screen.
    const bool appears = clues_->isHidden() && any;
    clues_->setVisible(any);
    // A list that appears takes some of the grid's height, so that a few sentences show whole.
    if (auto* splitter = findChild<QSplitter*>(QStringLiteral("splitter")); appears && splitter) {
        const QList<int> sizes = splitter->sizes();
        const int total = sizes.value(0) + sizes.value(1);
        // The lower part gets at least three tenths: with sizes 700 and 100 the limit is 240, so
        // they become 560 and 240, while 500 and 300 stay. With a total of 0 the test fails and
        // nothing is set.
        if (sizes.size() == 2 && sizes[1] < total * 3 / 10) splitter->setSizes({total - total * 3 / 10, total * 3 / 10});
    }
}

void SolverWindow::tickClue(int number, bool on) {
    std::vector<int>& ticked = form_.TickedClues;
    // Removing first keeps a number from standing twice, and upper_bound keeps the list ascending:
    // ticking 3 in {2, 5} gives {2, 3, 5}, and ticking it again changes nothing. Unticking a
    // number that is not there has no effect.
    std::erase(ticked, number);
    if (on) ticked.insert(std::upper_bound(ticked.begin(), ticked.end(), number), number);
}

void SolverWindow::pointAtClue(int number) {
    const std::vector<engine::PuzzleClue> clues = puzzle::TransferredClues(form_);
    // The number comes from a list row, while the clues are fetched from the form afresh, so a
    // number beyond them is ignored.
    if (number < 1 || number > static_cast<int>(clues.size())) return;
    // Pointing at the cells also returns their names, so the status text lists the same cells that
    // the grid shows.
    const QStringList names =
        pointAtCells(puzzle::CellsOfClue(clues[static_cast<std::size_t>(number - 1)], form_.AttrCount, form_.RecCount));
    showWording([number, names = names.join(QStringLiteral(", "))] {
        return tr("pogoj %1 imenuje celice: %2").arg(number).arg(names);
    });
}

std::vector<puzzle::NamedCell> SolverWindow::cellsOfLine(const std::string& line) const {
    return puzzle::CellsOfLine(line, form_.LogicGrid(), form_.ColumnLabels(), form_.RowLabels(), form_.AttrCount,
                               form_.RecCount);
}

QString SolverWindow::cellName(int col, int row) const {
    return NameByLabels(form_.ColumnLabels(), form_.RowLabels(), col, row, form_.RecCount);
}

namespace {

// The hinted cell, the cells its step rests on, an open cell to assume, and the wrong marks.
const QColor kHinted(0xFF, 0x8C, 0x00, 130);
// Opaque, because premises are drawn as an outline. kHinted and kWrong carry an alpha value
// instead: they tint the whole cell and must let its mark show through.
const QColor kPremise(0x10, 0x60, 0xE0);
const QColor kAssume(0x90, 0x30, 0xC0);
const QColor kWrong(0xE0, 0x20, 0x20, 110);
const QColor kContradiction(0xE0, 0x00, 0x00);

} // namespace

void SolverWindow::hint() {
    app_.session().SolverHint();
    // A press on an unsolved grid counts as a hint whether or not a move was found; on a solved
    // grid it only repeats that the puzzle is solved.
    if (!puzzle::IsSolved(form_)) ++hintsUsed_;
    showHintText();
    const puzzle::HintResult& h = help_.hint;
    std::vector<std::pair<int, int>> cells;
    if (h.found) {
        cells.emplace_back(h.step.cell.col, h.step.cell.row);
        // The premises are scrolled to along with the hinted cell, so that the reason can be seen
        // and not just the result.
        for (engine::Cell p : puzzle::HintPremises(h)) cells.emplace_back(p.col, p.row);
    } else if (h.assumeCol > 0) {
        // Without a rule to apply, the hint may still name a cell to assume; a column of 0 means
        // that there is none.
        cells.emplace_back(h.assumeCol, h.assumeRow);
    }
    showHelp();
    scrollToCells(cells);
}

void SolverWindow::showHintText() {
    // The name of the first cell and the solved state are taken now, so the sentence keeps to the
    // moment of the hint even if the pending entry changes afterwards.
    showWording([this, hint = help_.hint, solved = puzzle::IsSolved(form_), first = cellName(form_.FirstCol, form_.FirstRow),
                 transferred = form_.CluesTransferred] { return hintText(hint, solved, first, transferred); });
}

void SolverWindow::progress() {
    // A check may give the counts alone or show the wrong cells as well; the session sets
    // progressHighlighted accordingly, and it decides about both the wording and the scrolling
    // here.
    app_.session().SolverProgress();
    showWording([this, progress = help_.progress, highlighted = help_.progressHighlighted, solved = puzzle::IsSolved(form_)] {
        return progressText(progress, highlighted, solved);
    });
    showHelp();
    if (help_.progressHighlighted) scrollToCells(help_.progress.wrongCells);
}

// The cases are tried in a fixed order: not started, solved, no move found, a step from a clue, a
// step from a rule. Each returns its own text, so the later ones may rely on a found step with a
// cell, a mark and, for a rule, its releases.
QString SolverWindow::hintText(const puzzle::HintResult& h, bool solved, const QString& firstCell, bool transferred) const {
    if (!h.started) return tr("namig: reševanje še ni začeto (zacni)");
    if (solved) return tr("namig: rešeno, vse celice so odločene brez protislovja");
    const auto name = [this](engine::Cell c) { return cellName(c.col, c.row); };
    if (!h.found) {
        QString text = tr("namig: nobeno pravilo ne odloči nobene celice iz oznak na mreži");
        // Replaces the general sentence: rules do apply here, but none of their moves follows from
        // correct marks. The advice to assume can still be added after it.
        if (h.skipped > 0) text = tr("namig: nobena poteza pravil ne sledi iz pravilnih oznak na mreži");
        // Returns before the advice to assume, as the marks of the withdrawn assumption have to be
        // erased first.
        if (h.withdrawn > 0)
            return tr("namig: poteze dajo le oznake umaknjene predpostavke; najprej pritisni »obnovi«");
        if (h.assumeCol > 0)
            text += tr("; predpostavka v %1 pusti najmanj možnosti (odprtih celic v njeni vrstici ali stolpcu bloka: %2)")
                        .arg(cellName(h.assumeCol, h.assumeRow))
                        .arg(h.assumeOptions);
        return text;
    }
    const engine::Decision& d = h.step;
    const QString mark = engine::IsYes(d.mark) ? QStringLiteral("da") : QStringLiteral("ne");
    if (h.byClue) {
        // The step of a clue in its sentence, which names the clue; the solver writes it as given.
        const engine::Puzzle puzzle = puzzle::TransferredPuzzle(form_);
        QString step = ToDisplay(wording::Sentences(puzzle, SentenceLanguage()).Step(h.clueStep));
        // The sentence stands in the middle of the status text, so its closing full stop goes; a
        // sentence without one is left whole.
        if (step.endsWith(QLatin1Char('.'))) step.chop(1); // the status line goes on after it
        const QString gesture = engine::IsYes(d.mark) ? tr("Alt + levi klik na %1 (dano DA)").arg(name(d.cell))
                                                      : tr("Ctrl + levi klik na %1 (dano NE)").arg(name(d.cell));
        return tr("namig: %1 v %2 – %3; poteza: %4").arg(mark, name(d.cell), step, gesture);
    }
    QStringList because;
    for (engine::Cell p : d.premises) because << name(p);
    QString reason;
    // The premises are worded by rule. The last case covers the transitive step and reads two
    // premises with value(), which gives an empty name instead of failing when the list is
    // shorter.
    switch (d.rule) {
    case engine::Rule::EliminationAfterYes:
        reason = tr("izločitev: v vrstici ali stolpcu bloka je DA v %1").arg(because.join(QString()));
        break;
    case engine::Rule::YesCondition:
        reason = tr("da-pogoj: druge celice vrstice ali stolpca bloka so NE (%1)").arg(because.join(QStringLiteral(", ")));
        break;
    case engine::Rule::Complement:
        reason = tr("komplement: nobena vrednost tretje lastnosti ne gre z obema (%1)")
                     .arg(because.join(QStringLiteral(", ")));
        break;
    default: reason = tr("prehodni vpis iz %1 in %2").arg(because.value(0), because.value(1)); break;
    }
    // The gesture of the step's move, on the cells of its releases.
    QString gesture;
    const auto cellOf = [](const puzzle::Release& r) { return engine::Cell{r.col, r.row}; };
    // The gesture is taken from the move that belongs to the rule, so the advice follows the same
    // mapping as the moves themselves. What is neither transitive nor complement is a plain left
    // click.
    const puzzle::Gesture made = puzzle::GestureOf(puzzle::MoveFor(d.rule));
    if (made == puzzle::GestureOf(puzzle::Move::Transitive)) {
        // The number of releases tells where the entry stands. One means that the first cell is
        // already chosen, and two that both are still to be clicked. With three, the first release
        // ends an entry pending elsewhere, the second chooses the same cell anew and the third
        // completes the step.
        if (h.moves.size() == 1)
            gesture = tr("Shift + desni klik na %1 (prva celica %2 je že izbrana)")
                          .arg(name(cellOf(h.moves[0])), firstCell);
        else if (h.moves.size() == 2)
            gesture = tr("Shift + desni klik na %1, nato na %2").arg(name(cellOf(h.moves[0])), name(cellOf(h.moves[1])));
        else
            gesture = tr("Shift + desni klik na %1 (konča čakajoči vpis iz %2), še enkrat na %1, nato na %3")
                          .arg(name(cellOf(h.moves[0])), firstCell, name(cellOf(h.moves[2])));
    } else if (made == puzzle::GestureOf(puzzle::Move::Complement)) {
        gesture = tr("Shift + levi klik na %1").arg(name(cellOf(h.moves[0])));
    } else {
        gesture = tr("levi klik na %1").arg(name(cellOf(h.moves[0])));
    }
    QString text = tr("namig: %1 v %2 – %3; poteza: %4").arg(mark, name(d.cell), reason, gesture);
    // With clues that have no solution there is nothing to compare the marks with, so the text
    // warns that this hint rests on the marks as they stand.
    if (h.solutions == 0 && transferred)
        text += tr(" (preneseni namigi nimajo rešitve, zato namig oznak ne preverja)");
    return text;
}

// Makes either one hinted move or the whole run of a rule, and brings both to the same
// AppliedRule, so that counting and wording below need not tell them apart.
void SolverWindow::applyHints(bool wholeRule) {
    if (puzzle::IsSolved(form_)) return showHintText();
    puzzle::AppliedRule applied;
    if (wholeRule) {
        applied = puzzle::ApplyRule(form_);
    } else if (const puzzle::HintResult h = puzzle::FindHint(form_); h.found) {
        // The hint is searched on the present form and not taken from help_, which may hold an
        // older one. The single move is then recorded as a run of one step.
        puzzle::ApplyHint(form_, h);
        applied = {1, h.step.rule, h};
    }
    // No step was made, so a fresh hint is asked for first; showHintText() reads it from help_ and
    // would otherwise explain an earlier one.
    if (applied.steps == 0) {
        app_.session().SolverHint(); // says why there is none
        return showHintText();
    }
    // Each step made counts as a hint: a run of four adds four to the number in the solved banner.
    hintsUsed_ += applied.steps;
    const engine::Decision& d = applied.first.step;
    const QString mark = engine::IsYes(d.mark) ? QStringLiteral("da") : QStringLiteral("ne");
    // A single step is named by its own rule and a longer run by the rule of the run; in both
    // cases the cell and the mark are those of the first step.
    showWording([mark, cell = cellName(d.cell.col, d.cell.row), rule = d.rule, wholeRule = applied.rule,
                 steps = applied.steps] {
        if (steps == 1) return tr("uporabljen namig: %1 v %2 – %3").arg(mark, cell, ruleWord(rule));
        return tr("uporabljeno pravilo %1: %2, prvi %3 v %4")
            .arg(ruleWord(wholeRule), tr("%n korakov", nullptr, steps), mark, cell);
    });
}

QString SolverWindow::ruleWord(engine::Rule rule) {
    switch (rule) {
    case engine::Rule::EliminationAfterYes: return tr("izločitev");
    case engine::Rule::YesCondition: return tr("da-pogoj");
    case engine::Rule::Complement: return tr("komplement");
    default: return tr("prehodni vpis");
    }
}

QString SolverWindow::progressText(const puzzle::ProgressResult& p, bool highlighted, bool solvedGrid) const {
    if (!p.started) return tr("preveri: reševanje še ni začeto (zacni)");
    // Both are needed: a grid can be full and free of contradiction and still differ from the
    // solution of the transferred clues.
    const bool solved = p.wrong == 0 && solvedGrid;
    QString text = (solved ? tr("preveri: rešeno; %1; %2, %3") : tr("preveri: %1; %2, %3"))
                       .arg(tr("%n napačnih oznak", nullptr, p.wrong), tr("%n odločenih celic", nullptr, p.decided),
                            tr("%n odprtih", nullptr, p.open));
    // At most one of these notes is added. Clues with exactly one solution need none; a solution
    // count of 2 is worded as several solutions.
    if (!p.transferred)
        text += tr("; namigi niso preneseni (prenos), zato so napačne le oznake, ki jih nima nobena rešitev");
    else if (p.solutions == 0)
        text += tr("; preneseni namigi nimajo rešitve");
    else if (p.solutions == 2)
        text += tr("; preneseni namigi dopuščajo več rešitev");
    if (highlighted && p.wrong > 0) text += tr("; napačne oznake so označene na mreži");
    else if (p.wrong > 0) text += tr("; še enkrat preveri pokaže, katere so");
    return text;
}

void SolverWindow::showHelp() {
    // Comes before anything in help_ is read, so that the layers are built from help that has been
    // matched with the present form.
    help_.Follow(form_);
    using Kind = StringGridView::HighlightKind;
    std::vector<StringGridView::Highlight> hint, wrong;
    const puzzle::HintResult& h = help_.hint;
    if (help_.hintShown && h.found) {
        // The hinted cell is tinted and its premises are outlined, so the two stay apart even
        // where they are neighbours.
        hint.push_back({h.step.cell.col, h.step.cell.row, Kind::Tint, kHinted});
        for (engine::Cell p : puzzle::HintPremises(h)) hint.push_back({p.col, p.row, Kind::Outline, kPremise});
    } else if (help_.hintShown && h.assumeCol > 0) {
        hint.push_back({h.assumeCol, h.assumeRow, Kind::Outline, kAssume});
    }
    if (help_.progressHighlighted)
        for (auto [col, row] : help_.progress.wrongCells) wrong.push_back({col, row, Kind::Tint, kWrong});
    // A contradiction at level 0 stays marked while the grid holds it (until undo or "zacni").
    for (auto [col, row] : help_.contradiction) {
        // A contradiction shares the layer of the wrong marks but gets a frame as well, which sets
        // it apart from a mark found wrong by a check.
        wrong.push_back({col, row, Kind::Tint, kWrong});
        wrong.push_back({col, row, Kind::Outline, kContradiction});
    }
    // Both layers are set at each call, empty ones included; that is how highlights which no
    // longer apply disappear.
    setHighlightLayer(Layer::Help, std::move(hint));
    setHighlightLayer(Layer::Progress, std::move(wrong));
}

void SolverWindow::refresh() {
    // Set before the base class refreshes, so that the command already has its present state then:
    // an entry can be cancelled only while its first cell waits for the second.
    cancelEntryCommand_.Enabled = form_.EntryPending;
    GridWindow::refresh();
    showClues();
    showHelp();
    showSolved();
}

void SolverWindow::showMarksOfState() {
    // Marks made under an assumption show its level, as a tint of the level's colour and its
    // number; the first cell of a pending transitive entry is framed until the second is chosen.
    static const QColor kLevelInk[] = {QColor(0x20, 0x50, 0xD0), QColor(0xC0, 0x60, 0x00), QColor(0x80, 0x20, 0xC0),
                                       QColor(0x00, 0x80, 0x80), QColor(0xC0, 0x10, 0x70)};
    const auto tintOf = [](const QColor& ink) {
        QColor tint = ink;
        tint.setAlpha(48);
        return tint;
    };
    const puzzle::SolverForm& f = form_;
    const puzzle::StringGrid& g = f.LogicGrid();
    // Levels change only with the marks, the stack or the entry: most refreshes find all as it was.
    const std::array<std::uint64_t, 6> seen = {g.Revision(), static_cast<std::uint64_t>(f.AssumeTop),
                                               static_cast<std::uint64_t>(f.AssumeLevel), f.EntryPending,
                                               static_cast<std::uint64_t>(f.FirstCol), static_cast<std::uint64_t>(f.FirstRow)};
    // The six values stand for all that the layer is drawn from; anything new that affects the
    // drawing has to join them, or the layer would stay out of date.
    if (seen == shownMarksOf_) return;
    shownMarksOf_ = seen;
    const int cols = g.ColCount(), rows = g.RowCount();
    // One flat array, column after column: with 10 rows, column 2, row 3 is at 2 * 10 + 3 = 23. A
    // level of 0 means that nothing is drawn.
    std::vector<int> levels(static_cast<std::size_t>(cols) * rows, 0);
    // Keeps the indexes into MarkLevel below 64 however large the grid is. The loops start at 1,
    // so row 0 and column 0 get no level from here.
    const int limit = std::min({cols, rows, 64});
    for (int c = 1; c < limit; ++c)
        for (int r = 1; r < limit; ++r) {
            const std::string& mark = g.Cell(c, r);
            // A level can remain recorded for a cell whose mark is gone, so open cells and those
            // with the outside mark are passed over.
            if (f.MarkLevel[c][r] > 0 && !puzzle::IsOpen(mark) && mark != puzzle::OutsideMark)
                levels[static_cast<std::size_t>(c) * rows + r] = f.MarkLevel[c][r];
        }
    // An assumption's own cell was recorded before its level opened; it belongs to that level.
    for (int k = 1; k <= std::min<int>(f.AssumeTop, puzzle::SolverForm::MaxAssumptions); ++k) {
        // Assumptions are stored from index 1, so k is the level itself. It overwrites what the
        // loop above found for the cell, and cells outside the grid or open again are skipped.
        const int c = f.AssumeCols[k], r = f.AssumeRows[k];
        if (c < cols && r < rows && !puzzle::IsOpen(g.Cell(c, r))) levels[static_cast<std::size_t>(c) * rows + r] = k;
    }
    std::vector<StringGridView::Highlight> marks;
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < rows; ++r)
            if (const int level = levels[static_cast<std::size_t>(c) * rows + r]; level > 0) {
                // Five colours repeat: level 1 and level 6 both take the first, and the number in
                // the badge tells them apart.
                const QColor& ink = kLevelInk[(level - 1) % 5];
                marks.push_back({c, r, StringGridView::HighlightKind::Tint, tintOf(ink)});
                marks.push_back({c, r, StringGridView::HighlightKind::Badge, ink, level});
            }
    if (f.EntryPending)
        marks.push_back({f.FirstCol, f.FirstRow, StringGridView::HighlightKind::Outline, QColor(0x10, 0x40, 0xE0)});
    // Set even when empty, which clears the tints once the last assumption is gone.
    setHighlightLayer(Layer::Levels, std::move(marks));
}

} // namespace ui
