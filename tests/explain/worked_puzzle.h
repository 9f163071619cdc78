// Puzzles built in code for the explaining solver's and the sentences' tests, and the worked
// 3 x 4 puzzle that both check step by step.
#pragma once

#include "ExactSolver.h"
#include "Puzzle.h"

#include <utility>
#include <vector>

namespace explain_test {

using engine::ClueKind;
using engine::PuzzleClue;
using engine::Value;

inline PuzzleClue Make(ClueKind kind, std::vector<Value> values, int by = -1, std::int64_t amount = 0) {
    PuzzleClue c;
    c.kind = kind;
    c.values = std::move(values);
    c.by = by;
    c.amount = amount;
    return c;
}

// Ana, Bor, Cene, Dora; merlot, port, shiraz, zinfandel; $24 to $27. Its one solution (worked by
// hand): Ana port $25, Bor shiraz $27, Cene merlot $24, Dora zinfandel $26.
//   1. Of Ana and the one who paid $27, one had the port and the other the shiraz.
//   2. The port's price and Cene's differ by $1.
//   3. Dora had exactly one of zinfandel or merlot.
//   4. The merlot's price is less than Dora's.
//   5. Cene paid $24.
inline engine::Puzzle WorkedPuzzle(bool withNames = false) {
    engine::Puzzle p;
    p.attributes = 3;
    p.records = 4;
    p.labels = {{"Ana", "Bor", "Cene", "Dora"}, {"merlot", "port", "shiraz", "zinfandel"}, {"$24", "$25", "$26", "$27"}};
    if (withNames) p.names = {"name", "wine", "price"};
    p.numbers = {{}, {}, {24, 25, 26, 27}};
    p.clues = {
        Make(ClueKind::Pair, {{0, 0}, {2, 3}, {1, 1}, {1, 2}}),
        Make(ClueKind::Apart, {{1, 1}, {0, 2}}, 2, 1),
        Make(ClueKind::Either, {{0, 3}, {1, 3}, {1, 0}}),
        Make(ClueKind::Less, {{1, 0}, {0, 3}}, 2),
        Make(ClueKind::Is, {{0, 2}, {2, 0}}),
    };
    return p;
}

inline const engine::Solution workedSolution = {{0, 1, 1}, {1, 2, 3}, {2, 0, 0}, {3, 3, 2}};

} // namespace explain_test
