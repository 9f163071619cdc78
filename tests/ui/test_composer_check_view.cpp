// "preveri" in the composer window: its status line, the highlights it lays on the grid with
// their legend, and the live count after every pick; the next pick clears the highlights.
#include "ui/StatusLine.h"
#include "ui/StringGridView.h"
#include "ui/App.h"
#include "view_test_support.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

namespace {

using Kind = ui::StringGridView::HighlightKind;
using CellSet = std::set<std::pair<int, int>>;

class ComposerCheckTest : public testing::Test {
protected:
    // A composer started on A and R with the hidden solution of "dimenzije" (value v of every
    // attribute in record v).
    void Start(int A, int R) {
        app.show();
        auto& main = app.program().Mainform;
        main.Edit1.Text = std::to_string(A);
        main.Edit2.Text = std::to_string(R);
        ClickButton(&app.mainWindow(), "dimenzije");
        ClickButton(&app.composer(), "Button1");
    }
    ui::StringGridView* grid() { return app.composer().panel()->grid(); }
    void Pick(int col, int row) {
        QTest::mouseClick(grid(), Qt::LeftButton, Qt::NoModifier, grid()->cellRect(col, row).center());
        QApplication::processEvents();
    }
    QString status() { return app.composer().findChild<QLabel*>(QStringLiteral("checkStatus"))->text(); }
    QWidget* legend() { return app.composer().findChild<QWidget*>(QStringLiteral("checkLegend")); }
    CellSet highlighted(Kind kind) {
        CellSet cells;
        for (const auto& h : grid()->highlights())
            if (h.kind == kind) cells.emplace(h.col, h.row);
        return cells;
    }
    QColor pixel(int col, int row, int dx, int dy) {
        const QRect r = grid()->cellRect(col, row);
        return grid()->grab().toImage().pixelColor(r.left() + dx, r.top() + dy);
    }

    ui::App app;
};

TEST_F(ComposerCheckTest, TwoSolutionsTintTheCellsWhereTheSecondDiffers) {
    Start(3, 2);
    EXPECT_EQ(status(), QString::fromUtf8("namigi na mreži dopuščajo še več rešitev"));
    const QColor plain = pixel(4, 1, 3, 3);
    Pick(1, 1); // "DA": attribute 1 decided, attribute 2 open
    EXPECT_EQ(status(), QString::fromUtf8("namigi na mreži dopuščajo še več rešitev"));
    ClickButton(&app.composer(), "Check");
    EXPECT_TRUE(status().startsWith(QString::fromUtf8("preveri: dve ali več rešitev")));
    // The second solution swaps the values of attribute 2: its pairings with attribute 0 (columns
    // 3, 4) and with attribute 1 (rows 3, 4) differ from the hidden ones.
    EXPECT_EQ(highlighted(Kind::Tint), (CellSet{{3, 1}, {4, 1}, {3, 2}, {4, 2}, {1, 3}, {2, 3}, {1, 4}, {2, 4}}));
    EXPECT_TRUE(highlighted(Kind::Outline).empty());
    EXPECT_TRUE(legend()->isVisibleTo(&app.composer()));
    EXPECT_NE(pixel(4, 1, 3, 3), plain);

    Pick(4, 1); // "NE": one solution left
    EXPECT_TRUE(grid()->highlights().empty());
    EXPECT_FALSE(legend()->isVisibleTo(&app.composer()));
    EXPECT_EQ(pixel(3, 1, 3, 3), pixel(2, 2, 3, 3)) << "the tint is gone (both now \"da\")";
    EXPECT_EQ(status(), QString::fromUtf8("namigi na mreži že določajo eno samo rešitev"));
    ClickButton(&app.composer(), "Check");
    EXPECT_EQ(status(), QString::fromUtf8("preveri: ena sama rešitev, noben namig ni odvečen"));
    EXPECT_TRUE(grid()->highlights().empty());
}

TEST_F(ComposerCheckTest, RedundantCluesAreOutlined) {
    Start(3, 3);
    // "NE" on A-b, then "DA" on B-2 and b-2: these two imply the "NE", which stays a clue.
    for (auto [col, row] : {std::pair{2, 1}, {5, 2}, {2, 5}, {3, 1}, {6, 1}}) Pick(col, row);
    ClickButton(&app.composer(), "Check");
    EXPECT_TRUE(status().startsWith(QString::fromUtf8("preveri: ena sama rešitev; odvečnih namigov")));
    EXPECT_TRUE(status().endsWith(QStringLiteral(": 1")));
    EXPECT_EQ(highlighted(Kind::Outline), (CellSet{{2, 1}}));
    EXPECT_TRUE(highlighted(Kind::Tint).empty());
    EXPECT_TRUE(legend()->isVisibleTo(&app.composer()));
    EXPECT_EQ(pixel(2, 1, 1, grid()->cellRect(2, 1).height() / 2), QColor(0x10, 0x50, 0xF0)) << "outline drawn";
    // A release on a decided cell is still a pick for the highlights: they go.
    Pick(1, 1);
    EXPECT_TRUE(grid()->highlights().empty());
}

} // namespace

namespace {

// Neither text is cut: the answer of "preveri" and the status line used to share one bar, each
// squeezed to a part of it, so that both ended mid-word in a window of the usual size.
TEST_F(ComposerCheckTest, TheAnswerAndTheStatusLineAreBothShownInFull) {
    Start(4, 4);
    app.composer().resize(780, 720);
    Pick(2, 1);
    ClickButton(&app.composer(), "Check");
    QApplication::processEvents();
    auto* line = app.composer().findChild<ui::StatusLine*>(QStringLiteral("status"));
    auto* answer = app.composer().findChild<QLabel*>(QStringLiteral("checkStatus"));
    ASSERT_NE(line, nullptr);
    ASSERT_NE(answer, nullptr);
    ASSERT_TRUE(status().startsWith(QString::fromUtf8("preveri: dve ali več rešitev")));
    ASSERT_FALSE(line->text().isEmpty());
    EXPECT_GE(line->width(), line->fontMetrics().horizontalAdvance(line->text())) << line->text().toStdString();
    // The answer wraps where it must: all of its lines fit its height.
    EXPECT_TRUE(answer->isVisible());
    EXPECT_GE(answer->height(), answer->heightForWidth(answer->width()));
    if (!answer->wordWrap()) {
        EXPECT_GE(answer->width(), answer->fontMetrics().horizontalAdvance(answer->text())) << status().toStdString();
    }
}

} // namespace
