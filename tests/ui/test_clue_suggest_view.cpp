// "predlagaj" in the composer window: a quick search finishes without a progress box; a long one
// shows the box after a short while, and cancelling it leaves the composition as it was.
#include "ui/SuggestRunner.h"
#include "ui/App.h"
#include "engine/ExactSolver.h"
#include "explain/Explain.h"
#include "forms/Composition.h"

#include <QAction>
#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The composer of a program at A x R with a hidden solution from "permutiraj", after "zacni".
void Start(ui::App& app, int A, int R) {
    puzzle::Program& p = app.program();
    p.Mainform.Edit1.Text = std::to_string(A);
    p.Mainform.Edit2.Text = std::to_string(R);
    p.Mainform.dimenzijeClick();
    p.Mainform.Button3Click();
    p.Form2.Button1Click();
    app.refreshAll();
}

// The Slovenian form that goes with the count n: for 1, 2, 3 or 4 in its last two digits, else many.
QString Form(int n, const char* one, const char* two, const char* few, const char* many) {
    const int last = n % 100;
    return QString::fromUtf8(last == 1 ? one : last == 2 ? two : last == 3 || last == 4 ? few : many);
}

// Watches for the progress box; cancels it once seen when `cancel` is set, with its button, as a
// person does.
struct ProgressWatcher {
    bool seen = false;
    QTimer timer;
    explicit ProgressWatcher(bool cancel) {
        QObject::connect(&timer, &QTimer::timeout, [this, cancel] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QProgressDialog*>(w); box && box->isVisible()) {
                    seen = true;
                    if (cancel) box->findChild<QPushButton*>()->click();
                }
        });
        timer.start(20);
    }
};

TEST(SuggestRunner, AQuickSearchFinishesWithoutAProgressBox) {
    ui::App app;
    Start(app, 4, 3);
    ProgressWatcher watcher(false);
    auto* button = app.composer().findChild<QPushButton*>(QStringLiteral("Suggest"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("predlagaj"));
    button->click();
    EXPECT_EQ(app.program().Form2.OpenCount, 0);
    EXPECT_FALSE(watcher.seen);
    EXPECT_EQ(app.composer().check().liveCount, 1) << "the live count follows the picks";
}

// The status line answers every "predlagaj": before the start, after a proposal (it used to keep
// the start's text), and when nothing is left to propose.
TEST(SuggestRunner, TheStatusLineSaysWhatTheProposalDid) {
    ui::App app;
    app.program().Mainform.Edit1.Text = "3";
    app.program().Mainform.Edit2.Text = "3";
    app.program().Mainform.dimenzijeClick();
    app.refreshAll();
    auto* button = app.composer().findChild<QPushButton*>(QStringLiteral("Suggest"));
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_EQ(app.composer().status(), QString::fromUtf8("»predlagaj« potrebuje mrežo s skrito rešitvijo: najprej »zacni«."));

    Start(app, 4, 3);
    puzzle::TForm2& f = app.program().Form2;
    f.StringGrid3MouseUp(puzzle::MouseButton::Left, {}, 1, 1);
    const int author = f.StepCount;
    button->click();
    ASSERT_EQ(f.OpenCount, 0);
    int picks = 0;
    for (const std::string& line : f.Memo1.Lines())
        if (line.ends_with("- IZBRANO;")) ++picks;
    EXPECT_GT(author, 0);
    EXPECT_EQ(app.composer().status(),
              QString::fromUtf8("»predlagaj« je izbral %1 %2. Vse celice so odločene.")
                  .arg(picks - 1)
                  .arg(Form(picks - 1, "pogoj", "pogoja", "pogoje", "pogojev")));

    button->click();
    EXPECT_EQ(app.composer().status(), QString::fromUtf8("Vse celice so že odločene; »prik. NE-DA« izpiše pogoje."));
    f.Button2Click();
    button->click();
    EXPECT_EQ(app.composer().status(), QString::fromUtf8("Pogoji se že izpisujejo; novo sestavo začne »zacni«."));
}

// At 2 x 1 the one cell is open, yet the puzzle has one solution with no clue at all, as "preveri"
// says: "predlagaj" then adds nothing, with or without relational kinds, and says why.
TEST(SuggestRunner, AddsNothingWhenTheCluesAlreadyLeaveOneSolution) {
    ui::App app;
    Start(app, 2, 1);
    puzzle::TForm2& f = app.program().Form2;
    ASSERT_EQ(f.OpenCount, 1);
    auto* button = app.composer().findChild<QPushButton*>(QStringLiteral("Suggest"));
    ASSERT_NE(button, nullptr);
    for (bool relational : {false, true}) {
        if (relational) app.composer().findChild<QAction*>(QStringLiteral("SuggestDifferent"))->trigger();
        const std::vector<std::string> log = f.Memo1.Lines();
        button->click();
        EXPECT_EQ(f.OpenCount, 1);
        EXPECT_EQ(f.StepCount, 0);
        EXPECT_EQ(f.Memo1.Lines(), log);
        EXPECT_EQ(app.composer().status(),
                  QString::fromUtf8("Uganka ima s temi pogoji že eno samo rešitev; »predlagaj« ne doda ničesar, "
                                    "%1 še 1 %2.")
                      .arg(Form(1, "odprta je", "odprti sta", "odprte so", "odprtih je"), Form(1, "celica", "celici", "celice", "celic")));
    }
}

// "prik. NE-DA" says why it did nothing while cells are open, and how to go on once it lists.
TEST(SuggestRunner, ListingSaysHowManyCluesAreLeft) {
    ui::App app;
    Start(app, 3, 3);
    puzzle::TForm2& f = app.program().Form2;
    auto* listing = app.composer().findChild<QPushButton*>(QStringLiteral("Button2"));
    ASSERT_NE(listing, nullptr);
    listing->click();
    EXPECT_EQ(app.composer().status(),
              QString::fromUtf8("»prik. NE-DA« izpiše pogoje, ko so vse celice odločene; %1 še %2 %3.")
                  .arg(Form(f.OpenCount, "odprta je", "odprti sta", "odprte so", "odprtih je"))
                  .arg(f.OpenCount)
                  .arg(Form(f.OpenCount, "celica", "celici", "celice", "celic")));
    app.composer().findChild<QPushButton*>(QStringLiteral("Suggest"))->click();
    listing->click();
    int clues = 0;
    for (int col = 1; col <= 6; ++col)
        for (int row = 1; row <= 6; ++row) {
            const std::string& m = f.StringGrid3.Cell(col, row);
            if (m == "NE" || m == "DA") ++clues;
        }
    EXPECT_GT(clues, 0);
    EXPECT_EQ(app.composer().status(),
              QString::fromUtf8("Za izpis ostaja pogojev: %1. »nova vrstica« začne nov pogoj, klik na pogoj ga doda vanj.")
                  .arg(clues));
}

TEST(SuggestRunner, CancellingALongSearchLeavesTheWorkAsItWas) {
    ui::App app;
    Start(app, 7, 9);
    puzzle::TForm2& f = app.program().Form2;
    f.StringGrid3MouseUp(puzzle::MouseButton::Left, {}, 1, 1);
    const std::string proof = f.Memo1.Text();
    const int open = f.OpenCount;
    ProgressWatcher watcher(true);
    generator::SearchOptions slow;
    slow.rounds = 100000; // far longer than the box waits
    const ui::SuggestOutcome outcome = ui::RunSuggest(&app.composer(), f, slow);
    EXPECT_TRUE(watcher.seen);
    EXPECT_EQ(outcome.kind, ui::SuggestOutcome::Kind::Cancelled);
    EXPECT_EQ(f.Memo1.Text(), proof);
    EXPECT_EQ(f.OpenCount, open);
}

// A menu command of the composer window by its name, as a script chooses it.
QAction* Choice(ui::App& app, const char* name) {
    auto* action = app.composer().findChild<QAction*>(QString::fromLatin1(name));
    EXPECT_NE(action, nullptr) << name;
    return action;
}

// The whole composition as the explaining solver reads it: the composer's numbers, the hidden
// solution, relational clues and cell clues.
engine::Puzzle Composition(const puzzle::TForm2& f) {
    engine::Puzzle p = puzzle::RelationalPuzzle(f);
    p.clues = puzzle::WholeComposition(f);
    p.solution = puzzle::ComposerHiddenSolution(f);
    return p;
}

// Without a chosen kind "predlagaj" picks plain facts on the grid as it always did; with kinds,
// a level and a share of facts chosen in its menu it adds relational clues of those kinds through
// the clue editor's path, and the whole composition is then unique, solved by the rules at the
// level chosen, all in one undo step.
TEST(SuggestRunner, TheChosenKindsLevelAndShareOfFactsGiveRelationalClues) {
    ui::App app;
    Start(app, 3, 4);
    puzzle::TForm2& f = app.program().Form2;
    ASSERT_NE(app.composer().findChild<QToolButton*>(QStringLiteral("SuggestChoices")), nullptr);
    EXPECT_TRUE(Choice(app, "SuggestLevel0")->isChecked());
    EXPECT_TRUE(Choice(app, "SuggestFacts25")->isChecked());
    for (const char* kind : {"SuggestEither", "SuggestPair", "SuggestDifferent", "SuggestNot"}) Choice(app, kind)->trigger();
    Choice(app, "SuggestLevel2")->trigger();
    Choice(app, "SuggestFacts0")->trigger();
    EXPECT_FALSE(Choice(app, "SuggestLevel0")->isChecked()) << "one level at a time";
    const std::string proof = f.Memo1.Text();

    app.composer().findChild<QPushButton*>(QStringLiteral("Suggest"))->click();
    ASSERT_FALSE(f.Relational.empty());
    const generator::KindSet chosen = generator::KindBit(engine::ClueKind::Either) | generator::KindBit(engine::ClueKind::Pair) |
                                      generator::KindBit(engine::ClueKind::Different) | generator::KindBit(engine::ClueKind::Not);
    for (const engine::PuzzleClue& c : f.Relational) EXPECT_TRUE(chosen & generator::KindBit(c.kind)) << int(c.kind);
    const engine::Puzzle whole = Composition(f);
    EXPECT_EQ(engine::SolveExact(whole, 2).solutions, 1);
    const explain::Explanation e = explain::Explain(whole, false);
    EXPECT_TRUE(e.solved);
    EXPECT_EQ(e.difficulty.level, 2);
    EXPECT_TRUE(app.composer().status().endsWith(QString::fromUtf8("težavnost 2."))) << app.composer().status().toStdString();
    // The relational clues' proof lines cite them as the clue editor's do.
    EXPECT_NE(f.Memo1.Text().find("pogoj 1"), std::string::npos);

    app.composer().findChild<QAction*>(QStringLiteral("Undo"))->trigger();
    EXPECT_TRUE(f.Relational.empty());
    EXPECT_EQ(f.Memo1.Text(), proof);
}

TEST(SuggestRunner, WithoutAChosenKindItPicksOnTheGridAsBefore) {
    ui::App app;
    Start(app, 3, 4);
    puzzle::TForm2& f = app.program().Form2;
    Choice(app, "SuggestLevel4")->trigger(); // a level alone chooses no kind
    app.composer().findChild<QPushButton*>(QStringLiteral("Suggest"))->click();
    EXPECT_TRUE(f.Relational.empty());
    EXPECT_EQ(f.OpenCount, 0);
}

TEST(SuggestRunner, CancellingARelationalSearchLeavesTheWorkAsItWas) {
    ui::App app;
    Start(app, 7, 9);
    puzzle::TForm2& f = app.program().Form2;
    const std::string proof = f.Memo1.Text();
    ProgressWatcher watcher(true);
    generator::RelationalOptions hard;
    hard.level = 5; // many attempts at 7 x 9: far longer than the box waits
    const ui::SuggestOutcome outcome = ui::RunRelationalSuggest(&app.composer(), f, hard);
    EXPECT_TRUE(watcher.seen);
    EXPECT_EQ(outcome.kind, ui::SuggestOutcome::Kind::Cancelled);
    EXPECT_EQ(f.Memo1.Text(), proof);
    EXPECT_TRUE(f.Relational.empty());
}

} // namespace
