// Puzzles of relational clues, as a publisher prints them: a random hidden solution and a small
// set of true clues of the allowed kinds that leave exactly that solution (exact solver) and that
// the explaining solver solves step by step without a guess, at a chosen difficulty level.
//
// The search, for each of a fixed number of attempts:
// 1. Draw 3 A R true clues of the allowed kinds (plain facts by their share), more if the exact
//    solver still finds a second solution.
// 2. Leave out every clue the exact solver finds the puzzle unique without, the weaker kinds first
//    (by the chance that a clue holds for a random solution), so that strong clues carry it, and
//    plain facts while there are more of them than their share.
// 3. While the explaining solver gets stuck, add a clue about a value of a cell it left open: one
//    left out in 2, else a draw, else the cell's fact.
// 4. When a level is asked and the puzzle needs a harder rule, add a clue about a cell that the
//    first such step decides (of a few draws the one that brings the level nearest), until no step
//    is harder than the level.
// 5. If 3 or 4 added clues, leave out every clue without which the rest is still unique, solved by
//    the rules and no harder than the level; for levels 3 to 5 always, each time the clue whose
//    leaving out makes the hardest puzzle.
// 6. For levels 3 to 5, while the puzzle is easier than the level, swap clues for draws about
//    their values where that leaves it unique, solved and harder (by level, then two-clue steps,
//    level-2 steps on the grid, steps: what brings the next level nearer), but no harder than the
//    level; after a swap, 5 again.
// For level 1 only the kinds that level-1 rules read (is, not, different) are drawn, for level 3
// those of the level-3 rule (either, pair, different and the facts). Of the attempts the first at
// the wanted level is kept, else the one nearest to it, then the one with the fewest clues and the
// share of facts nearest to the wanted one. Calls of the exact solver on few relational clues with
// many solutions can take it long, and runs of the explaining solver that get stuck on a large
// grid are its slowest, so the search avoids both: a run of the rules beyond a fixed amount of
// work counts as not solved (the level and steps a puzzle carries are always those of a whole run). Everything comes from a generator seeded by
// the seed and the puzzle's number, and the work is fixed (no clock), so puzzle i is the same on
// any thread and machine.
#pragma once

#include "generator/ClueSample.h"
#include "generator/ClueSearch.h"
#include "engine/Puzzle.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace generator {

struct RelationalOptions {
    KindSet kinds = AllKinds;
    int level = 0;       // the difficulty level to aim at, 1 to 5; 0: any
    double facts = 0.25; // the share of plain facts among the drawn clues
};

struct RelationalPuzzle {
    engine::Puzzle puzzle; // the shape's labels, names and numbers, the clues and the solution
    bool solved = false;   // by the explaining solver (always, but where no clue can be added)
    int level = 0;         // as the explaining solver rates it
    int steps = 0;
};

// Puzzle number `index` of the stream of `seed`, of the shape's A, R, labels, names and numbers.
RelationalPuzzle GenerateRelational(const engine::Puzzle& shape, std::uint64_t seed, std::uint64_t index,
                                    const RelationalOptions& options);

// "predlagaj" with relational clues: the clues to add to `start` (A, R, numbers, the hidden
// solution and the author's clues, cell clues and relational, all true for it), in `puzzle.clues`,
// so that the whole has that one solution and the explaining solver solves it at the level asked.
// The author's clues stay as they are, so the level can be out of reach: clues that already need
// a harder rule get clues added that make it easier where there are such, but clues that make it
// easier than asked stay so; `level` and `steps` are those of the whole. The attempts are the
// control's steps; std::nullopt when it asked to stop.
std::optional<RelationalPuzzle> SuggestRelational(const engine::Puzzle& start, std::uint32_t seed, const RelationalOptions& options,
                                                  SearchControl* control = nullptr);

// Puzzles 0 .. count-1 of the stream on `jobs` threads, handed to `emit` in index order.
void GenerateRelationalPuzzles(const engine::Puzzle& shape, std::uint64_t seed, int count, int jobs,
                               const RelationalOptions& options, const std::function<bool(const RelationalPuzzle&)>& emit);

} // namespace generator
