// The exact solver against a brute force that tries every solution, on sampled clue sets of the
// small sizes, and on hand-made cases.
#include "ExactSolver.h"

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
                         [](const auto& info) { return "A" + std::to_string(info.param.A) + "R" + std::to_string(info.param.R); });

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

} // namespace
