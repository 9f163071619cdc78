// The log pane's text box: what the program writes shows line by line, and what a person types
// becomes part of the pane's text at the same line indices.
#include "ui/Cp1250.h"
#include "ui/LogPaneView.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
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

// Undo and redo replace the pane's lines from the first that differs: the box must then hold the
// pane's lines exactly, none left over from before and none twice, whether the pane shrinks,
// grows or keeps its length, and from its first line on too.
TEST(LogPaneView, ShowsThePaneExactlyAfterItsTailIsReplaced) {
    const auto numbered = [](const std::string& prefix, int n) {
        std::vector<std::string> lines;
        for (int i = 1; i <= n; ++i) lines.push_back(prefix + std::to_string(i) + ". ne;");
        lines.push_back("");
        return lines;
    };
    struct Case {
        const char* what;
        int keep;
        std::vector<std::string> tail;
    };
    const std::vector<Case> cases = {
        {"shorter (a restart undone the other way)", 1, {""}},
        {"longer (a restart undone)", 1, numbered("", 1500)},
        {"longer, from a line in the middle", 700, numbered("x", 900)},
        {"shorter, from a line in the middle", 300, numbered("y", 5)},
        {"same length, other lines", 2, numbered("z", 1499)},
        {"from the first line", 0, {"POGOJI", "1. ", ""}},
    };
    LogPane pane("DOKAZ\r\n");
    ui::LogPaneView view(pane);
    pane.ReplaceTail(1, numbered("", 1500));
    view.refresh();
    for (const Case& k : cases) {
        pane.ReplaceTail(k.keep, k.tail);
        view.refresh();
        EXPECT_EQ(ShownLines(view), pane.Lines()) << k.what;
        EXPECT_EQ(pane.FirstDirtyLine(), -1) << k.what;
    }
}

// What the window shows of the pane (its backing store, which only the repaints of changed areas
// keep up to date) against the pane painted whole.
bool ShowsAFreshPaint(ui::LogPaneView& view) {
    QApplication::processEvents();
    QWidget* viewport = view.viewport();
    const QPoint at = viewport->mapTo(view.window(), QPoint(0, 0));
    const QImage shown = view.screen()->grabWindow(view.window()->winId(), at.x(), at.y(), viewport->width(), viewport->height()).toImage();
    const QImage fresh = viewport->grab().toImage();
    EXPECT_FALSE(shown.isNull());
    return shown.convertToFormat(QImage::Format_RGB32) == fresh.convertToFormat(QImage::Format_RGB32);
}

// A pane that starts with its heading, in a small view on the screen.
struct ShownPane {
    LogPane pane{"DOKAZ\r\n"};
    ui::LogPaneView view{pane};
    ShownPane() {
        // A steady text cursor: on a slow machine its blink falls between the two pictures compared.
        QApplication::setCursorFlashTime(0);
        view.resize(260, 140);
        view.show();
    }
};

TEST(LogPaneView, RepaintingOnlyTheChangedLinesLeavesNothingStale) {
    ShownPane shown;
    LogPane& pane = shown.pane;
    ui::LogPaneView& view = shown.view;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    int step = 0;
    const auto add = [&](int lines) {
        for (int i = 0; i < lines; ++i) {
            ++step;
            pane.Add(std::to_string(step) + ". ne(A,b)- iz " + std::to_string(step * 7) + ";");
        }
    };
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const std::vector<Case> cases = {
        {"a line before the pane is full", [&] { add(1); }},
        {"lines that fill it and scroll it", [&] { add(12); }},
        {"one more line at the bottom", [&] { add(1); }},
        {"the last line extended", [&] { pane.Put(pane.Count() - 1, pane.Get(pane.Count() - 1) + " in dalje"); }},
        {"a line wider than the pane", [&] { pane.Add(std::string(80, 'w')); }},
        {"lines below it scroll it up with the others", [&] { add(2); }},
        {"the last line taken back (an undo): the pane scrolls back", [&] {
             const int lines = static_cast<int>(pane.Lines().size());
             pane.ReplaceTail(lines - 2, {pane.Lines().back()});
         }},
        {"the wide line cut short, then a scroll", [&] {
             pane.Put(pane.Count() - 3, "kratka");
             view.refresh();
             add(1);
         }},
        {"the tail made shorter (an undo)", [&] { pane.ReplaceTail(6, {"6. da;", ""}); }},
        {"the tail made longer again", [&] { add(20); }},
        {"lines added while scrolled to the top", [&] {
             view.verticalScrollBar()->setValue(0);
             QApplication::processEvents();
             add(3);
         }},
        {"lines added while scrolled sideways", [&] {
             view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum());
             QApplication::processEvents();
             add(2);
         }},
        {"a word typed at the end of the last line: the text box repaints it itself", [&] {
             const int last = static_cast<int>(pane.Lines().size()) - 2;
             MoveTo(view, last, static_cast<int>(pane.Get(last).size()));
             QTest::keyClicks(&view, "xyz");
             QApplication::processEvents();
         }},
        {"the pane cleared", [&] { pane.Clear(); }},
    };
    for (const Case& k : cases) {
        k.change();
        view.refresh();
        EXPECT_EQ(ShownLines(view), pane.Lines()) << k.what;
        EXPECT_TRUE(ShowsAFreshPaint(view)) << k.what;
    }
}

// A change that moves the text by more than a screenful renews all that is in sight, only as far
// right as text stood before or stands after: a wide line pushed out of sight, or one that an
// undo brings back into it.
TEST(LogPaneView, AScreenfulOfNewLinesRepaintsWhereWideLinesStoodOrStand) {
    ShownPane shown;
    LogPane& pane = shown.pane;
    ui::LogPaneView& view = shown.view;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const auto add = [&](const std::string& line, int times) {
        for (int i = 0; i < times; ++i) pane.Add(line + " " + std::to_string(pane.Count()));
    };
    add("kratka", 12);
    view.refresh();
    ASSERT_TRUE(ShowsAFreshPaint(view));
    add(std::string(25, 'w'), 1);
    add("a", 2); // the wide line is not among the lines of the next change
    view.refresh();
    ASSERT_TRUE(ShowsAFreshPaint(view));
    add("b", 15);
    view.refresh();
    EXPECT_TRUE(ShowsAFreshPaint(view)) << "a wide line pushed out of sight";
    pane.ReplaceTail(pane.Count() - 15, {}); // an undo: the pane scrolls back up
    view.refresh();
    EXPECT_TRUE(ShowsAFreshPaint(view)) << "a wide line brought back into sight";
}

// A new start empties a long pane and undo brings its lines back (with their stamp when nothing
// changed the pane since): the view shows them again from the document it kept, and typing there
// still reaches the pane.
TEST(LogPaneView, APaneGivenBackByUndoShowsItsLinesAgain) {
    std::vector<std::string> solved;
    for (int i = 1; i <= 1500; ++i) solved.push_back(std::to_string(i) + ". da(A,b)- ker " + std::to_string(i - 1) + ";");
    solved.push_back("");
    LogPane pane("DOKAZ\r\n");
    ui::LogPaneView view(pane);
    view.resize(300, 160);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    pane.ReplaceTail(1, solved);
    view.refresh();
    const std::uint64_t solvedStamp = pane.LinesStamp();
    const std::vector<std::string> started = {"1. START", ""};

    pane.ReplaceTail(1, started); // the new start
    view.refresh();
    const std::uint64_t startedStamp = pane.LinesStamp();
    EXPECT_EQ(ShownLines(view), pane.Lines());
    EXPECT_TRUE(ShowsAFreshPaint(view));

    pane.RestoreTail(1, solved, solvedStamp); // its undo
    view.refresh();
    EXPECT_EQ(ShownLines(view), pane.Lines());
    EXPECT_TRUE(ShowsAFreshPaint(view));
    EXPECT_EQ(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum()) << "the newest line in sight";

    pane.RestoreTail(1, started, startedStamp); // redo
    view.refresh();
    EXPECT_EQ(ShownLines(view), pane.Lines());

    // Typing into the started pane, then undo: the pane differs from what was kept for its stamp,
    // so the lines are written again.
    view.setFocus();
    MoveTo(view, 1, 0);
    QTest::keyClicks(&view, "x");
    ASSERT_EQ(pane.Lines()[1], "x1. START");
    std::vector<std::string> other = solved;
    other[700] = "701. ne(A,b)- ker 700;";
    pane.ReplaceTail(1, other);
    view.refresh();
    EXPECT_EQ(ShownLines(view), pane.Lines());
    EXPECT_TRUE(ShowsAFreshPaint(view));

    // After the kept document is shown again, typing goes into the pane as before.
    pane.ReplaceTail(1, started);
    view.refresh();
    const std::uint64_t again = pane.LinesStamp();
    pane.ReplaceTail(1, solved);
    view.refresh();
    const std::uint64_t solvedAgain = pane.LinesStamp();
    pane.RestoreTail(1, started, again);
    view.refresh();
    pane.RestoreTail(1, solved, solvedAgain);
    view.refresh();
    MoveTo(view, 3, 0);
    QTest::keyClicks(&view, "y");
    EXPECT_EQ(pane.Lines()[3], "y" + solved[2]);
    EXPECT_EQ(ShownLines(view), pane.Lines());
}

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
