// The exact solver against a brute force that tries every solution, on sampled clue sets of the
// small sizes, and on hand-made cases.
#include "engine/ExactSolver.h"
#include "random_clues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <map>
#include <random>
#include <set>

using engine::Clue;
using engine::ClueKind;
using engine::Mark;
using engine::Puzzle;
using engine::PuzzleClue;
using engine::Solution;
using engine::Value;
using testing_clues::AllSolutions;
using testing_clues::Holds;

namespace {

// The brute force's own reading of a cell: the column of value v of attribute a >= 1 is
// (a-1)*R+v+1; the row of value v of attribute 0 is v+1, of attribute a >= 2 (A-a)*R+v+1.
bool YesIn(int A, int R, const Solution& s, int col, int row) {
    const int ca = (col - 1) / R + 1, cv = (col - 1) % R;
    for (int ra = 0; ra < A; ++ra) {
        if (ra == 1) continue;
        const int first = ra == 0 ? 1 : (A - ra) * R + 1;
        if (row < first || row >= first + R) continue;
        for (const auto& record : s)
            if (record[ca] == cv) return record[ra] == row - first;
    }
    ADD_FAILURE() << "no attribute for row " << row;
    return false;
}

bool Agrees(int A, int R, const Solution& s, const std::vector<Clue>& clues, int skip = -1) {
    for (std::size_t i = 0; i < clues.size(); ++i)
        if (static_cast<int>(i) != skip && YesIn(A, R, s, clues[i].col, clues[i].row) != (clues[i].mark == Mark::Yes))
            return false;
    return true;
}

std::vector<std::pair<int, int>> Triangle(int A, int R) {
    std::vector<std::pair<int, int>> cells;
    for (int cb = 0; cb <= A - 2; ++cb)
        for (int rb = 0; cb + rb <= A - 2; ++rb)
            for (int x = 1; x <= R; ++x)
                for (int y = 1; y <= R; ++y) cells.emplace_back(cb * R + x, rb * R + y);
    return cells;
}

struct Size {
    int A, R;
};

class AgainstBruteForce : public ::testing::TestWithParam<Size> {};

TEST_P(AgainstBruteForce, CountSolutionsAndRedundantClues) {
    const int A = GetParam().A, R = GetParam().R;
    const std::vector<Solution> all = AllSolutions(A, R);
    const auto cells = Triangle(A, R);
    std::mt19937 random(static_cast<unsigned>(A * 10 + R));
    for (int sample = 0; sample < 250; ++sample) {
        // Half the samples agree with a planted solution (so they have one), the others have
        // random marks and often none.
        const Solution& planted = all[random() % all.size()];
        const bool fromPlanted = sample % 2 == 0;
        std::vector<std::pair<int, int>> shuffled = cells;
        std::shuffle(shuffled.begin(), shuffled.end(), random);
        shuffled.resize(random() % (cells.size() + 1));
        std::vector<Clue> clues;
        for (auto [col, row] : shuffled) {
            const bool yes = fromPlanted ? YesIn(A, R, planted, col, row) : random() % R == 0;
            clues.push_back({col, row, yes ? Mark::Yes : Mark::No});
        }
        SCOPED_TRACE("A=" + std::to_string(A) + " R=" + std::to_string(R) + " sample " + std::to_string(sample));

        std::vector<const Solution*> agreeing;
        for (const Solution& s : all)
            if (Agrees(A, R, s, clues)) agreeing.push_back(&s);

        const engine::ExactResult result = engine::SolveExact(A, R, clues, 2);
        ASSERT_EQ(result.solutions, std::min<int>(2, static_cast<int>(agreeing.size())));
        ASSERT_EQ(result.found.size(), static_cast<std::size_t>(result.solutions));
        for (const Solution& s : result.found) {
            EXPECT_TRUE(Agrees(A, R, s, clues));
            for (const Clue& c : clues) EXPECT_EQ(engine::Satisfies(A, R, s, c), Agrees(A, R, s, {c}));
        }
        if (result.solutions == 2) {
            EXPECT_NE(result.found[0], result.found[1]);
        }
        if (result.solutions == 1) {
            EXPECT_EQ(result.found[0], *agreeing[0]);
        }

        // A clue is redundant when every solution of the others agrees with it.
        std::vector<int> expected;
        for (std::size_t i = 0; i < clues.size(); ++i) {
            bool implied = true;
            for (const Solution& s : all)
                if (Agrees(A, R, s, clues, static_cast<int>(i)) && !Agrees(A, R, s, {clues[i]})) implied = false;
            if (implied) expected.push_back(static_cast<int>(i));
        }
        EXPECT_EQ(engine::RedundantClues(A, R, clues), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Small, AgainstBruteForce,
                         ::testing::Values(Size{2, 1}, Size{2, 2}, Size{2, 3}, Size{3, 1}, Size{3, 2}, Size{3, 3},
                                           Size{4, 1}, Size{4, 2}, Size{4, 3}),
                         [](const auto& size) { return "A" + std::to_string(size.param.A) + "R" + std::to_string(size.param.R); });

// A second, independent solver for the larger sizes: the records are filled attribute by
// attribute, and every pairing with the attributes already placed is checked against the clues.
class Backtracking {
public:
    Backtracking(int A, int R, const std::vector<Clue>& clues) : A_(A), R_(R), s_(R, std::vector<int>(A, -1)) {
        // rel[a][b][v][w]: 1 the clue says together, 2 apart, 0 no clue (a > b).
        rel_.assign(A * A * R * R, 0);
        for (const Clue& c : clues) {
            int ca = (c.col - 1) / R + 1, cv = (c.col - 1) % R;
            const int rb = (c.row - 1) / R;
            int ra = rb == 0 ? 0 : A - rb, rv = (c.row - 1) % R;
            if (ca < ra) std::swap(ca, ra), std::swap(cv, rv);
            int& r = at(ca, ra, cv, rv);
            const int mark = c.mark == Mark::Yes ? 1 : 2;
            r = r == 0 || r == mark ? mark : 3; // 3: both, never possible
        }
        for (int r = 0; r < R; ++r) s_[r][0] = r;
    }
    int Count(int limit) {
        limit_ = limit;
        found_ = 0;
        used_.assign(R_, false);
        Place(1, 0);
        return found_;
    }

private:
    int& at(int a, int b, int v, int w) { return rel_[((a * A_ + b) * R_ + v) * R_ + w]; }
    bool Fits(int a, int r, int v) {
        for (int b = 0; b < a; ++b)
            for (int w = 0; w < R_; ++w) {
                const int m = at(a, b, v, w);
                const bool together = s_[r][b] == w;
                if (m == 3 || (m == 1 && !together) || (m == 2 && together)) return false;
            }
        return true;
    }
    void Place(int a, int r) {
        if (found_ >= limit_) return;
        if (a == A_) {
            ++found_;
            return;
        }
        if (r == R_) {
            std::vector<bool> saved = used_;
            used_.assign(R_, false);
            Place(a + 1, 0);
            used_ = saved;
            return;
        }
        for (int v = 0; v < R_; ++v) {
            if (used_[v] || !Fits(a, r, v)) continue;
            used_[v] = true;
            s_[r][a] = v;
            Place(a, r + 1);
            used_[v] = false;
        }
    }

    int A_, R_, limit_ = 2, found_ = 0;
    std::vector<std::vector<int>> s_;
    std::vector<int> rel_;
    std::vector<bool> used_;
};

TEST(ExactSolver, AgreesWithBacktrackingOnLargerSizes) {
    for (auto [A, R] : {std::pair{5, 4}, std::pair{4, 6}, std::pair{6, 3}, std::pair{7, 2}, std::pair{6, 5}, std::pair{7, 4}}) {
        std::mt19937 random(static_cast<unsigned>(A * 100 + R));
        const auto cells = Triangle(A, R);
        for (int sample = 0; sample < 12; ++sample) {
            Solution planted(R, std::vector<int>(A));
            for (int a = 0; a < A; ++a) {
                std::vector<int> order(R);
                std::iota(order.begin(), order.end(), 0);
                if (a > 0) std::shuffle(order.begin(), order.end(), random);
                for (int r = 0; r < R; ++r) planted[r][a] = order[r];
            }
            std::vector<std::pair<int, int>> shuffled = cells;
            std::shuffle(shuffled.begin(), shuffled.end(), random);
            const int tenths[] = {1, 2, 3, 5};
            shuffled.resize(cells.size() * tenths[sample % 4] / 10);
            std::vector<Clue> clues;
            for (auto [col, row] : shuffled) clues.push_back({col, row, YesIn(A, R, planted, col, row) ? Mark::Yes : Mark::No});
            SCOPED_TRACE("A=" + std::to_string(A) + " R=" + std::to_string(R) + " sample " + std::to_string(sample));

            const int count = Backtracking(A, R, clues).Count(2);
            const engine::ExactResult result = engine::SolveExact(A, R, clues, 2);
            ASSERT_EQ(result.solutions, count);
            for (const Solution& s : result.found) EXPECT_TRUE(Agrees(A, R, s, clues));
            if (count != 1) continue;
            std::vector<int> expected;
            for (std::size_t i = 0; i < clues.size(); ++i) {
                std::vector<Clue> flipped = clues;
                flipped[i].mark = clues[i].mark == Mark::Yes ? Mark::No : Mark::Yes;
                if (Backtracking(A, R, flipped).Count(1) == 0) expected.push_back(static_cast<int>(i));
            }
            EXPECT_EQ(engine::RedundantClues(A, R, clues), expected);
        }
    }
}

// Yes cells of a solution, checked against the brute force's reading of every triangle cell.
TEST(ExactSolver, YesCellsAreTheYesCellsInOrder) {
    for (auto [A, R] : {std::pair{3, 3}, std::pair{4, 2}, std::pair{7, 3}}) {
        Solution s(static_cast<std::size_t>(R), std::vector<int>(static_cast<std::size_t>(A)));
        for (int r = 0; r < R; ++r)
            for (int a = 0; a < A; ++a) s[r][a] = a == 0 ? r : ((a % 2 ? R - 1 - r : r) + a) % R; // turned, shifted
        std::vector<std::pair<int, int>> expected;
        for (auto cell : Triangle(A, R))
            if (YesIn(A, R, s, cell.first, cell.second)) expected.push_back(cell);
        std::sort(expected.begin(), expected.end(), engine::RowThenColumn);
        EXPECT_EQ(engine::YesCells(A, R, s), expected);
        EXPECT_EQ(engine::YesCells(A, R, s).size(), static_cast<std::size_t>(A * (A - 1) / 2 * R));
    }
}

// The full 7 x 9 board: no clues leave many solutions; the yes cells of one solution leave only
// it; one more yes in a column that already has one leaves none.
TEST(ExactSolver, LargeBoard) {
    const int A = 7, R = 9;
    EXPECT_EQ(engine::SolveExact(A, R, {}, 2).solutions, 2);
    // Multiplying by a number prime to 9 permutes the values.
    const int units[] = {1, 2, 4, 5, 7, 8, 1};
    Solution s(R, std::vector<int>(A));
    for (int r = 0; r < R; ++r)
        for (int a = 0; a < A; ++a) s[r][a] = a == 0 ? r : (units[a] * r + a) % R;
    std::vector<Clue> clues;
    for (auto [col, row] : engine::YesCells(A, R, s)) clues.push_back({col, row, Mark::Yes});
    const engine::ExactResult result = engine::SolveExact(A, R, clues, 2);
    ASSERT_EQ(result.solutions, 1);
    EXPECT_EQ(result.found[0], s);
    int r0 = 0;
    while (s[r0][1] != 0) ++r0;
    clues.push_back({1, (r0 + 1) % R + 1, Mark::Yes});
    EXPECT_EQ(engine::SolveExact(A, R, clues, 2).solutions, 0);
}

TEST(ExactSolver, OutOfRangeInputLeavesNoSolution) {
    EXPECT_EQ(engine::SolveExact(8, 3, {}, 2).solutions, 0);
    EXPECT_EQ(engine::SolveExact(3, 10, {}, 2).solutions, 0);
    EXPECT_EQ(engine::SolveExact(3, 2, {{4, 3, Mark::No}}, 2).solutions, 0); // outside the triangle
    EXPECT_EQ(engine::SolveExact(3, 2, {{0, 1, Mark::No}}, 2).solutions, 0);
    EXPECT_TRUE(engine::RedundantClues(1, 2, {{1, 1, Mark::Yes}}).empty());
}


// Clues of every kind -----------------------------------------------------------------------------

// Whether a clue of any kind holds: cells read by the brute force, the others by random_clues.h.
bool HoldsAny(const Puzzle& p, const Solution& s, const PuzzleClue& c) {
    return c.kind == ClueKind::Cell ? YesIn(p.attributes, p.records, s, c.cell.col, c.cell.row) == (c.cell.mark == Mark::Yes)
                                    : Holds(p, s, c);
}

bool AgreesAll(const Puzzle& p, const Solution& s, int skip = -1) {
    for (std::size_t i = 0; i < p.clues.size(); ++i)
        if (static_cast<int>(i) != skip && !HoldsAny(p, s, p.clues[i])) return false;
    return true;
}

// A puzzle of A x R with a random frame and a planted solution: k clues, each a true relational
// clue, any relational clue (often false) or a cell clue of either mark.
Puzzle RandomPuzzle(int A, int R, std::size_t k, std::mt19937& random, Solution& planted) {
    Puzzle p = testing_clues::RandomFrame(A, R, random);
    planted = testing_clues::RandomSolution(A, R, random);
    const auto cells = Triangle(A, R);
    while (p.clues.size() < k) {
        switch (random() % 4) {
        case 0: p.clues.push_back(testing_clues::RandomClue(p, planted, random)); break;
        case 1: {
            const auto [col, row] = cells[random() % cells.size()];
            const bool yes = random() % 3 == 0 ? YesIn(A, R, planted, col, row) : random() % R == 0;
            p.clues.push_back(PuzzleClue::FromCell({col, row, yes ? Mark::Yes : Mark::No}));
            break;
        }
        default: p.clues.push_back(testing_clues::RandomTrueClue(p, planted, random)); break;
        }
    }
    return p;
}

class RelationalAgainstBruteForce : public ::testing::TestWithParam<Size> {};

TEST_P(RelationalAgainstBruteForce, CountsSecondSolutionsAndRedundantClues) {
    const int A = GetParam().A, R = GetParam().R;
    const std::vector<Solution> all = AllSolutions(A, R);
    std::mt19937 random(static_cast<unsigned>(A * 10 + R + 7));
    const int samples = A * R >= 16 ? 60 : 200;
    for (int sample = 0; sample < samples; ++sample) {
        Solution planted;
        const Puzzle p = RandomPuzzle(A, R, random() % (A * R / 2 + 4), random, planted);
        SCOPED_TRACE("A=" + std::to_string(A) + " R=" + std::to_string(R) + " sample " + std::to_string(sample));

        std::vector<const Solution*> agreeing;
        for (const Solution& s : all)
            if (AgreesAll(p, s)) agreeing.push_back(&s);
        const engine::ExactResult result = engine::SolveExact(p, 2);
        ASSERT_EQ(result.solutions, std::min<int>(2, static_cast<int>(agreeing.size())));
        ASSERT_EQ(result.found.size(), static_cast<std::size_t>(result.solutions));
        for (const Solution& s : result.found) EXPECT_TRUE(AgreesAll(p, s));
        if (result.solutions == 2) {
            EXPECT_NE(result.found[0], result.found[1]);
        }
        if (result.solutions == 1) {
            EXPECT_EQ(result.found[0], *agreeing[0]);
        }

        // Satisfies against the independent reading, on the planted and on a random solution.
        const Solution* const judged[] = {&planted, &all[random() % all.size()]};
        for (const Solution* s : judged)
            for (const PuzzleClue& c : p.clues) EXPECT_EQ(engine::Satisfies(p, *s, c), HoldsAny(p, *s, c));

        std::vector<int> expected;
        for (std::size_t i = 0; i < p.clues.size(); ++i) {
            bool implied = true;
            for (const Solution& s : all)
                if (AgreesAll(p, s, static_cast<int>(i)) && !HoldsAny(p, s, p.clues[i])) implied = false;
            if (implied) expected.push_back(static_cast<int>(i));
        }
        EXPECT_EQ(engine::RedundantClues(p), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Small, RelationalAgainstBruteForce,
                         ::testing::Values(Size{2, 1}, Size{2, 3}, Size{3, 2}, Size{3, 3}, Size{2, 5}, Size{4, 2},
                                           Size{3, 4}, Size{4, 3}),
                         [](const auto& size) { return "A" + std::to_string(size.param.A) + "R" + std::to_string(size.param.R); });

// Each kind alone and its opposite, by the brute force: the solver's count of the clue and of the
// clue's opposite (a clue is redundant beside a clue that is its own opposite's contradiction).
TEST(ExactSolver, EveryKindAndItsOppositeAgainstBruteForce) {
    const int A = 3, R = 4;
    const std::vector<Solution> all = AllSolutions(A, R);
    std::mt19937 random(99);
    std::map<ClueKind, int> tried;
    for (int sample = 0; sample < 400; ++sample) {
        Solution planted;
        Puzzle p = RandomPuzzle(A, R, 0, random, planted);
        p.clues = {testing_clues::RandomClue(p, planted, random)};
        ++tried[p.clues[0].kind];
        int holding = 0;
        for (const Solution& s : all) holding += Holds(p, s, p.clues[0]);
        SCOPED_TRACE("sample " + std::to_string(sample));
        EXPECT_EQ(engine::SolveExact(p, 2).solutions, std::min(holding, 2));
        // One clue is redundant only when it always holds.
        EXPECT_EQ(engine::RedundantClues(p).size(), holding == static_cast<int>(all.size()) ? 1u : 0u);
        // The clue twice: the second copy is implied by the first, and the other way round.
        p.clues.push_back(p.clues[0]);
        EXPECT_EQ(engine::RedundantClues(p), (std::vector<int>{0, 1}));
    }
    for (ClueKind k : {ClueKind::Is, ClueKind::Not, ClueKind::Either, ClueKind::Pair, ClueKind::Different, ClueKind::Less,
                       ClueKind::Difference, ClueKind::Apart})
        EXPECT_GT(tried[k], 10) << static_cast<int>(k);
}

// A plain search for the larger sizes: the records are filled attribute by attribute and record by
// record, and every clue is judged on what is placed so far, in three truths (holds, fails, not
// known yet); a branch ends as soon as some clue has the wrong truth.
class PlainSearch {
public:
    // wanted[i]: whether clue i must hold (false: its opposite must).
    PlainSearch(const Puzzle& p, std::vector<bool> wanted)
        : p_(p), A_(p.attributes), R_(p.records), wanted_(std::move(wanted)),
          s_(static_cast<std::size_t>(R_), std::vector<int>(static_cast<std::size_t>(A_), -1)),
          row_(static_cast<std::size_t>(A_), std::vector<int>(static_cast<std::size_t>(R_), -1)) {
        for (int r = 0; r < R_; ++r) s_[r][0] = r, row_[0][r] = r;
        for (const PuzzleClue& c : p.clues) {
            std::vector<Value> v = c.values;
            if (c.kind == ClueKind::Cell) {
                const auto cp = engine::PairOfCell(A_, R_, c.cell.col, c.cell.row);
                v = {{cp.colAttribute, cp.colValue}, {cp.rowAttribute, cp.rowValue}};
            }
            values_.push_back(v);
        }
    }
    int Count(int limit) {
        limit_ = limit;
        found_ = 0;
        Place(1, 0);
        return found_;
    }

private:
    enum Truth { No, Yes, Unknown };
    static Truth Not(Truth t) { return t == Unknown ? Unknown : t == Yes ? No : Yes; }
    static Truth And(Truth x, Truth y) { return x == No || y == No ? No : x == Yes && y == Yes ? Yes : Unknown; }
    static Truth Xor(Truth x, Truth y) { return x == Unknown || y == Unknown ? Unknown : x != y ? Yes : No; }

    int RowOfValue(Value x) const { return row_[x.attribute][x.value]; } // -1: not placed yet
    Truth Same(Value x, Value y) const {
        const int rx = RowOfValue(x), ry = RowOfValue(y);
        if (rx >= 0 && ry >= 0) return rx == ry ? Yes : No;
        // An unplaced value of the attribute being placed goes to a record after those filled.
        if (rx >= 0 && ry < 0 && y.attribute == a_ && rx < r_) return No;
        if (ry >= 0 && rx < 0 && x.attribute == a_ && ry < r_) return No;
        return Unknown;
    }
    Truth Judge(std::size_t i) const {
        const PuzzleClue& c = p_.clues[i];
        const std::vector<Value>& v = values_[i];
        switch (c.kind) {
        case ClueKind::Cell: return c.cell.mark == Mark::Yes ? Same(v[0], v[1]) : Not(Same(v[0], v[1]));
        case ClueKind::Is: return Same(v[0], v[1]);
        case ClueKind::Not: return Not(Same(v[0], v[1]));
        case ClueKind::Either: {
            int yes = 0, unknown = 0;
            for (std::size_t k = 1; k < v.size(); ++k) {
                const Truth t = Same(v[0], v[k]);
                yes += t == Yes, unknown += t == Unknown;
            }
            return yes > 1 ? No : unknown > 0 ? Unknown : yes == 1 ? Yes : No;
        }
        case ClueKind::Pair: return Xor(And(Same(v[0], v[2]), Same(v[1], v[3])), And(Same(v[0], v[3]), Same(v[1], v[2])));
        case ClueKind::Different: {
            Truth all = Yes;
            for (std::size_t x = 0; x < v.size(); ++x)
                for (std::size_t y = 0; y < x; ++y) all = And(all, Not(Same(v[x], v[y])));
            return all;
        }
        default: {
            const int ra = RowOfValue(v[0]), rb = RowOfValue(v[1]);
            if (ra < 0 || rb < 0) return Unknown;
            const int ka = s_[ra][c.by], kb = s_[rb][c.by];
            if (ka < 0 || kb < 0) return Unknown;
            const auto& n = p_.numbers[c.by];
            const std::int64_t na = n[ka], nb = n[kb];
            return (c.kind == ClueKind::Less ? na < nb : c.kind == ClueKind::Difference ? na - nb == c.amount
                                                                                       : na - nb == c.amount || nb - na == c.amount)
                       ? Yes
                       : No;
        }
        }
    }
    bool Possible() const {
        for (std::size_t i = 0; i < p_.clues.size(); ++i) {
            const Truth t = Judge(i);
            if (t != Unknown && (t == Yes) != wanted_[i]) return false;
        }
        return true;
    }
    void Place(int a, int r) {
        if (found_ >= limit_) return;
        if (a == A_) {
            ++found_;
            return;
        }
        if (r == R_) return Place(a + 1, 0);
        for (int v = 0; v < R_; ++v) {
            if (row_[a][v] >= 0) continue;
            s_[r][a] = v, row_[a][v] = r, a_ = a, r_ = r + 1;
            if (Possible()) Place(a, r + 1);
            s_[r][a] = -1, row_[a][v] = -1, a_ = a, r_ = r;
        }
    }

    const Puzzle& p_;
    int A_, R_, limit_ = 2, found_ = 0;
    std::vector<bool> wanted_;
    std::vector<std::vector<Value>> values_;
    Solution s_;                        // [record][attribute], -1 not placed
    std::vector<std::vector<int>> row_; // [attribute][value]: its record, -1 not placed
    int a_ = 1, r_ = 0;                 // placing attribute a_, records before r_ are filled
};

// At 7 x 9 the plain search needs help: "is" clues tie the first attributes to the records, and
// the relational clues work out the last three.
TEST(ExactSolver, RelationalAgreesWithPlainSearchOnLargerSizes) {
    for (auto [A, R] : {std::pair{5, 4}, std::pair{4, 6}, std::pair{6, 3}, std::pair{7, 3}, std::pair{5, 5}, std::pair{7, 9}}) {
        std::mt19937 random(static_cast<unsigned>(A * 100 + R));
        const int samples = A * R > 40 ? 4 : 6, tied = A * R > 40 ? A - 3 : 0;
        for (int sample = 0; sample < samples; ++sample) {
            Solution planted;
            Puzzle p = RandomPuzzle(A, R, 0, random, planted);
            for (int a = 1; a <= tied; ++a)
                for (int r = 0; r < R; ++r) p.clues.push_back({ClueKind::Is, {}, {{0, r}, {a, planted[r][a]}}, -1, 0});
            // True clues until one solution is left, then (every other sample) one false clue.
            while (engine::SolveExact(p, 2).solutions > 1) p.clues.push_back(testing_clues::RandomTrueClue(p, planted, random));
            if (sample % 2) p.clues.insert(p.clues.begin() + random() % p.clues.size(), testing_clues::RandomClue(p, planted, random));
            SCOPED_TRACE("A=" + std::to_string(A) + " R=" + std::to_string(R) + " sample " + std::to_string(sample) +
                         ", " + std::to_string(p.clues.size()) + " clues");
            const std::vector<bool> plain(p.clues.size(), true);
            const int count = PlainSearch(p, plain).Count(2);
            const engine::ExactResult result = engine::SolveExact(p, 2);
            ASSERT_EQ(result.solutions, count);
            for (const Solution& s : result.found) EXPECT_TRUE(AgreesAll(p, s));
            std::vector<int> expected;
            for (std::size_t i = 0; i < p.clues.size(); ++i) {
                std::vector<bool> opposite = plain;
                opposite[i] = false;
                if (PlainSearch(p, opposite).Count(1) == 0) expected.push_back(static_cast<int>(i));
            }
            EXPECT_EQ(engine::RedundantClues(p), expected);
        }
    }
}

// The cell clues of a puzzle give the same answers through the puzzle as through the cell-only
// functions, which the composer uses.
TEST(ExactSolver, CellCluesThroughThePuzzleAsThroughTheCells) {
    std::mt19937 random(5);
    for (auto [A, R] : {std::pair{3, 3}, std::pair{5, 4}, std::pair{7, 5}}) {
        const auto cells = Triangle(A, R);
        for (int sample = 0; sample < 20; ++sample) {
            const Solution planted = testing_clues::RandomSolution(A, R, random);
            Puzzle p;
            p.attributes = A, p.records = R;
            std::vector<Clue> clues;
            for (std::size_t k = random() % (cells.size() / 2 + 1); k > 0; --k) {
                const auto [col, row] = cells[random() % cells.size()];
                clues.push_back({col, row, YesIn(A, R, planted, col, row) != (random() % 20 == 0) ? Mark::Yes : Mark::No});
                p.clues.push_back(PuzzleClue::FromCell(clues.back()));
            }
            const engine::ExactResult cellsOnly = engine::SolveExact(A, R, clues, 2), puzzle = engine::SolveExact(p, 2);
            EXPECT_EQ(puzzle.solutions, cellsOnly.solutions);
            EXPECT_EQ(engine::RedundantClues(p), engine::RedundantClues(A, R, clues));
        }
    }
}

// A puzzle as published ones are (tests/cli/published.json, worked by hand there): Ana, Bor, Cene,
// Dora; prices 24 to 27; shiraz, port, merlot, rizling.
TEST(ExactSolver, PublishedStylePuzzleHasItsAnswer) {
    Puzzle p;
    p.attributes = 3, p.records = 4;
    p.numbers = {{}, {24, 25, 26, 27}, {}};
    p.clues = {{ClueKind::Pair, {}, {{0, 1}, {1, 1}, {2, 0}, {2, 1}}, -1, 0}, // of Bor and the one who paid 25: shiraz, port
               {ClueKind::Difference, {}, {{2, 2}, {0, 2}}, 1, 2},          // the merlot paid 2 more than Cene
               {ClueKind::Either, {}, {{0, 0}, {2, 1}, {2, 3}}, -1, 0},     // Ana: port or rizling
               {ClueKind::Less, {}, {{0, 3}, {0, 1}}, 1, 0}};               // Dora paid less than Bor
    const engine::ExactResult r = engine::SolveExact(p, 2);
    ASSERT_EQ(r.solutions, 1);
    EXPECT_EQ(r.found[0], (Solution{{0, 1, 1}, {1, 3, 0}, {2, 0, 3}, {3, 2, 2}}));
    EXPECT_TRUE(engine::RedundantClues(p).empty());
}

// Hand-worked: 3 people x 3 prices 10, 20, 30, and a third attribute without numbers.
TEST(ExactSolver, HandWorkedRelationalPuzzle) {
    Puzzle p;
    p.attributes = 3, p.records = 3;
    p.numbers = {{}, {10, 20, 30}, {}};
    const auto less = [](Value a, Value b) { return PuzzleClue{ClueKind::Less, {}, {a, b}, 1, 0}; };
    // Ana (0,0) paid less than Bor (0,1), Bor less than Cene (0,2): prices 10, 20, 30 in that order.
    p.clues = {less({0, 0}, {0, 1}), less({0, 1}, {0, 2})};
    engine::ExactResult r = engine::SolveExact(p, 2);
    ASSERT_EQ(r.solutions, 2); // the third attribute is still free
    for (const Solution& s : r.found) EXPECT_EQ(s[0][1] * 100 + s[1][1] * 10 + s[2][1], 12);
    // The one who paid 30 has value 2 of attribute 2; Ana's price and that of value 1 of attribute 2
    // are 10 apart: Ana has value 0 (price 10), so value 1 goes with price 20 (Bor).
    p.clues.push_back({ClueKind::Is, {}, {{1, 2}, {2, 2}}, -1, 0});
    p.clues.push_back({ClueKind::Apart, {}, {{0, 0}, {2, 1}}, 1, 10});
    r = engine::SolveExact(p, 2);
    ASSERT_EQ(r.solutions, 1);
    EXPECT_EQ(r.found[0], (Solution{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}));
    // None is implied: without Ana < Bor, prices 20, 10, 30 with values 0, 1, 2 fit; without Bor <
    // Cene, prices 10, 30, 20 with values 0, 2, 1; without the third, value 2 may be Ana's; without
    // the fourth, values 0 and 1 may change places.
    EXPECT_EQ(engine::RedundantClues(p), (std::vector<int>{}));
    // Cene paid 20 more than Ana: implied by the two comparisons; with it, each comparison is
    // implied by the other and this one (Ana 10, Cene 30 leave Bor 20).
    p.clues.push_back({ClueKind::Difference, {}, {{0, 2}, {0, 0}}, 1, 20});
    EXPECT_EQ(engine::RedundantClues(p), (std::vector<int>{0, 1, 4}));
    // A clue that does not fit leaves no solution.
    p.clues.push_back({ClueKind::Less, {}, {{0, 2}, {0, 0}}, 2, 0}); // attribute 2 has no numbers
    EXPECT_EQ(engine::SolveExact(p, 2).solutions, 0);
    EXPECT_TRUE(engine::RedundantClues(p).empty());
}

} // namespace
