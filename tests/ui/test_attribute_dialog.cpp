// The attribute dialog on a 3 x 4 puzzle: names, wines and prices, whose labels hold 24 to 27.
#include "ui/AttributeDialog.h"
#include "puzzle_dialog_support.h"
#include "view_test_support.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using ui::AttributeChoice;
using ui::AttributeDialog;

namespace {

// The helpers find widgets by object name, with attribute and value counted from 0, so Number(d,
// 2, 0) is the field "number2_0". Most tests type into the dialog's own widgets and then read back
// choice(), the message label and the state of the OK button. The last test opens no dialog by
// hand: it queues answers in a script that ui::EditAttributes takes one by one.
QLineEdit* Number(const QWidget& d, int a, int v) { return Field<QLineEdit>(d, QStringLiteral("number%1_%2").arg(a).arg(v)); }
QCheckBox* Ordered(const QWidget& d, int a) { return Field<QCheckBox>(d, QStringLiteral("ordered%1").arg(a)); }
// Joins the four fields of one attribute, disabled ones too, so a single string compares the whole
// row. The bound 4 is the number of records in the puzzle of wines.
QString Shown(const QWidget& d, int a) {
    QStringList texts;
    for (int v = 0; v < 4; ++v) texts << Number(d, a, v)->text();
    return texts.join(QLatin1Char(' '));
}
QString Message(const QWidget& d) { return Field<QLabel>(d, QStringLiteral("message"))->text(); }
bool OkEnabled(const QWidget& d) { return Field<QPushButton>(d, QStringLiteral("ok"))->isEnabled(); }

TEST(AttributeDialog, OffersTheLabelsNumbersOrThePositionsAndGivesNothingUntilOrdered) {
    AttributeDialog dialog(Wines(), nullptr);
    EXPECT_EQ(Shown(dialog, 0), QStringLiteral("1 2 3 4"));
    EXPECT_EQ(Shown(dialog, 2), QStringLiteral("24 25 26 27"));
    for (int a = 0; a < 3; ++a) EXPECT_FALSE(Ordered(dialog, a)->isChecked());
    EXPECT_FALSE(Number(dialog, 2, 0)->isEnabled());
    // An untouched dialog gives two empty lists, not three empty names; once a name or a tick is
    // set, both lists have one entry per attribute, as the next choice shows.
    EXPECT_EQ(dialog.choice(), AttributeChoice{}) << "no names, no numbers: the puzzle stays as version 1 holds it";
    EXPECT_TRUE(OkEnabled(dialog));

    Ordered(dialog, 2)->setChecked(true);
    Field<QLineEdit>(dialog, QStringLiteral("name1"))->setText(QStringLiteral(" \u017eganje "));
    EXPECT_TRUE(Number(dialog, 2, 0)->isEnabled());
    // The escape \x9e ends only because g is not a hex digit; a name going on with a to f would
    // need the literal split there.
    EXPECT_EQ(dialog.choice(), (AttributeChoice{{"", "\x9eganje", ""}, {{}, {}, {24, 25, 26, 27}}}))
        << "the name trimmed and in code page 1250";
}

TEST(AttributeDialog, ShowsThePuzzlesOwnNamesAndNumbers) {
    engine::Puzzle puzzle = Wines();
    puzzle.names = {"ime", "", "cena"};
    // Descending on purpose: 4 3 2 1 can come neither from the positions nor from a default, so
    // seeing it proves the puzzle's own numbers were used.
    puzzle.numbers = {{}, {4, 3, 2, 1}, {}};
    AttributeDialog dialog(puzzle, nullptr);
    EXPECT_EQ(Field<QLineEdit>(dialog, QStringLiteral("name0"))->text(), QStringLiteral("ime"));
    EXPECT_TRUE(Ordered(dialog, 1)->isChecked());
    EXPECT_FALSE(Ordered(dialog, 2)->isChecked());
    EXPECT_EQ(Shown(dialog, 1), QStringLiteral("4 3 2 1"));
    EXPECT_EQ(dialog.choice(), (AttributeChoice{puzzle.names, puzzle.numbers}));
}

TEST(AttributeDialog, ButtonsFillFromTheLabelsOrThePositions) {
    AttributeDialog dialog(Wines(), nullptr);
    // Both are ticked before the button is checked, so that "fromLabels1" is disabled because of
    // the labels and not because its attribute is unordered.
    Ordered(dialog, 1)->setChecked(true);
    Ordered(dialog, 2)->setChecked(true);
    EXPECT_FALSE(Field<QPushButton>(dialog, QStringLiteral("fromLabels1"))->isEnabled()) << "wines hold no numbers";
    // Positions first: the row opens with the labels' 24 to 27, so filling from the labels would
    // otherwise change nothing to see.
    ClickButton(&dialog, "positions2");
    EXPECT_EQ(Shown(dialog, 2), QStringLiteral("1 2 3 4"));
    ClickButton(&dialog, "fromLabels2");
    EXPECT_EQ(Shown(dialog, 2), QStringLiteral("24 25 26 27"));
    // The 9 makes the row differ from 1 2 3 4, so the button has to refill it.
    Number(dialog, 1, 0)->setText(QStringLiteral("9"));
    ClickButton(&dialog, "positions1");
    EXPECT_EQ(Shown(dialog, 1), QStringLiteral("1 2 3 4"));
}

TEST(AttributeDialog, RefusesNumbersThatAreMissingBrokenTooLargeOrRepeated) {
    struct Case {
        QString typed; // into value 2 ("$26") of the prices
        QString message;
    };
    // The other prices stay 24, 25 and 27, hence typing 24 clashes with value 0. The limits
    // themselves are allowed: -1000000000 passes, even with spaces around it, and one step beyond
    // is refused. Messages count attributes from 1, so index 2 reads "3. lastnost".
    const std::vector<Case> cases = {
        {QStringLiteral(""), QStringLiteral("3. lastnost, »$26«: vpišite število.")},
        {QStringLiteral("2.5"), QStringLiteral("3. lastnost, »$26«: »2.5« ni celo število.")},
        {QStringLiteral("1000000001"),
         QStringLiteral("3. lastnost, »$26«: število 1000000001 je zunaj meja od -1000000000 do 1000000000.")},
        {QStringLiteral("-1000000001"),
         QStringLiteral("3. lastnost, »$26«: število -1000000001 je zunaj meja od -1000000000 do 1000000000.")},
        {QStringLiteral("24"),
         QStringLiteral("3. lastnost: »$24« in »$26« imata obe število 24; števila vrednosti morajo biti različna.")},
        {QStringLiteral(" -1000000000 "), QString()},
        {QStringLiteral("+7"), QString()},
    };
    // One dialog serves all cases, so each must also replace or clear the message of the case
    // before it.
    AttributeDialog dialog(Wines(), nullptr);
    Ordered(dialog, 2)->setChecked(true);
    for (const Case& c : cases) {
        Number(dialog, 2, 2)->setText(c.typed);
        EXPECT_EQ(Message(dialog), c.message) << c.typed.toStdString();
        EXPECT_EQ(OkEnabled(dialog), c.message.isEmpty()) << c.typed.toStdString();
    }
    // Reads what the last case left in the field: "+7" gives 7. Reordering the cases changes this
    // result.
    EXPECT_EQ(dialog.choice().numbers[2], (std::vector<std::int64_t>{24, 25, 7, 27}));
    Number(dialog, 2, 2)->setText(QStringLiteral("x"));
    Ordered(dialog, 2)->setChecked(false);
    EXPECT_TRUE(Message(dialog).isEmpty()) << "an attribute that is not ordered has no numbers to check";
    EXPECT_TRUE(OkEnabled(dialog));
}

// The script is declared before the dialogs that hold its address, so it is built first and
// destroyed last.
struct ScriptedAttributes : testing::Test {
    ui::DialogScript script;
    ui::Dialogs dialogs{&script};
};

TEST_F(ScriptedAttributes, TakesTheQueuedChoiceRefusesABrokenOneAndCancelsWhenEmpty) {
    const AttributeChoice good{{"ime", "vino", "cena"}, {{}, {}, {24, 25, 26, 27}}};
    // One answer to take, one with 24 twice, and one with two names for three attributes.
    script.attributes = {good,
                         {{}, {{}, {}, {24, 24, 26, 27}}},
                         {{"a", "b"}, {}}};
    MessageCatcher messages;
    AttributeChoice choice;
    EXPECT_TRUE(ui::EditAttributes(nullptr, dialogs, Wines(), choice));
    EXPECT_EQ(choice, good);
    EXPECT_FALSE(ui::EditAttributes(nullptr, dialogs, Wines(), choice));
    // The refused answer before was used up too; otherwise this call would meet the repeated 24
    // again and the second message below would not come.
    EXPECT_FALSE(ui::EditAttributes(nullptr, dialogs, Wines(), choice));
    EXPECT_FALSE(ui::EditAttributes(nullptr, dialogs, Wines(), choice)) << "the queue is empty";
    // Neither a refusal nor a cancel writes to the caller's choice.
    EXPECT_EQ(choice, good);
    // Three calls failed but only two messages came: an empty queue cancels silently.
    EXPECT_EQ(messages.messages,
              (std::vector<std::string>{
                  "3. lastnost: »$24« in »$25« imata obe število 24; števila vrednosti morajo biti različna.",
                  "Imena in števila se ne ujemajo s številom lastnosti (3) in zapisov (4)."}));
}

} // namespace
