// Reading and working the logic grids: the headers show the values' labels (or the codes, as a
// remembered choice), a cell's tooltip names its two values, the row and the column under the
// pointer are tinted without moving anything; the solver's own commands (apply a hint or a
// rule, cancel a waiting entry) are one undo step each; status lines that no longer fit are
// cleared; file choosers and exports start where the work is.
#include "ui/App.h"
#include "view_test_support.h"
#include "ui/Dialogs.h"
#include "ui/LogPaneView.h"
#include "ui/LogicGridPanel.h"
#include "ui/SheetCommands.h"
#include "ui/SolverWindow.h"
#include "ui/StringGridView.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

void Click(QWidget* window, const char* name) {
    auto* button = window->findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

QAction* Command(QWidget* window, const char* name) {
    for (QMenu* menu : window->findChildren<QMenu*>())
        for (QAction* action : menu->actions())
            if (action->objectName() == QLatin1String(name)) return action;
    return nullptr;
}

// Settings go to a folder of the test's own, never the user's.
struct GridReading : testing::Test {
    static void SetUpTestSuite() {
        settingsDir = new QTemporaryDir;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir->path());
    }
    static void TearDownTestSuite() {
        delete settingsDir;
        settingsDir = nullptr;
    }
    // A x R with these labels (attribute by attribute) in the main window, both grids started.
    std::unique_ptr<ui::App> Started(int A, int R, const std::vector<std::vector<std::string>>& labels) {
        auto app = std::make_unique<ui::App>();
        app->show();
        auto& main = app->program().Mainform;
        main.Edit1.Text = std::to_string(A);
        main.Edit2.Text = std::to_string(R);
        app->refreshAll();
        Click(&app->mainWindow(), "dimenzije");
        for (std::size_t a = 0; a < labels.size(); ++a)
            for (std::size_t v = 0; v < labels[a].size(); ++v)
                main.StringGrid2.SetCell(static_cast<int>(a), static_cast<int>(v), labels[a][v]);
        Click(&app->composer(), "Button1");
        Click(&app->solver(), "Button1");
        return app;
    }
    static QTemporaryDir* settingsDir;
};
QTemporaryDir* GridReading::settingsDir = nullptr;

// A = 3, R = 2: columns 1-2 hold attribute 1, columns 3-4 attribute 2; rows 1-2 attribute 0,
// rows 3-4 attribute 2 (row block 1 holds attribute A - 1). Labels in code page 1250.
const std::vector<std::vector<std::string>> kLabels = {{"Ana", "Bojan"}, {"rde\xe8" "a", "modra"}, {"pes", "ma\xe8ka"}};

TEST_F(GridReading, HeadersAndTooltipsNameTheValuesInEitherChoice) {
    auto app = Started(3, 2, kLabels);
    ui::LogicGridPanel* panel = app->composer().panel();
    ASSERT_FALSE(panel->headerCodes()) << "labels first";
    const QStringList columns = {panel->columnLabel(1), panel->columnLabel(2), panel->columnLabel(3), panel->columnLabel(4)};
    const QStringList rows = {panel->rowLabel(1), panel->rowLabel(2), panel->rowLabel(3), panel->rowLabel(4)};
    EXPECT_EQ(columns, (QStringList{"rdeča", "modra", "pes", "mačka"}));
    EXPECT_EQ(rows, (QStringList{"Ana", "Bojan", "pes", "mačka"}));
    EXPECT_TRUE(panel->columnLabel(0).isEmpty());
    EXPECT_TRUE(panel->rowLabel(5).isEmpty());

    const QString help = panel->grid()->toolTip();
    struct Case {
        int col, row;
        const char* labels; // with the labels in the headers
        const char* codes;  // with the codes
    };
    const Case cases[] = {
        {1, 3, "pes in rdeča", "pes in rdeča (1, a)"},
        {4, 2, "Bojan in mačka", "Bojan in mačka (B, 2)"},
        {2, 0, "modra", "b: modra"},
        {0, 1, "Ana", "A: Ana"},
        {0, 0, "", ""},
    };
    const std::string before = app->program().Form2.StringGrid3.Cell(1, 0) + app->program().Form2.StringGrid3.Cell(0, 3);
    for (bool codes : {false, true}) {
        Command(&app->composer(), "HeaderCodes")->trigger();
        if (!codes) Command(&app->composer(), "HeaderCodes")->trigger(); // back: labels
        ASSERT_EQ(panel->headerCodes(), codes);
        EXPECT_EQ(app->solver().panel()->headerCodes(), codes) << "the choice holds for both windows";
        EXPECT_EQ(QSettings(QStringLiteral("logicgrid"), QStringLiteral("logicgrid")).value("grid/headerCodes").toBool(), codes);
        auto* columnLabels = app->composer().findChild<ui::StringGridView*>(QStringLiteral("StringGrid1"));
        ASSERT_NE(columnLabels, nullptr);
        EXPECT_EQ(columnLabels->isVisible(), codes) << "the label grids stand beside the codes only";
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.col) + "," + std::to_string(c.row));
            const QString named = QString::fromUtf8(codes ? c.codes : c.labels);
            EXPECT_EQ(panel->cellToolTip(c.col, c.row), named.isEmpty() ? help : named + QLatin1Char('\n') + help);
        }
    }
    // The headers are the view's drawing: the grid keeps its code letters.
    EXPECT_EQ(app->program().Form2.StringGrid3.Cell(1, 0) + app->program().Form2.StringGrid3.Cell(0, 3), before);
    EXPECT_EQ(before, "a1");
    Command(&app->composer(), "HeaderCodes")->trigger(); // labels again, for the next test
    EXPECT_FALSE(panel->headerCodes());
    // The headers' own tooltips (the bands' over the grid's header row), over the upright labels and beside the rows.
    const auto tipAt = [panel](QPoint at) {
        QWidget* band = panel->childAt(at);
        if (!band) return QString();
        const QPoint local = band->mapFrom(panel, at);
        QHelpEvent asked(QEvent::ToolTip, local, band->mapToGlobal(local));
        QApplication::sendEvent(band, &asked);
        const QString text = QToolTip::text();
        QToolTip::hideText();
        return text;
    };
    const QRect column2 = panel->grid()->cellRect(2, 0).translated(panel->grid()->pos());
    EXPECT_EQ(tipAt({column2.center().x(), 3}), QStringLiteral("modra\n") + help);
    const QRect row1 = panel->grid()->cellRect(0, 1).translated(panel->grid()->pos());
    EXPECT_EQ(tipAt({3, row1.center().y()}), QStringLiteral("Ana\n") + help);
}

TEST_F(GridReading, ThePointerTintsItsRowAndColumnAndMovesNothing) {
    auto app = Started(3, 2, kLabels);
    ui::SolverWindow& solver = app->solver();
    ui::StringGridView* grid = solver.panel()->grid();
    const QPoint gridAt = grid->mapTo(&solver, QPoint(0, 0));
    const auto moveTo = [grid](QPoint at) {
        QMouseEvent move(QEvent::MouseMove, at, grid->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(grid, &move);
    };
    moveTo(grid->cellRect(3, 2).center());
    ASSERT_EQ(grid->pointerCell(), QPoint(3, 2));
    std::vector<std::pair<int, int>> tinted;
    for (const auto& h : solver.highlightLayer(ui::GridWindow::Layer::Pointer)) tinted.emplace_back(h.col, h.row);
    std::sort(tinted.begin(), tinted.end());
    // Row 2 across the five columns, column 3 down the five rows, the cell once.
    const std::vector<std::pair<int, int>> expected = {{0, 2}, {1, 2}, {2, 2}, {3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {4, 2}};
    EXPECT_EQ(tinted, expected);
    EXPECT_EQ(grid->mapTo(&solver, QPoint(0, 0)), gridAt);
    moveTo(grid->cellRect(4, 4).bottomRight() + QPoint(3, 3)); // past the last cell
    EXPECT_EQ(grid->pointerCell(), QPoint(-1, -1));
    moveTo(grid->cellRect(1, 1).center());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(grid, &leave);
    EXPECT_EQ(grid->pointerCell(), QPoint(-1, -1));
    EXPECT_TRUE(solver.highlightLayer(ui::GridWindow::Layer::Pointer).empty());
}

// The pointer's tint repaints only the headers it leaves and enters, which can stand far apart:
// what the window shows of the panel (its backing store) is then what a whole repaint draws.
TEST_F(GridReading, ThePointersTintLeavesNoHeaderStale) {
    auto app = Started(3, 2, kLabels);
    ui::SolverWindow& solver = app->solver();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&solver));
    ui::LogicGridPanel* panel = solver.panel();
    ui::StringGridView* grid = panel->grid();
    const auto moveTo = [grid](QPoint cell) {
        const QPoint at = grid->cellRect(cell.x(), cell.y()).center();
        QMouseEvent move(QEvent::MouseMove, at, grid->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(grid, &move);
    };
    const auto showsAFreshPaint = [&] {
        QApplication::processEvents();
        const QPoint at = panel->mapTo(&solver, QPoint(0, 0));
        const QImage shown =
            solver.screen()->grabWindow(solver.winId(), at.x(), at.y(), panel->width(), panel->height()).toImage();
        const QImage fresh = solver.grab(QRect(at, panel->size())).toImage();
        return !shown.isNull() && shown.convertToFormat(QImage::Format_RGB32) == fresh.convertToFormat(QImage::Format_RGB32);
    };
    ASSERT_TRUE(showsAFreshPaint());
    for (const QPoint cell : {QPoint(1, 1), QPoint(4, 4), QPoint(1, 4), QPoint(4, 1), QPoint(2, 3)}) {
        moveTo(cell);
        ASSERT_EQ(grid->pointerCell(), cell);
        EXPECT_TRUE(showsAFreshPaint()) << "pointer at " << cell.x() << "," << cell.y();
    }
    panel->setHeaderCodes(true);
    ASSERT_TRUE(showsAFreshPaint());
    moveTo(QPoint(1, 1));
    moveTo(QPoint(4, 4));
    EXPECT_TRUE(showsAFreshPaint()) << "with the codes";
}

TEST_F(GridReading, EscapeCancelsAWaitingEntryAsOneUndoStep) {
    auto app = Started(3, 2, kLabels);
    ui::SolverWindow& solver = app->solver();
    auto& f = app->program().Form3;
    ReleaseOn(solver, 1, 1, Qt::LeftButton, Qt::ControlModifier); // NE
    ReleaseOn(solver, 1, 1, Qt::RightButton, Qt::ShiftModifier);  // the entry's first cell
    ASSERT_TRUE(f.EntryPending);
    ASSERT_EQ(f.Edit5.Text, "VPISI");
    auto* cancel = solver.findChild<QPushButton*>(QStringLiteral("CancelEntry"));
    ASSERT_NE(cancel, nullptr);
    EXPECT_TRUE(cancel->isEnabled());
    EXPECT_EQ(cancel->shortcut(), QKeySequence(Qt::Key_Escape));
    QApplication::setActiveWindow(&solver);
    solver.panel()->grid()->setFocus();
    QTest::keyClick(solver.panel()->grid(), Qt::Key_Escape);
    QTest::qWait(200); // a button's shortcut clicks it as animateClick() does, after a moment
    EXPECT_FALSE(f.EntryPending);
    EXPECT_EQ(f.Edit5.Text, "NE VPISI");
    EXPECT_FALSE(cancel->isEnabled()) << "nothing waits";
    EXPECT_FALSE(solver.status().isEmpty());
    // A second Shift + right click starts a new entry, not the old one's end.
    ReleaseOn(solver, 1, 1, Qt::RightButton, Qt::ShiftModifier);
    EXPECT_TRUE(f.EntryPending);
    Command(&solver, "Undo")->trigger();
    EXPECT_FALSE(f.EntryPending);
    Command(&solver, "Undo")->trigger(); // the cancel
    EXPECT_TRUE(f.EntryPending);
    EXPECT_EQ(f.Edit5.Text, "VPISI");
}

TEST_F(GridReading, AppliedHintsAreOneUndoStepAndAStaleStatusGoes) {
    auto app = Started(2, 3, {{"A1", "A2", "A3"}, {"B1", "B2", "B3"}});
    ui::SolverWindow& solver = app->solver();
    auto& g = app->program().Form3.StringGrid3;
    ReleaseOn(solver, 1, 1, Qt::LeftButton, Qt::ControlModifier);
    ReleaseOn(solver, 2, 1, Qt::LeftButton, Qt::ControlModifier);
    ASSERT_EQ(g.Cell(2, 1), "NE");
    // Row 1 has two no-marks: the yes condition gives (3, 1) "da".
    Click(&solver, "ApplyHint");
    EXPECT_EQ(g.Cell(3, 1), "da");
    EXPECT_TRUE(solver.status().startsWith(QStringLiteral("uporabljen namig: da v (A1,B3)"))) << solver.status().toStdString();
    Command(&solver, "Undo")->trigger();
    EXPECT_EQ(g.Cell(3, 1), " ");
    EXPECT_EQ(g.Cell(2, 1), "NE") << "one step";
    EXPECT_TRUE(solver.status().isEmpty()) << "the status told of the undone step";
    // The whole rule: the yes condition first, then every elimination after it.
    Click(&solver, "ApplyRule");
    EXPECT_EQ(g.Cell(3, 1), "da");
    EXPECT_FALSE(solver.status().isEmpty());
    Command(&solver, "Undo")->trigger();
    EXPECT_EQ(g.Cell(3, 1), " ");
    // A status that no change follows stays.
    ReleaseOn(solver, 3, 3, Qt::LeftButton, Qt::ControlModifier);
    const QString told = solver.status();
    app->refreshAll();
    EXPECT_EQ(solver.status(), told);
}

TEST_F(GridReading, CtrlZInALogPaneUndoesTheWindowsStep) {
    auto app = Started(2, 2, {});
    ui::SolverWindow& solver = app->solver();
    ReleaseOn(solver, 1, 1, Qt::LeftButton, Qt::ControlModifier);
    ASSERT_EQ(app->program().Form3.StringGrid3.Cell(1, 1), "NE");
    ui::LogPaneView* pane = solver.logPane();
    QApplication::setActiveWindow(&solver);
    pane->setFocus();
    QTest::mouseClick(pane->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClick(pane, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(app->program().Form3.StringGrid3.Cell(1, 1), " ");
}

TEST(FilePlaces, ChoosersStartBesideTheWorkAndExportsOfferItsName) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(ui::StartPath({}, {}), documents);
    EXPECT_EQ(ui::StartPath(QStringLiteral("uganka.pdf"), {}), QDir(documents).filePath(QStringLiteral("uganka.pdf")));
    EXPECT_EQ(ui::StartPath(QStringLiteral("a.txt"), QStringLiteral("/w/p")), QStringLiteral("/w/p/a.txt"));
    EXPECT_EQ(ui::StartPath(QStringLiteral("/x/y.pdf"), QStringLiteral("/w/p")), QStringLiteral("/x/y.pdf"));
    using Kind = sheets::Sheet::Kind;
    EXPECT_EQ(ui::SheetFileName(Kind::Puzzle, {}), QStringLiteral("uganka.pdf"));
    EXPECT_EQ(ui::SheetFileName(Kind::Solution, {}), QStringLiteral("resitev.pdf"));
    EXPECT_EQ(ui::SheetFileName(Kind::Puzzle, QStringLiteral("/w/zebra.v2.logicgrid")), QStringLiteral("/w/zebra.v2.pdf"));
    EXPECT_EQ(ui::SheetFileName(Kind::Solution, QStringLiteral("/w/zebra.logicgrid")), QStringLiteral("/w/zebra-resitev.pdf"));
}

} // namespace
