// The board decides exactly the cells that the composer's own handler decides: random sessions
// picked to the end on both, compared cell by cell after every pick.
#include "generator/ClueBoard.h"
#include "generator/ClueSuggest.h"
#include "compose_session.h"

#include <gtest/gtest.h>

using generator::ClueBoard;
using generator::Cell;

namespace {

// Every triangle cell: decided and excluded alike on the board and on the composer's grid.
void ExpectSame(const ClueBoard& board, const puzzle::TForm2& f, const std::string& where) {
    ASSERT_EQ(board.OpenCount(), f.OpenCount) << where;
    for (int col = 1; col < f.GridSize; ++col)
        for (int row = 1; row < f.GridSize; ++row) {
            const std::string& m = f.StringGrid3.Cell(col, row);
            if (m == puzzle::OutsideMark) continue;
            ASSERT_EQ(board.IsDecided({col, row}), m != " " && m != "Y") << where << " cell " << col << "," << row;
            ASSERT_EQ(board.IsExcluded({col, row}), puzzle::IsNoMark(m)) << where << " cell " << col << "," << row;
            ASSERT_EQ(board.IsSolution({col, row}), m == "Y" || puzzle::IsYesMark(m)) << where;
        }
}

struct Size {
    int A, R, sessions;
};

TEST(ClueBoard, DecidesWhatTheComposerDecidesAfterEveryPick) {
    const Size sizes[] = {{2, 1, 2}, {2, 5, 6}, {2, 9, 4}, {3, 1, 2}, {3, 3, 10}, {3, 4, 10}, {4, 4, 8},
                          {5, 5, 6}, {6, 6, 4}, {7, 1, 2}, {7, 3, 4}, {7, 9, 4}};
    for (const Size& s : sizes)
        for (int seed = 1; seed <= s.sessions; ++seed) {
            auto program = session::Start(s.A, s.R, static_cast<std::uint32_t>(seed));
            puzzle::TForm2& f = program->Form2;
            ClueBoard board = *generator::ComposerBoard(f);
            const std::string name = std::to_string(s.A) + "x" + std::to_string(s.R) + " seed " + std::to_string(seed);
            ExpectSame(board, f, name + " after zacni");
            std::mt19937 rng(static_cast<std::uint32_t>(seed));
            for (int pick = 1; f.OpenCount > 0; ++pick) {
                const std::vector<Cell> open = session::OpenCells(f);
                const Cell c = open[rng() % open.size()];
                f.StringGrid3MouseUp(puzzle::MouseButton::Left, {}, c.col, c.row);
                ASSERT_TRUE(board.Pick(c));
                ExpectSame(board, f, name + " pick " + std::to_string(pick));
                // The grid read back gives the same board.
                if (pick % 5 == 0) ExpectSame(*generator::ComposerBoard(f), f, name + " read back");
            }
            EXPECT_TRUE(board.Done());
            EXPECT_FALSE(board.Pick({1, 1})) << "a decided cell picks nothing";
        }
}

// Clues given in another order end on the same decisions (what the search relies on).
TEST(ClueBoard, TheOrderOfThePicksDoesNotMatter) {
    for (int seed = 1; seed <= 6; ++seed) {
        auto program = session::Start(6, 7, static_cast<std::uint32_t>(seed));
        const ClueBoard start = *generator::ComposerBoard(program->Form2);
        std::vector<Cell> picks = session::OpenCells(program->Form2);
        std::mt19937 rng(static_cast<std::uint32_t>(seed));
        std::shuffle(picks.begin(), picks.end(), rng);
        picks.resize(40);
        const ClueBoard forward = generator::AfterPicks(start, picks);
        std::reverse(picks.begin(), picks.end());
        const ClueBoard backward = generator::AfterPicks(start, picks);
        ASSERT_EQ(forward.DecidedCount(), backward.DecidedCount());
        for (const Cell& c : forward.OpenCells()) EXPECT_FALSE(backward.IsDecided(c));
    }
}

} // namespace
