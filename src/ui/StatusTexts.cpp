/*
 * Builds the status line's sentences from feedback and small snapshots of a window, not from the
 * live forms. place() and at() copy out the few values a sentence needs; the wording functions
 * then depend on their arguments alone, so a kept snapshot can be worded again after a language
 * switch. The release texts first pick a sentence by outcome and then append remarks that hold
 * whatever the outcome was, such as all cells being decided. Counts are worded by small helpers
 * and put into the larger sentences as finished phrases, so each noun agrees with its own number.
 */
#include "ui/StatusTexts.h"

#include "ui/Cp1250.h"
#include "forms/Layout.h"
#include "forms/SolverMoves.h"
#include "forms/Unit2.h"
#include "forms/Unit3.h"

namespace ui {

using puzzle::ReleaseOutcome;

namespace {

// "(row label, column label)" of a logic grid's body cell.
QString CellName(const puzzle::StringGrid& labels1, const puzzle::StringGrid& labels2, int col, int row, int R) {
    // Header cells and a window without records have no pair of labels to name, so the bare
    // coordinates stand in.
    if (R <= 0 || col < 1 || row < 1) return QStringLiteral("(%1, %2)").arg(col).arg(row);
    // Both labels go into one arg() call, which substitutes them in a single pass: a label that
    // itself contains "%2" stays as it is. Chained calls would replace inside the first label.
    return QStringLiteral("(%1, %2)")
        .arg(ToDisplay(puzzle::RowLabel(labels2, row)), ToDisplay(puzzle::ColumnLabel(labels1, col, R)));
}

// Trimmed so that blanks around a mark in its cell do not show up inside the sentence.
QString MarkName(const std::string& mark) { return ToDisplay(mark).trimmed(); }

// Counts with their nouns, each number in its own tr() call: the noun takes the form the number
// asks for (Slovenian has four: 1 zapis, 2 zapisa, 3 zapisi, 5 zapisov; 101 like 1).
QString Attributes(int n) { return StatusTexts::tr("%n lastnosti", nullptr, n); }
// The noun forms come from the loaded translation, for Slovenian too: without one, Qt only
// replaces %n and 1 would read "1 zapisov".
QString Records(int n) { return StatusTexts::tr("%n zapisov", nullptr, n); }
QString StillOpen(int n) { return StatusTexts::tr("odprtih je še %n celic", nullptr, n); }

} // namespace

StatusTexts::ReleasePlace StatusTexts::place(const puzzle::ComposerForm& f, int col, int row) {
    // Filled by position, so the order must follow the fields of ReleasePlace.
    return {CellName(f.ColumnLabels(), f.RowLabels(), col, row, f.RecCount), f.ListingMode, f.OpenCount, f.AttrCount > 0};
}

StatusTexts::ReleasePlace StatusTexts::place(const puzzle::SolverForm& f, int col, int row) {
    // The listing mode and open count are the composer's; solverRelease reads only the cell and
    // whether there is a grid.
    return {CellName(f.ColumnLabels(), f.RowLabels(), col, row, f.RecCount), false, 0, f.AttrCount > 0};
}

QString StatusTexts::counts(const puzzle::CountsUsed& used) {
    // Clamped numbers show both values: 9 attributes typed and 7 used read "vneseno 9, uporabljeno
    // 7".
    if (!used.clamped)
        return tr("Mreža: %1, %2.").arg(Attributes(used.usedA), Records(used.usedR));
    // The typed numbers may be below 0, which a count's form has none for.
    return tr("Lastnosti: vneseno %1, uporabljeno %2 (2 do 7); zapisi: vneseno %3, uporabljeno %4 (1 do 9).")
        .arg(QString::number(used.typedA), QString::number(used.usedA), QString::number(used.typedR),
             QString::number(used.usedR));
}

QString StatusTexts::started(int A, int R, int typedA, int typedR) {
    // One differing number is enough for the longer form, which then repeats both typed numbers.
    if (A == typedA && R == typedR) return tr("Začeto: %1, %2.").arg(Attributes(A), Records(R));
    return tr("Začeto: %1, %2 (v glavnem oknu: %3, %4).").arg(Attributes(A), Records(R), Attributes(typedA), Records(typedR));
}

QString StatusTexts::waitingForDimensions() {
    return tr("Okno se odpre, ko v glavnem oknu nastavite velikost z gumbom »dimenzije«.");
}

QString StatusTexts::composerRelease(const puzzle::ReleaseFeedback& fb, const ReleasePlace& place) {
    const QString& cell = place.cell;
    QString text;
    switch (fb.outcome) {
    case ReleaseOutcome::NoCell: text = tr("Spust ni bil na nobeni celici."); break;
    case ReleaseOutcome::NotInTriangle: text = tr("Ta celica ni del mreže (glava ali zunaj trikotnika)."); break;
    case ReleaseOutcome::Marked:
        // Two counts in one sentence need two plural forms, and a tr() call handles one %n, so
        // each is worded by itself first.
        text = tr("Izbrano %1 %2: %3, %4.")
                   .arg(MarkName(fb.mark), cell, tr("odločenih %n celic", nullptr, fb.changed), StillOpen(fb.open));
        break;
    case ReleaseOutcome::Listed: text = tr("Pogoj %1 dodan v vrstico.").arg(cell); break;
    // The remaining outcomes are explained from the window's state. Listing mode is asked first:
    // with no open cells while listing, the next branch would tell the user to press the button
    // that already started the listing.
    default:
        if (place.listingMode)
            text = tr("Celica %1 ni pogoj, ki bi ga bilo mogoče izpisati.").arg(cell);
        else if (place.openCount == 0)
            text = tr("Vse celice so že odločene; »prik. NE-DA« izpiše pogoje.");
        else
            text = tr("Celica %1 je že odločena (%2).").arg(cell, MarkName(fb.mark));
        break;
    }
    // The space is added outside tr(), so a translation cannot lose it.
    if (fb.allDecided) text += QLatin1Char(' ') + tr("Vse celice so odločene.");
    return text;
}

StatusTexts::ComposerAt StatusTexts::at(const puzzle::ComposerForm& f) {
    // fromLatin1 makes its own copy, so the snapshot does not change when the edit does.
    return {f.AttrCount, f.OpenCount, f.ListingMode, QString::fromLatin1(f.CluesToList().Text.c_str())};
}

QString StatusTexts::listing(const ComposerAt& f) {
    if (f.attrCount == 0) return tr("»prik. NE-DA« potrebuje mrežo: najprej »zacni«.");
    if (!f.listingMode)
        return tr("»prik. NE-DA« izpiše pogoje, ko so vse celice odločene; %1.").arg(StillOpen(f.openCount));
    // The count is the edit's text, not a number, so it follows a colon instead of taking a noun
    // form.
    return tr("Za izpis ostaja pogojev: %1. »nova vrstica« začne nov pogoj, klik na pogoj ga doda vanj.")
        .arg(f.cluesToList);
}

QString StatusTexts::suggest(const SuggestOutcome& outcome, const ComposerAt& f) {
    switch (outcome.kind) {
    case SuggestOutcome::Kind::Finished:
        // A level above 0 selects the graded sentence; tr() fills %n with the picks, arg() then
        // fills %1 with the level.
        if (outcome.level > 0)
            return tr("»predlagaj« je dodal %n pogojev; uganka je rešljiva brez ugibanja, težavnost %1.", nullptr, outcome.picks)
                .arg(outcome.level);
        if (f.openCount == 0) return tr("»predlagaj« je izbral %n pogojev. Vse celice so odločene.", nullptr, outcome.picks);
        return tr("»predlagaj« je izbral %n pogojev; %1.", nullptr, outcome.picks).arg(StillOpen(f.openCount));
    case SuggestOutcome::Kind::Cancelled: return tr("»predlagaj« je preklican; mreža je ostala, kot je bila.");
    case SuggestOutcome::Kind::AlreadyUnique:
        return tr("Uganka ima s temi pogoji že eno samo rešitev; »predlagaj« ne doda ničesar, %1.")
            .arg(StillOpen(f.openCount));
    // Only this kind leaves the switch; the lines below find the reason in the composer's state.
    case SuggestOutcome::Kind::NotStarted: break;
    }
    if (f.listingMode) return tr("Pogoji se že izpisujejo; novo sestavo začne »zacni«.");
    // Listing has been ruled out above, so this is a grid with nothing left to pick.
    if (f.attrCount > 0 && f.openCount <= 0) return tr("Vse celice so že odločene; »prik. NE-DA« izpiše pogoje.");
    return tr("»predlagaj« potrebuje mrežo s skrito rešitvijo: najprej »zacni«.");
}

// The gesture matters only where a rule did not apply, to name the rule the user was trying.
QString StatusTexts::solverRelease(const puzzle::ReleaseFeedback& fb, const ReleasePlace& place, puzzle::Gesture g) {
    const QString& cell = place.cell;
    QString text;
    switch (fb.outcome) {
    case ReleaseOutcome::NoCell: text = tr("Spust ni bil na nobeni celici."); break;
    case ReleaseOutcome::NotInTriangle: text = tr("Ta celica ni del mreže (glava ali zunaj trikotnika)."); break;
    case ReleaseOutcome::AlreadyDecided: text = tr("Celica %1 je že odločena (%2).").arg(cell, MarkName(fb.mark)); break;
    case ReleaseOutcome::RuleDoesNotApply:
        // The rule of the move the gesture was meant as; a given or assumed mark has none.
        if (puzzle::Meant(g) == puzzle::GestureOf(puzzle::Move::Complement))
            text = tr("Pravilo komplementa za %1 ne velja.").arg(cell);
        else if (puzzle::Meant(g) == puzzle::GestureOf(puzzle::Move::YesCondition))
            text = tr("Da-pogoj za %1 ni izpolnjen: v vrstici ali stolpcu bloka še ni dovolj oznak NE.").arg(cell);
        else
            text = tr("Poteza na %1 ne velja.").arg(cell);
        break;
    case ReleaseOutcome::NothingForGesture:
        text = tr("Ta klik ne pomeni nobene poteze; izberite orodje ali držite Ctrl, Alt ali Shift.");
        break;
    case ReleaseOutcome::AssumptionsFull:
        // The limit is read from the form's constant, so the text follows if it changes.
        text = tr("Predpostavk je že %1; najprej obnovite ali razrešite protislovje.").arg(puzzle::SolverForm::MaxAssumptions);
        break;
    case ReleaseOutcome::Marked:
        // A single mark is named with its cell; a move that wrote 12 gives only the number.
        text = fb.changed == 1 ? tr("Vpisano %1 v %2.").arg(MarkName(fb.mark), cell)
                               : tr("Vpisanih %n oznak.", nullptr, fb.changed);
        if (fb.level > 0) text += QLatin1Char(' ') + tr("Nivo predpostavke %1.").arg(fb.level);
        break;
    case ReleaseOutcome::EntryFirst: text = tr("Prehodni vpis: prva celica %1, izberite drugo.").arg(cell); break;
    case ReleaseOutcome::EntryWritten: text = tr("Prehodni vpis je vpisal oznako."); break;
    case ReleaseOutcome::EntryNothing: text = tr("Prehodni vpis iz teh dveh celic ne da ničesar."); break;
    case ReleaseOutcome::EntryNeedsMark: text = tr("Prehodni vpis se začne na celici z oznako NE ali DA."); break;
    // The level is the one left after the cancellation, and 0 is printed too, unlike after a mark.
    case ReleaseOutcome::Contradiction:
        text = tr("Protislovje: zadnja predpostavka je preklicana, nivo je zdaj %1.").arg(fb.level);
        break;
    case ReleaseOutcome::ContradictionAtTop: text = tr("Protislovje brez predpostavke: oznake si nasprotujejo."); break;
    // Worded by composerRelease; here the sentence stays empty. With no default, an outcome added
    // to the enum needs its own case or it gives no sentence.
    case ReleaseOutcome::Listed: break;
    }
    // Solved takes precedence, so the two remarks never appear together. The weaker one needs a
    // grid, and is held back when marks contradict each other, where it would sound like success.
    if (fb.solved) text += QLatin1Char(' ') + tr("Rešeno: vse celice so odločene brez protislovja.");
    else if (fb.open == 0 && fb.outcome != ReleaseOutcome::ContradictionAtTop && place.started)
        text += QLatin1Char(' ') + tr("Vse celice so odločene.");
    return text;
}

QString StatusTexts::transfer(const puzzle::TransferFeedback& t) {
    const QString counts =
        tr("Preneseno: %1 in %2.").arg(tr("%n pogojev NE", nullptr, t.givenNo), tr("%n pogojev DA", nullptr, t.givenYes));
    // The number of recorded clues is mentioned only if the composer has listed them and it is
    // above 0; without a listing the last sentence is used whatever the number.
    if (t.composerListed && t.listed > 0)
        return counts + QLatin1Char(' ') +
               tr("Zapisanih pogojev, ki jih mreža ne kaže: %1; namig in preveri jih upoštevata.").arg(t.listed);
    if (t.composerListed) return counts + QLatin1Char(' ') + tr("Pogoji so taki, kot jih je pustil »prik. NE-DA«.");
    return counts + QLatin1Char(' ') +
           tr("Sestavljanje še ni pognalo »prik. NE-DA«: prenesena je mreža, kot je zdaj, z vsemi izpeljanimi oznakami.");
}

} // namespace ui
