// The string grid view: the cell under the mouse, and typing into an editable grid.
#include "StringGridView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using puzzle::StringGrid;
using ui::StringGridView;

TEST(StringGridView, CellUnderTheMouse) {
    StringGrid model(4, 3, 20, 10);
    StringGridView view(model, StringGridView::Style::LogicGrid);
    view.setFirstColumnWidth(30);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 3; ++r) {
            const QRect rect = view.cellRect(c, r);
            EXPECT_EQ(view.cellAt(rect.center()), QPoint(c, r));
            EXPECT_EQ(view.cellAt(rect.topLeft()), QPoint(c, r));
            EXPECT_EQ(view.cellAt(rect.bottomRight()), QPoint(c, r));
        }
    EXPECT_EQ(view.cellAt(QPoint(-1, 5)), QPoint(-1, -1));
    EXPECT_EQ(view.cellAt(QPoint(view.width() + 3, 5)), QPoint(-1, -1));
    EXPECT_EQ(view.cellAt(QPoint(5, view.height() + 3)), QPoint(-1, -1));
}

TEST(StringGridView, ReleaseReportsButtonModifiersAndCell) {
    StringGrid model(3, 3, 20, 10);
    StringGridView view(model, StringGridView::Style::LogicGrid);
    view.show();
    QSignalSpy spy(&view, &StringGridView::released);
    QTest::mouseClick(&view, Qt::RightButton, Qt::ShiftModifier | Qt::AltModifier, view.cellRect(2, 1).center());
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][0].value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(spy[0][1].value<Qt::KeyboardModifiers>(), Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(spy[0][2].toInt(), 2);
    EXPECT_EQ(spy[0][3].toInt(), 1);
}

TEST(StringGridView, GrowsAndShrinksWithTheModel) {
    StringGrid model(2, 2, 20, 10);
    StringGridView view(model, StringGridView::Style::Plain);
    const QSize small = view.size();
    model.SetColCount(5);
    model.SetRowCount(4);
    view.refresh();
    EXPECT_GT(view.width(), small.width());
    EXPECT_GT(view.height(), small.height());
    EXPECT_EQ(view.cellAt(view.cellRect(4, 3).center()), QPoint(4, 3));
}

void TypeInto(QWidget* widget, const QString& text) {
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &key);
}

TEST(StringGridView, TypingReplacesTheCellAndReturnConfirms) {
    StringGrid model(3, 3, 40, 16);
    model.Editing = true;
    model.SetCell(1, 1, "old");
    StringGridView view(model, StringGridView::Style::Plain);
    view.show();
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, view.cellRect(1, 1).center());
    TypeInto(&view, QString::fromUtf8("Ž"));
    auto* editor = view.findChild<QLineEdit*>(QStringLiteral("editor"));
    ASSERT_NE(editor, nullptr);
    TypeInto(editor, QString::fromUtf8("aba٣"));
    EXPECT_EQ(model.Cell(1, 1), "old"); // nothing changes before it is confirmed
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(model.Cell(1, 1), "\x8e" "aba?");
}

TEST(StringGridView, EscapeLeavesTheCellAsItWas) {
    StringGrid model(2, 2, 40, 16);
    model.Editing = true;
    model.SetCell(0, 0, "keep");
    StringGridView view(model, StringGridView::Style::Plain);
    view.show();
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, view.cellRect(0, 0).center());
    QTest::keyClick(&view, Qt::Key_F2);
    auto* editor = view.findChild<QLineEdit*>(QStringLiteral("editor"));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("keep"));
    TypeInto(editor, QStringLiteral("zzz"));
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(model.Cell(0, 0), "keep");
}

TEST(StringGridView, AGridThatIsNotEditableTakesNoTyping) {
    StringGrid model(2, 2, 40, 16);
    StringGridView view(model, StringGridView::Style::Plain);
    view.show();
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, view.cellRect(0, 0).center());
    TypeInto(&view, QStringLiteral("x"));
    QTest::keyClick(&view, Qt::Key_F2);
    EXPECT_EQ(view.findChild<QLineEdit*>(QStringLiteral("editor")), nullptr);
    EXPECT_EQ(model.Cell(0, 0), "");
}

TEST(StringGridView, ALongTextIsCutWhenConfirmed) {
    StringGrid model(1, 1, 40, 16);
    model.Editing = true;
    StringGridView view(model, StringGridView::Style::Plain);
    view.show();
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, view.cellRect(0, 0).center());
    QTest::keyClick(&view, Qt::Key_F2);
    auto* editor = view.findChild<QLineEdit*>(QStringLiteral("editor"));
    ASSERT_NE(editor, nullptr);
    TypeInto(editor, QString(300, QLatin1Char('n')));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(model.Cell(0, 0), std::string(255, 'n'));
}

} // namespace

namespace {

TEST(StringGridView, EveryEditGoesToItsOwnCell) {
    StringGrid model(2, 2, 40, 16);
    model.Editing = true;
    StringGridView view(model, StringGridView::Style::Plain);
    view.show();
    const auto edit = [&](int col, int row, const char* text) {
        QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, view.cellRect(col, row).center());
        QTest::keyClick(&view, Qt::Key_F2);
        auto* editor = view.findChild<QLineEdit*>(QStringLiteral("editor"));
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        TypeInto(editor, QString::fromLatin1(text));
        QTest::keyClick(editor, Qt::Key_Return);
    };
    edit(0, 0, "Cas"); // no events run in between, as in a script
    edit(0, 1, "ab");
    edit(1, 1, "zz");
    edit(0, 0, "qq");
    EXPECT_EQ(model.Cell(0, 0), "qq");
    EXPECT_EQ(model.Cell(0, 1), "ab");
    EXPECT_EQ(model.Cell(1, 1), "zz");
}

} // namespace
