// "predlagaj" in the composer window: a quick search finishes without a progress box; a long one
// shows the box after a short while, and cancelling it leaves the composition as it was.
#include "ui/SuggestRunner.h"
#include "ui/App.h"

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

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

} // namespace
