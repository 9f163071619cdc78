// The puzzle object that the exact solver, the explaining solver, the files and the command-line
// tool share: the counts, the value labels, the attribute names and numbers, the clues (cells of
// the logic grid and relational clues, in one list) and, when known, the solution.
#pragma once

#include "engine/Geometry.h"
#include "engine/Marks.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A clue's mark is Mark::No ("NE") or Mark::Yes ("DA").

// A cell clue: a cell of the logic grid's triangle, addressed (column, row) as the composer's and
// the solver's logic grid address it.
struct Clue {
    int col = 0;
    int row = 0;
    Mark mark = Mark::No;
    bool operator==(const Clue&) const = default;
};

// A value of the puzzle: value `value` (0..R-1) of attribute `attribute` (0..A-1).
struct Value {
    int attribute = 0;
    int value = 0;
    bool operator==(const Value&) const = default;
};

// The kinds of clue. "x ~ y": values x and y are in one record; n_K(x): the number of attribute
// K's value in x's record.
enum class ClueKind : std::uint8_t {
    Cell,       // a cell of the grid: DA = its two values ~, NE = not ~ (version 1 files)
    Is,         // values[0] ~ values[1]
    Not,        // not values[0] ~ values[1]
    Either,     // values[0] ~ exactly one of values[1..] (2 to 4 options)
    Pair,       // of values[0] and values[1], one ~ values[2] and the other ~ values[3]
    Different,  // values (2 to R) all in different records
    Less,       // n_by(values[0]) < n_by(values[1])
    Difference, // n_by(values[0]) - n_by(values[1]) == amount (amount != 0)
    Apart,      // |n_by(values[0]) - n_by(values[1])| == amount (amount > 0)
};

// One clue of any kind. A Cell clue uses `cell` only; the others use `values` and, for the
// comparisons, `by` and `amount`.
struct PuzzleClue {
    ClueKind kind = ClueKind::Cell;
    Clue cell;
    std::vector<Value> values;
    int by = -1;             // Less, Difference, Apart: an attribute with numbers
    std::int64_t amount = 0; // Difference, Apart
    bool operator==(const PuzzleClue&) const = default;

    static PuzzleClue FromCell(Clue c) { return {ClueKind::Cell, c, {}, -1, 0}; }
};

struct Puzzle {
    int attributes = 0; // A, 2..7
    int records = 0;    // R, 1..9
    std::vector<std::vector<std::string>> labels; // [attribute][value], code page 1250; empty = none
    std::vector<std::string> names;               // [attribute], code page 1250; empty = none
    // [attribute][value]: the value's number, distinct within an attribute, |n| <= 10^9; an
    // attribute without numbers has an empty list, and a puzzle without any an empty vector.
    std::vector<std::vector<std::int64_t>> numbers;
    std::vector<PuzzleClue> clues;
    std::vector<std::vector<int>> solution; // [record][attribute] = value; solution[r][0] == r; empty = none
};

inline constexpr int MinAttributes = 2, MaxAttributes = 7, MinRecords = 1, MaxRecords = 9;
inline constexpr std::int64_t MaxNumber = 1000000000;

} // namespace engine
