// Random puzzles of true clues on a random hidden solution, for the explaining solver's tests
// and its benchmark. Reads the solution on its own, apart from the solver's code.
#pragma once

#include "worked_puzzle.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <random>

namespace explain_test {

using engine::Puzzle;
using engine::Solution;

// The record of a value in the solution, and the number of `by` in it.
inline int RecordOf(const Solution& s, Value v) {
    for (std::size_t r = 0; r < s.size(); ++r)
        if (s[r][v.attribute] == v.value) return int(r);
    return -1;
}
inline std::int64_t NumberOf(const Puzzle& p, const Solution& s, Value v, int by) { return p.numbers[by][s[RecordOf(s, v)][by]]; }

inline Puzzle Blank(int A, int R) {
    Puzzle p;
    p.attributes = A;
    p.records = R;
    p.numbers.assign(std::size_t(A), {});
    return p;
}

// A random true clue of the kind on the hidden solution s (numbers for `by` must be set).
inline PuzzleClue RandomClue(std::mt19937& rng, const Puzzle& p, const Solution& s, ClueKind kind, int by) {
    const int A = p.attributes, R = p.records;
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    auto valueIn = [&](int record, int notAttribute) {
        int a;
        do a = pick(A);
        while (a == notAttribute);
        return Value{a, s[record][a]};
    };
    auto twoRecords = [&](int& r1, int& r2) {
        r1 = pick(R);
        do r2 = pick(R);
        while (r2 == r1);
    };
    int r1, r2;
    switch (kind) {
    case ClueKind::Is: {
        const Value x = valueIn(pick(R), -1);
        return Make(kind, {x, valueIn(RecordOf(s, x), x.attribute)});
    }
    case ClueKind::Not: {
        twoRecords(r1, r2);
        const Value x = valueIn(r1, -1);
        return Make(kind, {x, valueIn(r2, x.attribute)});
    }
    case ClueKind::Either: {
        const Value a = valueIn(pick(R), -1);
        std::vector<Value> v{a, valueIn(RecordOf(s, a), a.attribute)};
        const int options = 2 + pick(std::min(3, R - 1));
        while (int(v.size()) < options + 1) {
            int r;
            do r = pick(R);
            while (r == RecordOf(s, a));
            const Value o = valueIn(r, -1);
            if (std::find(v.begin(), v.end(), o) == v.end()) v.push_back(o);
        }
        std::shuffle(v.begin() + 1, v.end(), rng);
        return Make(kind, v);
    }
    case ClueKind::Pair: {
        twoRecords(r1, r2);
        const Value f0 = valueIn(r1, -1), f1 = valueIn(r2, -1);
        Value s0 = valueIn(r1, f0.attribute), s1 = valueIn(r2, f1.attribute);
        if (rng() % 2) std::swap(s0, s1);
        return Make(kind, {f0, f1, s0, s1});
    }
    case ClueKind::Different: {
        std::vector<int> records(static_cast<std::size_t>(R));
        std::iota(records.begin(), records.end(), 0);
        std::shuffle(records.begin(), records.end(), rng);
        std::vector<Value> v;
        const int count = 2 + pick(R - 1);
        for (int i = 0; i < count; ++i) v.push_back(valueIn(records[i], -1));
        return Make(kind, v);
    }
    default: {
        twoRecords(r1, r2);
        Value a = valueIn(r1, -1), b = valueIn(r2, -1);
        const std::int64_t na = NumberOf(p, s, a, by), nb = NumberOf(p, s, b, by);
        if (kind == ClueKind::Less) {
            if (na > nb) std::swap(a, b);
            return Make(kind, {a, b}, by);
        }
        return Make(kind, {a, b}, by, kind == ClueKind::Difference ? na - nb : std::llabs(na - nb));
    }
    }
}

inline constexpr ClueKind relational[] = {ClueKind::Is,   ClueKind::Not,        ClueKind::Either, ClueKind::Pair,
                                   ClueKind::Different, ClueKind::Less, ClueKind::Difference, ClueKind::Apart};

// `count` more random true clues of every kind; comparisons by the attribute with numbers.
inline void AddRandomClues(std::mt19937& rng, Puzzle& p, const Solution& hidden, int count) {
    int by = 0;
    while (p.numbers[by].empty()) ++by;
    for (int i = 0; i < count; ++i) {
        ClueKind kind = relational[rng() % std::size(relational)];
        if (p.records < 2) kind = ClueKind::Is;
        p.clues.push_back(RandomClue(rng, p, hidden, kind, by));
    }
}

// A random puzzle on a random hidden solution: numbers on one attribute, `count` true clues.
inline Puzzle RandomPuzzle(std::mt19937& rng, int A, int R, int count, Solution& hidden) {
    Puzzle p = Blank(A, R);
    hidden.assign(std::size_t(R), std::vector<int>(std::size_t(A)));
    for (int a = 0; a < A; ++a) {
        std::vector<int> perm(static_cast<std::size_t>(R));
        std::iota(perm.begin(), perm.end(), 0);
        if (a > 0) std::shuffle(perm.begin(), perm.end(), rng);
        for (int r = 0; r < R; ++r) hidden[r][a] = perm[r];
    }
    const int by = int(rng() % unsigned(A));
    for (int v = 0, n = -5 + int(rng() % 4); v < R; ++v, n += 1 + int(rng() % 3)) p.numbers[by].push_back(n);
    std::shuffle(p.numbers[by].begin(), p.numbers[by].end(), rng);
    AddRandomClues(rng, p, hidden, count);
    return p;
}

} // namespace explain_test
