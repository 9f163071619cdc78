/*
 * Finds the one whole number in a label's bytes and splits the text around it into a unit. Find
 * does the scanning and returns the span, sign included, with the value; NumberInLabel and
 * UnitOfLabel both start from it, so a label without a number has no unit either. The functions
 * over a list ask label by label and return an empty result as soon as one label does not fit.
 * Nothing is kept between calls.
 */
#include "labels/LabelNumbers.h"

#include <cstddef>
#include <set>

namespace labels {

namespace {

constexpr std::int64_t Limit = 1000000000; // the puzzle file's |n| <= 10^9
// Bytes above 0x7F are compared as unsigned char: where char is signed, a raw 0xA0 is negative and
// would never equal these constants.
constexpr unsigned char NoBreakSpace = 0xA0, EnDash = 0x96;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || static_cast<unsigned char>(c) == NoBreakSpace; }
bool IsGroupSeparator(char c) { return c == '.' || c == ',' || IsBlank(c); }
bool IsSign(char c) { return c == '-' || c == '+' || static_cast<unsigned char>(c) == EnDash; }

// A letter of code page 1250: ASCII, the letters with carons and accents among 0x8A ... 0xBF, and
// 0xC0 ... 0xFF except the signs × and ÷.
bool IsLetter(char c) {
    const auto b = static_cast<unsigned char>(c);
    if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z')) return true;
    if (b >= 0xC0) return b != 0xD7 && b != 0xF7;
    switch (b) {
    case 0x8A: case 0x8C: case 0x8D: case 0x8E: case 0x8F: case 0x9A: case 0x9C: case 0x9D: case 0x9E:
    case 0x9F: case 0xA3: case 0xA5: case 0xAA: case 0xAF: case 0xB3: case 0xB9: case 0xBA: case 0xBC:
    case 0xBE: case 0xBF: return true;
    default: return false;
    }
}

// The length of the digit run that starts at `at`; 0 when another character stands there or `at`
// is the end of the text.
std::size_t DigitsFrom(std::string_view s, std::size_t at) {
    std::size_t end = at;
    while (end < s.size() && IsDigit(s[end])) ++end;
    return end - at;
}

// Where the label's number stands: [begin, end) with the sign, and its value.
struct Found {
    std::size_t begin, end;
    std::int64_t number;
};

// Takes the first digit run, joins the thousands' groups that follow it, then refuses the label if
// a digit is left over. The sign is looked at last, because it stands before the run and only
// changes the value and where the span begins.
std::optional<Found> Find(std::string_view s) {
    std::size_t first = 0;
    while (first < s.size() && !IsDigit(s[first])) ++first;
    if (first == s.size()) return std::nullopt;

    std::int64_t magnitude = 0;
    bool tooLarge = false;
    auto take = [&](std::size_t at, std::size_t count) {
        for (std::size_t i = at; i < at + count; ++i) {
            magnitude = magnitude * 10 + (s[i] - '0');
            // Limit + 1 times ten plus a digit fits easily in 64 bits, so a run of any length can
            // be read. The flag is needed besides the value, as the refusal comes only after the
            // whole label is scanned.
            if (magnitude > Limit) tooLarge = true, magnitude = Limit + 1; // stays above, never overflows
        }
    };
    const std::size_t lead = DigitsFrom(s, first);
    take(first, lead);
    std::size_t end = first + lead;
    // Groups of three after one kind of separator, when the first group can be a thousands' head.
    if (lead <= 3 && end < s.size() && IsGroupSeparator(s[end])) {
        // The first separator fixes the kind for the whole number. "1.250.000" is read as 1250000,
        // but in "1.250,500" the comma ends the loop and the digits after it count as a second
        // run.
        const char separator = s[end];
        // Exactly three digits must follow, so "1.2500" takes no group and is refused below. Each
        // group moves `end` by four: the separator and its three digits.
        while (end + 1 < s.size() && s[end] == separator && DigitsFrom(s, end + 1) == 3) {
            take(end + 1, 3);
            end += 4;
        }
    }
    for (std::size_t i = end; i < s.size(); ++i)
        if (IsDigit(s[i])) return std::nullopt; // a second run: a fraction, a time, a range
    if (tooLarge) return std::nullopt;

    std::size_t begin = first;
    // The test for first == 1 comes before s[first - 2], which would otherwise reach before the
    // text. In "$-5" the byte before the sign is no letter, giving -5; in "A-5" it is, so the
    // number is 5 and the hyphen stays in the text before it.
    if (first > 0 && IsSign(s[first - 1]) && (first == 1 || !IsLetter(s[first - 2]))) {
        begin = first - 1;
        // Both the hyphen and the en dash make the number negative; a plus only widens the span,
        // so that it does not end up in the unit.
        if (s[begin] != '+') magnitude = -magnitude;
    }
    return Found{begin, end, magnitude};
}

std::string_view TrimmedBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// "rd", "3." and the like: an ending that follows the number's form, alone or before a blank.
bool IsOrdinalEnding(std::string_view after) {
    for (std::string_view ending : {".", "st", "nd", "rd", "th"}) {
        if (after.size() < ending.size()) continue;
        bool same = true;
        // Setting bit 0x20 folds ASCII capitals to small letters, so "3RD" matches "rd"; the full
        // stop already has that bit and stays itself.
        for (std::size_t i = 0; i < ending.size(); ++i)
            same = same && (after[i] | 0x20) == (ending[i] | 0x20);
        // The ending must be complete: "3. kg" counts as an ordinal, while in "3.kg" the text
        // after the number is kept as a unit.
        if (same && (after.size() == ending.size() || IsBlank(after[ending.size()]))) return true;
    }
    return false;
}

} // namespace

std::optional<std::int64_t> NumberInLabel(std::string_view label) {
    if (const auto found = Find(label)) return found->number;
    return std::nullopt;
}

std::vector<std::int64_t> NumbersInLabels(const std::vector<std::string>& labels) {
    std::vector<std::int64_t> numbers;
    std::set<std::int64_t> seen;
    for (const std::string& label : labels) {
        const auto n = NumberInLabel(label);
        // One label without a number, or a value seen before, empties the whole list, so a caller
        // never gets numbers that are out of step with the labels.
        if (!n || !seen.insert(*n).second) return {};
        numbers.push_back(*n);
    }
    return numbers;
}

Unit UnitOfLabel(std::string_view label) {
    const auto found = Find(label);
    if (!found) return {};
    // Only the outer blanks are cut. Those next to the number stay, so "125 sq ft " gives " sq ft"
    // and WriteInUnit can put another number in the same place.
    std::string_view before = label.substr(0, found->begin), after = label.substr(found->end);
    while (!before.empty() && IsBlank(before.front())) before.remove_prefix(1);
    while (!after.empty() && IsBlank(after.back())) after.remove_suffix(1);
    for (char c : before)
        if (IsLetter(c)) return {};
    if (IsOrdinalEnding(after)) return {};
    return {std::string(before), std::string(after)};
}

Unit UnitOfLabels(const std::vector<std::string>& labels) {
    if (labels.empty()) return {};
    const Unit unit = UnitOfLabel(labels.front());
    // Labels are compared by unit alone, so an empty result can mean that the units differ or that
    // every label has none.
    for (const std::string& label : labels)
        if (UnitOfLabel(label) != unit) return {};
    return unit;
}

std::string UnitName(const Unit& unit) {
    const std::string_view before = TrimmedBlanks(unit.before), after = TrimmedBlanks(unit.after);
    // With one side empty the other is returned without a joining blank; with both empty this
    // gives an empty name.
    if (before.empty() || after.empty()) return std::string(before.empty() ? after : before);
    return std::string(before) + " " + std::string(after);
}

// The minus goes between the unit's text and the digits: -5 with "$" becomes "$-5", which Find
// reads back as -5.
std::string WriteInUnit(std::int64_t n, const Unit& unit) { return unit.before + std::to_string(n) + unit.after; }

} // namespace labels
