// An independent check of puzzles with clues of every kind: each clue's meaning written out once
// more from the table in docs/puzzle-format.md, and the solutions counted by trying every
// assignment of the records (small sizes only: (R!)^(A-1) of them).
#pragma once

#include "engine/Puzzle.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <vector>

namespace brute_force {

using Assignment = std::vector<std::vector<int>>; // [record][attribute] = value

// Whether the clue holds for the assignment.
inline bool Holds(const engine::Puzzle& p, const Assignment& s, const engine::PuzzleClue& c) {
    using engine::ClueKind;
    const auto record = [&](engine::Value v) {
        for (int r = 0; r < p.records; ++r)
            if (s[r][v.attribute] == v.value) return r;
        return -1;
    };
    const auto together = [&](engine::Value x, engine::Value y) { return record(x) == record(y); };
    const auto number = [&](engine::Value x) { return p.numbers[c.by][s[record(x)][c.by]]; };
    const std::vector<engine::Value>& v = c.values;
    switch (c.kind) {
    case ClueKind::Cell: {
        const int colA = (c.cell.col - 1) / p.records + 1, colV = (c.cell.col - 1) % p.records;
        const int rowBlock = (c.cell.row - 1) / p.records, rowV = (c.cell.row - 1) % p.records;
        const int rowA = rowBlock == 0 ? 0 : p.attributes - rowBlock;
        return together({colA, colV}, {rowA, rowV}) == (c.cell.mark == engine::Mark::Yes);
    }
    case ClueKind::Is: return together(v[0], v[1]);
    case ClueKind::Not: return !together(v[0], v[1]);
    case ClueKind::Either: {
        int hits = 0;
        for (std::size_t i = 1; i < v.size(); ++i) hits += together(v[0], v[i]);
        return hits == 1;
    }
    case ClueKind::Pair:
        return (together(v[0], v[2]) && together(v[1], v[3])) != (together(v[0], v[3]) && together(v[1], v[2]));
    case ClueKind::Different:
        for (std::size_t i = 0; i < v.size(); ++i)
            for (std::size_t j = i + 1; j < v.size(); ++j)
                if (together(v[i], v[j])) return false;
        return true;
    case ClueKind::Less: return number(v[0]) < number(v[1]);
    case ClueKind::Difference: return number(v[0]) - number(v[1]) == c.amount;
    case ClueKind::Apart: return std::llabs(number(v[0]) - number(v[1])) == c.amount;
    }
    return false;
}

// The assignments (attribute 0 in record order) that every clue holds for, up to `limit`.
inline std::vector<Assignment> Solutions(const engine::Puzzle& p, std::size_t limit = 1000000) {
    const int A = p.attributes, R = p.records;
    std::vector<std::vector<int>> perm(static_cast<std::size_t>(A), std::vector<int>(static_cast<std::size_t>(R)));
    for (auto& q : perm) std::iota(q.begin(), q.end(), 0);
    std::vector<Assignment> found;
    Assignment s(static_cast<std::size_t>(R), std::vector<int>(static_cast<std::size_t>(A)));
    for (;;) {
        for (int r = 0; r < R; ++r)
            for (int a = 0; a < A; ++a) s[r][a] = perm[a][r];
        if (std::all_of(p.clues.begin(), p.clues.end(), [&](const engine::PuzzleClue& c) { return Holds(p, s, c); })) {
            found.push_back(s);
            if (found.size() >= limit) return found;
        }
        // The next assignment: attribute 1's permutation turns fastest.
        int a = 1;
        while (a < A && !std::next_permutation(perm[a].begin(), perm[a].end())) ++a;
        if (a >= A) return found;
    }
}

} // namespace brute_force
