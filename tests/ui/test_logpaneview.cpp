// The log pane's text box: what the program writes shows line by line, and what a person types
// becomes part of the pane's text at the same line indices.
#include "Cp1250.h"
#include "LogPaneView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include <gtest/gtest.h>

namespace {

using puzzle::LogPane;

// The text box's lines, as the pane's bytes.
std::vector<std::string> ShownLines(ui::LogPaneView& view) {
    std::vector<std::string> lines;
    for (QTextBlock b = view.document()->begin(); b.isValid(); b = b.next()) lines.push_back(b.text().toStdString());
    return lines;
}

void MoveTo(ui::LogPaneView& view, int line, int column) {
    QTextCursor c(view.document()->findBlockByNumber(line));
    c.setPosition(c.position() + column);
    view.setTextCursor(c);
}

TEST(LogPaneView, ShowsWhatTheProgramWritesLineByLine) {
    LogPane pane("Memo1\r\n");
    ui::LogPaneView view(pane);
    EXPECT_EQ(ShownLines(view), (std::vector<std::string>{"Memo1", ""}));
    pane.Add("one");
    pane.Put(1, pane.Get(1) + " two");
    pane.Add("three");
    view.refresh();
    EXPECT_EQ(ShownLines(view), (std::vector<std::string>{"Memo1", "one two", "three", ""}));
    pane.Clear();
    pane.Put(0, "RESITEV: ");
    view.refresh();
    EXPECT_EQ(ShownLines(view), (std::vector<std::string>{"RESITEV: "}));
}

struct TypingCase {
    const char* name;
    int line, column;
    std::function<void(ui::LogPaneView&)> keys;
    const char* expected; // the pane's text afterwards
};

class Typing : public ::testing::TestWithParam<TypingCase> {};

TEST_P(Typing, BecomesPartOfThePaneText) {
    const TypingCase& c = GetParam();
    LogPane pane("1. ab\r\n2. cd\r\n3. ef\r\n");
    ui::LogPaneView view(pane);
    view.show();
    view.setFocus();
    MoveTo(view, c.line, c.column);
    c.keys(view);
    EXPECT_EQ(pane.Text(), c.expected);
    EXPECT_EQ(pane.Lines(), ShownLines(view));
}

INSTANTIATE_TEST_SUITE_P(
    Edits, Typing,
    ::testing::Values(
        TypingCase{"AtEndOfLine", 1, 5, [](auto& v) { QTest::keyClicks(&v, "xy"); }, "1. ab\r\n2. cdxy\r\n3. ef\r\n"},
        TypingCase{"InTheMiddle", 0, 3, [](auto& v) { QTest::keyClicks(&v, "Z"); }, "1. Zab\r\n2. cd\r\n3. ef\r\n"},
        TypingCase{"LineBreak", 1, 3, [](auto& v) { QTest::keyClick(&v, Qt::Key_Return); },
                   "1. ab\r\n2. \r\ncd\r\n3. ef\r\n"},
        TypingCase{"JoinLines", 2, 0, [](auto& v) { QTest::keyClick(&v, Qt::Key_Backspace); },
                   "1. ab\r\n2. cd3. ef\r\n"},
        TypingCase{"DeleteAcrossLines", 0, 4,
                   [](auto& v) {
                       QTest::keyClick(&v, Qt::Key_Down, Qt::ShiftModifier);
                       QTest::keyClicks(&v, "Q");
                   },
                   "1. aQd\r\n3. ef\r\n"},
        TypingCase{"AtTheVeryEnd", 3, 0,
                   [](auto& v) {
                       QTest::keyClicks(&v, "4. gh");
                       QTest::keyClick(&v, Qt::Key_Return);
                   },
                   "1. ab\r\n2. cd\r\n3. ef\r\n4. gh\r\n"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(LogPaneView, TypedCharacterOutsideTheCodePageBecomesQuestionMark) {
    LogPane pane("");
    ui::LogPaneView view(pane);
    view.show();
    view.setFocus();
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("ž٣"));
    QApplication::sendEvent(&view, &key);
    EXPECT_EQ(pane.Text(), "\x9e?");
}

TEST(LogPaneView, ProgramLinesAfterTypingKeepTheirIndices) {
    LogPane pane("  \r\n");
    ui::LogPaneView view(pane);
    view.show();
    view.setFocus();
    MoveTo(view, 0, 2);
    QTest::keyClicks(&view, "note");
    pane.Add("1. ");
    pane.Put(1, pane.Get(1) + "x");
    view.refresh();
    EXPECT_EQ(pane.Text(), "  note\r\n1. x\r\n");
    EXPECT_EQ(pane.Lines(), ShownLines(view));
}

} // namespace

namespace {

TEST(LogPaneView, TypedCarriageReturnAndLineFeedBreakTheLine) {
    LogPane pane("1. ab\r\n");
    ui::LogPaneView view(pane);
    view.show();
    view.setFocus();
    MoveTo(view, 0, 5);
    // The bytes 13 and 10, typed one after the other as their shown characters.
    for (const char* byte : {"\x0d", "\x0a"}) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, ui::ToDisplay(byte));
        QApplication::sendEvent(&view, &key);
    }
    QTest::keyClicks(&view, "c");
    EXPECT_EQ(pane.Text(), "1. ab\r\nc\r\n");
    EXPECT_EQ(pane.Lines(), ShownLines(view));
    EXPECT_EQ(pane.Count(), 2);
}

} // namespace
