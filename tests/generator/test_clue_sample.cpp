// The sampler of true clues: every draw holds for the hidden solution (by the independent check),
// is a clue a puzzle file accepts and a publisher would print, keeps to the asked kinds, and the
// share of plain facts is the asked one.
#include "generator/ClueSample.h"

#include "brute_force.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using engine::ClueKind;
using engine::PuzzleClue;
using engine::Value;
using generator::ClueSampler;
using generator::KindBit;

namespace {

// Gives the last attribute rising numbers and, from three attributes up, attribute 0 falling ones.
// The attributes between keep empty lists, so no comparison may go by them; without numbers the
// outer list itself stays empty.
engine::Puzzle Shape(int A, int R, bool numbers) {
    engine::Puzzle p;
    p.attributes = A;
    p.records = R;
    if (numbers) {
        p.numbers.assign(static_cast<std::size_t>(A), {});
        // Values 0 to 3 get 1990, 1993, 2002 and 2017, so neighbours lie 3, 9 and 15 apart and an
        // amount can't be mistaken for a distance in value indexes.
        for (int v = 0; v < R; ++v) p.numbers[A - 1].push_back(1990 + 3 * v * v); // uneven gaps
        if (A >= 3)
            for (int v = 0; v < R; ++v) p.numbers[0].push_back(-v);            // descending
    }
    return p;
}

// Each attribute's column is a permutation over the records, so every value belongs to exactly one
// record.
engine::Solution RandomSolution(int A, int R, std::mt19937& rng) {
    std::vector<std::vector<int>> perm(static_cast<std::size_t>(A), std::vector<int>(static_cast<std::size_t>(R)));
    engine::Solution s(static_cast<std::size_t>(R), std::vector<int>(static_cast<std::size_t>(A)));
    for (int a = 0; a < A; ++a) {
        for (int v = 0; v < R; ++v) perm[a][v] = v;
        // Attribute 0 stays in record order, s[r][0] == r. Nothing is lost by it, since reordering
        // whole records gives the same solution.
        if (a > 0) std::shuffle(perm[a].begin(), perm[a].end(), rng);
        for (int r = 0; r < R; ++r) s[r][a] = perm[a][r];
    }
    return s;
}

// What the puzzle file requires of a clue, and what makes it worth printing; "" when it is fine.
std::string Fault(const engine::Puzzle& p, const engine::Solution& s, const PuzzleClue& c) {
    const int R = p.records;
    std::set<std::pair<int, int>> distinct;
    std::set<int> attributes, records;
    for (const Value& v : c.values) {
        // Must come before the lookup below, which indexes the solution by the attribute.
        if (v.attribute < 0 || v.attribute >= p.attributes || v.value < 0 || v.value >= R) return "value out of range";
        distinct.insert({v.attribute, v.value});
        attributes.insert(v.attribute);
        // Collects the distinct records behind the clue's values; the pair rule below needs their
        // number.
        for (int r = 0; r < R; ++r)
            if (s[r][v.attribute] == v.value) records.insert(r);
    }
    if (distinct.size() != c.values.size()) return "repeated value";
    const std::size_t n = c.values.size();
    switch (c.kind) {
    case ClueKind::Is:
    case ClueKind::Not:
        if (n != 2 || attributes.size() != 2) return "a fact needs two values of two attributes";
        break;
    case ClueKind::Either:
        // The first value is the one being placed, so 2 to 4 options make 3 to 5 values in all.
        if (n < 3 || n > 5) return "either needs 2 to 4 options";
        for (std::size_t i = 1; i < n; ++i)
            if (c.values[i].attribute == c.values[0].attribute) return "an option of a's own attribute";
        break;
    case ClueKind::Pair:
        if (n != 4 || records.size() != 2) return "a pair names two records";
        // Only values across the two halves are related to each other, so values 0 and 1 may share
        // an attribute, and so may 2 and 3.
        for (int f = 0; f < 2; ++f)
            for (int g = 2; g < 4; ++g)
                if (c.values[f].attribute == c.values[g].attribute) return "a pair relates values of one attribute";
        break;
    case ClueKind::Different:
        // More than R values can't all lie in different records, and values of a single attribute
        // always do, which would make the clue say nothing.
        if (n < 2 || static_cast<int>(n) > R || attributes.size() < 2) return "different: 2 to R values of two attributes";
        break;
    case ClueKind::Less:
    case ClueKind::Difference:
    case ClueKind::Apart:
        // The range of c.by is tested before it is used as an index. With no numbers at all the
        // size is 0, so every c.by is refused here.
        if (n != 2 || c.by < 0 || c.by >= static_cast<int>(p.numbers.size()) || p.numbers[c.by].empty())
            return "a comparison by an attribute without numbers";
        // Such a value's number is known from the table alone, without the solution.
        if (attributes.count(c.by)) return "a comparison of a value of its own attribute";
        // Holds tests number(v[0]) - number(v[1]) == amount, so -3 for two values is the same clue
        // as 3 with them swapped; only the positive form is accepted.
        if (c.kind == ClueKind::Difference && c.amount <= 0) return "difference said the other way round";
        if (c.kind == ClueKind::Apart && c.amount <= 0) return "apart without an amount";
        if (c.kind == ClueKind::Less && c.amount != 0) return "less with an amount";
        break;
    case ClueKind::Cell: return "a cell clue";
    }
    // Comes last because Holds indexes the values and the numbers without checking them; the cases
    // above have established the counts and ranges it needs.
    return brute_force::Holds(p, s, c) ? "" : "false for the solution";
}

TEST(ClueSample, EveryDrawIsTrueWellFormedAndOfTheAskedKinds) {
    std::mt19937 rng(5);
    const int sizes[][2] = {{2, 2}, {2, 5}, {3, 4}, {4, 3}, {5, 6}, {7, 9}};
    for (const auto& size : sizes)
        for (bool numbers : {false, true})
            for (generator::KindSet kinds : {generator::AllKinds, generator::KindSet(KindBit(ClueKind::Pair) | KindBit(ClueKind::Apart)),
                                             generator::FactKinds}) {
                const engine::Puzzle p = Shape(size[0], size[1], numbers);
                const engine::Solution s = RandomSolution(size[0], size[1], rng);
                const ClueSampler sampler(p, s, kinds, 0.25);
                // Comparisons need numbers, so without them the set of Pair and Apart shrinks to
                // Pair alone.
                const generator::KindSet expected = numbers ? kinds : kinds & ~generator::ComparisonKinds;
                ASSERT_EQ(sampler.Drawable(), expected);
                std::map<ClueKind, int> seen;
                for (int i = 0; i < 400; ++i) {
                    // The second modulo keeps the value inside small shapes. Attributes reach at
                    // most 2 even in the 7 x 9 shape, and braces fix the order of the two rng
                    // calls.
                    const Value about{static_cast<int>(rng() % 3u) % size[0], static_cast<int>(rng() % 9u) % size[1]};
                    // Of the 400 draws, 200 are free, 100 ask for a fact about the value and 100
                    // for a clue that isn't one. Where the kind set can't meet the request, the
                    // draw must still stay within the set.
                    const PuzzleClue c = i % 2 ? sampler.Draw(rng) : sampler.DrawAbout(about, i % 4 == 0, rng);
                    ASSERT_TRUE(expected & KindBit(c.kind)) << size[0] << "x" << size[1] << " kind " << int(c.kind);
                    ASSERT_EQ(Fault(p, s, c), "") << size[0] << "x" << size[1] << " kind " << int(c.kind);
                    ++seen[c.kind];
                }
                for (ClueKind k : {ClueKind::Is, ClueKind::Not, ClueKind::Either, ClueKind::Pair, ClueKind::Different,
                                   ClueKind::Less, ClueKind::Difference, ClueKind::Apart})
                    if (expected & KindBit(k)) {
                        // A kind that never came up has no entry in the map, and operator[] then
                        // reads it as 0.
                        EXPECT_GT(seen[k], 0) << "kind " << int(k) << " never drawn";
                    }
            }
}

// Takes each of the 20 values through 30 draws, alternating the fact flag. With every kind
// drawable the flag decides each draw exactly, whatever share the sampler was built with.
TEST(ClueSample, ADrawAboutAValueNamesIt) {
    std::mt19937 rng(8);
    const engine::Puzzle p = Shape(4, 5, true);
    const engine::Solution s = RandomSolution(4, 5, rng);
    const ClueSampler sampler(p, s, generator::AllKinds, 0.25);
    for (int a = 0; a < 4; ++a)
        for (int v = 0; v < 5; ++v)
            for (int i = 0; i < 30; ++i) {
                const PuzzleClue c = sampler.DrawAbout({a, v}, i % 2 == 0, rng);
                EXPECT_NE(std::find(c.values.begin(), c.values.end(), Value{a, v}), c.values.end());
                EXPECT_EQ(generator::IsFact(c), i % 2 == 0);
            }
}

TEST(ClueSample, TheShareOfFactsIsTheAskedOne) {
    std::mt19937 rng(3);
    const engine::Puzzle p = Shape(5, 6, true);
    const engine::Solution s = RandomSolution(5, 6, rng);
    for (double share : {0.0, 0.25, 0.5, 1.0}) {
        const ClueSampler sampler(p, s, generator::AllKinds, share);
        int facts = 0;
        for (int i = 0; i < 4000; ++i) facts += generator::IsFact(sampler.Draw(rng));
        // The tolerance is 120 draws of 4000. For independent draws at a share of 0.5 the standard
        // deviation is about 0.008, so 0.03 leaves nearly four of them.
        EXPECT_NEAR(facts / 4000.0, share, 0.03) << share;
    }
    // Without fact kinds there are none, and with only fact kinds only they.
    const ClueSampler relational(p, s, generator::AllKinds & ~generator::FactKinds, 0.5);
    // The shares contradict the kind sets on purpose of the check: 0.5 with no fact kind, 0.0 with
    // nothing else. The flags passed in the loop do the same, and the kind set has to win each
    // time.
    const ClueSampler facts(p, s, generator::FactKinds, 0.0);
    for (int i = 0; i < 200; ++i) {
        EXPECT_FALSE(generator::IsFact(relational.Draw(rng)));
        EXPECT_FALSE(generator::IsFact(relational.Draw(true, rng)));
        EXPECT_TRUE(generator::IsFact(facts.Draw(rng)));
        EXPECT_TRUE(generator::IsFact(facts.DrawAbout({1, 2}, false, rng)));
    }
}

// With a single record all values belong together, so Not is false, Either has more than one hit,
// and Pair and Different lack a second record. Both sides of a comparison read the same number, so
// Less is false and the difference is 0, which Fault refuses as an amount. Is alone remains, even
// though the shape has numbers.
TEST(ClueSample, OneRecordAllowsOnlyIs) {
    std::mt19937 rng(1);
    const engine::Puzzle p = Shape(3, 1, true);
    const engine::Solution s = RandomSolution(3, 1, rng);
    const ClueSampler sampler(p, s, generator::AllKinds, 0.25);
    EXPECT_EQ(sampler.Drawable(), KindBit(ClueKind::Is));
    EXPECT_EQ(sampler.Draw(rng).kind, ClueKind::Is);
}

} // namespace
