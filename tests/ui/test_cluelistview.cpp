// The composer's clue list changes only the items whose text changed; after any sequence of
// changes it must read exactly as a list made from scratch.
#include "ui/ClueListView.h"

#include <QApplication>
#include <QBrush>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct Shown {
    QString text, tip;
    bool marked = false;
    bool operator==(const Shown&) const = default;
};

std::vector<Shown> Items(const ui::ClueListView& list) {
    std::vector<Shown> items;
    for (int i = 0; i < list.count(); ++i) {
        const QListWidgetItem* it = list.item(i);
        items.push_back({it->text(), it->toolTip(), it->data(Qt::ForegroundRole).isValid()});
    }
    return items;
}

std::vector<QString> Sentences(std::initializer_list<const char*> texts) {
    std::vector<QString> out;
    for (const char* t : texts) out.push_back(QString::fromUtf8(t));
    return out;
}

TEST(ClueListView, EveryChangeReadsAsAListMadeAnew) {
    struct Step {
        const char* what;
        std::vector<QString> sentences;
        std::vector<int> redundant;
    };
    const std::vector<Step> steps = {
        {"a first clue", Sentences({"Ana ni v rdeči hiši."}), {}},
        {"a pick added at the end", Sentences({"Ana ni v rdeči hiši.", "Bor je v zeleni."}), {}},
        {"a relational clue before the picks: all numbers move",
         Sentences({"Ana je levo od Bora.", "Ana ni v rdeči hiši.", "Bor je v zeleni."}), {}},
        {"\"preveri\" marks the second redundant", Sentences({"Ana je levo od Bora.", "Ana ni v rdeči hiši.", "Bor je v zeleni."}), {2}},
        {"the mark moves to the third", Sentences({"Ana je levo od Bora.", "Ana ni v rdeči hiši.", "Bor je v zeleni."}), {3}},
        {"a clue removed from the middle", Sentences({"Ana je levo od Bora.", "Bor je v zeleni."}), {}},
        {"all gone", {}, {}},
        {"back again", Sentences({"Cene ima psa."}), {1}},
    };
    ui::ClueListView list(nullptr);
    for (const Step& s : steps) {
        list.setClues(s.sentences, s.redundant);
        ui::ClueListView fresh(nullptr);
        fresh.setClues(s.sentences, s.redundant);
        EXPECT_EQ(Items(list), Items(fresh)) << s.what;
    }
    // Worked by hand: the last step's one item.
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.item(0)->text(), QString::fromUtf8("1. Cene ima psa. (odveč)"));
    EXPECT_TRUE(list.item(0)->data(Qt::ForegroundRole).isValid());
}

// What the window shows of the list (its backing store, which the partial repaints after a
// change keep) against the list painted whole.
bool ShowsAFreshPaint(ui::ClueListView& list) {
    for (int turn = 0; turn < 3; ++turn) QApplication::processEvents(); // the delayed layout, then its paint
    QWidget* port = list.viewport();
    const QPoint at = port->mapTo(list.window(), QPoint(0, 0));
    const QImage shown = list.screen()->grabWindow(list.window()->winId(), at.x(), at.y(), port->width(), port->height()).toImage();
    EXPECT_FALSE(shown.isNull());
    return shown.convertToFormat(QImage::Format_RGB32) == port->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(ClueListView, RepaintingFromTheFirstChangedClueLeavesNothingStale) {
    ui::ClueListView list(nullptr);
    list.resize(300, 160);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    std::vector<QString> clues;
    const auto add = [&](int n) {
        for (int i = 0; i < n; ++i)
            clues.push_back(QStringLiteral("Oseba %1 ni v hiši %2, ker tako pravi dolg pogoj, ki se prelomi.").arg(clues.size()).arg(i));
    };
    struct Case {
        const char* what;
        std::function<void()> change;
        std::vector<int> redundant;
    };
    const std::vector<Case> cases = {
        {"a first clue", [&] { add(1); }, {}},
        {"a clue at the end", [&] { add(1); }, {}},
        {"a clue in the middle made longer", [&] { clues[0] += QStringLiteral(" In še več besed, da gre v novo vrstico."); }, {}},
        {"and short again: the clues below move up", [&] { clues[0] = QStringLiteral("Kratko."); }, {}},
        {"one marked redundant", [] {}, {2}},
        {"clues past the bottom", [&] { add(8); }, {}},
        {"scrolled to the end, one more", [&] {
             list.verticalScrollBar()->setValue(list.verticalScrollBar()->maximum());
             QApplication::processEvents();
             add(1);
         }, {}},
        {"the tail removed", [&] { clues.resize(3); }, {}},
        {"a shorter first clue", [&] { clues[0] = QStringLiteral("Kratko."); }, {}},
        {"all gone", [&] { clues.clear(); }, {}},
        {"nine short clues, all in view", [&] {
             list.resize(300, 400);
             for (int i = 0; i < 9; ++i) clues.push_back(QStringLiteral("Kratko %1.").arg(i));
         }, {}},
        {"a tenth: the numbers' column widens for every clue", [&] { clues.push_back(QStringLiteral("Deseti.")); }, {}},
    };
    for (const Case& k : cases) {
        k.change();
        list.setClues(clues, k.redundant);
        EXPECT_TRUE(ShowsAFreshPaint(list)) << k.what;
    }
}

// Each item is measured from two kept layouts, its sentence's and its number's; keeping the
// second may grow, or past its limit empty, the store that holds the first. A list of 2100
// clues passes that limit in the middle of one item: every long clue still gets the height of
// the first, every short one that of the second.
TEST(ClueListView, ALongCompositionMeasuresEveryClueAlike) {
    std::vector<QString> clues;
    for (int i = 0; i < 2100; ++i)
        clues.push_back(i % 2 ? QStringLiteral("Kratko %1.").arg(i)
                              : QStringLiteral("Oseba %1 ni v hiši, ker tako pravi dolg pogoj, ki se prelomi.").arg(i));
    ui::ClueListView list(nullptr);
    list.resize(300, 400);
    list.setClues(clues, {});
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QApplication::processEvents();
    const auto height = [&](int row) { return list.visualRect(list.model()->index(row, 0)).height(); };
    const int longHeight = height(0), shortHeight = height(1);
    EXPECT_GT(longHeight, shortHeight) << "the long clue wraps";
    for (int row = 2; row < 2100; ++row)
        ASSERT_EQ(height(row), row % 2 ? shortHeight : longHeight) << "clue " << row + 1;
}

TEST(ClueListView, TheChosenClueStaysChosenWhileItIsThere) {
    ui::ClueListView list(nullptr);
    list.setClues(Sentences({"a", "b", "c"}), {});
    list.choose(2);
    list.setClues(Sentences({"a", "b", "c", "d"}), {});
    EXPECT_EQ(list.chosen(), 2);
    list.setClues(Sentences({"a", "b", "x", "d"}), {}); // its text changed, the place is kept
    EXPECT_EQ(list.chosen(), 2);
    list.setClues(Sentences({"a", "b"}), {}); // its place is gone
    EXPECT_EQ(list.chosen(), -1);
}

} // namespace
