/*
 * Puts a puzzle's clues and a solver's steps into English or Slovenian sentences, with the text in
 * code page 1250 like the labels. The constructor of Sentences first works out one display name
 * for each value; Clue and Step then hand that table to a short-lived Text, which does the
 * composing. Inside Text, single cells become facts, facts about several cells are gathered into
 * one phrase, and number clues go through a comparison that reads differently when the compared
 * attribute has no name. Slovenian and English word order differ enough that many sentences are
 * built separately for each language instead of being filled into one pattern.
 */
#include "wording/Wording.h"

#include "files/Cp1250Utf8.h"
#include "labels/LabelNumbers.h"

#include <algorithm>
#include <cstdlib>

namespace wording {

using engine::ClueKind;
using engine::Mark;
using engine::Puzzle;
using engine::PuzzleClue;
using engine::Value;

namespace {

// The sentence parts are written here in UTF-8 and join the labels as code page 1250.
std::string Cp(const char* utf8) {
    // The cast matters where char is signed: a UTF-8 lead byte would be negative there, count as
    // below 0x80 and slip through unconverted.
    const char* c = utf8;
    while (*c && static_cast<unsigned char>(*c) < 0x80) ++c;
    if (!*c) return utf8; // ASCII: the same bytes
    std::string bytes;
    files::Utf8ToCp1250(utf8, bytes);
    return bytes;
}

// Holds a reference to the puzzle and a pointer to the name table, so it must not outlive either;
// it is made afresh for each use.
struct Text {
    const Puzzle& p;
    bool en;
    // Null only while the constructor of Sentences fills the table; Name then works the name out
    // instead of looking it up.
    const std::vector<std::vector<std::string>>* names = nullptr; // once worked out

    // The result is still UTF-8. It has to pass through Cp before it joins a label, as W and List
    // do.
    const char* Pick(const char* sl, const char* englishText) const { return en ? englishText : sl; }
    std::string W(const char* sl, const char* englishText) const { return Cp(Pick(sl, englishText)); }

    // A missing or short label list gives an empty label, which Name replaces with a number or a
    // place. Only the upper ends are checked, so neither index may be negative.
    std::string Label(Value v) const {
        if (v.attribute < int(p.labels.size()) && v.value < int(p.labels[v.attribute].size()))
            return p.labels[v.attribute][v.value];
        return {};
    }
    // An unnamed attribute is called by its place counted from 1: index 0 becomes "attribute 1".
    std::string AttributeName(int a) const {
        if (a < int(p.names.size()) && !p.names[a].empty()) return p.names[a];
        return W("lastnost ", "attribute ") + std::to_string(a + 1);
    }
    // A label that says enough on its own: not empty, not a bare number, no other attribute's.
    bool SaysEnough(Value v, const std::string& label) const {
        if (label.empty()) return false;
        // Anything made only of digits and minus signs counts as a bare number, so "12" and "-3"
        // need their attribute beside them, while "12 let" does not.
        const bool number = label.find_first_not_of("-0123456789") == std::string::npos;
        if (number) return false;
        // The same label under another attribute would leave the reader unsure which value is
        // meant. Repeats within the value's own attribute are not looked for.
        for (int a = 0; a < p.attributes; ++a)
            if (a != v.attribute && a < int(p.labels.size()))
                for (const std::string& other : p.labels[a])
                    if (other == label) return false;
        return true;
    }
    // What every sentence calls a value. A label that does not say enough gets its attribute in
    // brackets: "3" of the attribute "price" becomes "3 (price)".
    std::string Name(Value v) const {
        if (names) return (*names)[v.attribute][v.value];
        const std::string label = Label(v);
        // With no label, a non-empty number list is read at the value's index, so such a list
        // needs an entry for every record.
        if (SaysEnough(v, label)) return label;
        // A value without a label is its number where its attribute has numbers, else its place.
        const bool numbered = v.attribute < int(p.numbers.size()) && !p.numbers[v.attribute].empty();
        const std::string shown = !label.empty() ? label
                                  : numbered     ? std::to_string(p.numbers[v.attribute][v.value])
                                                 : std::to_string(v.value + 1);
        return shown + " (" + AttributeName(v.attribute) + ")";
    }

    // The unit an attribute's labels carry around its numbers ("$", " let"), when every label
    // holds the attribute's number and they share it (see labels::Unit: a word before the
    // number or an ordinal's ending is none).
    bool Unit(int k, labels::Unit& unit) const {
        // False means that amounts are written as plain numbers. The clock test comes after unit
        // is filled, so a caller must ignore unit when the result is false.
        if (k >= int(p.numbers.size()) || p.numbers[k].empty() || k >= int(p.labels.size())) return false;
        std::vector<std::string> all;
        for (int v = 0; v < p.records; ++v) {
            all.push_back(Label({k, v}));
            // A single label whose number is not the attribute's is enough to give up the unit for
            // the whole attribute.
            if (labels::NumberInLabel(all.back()) != p.numbers[k][v]) return false;
        }
        unit = labels::UnitOfLabels(all);
        if (unit.empty()) return false;
        // A time of day is no unit of an amount: "1 pm" later makes no sense.
        for (const char* clock : {"am", "pm", "a.m.", "p.m.", ":"})
            if (unit.after.find(clock) != std::string::npos || unit.before.find(clock) != std::string::npos) return false;
        return true;
    }
    // Puts the number between the two halves of the unit: with "$" before and nothing after, 3
    // becomes "$3". Only the half after the number is inflected.
    std::string Amount(int k, std::int64_t n) const {
        labels::Unit unit;
        if (!Unit(k, unit)) return std::to_string(n);
        return unit.before + std::to_string(n) + UnitFor(unit.after, n);
    }
    // The labels' unit as the amount's number asks for it: "1 year" of "years", the Slovenian
    // forms of "let" (1 leto, 2 leti, 3 and 4 leta, 5 let; 101 like 1).
    static std::string UnitFor(const std::string& unit, std::int64_t n) {
        if (unit == " let") {
            // The last two digits decide the form: 101 leaves 1 and gives " leto", but 111 leaves
            // 11 and keeps " let".
            switch (n % 100) {
            case 1: return " leto";
            case 2: return " leti";
            case 3:
            case 4: return " leta";
            default: return unit;
            }
        }
        // Turns " years" into " year". The length test keeps at least one letter, so " s" stays
        // whole, and a unit written right against the number, without a space, is left alone.
        if (n == 1 && unit.size() > 2 && unit[0] == ' ' && unit.back() == 's') return unit.substr(0, unit.size() - 1);
        return unit;
    }
    // Chooses between the two ways of telling a comparison: NumberOf needs a real name for the
    // attribute, OneWith does without one.
    bool Named(int k) const { return k < int(p.names.size()) && !p.names[k].empty(); }
    // A compared number, where attribute k has a name: "the price of Ana", "vrednost lastnosti
    // cena pri vrednosti Ana"; a sentence's first words begin with a capital (a label never
    // changes).
    std::string NumberOf(Value x, int k, bool first = false) const {
        // A value of the compared attribute itself stands for its own number, so "the price of"
        // would be wrong before it.
        if (x.attribute == k) return en ? Name(x) : Cp(first ? "Vrednost " : "vrednost ") + Name(x);
        if (en) return (first ? "The " : "the ") + AttributeName(k) + " of " + Name(x);
        return Cp(first ? "Vrednost lastnosti " : "vrednost lastnosti ") + AttributeName(k) + Cp(" pri vrednosti ") + Name(x);
    }
    // Where k has no name, its values are listed and a compared one is "the one with Ana",
    // "tista, ki spada skupaj z vrednostjo Ana" (a clause, which `comma` closes).
    std::string OneWith(Value x, int k, bool comma) const {
        if (x.attribute == k) return en ? Name(x) : Cp("vrednost ") + Name(x);
        if (en) return "the one with " + Name(x);
        // Only the Slovenian clause needs closing, and only where the sentence goes on after it;
        // English ignores comma.
        return Cp("tista, ki spada skupaj z vrednostjo ") + Name(x) + (comma ? "," : "");
    }
    std::vector<Value> ValuesOf(int k) const {
        std::vector<Value> all;
        for (int v = 0; v < p.records; ++v) all.push_back({k, v});
        return all;
    }
    // The values of a compared attribute without a name, each with its number where its label
    // does not show it: "merlot (1), port (3), ...".
    std::string NumberedValues(int k) const {
        // Attribute k must have a number for every record here. Label "merlot" with number 1
        // becomes "merlot (1)"; an empty label gets nothing added, because Name already shows the
        // number in its place.
        std::vector<std::string> out;
        for (int v = 0; v < p.records; ++v) {
            const std::string number = std::to_string(p.numbers[k][v]);
            const std::string label = Label({k, v});
            out.push_back(!label.empty() && label.find(number) == std::string::npos ? Name({k, v}) + " (" + number + ")" : Name({k, v}));
        }
        return And(out);
    }
    // A comparison of a and b by k: "a RELATION b", the relation in the sentence's language.
    std::string Compare(const PuzzleClue& c, const std::string& relation) const {
        // The order of the two values carries the meaning: relation is said of the first against
        // the second. With Ana, port and the attribute "price", Less gives "The price of Ana is
        // less than the price of port."
        const Value a = c.values[0], b = c.values[1];
        const int k = c.by;
        if (Named(k)) return NumberOf(a, k, true) + relation + NumberOf(b, k) + ".";
        if (en) return "Of " + NumberedValues(k) + ", " + OneWith(a, k, true) + relation + OneWith(b, k, false) + ".";
        return Cp("Med vrednostmi ") + NumberedValues(k) + ": " + OneWith(a, k, true) + relation + OneWith(b, k, false) + ".";
    }
    // The two numbers differ by the amount, but the sentence does not say which is larger, so it
    // needs no relation from Compare.
    std::string Apart(const PuzzleClue& c) const {
        const Value a = c.values[0], b = c.values[1];
        const int k = c.by;
        const std::string amount = Amount(k, c.amount);
        if (Named(k))
            return NumberOf(a, k, true) + W(" in ", " and ") + NumberOf(b, k) + W(" se razlikujeta za ", " differ by ") + amount + ".";
        const std::string values = NumberedValues(k);
        if (en) return "Of " + values + ", " + OneWith(a, k, false) + " and " + OneWith(b, k, false) + " differ by " + amount + ".";
        // Slovenian names a value of the compared attribute directly and describes the other by a
        // clause, so x is made the direct one whichever way the clue holds them. Swapping is
        // harmless because a difference without direction reads the same both ways.
        if (a.attribute == k || b.attribute == k) {
            const Value x = a.attribute == k ? a : b, y = a.attribute == k ? b : a;
            return Cp("Med vrednostmi ") + values + Cp(" se vrednost ") + Name(x) + Cp(" in tista, ki spada skupaj z vrednostjo ") +
                   Name(y) + Cp(", razlikujeta za ") + amount + ".";
        }
        return Cp("Med vrednostmi ") + values + Cp(" se tisti, ki spadata skupaj z vrednostma ") + Name(a) + Cp(" in ") + Name(b) +
               Cp(", razlikujeta za ") + amount + ".";
    }

    // The word in last, given in UTF-8, replaces the comma before the final item: three items read
    // "a, b and c", two read "a and b". One item stands alone, and no items give an empty string.
    std::string List(const std::vector<std::string>& items, const char* last) const {
        std::string out;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i) out += i + 1 == items.size() ? Cp(last) : std::string(", ");
            out += items[i];
        }
        return out;
    }
    std::string And(const std::vector<std::string>& items) const { return List(items, Pick(" in ", " and ")); }
    std::string Or(const std::vector<std::string>& items) const { return List(items, Pick(" ali ", " or ")); }
    std::vector<std::string> Names(const std::vector<Value>& values) const {
        std::vector<std::string> out;
        for (const Value& v : values) out.push_back(Name(v));
        return out;
    }

    // The value of the lower attribute comes first, so a pair reads the same whichever way it was
    // given. Every mark other than Yes is worded as a no, so the cell must be decided.
    std::string Fact(Value x, Value y, Mark m) const {
        if (x.attribute > y.attribute) std::swap(x, y);
        const std::string both = Name(x) + W(" in ", " and ") + Name(y);
        if (m == Mark::Yes) return both + W(" spadata skupaj", " belong together");
        return both + W(" ne spadata skupaj", " do not belong together");
    }

    // Facts of decided cells, the noes that share a value gathered: "Ana belongs with none of
    // port and merlot".
    std::string Facts(const std::vector<explain::CellMark>& cells) const {
        // One cell as a pair of values; done is set once the pair has been told, so that no fact
        // appears twice.
        struct F {
            Value x, y;
            Mark m;
            bool done;
        };
        std::vector<F> facts;
        for (const explain::CellMark& c : cells) {
            const explain::ValuePair v = explain::ValuesOf(p.attributes, p.records, {c.col, c.row});
            facts.push_back({v.column, v.row, c.mark, false});
        }
        std::vector<std::string> parts;
        // Pairs that belong together are told first, in the order of the cells, and take no part
        // in the gathering below.
        for (F& f : facts)
            if (f.m == Mark::Yes) {
                parts.push_back(Fact(f.x, f.y, f.m));
                f.done = true;
            }
        // Each round tells all open noes of one value, so at least one fact is closed and the loop
        // ends. With noes A-C, A-D and B-C, both A and C count 2; A is met first and a tie does
        // not replace it, so it takes two facts and leaves B-C for the next round.
        for (;;) {
            // The value that the most open noes share.
            Value best{};
            int most = 0;
            for (const F& f : facts) {
                if (f.done) continue;
                for (const Value v : {f.x, f.y}) {
                    int count = 0;
                    for (const F& g : facts) count += !g.done && (g.x == v || g.y == v);
                    if (count > most) {
                        most = count;
                        best = v;
                    }
                }
            }
            if (most == 0) break;
            std::vector<Value> others;
            for (F& f : facts)
                if (!f.done && (f.x == best || f.y == best)) {
                    others.push_back(f.x == best ? f.y : f.x);
                    f.done = true;
                }
            // A no that shares its value with no other open one reads better as a plain fact about
            // two values.
            if (others.size() == 1) {
                parts.push_back(Fact(best, others[0], Mark::No));
                continue;
            }
            // Sorting by attribute and then by value keeps the wording independent of the order in
            // which the cells came.
            std::sort(others.begin(), others.end(), [](Value a, Value b) {
                return a.attribute != b.attribute ? a.attribute < b.attribute : a.value < b.value;
            });
            const std::vector<std::string> listed = Names(others);
            if (listed.size() == 2)
                parts.push_back(Name(best) + W(" ne spada skupaj ne z vrednostjo ", " belongs with neither ") + listed[0] +
                                W(" ne z vrednostjo ", " nor ") + listed[1]);
            else
                parts.push_back(Name(best) + W(" ne spada skupaj z nobeno od vrednosti ", " belongs with none of ") + Or(listed));
        }
        std::string out;
        // Step looks for this "; " to tell one premise from several, so the separator must stay
        // the same in both places.
        for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? "; " : "") + parts[i];
        return out;
    }

    // The meaning of a clue's values depends on their position, which differs by kind. A kind that
    // no case handles gives an empty string.
    std::string Clue(const PuzzleClue& c) const {
        const std::vector<Value>& v = c.values;
        switch (c.kind) {
        case ClueKind::Cell: {
            const explain::ValuePair pair = explain::ValuesOf(p.attributes, p.records, {c.cell.col, c.cell.row});
            return Fact(pair.column, pair.row, c.cell.mark) + ".";
        }
        case ClueKind::Is: return Fact(v[0], v[1], Mark::Yes) + ".";
        case ClueKind::Not: return Fact(v[0], v[1], Mark::No) + ".";
        // The first value is the subject and all the others are its options.
        case ClueKind::Either: {
            const std::vector<std::string> options = Names({v.begin() + 1, v.end()});
            if (options.size() == 2) {
                if (en) return Name(v[0]) + " belongs with either " + options[0] + " or " + options[1] + ".";
                return Name(v[0]) + Cp(" spada skupaj bodisi z vrednostjo ") + options[0] + Cp(" bodisi z vrednostjo ") +
                       options[1] + ".";
            }
            if (en) return Name(v[0]) + " belongs with exactly one of " + Or(options) + ".";
            return Name(v[0]) + Cp(" spada skupaj z natanko eno od vrednosti ") + Or(options) + ".";
        }
        // The first two values are matched with the last two, one each; the sentence leaves open
        // which goes with which.
        case ClueKind::Pair:
            if (en)
                return "Of " + Name(v[0]) + " and " + Name(v[1]) + ", one belongs with " + Name(v[2]) + " and the other with " +
                       Name(v[3]) + ".";
            return Cp("Od vrednosti ") + Name(v[0]) + Cp(" in ") + Name(v[1]) + Cp(" spada ena skupaj z vrednostjo ") +
                   Name(v[2]) + Cp(", druga pa z vrednostjo ") + Name(v[3]) + ".";
        case ClueKind::Different:
            if (en) return "No two of " + And(Names(v)) + " belong together.";
            return Cp("Nobeni dve od vrednosti ") + And(Names(v)) + Cp(" ne spadata skupaj.");
        case ClueKind::Less: return Compare(c, W(" je manjša kot ", " is less than "));
        case ClueKind::Difference: {
            // The sign is told by "more" or "less", so the number is written without it: -2
            // becomes "is 2 less than", and 3 becomes "is 3 more than".
            const std::string amount = Amount(c.by, std::llabs(c.amount));
            if (en) return Compare(c, " is " + amount + (c.amount > 0 ? " more than " : " less than "));
            return Compare(c, Cp(" je za ") + amount + Cp(c.amount > 0 ? " večja kot " : " manjša kot "));
        }
        case ClueKind::Apart: return Apart(c);
        }
        return {};
    }

    // Steps that follow from the grid alone are worded as "premises, so result". The other rules
    // fall through the switch and are worded by the numbers of the clues they use.
    std::string Step(const explain::Step& s) const {
        using explain::Rule;
        const std::string decided = Facts(s.cells);
        const std::string premises = Facts(s.premises);
        switch (s.rule) {
        case Rule::Elimination:
        case Rule::OnlyOption:
        case Rule::Transitivity:
        case Rule::CrossReference: {
            std::string out = premises;
            if (s.rule == Rule::CrossReference) {
                // The third attribute whose values the two lines share none of.
                const explain::ValuePair d = explain::ValuesOf(p.attributes, p.records, {s.cells[0].col, s.cells[0].row});
                // The first premise links one of the decided cell's two attributes with a third,
                // and whichever side is neither of the two is that third. If the decided cell
                // joins attributes 0 and 1 and the premise joins 0 and 2, k is 2. The step needs
                // at least one cell and one premise.
                const explain::ValuePair q = explain::ValuesOf(p.attributes, p.records, {s.premises[0].col, s.premises[0].row});
                const int a = d.column.attribute, b = d.row.attribute;
                const int k = q.column.attribute != a && q.column.attribute != b ? q.column.attribute : q.row.attribute;
                // Without this the pair could be named in one order here and in the other at the
                // end of the same sentence, where Fact words the decided cell.
                const bool rowFirst = d.row.attribute < d.column.attribute; // as Fact orders them
                out += W("; zato ", "; so ") + Name(rowFirst ? d.row : d.column) + W(" in ", " and ") +
                       Name(rowFirst ? d.column : d.row) +
                       W(" nimata več nobene skupne možnosti med vrednostmi ", " have none of ") + List(Names(ValuesOf(k)), Pick(" in ", " or ")) +
                       W("", " left in common") + W(", torej ", ", and ") + decided + ".";
                return out;
            }
            if (s.premises.empty()) // one value an attribute: nothing was ruled out
                return decided + W(" (edina možnost).", " (the only option).");
            // A single premise takes a comma before "so"; several are already separated by
            // semicolons and need a stronger break. A label containing "; " would only change this
            // punctuation.
            const bool one = premises.find("; ") == std::string::npos;
            out += W(one ? ", zato " : "; zato ", one ? ", so " : "; so ") + decided;
            if (s.rule == Rule::OnlyOption) out += W(" (edina možnost, ki ostane)", " (the only option left)");
            return out + ".";
        }
        default: break;
        }
        std::vector<std::string> numbers;
        // Clue numbers are written just as the step holds them, with nothing added.
        for (int n : s.clues) numbers.push_back(std::to_string(n));
        const bool several = s.clues.size() > 1;
        // A step that needed nothing but its clues leaves out the "given that" part, which would
        // otherwise be empty.
        if (s.premises.empty())
            return W(several ? "Pogoja " : "Pogoj ", several ? "Clues " : "Clue ") + And(numbers) + ": " + decided + ".";
        if (en) return (several ? "Clues " : "Clue ") + And(numbers) + ", given that " + premises + (several ? ", show: " : ", shows: ") + decided + ".";
        return Cp(several ? "Iz pogojev " : "Iz pogoja ") + And(numbers) + Cp(" in iz tega, da ") + premises + Cp(", sledi: ") +
               decided + ".";
    }
};

} // namespace

Sentences::Sentences(const Puzzle& puzzle, Language language)
    : puzzle_(puzzle), english_(language == Language::English) {
    // This Text gets no name table on purpose: with one, Name would read entries that are not
    // there yet.
    const Text text{puzzle, english_};
    names_.resize(std::size_t(puzzle.attributes));
    // Names are appended in the order of the values, so the position in each row is the value's
    // index, as the lookup in Name expects.
    for (int a = 0; a < puzzle.attributes; ++a)
        for (int v = 0; v < puzzle.records; ++v) names_[a].push_back(text.Name({a, v}));
}

// The ready table spares each mention of a value the search through the labels of all other
// attributes.
std::string Sentences::Clue(const PuzzleClue& clue) const { return Text{puzzle_, english_, &names_}.Clue(clue); }

std::string Sentences::Step(const explain::Step& step) const { return Text{puzzle_, english_, &names_}.Step(step); }

} // namespace wording
