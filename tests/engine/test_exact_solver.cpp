// The exact solver against a brute force that tries every solution, on sampled clue sets of the
// small sizes, and on hand-made cases.
#include "engine/ExactSolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>

using engine::Clue;
using engine::Mark;
using engine::Solution;

namespace {

// Every solution of A attributes and R values: for each attribute after the first a permutation
// of the records, so record r holds value perm[a][r] of attribute a.
std::vector<Solution> AllSolutions(int A, int R) {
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

} // namespace
