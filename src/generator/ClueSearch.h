// The search for a small irreducible set of clues that lets the composer's rules decide the whole
// grid from a given start (the grid after "zacni" and the author's own picks).
//
// 1. Greedy: while cells are open, draw a sample of the open cells and pick the one whose pick
//    lets the rules decide the most cells.
// 2. Reduce: going from the last pick to the first, leave out every pick without which the rest
//    still decide everything. What is left is irreducible: since the rules' closure grows with the
//    clues, a pick that is needed stays needed when others are left out.
// 3. Local search: a fixed number of rounds, each taking one or two picks out, filling the gap
//    greedily with other cells and reducing again; a result that is no larger replaces the best.
//    Small grids get more rounds, since each costs less there.
//
// Every choice comes from a generator seeded by the caller, and the amount of work is fixed
// (no clock), so one seed and one start always give the same picks, on any machine and thread.
#pragma once

#include "generator/ClueBoard.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace generator {

struct SearchOptions {
    int samples = 12; // open cells tried for each greedy pick
    // Local search rounds; -1 gives as many as take the time of 20 at 7 x 9 (a round's work
    // grows with the cells), at most 200.
    int rounds = -1;
};

// Shared with a thread that watches the search: it may ask the search to stop, and reads how far
// it got (steps done of steps in all), or hears it from `progressed`, which the search calls on
// its own thread after each step.
struct SearchControl {
    std::atomic<bool> cancel{false};
    std::atomic<int> done{0};
    std::atomic<int> total{1};
    std::function<void(int done, int total)> progressed;
};

// The cells to pick after `start`, in order, until everything is decided; empty when nothing is
// open. std::nullopt when the control asked to stop.
std::optional<std::vector<Cell>> ProposeClues(const ClueBoard& start, std::uint32_t seed, const SearchOptions& options = {},
                                              SearchControl* control = nullptr);

// The board after `start` and the picks in order.
ClueBoard AfterPicks(const ClueBoard& start, const std::vector<Cell>& picks);

} // namespace generator
