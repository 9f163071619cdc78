// The composer's and the solver's windows on a desktop: the solver's mark tools hand the handler
// exactly the gesture they stand for, the status lines tell what happened, the "auto" zoom fits
// the grid to the window, and the headers stay in view while the body scrolls.
#include "ui/StatusLine.h"
#include "ui/Language.h"
#include "ui/LogicGridPanel.h"
#include "ui/SolverTools.h"
#include "ui/StringGridView.h"
#include "ui/App.h"
#include "ui/Document.h"
#include "view_test_support.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using puzzle::MarkTool;

void Click(QWidget* window, const char* name) {
    auto* button = window->findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

// A program with A x R, generic labels and the solver started.
std::unique_ptr<ui::App> Started(int A, int R) {
    auto app = std::make_unique<ui::App>();
    app->show();
    auto& main = app->program().Mainform;
    main.Edit1.Text = std::to_string(A);
    main.Edit2.Text = std::to_string(R);
    app->refreshAll();
    Click(&app->mainWindow(), "dimenzije");
    Click(&app->mainWindow(), "Button5");
    Click(&app->solver(), "Button1");
    return app;
}

// Everything a release can change in the solver.
std::string Snapshot(ui::App& app) {
    const puzzle::TForm3& f = app.program().Form3;
    std::string s;
    for (int c = 0; c < f.StringGrid3.ColCount(); ++c)
        for (int r = 0; r < f.StringGrid3.RowCount(); ++r) s += f.StringGrid3.Cell(c, r) + "|";
    for (const std::string& line : f.Memo1.Lines()) s += line + "\n";
    s += std::to_string(f.AssumeLevel) + " " + std::to_string(f.AssumeTop) + " " + std::to_string(f.EntryPending) + " " +
         std::to_string(f.FirstCol) + "," + std::to_string(f.FirstRow) + " " + f.Edit3.Text + " " + f.Edit4.Text + " " +
         f.Edit5.Text + " " + f.Edit7.Text + " " + std::to_string(app.program().Mainform.ComplementCount);
    return s;
}

struct Step {
    MarkTool tool;
    int col, row;
};

struct GestureOf {
    Qt::MouseButton button;
    Qt::KeyboardModifiers mods;
};

GestureOf Gesture(MarkTool tool) {
    switch (tool) {
    case MarkTool::GivenNo: return {Qt::LeftButton, Qt::ControlModifier};
    case MarkTool::AssumeNo: return {Qt::RightButton, Qt::ControlModifier};
    case MarkTool::Complement: return {Qt::LeftButton, Qt::ShiftModifier};
    case MarkTool::GivenYes: return {Qt::LeftButton, Qt::AltModifier};
    case MarkTool::AssumeYes: return {Qt::RightButton, Qt::AltModifier};
    case MarkTool::Transitive: return {Qt::RightButton, Qt::ShiftModifier};
    case MarkTool::Plain: break;
    }
    return {Qt::LeftButton, Qt::NoModifier};
}

// Three attributes of three values: columns 1-3 a b c, 4-6 attribute 2; rows 1-3 A B C, 4-6
// attribute 2. Every tool is used, each on a cell where its move does something.
const std::vector<Step> kSteps = {
    {MarkTool::GivenNo, 1, 1},    {MarkTool::GivenNo, 3, 1},    {MarkTool::Plain, 2, 1},  // the yes condition
    {MarkTool::GivenYes, 4, 2},   {MarkTool::GivenNo, 5, 1},    {MarkTool::GivenNo, 6, 1}, // row A: no 1 2 3
    {MarkTool::Transitive, 2, 1}, {MarkTool::Transitive, 4, 2},                           // A-b and B-1
    // B-a is cut off: B goes with 1 (not with a), 2 and 3 are not B's.
    {MarkTool::GivenNo, 1, 4},    {MarkTool::GivenNo, 5, 2},    {MarkTool::GivenNo, 6, 2}, {MarkTool::Complement, 1, 2},
    {MarkTool::AssumeNo, 1, 5},   {MarkTool::AssumeYes, 2, 6},
    {MarkTool::AssumeNo, 3, 4},   {MarkTool::AssumeNo, 3, 5},   {MarkTool::AssumeNo, 3, 6}, // three nos: undone
};

TEST(SolverTools, AToolAndAPlainClickDoWhatItsGestureDoes) {
    for (const Qt::MouseButton plain : {Qt::LeftButton, Qt::RightButton}) {
        auto withTools = Started(3, 3);
        auto withKeys = Started(3, 3);
        ui::SolverWindow& tools = withTools->solver();
        std::string before = Snapshot(*withTools);
        int changes = 0;
        for (const Step& s : kSteps) {
            const char* name = ui::SolverTools::objectNameOf(s.tool);
            Click(&tools, name);
            ASSERT_EQ(tools.tools()->tool(), s.tool) << name;
            ReleaseOn(tools, s.col, s.row, s.tool == MarkTool::Plain ? Qt::LeftButton : plain, Qt::NoModifier);
            const GestureOf g = Gesture(s.tool);
            ReleaseOn(withKeys->solver(), s.col, s.row, g.button, g.mods);
            const std::string now = Snapshot(*withTools);
            ASSERT_EQ(now, Snapshot(*withKeys)) << name << " on " << s.col << "," << s.row;
            changes += now != before;
            before = now;
        }
        EXPECT_EQ(changes, static_cast<int>(kSteps.size())) << "every step is one that changes something";
        EXPECT_EQ(withTools->program().Form3.AssumeLevel, 4); // the fifth assumption was undone
        EXPECT_EQ(withTools->program().Form3.StringGrid3.Cell(1, 2), "ne");
    }
}

// Moves the grid's cell cursor to (col, row) with the arrow keys.
void CursorTo(ui::StringGridView* grid, int col, int row) {
    for (int turn = 0; turn < 64 && grid->current() != QPoint(col, row); ++turn) {
        const QPoint at = grid->current();
        const Qt::Key key = at.x() < col ? Qt::Key_Right : at.x() > col ? Qt::Key_Left : at.y() < row ? Qt::Key_Down : Qt::Key_Up;
        QTest::keyClick(grid, key);
    }
    ASSERT_EQ(grid->current(), QPoint(col, row));
}

// Everything a pick changes in the composer.
std::string ComposerSnapshot(ui::App& app) {
    const puzzle::TForm2& f = app.program().Form2;
    std::string s;
    for (int c = 0; c < f.StringGrid3.ColCount(); ++c)
        for (int r = 0; r < f.StringGrid3.RowCount(); ++r) s += f.StringGrid3.Cell(c, r) + "|";
    for (const std::string& line : f.Memo1.Lines()) s += line + "\n";
    return s + std::to_string(f.OpenCount) + " " + app.composer().status().toStdString();
}

// The keys play the grids as the mouse does: the cursor goes by the arrows, Space and Enter
// release the left button on it and the menu key the right one, with the modifiers held, through
// the same handlers, status lines and undo steps. Every gesture of the solver is played.
TEST(KeyboardPlay, KeysDoWhatTheMouseDoesOnBothGrids) {
    auto byMouse = Started(3, 3);
    auto byKeys = Started(3, 3);
    ui::StringGridView* grid = byKeys->solver().panel()->grid();
    grid->setFocus();
    QApplication::processEvents();
    int turn = 0;
    for (const Step& s : kSteps) {
        const GestureOf g = Gesture(s.tool);
        ReleaseOn(byMouse->solver(), s.col, s.row, g.button, g.mods);
        CursorTo(grid, s.col, s.row);
        const Qt::Key left = ++turn % 2 ? Qt::Key_Space : Qt::Key_Return;
        QTest::keyClick(grid, g.button == Qt::RightButton ? Qt::Key_Menu : left, g.mods);
        ASSERT_EQ(Snapshot(*byKeys), Snapshot(*byMouse)) << s.col << "," << s.row;
        ASSERT_EQ(byKeys->solver().status(), byMouse->solver().status());
    }
    // A chosen tool applies to a key as to a click.
    Click(&byMouse->solver(), "ToolAssumeNo");
    Click(&byKeys->solver(), "ToolAssumeNo");
    ReleaseOn(byMouse->solver(), 2, 5, Qt::LeftButton, Qt::NoModifier);
    CursorTo(grid, 2, 5);
    QTest::keyClick(grid, Qt::Key_Space);
    EXPECT_EQ(Snapshot(*byKeys), Snapshot(*byMouse));
    for (ui::App* app : {byMouse.get(), byKeys.get()}) app->solver().findChild<QAction*>(QStringLiteral("Undo"))->trigger();
    EXPECT_EQ(Snapshot(*byKeys), Snapshot(*byMouse)) << "one undo step, as for the click";

    for (ui::App* app : {byMouse.get(), byKeys.get()}) Click(&app->composer(), "Button1");
    ui::StringGridView* composerGrid = byKeys->composer().panel()->grid();
    composerGrid->setFocus();
    QTest::keyClick(composerGrid, Qt::Key_Home);
    EXPECT_EQ(composerGrid->current().x(), 1) << "the cursor stays off the header column";
    for (auto [col, row] : {std::pair{2, 1}, std::pair{4, 5}, std::pair{3, 1}}) {
        ReleaseOn(byMouse->composer(), col, row, Qt::LeftButton, Qt::NoModifier);
        CursorTo(composerGrid, col, row);
        QTest::keyClick(composerGrid, Qt::Key_Enter);
        ASSERT_EQ(ComposerSnapshot(*byKeys), ComposerSnapshot(*byMouse)) << col << "," << row;
    }
    for (ui::App* app : {byMouse.get(), byKeys.get()}) app->composer().findChild<QAction*>(QStringLiteral("Undo"))->trigger();
    EXPECT_EQ(ComposerSnapshot(*byKeys), ComposerSnapshot(*byMouse));
}

// Tab reaches the grid, which then shows its cursor; a key that moves it keeps it in sight.
TEST(KeyboardPlay, TabShowsTheCursorAndTheArrowsKeepItInSight) {
    auto app = Started(7, 9);
    ui::SolverWindow& solver = app->solver();
    solver.resize(780, 720);
    solver.activateWindow();
    QApplication::setActiveWindow(&solver);
    QApplication::processEvents();
    ui::StringGridView* grid = solver.panel()->grid();
    solver.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setFocus();
    for (int turn = 0; turn < 60 && !grid->hasFocus(); ++turn) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(grid->hasFocus()) << "Tab reaches the grid";
    EXPECT_EQ(grid->current(), QPoint(1, 1)) << "the cursor starts past the headers";
    // The cursor's cell is framed: its pixels differ from the same cell without focus.
    const QRect cell = grid->cellRect(1, 1);
    const QImage focused = grid->grab(cell).toImage();
    solver.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setFocus();
    QApplication::processEvents();
    EXPECT_NE(grid->grab(cell).toImage(), focused) << "the cursor shows only with focus";
    grid->setFocus();
    for (int i = 0; i < 40; ++i) QTest::keyClick(grid, Qt::Key_Right);
    for (int i = 0; i < 40; ++i) QTest::keyClick(grid, Qt::Key_Down);
    QApplication::processEvents();
    const QRect shown = grid->cellRect(grid->current().x(), grid->current().y());
    const QPoint inView = grid->mapTo(solver.scrollArea()->viewport(), shown.center());
    EXPECT_TRUE(solver.scrollArea()->viewport()->rect().contains(inView)) << "scrolled to the cursor";
}

TEST(SolverTools, KeysChooseTheToolsAndTheToolButtonsShowTheChoice) {
    auto app = Started(3, 3);
    ui::SolverWindow& solver = app->solver();
    solver.activateWindow();
    QApplication::setActiveWindow(&solver);
    // Ctrl with a digit, so that a digit typed into an edit stays a digit.
    solver.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setFocus();
    const std::pair<Qt::Key, MarkTool> keys[] = {{Qt::Key_1, MarkTool::GivenNo},   {Qt::Key_2, MarkTool::GivenYes},
                                                 {Qt::Key_3, MarkTool::AssumeNo},  {Qt::Key_4, MarkTool::AssumeYes},
                                                 {Qt::Key_5, MarkTool::Complement}, {Qt::Key_6, MarkTool::Transitive},
                                                 {Qt::Key_0, MarkTool::Plain}};
    for (const auto& [key, tool] : keys) {
        QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
        // A button's shortcut clicks it as the mouse would, released a moment later.
        for (int wait = 0; wait < 50 && solver.tools()->tool() != tool; ++wait) QTest::qWait(10);
        EXPECT_EQ(solver.tools()->tool(), tool) << key;
        auto* button = solver.findChild<QPushButton*>(QString::fromLatin1(ui::SolverTools::objectNameOf(tool)));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isChecked());
        EXPECT_FALSE(button->toolTip().isEmpty());
    }
    EXPECT_EQ(app->program().Form3.Edit1.Text, "3");
}

TEST(StatusLines, SayWhatHappenedOrWhyNothingDid) {
    ui::App app;
    app.show();
    EXPECT_FALSE(app.composer().status().isEmpty()) << "a disabled window says why";
    auto& main = app.program().Mainform;
    main.Edit1.Text = "9";
    main.Edit2.Text = "3";
    app.refreshAll();
    Click(&app.mainWindow(), "dimenzije");
    EXPECT_TRUE(app.mainWindow().status().contains(QStringLiteral("7"))) << app.mainWindow().status().toStdString();
    EXPECT_TRUE(app.mainWindow().status().contains(QStringLiteral("9")));
    EXPECT_TRUE(app.composer().status().isEmpty()) << "the reason is gone with the reason";
    Click(&app.mainWindow(), "Button5");
    Click(&app.solver(), "Button1");
    ui::SolverWindow& solver = app.solver();
    ReleaseOn(solver, 0, 1, Qt::LeftButton, Qt::ControlModifier);
    const QString onHeader = solver.status();
    ReleaseOn(solver, 1, 1, Qt::LeftButton, Qt::ControlModifier);
    const QString marked = solver.status();
    ReleaseOn(solver, 1, 1, Qt::LeftButton, Qt::ControlModifier);
    const QString decided = solver.status();
    EXPECT_FALSE(onHeader.isEmpty());
    EXPECT_FALSE(marked.isEmpty());
    EXPECT_FALSE(decided.isEmpty());
    EXPECT_NE(onHeader, marked);
    EXPECT_NE(marked, decided);
    EXPECT_TRUE(decided.contains(QStringLiteral("NE"))) << decided.toStdString();
}

// A status line that wraps onto more lines leaves the grid where it was: a click aimed at a cell
// lands on it. Each window's status line is set to a short text, then to one of many lines.
TEST(StatusLines, ALongStatusTextDoesNotMoveTheGrid) {
    auto app = Started(4, 4);
    Click(&app->composer(), "Button1");
    for (ui::GridWindow* w : std::initializer_list<ui::GridWindow*>{&app->composer(), &app->solver()}) {
        w->resize(780, 720);
        w->showStatus(QStringLiteral("kratko"));
        QApplication::processEvents();
        ui::StringGridView* grid = w->panel()->grid();
        const QRect cell = grid->cellRect(2, 3);
        const QPoint before = grid->mapToGlobal(cell.topLeft());
        const QSize cellBefore = w->panel()->cellSize();
        const int shortHeight = w->findChild<ui::StatusLine*>(QStringLiteral("status"))->height();
        QStringList words;
        for (int i = 0; i < 36; ++i) words << QStringLiteral("beseda%1").arg(i);
        w->showStatus(words.join(QLatin1Char(' ')));
        QApplication::processEvents();
        auto* status = w->findChild<ui::StatusLine*>(QStringLiteral("status"));
        EXPECT_GT(status->height(), shortHeight) << w->objectName().toStdString() << ": it wrapped onto more lines";
        EXPECT_GE(status->height(), 3 * status->fontMetrics().lineSpacing()) << w->objectName().toStdString();
        EXPECT_GE(status->height(), status->heightForWidth(status->width())) << "shown whole";
        EXPECT_EQ(grid->mapToGlobal(grid->cellRect(2, 3).topLeft()), before) << w->objectName().toStdString();
        EXPECT_EQ(w->panel()->cellSize(), cellBefore) << w->objectName().toStdString();
    }
}

// A solved grid says so in a banner until the grid changes, with the hints it took (those asked
// before it was solved); "namig" and "preveri" then say it is solved. At 2 x 2 the given marks
// DA(1,1), DA(2,2), NE(2,1), NE(1,2) decide all four cells without a contradiction.
TEST(SolvedGrid, SaysSoUntilTheGridChanges) {
    auto app = Started(2, 2);
    ui::SolverWindow& solver = app->solver();
    auto* banner = solver.findChild<QLabel*>(QStringLiteral("solvedBanner"));
    ASSERT_NE(banner, nullptr);
    Click(&solver, "Hint");
    ReleaseOn(solver, 1, 1, Qt::LeftButton, Qt::AltModifier);
    ReleaseOn(solver, 2, 2, Qt::LeftButton, Qt::AltModifier);
    ReleaseOn(solver, 2, 1, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_FALSE(banner->isVisible()) << "one cell open";
    Click(&solver, "Hint");
    ReleaseOn(solver, 1, 2, Qt::LeftButton, Qt::ControlModifier);
    ASSERT_TRUE(banner->isVisible());
    const QString solved = banner->text();
    EXPECT_TRUE(solved.startsWith(QString::fromUtf8("Rešeno: vse celice so odločene brez protislovja. Čas: ")))
        << solved.toStdString();
    EXPECT_TRUE(solved.endsWith(QString::fromUtf8(", 2 namiga."))) << solved.toStdString();
    Click(&solver, "Hint");
    EXPECT_EQ(solver.status(), QString::fromUtf8("namig: rešeno, vse celice so odločene brez protislovja"));
    EXPECT_EQ(banner->text(), solved) << "a hint on the solved grid is not counted";
    Click(&solver, "Progress");
    EXPECT_TRUE(solver.status().startsWith(QString::fromUtf8("preveri: rešeno; 0 napačnih oznak"))) << solver.status().toStdString();
    ui::SetLanguage(ui::Language::English);
    QApplication::processEvents();
    EXPECT_TRUE(banner->text().startsWith(QStringLiteral("Solved: every cell is decided"))) << banner->text().toStdString();
    EXPECT_TRUE(banner->text().endsWith(QStringLiteral(", 2 hints."))) << banner->text().toStdString();
    ui::SetLanguage(ui::Language::Slovenian);
    QApplication::processEvents();
    EXPECT_EQ(banner->text(), solved);
    // Undone, the grid has an open cell again; redone, it is solved again.
    solver.findChild<QAction*>(QStringLiteral("Undo"))->trigger();
    EXPECT_FALSE(banner->isVisible());
    solver.findChild<QAction*>(QStringLiteral("Redo"))->trigger();
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(banner->text(), QString::fromUtf8("Rešeno: vse celice so odločene brez protislovja."))
        << "solved by an undo step: how long it took is not known";
    Click(&solver, "Button1");
    EXPECT_FALSE(banner->isVisible()) << "a new grid";
}

// The banner that a solved grid shows, and its going away with the undo of the last mark, leave
// the grid where it was: the cells keep their place and size under the pointer, in a window of
// the default size and in one whose log pane is as low as it goes.
TEST(SolvedGrid, TheBannerDoesNotMoveTheGrid) {
    for (const bool lowPane : {false, true}) {
        auto app = Started(2, 2);
        ui::SolverWindow& solver = app->solver();
        solver.resize(780, 720);
        QApplication::processEvents();
        auto* splitter = solver.findChild<QSplitter*>(QStringLiteral("splitter"));
        ASSERT_NE(splitter, nullptr);
        if (lowPane) {
            splitter->setSizes({splitter->height(), 0}); // the lower part down to its least height
            QApplication::processEvents();
        }
        const char* what = lowPane ? "log pane as low as it goes" : "default size";
        ReleaseOn(solver, 1, 1, Qt::LeftButton, Qt::AltModifier);
        ReleaseOn(solver, 2, 2, Qt::LeftButton, Qt::AltModifier);
        ReleaseOn(solver, 2, 1, Qt::LeftButton, Qt::ControlModifier);
        QApplication::processEvents();
        ui::StringGridView* grid = solver.panel()->grid();
        const QPoint before = grid->mapToGlobal(grid->cellRect(1, 2).topLeft());
        const QSize cellBefore = solver.panel()->cellSize();
        const QList<int> sizesBefore = splitter->sizes();
        ReleaseOn(solver, 1, 2, Qt::LeftButton, Qt::ControlModifier);
        QApplication::processEvents();
        auto* banner = solver.findChild<QLabel*>(QStringLiteral("solvedBanner"));
        ASSERT_TRUE(banner->isVisible()) << what;
        EXPECT_GE(banner->height(), banner->heightForWidth(banner->width())) << what << ": shown whole";
        EXPECT_EQ(grid->mapToGlobal(grid->cellRect(1, 2).topLeft()), before) << what;
        EXPECT_EQ(solver.panel()->cellSize(), cellBefore) << what;
        EXPECT_EQ(splitter->sizes(), sizesBefore) << what;
        solver.findChild<QAction*>(QStringLiteral("Undo"))->trigger();
        QApplication::processEvents();
        ASSERT_FALSE(banner->isVisible()) << what;
        EXPECT_EQ(grid->mapToGlobal(grid->cellRect(1, 2).topLeft()), before) << what;
        EXPECT_EQ(solver.panel()->cellSize(), cellBefore) << what;
        EXPECT_EQ(splitter->sizes(), sizesBefore) << what;
    }
}

TEST(AutoZoom, FitsASmallGridToTheWindowAndFollowsItsSize) {
    auto app = Started(3, 3);
    ui::SolverWindow& solver = app->solver();
    solver.resize(780, 720);
    QApplication::processEvents();
    ui::LogicGridPanel* panel = solver.panel();
    const QSize room = solver.scrollArea()->viewport()->size();
    EXPECT_LE(panel->width(), room.width());
    EXPECT_LE(panel->height(), room.height());
    const QSize cell = panel->cellSize();
    // Filled: one more pixel a cell would not fit any more in one of the directions.
    EXPECT_TRUE(panel->width() + 6 > room.width() || panel->height() + 10 > room.height());
    solver.resize(1000, 900);
    QApplication::processEvents();
    EXPECT_GT(panel->cellSize().width() * panel->cellSize().height(), cell.width() * cell.height());
    EXPECT_LE(panel->width(), solver.scrollArea()->viewport()->width());
    EXPECT_LE(panel->height(), solver.scrollArea()->viewport()->height());
}

TEST(AutoZoom, ALargeGridKeepsReadableCellsAndFrozenHeaders) {
    auto app = Started(7, 9);
    ui::SolverWindow& solver = app->solver();
    solver.resize(780, 720);
    QApplication::processEvents();
    ui::LogicGridPanel* panel = solver.panel();
    QScrollArea* area = solver.scrollArea();
    const int fontPixels = QFontInfo(solver.font()).pixelSize();
    EXPECT_GE(panel->cellSize().height(), fontPixels + 2) << "text at least the window's size fits";
    EXPECT_GT(panel->height(), area->viewport()->height()) << "7 x 9 does not fit: the body scrolls";
    EXPECT_GT(panel->width(), area->viewport()->width());

    auto* labels1 = panel->findChild<ui::StringGridView*>(QStringLiteral("StringGrid1"));
    auto* labels2 = panel->findChild<ui::StringGridView*>(QStringLiteral("StringGrid2"));
    ASSERT_NE(labels1, nullptr);
    ASSERT_NE(labels2, nullptr);
    ui::StringGridView* grid = panel->grid();
    const auto inView = [&](QWidget* w) { return w->mapTo(area->viewport(), QPoint(0, 0)); };
    const int labelsTop = inView(labels1).y();
    const int labelsLeft = inView(labels2).x();
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    QApplication::processEvents();
    EXPECT_EQ(inView(labels1).y(), labelsTop) << "the column labels stay at the top";
    EXPECT_EQ(inView(labels2).x(), labelsLeft) << "the row labels stay at the left";
    EXPECT_LT(inView(grid).y(), 0) << "the body scrolled";
    EXPECT_LT(inView(grid).x(), 0);
    // The grid's own header row is shown where it was, on top of the scrolled body.
    const QPoint header = grid->mapTo(area->viewport(), grid->cellRect(3, 0).center());
    QWidget* shown = area->viewport()->childAt(QPoint(header.x(), labelsTop + labels1->height() + 2 + 3));
    EXPECT_NE(shown, grid) << "the header row covers the body";
    // A release through the driver's way still reaches the grid's cell.
    ReleaseOn(solver, 30, 30, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(app->program().Form3.ClickCol, 30);
}

TEST(Windows, AClosedWindowComesBackFromTheWindowMenuAsItWas) {
    auto app = Started(3, 3);
    ReleaseOn(app->solver(), 1, 1, Qt::LeftButton, Qt::ControlModifier);
    const std::string before = Snapshot(*app);
    app->solver().close();
    ASSERT_FALSE(app->solver().isVisible());
    app->mainWindow().activateWindow();
    QApplication::setActiveWindow(&app->mainWindow());
    QTest::keyClick(app->mainWindow().windowHandle(), Qt::Key_3, Qt::AltModifier);
    EXPECT_TRUE(app->solver().isVisible());
    EXPECT_TRUE(app->program().Form3.Form.Visible);
    EXPECT_EQ(Snapshot(*app), before);
    // Every window has the menu, after its other menus.
    for (QMainWindow* w : {static_cast<QMainWindow*>(&app->mainWindow()), static_cast<QMainWindow*>(&app->composer()),
                           static_cast<QMainWindow*>(&app->solver())}) {
        const QList<QAction*> bar = w->menuBar()->actions();
        ASSERT_FALSE(bar.isEmpty());
        ASSERT_NE(bar.last()->menu(), nullptr);
        EXPECT_EQ(bar.last()->menu()->objectName(), QStringLiteral("windowMenu"));
        EXPECT_EQ(bar.last()->menu()->actions().size(), 3);
    }
}

// The main window's first size shows the value table and the label grid whole, at the start (when
// the label grid has more columns than the value table) and at the widest counts.
TEST(Windows, TheMainWindowOpensWithItsTablesWhole) {
    ui::App app;
    app.show();
    QApplication::processEvents();
    auto* area = app.mainWindow().findChild<QScrollArea*>(QStringLiteral("tableArea"));
    ASSERT_NE(area, nullptr);
    const auto whole = [&](const char* name) {
        const auto* table = app.mainWindow().findChild<ui::StringGridView*>(QString::fromLatin1(name));
        return table->mapTo(area->viewport(), table->rect().bottomRight()).x() < area->viewport()->width();
    };
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    EXPECT_TRUE(whole("StringGrid1"));
    EXPECT_TRUE(whole("StringGrid2"));
    app.program().Mainform.Edit2.Text = "3";
    app.refreshAll();
    Click(&app.mainWindow(), "dimenzije");
    QApplication::processEvents();
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible()) << "smaller tables give the log pane their room";
    app.program().Mainform.Edit1.Text = "7";
    app.program().Mainform.Edit2.Text = "9";
    app.refreshAll();
    Click(&app.mainWindow(), "dimenzije");
    QApplication::processEvents();
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << "7 columns fit the first width";
    EXPECT_TRUE(whole("StringGrid1"));
    EXPECT_TRUE(whole("StringGrid2"));
}

TEST(Windows, ComposerAndSolverOpenBesideTheMainWindow) {
    ui::App app;
    app.show();
    const QRect main = app.mainWindow().geometry();
    EXPECT_GT(app.composer().x(), main.right());
    EXPECT_GT(app.solver().x(), main.right());
}

} // namespace

// New shows and hides the grid windows as the work says, and it and the window menu leave a
// maximized one maximized.
TEST(Windows, NewAndTheWindowMenuKeepAMaximizedGridWindowMaximized) {
    auto app = Started(3, 3);
    app->composer().showMaximized();
    app->solver().showMaximized();
    QApplication::processEvents();
    ASSERT_TRUE(app->composer().isMaximized());
    app->session().MarkSaved(); // nothing to ask about
    app->document().newWork();
    QApplication::processEvents();
    EXPECT_TRUE(app->composer().isVisible());
    EXPECT_TRUE(app->composer().isMaximized());
    EXPECT_TRUE(app->solver().isMaximized());
    // So does the window menu, for a window shown, closed or minimized.
    app->bringBack(ui::App::Which::Composer);
    EXPECT_TRUE(app->composer().isMaximized());
    app->solver().close();
    app->bringBack(ui::App::Which::Solver);
    EXPECT_TRUE(app->solver().isVisible());
    EXPECT_TRUE(app->solver().isMaximized());
    app->solver().setWindowState(app->solver().windowState() | Qt::WindowMinimized);
    app->bringBack(ui::App::Which::Solver);
    EXPECT_FALSE(app->solver().isMinimized());
    EXPECT_TRUE(app->solver().isMaximized());
}

// On every screen both grid windows lie on it with their title bars in view, the composer's
// grid start (its header row and column and the first cells) is not under the solver, and most
// of each window shows.
TEST(Windows, GridWindowsLeaveEachOthersTitleAndGridStartInView) {
    const QSize designed(780, 720);
    const int titleBar = 48;
    for (const QSize size : {QSize(1280, 800), QSize(1600, 1000), QSize(1920, 1080), QSize(2560, 1440)}) {
        const QRect screen(QPoint(0, 0), size);
        const int left = 8 + 684 + 20; // beside the main window's first width
        const ui::GridWindowPlaces p = ui::PlaceGridWindows(screen, left, 8, designed);
        const auto frameOf = [&](const QRect& client) { return client.adjusted(0, 0, 4, titleBar); };
        const QRect composer = frameOf(p.composer), solver = frameOf(p.solver);
        SCOPED_TRACE(size.width());
        EXPECT_TRUE(screen.contains(composer)) << "the composer lies on the screen";
        EXPECT_TRUE(screen.contains(solver)) << "the solver lies on the screen";
        EXPECT_GE(composer.left(), left) << "the main window stays in view";
        EXPECT_GE(p.composer.width(), 480);
        EXPECT_GE(p.composer.height(), 400);
        EXPECT_EQ(p.composer.size(), p.solver.size());
        // The composer's title bar and its grid start: 160 x 160 pixels under its menu bar.
        const QRect composerStart(composer.left(), composer.top(), 160, titleBar + 160);
        EXPECT_FALSE(solver.intersects(composerStart));
        const QRect hidden = composer.intersected(solver);
        const double shown = 1.0 - double(hidden.width()) * hidden.height() / (double(composer.width()) * composer.height());
        EXPECT_GT(shown, 0.45) << "most of the composer shows";
        if (size.width() >= 2 * (780 + 16) + left) {
            EXPECT_FALSE(hidden.isValid()) << "side by side where they fit";
        }
    }
}

// Before a window's first "zacni" its empty grid says what to press; the text lets the pointer
// through to the grid, and the grid shows once started.
TEST(EmptyGrid, SaysWhatToPressUntilTheFirstStart) {
    ui::App app;
    app.show();
    app.program().Mainform.Edit1.Text = "3";
    app.program().Mainform.Edit2.Text = "3";
    app.refreshAll();
    Click(&app.mainWindow(), "dimenzije");
    QApplication::processEvents();
    for (ui::GridWindow* w : {static_cast<ui::GridWindow*>(&app.composer()), static_cast<ui::GridWindow*>(&app.solver())}) {
        ui::LogicGridPanel* panel = w->panel();
        auto* text = panel->findChild<QLabel*>(QStringLiteral("placeholder"));
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->isVisible());
        EXPECT_EQ(text->text(), QString::fromUtf8("Pritisni »zacni«"));
        EXPECT_EQ(text->geometry(), panel->rect()) << "over the whole grid with its headers";
        // The last cell: the solver's auxiliary grid lies over the first ones.
        ui::StringGridView* grid = panel->grid();
        const QRect cell = grid->cellRect(grid->model().ColCount() - 1, grid->model().RowCount() - 1).translated(grid->pos());
        EXPECT_EQ(panel->childAt(cell.center()), grid) << "a click goes to the grid";
    }
    Click(&app.solver(), "Button1");
    Click(&app.composer(), "Button1");
    QApplication::processEvents();
    for (ui::GridWindow* w : {static_cast<ui::GridWindow*>(&app.composer()), static_cast<ui::GridWindow*>(&app.solver())})
        EXPECT_FALSE(w->panel()->findChild<QLabel*>(QStringLiteral("placeholder"))->isVisible());
}
