// The exact solver: how many solutions a set of clues leaves (none, one, or two and more), a
// second solution when there is one, and which clues the others already imply.
//
// A solution pairs every two attributes' values one to one, consistently over every three
// attributes. The solver keeps, for every two attributes a and b and every value v of a, the set of
// values of b still possible with v as a bit mask. It narrows those sets by the one-to-one rule and
// by transitivity over every third attribute, and searches on the smallest open set, stopping as
// soon as it has found as many solutions as it was asked for.
#pragma once

#include "engine/Puzzle.h"

#include <utility>
#include <vector>

namespace engine {

using Solution = std::vector<std::vector<int>>; // [record][attribute] = value; [r][0] == r

struct ExactResult {
    int solutions = 0;            // 0, 1 or 2 (two or more)
    std::vector<Solution> found;  // the first `solutions` solutions found
};

// Solutions of the clues, counted up to `limit` (1 or more). A cell given both marks, a clue
// outside the triangle, or A or R out of range leave no solution.
ExactResult SolveExact(int A, int R, const std::vector<Clue>& clues, int limit = 2);

// Indices (ascending) of the clues that the other clues imply: the others together with the
// clue's opposite leave no solution.
std::vector<int> RedundantClues(int A, int R, const std::vector<Clue>& clues);

// Whether the solution agrees with the clue.
bool Satisfies(int A, int R, const Solution& solution, const Clue& clue);

// The order in which cells are listed: by row, then by column.
inline bool RowThenColumn(std::pair<int, int> x, std::pair<int, int> y) {
    return x.second != y.second ? x.second < y.second : x.first < y.first;
}

// The triangle cells that are yes in the solution, as (column, row), ascending by row, then column.
std::vector<std::pair<int, int>> YesCells(int A, int R, const Solution& solution);

} // namespace engine
