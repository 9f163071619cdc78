// "namig" and "preveri" in the solver window (highlights and the status line, gone with the next
// change of the grid), and log lines that point at their cells: the solver's steps, the composer's
// proof and the main report's transferred proof.
#include "ui/StatusLine.h"
#include "ui/Language.h"
#include "forms/Layout.h"
#include "ui/LogPaneView.h"
#include "ui/StringGridView.h"
#include "ui/App.h"
#include "view_test_support.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QStatusBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

using Kind = ui::StringGridView::HighlightKind;
using Layer = ui::GridWindow::Layer;
using CellSet = std::set<std::pair<int, int>>;

// A = 3, R = 3, "permutiraj" drawn and the solver started on an empty grid.
ui::SolverWindow& StartSolver3x3(ui::App& app) {
    app.show();
    auto& main = app.program().Mainform;
    main.Edit1.Text = "3";
    main.Edit2.Text = "3";
    for (const char* name : {"dimenzije", "Button5"})
        QTest::mouseClick(app.mainWindow().findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
    ui::SolverWindow& solver = app.solver();
    QTest::mouseClick(solver.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    QApplication::processEvents();
    return solver;
}

class SolverHelpViewTest : public testing::Test {
protected:
    // A = 3, R = 3 with the labels of "XY" and the clues NE(A,c) DA(B,2) NE(C,a) NE(C,b) DA(1,a)
    // DA(3,c), whose one solution pairs the values of equal rank, transferred to the solver.
    void SetUp() override {
        app.show();
        auto& main = app.program().Mainform;
        main.Edit1.Text = "3";
        main.Edit2.Text = "3";
        ClickButton(&app.mainWindow(), "dimenzije");
        ClickButton(&app.mainWindow(), "Button5");
        puzzle::StringGrid& composer = app.program().Form2.StringGrid3;
        puzzle::FillBody(composer, 3, 3);
        for (auto [col, row] : {std::pair{3, 1}, std::pair{1, 3}, std::pair{2, 3}}) composer.SetCell(col, row, "NE");
        for (auto [col, row] : {std::pair{5, 2}, std::pair{1, 4}, std::pair{3, 6}}) composer.SetCell(col, row, "DA");
        ClickButton(&app.solver(), "Button1");
        ClickButton(&app.solver(), "Button2");
    }
    void Release(int col, int row, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        ui::StringGridView* grid = app.solver().panel()->grid();
        QTest::mouseClick(grid, Qt::LeftButton, mods, grid->cellRect(col, row).center());
        QApplication::processEvents();
    }
    // A left click on line `line` of a log pane.
    void ClickLine(ui::LogPaneView* pane, int line) {
        QTextCursor cursor(pane->document()->findBlockByNumber(line));
        pane->setTextCursor(cursor);
        pane->ensureCursorVisible();
        QTest::mouseClick(pane->viewport(), Qt::LeftButton, Qt::NoModifier, pane->cursorRect(cursor).center());
        QApplication::processEvents();
    }
    static CellSet Cells(const std::vector<ui::StringGridView::Highlight>& layer, Kind kind) {
        CellSet cells;
        for (const auto& h : layer)
            if (h.kind == kind) cells.emplace(h.col, h.row);
        return cells;
    }
    CellSet Shown(Kind kind) { return Cells(app.solver().panel()->grid()->highlights(), kind); }
    // The composer's relational clue "A is not b" (on the composer laid out at the same counts).
    void AddRelational() {
        puzzle::ComposerForm& composer = app.program().Form2;
        composer.AttrCount = composer.RecCount = 3;
        composer.Relational = {{engine::ClueKind::Not, {}, {{0, 0}, {1, 1}}, -1, 0}};
    }

    ui::App app;
};

TEST_F(SolverHelpViewTest, HintShowsItsCellAndPremisesUntilTheMove) {
    const std::size_t lines = app.program().Form3.Memo1.Lines().size();
    ClickButton(&app.solver(), "Hint");
    EXPECT_EQ(Shown(Kind::Tint), (CellSet{{5, 1}}));
    EXPECT_EQ(Shown(Kind::Outline), (CellSet{{5, 2}}));
    const QString status = app.solver().status();
    EXPECT_TRUE(status.contains(QString::fromUtf8("levi klik na (B,2)"))) << status.toStdString();
    EXPECT_TRUE(status.contains(QStringLiteral("(A,2)"))) << status.toStdString();
    EXPECT_EQ(app.program().Form3.Memo1.Lines().size(), lines);
    EXPECT_EQ(app.program().Form3.StringGrid3.Cell(5, 1), " ");

    Release(5, 2); // the move: the hint's highlights go
    EXPECT_TRUE(Shown(Kind::Tint).empty());
    EXPECT_TRUE(Shown(Kind::Outline).empty());
    EXPECT_EQ(app.program().Form3.StringGrid3.Cell(5, 1), "ne");
}

TEST_F(SolverHelpViewTest, ProgressCountsFirstAndShowsTheWrongMarksWhenAskedAgain) {
    Release(6, 1, Qt::AltModifier); // DA(A,3): wrong
    ClickButton(&app.solver(), "Progress");
    EXPECT_TRUE(Shown(Kind::Tint).empty());
    EXPECT_TRUE(app.solver().status().contains(QString::fromUtf8("1 napačna oznaka"))) << app.solver().status().toStdString();
    ClickButton(&app.solver(), "Progress");
    EXPECT_EQ(Shown(Kind::Tint), (CellSet{{6, 1}}));
    Release(1, 1, Qt::ControlModifier); // any change of the grid
    EXPECT_TRUE(Shown(Kind::Tint).empty());
}

TEST_F(SolverHelpViewTest, AContradictionAtLevelZeroShowsItsLineUntilTheGridChanges) {
    // NE(A,1) and NE(A,2) beside the clue NE(A,3): no value of the block's row 1 is left.
    Release(1, 1, Qt::ControlModifier);
    EXPECT_TRUE(app.solver().highlightLayer(Layer::Progress).empty());
    Release(2, 1, Qt::ControlModifier);
    const puzzle::TForm3& f = app.program().Form3;
    ASSERT_EQ(f.Memo1.Get(f.StepCount), std::to_string(f.StepCount) + ".  PROTISLOVJE");
    EXPECT_EQ(Cells(app.solver().highlightLayer(Layer::Progress), Kind::Outline), (CellSet{{1, 1}, {2, 1}, {3, 1}}));
    EXPECT_EQ(f.Edit3.Text, "NEPROT."); // the indicator stays as it was
    // Undone, the line is whole again.
    app.solver().findChild<QAction*>("Undo")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(app.solver().highlightLayer(Layer::Progress).empty());
}

TEST_F(SolverHelpViewTest, AStepLinePointsAtItsCells) {
    Release(5, 2); // step 1: "ne" beside DA(B,2)
    ui::LogPaneView* pane = app.solver().logPane();
    ClickLine(pane, 1);
    const auto& layer = app.solver().highlightLayer(Layer::Line);
    EXPECT_EQ(Cells(layer, Kind::Tint), (CellSet{{4, 2}, {6, 2}, {5, 1}, {5, 3}}));
    EXPECT_EQ(Cells(layer, Kind::Outline), (CellSet{{5, 2}}));
    EXPECT_TRUE(app.solver().status().contains(QStringLiteral("(B,1)")));
    ClickLine(pane, 0); // "DOKAZ" names nothing
    EXPECT_TRUE(app.solver().highlightLayer(Layer::Line).empty());
}

TEST_F(SolverHelpViewTest, TheMainReportsProofPointsAtTheComposersGrid) {
    ClickButton(&app.mainWindow(), "Button3"); // permutiraj
    ClickButton(&app.composer(), "Button1");
    ui::StringGridView* grid = app.composer().panel()->grid();
    QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, grid->cellRect(3, 1).center()); // a clue in row A
    QApplication::processEvents();
    ClickButton(&app.mainWindow(), "Button4"); // the proof into the report
    const auto& lines = app.program().Mainform.Memo1.Lines();
    int line = -1;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find("- IZBRANO") != std::string::npos && lines[i].find("(A,") != std::string::npos) line = static_cast<int>(i);
    ASSERT_GE(line, 0);
    ClickLine(app.mainWindow().logPane(), line);
    EXPECT_EQ(Cells(app.composer().highlightLayer(Layer::Line), Kind::Tint), (CellSet{{3, 1}}));
    EXPECT_TRUE(app.mainWindow().status().contains(QString::fromUtf8("sestavljanja")));
    // The composer's own proof line does the same.
    ClickLine(app.composer().logPane(), 1);
    EXPECT_EQ(Cells(app.composer().highlightLayer(Layer::Line), Kind::Tint), (CellSet{{3, 1}}));
}

// On a 7 x 9 grid in a small window, a line that names a far cell brings it into sight.
TEST(SolverHelpView, ALineScrollsTheGridToItsCells) {
    ui::App app;
    app.show();
    auto& main = app.program().Mainform;
    main.Edit1.Text = "7";
    main.Edit2.Text = "9";
    for (const char* name : {"dimenzije", "Button5"}) {
        QTest::mouseClick(app.mainWindow().findChild<QPushButton*>(name), Qt::LeftButton);
        QApplication::processEvents();
    }
    QTest::mouseClick(app.solver().findChild<QPushButton*>("Button1"), Qt::LeftButton);
    QApplication::processEvents();
    app.solver().resize(520, 420);
    QApplication::processEvents();
    puzzle::TForm3& f = app.program().Form3;
    const int col = 54, row = 1; // the last column of the first row
    f.StringGrid3MouseUp(puzzle::MouseButton::Left, {false, true, false}, col, row);
    app.refreshAll();
    QScrollArea* area = app.solver().scrollArea();
    area->horizontalScrollBar()->setValue(0);
    area->verticalScrollBar()->setValue(0);
    QApplication::processEvents();
    ui::StringGridView* grid = app.solver().panel()->grid();
    const auto inSight = [&] {
        const QRect cell(grid->mapTo(area->viewport(), grid->cellRect(col, row).topLeft()), grid->cellRect(col, row).size());
        return area->viewport()->rect().contains(cell);
    };
    ASSERT_FALSE(inSight());
    ui::LogPaneView* pane = app.solver().logPane();
    QTextCursor cursor(pane->document()->findBlockByNumber(1));
    QTest::mouseClick(pane->viewport(), Qt::LeftButton, Qt::NoModifier, pane->cursorRect(cursor).center());
    QApplication::processEvents();
    CellSet named;
    for (const auto& h : app.solver().highlightLayer(Layer::Line)) named.emplace(h.col, h.row);
    EXPECT_EQ(named, (CellSet{{col, row}}));
    EXPECT_TRUE(inSight());
}

// The longest hint, a transitive entry that first ends one already waiting, is shown whole in the
// status line at the window's first size, in either language: it wraps rather than being cut.
TEST(SolverHelpView, ALongHintIsShownWholeInTheStatusLine) {
    ui::App app;
    ui::SolverWindow& solver = StartSolver3x3(app);
    ui::StringGridView* grid = solver.panel()->grid();
    const auto release = [&](int col, int row, Qt::MouseButton button, Qt::KeyboardModifiers mods) {
        QTest::mouseClick(grid, button, mods, grid->cellRect(col, row).center());
    };
    // DA(A,a) with NE in its block row and column, NE(A,1); then an entry waits from NE(A,b).
    release(1, 1, Qt::LeftButton, Qt::AltModifier);
    for (auto [col, row] : {std::pair{2, 1}, std::pair{3, 1}, std::pair{1, 2}, std::pair{1, 3}, std::pair{4, 1}})
        release(col, row, Qt::LeftButton, Qt::ControlModifier);
    release(2, 1, Qt::RightButton, Qt::ShiftModifier);
    QTest::mouseClick(solver.findChild<QPushButton*>(QStringLiteral("Hint")), Qt::LeftButton);
    auto* status = solver.findChild<ui::StatusLine*>(QStringLiteral("status"));
    ASSERT_NE(status, nullptr);
    for (ui::Language language : {ui::Language::Slovenian, ui::Language::English}) {
        ui::SetLanguage(language);
        for (int turn = 0; turn < 3; ++turn) QApplication::processEvents();
        const QString text = status->text();
        EXPECT_TRUE(text.contains(language == ui::Language::English ? QStringLiteral("once more") : QString::fromUtf8("še enkrat")))
            << text.toStdString();
        EXPECT_GT(status->fontMetrics().horizontalAdvance(text), status->width()) << "longer than one line";
        // Whole: on one line that is wide enough, or wrapped onto lines that all have room.
        const QRect room = status->contentsRect();
        const bool whole = status->wordWrap()
                               ? status->fontMetrics().boundingRect(room, Qt::TextWordWrap, text).height() <= room.height()
                               : status->fontMetrics().horizontalAdvance(text) <= room.width();
        EXPECT_TRUE(whole) << text.toStdString();
        EXPECT_LE(status->geometry().right(), status->parentWidget()->width()) << "within the window";
    }
    ui::SetLanguage(ui::Language::Slovenian);
}

TEST(SolverHelpView, AHintThatOnlyWithdrawnMarksWouldGiveAsksForObnovi) {
    ui::App app;
    ui::SolverWindow& solver = StartSolver3x3(app);
    ui::StringGridView* grid = solver.panel()->grid();
    // Assume DA(B,2), give DA(B,1) beside it: the assumption is withdrawn, DA(B,1) stays from its
    // level; its elimination is the only step, and the hint does not give it.
    QTest::mouseClick(grid, Qt::RightButton, Qt::AltModifier, grid->cellRect(5, 2).center());
    QTest::mouseClick(grid, Qt::LeftButton, Qt::AltModifier, grid->cellRect(4, 2).center());
    ASSERT_EQ(app.program().Form3.AssumeLevel, 0);
    QTest::mouseClick(solver.findChild<QPushButton*>(QStringLiteral("Hint")), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(solver.status().contains(QString::fromUtf8("najprej pritisni »obnovi«"))) << solver.status().toStdString();
    EXPECT_TRUE(solver.highlightLayer(Layer::Help).empty());
}

} // namespace

// The clue list beside the steps: the transferred clues' numbered sentences in the window's
// language; a click shows a clue's cells, a tick is an undo step. With the relational "A is not
// b" added, the hint that the grid rules cannot give names the clue in its sentence.
TEST_F(SolverHelpViewTest, ClueListShowsTicksAndPointsAtTheClues) {
    QListWidget* list = app.solver().clueList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 6);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("1. A in c ne spadata skupaj."));
    AddRelational();
    ClickButton(&app.solver(), "Button1");
    ClickButton(&app.solver(), "Button2");
    ASSERT_EQ(list->count(), 7);
    EXPECT_FALSE(list->isHidden());
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("1. A in b ne spadata skupaj."));
    // The relational clue comes first; a click on it tints its cell, A-b.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(0)).center());
    QApplication::processEvents();
    EXPECT_EQ(Cells(app.solver().highlightLayer(Layer::Line), Kind::Tint), (CellSet{{2, 1}}));
    EXPECT_TRUE(app.solver().status().contains(QStringLiteral("(A,b)"))) << app.solver().status().toStdString();
    // A tick, and its undo.
    list->item(0)->setCheckState(Qt::Checked);
    QApplication::processEvents();
    EXPECT_EQ(app.program().Form3.TickedClues, std::vector<int>{1});
    app.solver().findChild<QAction*>(QStringLiteral("Undo"))->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(app.program().Form3.TickedClues.empty());
    EXPECT_EQ(list->item(0)->checkState(), Qt::Unchecked);
    // In English the sentences change with the language.
    ui::SetLanguage(ui::Language::English);
    QApplication::processEvents();
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("1. A and b do not belong together."));
    ui::SetLanguage(ui::Language::Slovenian);
    QApplication::processEvents();
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("1. A in b ne spadata skupaj."));
}

// Undo of "prenos" hides the list and redo shows it again as a fresh one, nothing chosen; a new
// "zacni" and "prenos" of the same clues under other labels words them with the new labels.
TEST_F(SolverHelpViewTest, ClueListComesBackWithTheTransferAndItsLabels) {
    QListWidget* list = app.solver().clueList();
    ASSERT_EQ(list->count(), 6);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(1)).center());
    QApplication::processEvents();
    ASSERT_EQ(list->currentRow(), 1);
    QAction* undo = app.solver().findChild<QAction*>(QStringLiteral("Undo"));
    undo->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(list->isHidden());
    app.solver().findChild<QAction*>(QStringLiteral("Redo"))->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(list->isHidden());
    ASSERT_EQ(list->count(), 6);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("1. A in c ne spadata skupaj."));
    EXPECT_EQ(list->currentRow(), -1);
    // Every sentence has its box to tick, from the keyboard too.
    for (int i = 0; i < list->count(); ++i) EXPECT_EQ(list->item(i)->data(Qt::CheckStateRole), QVariant(Qt::Unchecked)) << i;
    list->setFocus();
    list->setCurrentRow(2);
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_EQ(app.program().Form3.TickedClues, std::vector<int>{3});
    undo->trigger(); // the tick
    QApplication::processEvents();

    app.program().Mainform.StringGrid2.SetCell(0, 0, "Q");
    ClickButton(&app.solver(), "Button1");
    EXPECT_TRUE(list->isHidden());
    ClickButton(&app.solver(), "Button2");
    ASSERT_EQ(list->count(), 6);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("1. Q in c ne spadata skupaj."));
}

TEST_F(SolverHelpViewTest, AClueHintNamesTheClueAndTheGivenMove) {
    // Only the relational clue: no grid rule has a mark to start from.
    puzzle::FillBody(app.program().Form2.StringGrid3, 3, 3);
    AddRelational();
    ClickButton(&app.solver(), "Button1");
    ClickButton(&app.solver(), "Button2");
    ClickButton(&app.solver(), "Hint");
    ASSERT_TRUE(app.solver().help().hint.byClue);
    EXPECT_EQ(Shown(Kind::Tint), (CellSet{{2, 1}}));
    const QString status = app.solver().status();
    EXPECT_TRUE(status.contains(QStringLiteral("– Pogoj 1: A in b ne spadata skupaj; poteza:"))) << status.toStdString();
    EXPECT_TRUE(status.contains(QStringLiteral("Ctrl + levi klik na (A,b) (dano NE)"))) << status.toStdString();
}
