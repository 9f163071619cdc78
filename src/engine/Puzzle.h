// The puzzle object that the exact solver, the files and the command-line tool share: the counts,
// the value labels, the clues as marked cells of the logic grid and, when known, the solution.
#pragma once

#include "engine/Geometry.h"
#include "engine/Marks.h"

#include <string>
#include <vector>

namespace engine {

// A clue's mark is Mark::No ("NE") or Mark::Yes ("DA").

// A clue is a cell of the logic grid's triangle, addressed (column, row) as the composer's and
// the solver's logic grid address it.
struct Clue {
    int col = 0;
    int row = 0;
    Mark mark = Mark::No;
    bool operator==(const Clue&) const = default;
};

struct Puzzle {
    int attributes = 0; // A, 2..7
    int records = 0;    // R, 1..9
    std::vector<std::vector<std::string>> labels; // [attribute][value], code page 1250; empty = none
    std::vector<Clue> clues;
    std::vector<std::vector<int>> solution; // [record][attribute] = value; solution[r][0] == r; empty = none
};

inline constexpr int MinAttributes = 2, MaxAttributes = 7, MinRecords = 1, MaxRecords = 9;

} // namespace engine
