// The small views of plain controls: an edit box shows what the program writes and hands on what
// a person types, and the item delegate that keeps its sizes gives the style's sizes.
#include "ui/Widgets.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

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

TEST(SizeKeepingDelegate, GivesTheStylesSizeForEachTextAndWidth) {
    QListWidget list;
    list.setWordWrap(true);
    QStyledItemDelegate plain;
    ui::SizeKeepingDelegate kept;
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

} // namespace
