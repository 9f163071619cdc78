// The numbers and units read from value labels (code page 1250 bytes: \xb0 is °, \x80 €, \xa0
// the no-break space, \x96 the en dash, \x9e ž).
#include "labels/LabelNumbers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using labels::Unit;

namespace {

struct LabelCase {
    std::string label;
    std::optional<std::int64_t> number;
    Unit unit; // what a sentence writes around another number of the attribute
    std::string unitName;
};

const std::vector<LabelCase> Cases = {
    // The examples.
    {"$25", 25, {"$", ""}, "$"},
    {"1999", 1999, {}, ""},
    {"3rd", 3, {}, ""},             // an ordinal's ending is no unit
    {"125 sq ft", 125, {"", " sq ft"}, "sq ft"},
    {"25 let", 25, {"", " let"}, "let"},
    {"-5 \xb0" "C", -5, {"", " \xb0" "C"}, "\xb0" "C"},
    // Signs: a minus counts unless a letter makes it a hyphen.
    {"+12", 12, {}, ""},
    {"\x96" "3", -3, {}, ""},       // en dash as minus
    {"$-5", -5, {"$", ""}, "$"},
    {"A-5", 5, {}, ""},             // a name: no unit
    {"Room 12", 12, {}, ""},
    {"x-5", 5, {}, ""},
    // Thousands: three digits a group after one kind of separator.
    {"1.000 \x80", 1000, {"", " \x80"}, "\x80"},
    {"$1,250", 1250, {"$", ""}, "$"},
    {"10 000 SIT", 10000, {"", " SIT"}, "SIT"},
    {"2\xa0" "500\xa0" "kg", 2500, {"", "\xa0" "kg"}, "kg"},
    {"1.000.000", 1000000, {}, ""},
    {"1000000000", 1000000000, {}, ""},
    {"-1.000.000.000", -1000000000, {}, ""},
    // Ordinals and their endings.
    {"1st", 1, {}, ""},
    {"22ND", 22, {}, ""},
    {"3.", 3, {}, ""},
    {"3. mesto", 3, {}, ""},
    {"5th floor", 5, {}, ""},
    {"25\x80", 25, {"", "\x80"}, "\x80"},
    {"  $ 7  ", 7, {"$ ", ""}, "$"}, // blanks at the ends go, the one inside stays
    {"30 %", 30, {"", " %"}, "%"},
    {"12 \x9e" "lic", 12, {"", " \x9e" "lic"}, "\x9e" "lic"},
    // No number: none, two runs, a fraction, a time, a range, a group of the wrong length, too large.
    {"", std::nullopt, {}, ""},
    {"Ana", std::nullopt, {}, ""},
    {"1.5 kg", std::nullopt, {}, ""},
    {"2,75", std::nullopt, {}, ""},
    {"9:30", std::nullopt, {}, ""},
    {"1999-2000", std::nullopt, {}, ""},
    {"3 x 4", std::nullopt, {}, ""},
    {"1.0000", std::nullopt, {}, ""},
    {"1999.500", std::nullopt, {}, ""}, // a head of four digits groups nothing
    {"1.000,50 \x80", std::nullopt, {}, ""},
    {"R2D2", std::nullopt, {}, ""},
    {"1000000001", std::nullopt, {}, ""},
    {"99999999999999999999999", std::nullopt, {}, ""},
};

TEST(LabelNumbers, NumberAndUnitOfEachLabel) {
    for (const LabelCase& c : Cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(labels::NumberInLabel(c.label), c.number);
        EXPECT_EQ(labels::UnitOfLabel(c.label), c.unit);
        EXPECT_EQ(labels::UnitName(labels::UnitOfLabel(c.label)), c.unitName);
    }
}

TEST(LabelNumbers, AnAttributeHasNumbersWhenEveryLabelHasOneAndNoTwoAreEqual) {
    EXPECT_EQ(labels::NumbersInLabels({"$27", "$24", "$26", "$25"}), (std::vector<std::int64_t>{27, 24, 26, 25}));
    EXPECT_EQ(labels::NumbersInLabels({"1st", "2nd", "3rd"}), (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(labels::NumbersInLabels({"7"}), (std::vector<std::int64_t>{7}));
    EXPECT_TRUE(labels::NumbersInLabels({}).empty());
    EXPECT_TRUE(labels::NumbersInLabels({"$25", "Ana", "$27"}).empty()); // one without
    EXPECT_TRUE(labels::NumbersInLabels({"$25", "25 let"}).empty());     // equal numbers
    EXPECT_TRUE(labels::NumbersInLabels({"3rd", "3."}).empty());
}

TEST(LabelNumbers, TheUnitOfAnAttributeIsTheOneEveryLabelShares) {
    EXPECT_EQ(labels::UnitOfLabels({"$24", "$25", "$1,000"}), (Unit{"$", ""}));
    EXPECT_EQ(labels::UnitOfLabels({"5 let", "10 let"}), (Unit{"", " let"}));
    EXPECT_EQ(labels::UnitOfLabels({"1 leto", "2 leti", "5 let"}), Unit{}); // the forms differ
    EXPECT_EQ(labels::UnitOfLabels({"$24", "25"}), Unit{});
    EXPECT_EQ(labels::UnitOfLabels({}), Unit{});
}

TEST(LabelNumbers, AnotherNumberIsWrittenAsTheLabelsWriteTheirs) {
    EXPECT_EQ(labels::WriteInUnit(1, {"$", ""}), "$1");
    EXPECT_EQ(labels::WriteInUnit(5, {"", " let"}), "5 let");
    EXPECT_EQ(labels::WriteInUnit(-5, {"", " \xb0" "C"}), "-5 \xb0" "C");
    EXPECT_EQ(labels::WriteInUnit(12, {}), "12");
    EXPECT_EQ(labels::UnitName({"$", " sq ft"}), "$ sq ft");
}

} // namespace
