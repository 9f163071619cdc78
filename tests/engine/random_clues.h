// Random puzzles with clues of every kind, for the exact solver's tests and benchmarks, and a
// reading of what a clue means that is written apart from the solver's, straight from the table
// in docs/puzzle-format.md.
#pragma once

#include "engine/Puzzle.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

namespace testing_clues {

using engine::ClueKind;
using engine::Puzzle;
using engine::PuzzleClue;
using engine::Value;
using Solution = std::vector<std::vector<int>>;

// Every solution of A attributes and R values: for each attribute after the first a permutation
// of the records, so record r holds value perm[a][r] of attribute a.
inline std::vector<Solution> AllSolutions(int A, int R) {
    std::vector<int> base(static_cast<std::size_t>(R));
    std::iota(base.begin(), base.end(), 0);
    std::vector<std::vector<int>> perms;
    do perms.push_back(base);
    while (std::next_permutation(base.begin(), base.end()));
    std::vector<Solution> all;
    std::vector<std::size_t> pick(static_cast<std::size_t>(A - 1), 0);
    for (;;) {
        Solution s(static_cast<std::size_t>(R), std::vector<int>(static_cast<std::size_t>(A)));
        for (int r = 0; r < R; ++r) {
            s[r][0] = r;
            for (int a = 1; a < A; ++a) s[r][a] = perms[pick[a - 1]][r];
        }
        all.push_back(s);
        std::size_t i = 0;
        while (i < pick.size() && ++pick[i] == perms.size()) pick[i++] = 0;
        if (i == pick.size()) break;
    }
    return all;
}

// The record of a value in a solution.
inline std::size_t RecordOf(const Solution& s, Value x) {
    for (std::size_t r = 0; r < s.size(); ++r)
        if (s[r][static_cast<std::size_t>(x.attribute)] == x.value) return r;
    return s.size();
}

// Whether the clue holds in the solution (cell clues excepted: the tests read those themselves).
inline bool Holds(const Puzzle& p, const Solution& s, const PuzzleClue& c) {
    const auto same = [&](Value x, Value y) { return RecordOf(s, x) == RecordOf(s, y); };
    const auto number = [&](Value x) {
        return p.numbers[static_cast<std::size_t>(c.by)][static_cast<std::size_t>(s[RecordOf(s, x)][static_cast<std::size_t>(c.by)])];
    };
    const std::vector<Value>& v = c.values;
    switch (c.kind) {
    case ClueKind::Is: return same(v[0], v[1]);
    case ClueKind::Not: return !same(v[0], v[1]);
    case ClueKind::Either: return std::count_if(v.begin() + 1, v.end(), [&](Value o) { return same(v[0], o); }) == 1;
    case ClueKind::Pair: {
        const bool straight = same(v[0], v[2]) && same(v[1], v[3]), crossed = same(v[0], v[3]) && same(v[1], v[2]);
        return straight != crossed;
    }
    case ClueKind::Different:
        for (std::size_t i = 0; i < v.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                if (same(v[i], v[j])) return false;
        return true;
    case ClueKind::Less: return number(v[0]) < number(v[1]);
    case ClueKind::Difference: return number(v[0]) - number(v[1]) == c.amount;
    case ClueKind::Apart: return number(v[0]) - number(v[1]) == c.amount || number(v[1]) - number(v[0]) == c.amount;
    case ClueKind::Cell: break;
    }
    return false;
}

inline Solution RandomSolution(int A, int R, std::mt19937& random) {
    Solution s(static_cast<std::size_t>(R), std::vector<int>(static_cast<std::size_t>(A)));
    for (int a = 0; a < A; ++a) {
        std::vector<int> order(static_cast<std::size_t>(R));
        std::iota(order.begin(), order.end(), 0);
        if (a > 0) std::shuffle(order.begin(), order.end(), random);
        for (int r = 0; r < R; ++r) s[r][a] = order[r];
    }
    return s;
}

// A puzzle of A x R without clues: every attribute but the first has numbers with probability
// one half (and at least one has them), distinct, in no particular order, some negative.
inline Puzzle RandomFrame(int A, int R, std::mt19937& random) {
    Puzzle p;
    p.attributes = A;
    p.records = R;
    p.numbers.assign(static_cast<std::size_t>(A), {});
    for (int a = 1; a < A; ++a) {
        if (a > 1 && random() % 2) continue;
        std::vector<std::int64_t> pool(20);
        std::iota(pool.begin(), pool.end(), -4);
        std::shuffle(pool.begin(), pool.end(), random);
        p.numbers[a].assign(pool.begin(), pool.begin() + R);
    }
    return p;
}

// A random clue of a random relational kind that the puzzle file accepts, true or not. Its
// values are drawn from the solution's records often enough that it holds now and then.
inline PuzzleClue RandomClue(const Puzzle& p, const Solution& s, std::mt19937& random) {
    const int A = p.attributes, R = p.records;
    const auto any = [&] { return Value{static_cast<int>(random() % A), static_cast<int>(random() % R)}; };
    // A value of another attribute than x, often from the record of `near`.
    const auto beside = [&](Value x, Value near) {
        Value y;
        do {
            y.attribute = static_cast<int>(random() % A);
            y.value = random() % 2 ? s[RecordOf(s, near)][static_cast<std::size_t>(y.attribute)] : static_cast<int>(random() % R);
        } while (y.attribute == x.attribute);
        return y;
    };
    // n distinct values (n <= R for a set of one attribute), none in `taken`.
    const auto distinct = [&](std::size_t n, std::vector<Value> taken) {
        std::vector<Value> out;
        while (out.size() < n) {
            const Value x = any();
            if (std::find(taken.begin(), taken.end(), x) == taken.end()) out.push_back(x), taken.push_back(x);
        }
        return out;
    };
    std::vector<int> numbered;
    for (int a = 0; a < A; ++a)
        if (!p.numbers.empty() && !p.numbers[a].empty()) numbered.push_back(a);
    const int kinds = numbered.empty() || R < 2 ? 5 : 8;
    PuzzleClue c;
    switch (random() % kinds) {
    case 0: {
        c.kind = random() % 2 ? ClueKind::Is : ClueKind::Not;
        const Value a = any();
        c.values = {a, beside(a, a)};
        break;
    }
    case 1: {
        c.kind = ClueKind::Either;
        const std::size_t options = std::min<std::size_t>(2 + random() % 3, static_cast<std::size_t>(A * R - 1));
        if (options < 2) return RandomClue(p, s, random);
        const Value a = any(), first = beside(a, a);
        c.values = {a, first};
        for (Value o : distinct(options - 1, {a, first})) c.values.push_back(o);
        std::shuffle(c.values.begin() + 1, c.values.end(), random);
        break;
    }
    case 2: {
        c.kind = ClueKind::Pair;
        if (A * R < 4) return RandomClue(p, s, random);
        c.values = distinct(4, {});
        break;
    }
    case 3: {
        c.kind = ClueKind::Different;
        if (R < 2) return RandomClue(p, s, random);
        c.values = distinct(std::min<std::size_t>(2 + random() % 3, static_cast<std::size_t>(R)), {});
        break;
    }
    case 4: {
        // A pair clue as published ones are: two records, one value of each on either side.
        c.kind = ClueKind::Pair;
        if (R < 2) return RandomClue(p, s, random);
        const std::size_t r0 = random() % R, r1 = (r0 + 1 + random() % (R - 1)) % R;
        const int g = static_cast<int>(random() % A);
        const auto other = [&] { return static_cast<int>((g + 1 + random() % (A - 1)) % A); };
        const int f0 = other(), f1 = other();
        c.values = {{f0, s[r0][f0]}, {f1, s[r1][f1]}, {g, s[r0][g]}, {g, s[r1][g]}};
        if (random() % 2) std::swap(c.values[2], c.values[3]);
        break;
    }
    default: {
        static constexpr ClueKind compare[] = {ClueKind::Less, ClueKind::Difference, ClueKind::Apart};
        c.kind = compare[random() % 3];
        c.by = numbered[random() % numbered.size()];
        const std::vector<Value> two = distinct(2, {});
        c.values = two;
        const auto& n = p.numbers[static_cast<std::size_t>(c.by)];
        const auto number = [&](Value x) { return n[static_cast<std::size_t>(s[RecordOf(s, x)][static_cast<std::size_t>(c.by)])]; };
        std::int64_t amount = number(two[0]) - number(two[1]);
        if (amount == 0 || random() % 3 == 0) amount = n[random() % R] - n[random() % R];
        if (amount == 0) amount = 1;
        if (c.kind == ClueKind::Apart && amount < 0) amount = -amount;
        if (c.kind != ClueKind::Less) c.amount = amount;
        break;
    }
    }
    return c;
}

// A random clue that holds in the solution.
inline PuzzleClue RandomTrueClue(const Puzzle& p, const Solution& s, std::mt19937& random) {
    for (;;) {
        PuzzleClue c = RandomClue(p, s, random);
        if (Holds(p, s, c)) return c;
    }
}

} // namespace testing_clues
