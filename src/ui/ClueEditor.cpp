/*
 * Lets a person put together one clue from drop-down boxes, and words the faults a clue can have.
 * The chosen kind decides which rows are visible: showKind switches them and has buildBoxes make
 * the boxes some kinds need. After a change update() reads the fields back through clue(), checks
 * the result and sets the sentence, the message and the OK button. The value boxes share one
 * model, whose items carry attribute and value packed into one integer. EditClue runs the dialog
 * or, under a script, puts the queued clue through the same checks.
 */
#include "ui/ClueEditor.h"

#include "ui/Language.h"
#include "ui/Cp1250.h"
#include "ui/Dialogs.h"
#include "labels/LabelNumbers.h"
#include "ui/PuzzleCaptions.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <algorithm>
#include <cstddef>
#include <utility>

namespace ui {

using engine::ClueKind;
using engine::PuzzleClue;
using engine::Value;

namespace {

// Can't be mistaken for a packed value, as Code gives 0 or more for a real one.
constexpr int NoValue = -1;
constexpr int MaxAmount = 2000000000; // two numbers of |n| <= 10^9 are at most this far apart

QString ValueText(const engine::Puzzle& puzzle, Value v) { return Quoted(ValueCaption(puzzle, v.attribute, v.value)); }

struct KindEntry {
    ClueKind kind;
    QString caption, tip;
};

// The kinds in the order the editor offers them: the plain facts, the choices, the comparisons.
std::vector<KindEntry> Kinds() {
    // ClueKind::Cell is not offered; fill turns a cell clue into Is or Not.
    return {
        {ClueKind::Is, ClueEditor::tr("je – v istem zapisu"), ClueEditor::tr("Vrednosti sta v istem zapisu")},
        {ClueKind::Not, ClueEditor::tr("ni – ne v istem zapisu"), ClueEditor::tr("Vrednosti nista v istem zapisu")},
        {ClueKind::Either, ClueEditor::tr("ali – z eno od možnosti"),
         ClueEditor::tr("Vrednost je v zapisu z natanko eno od 2 do 4 možnosti")},
        {ClueKind::Pair, ClueEditor::tr("par – eden to, drugi ono"),
         ClueEditor::tr("Od dveh vrednosti je ena z eno, druga z drugo od dveh drugih")},
        {ClueKind::Different, ClueEditor::tr("različni – vsi v različnih zapisih"),
         ClueEditor::tr("Vse izbrane vrednosti so v različnih zapisih")},
        {ClueKind::Less, ClueEditor::tr("manj – manjše število"),
         ClueEditor::tr("Zapis prve vrednosti ima pri urejeni lastnosti manjše število kot zapis druge")},
        {ClueKind::Difference, ClueEditor::tr("razlika – število večje za"),
         ClueEditor::tr("Število zapisa prve vrednosti minus število zapisa druge je dana razlika")},
        {ClueKind::Apart, ClueEditor::tr("narazen – števili narazen za"),
         ClueEditor::tr("Števili zapisov obeh vrednosti sta za dano razdaljo narazen, v eno ali drugo smer")},
    };
}

// These kinds need an ordered attribute to compare by. Difference and Apart also take an amount,
// Less does not.
bool IsComparison(ClueKind kind) {
    return kind == ClueKind::Less || kind == ClueKind::Difference || kind == ClueKind::Apart;
}

// Packs a value into one integer for an item's data; clue() takes it apart by division. With 5
// records, value 3 of attribute 2 is 13, and 13 / 5 = 2, 13 % 5 = 3. This holds only while the
// value is below records.
int Code(Value v, int records) { return v.attribute * records + v.value; }

// The attribute's numbers when they are its labels' own: then amounts carry the labels' unit.
labels::Unit UnitOf(const engine::Puzzle& puzzle, int attribute) {
    const auto at = static_cast<std::size_t>(attribute);
    if (attribute < 0 || at >= puzzle.labels.size() || at >= puzzle.numbers.size()) return {};
    // The whole lists must agree. Labels "$25" and "$30" with numbers 25 and 30 give a unit; the
    // same labels numbered 1 and 2 by position give none, since an amount is then no sum of money.
    if (labels::NumbersInLabels(puzzle.labels[at]) != puzzle.numbers[at]) return {};
    return labels::UnitOfLabels(puzzle.labels[at]);
}

} // namespace

// Words a fault for the person; no fault gives an empty text, which callers take as approval. For
// the faults about one value, fault.value is its index in clue.values.
QString ClueFaultText(const engine::Puzzle& puzzle, const PuzzleClue& clue, engine::ClueFault fault) {
    using Kind = engine::ClueFault::Kind;
    // Doesn't check the index, so it is used only in the cases whose fault points at a value.
    const auto at = [&](int i) { return clue.values[static_cast<std::size_t>(i)]; };
    switch (fault.kind) {
    case Kind::None: return {};
    case Kind::CellOutside: return ClueEditor::tr("Celica pogoja ni v trikotniku mreže.");
    case Kind::ValueCount:
        // The options don't include the clue's first value: 2 to 4 options are 3 to 5 entries in
        // clue.values.
        if (clue.kind == ClueKind::Either) return ClueEditor::tr("Izberite od 2 do 4 možnosti.");
        if (clue.kind == ClueKind::Different)
            return ClueEditor::tr("Izberite od 2 do %1 vrednosti.").arg(puzzle.records);
        return ClueEditor::tr("Pogoj ima napačno število vrednosti.");
    // Names the value by its place, counted from 1, because a value outside the puzzle has no
    // caption.
    case Kind::ValueOutOfRange: return ClueEditor::tr("%1. vrednost pogoja v uganki ne obstaja.").arg(fault.value + 1);
    case Kind::SameAttribute:
        return ClueEditor::tr("%1 in %2 sta vrednosti iste lastnosti (%3), ki nista nikoli v istem zapisu; "
                              "»je« in »ni« povezujeta različni lastnosti.")
            .arg(ValueText(puzzle, at(0)), ValueText(puzzle, at(fault.value)),
                 AttributeCaption(puzzle, at(0).attribute));
    case Kind::RepeatedValue: return ClueEditor::tr("%1 je izbrana dvakrat.").arg(ValueText(puzzle, at(fault.value)));
    case Kind::ByWithoutNumbers:
        return ClueEditor::tr("Primerjava potrebuje urejeno lastnost s števili; določite jo v oknu »Lastnosti«.");
    case Kind::ZeroAmount: return ClueEditor::tr("Razlika ne sme biti 0.");
    case Kind::NegativeAmount: return ClueEditor::tr("Razdalja mora biti večja od 0.");
    }
    return {};
}

// Builds the fields for an empty clue, then fills in the given one. The puzzle is copied and the
// clue is read only during construction, so the caller's clue need not outlive it. The order
// matters: the message line and the OK button must exist before anything can call update().
ClueEditor::ClueEditor(const engine::Puzzle& puzzle, const PuzzleClue* clue, ClueSentence sentence,
                       ClueRefusal refusal, QWidget* parent)
    : QDialog(parent), puzzle_(puzzle), sentence_(std::move(sentence)), refusal_(std::move(refusal)),
      values_(new QStandardItemModel(this)) {

    // "—" for no choice, then each attribute's values, a line between two attributes.
    auto* none = new QStandardItem(QStringLiteral("—"));
    none->setData(NoValue, Qt::UserRole);
    values_->appendRow(none);
    for (int a = 0; a < puzzle_.attributes; ++a) {
        auto* line = new QStandardItem;
        line->setData(QStringLiteral("separator"), Qt::AccessibleDescriptionRole); // how QComboBox draws a line
        line->setFlags(Qt::NoItemFlags);
        values_->appendRow(line);
        for (int v = 0; v < puzzle_.records; ++v) {
            auto* item = new QStandardItem(
                tr("%1 (%2)").arg(ValueCaption(puzzle_, a, v), AttributeCaption(puzzle_, a)));
            // The lines between attributes shift the rows, so an item is found by this code and
            // not by its row. With 3 records, the first value of attribute 1 has code 3 but stands
            // in row 6: the dash, a line, three values, another line, then it.
            item->setData(Code({a, v}, puzzle_.records), Qt::UserRole);
            values_->appendRow(item);
        }
    }

    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    auto* kindCaption = new QLabel(this);
    grid->addWidget(kindCaption, 0, 0);
    kindBox_ = new QComboBox(this);
    kindBox_->setObjectName(QStringLiteral("kind"));
    bool anyNumbers = false;
    for (const auto& numbers : puzzle_.numbers) anyNumbers = anyNumbers || !numbers.empty();
    // A combo box has no call of its own to disable an entry. Its default model is a
    // QStandardItemModel, whose items can be disabled.
    auto* kinds = qobject_cast<QStandardItemModel*>(kindBox_->model());
    for (const KindEntry& entry : Kinds()) {
        kindBox_->addItem(entry.caption, static_cast<int>(entry.kind));
        QStandardItem* item = kinds->item(kindBox_->count() - 1);
        item->setToolTip(entry.tip);
        // A disabled entry can't be picked by hand, but setCurrentIndex still selects it, so fill
        // can show a comparison whose puzzle has lost its numbers.
        if (IsComparison(entry.kind) && !anyNumbers) {
            item->setEnabled(false);
            item->setToolTip(tr("Nobena lastnost ni urejena; števila ji dajte v oknu »Lastnosti«"));
        }
        if (entry.kind == ClueKind::Different && puzzle_.records < 2) {
            item->setEnabled(false);
            item->setToolTip(tr("Uganka z enim zapisom nima različnih zapisov"));
        }
    }
    grid->addWidget(kindBox_, 0, 1, Qt::AlignLeft);

    // The rows appear in the order of these calls, and addRow measures kindBox_, which therefore
    // has to be made first.
    aRow_ = addRow(grid, "aRow");
    a_ = addValueBox(aRow_.fields, QStringLiteral("a"));

    byRow_ = addRow(grid, "byRow");
    by_ = new QComboBox(byRow_.fields);
    by_->setObjectName(QStringLiteral("by"));
    // Lists only the ordered attributes and keeps the attribute's index as data: if only attribute
    // 2 has numbers, it is entry 0 with data 2.
    for (int a = 0; a < static_cast<int>(puzzle_.numbers.size()); ++a)
        if (!puzzle_.numbers[static_cast<std::size_t>(a)].empty()) by_->addItem(AttributeCaption(puzzle_, a), a);
    byRow_.fields->layout()->addWidget(by_);

    amountRow_ = addRow(grid, "amountRow");
    amount_ = new QSpinBox(amountRow_.fields);
    amount_->setObjectName(QStringLiteral("amount"));
    amount_->setRange(-MaxAmount, MaxAmount);
    amount_->setValue(1);
    amount_->setMinimumWidth(110);
    amountRow_.fields->layout()->addWidget(amount_);

    bRow_ = addRow(grid, "bRow");
    b_ = addValueBox(bRow_.fields, QStringLiteral("b"));

    // The rows of the other kinds get their boxes when their kind is first chosen (buildBoxes).
    optionsRow_ = addRow(grid, "optionsRow");
    // These rows are still empty, but adding them now fixes their place in the grid whichever kind
    // is chosen first.
    firstRow_ = addRow(grid, "firstRow");
    secondRow_ = addRow(grid, "secondRow");
    differentRow_ = addRow(grid, "differentRow");
    // The fields of a line keep their own widths, from the left.
    for (const Row& row : {aRow_, byRow_, amountRow_, bRow_})
        static_cast<QHBoxLayout*>(row.fields->layout())->addStretch(1);

    auto* sentenceCaption = new QLabel(this);
    // Captures only whether a clue was given, not the pointer, which may be gone when the texts
    // are set again.
    SetTexts(this, [this, change = clue != nullptr, kindCaption, sentenceCaption] {
        setWindowTitle(change ? tr("Spremeni pogoj") : tr("Nov pogoj"));
        kindCaption->setText(tr("vrsta pogoja"));
        kindBox_->setToolTip(tr("Kaj pogoj pove o izbranih vrednostih"));
        by_->setToolTip(tr("Urejena lastnost, po katere številih pogoj primerja"));
        sentenceCaption->setText(tr("Pogoj se bo glasil:"));
    });
    layout->addWidget(sentenceCaption);
    sentenceText_ = new QLabel(this);
    sentenceText_->setObjectName(QStringLiteral("sentence"));
    sentenceText_->setWordWrap(true);
    sentenceText_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Labels and names come from the person, so a "<" in them must show as it stands.
    sentenceText_->setTextFormat(Qt::PlainText);
    // Room for two lines, so the fields don't jump when the sentence grows from one line to two.
    sentenceText_->setMinimumHeight(2 * fontMetrics().lineSpacing());
    sentenceText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont bold = sentenceText_->font();
    bold.setBold(true);
    sentenceText_->setFont(bold);
    layout->addWidget(sentenceText_);
    message_ = AddMessageLine(this, layout);
    layout->addStretch(1);

    ok_ = AddOkCancel(this, layout);

    // Comes after message_ and ok_ are made, because the value boxes are already connected and
    // each choice runs update(). The kind, the attribute and the amount are connected only
    // afterwards and stay silent here.
    if (clue) fill(*clue);
    // showKind goes first: it builds the boxes of the new kind, and clue(), called by update(),
    // indexes those of a pair without asking whether they exist.
    connect(kindBox_, &QComboBox::currentIndexChanged, this, [this] { showKind(), update(); });
    connect(by_, &QComboBox::currentIndexChanged, this, &ClueEditor::update);
    connect(amount_, &QSpinBox::valueChanged, this, &ClueEditor::update);
    // The row captions and the problem in the language of the moment.
    SetTexts(this, [this] {
        showKind();
        update();
    });
    setMinimumWidth(560);
}

// Adds a caption and an empty field area in the next free grid row. The area gets a QHBoxLayout,
// which addValueBox relies on.
ClueEditor::Row ClueEditor::addRow(QGridLayout* grid, const char* name) {
    const int at = grid->rowCount();
    Row row{new QLabel(this), new QWidget(this)};
    row.fields->setObjectName(QString::fromLatin1(name));
    auto* line = new QHBoxLayout(row.fields);
    line->setContentsMargins(0, 0, 0, 0);
    // A caption stands beside the first line of its fields, also where they take several.
    row.caption->setMinimumHeight(kindBox_->sizeHint().height());
    grid->addWidget(row.caption, at, 0, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(row.fields, at, 1);
    return row;
}

std::vector<QComboBox*> ClueEditor::addValueBoxes(QWidget* row, const QString& name, int count, int perLine,
                                                   Text tip) {
    // A widget holds one layout at a time, so the QHBoxLayout from addRow must go before the grid
    // can take its place. After this addValueBox can't be used on the row.
    delete row->layout();
    auto* lines = new QGridLayout(row);
    lines->setContentsMargins(0, 0, 0, 0);
    std::vector<QComboBox*> boxes;
    for (int i = 0; i < count; ++i) {
        auto* box = new QComboBox(row);
        box->setObjectName(name + QString::number(i + 1));
        // Set before the signal is connected, since giving a box its model selects an entry and
        // would run update() in the middle of building.
        box->setModel(values_);
        SetTexts(box, [box, tip] { box->setToolTip(tip()); });
        connect(box, &QComboBox::currentIndexChanged, this, &ClueEditor::update);
        lines->addWidget(box, i / perLine, i % perLine);
        boxes.push_back(box);
    }
    lines->setColumnStretch(perLine, 1);
    return boxes;
}

// Makes the boxes of a kind once; the empty vector tells that they are still missing. They are
// kept when another kind is chosen, so coming back finds the earlier choices. Kinds that use only
// the fixed rows return at once.
void ClueEditor::buildBoxes(ClueKind kind) {
    if (kind == ClueKind::Either && options_.empty()) {
        options_ = addValueBoxes(optionsRow_.fields, QStringLiteral("option"), 4, 2,
                                 [] { return tr("Možnost; »—« pusti prazno (potrebni sta vsaj dve)"); });
    } else if (kind == ClueKind::Pair && first_.empty()) { // "of F0 and F1, one is with S0, the other with S1"
        first_ = {addValueBox(firstRow_.fields, QStringLiteral("first1"))};
        auto* andCaption = new QLabel(firstRow_.fields);
        SetTexts(andCaption, [andCaption] { andCaption->setText(tr("in")); });
        // Added between the two boxes, because the layout places its widgets in the order they
        // come.
        firstRow_.fields->layout()->addWidget(andCaption);
        first_.push_back(addValueBox(firstRow_.fields, QStringLiteral("first2")));
        second_ = {addValueBox(secondRow_.fields, QStringLiteral("second1"))};
        auto* other = new QLabel(secondRow_.fields);
        SetTexts(other, [other] { other->setText(tr("drugi z")); });
        secondRow_.fields->layout()->addWidget(other);
        second_.push_back(addValueBox(secondRow_.fields, QStringLiteral("second2")));
        for (const Row& row : {firstRow_, secondRow_}) static_cast<QHBoxLayout*>(row.fields->layout())->addStretch(1);
    } else if (kind == ClueKind::Different && different_.empty()) {
        // One box per record: no more values than that can all be in different records.
        different_ = addValueBoxes(differentRow_.fields, QStringLiteral("value"), puzzle_.records, 3,
                                   [] { return tr("Vrednost; »—« pusti prazno (potrebni sta vsaj dve)"); });
    } else {
        return;
    }
    // Boxes made now come after the buttons in the focus chain; Tab goes through the rows in order.
    std::vector<QWidget*> chain{kindBox_, a_, by_, amount_, b_};
    for (const auto* boxes : {&options_, &first_, &second_, &different_}) chain.insert(chain.end(), boxes->begin(), boxes->end());
    // Links each widget to the next. The lists of kinds not built yet are empty and add nothing to
    // the chain.
    for (std::size_t i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
}

// Adds one value box at the end of a row that still has the QHBoxLayout from addRow; the cast
// doesn't check this.
QComboBox* ClueEditor::addValueBox(QWidget* row, const QString& name) {
    auto* box = new QComboBox(row);
    box->setObjectName(name);
    box->setModel(values_);
    SetTexts(box, [box] { box->setToolTip(tr("Vrednost, ki jo pogoj imenuje (vtipkajte začetek oznake)")); });
    // Connected after setModel, so that the box's first selection doesn't run update() before the
    // dialog is complete.
    connect(box, &QComboBox::currentIndexChanged, this, &ClueEditor::update);
    auto* line = static_cast<QHBoxLayout*>(row->layout());
    line->addWidget(box);
    return box;
}

ClueKind ClueEditor::kind() const { return static_cast<ClueKind>(kindBox_->currentData().toInt()); }

// Fits the rows, their captions and the amount's range to the chosen kind. Each row is set on each
// call, so nothing of the previous kind stays visible. Hidden rows keep their choices, and clue()
// reads only the fields of the current kind.
void ClueEditor::showKind() {
    const ClueKind k = kind();
    // Has to come before setMinimum below, which can change the amount and so run update(), and
    // with it clue(), at once.
    buildBoxes(k);
    auto show = [](const Row& row, bool on, const QString& caption = {}) {
        row.caption->setVisible(on);
        row.fields->setVisible(on);
        row.caption->setText(caption);
    };
    const bool pair = k == ClueKind::Pair, different = k == ClueKind::Different;
    show(aRow_, !pair && !different, tr("vrednost"));
    show(firstRow_, pair, tr("od", "of the pair's two values"));
    show(secondRow_, pair, tr("je eden z"));
    show(differentRow_, different, tr("v različnih zapisih so"));
    show(optionsRow_, k == ClueKind::Either, tr("je z eno od"));
    switch (k) {
    case ClueKind::Less:
        show(byRow_, true, tr("ima po lastnosti"));
        show(amountRow_, false);
        show(bRow_, true, tr("manjše število kot"));
        break;
    case ClueKind::Difference:
        show(byRow_, true, tr("ima po lastnosti"));
        show(amountRow_, true, tr("število večje za"));
        show(bRow_, true, tr("kot"));
        break;
    case ClueKind::Apart:
        show(byRow_, true, tr("se po lastnosti"));
        show(amountRow_, true, tr("razlikuje za"));
        show(bRow_, true, tr("od", "apart from the second value"));
        break;
    default:
        show(byRow_, false);
        show(amountRow_, false);
        show(bRow_, k == ClueKind::Is || k == ClueKind::Not, k == ClueKind::Is ? tr("je z") : tr("ni z"));
    }
    // A distance has no direction, so Apart starts at 1. An amount of -5 becomes 1 on switching to
    // Apart and stays 1 on switching back.
    amount_->setMinimum(k == ClueKind::Apart ? 1 : -MaxAmount);
    amount_->setToolTip(k == ClueKind::Apart
                            ? tr("Za koliko sta števili narazen (več kot 0)")
                            : tr("Število zapisa prve vrednosti minus število zapisa druge (ne 0; manj kot 0 je manjše)"));
}

// Puts an existing clue into the fields. Values beyond the boxes of its kind are left out, and too
// few leave the remaining boxes at the dash.
void ClueEditor::fill(const PuzzleClue& clue) {
    PuzzleClue shown = clue;
    if (clue.kind == ClueKind::Cell) { // a cell names its column's value and its row's
        const engine::CellPair pair = engine::PairOfCell(puzzle_.attributes, puzzle_.records, clue.cell.col, clue.cell.row);
        Value column{pair.colAttribute, pair.colValue}, row{pair.rowAttribute, pair.rowValue};
        // Puts the value of the lower attribute first: with the row in attribute 3 and the column
        // in attribute 0, the column's value becomes the first one.
        if (row.attribute > column.attribute) std::swap(row, column);
        // A mark other than Yes becomes Not. The -1 and 0 stand for no attribute to compare by and
        // no amount.
        shown = {clue.cell.mark == engine::Mark::Yes ? ClueKind::Is : ClueKind::Not, {}, {row, column}, -1, 0};
    }
    // findData gives -1 for a kind that is not listed; max turns that into the first entry.
    kindBox_->setCurrentIndex(std::max(0, kindBox_->findData(static_cast<int>(shown.kind))));
    // Called directly because the kind box is not connected yet, and the boxes must exist before
    // values are chosen in them.
    buildBoxes(shown.kind);
    auto choose = [this](QComboBox* box, Value v) {
        // A value the puzzle doesn't have isn't found either and falls back to row 0, the dash.
        box->setCurrentIndex(std::max(0, box->findData(Code(v, puzzle_.records))));
    };
    const std::vector<Value>& v = shown.values;
    switch (shown.kind) {
    case ClueKind::Either:
        if (!v.empty()) choose(a_, v[0]);
        // v[0] went to a_, so the options start at v[1], which belongs in options_[0].
        for (std::size_t i = 1; i < v.size() && i <= options_.size(); ++i) choose(options_[i - 1], v[i]);
        break;
    case ClueKind::Pair:
        // The four values are stored in a row: 0 and 1 are the first two, 2 and 3 the second two.
        for (std::size_t i = 0; i < v.size() && i < 4; ++i) choose(i < 2 ? first_[i] : second_[i - 2], v[i]);
        break;
    case ClueKind::Different:
        for (std::size_t i = 0; i < v.size() && i < different_.size(); ++i) choose(different_[i], v[i]);
        break;
    default:
        if (v.size() > 0) choose(a_, v[0]);
        if (v.size() > 1) choose(b_, v[1]);
    }
    if (IsComparison(shown.kind)) {
        by_->setCurrentIndex(by_->findData(shown.by)); // none when it has lost its numbers: the fault shows
        // The amount has 64 bits and the spin box an int, so it is clamped before the cast.
        amount_->setValue(static_cast<int>(std::clamp<std::int64_t>(shown.amount, -MaxAmount, MaxAmount)));
    }
}

// Reads the fields of the current kind into a clue, or gives nullopt while a required choice is
// missing. It checks only completeness; whether the values fit together is for CheckClue. The
// order of clue.values is the one fill reads back.
std::optional<PuzzleClue> ClueEditor::clue() const {
    const ClueKind k = kind();
    PuzzleClue clue{k, {}, {}, -1, 0};
    bool complete = true;
    auto value = [this](const QComboBox* box) {
        const int code = box->currentData().toInt();
        return code == NoValue ? std::optional<Value>{} : Value{code / puzzle_.records, code % puzzle_.records};
    };
    // For a box that must have a choice; the dash makes the clue incomplete.
    auto need = [&](const QComboBox* box) {
        if (const auto v = value(box)) clue.values.push_back(*v);
        else complete = false;
    };
    // For boxes that may stay at the dash. Gaps close up: options 1 and 4 alone give two
    // neighbouring entries.
    auto chosen = [&](const std::vector<QComboBox*>& boxes) {
        for (const QComboBox* box : boxes)
            if (const auto v = value(box)) clue.values.push_back(*v);
    };
    switch (k) {
    case ClueKind::Either:
        need(a_);
        chosen(options_);
        // The first value and at least two options make 3.
        complete = complete && clue.values.size() >= 3;
        break;
    case ClueKind::Pair:
        for (const QComboBox* box : {first_[0], first_[1], second_[0], second_[1]}) need(box);
        break;
    case ClueKind::Different:
        chosen(different_);
        complete = clue.values.size() >= 2;
        break;
    default:
        need(a_);
        need(b_);
    }
    if (IsComparison(k)) {
        // With nothing selected currentData() is invalid and toInt() would give 0, a real
        // attribute, so -1 is set explicitly.
        clue.by = by_->currentIndex() < 0 ? -1 : by_->currentData().toInt();
        // Less leaves the amount at 0, whatever the hidden spin box holds.
        if (k != ClueKind::Less) clue.amount = amount_->value();
    }
    if (!complete) return std::nullopt;
    return clue;
}

// Brings the unit, the sentence, the message and the OK button in line with the fields. An
// incomplete clue gets a hint, a complete one is checked for faults, and only a clue without one
// reaches sentence_ and refusal_.
void ClueEditor::update() {
    const labels::Unit unit = IsComparison(kind()) ? UnitOf(puzzle_, by_->currentData().toInt()) : labels::Unit{};
    // Other kinds have an empty unit here, which also clears the signs left by an earlier choice.
    amount_->setPrefix(ToDisplay(unit.before));
    amount_->setSuffix(ToDisplay(unit.after));

    QString sentence, problem;
    const std::optional<PuzzleClue> made = clue();
    if (!made) {
        problem = kind() == ClueKind::Either      ? tr("Izberite vrednost in vsaj dve možnosti.")
                  : kind() == ClueKind::Different ? tr("Izberite vsaj dve vrednosti.")
                                                  : tr("Izberite vse vrednosti.");
    } else if (const engine::ClueFault fault = engine::CheckClue(puzzle_, *made); fault.kind != fault.None) {
        problem = ClueFaultText(puzzle_, *made, fault);
    } else {
        if (sentence_) sentence = ToDisplay(sentence_(*made));
        // A refused clue still shows its sentence, so the person sees what was refused; a clue
        // with a fault shows only the dash.
        if (refusal_) problem = refusal_(*made);
    }
    sentenceText_->setText(sentence.isEmpty() ? QStringLiteral("—") : sentence);
    ShowMessage(message_, problem, made.has_value()); // a clue not yet whole is no fault: a hint
    ok_->setEnabled(made && problem.isEmpty());
}

// Returns a clue that has passed CheckClue and the caller's refusal, or nullopt when the person
// cancels, the script has no clue left or its clue is refused.
std::optional<PuzzleClue> EditClue(QWidget* parent, const Dialogs& dialogs, const engine::Puzzle& puzzle, const PuzzleClue* clue,
                                   const ClueSentence& sentence, const ClueRefusal& refusal) {
    if (DialogScript* script = dialogs.script()) {
        if (script->clues.empty()) return std::nullopt;
        const PuzzleClue answer = std::move(script->clues.front());
        // Removed before the checks, so a refused clue doesn't come up again at the next call.
        script->clues.pop_front();
        QString problem = ClueFaultText(puzzle, answer, engine::CheckClue(puzzle, answer));
        // Asked only about a clue without a fault, as in update(); the caller may pass an empty
        // function.
        if (problem.isEmpty() && refusal) problem = refusal(answer);
        if (!problem.isEmpty()) {
            ShowRefusal(parent, problem);
            return std::nullopt;
        }
        return answer;
    }
    ClueEditor editor(puzzle, clue, sentence, refusal, parent);
    if (editor.exec() != QDialog::Accepted) return std::nullopt;
    // OK is enabled only while clue() gives a value and there is no problem, so an accepted dialog
    // has a complete clue to read.
    return editor.clue();
}

} // namespace ui
