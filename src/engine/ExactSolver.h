// The exact solver: how many solutions a set of clues leaves (none, one, or two and more), a
// second solution when there is one, and which clues the others already imply.
//
// A solution pairs every two attributes' values one to one, consistently over every three
// attributes. The solver keeps, for every two attributes a and b and every value v of a, the set of
// values of b still possible with v as a bit mask. It narrows those sets by the one-to-one rule and
// by transitivity over every third attribute, and searches on the smallest open set, stopping as
// soon as it has found as many solutions as it was asked for.
//
// A relational clue narrows the same sets: a comparison keeps, in the sets that give the records
// of its two values their numbers of attribute `by`, only the numbers that the other side can
// still answer; "either", "pair" and the opposites of clues are formulas of "~" facts (each fact
// one bit of a set) that decide a fact as soon as only one truth of it is left. Every constraint
// is checked again after every narrowing, so a complete assignment that the search reaches
// satisfies every clue.
#pragma once

#include "Puzzle.h"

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

// The same for a puzzle with clues of every kind (cells and relational clues). A clue that does
// not fit the puzzle (a value, a cell or `by` out of range, a wrong number of values) leaves no
// solution.
ExactResult SolveExact(const Puzzle& puzzle, int limit = 2);

// Indices into puzzle.clues (ascending) of the clues that the others imply: the others together
// with the clue's opposite leave no solution. Empty when a clue does not fit the puzzle.
std::vector<int> RedundantClues(const Puzzle& puzzle);

// Whether the solution agrees with the clue, which fits the puzzle.
bool Satisfies(const Puzzle& puzzle, const Solution& solution, const PuzzleClue& clue);

// The order in which cells are listed: by row, then by column.
inline bool RowThenColumn(std::pair<int, int> x, std::pair<int, int> y) {
    return x.second != y.second ? x.second < y.second : x.first < y.first;
}

// The triangle cells that are yes in the solution, as (column, row), ascending by row, then column.
std::vector<std::pair<int, int>> YesCells(int A, int R, const Solution& solution);

} // namespace engine
