// The clue editor on the 3 x 4 puzzle of wines, its attributes named and the prices numbered by their labels.
#include "ui/ClueEditor.h"
#include "ui/Cp1250.h"
#include "ui/Dialogs.h"
#include "puzzle_dialog_support.h"
#include "view_test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using engine::ClueKind;
using engine::PuzzleClue;
using engine::Value;
using ui::ClueEditor;

namespace {

// Most tests build a ClueEditor on this puzzle, set its boxes by object name and compare the
// resulting clue, the sentence, the message and the OK button with what is expected. Only
// attribute 2, the prices, has numbers, so a valid comparison here is by 2. The caller supplies
// the wording through Sentence and may add a refusal that judges finished clues. The last test
// uses ui::EditClue with a queue of scripted clues instead of an editor built by hand.
engine::Puzzle NamedWines() {
    engine::Puzzle p = Wines();
    p.names = {"ime", "vino", "cena"};
    p.numbers = {{}, {}, {24, 25, 26, 27}};
    return p;
}

// A sentence that shows what the editor passed on: the kind and the values.
std::string Sentence(const PuzzleClue& c) {
    // Values are written as attribute.value, so Kurt and $26 under Is give the kind's number and
    // then ": 0.1 2.2 by -1 amount 0". Any field the editor got wrong therefore changes the text.
    std::string text = std::to_string(static_cast<int>(c.kind)) + ":";
    for (Value v : c.values) text += " " + std::to_string(v.attribute) + "." + std::to_string(v.value);
    return text + " by " + std::to_string(c.by) + " amount " + std::to_string(c.amount);
}

// Chooses an entry of a combo box by the text it shows.
void Choose(const QWidget& editor, const QString& box, const QString& text) {
    QComboBox* combo = Field<QComboBox>(editor, box);
    const int at = combo->findText(text);
    // A failed ASSERT leaves only this helper, not the test that called it: the box stays as it
    // was and the later checks run on.
    ASSERT_GE(at, 0) << text.toStdString();
    combo->setCurrentIndex(at);
}
void ChooseKind(const QWidget& editor, ClueKind kind) {
    QComboBox* combo = Field<QComboBox>(editor, QStringLiteral("kind"));
    // Looks for the number stored with the entry rather than its text, so the wording of the kinds
    // can change freely.
    combo->setCurrentIndex(combo->findData(static_cast<int>(kind)));
}
QString Text(const QWidget& editor, const char* label) { return Field<QLabel>(editor, QString::fromLatin1(label))->text(); }
bool OkEnabled(const QWidget& d) { return Field<QPushButton>(d, QStringLiteral("ok"))->isEnabled(); }

struct Entry {
    const char* box;
    const char* text;
};
struct KindCase {
    ClueKind kind;
    std::vector<Entry> entries;
    int amount; // 0: left as it is
    // In the expected clues by is -1 for kinds that compare nothing and 2, the prices, for Less,
    // Difference and Apart.
    PuzzleClue clue;
};

// Each kind, filled in as a person fills it, and the clue it makes.
const std::vector<KindCase>& KindCases() {
    // Built once and shared by the tests that go through it. A value is {attribute, value} from 0,
    // so "$26 (cena)" is {2, 2}. Either leaves option2 empty and Different leaves value1 empty:
    // the clue must close such gaps and keep the order of the boxes. No entry sets "by", since the
    // one ordered attribute is chosen without help.
    static const std::vector<KindCase> cases = {
        {ClueKind::Is, {{"a", "Kurt (ime)"}, {"b", "$26 (cena)"}}, 0, {ClueKind::Is, {}, {{0, 1}, {2, 2}}, -1, 0}},
        {ClueKind::Not, {{"a", "port (vino)"}, {"b", "Bojan (ime)"}}, 0, {ClueKind::Not, {}, {{1, 1}, {0, 3}}, -1, 0}},
        {ClueKind::Either,
         {{"a", "Ana (ime)"}, {"option1", "shiraz (vino)"}, {"option3", "$25 (cena)"}},
         0,
         {ClueKind::Either, {}, {{0, 2}, {1, 0}, {2, 1}}, -1, 0}},
        {ClueKind::Pair,
         {{"first1", "Priscilla (ime)"}, {"first2", "$25 (cena)"}, {"second1", "shiraz (vino)"}, {"second2", "port (vino)"}},
         0,
         {ClueKind::Pair, {}, {{0, 0}, {2, 1}, {1, 0}, {1, 1}}, -1, 0}},
        {ClueKind::Different,
         {{"value2", "Kurt (ime)"}, {"value3", "merlot (vino)"}, {"value4", "$27 (cena)"}},
         0,
         {ClueKind::Different, {}, {{0, 1}, {1, 2}, {2, 3}}, -1, 0}},
        {ClueKind::Less, {{"a", "Ana (ime)"}, {"b", "shiraz (vino)"}}, 0, {ClueKind::Less, {}, {{0, 2}, {1, 0}}, 2, 0}},
        {ClueKind::Difference,
         {{"a", "port (vino)"}, {"b", "Kurt (ime)"}},
         -2,
         {ClueKind::Difference, {}, {{1, 1}, {0, 1}}, 2, -2}},
        {ClueKind::Apart, {{"a", "Ana (ime)"}, {"b", "Bojan (ime)"}}, 3, {ClueKind::Apart, {}, {{0, 2}, {0, 3}}, 2, 3}},
    };
    return cases;
}

TEST(ClueEditor, EachKindMakesItsClueAndShowsItsSentence) {
    for (const KindCase& c : KindCases()) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // A new editor for each kind, so no choice carries over from the kind before.
        ClueEditor editor(NamedWines(), nullptr, Sentence, nullptr, nullptr);
        EXPECT_EQ(editor.windowTitle(), QStringLiteral("Nov pogoj"));
        ChooseKind(editor, c.kind);
        EXPECT_FALSE(editor.clue()) << "nothing chosen yet";
        EXPECT_FALSE(OkEnabled(editor));
        for (const Entry& e : c.entries) Choose(editor, QString::fromLatin1(e.box), ui::ToDisplay(e.text));
        // Comes after the kind is chosen because the kinds share this box but not its range: -2 is
        // fine for Difference, while Apart starts at 1.
        if (c.amount != 0) Field<QSpinBox>(editor, QStringLiteral("amount"))->setValue(c.amount);
        EXPECT_EQ(editor.clue(), c.clue);
        EXPECT_EQ(Text(editor, "sentence"), QString::fromStdString(Sentence(c.clue)));
        EXPECT_EQ(Text(editor, "message"), QString());
        EXPECT_TRUE(OkEnabled(editor));
    }
}

TEST(ClueEditor, OpensAClueToChangeWithItsFields) {
    for (const KindCase& c : KindCases()) {
        // A clue passed in fills the boxes and changes the title; null means a new clue. Nothing
        // is touched before clue() is read, so each field must survive the way into the boxes and
        // back.
        ClueEditor editor(NamedWines(), &c.clue, Sentence, nullptr, nullptr);
        EXPECT_EQ(editor.windowTitle(), QStringLiteral("Spremeni pogoj"));
        EXPECT_EQ(editor.clue(), c.clue) << static_cast<int>(c.kind);
    }
    // A cell clue, column 6 (price $25) and row 2 (Kurt), as the plain fact it states.
    for (engine::Mark mark : {engine::Mark::Yes, engine::Mark::No}) {
        // With four values to an attribute, column 6 counted from 1 is the second column of the
        // second block, hence {2, 1}; row 2 is the second name, {0, 1}.
        const PuzzleClue cell = PuzzleClue::FromCell({6, 2, mark});
        ClueEditor editor(NamedWines(), &cell, Sentence, nullptr, nullptr);
        const ClueKind kind = mark == engine::Mark::Yes ? ClueKind::Is : ClueKind::Not;
        // The row's value comes first, and the mark survives only as the kind: Yes becomes Is, No
        // becomes Not.
        EXPECT_EQ(editor.clue(), (PuzzleClue{kind, {}, {{0, 1}, {2, 1}}, -1, 0}));
    }
}

TEST(ClueEditor, ShowsWhatIsWrongAndLetsNoFaultThrough) {
    struct Case {
        ClueKind kind;
        std::vector<Entry> entries;
        QString message;
    };
    // Some cases leave too little chosen: Either with option2 alone has one option where two are
    // needed. Others are complete but contradictory, such as Kurt in both halves of a Pair, or two
    // names under Is.
    const std::vector<Case> cases = {
        {ClueKind::Is, {{"a", "Kurt (ime)"}}, QStringLiteral("Izberite vse vrednosti.")},
        {ClueKind::Is, {{"a", "Kurt (ime)"}, {"b", "Ana (ime)"}},
         QStringLiteral("»Kurt« in »Ana« sta vrednosti iste lastnosti (ime), ki nista nikoli v istem zapisu; "
                        "»je« in »ni« povezujeta različni lastnosti.")},
        {ClueKind::Either, {{"a", "Kurt (ime)"}, {"option2", "port (vino)"}},
         QStringLiteral("Izberite vrednost in vsaj dve možnosti.")},
        {ClueKind::Either, {{"a", "Kurt (ime)"}, {"option1", "port (vino)"}, {"option4", "port (vino)"}},
         QStringLiteral("»port« je izbrana dvakrat.")},
        {ClueKind::Different, {{"value1", "Kurt (ime)"}}, QStringLiteral("Izberite vsaj dve vrednosti.")},
        {ClueKind::Pair,
         {{"first1", "Kurt (ime)"}, {"first2", "port (vino)"}, {"second1", "$24 (cena)"}, {"second2", "Kurt (ime)"}},
         QStringLiteral("»Kurt« je izbrana dvakrat.")},
    };
    for (const Case& c : cases) {
        ClueEditor editor(NamedWines(), nullptr, Sentence, nullptr, nullptr);
        ChooseKind(editor, c.kind);
        for (const Entry& e : c.entries) Choose(editor, QString::fromLatin1(e.box), QString::fromLatin1(e.text));
        EXPECT_EQ(Text(editor, "message"), c.message);
        // Without a clue there is nothing to put into words, so a dash stands there; a whole clue
        // that is refused keeps its sentence, as the next test shows.
        EXPECT_EQ(Text(editor, "sentence"), QStringLiteral("—"));
        EXPECT_FALSE(OkEnabled(editor));
    }
    // Difference 0 cannot be a clue; apart cannot even be set below 1.
    ClueEditor editor(NamedWines(), nullptr, Sentence, nullptr, nullptr);
    ChooseKind(editor, ClueKind::Difference);
    Choose(editor, QStringLiteral("a"), QStringLiteral("Kurt (ime)"));
    Choose(editor, QStringLiteral("b"), QStringLiteral("Ana (ime)"));
    auto* amount = Field<QSpinBox>(editor, QStringLiteral("amount"));
    // The box must let 0 through, as it lies between the allowed negative and positive
    // differences; the message has to stop it instead of the range.
    amount->setValue(0);
    EXPECT_EQ(Text(editor, "message"), QStringLiteral("Razlika ne sme biti 0."));
    EXPECT_FALSE(OkEnabled(editor));
    ChooseKind(editor, ClueKind::Apart);
    // Switching the kind lifts the 0 to Apart's minimum in the same box and keeps a and b, so the
    // clue is whole at once. Two names are fine here, because they are compared by price.
    EXPECT_EQ(amount->value(), 1);
    EXPECT_TRUE(OkEnabled(editor));
}

TEST(ClueEditor, ARefusalIsShownAndKeepsTheClueOut) {
    // Collects each clue the editor asks about. The lambda holds it by reference, so it has to be
    // declared before the editor.
    std::vector<PuzzleClue> asked;
    // An empty string means accepted; other text is the reason shown to the user.
    auto refusal = [&asked](const PuzzleClue& c) {
        asked.push_back(c);
        return c.kind == ClueKind::Is ? QStringLiteral("Ne drži za skrito rešitev.") : QString();
    };
    ClueEditor editor(NamedWines(), nullptr, Sentence, refusal, nullptr);
    // No kind is chosen first: a new editor starts on Is, the kind this refusal turns down.
    Choose(editor, QStringLiteral("a"), QStringLiteral("Kurt (ime)"));
    EXPECT_TRUE(asked.empty()) << "only a whole clue is judged";
    Choose(editor, QStringLiteral("b"), QStringLiteral("port (vino)"));
    EXPECT_EQ(Text(editor, "message"), QStringLiteral("Ne drži za skrito rešitev."));
    EXPECT_FALSE(Text(editor, "sentence").isEmpty()) << "the sentence says what is refused";
    EXPECT_FALSE(OkEnabled(editor));
    // Changing only the kind keeps both values and has the clue judged again, which lifts the
    // refusal.
    ChooseKind(editor, ClueKind::Not);
    EXPECT_EQ(Text(editor, "message"), QString());
    EXPECT_TRUE(OkEnabled(editor));
    EXPECT_EQ(asked.back(), (PuzzleClue{ClueKind::Not, {}, {{0, 1}, {1, 1}}, -1, 0}));
}

TEST(ClueEditor, ComparesOnlyByOrderedAttributesAndWritesAmountsInTheirUnit) {
    ClueEditor editor(NamedWines(), nullptr, Sentence, nullptr, nullptr);
    ChooseKind(editor, ClueKind::Difference);
    auto* by = Field<QComboBox>(editor, QStringLiteral("by"));
    // Names and wines have no numbers, so the list of attributes to compare by holds the prices
    // alone.
    ASSERT_EQ(by->count(), 1);
    EXPECT_EQ(by->itemText(0), QStringLiteral("cena"));
    EXPECT_EQ(Field<QSpinBox>(editor, QStringLiteral("amount"))->prefix(), QStringLiteral("$"));

    engine::Puzzle positions = NamedWines();
    // The labels still read $24 to $27, but the unit is shown only while the numbers agree with
    // them.
    positions.numbers[2] = {1, 2, 3, 4}; // not the labels' numbers: no dollars
    ClueEditor renumbered(positions, nullptr, Sentence, nullptr, nullptr);
    ChooseKind(renumbered, ClueKind::Difference);
    EXPECT_EQ(Field<QSpinBox>(renumbered, QStringLiteral("amount"))->prefix(), QString());

    engine::Puzzle plain = NamedWines();
    plain.numbers.clear();
    // Still compares by attribute 2, which has just lost its numbers: the editor has to open such
    // a clue and explain the trouble, not drop it.
    const PuzzleClue less{ClueKind::Less, {}, {{0, 2}, {1, 0}}, 2, 0};
    ClueEditor unordered(plain, &less, Sentence, nullptr, nullptr);
    EXPECT_EQ(Text(unordered, "message"),
              QStringLiteral("Primerjava potrebuje urejeno lastnost s števili; določite jo v oknu »Lastnosti«."))
        << "a clue whose attribute has lost its numbers";
    EXPECT_FALSE(OkEnabled(unordered));
    // Whether a single entry can be chosen is known to the model's item, not to the combo box.
    auto* kinds = qobject_cast<QStandardItemModel*>(Field<QComboBox>(unordered, QStringLiteral("kind"))->model());
    for (int row = 0; row < kinds->rowCount(); ++row) {
        const auto kind = static_cast<ClueKind>(kinds->item(row)->data(Qt::UserRole).toInt());
        const bool comparison = kind == ClueKind::Less || kind == ClueKind::Difference || kind == ClueKind::Apart;
        EXPECT_EQ(kinds->item(row)->isEnabled(), !comparison) << row;
    }
}

TEST(ClueEditor, TabGoesThroughTheRowsOfTheKindInOrder) {
    ClueEditor editor(NamedWines(), nullptr, Sentence, nullptr, nullptr);
    // Hidden widgets are skipped in the walk below, so without this the lists would be empty.
    editor.show();
    auto tabs = [&editor] {
        QStringList names;
        QWidget* at = Field<QComboBox>(editor, QStringLiteral("kind"));
        // The focus chain is a ring; the limit of 100 ends the walk if "ok" is never met. The step
        // comes before the check, so "kind" is left out and "ok" is listed last.
        for (int i = 0; i < 100 && at->objectName() != QStringLiteral("ok"); ++i) {
            at = at->nextInFocusChain();
            const bool own = !at->objectName().startsWith(QStringLiteral("qt_")); // not a spin box's edit
            // Passes over widgets that are hidden or do not take Tab, leaving the stops a person
            // would reach.
            if (own && at->isVisible() && (at->focusPolicy() & Qt::TabFocus)) names << at->objectName();
        }
        return names.join(QLatin1Char(' '));
    };
    EXPECT_EQ(tabs(), QStringLiteral("a b ok"));
    // Qt puts new widgets at the end of the focus chain, which is after "ok"; unless the editor
    // orders them, the walk would stop before reaching them.
    ChooseKind(editor, ClueKind::Pair); // its boxes are made now
    EXPECT_EQ(tabs(), QStringLiteral("first1 first2 second1 second2 ok"));
    ChooseKind(editor, ClueKind::Difference);
    EXPECT_EQ(tabs(), QStringLiteral("a by amount b ok"));
}

struct ScriptedClues : testing::Test {
    ui::DialogScript script;
    ui::Dialogs dialogs{&script};
};

TEST_F(ScriptedClues, TakesTheQueuedClueRefusesAsTheEditorDoesAndCancelsWhenEmpty) {
    const PuzzleClue good{ClueKind::Apart, {}, {{0, 2}, {0, 3}}, 2, 3};
    // The second compares by attribute 1, the wines, which have no numbers; the third is a
    // well-formed Is clue that only the refusal turns down.
    script.clues = {good,
                    {ClueKind::Less, {}, {{0, 2}, {1, 0}}, 1, 0},
                    {ClueKind::Is, {}, {{0, 2}, {1, 0}}, -1, 0}};
    auto refusal = [](const PuzzleClue& c) {
        return c.kind == ClueKind::Is ? QStringLiteral("Ne drži za skrito rešitev.") : QString();
    };
    MessageCatcher messages;
    EXPECT_EQ(ui::EditClue(nullptr, dialogs, NamedWines(), nullptr, Sentence, refusal), good);
    EXPECT_EQ(ui::EditClue(nullptr, dialogs, NamedWines(), nullptr, Sentence, refusal), std::nullopt);
    EXPECT_EQ(ui::EditClue(nullptr, dialogs, NamedWines(), nullptr, Sentence, refusal), std::nullopt);
    // Even with a clue to change, a cancel gives nullopt and not the old clue, so the caller must
    // keep its own.
    EXPECT_EQ(ui::EditClue(nullptr, dialogs, NamedWines(), &good, Sentence, refusal), std::nullopt) << "the queue is empty";
    // One message for each refused clue, in the order of the queue, and none for the cancel.
    EXPECT_EQ(messages.messages,
              (std::vector<std::string>{
                  "Primerjava potrebuje urejeno lastnost s števili; določite jo v oknu »Lastnosti«.",
                  "Ne drži za skrito rešitev."}));
}

} // namespace
