// Which clues are well formed: a 3 x 4 puzzle whose attribute 1 has numbers.
#include "engine/ClueCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::ClueFault;
using engine::ClueKind;
using engine::PuzzleClue;
using engine::Value;
using Kind = ClueFault::Kind;

namespace {

// Runs CheckClue over a table of clues against one small puzzle and compares the fault it returns
// with the expected one, where a default-made fault means a well-formed clue. ThreeByFour builds
// the puzzle, Of shortens the writing of relational clues, and cell clues come from
// PuzzleClue::FromCell. Each row is judged on its own, so their order does not matter. The last
// test takes the puzzle's numbers away altogether.
engine::Puzzle ThreeByFour() {
    engine::Puzzle p;
    p.attributes = 3;
    p.records = 4;
    // One list per attribute, empty where it has no numbers, else one number per value: value 2 of
    // attribute 1 stands for 26.
    p.numbers = {{}, {24, 25, 26, 27}, {}};
    return p;
}

// By default by is -1, which names no attribute, so a Less clue made without it tests that very
// fault. The empty braces fill the cell, which relational clues do not use.
PuzzleClue Of(ClueKind kind, std::vector<Value> values, int by = -1, std::int64_t amount = 0) {
    return {kind, {}, std::move(values), by, amount};
}

struct Case {
    std::string what;
    PuzzleClue clue;
    // Holds the kind and, where a single value is to blame, its index among the clue's values,
    // counted from 0.
    ClueFault fault;
};

TEST(ClueCheck, EachKindWithItsFaults) {
    // Each is {attribute, value}. a and d share attribute 0, c and e share attribute 2, and the
    // SameAttribute rows depend on that.
    const Value a{0, 0}, b{1, 2}, c{2, 3}, d{0, 1}, e{2, 0};
    // For a repeated value the index is that of the later copy: {a, b, c, a} gives 3. Value 4 is
    // out of range because 4 records allow 0 to 3. Either takes 2 to 4 options after its first
    // value, so 3 to 5 values in all; Different takes at most 4 here, one for each record. When by
    // and amount are both wrong, by is reported. A derived mark gives CellOutside even on a cell
    // inside the triangle.
    const std::vector<Case> cases = {
        {"is", Of(ClueKind::Is, {a, b}), {}},
        {"is within one attribute", Of(ClueKind::Is, {a, d}), {Kind::SameAttribute, 1}},
        {"not within one attribute", Of(ClueKind::Not, {c, e}), {Kind::SameAttribute, 1}},
        {"is with three values", Of(ClueKind::Is, {a, b, c}), {Kind::ValueCount}},
        {"value past the records", Of(ClueKind::Not, {a, {1, 4}}), {Kind::ValueOutOfRange, 1}},
        {"attribute past the puzzle", Of(ClueKind::Not, {{3, 0}, a}), {Kind::ValueOutOfRange, 0}},
        {"negative value", Of(ClueKind::Not, {a, {1, -1}}), {Kind::ValueOutOfRange, 1}},
        {"either of two", Of(ClueKind::Either, {a, b, c}), {}},
        {"either of four", Of(ClueKind::Either, {a, b, c, e, {1, 0}}), {}},
        {"either of one", Of(ClueKind::Either, {a, b}), {Kind::ValueCount}},
        {"either of five", Of(ClueKind::Either, {a, b, c, e, {1, 0}, {1, 1}}), {Kind::ValueCount}},
        {"either with a repeated option", Of(ClueKind::Either, {a, b, b}), {Kind::RepeatedValue, 2}},
        {"either with a among the options", Of(ClueKind::Either, {a, b, a}), {Kind::RepeatedValue, 2}},
        {"pair", Of(ClueKind::Pair, {a, b, c, e}), {}},
        {"pair with three values", Of(ClueKind::Pair, {a, b, c}), {Kind::ValueCount}},
        {"pair repeating a first value", Of(ClueKind::Pair, {a, b, c, a}), {Kind::RepeatedValue, 3}},
        {"different of all records", Of(ClueKind::Different, {a, b, c, d}), {}},
        {"different of five", Of(ClueKind::Different, {a, b, c, d, e}), {Kind::ValueCount}},
        {"different of one", Of(ClueKind::Different, {a}), {Kind::ValueCount}},
        {"different repeating", Of(ClueKind::Different, {a, b, a}), {Kind::RepeatedValue, 2}},
        {"less by numbers", Of(ClueKind::Less, {a, c}, 1), {}},
        {"less of two values of its own attribute", Of(ClueKind::Less, {b, {1, 0}}, 1), {}},
        {"less of a value and itself", Of(ClueKind::Less, {b, b}, 1), {Kind::RepeatedValue, 1}},
        {"less by an attribute without numbers", Of(ClueKind::Less, {a, c}, 2), {Kind::ByWithoutNumbers}},
        {"less by no attribute", Of(ClueKind::Less, {a, c}), {Kind::ByWithoutNumbers}},
        {"less by an attribute past the puzzle", Of(ClueKind::Less, {a, c}, 3), {Kind::ByWithoutNumbers}},
        {"difference below", Of(ClueKind::Difference, {a, c}, 1, -2), {}},
        {"difference 0", Of(ClueKind::Difference, {a, c}, 1, 0), {Kind::ZeroAmount}},
        {"apart", Of(ClueKind::Apart, {a, c}, 1, 3), {}},
        {"apart 0", Of(ClueKind::Apart, {a, c}, 1, 0), {Kind::ZeroAmount}},
        {"apart below 0", Of(ClueKind::Apart, {a, c}, 1, -1), {Kind::NegativeAmount}},
        {"apart by nothing and 0: by first", Of(ClueKind::Apart, {a, c}, 0, 0), {Kind::ByWithoutNumbers}},
        // Cells of the triangle at A = 3, R = 4: columns 1..8, rows 1..8, block (1, 1) outside.
        {"cell", PuzzleClue::FromCell({1, 1, engine::Mark::Yes}), {}},
        {"cell in the last block", PuzzleClue::FromCell({8, 4, engine::Mark::No}), {}},
        {"cell outside the triangle", PuzzleClue::FromCell({5, 5, engine::Mark::No}), {Kind::CellOutside}},
        {"cell on a header", PuzzleClue::FromCell({0, 3, engine::Mark::No}), {Kind::CellOutside}},
        {"cell with a derived mark", PuzzleClue::FromCell({1, 1, engine::Mark::DerivedYes}), {Kind::CellOutside}},
    };
    const engine::Puzzle puzzle = ThreeByFour();
    // EXPECT_EQ lets the remaining rows run after a mismatch, and the text names the row that
    // failed.
    for (const Case& one : cases) EXPECT_EQ(engine::CheckClue(puzzle, one.clue), one.fault) << one.what;
}

TEST(ClueCheck, NoNumbersAtAll) {
    engine::Puzzle puzzle = ThreeByFour();
    // The outer list is now empty too, unlike the empty inner lists of attributes 0 and 2, so
    // there is no entry to look up for by = 1.
    puzzle.numbers.clear();
    // The values and by = 1 would suit the full puzzle, so the cleared numbers alone cause the
    // fault.
    EXPECT_EQ(engine::CheckClue(puzzle, Of(ClueKind::Less, {{0, 0}, {1, 1}}, 1)), ClueFault{Kind::ByWithoutNumbers});
}

} // namespace
