// The string grid view: the cell under the mouse, and typing into an editable grid.
#include "ui/StringGridView.h"
#include "ui/GridPainter.h"
#include "forms/Layout.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QHelpEvent>
#include <QImage>
#include <QScreen>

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

namespace {

// Typing, a key, more typing: the key commits the first text into its own cell and moves on, so
// the second text goes to the cell the key moved to, as in a table editor.
TEST(StringGridView, KeysThatMoveCommitTheTypingFirst) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QPoint from, to;
    };
    const Case cases[] = {
        {Qt::Key_Down, Qt::NoModifier, {1, 1}, {1, 2}},   {Qt::Key_Up, Qt::NoModifier, {1, 1}, {1, 0}},
        {Qt::Key_Right, Qt::NoModifier, {1, 1}, {2, 1}},  {Qt::Key_Left, Qt::NoModifier, {1, 1}, {0, 1}},
        {Qt::Key_Tab, Qt::NoModifier, {1, 1}, {2, 1}},    {Qt::Key_Backtab, Qt::ShiftModifier, {1, 1}, {0, 1}},
        {Qt::Key_Return, Qt::NoModifier, {1, 1}, {1, 2}}, {Qt::Key_Enter, Qt::KeypadModifier, {1, 1}, {1, 2}},
        {Qt::Key_Tab, Qt::NoModifier, {2, 0}, {0, 1}},    // the end of a row goes on to the next one
        {Qt::Key_Backtab, Qt::ShiftModifier, {0, 2}, {2, 1}},
        {Qt::Key_Down, Qt::NoModifier, {1, 2}, {1, 2}},   // the last row stays; the text still moves out
    };
    for (const Case& k : cases) {
        StringGrid model(3, 3, 40, 16);
        model.Editing = true;
        StringGridView view(model, StringGridView::Style::Plain);
        view.show();
        QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, view.cellRect(k.from.x(), k.from.y()).center());
        TypeInto(&view, QStringLiteral("A"));
        auto* editor = view.findChild<QLineEdit*>(QStringLiteral("editor"));
        ASSERT_NE(editor, nullptr);
        TypeInto(editor, QStringLiteral("na"));
        QTest::keyClick(editor, k.key, k.modifiers);
        EXPECT_EQ(view.findChild<QLineEdit*>(QStringLiteral("editor")), nullptr) << k.key;
        TypeInto(&view, QStringLiteral("B"));
        editor = view.findChild<QLineEdit*>(QStringLiteral("editor"));
        ASSERT_NE(editor, nullptr);
        TypeInto(editor, QStringLiteral("or"));
        QTest::keyClick(editor, Qt::Key_Return);
        if (k.from == k.to) {
            EXPECT_EQ(model.Cell(k.from.x(), k.from.y()), "Bor") << k.key;
        } else {
            EXPECT_EQ(model.Cell(k.from.x(), k.from.y()), "Ana") << k.key;
            EXPECT_EQ(model.Cell(k.to.x(), k.to.y()), "Bor") << k.key;
        }
    }
}

// Opened to change its text (F2), the editor keeps Left and Right for its cursor until the cursor
// reaches the text's end.
TEST(StringGridView, ArrowsMoveTheCursorInsideATextBeingChanged) {
    StringGrid model(3, 1, 40, 16);
    model.Editing = true;
    model.SetCell(1, 0, "abc");
    StringGridView view(model, StringGridView::Style::Plain);
    view.show();
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, view.cellRect(1, 0).center());
    QTest::keyClick(&view, Qt::Key_F2);
    auto* editor = view.findChild<QLineEdit*>(QStringLiteral("editor"));
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Left);
    TypeInto(editor, QStringLiteral("X"));
    QTest::keyClick(editor, Qt::Key_Right); // now at the end
    ASSERT_EQ(view.findChild<QLineEdit*>(QStringLiteral("editor")), editor);
    QTest::keyClick(editor, Qt::Key_Right); // leaves the cell
    EXPECT_EQ(model.Cell(1, 0), "abXc");
    TypeInto(&view, QStringLiteral("z"));
    QTest::keyClick(view.findChild<QLineEdit*>(QStringLiteral("editor")), Qt::Key_Return);
    EXPECT_EQ(model.Cell(2, 0), "z");
}

// Tab moves between the cells of an editable grid and does not leave it.
TEST(StringGridView, TabStaysInAnEditableGrid) {
    QWidget window;
    StringGrid model(2, 2, 40, 16);
    model.Editing = true;
    auto* view = new StringGridView(model, StringGridView::Style::Plain, &window);
    auto* after = new QLineEdit(&window);
    after->move(0, 100);
    window.show();
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, view->cellRect(0, 0).center());
    QTest::keyClick(view, Qt::Key_Tab);
    EXPECT_FALSE(after->hasFocus());
    TypeInto(view, QStringLiteral("q"));
    QTest::keyClick(view->findChild<QLineEdit*>(QStringLiteral("editor")), Qt::Key_Return);
    EXPECT_EQ(model.Cell(1, 0), "q");
}

} // namespace

namespace {

// A text too long for its cell ends in "…" and shows in full in a tooltip; a short one has none.
TEST(StringGridView, LongTextsAreElidedAndShowInFullInATooltip) {
    StringGrid model(2, 1, 60, 18);
    model.SetCell(0, 0, "Ana Marija Novak Kova\xe8 iz Ljubljane");
    model.SetCell(1, 0, "Bor");
    StringGridView view(model, StringGridView::Style::Plain);
    view.show();
    const QImage cut = view.grab().toImage();
    view.setElideLongTexts(true);
    EXPECT_NE(view.grab().toImage(), cut) << "the long text is drawn elided";
    const auto tip = [&](int col) {
        QHelpEvent help(QEvent::ToolTip, view.cellRect(col, 0).center(), view.mapToGlobal(view.cellRect(col, 0).center()));
        QApplication::sendEvent(&view, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tip(1), QString());
    EXPECT_EQ(tip(0), QString::fromUtf8("Ana Marija Novak Kovač iz Ljubljane"));
}

} // namespace

namespace {

// What the window shows of the view (its backing store, which only repaints of changed cells
// keep up to date) against a new view of the same grid given only `highlights`, painted whole.
bool ShowsAFreshPaint(StringGridView& view, const std::vector<StringGridView::Highlight>& highlights) {
    QApplication::processEvents();
    const QImage shown = view.screen()->grabWindow(view.winId(), 0, 0, view.width(), view.height()).toImage();
    StringGridView fresh(view.model(), StringGridView::Style::LogicGrid);
    fresh.resize(view.size());
    fresh.setHighlights(highlights);
    EXPECT_FALSE(shown.isNull());
    return shown.convertToFormat(QImage::Format_RGB32) == fresh.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Highlights repaint only the cells whose marks change: after each change of the list, with the
// cells it names coming and going, the view shows what a whole repaint shows.
TEST(StringGridView, ChangedHighlightsLeaveNothingStale) {
    using Kind = StringGridView::HighlightKind;
    StringGrid model(5, 4, 24, 18);
    for (int c = 0; c < 5; ++c)
        for (int r = 0; r < 4; ++r) model.SetCell(c, r, c % 2 ? "DA" : "ne");
    StringGridView view(model, StringGridView::Style::LogicGrid);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const QColor yellow(Qt::yellow), blue(Qt::blue), red(Qt::red);
    const std::vector<std::pair<const char*, std::vector<StringGridView::Highlight>>> steps = {
        {"a tint", {{1, 1, Kind::Tint, yellow}}},
        {"a row of tints and an outline", {{0, 2, Kind::Tint, yellow}, {1, 2, Kind::Tint, yellow}, {2, 2, Kind::Tint, yellow}, {3, 0, Kind::Outline, blue}}},
        {"the same cells, other colours, a later tint wins", {{0, 2, Kind::Tint, blue}, {1, 2, Kind::Tint, yellow}, {1, 2, Kind::Tint, red}, {3, 0, Kind::Outline, red}}},
        {"badges with numbers", {{4, 3, Kind::Badge, red, 2}, {2, 1, Kind::Badge, blue, 13}, {0, 2, Kind::Tint, blue}}},
        {"a badge's number changes", {{4, 3, Kind::Badge, red, 3}, {2, 1, Kind::Badge, blue, 13}}},
        {"outside the grid, and one inside", {{9, 9, Kind::Tint, red}, {-1, 0, Kind::Tint, red}, {3, 3, Kind::Outline, blue}}},
        {"cleared", {}},
    };
    for (const auto& [what, highlights] : steps) {
        view.setHighlights(highlights);
        EXPECT_TRUE(ShowsAFreshPaint(view, highlights)) << what;
    }
    // Counts that change drop the marks set for the old ones.
    view.setHighlights({{4, 3, Kind::Tint, yellow}});
    model.SetColCount(4);
    view.refresh();
    view.setHighlights({{1, 1, Kind::Tint, blue}});
    EXPECT_TRUE(ShowsAFreshPaint(view, {{1, 1, Kind::Tint, blue}})) << "after a change of counts";
}

// The view paints every pixel it is asked to (it is opaque: nothing is painted beneath it): the
// lines around the cells as well as the cells, for the whole view and for scattered parts of it. What it paints is what it paints over a background of the
// line colour.
TEST(StringGridView, PaintsEveryPixelOfWhatItRepaints) {
    StringGrid model(5, 4, 24, 18);
    for (int c = 0; c < 5; ++c)
        for (int r = 0; r < 4; ++r) model.SetCell(c, r, (c + r) % 3 ? "DA" : "ne");
    // Cells painted in place rather than from a kept picture: a header, a longer text, the
    // outside mark's hatching.
    model.FixedCols = 1;
    model.SetCell(0, 2, "Ana");
    model.SetCell(3, 2, puzzle::OutsideMark);
    StringGridView view(model, StringGridView::Style::LogicGrid);
    QImage whole(view.size(), QImage::Format_RGB32);
    whole.fill(ui::GridLineColor());
    view.render(&whole, {}, QRegion(view.rect()), {});
    const QRect cell = view.cellRect(2, 1), last = view.cellRect(4, 3);
    const auto run = [&](int c0, int c1, int r) { return QRegion(QRect(view.cellRect(c0, r).topLeft(), view.cellRect(c1, r).bottomRight())); };
    const std::vector<std::pair<const char*, QRegion>> parts = {
        {"the whole view", QRegion(view.rect())},
        {"one cell and its lines", QRegion(cell.adjusted(-1, -1, 1, 1))},
        {"a line between two cells", QRegion(QRect(cell.right() + 1, cell.top(), 1, cell.height()))},
        {"parts of cells across lines", QRegion(QRect(cell.center(), last.center())) + QRect(3, 3, 30, 5)},
        {"the last cell and the edges beside it", QRegion(QRect(last.topLeft(), view.rect().bottomRight()))},
        // As a step's changed cells come: runs of whole cells, each cell painting the line to its
        // right inside a run.
        {"runs of whole cells, with cells painted in place", run(0, 4, 2) + run(1, 2, 0) + run(3, 3, 3) + run(0, 0, 1)},
        {"single cells apart", run(1, 1, 1) + run(4, 4, 3)},
    };
    const QColor magenta(Qt::magenta);
    for (const auto& [what, region] : parts) {
        QImage image(view.size(), QImage::Format_RGB32);
        image.fill(magenta);
        view.render(&image, region.boundingRect().topLeft(), region, {}); // drawn where it stands
        int unpainted = 0, different = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                if (!region.contains(QPoint(x, y))) continue;
                unpainted += image.pixelColor(x, y) == magenta;
                different += image.pixel(x, y) != whole.pixel(x, y);
            }
        EXPECT_EQ(unpainted, 0) << what;
        EXPECT_EQ(different, 0) << what;
    }
}

// A refresh compares only the cells the grid wrote since the cells shown, where it can tell. After
// writes, and after the model is given an earlier or a later version of itself (as undo and redo
// do), some more writes back than the grid remembers, the view shows what a whole repaint shows.
TEST(StringGridView, ShowsEveryWrittenCellAfterWritesAndCopies) {
    StringGrid model(6, 5, 24, 18);
    StringGridView view(model, StringGridView::Style::LogicGrid);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const auto write = [&](int n, const char* text) {
        for (int i = 0; i < n; ++i) model.SetCell(i % 6, i / 6 % 5, (i / 30) % 2 ? "" : text);
    };
    write(30, "ne");
    view.refresh();
    const StringGrid early = model;
    write(3, "DA");
    view.refresh();
    const StringGrid middle = model;
    write(100, "da"); // more writes than the grid remembers
    view.refresh();
    const StringGrid late = model;
    const std::vector<std::pair<const char*, const StringGrid*>> steps = {
        {"back to a few writes ago", &middle}, {"forward again", &late}, {"back past what is remembered", &early},
        {"forward past it", &late}, {"the same again", &late}};
    EXPECT_TRUE(ShowsAFreshPaint(view, {})) << "after the writes";
    for (const auto& [what, version] : steps) {
        model = *version;
        view.refresh();
        EXPECT_TRUE(ShowsAFreshPaint(view, {})) << what;
        model.SetCell(2, 2, "x");
        view.refresh();
        EXPECT_TRUE(ShowsAFreshPaint(view, {})) << what << ", then a write";
    }
}

} // namespace
