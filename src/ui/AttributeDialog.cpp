/*
 * Lets a person name a puzzle's attributes and number the values of the ordered ones, and finds
 * what is wrong with such a choice. The constructor builds one Row of fields per attribute; a
 * toggled check box or a changed number runs showProblem, which asks problem() for the first fault
 * and opens the OK button only when there is none. problem() reads the raw texts first and then
 * gives the parsed choice to AttributeChoiceProblem. EditAttributes puts a script's queued answer
 * through that same check, so both ways keep the same rules.
 */
#include "ui/AttributeDialog.h"

#include "ui/Language.h"
#include "ui/Cp1250.h"
#include "labels/LabelNumbers.h"
#include "ui/PuzzleCaptions.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstddef>
#include <map>

namespace ui {

namespace {

// The attribute and the value a message is about: "cena, »$25«".
QString Where(const engine::Puzzle& puzzle, int a, int v) {
    // Both captions go in with one arg call, so a "%2" typed into an attribute's name is not taken
    // for the marker of the value.
    return QStringLiteral("%1, %2").arg(AttributeCaption(puzzle, a), Quoted(ValueCaption(puzzle, a, v)));
}

} // namespace

// The first fault found is the one reported: counts, then range and repetition value by value. An
// empty outer list means no names or no numbers at all, an empty inner list an attribute that is
// not ordered. With 3 attributes and 4 records, numbers {{}, {1,2,3,4}, {}} pass and {{1,2,3,4}}
// is refused.
QString AttributeChoiceProblem(const engine::Puzzle& puzzle, const AttributeChoice& choice) {
    const auto A = static_cast<std::size_t>(puzzle.attributes), R = static_cast<std::size_t>(puzzle.records);
    bool counts = (choice.names.empty() || choice.names.size() == A) &&
                  (choice.numbers.empty() || choice.numbers.size() == A);
    for (const auto& numbers : choice.numbers) counts = counts && (numbers.empty() || numbers.size() == R);
    // Wrong counts must leave here, because the loops below use their indices as attributes and
    // values of the puzzle.
    if (!counts)
        return QObject::tr("Imena in števila se ne ujemajo s številom lastnosti (%1) in zapisov (%2).")
            .arg(puzzle.attributes)
            .arg(puzzle.records);
    for (int a = 0; a < static_cast<int>(choice.numbers.size()); ++a) {
        // A new map for each attribute: two attributes may use the same numbers, two values of one
        // attribute may not.
        std::map<std::int64_t, int> valueOf;
        const auto& numbers = choice.numbers[static_cast<std::size_t>(a)];
        for (int v = 0; v < static_cast<int>(numbers.size()); ++v) {
            const std::int64_t n = numbers[static_cast<std::size_t>(v)];
            if (n < -engine::MaxNumber || n > engine::MaxNumber)
                return QObject::tr("%1: število %2 je zunaj meja od -%3 do %3.")
                    .arg(Where(puzzle, a, v))
                    .arg(n)
                    .arg(engine::MaxNumber);
            // emplace keeps the entry that is already there, so at->second is the earlier value:
            // for 5, 7, 5 the message names the first and the third.
            const auto [at, fresh] = valueOf.emplace(n, v);
            if (!fresh)
                return QObject::tr("%1: %2 in %3 imata obe število %4; števila vrednosti morajo biti različna.")
                    .arg(AttributeCaption(puzzle, a), Quoted(ValueCaption(puzzle, a, at->second)),
                         Quoted(ValueCaption(puzzle, a, v)))
                    .arg(n);
        }
    }
    return {};
}

// Works on its own copy of the puzzle. In the grid, column 0 holds the attribute's position, 1 the
// name, 2 the check box, then R number fields and two buttons: with 4 records the numbers take
// columns 3 to 6 and the buttons 7 and 8.
AttributeDialog::AttributeDialog(const engine::Puzzle& puzzle, QWidget* parent) : QDialog(parent), puzzle_(puzzle) {
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    layout->addLayout(grid);
    auto* nameHeader = new QLabel(this);
    grid->addWidget(nameHeader, 0, 1);
    auto* numbersHeader = new QLabel(this);
    SetTexts(this, [this, intro, nameHeader, numbersHeader] {
        setWindowTitle(tr("Lastnosti"));
        intro->setText(tr("Ime lastnosti stoji v stavkih pogojev. Urejena lastnost ima za vsako vrednost "
                          "svoje število; pogoji »manj«, »razlika« in »narazen« primerjajo po njih."));
        nameHeader->setText(tr("ime"));
        numbersHeader->setText(tr("števila vrednosti (nad vsakim njegova oznaka)"));
    });
    grid->addWidget(numbersHeader, 0, 3, 1, puzzle.records);

    const int R = puzzle.records;
    for (int a = 0; a < puzzle.attributes; ++a) {
        const auto at = static_cast<std::size_t>(a);
        // Row 0 has the headings and each attribute takes two rows, labels above fields: attribute
        // 2 gets rows 5 and 6.
        const int labelRow = 1 + 2 * a, fieldRow = labelRow + 1;
        const QString suffix = QString::number(a);
        Row row;
        auto* numberCaption = new QLabel(this);
        SetTexts(numberCaption, [numberCaption, a] { numberCaption->setText(tr("%1.").arg(a + 1)); });
        grid->addWidget(numberCaption, fieldRow, 0);

        row.name = new QLineEdit(this);
        row.name->setObjectName(QStringLiteral("name") + suffix);
        // Asked with an empty puzzle, so the placeholder is the caption an attribute has without a
        // name of its own.
        row.name->setPlaceholderText(AttributeCaption({}, a));
        if (at < puzzle.names.size()) row.name->setText(ToDisplay(puzzle.names[at]));
        row.name->setMinimumWidth(120);
        grid->addWidget(row.name, fieldRow, 1);

        row.ordered = new QCheckBox(this);
        row.ordered->setObjectName(QStringLiteral("ordered") + suffix);
        grid->addWidget(row.ordered, fieldRow, 2);

        std::vector<std::string> labels = at < puzzle.labels.size() ? puzzle.labels[at] : std::vector<std::string>{};
        // Missing labels become empty strings, so that there is one label for each record.
        labels.resize(static_cast<std::size_t>(R));
        row.labelNumbers = labels::NumbersInLabels(labels);
        for (int v = 0; v < R; ++v) {
            auto* label = new QLabel(this);
            const QString caption = ValueCaption(puzzle, a, v);
            label->setText(fontMetrics().elidedText(caption, Qt::ElideRight, 72));
            label->setToolTip(caption);
            grid->addWidget(label, labelRow, 3 + v, Qt::AlignBottom);
            auto* number = new QLineEdit(this);
            number->setObjectName(QStringLiteral("number%1_%2").arg(a).arg(v));
            number->setAlignment(Qt::AlignRight);
            number->setFixedWidth(72);
            SetTexts(number, [number, caption] { number->setToolTip(tr("Število vrednosti %1").arg(Quoted(caption))); });
            grid->addWidget(number, fieldRow, 3 + v);
            row.numbers.push_back(number);
        }

        row.fromLabels = new QPushButton(this);
        row.fromLabels->setObjectName(QStringLiteral("fromLabels") + suffix);
        // A dialog's push buttons are auto-default unless told otherwise, and Enter in a field
        // could then press this one instead of OK.
        row.fromLabels->setAutoDefault(false);
        grid->addWidget(row.fromLabels, fieldRow, 3 + R);
        row.positions = new QPushButton(this);
        row.positions->setObjectName(QStringLiteral("positions") + suffix);
        // The lambda copies row, so every widget it uses has to be made before this point.
        SetTexts(row.name, [row, R] {
            row.name->setToolTip(tr("Ime lastnosti, kot ga pišejo stavki pogojev (na primer »cena«)"));
            row.ordered->setText(tr("urejena"));
            row.ordered->setToolTip(tr("Vrednosti imajo števila, po katerih pogoji primerjajo"));
            row.fromLabels->setText(tr("iz oznak"));
            row.fromLabels->setToolTip(row.labelNumbers.empty() ? tr("Oznake te lastnosti nimajo vsaka svojega števila")
                                                                : tr("Vpiše števila, ki jih imajo oznake vrednosti"));
            row.positions->setText(tr("položaji 1–%1").arg(R));
            row.positions->setToolTip(tr("Vpiše števila 1 do %1: položaje, na primer hiš v vrsti").arg(R));
        });
        row.positions->setAutoDefault(false);
        grid->addWidget(row.positions, fieldRow, 4 + R);

        // The numbers shown: the attribute's own, else its labels', else the positions.
        std::vector<std::int64_t> positions;
        for (int v = 1; v <= R; ++v) positions.push_back(v);
        const bool ordered = at < puzzle.numbers.size() && !puzzle.numbers[at].empty();
        // Filled and checked before the signals are connected: showProblem uses message_ and ok_,
        // which are set only after this loop.
        fill(row, ordered ? puzzle.numbers[at] : !row.labelNumbers.empty() ? row.labelNumbers : positions);
        row.ordered->setChecked(ordered);

        // Switching the order off only disables the fields. Their numbers stay and are back in use
        // when it is switched on again.
        auto enable = [row] {
            const bool on = row.ordered->isChecked();
            for (QLineEdit* number : row.numbers) number->setEnabled(on);
            row.fromLabels->setEnabled(on && !row.labelNumbers.empty());
            row.positions->setEnabled(on);
        };
        enable();
        connect(row.ordered, &QCheckBox::toggled, this, [this, enable] { enable(), showProblem(); });
        connect(row.fromLabels, &QPushButton::clicked, this, [this, row] { fill(row, row.labelNumbers); });
        connect(row.positions, &QPushButton::clicked, this, [this, row, positions] { fill(row, positions); });
        // The name fields need no such connection, since no name can cause a problem.
        for (QLineEdit* number : row.numbers) connect(number, &QLineEdit::textChanged, this, &AttributeDialog::showProblem);
        rows_.push_back(row);
    }
    // The empty column after the last button takes the spare width, so the fields stay together.
    grid->setColumnStretch(4 + R + 1, 1);

    message_ = AddMessageLine(this, layout);
    ok_ = AddOkCancel(this, layout);
    SetTexts(message_, [this] { showProblem(); }); // the problem in the language of the moment
}

// Stops at the shorter of the two lists, so an empty one changes nothing. Once the fields are
// connected, each changed text runs showProblem; the last run sees all the new numbers.
void AttributeDialog::fill(const Row& row, const std::vector<std::int64_t>& numbers) {
    for (std::size_t v = 0; v < row.numbers.size() && v < numbers.size(); ++v)
        row.numbers[v]->setText(QString::number(numbers[v]));
}

// The texts are checked before choice() is used, because toLongLong gives 0 for what it can't
// read: "12a" is reported here and would otherwise pass as the number 0. A number too long for 64
// bits also counts as not whole.
QString AttributeDialog::problem() const {
    for (int a = 0; a < static_cast<int>(rows_.size()); ++a) {
        const Row& row = rows_[static_cast<std::size_t>(a)];
        // Leftover text in the disabled fields of an unordered attribute doesn't matter.
        if (!row.ordered->isChecked()) continue;
        for (int v = 0; v < static_cast<int>(row.numbers.size()); ++v) {
            const QString text = row.numbers[static_cast<std::size_t>(v)]->text().trimmed();
            bool whole = false;
            text.toLongLong(&whole);
            if (text.isEmpty()) return tr("%1: vpišite število.").arg(Where(puzzle_, a, v));
            if (!whole) return tr("%1: %2 ni celo število.").arg(Where(puzzle_, a, v), Quoted(text));
        }
    }
    return AttributeChoiceProblem(puzzle_, choice());
}

// Lists have one entry per attribute or none at all. With only the second of three attributes
// ordered, numbers is {{}, {...}, {}}; with none ordered it is cleared. Names follow the same
// rule, blank fields counting as no name.
AttributeChoice AttributeDialog::choice() const {
    AttributeChoice choice;
    bool named = false, ordered = false;
    for (const Row& row : rows_) {
        choice.names.push_back(FromDisplay(row.name->text().trimmed()));
        named = named || !choice.names.back().empty();
        std::vector<std::int64_t> numbers;
        if (row.ordered->isChecked())
            for (QLineEdit* number : row.numbers) numbers.push_back(number->text().trimmed().toLongLong());
        ordered = ordered || !numbers.empty();
        choice.numbers.push_back(std::move(numbers));
    }
    if (!named) choice.names.clear();
    if (!ordered) choice.numbers.clear();
    return choice;
}

void AttributeDialog::showProblem() {
    const QString text = problem();
    ShowMessage(message_, text);
    ok_->setEnabled(text.isEmpty());
}

// Writes to choice only when it returns true. With a script no dialog opens, and an empty queue
// counts as a cancel.
bool EditAttributes(QWidget* parent, const Dialogs& dialogs, const engine::Puzzle& puzzle, AttributeChoice& choice) {
    if (DialogScript* script = dialogs.script()) {
        if (script->attributes.empty()) return false;
        AttributeChoice answer = std::move(script->attributes.front());
        // Taken off the queue before it is checked, so a refused answer is not offered again.
        script->attributes.pop_front();
        if (const QString problem = AttributeChoiceProblem(puzzle, answer); !problem.isEmpty()) {
            ShowRefusal(parent, problem);
            return false;
        }
        choice = std::move(answer);
        return true;
    }
    AttributeDialog dialog(puzzle, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    choice = dialog.choice();
    return true;
}

} // namespace ui
