// The number that a value label holds ("$25" 25, "1999", "3rd" 3, "125 sq ft" 125, "-5 °C" -5),
// which an ordered attribute is offered, and the unit around it, which sentences write amounts in.
// Labels are code page 1250 bytes.
//
// A label holds a number when it has exactly one run of digits 0-9 that is a whole number:
// - a sign right before the digits counts ("-", "+" or the en dash 0x96) unless a letter stands
//   before it, which makes it a hyphen ("-5 °C" -5, "$-5" -5, "A-5" 5);
// - digits may be grouped by thousands with ".", ",", a blank or a no-break space (0xA0): each
//   group after the first has three digits ("1.000 €", "1,250", "10 000 SIT" hold 1000, 1250,
//   10000); a group of other length is a second run, so "1.5 kg", "2,75", "9:30" and "1999-2000"
//   hold none (integers only: an author types a fraction or a time by hand);
// - |n| <= 10^9, the numbers' limit of the puzzle file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace labels {

// What stands around a label's number, as a sentence writes another number of the attribute:
// `before` + number + `after` ("$" "1", "5" " let"). A label whose text before the number has a
// letter names a thing ("Room 12", "A4") and has no unit; an ordinal's ending ("3rd", "3.") is no
// unit either.
struct Unit {
    std::string before; // the text before the number as it stands ("$", "€ ")
    std::string after;  // the text after it as it stands (" sq ft", "€", " °C")
    bool operator==(const Unit&) const = default;
    bool empty() const { return before.empty() && after.empty(); }
};

// The label's number, or none.
std::optional<std::int64_t> NumberInLabel(std::string_view label);

// The numbers of an attribute's labels when every label has one and no two are equal; else an
// empty list (also for no labels).
std::vector<std::int64_t> NumbersInLabels(const std::vector<std::string>& labels);

// The label's unit; empty when it holds no number or names a thing.
Unit UnitOfLabel(std::string_view label);

// The unit that every label of the attribute shares; empty when they differ ("1 leto", "2 leti").
Unit UnitOfLabels(const std::vector<std::string>& labels);

// The unit's words without their blanks, as a person names it: "$", "sq ft", "let".
std::string UnitName(const Unit& unit);

// n written in the unit: "$1", "5 let", "-5 °C"; the plain number for an empty unit.
std::string WriteInUnit(std::int64_t n, const Unit& unit);

} // namespace labels
