// The small views of plain controls: an edit box shows what the program writes and hands on what
// a person types, the item delegate that keeps its sizes and pictures gives the style's, a button is
// painted up after its action, and a scroll bar that skips repaints never shows a stale handle.
#include "ui/Widgets.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

TEST(EditView, ShowsTheProgramsTextAndTheTypedText) {
    puzzle::EditBox box{"7", 0xFFFFFF};
    ui::EditView edit(box, nullptr);
    EXPECT_EQ(edit.text(), QStringLiteral("7"));
    QTest::keyClicks(&edit, QStringLiteral("9"));
    EXPECT_EQ(box.Text, "79");
    // The program writes back what stood before the typing: the box shows it.
    box.Text = "7";
    edit.refresh();
    EXPECT_EQ(edit.text(), QStringLiteral("7"));
    box.Text = "\x8A"; // code page 1250
    box.Color = 0x0000FF;
    edit.refresh();
    EXPECT_EQ(edit.text(), QString::fromUtf8("Š"));
    EXPECT_EQ(edit.palette().color(QPalette::Base), QColor(0, 0, 0xFF));
}

TEST(KeepingItemDelegate, GivesTheStylesSizeForEachTextAndWidth) {
    QListWidget list;
    list.setWordWrap(true);
    QStyledItemDelegate plain;
    ui::KeepingItemDelegate kept;
    auto* item = new QListWidgetItem(QStringLiteral("Oseba, ki ima rada mačke, ne živi v zeleni hiši ob reki."), &list);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    new QListWidgetItem(QStringLiteral("Kratek."), &list);
    QStyleOptionViewItem option;
    option.initFrom(&list);
    option.widget = &list;
    option.features = QStyleOptionViewItem::WrapText;
    for (int pass = 0; pass < 2; ++pass) // measured, then kept
        for (int width : {400, 120, 60, 400})
            for (int row = 0; row < list.count(); ++row) {
                option.rect = QRect(0, 0, width, 20);
                const QModelIndex index = list.model()->index(row, 0);
                EXPECT_EQ(kept.sizeHint(option, index), plain.sizeHint(option, index)) << width << " " << row;
            }
}

// A list painted from kept pictures looks as the style paints it, in every state an item of the
// solver's clue list takes: ticked or not, chosen, with the focus, at another width, and again
// after each change (from the pictures kept by then).
TEST(KeepingItemDelegate, PaintsWhatTheStylePaints) {
    QListWidget list;
    auto* ours = new ui::KeepingItemDelegate(&list);
    auto* plain = new QStyledItemDelegate(&list);
    list.setWordWrap(true);
    for (const char* text : {"1. Oseba, ki ima rada mačke, ne živi v zeleni hiši ob reki.", "2. Kratek.", "3. Tretji."}) {
        auto* item = new QListWidgetItem(QString::fromUtf8(text), &list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    list.resize(260, 150);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    const auto paintedBy = [&](QAbstractItemDelegate* delegate) {
        list.setItemDelegate(delegate);
        QApplication::processEvents();
        return list.viewport()->grab().toImage();
    };
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const std::vector<Case> cases = {
        {"as made", [] {}},
        {"the first ticked", [&] { list.item(0)->setCheckState(Qt::Checked); }},
        {"the second chosen", [&] { list.setCurrentRow(1); }},
        {"without the focus", [&] { list.clearFocus(); }},
        {"narrower", [&] { list.resize(150, 150); }},
        {"ticked off again, wider", [&] { list.item(0)->setCheckState(Qt::Unchecked); list.resize(260, 150); }},
        {"nothing chosen, the focus back", [&] { list.setCurrentRow(-1); list.setFocus(); }},
    };
    for (int pass = 0; pass < 2; ++pass) // made, then kept
        for (const Case& c : cases) {
            c.change();
            EXPECT_EQ(paintedBy(ours), paintedBy(plain)) << c.what << " " << pass;
        }
}

// Counts the paint events of a widget.
struct Paints : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

// A click runs the action while the button still stands as it was pressed; the button is then
// painted up once, with what the action changed. Qt's own button paints itself in between.
TEST(ActionButton, IsPaintedUpOnceAfterItsAction) {
    for (const bool ours : {true, false}) {
        QWidget window;
        QPushButton* button = ours ? new ui::ActionButton(QStringLiteral("predlagaj"), &window)
                                   : new QPushButton(QStringLiteral("predlagaj"), &window);
        button->setGeometry(10, 10, 120, 30);
        window.resize(200, 60);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        Paints paints;
        button->installEventFilter(&paints);
        int clicks = 0, releases = 0, paintsAtClick = -1;
        QObject::connect(button, &QPushButton::released, [&] { ++releases; });
        QObject::connect(button, &QPushButton::clicked, [&] {
            ++clicks;
            paintsAtClick = paints.count;
        });
        QTest::mousePress(button, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_TRUE(button->isDown());
        const int pressed = paints.count;
        QTest::mouseRelease(button, Qt::LeftButton);
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(releases, 1);
        EXPECT_FALSE(button->isDown());
        EXPECT_EQ(paintsAtClick, ours ? pressed : pressed + 1) << ours;
        QApplication::processEvents();
        if (ours) {
            EXPECT_EQ(paints.count, pressed + 1);
        }

        // Released off the button: no click, and it stands up.
        QTest::mousePress(button, Qt::LeftButton);
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(170, 40));
        EXPECT_EQ(clicks, 1);
        EXPECT_FALSE(button->isDown());
    }
}

// A pane that grows by a line a click: its range and value change every time, its handle moves
// now and then. After each change the bar must show what a fresh paint shows, and it is painted
// only for the changes that moved something.
TEST(QuietScrollBar, ShowsItsHandleAsAFreshPaintDoesAfterEveryChange) {
    QWidget window;
    auto* bar = new ui::QuietScrollBar(Qt::Vertical, &window);
    bar->setGeometry(0, 0, 16, 300);
    bar->setPageStep(30);
    window.resize(40, 320);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Paints paints;
    bar->installEventFilter(&paints);
    int repaints = 0; // the paints of the window, not of the grabs
    const auto shownIsFresh = [&] {
        const int before = paints.count;
        QApplication::processEvents();
        repaints += paints.count - before;
        const QImage shown = window.screen()->grabWindow(window.winId(), 0, 0, 16, 300).toImage();
        return shown.convertToFormat(QImage::Format_RGB32) == bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    struct Case {
        const char* what;
        int maximum, value;
    };
    std::vector<Case> cases = {{"a short pane", 10, 10}, {"scrolled to the top", 10, 0}, {"back to the end", 10, 10}};
    for (int lines = 11; lines < 400; ++lines) cases.push_back({"grown by a line", lines, lines});
    cases.push_back({"one line up from the end", 399, 398});
    cases.push_back({"nothing to scroll", 0, 0});
    for (const Case& c : cases) {
        {
            ui::QuietScrollBar::Hold hold(bar);
            bar->setMaximum(c.maximum);
            bar->setValue(c.value);
        }
        ASSERT_TRUE(shownIsFresh()) << c.what << " " << c.maximum;
    }
    EXPECT_LT(repaints, static_cast<int>(cases.size()) / 2);
    EXPECT_GT(repaints, 5);
}

} // namespace
