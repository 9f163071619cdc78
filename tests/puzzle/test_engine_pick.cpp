// The engine's simulated pick, which works on a board alone, against the composer's own release
// handler: over random composing sessions up to 7 x 9, after every release the board equals the
// grid, the counters agree, and each decision is one proof line naming its cell and mark.
#include "engine/Derivation.h"
#include "scripted_draws.h"
#include "forms/Layout.h"
#include "forms/Program.h"
#include "forms/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// A program with A and R set, generic labels and a hidden solution drawn from the seed, and the
// composer started.
std::unique_ptr<puzzle::Program> StartedComposer(int A, int R, std::uint32_t seed) {
    auto program = std::make_unique<puzzle::Program>();
    puzzle::TMainform& main = program->Mainform;
    main.Edit1.Text = std::to_string(A);
    main.Edit2.Text = std::to_string(R);
    main.dimenzijeClick();
    main.Button5Click();
    std::mt19937 rng(seed);
    for (int pass = 0; pass <= 1000; ++pass) {
        test_support::Draws(main).Queue(static_cast<int>(rng() % static_cast<unsigned>(A - 1)));
        test_support::Draws(main).Queue(static_cast<int>(rng() % static_cast<unsigned>(R)));
        test_support::Draws(main).Queue(static_cast<int>(rng() % static_cast<unsigned>(R)));
    }
    main.Button3Click();
    program->Form2.Button1Click();
    return program;
}

// One session: releases on candidates mostly, now and then on any cell of the grid or on none,
// until every cell is decided.
void CheckSession(int A, int R, std::uint32_t seed) {
    SCOPED_TRACE("A = " + std::to_string(A) + ", R = " + std::to_string(R) + ", seed " + std::to_string(seed));
    auto program = StartedComposer(A, R, seed);
    puzzle::TForm2& composer = program->Form2;
    const puzzle::StringGrid& grid = composer.StringGrid3;
    engine::Board board = puzzle::BoardOf(grid, A, R);
    engine::ComposerCounts counts{composer.OpenCount, composer.GridChanged};
    ASSERT_EQ(board.Candidates(), counts.open);
    std::mt19937 rng(seed * 7919u + static_cast<std::uint32_t>(A * 10 + R));
    std::vector<engine::Decision> decided;
    int releases = 0;
    while (composer.OpenCount > 0) {
        ASSERT_LT(++releases, 5000);
        engine::Cell cell{-1, -1};
        const unsigned kind = rng() % 20;
        if (kind < 17) {
            std::vector<engine::Cell> candidates;
            for (int col = 1; col <= board.Last(); ++col)
                for (int row = 1; row <= board.Last(); ++row)
                    if (engine::IsCandidate(board.At(col, row))) candidates.push_back({col, row});
            ASSERT_FALSE(candidates.empty());
            cell = candidates[rng() % candidates.size()];
        } else if (kind < 19) {
            cell = {static_cast<int>(rng() % composer.GridSize), static_cast<int>(rng() % composer.GridSize)};
        }
        const int linesBefore = composer.Memo1.Count();
        const int complementsBefore = program->Mainform.ComplementCount;

        decided.clear();
        engine::SimulatePick(board, cell, counts, decided);
        composer.StringGrid3MouseUp(puzzle::MouseButton::Left, {}, cell.col, cell.row);

        ASSERT_TRUE(board == puzzle::BoardOf(grid, A, R)) << "release " << releases << " on " << cell.col << "," << cell.row;
        ASSERT_EQ(counts.open, composer.OpenCount);
        ASSERT_EQ(counts.changed, composer.GridChanged);
        ASSERT_EQ(composer.Memo1.Count() - linesBefore, static_cast<int>(decided.size()));
        int complements = 0;
        for (std::size_t i = 0; i < decided.size(); ++i) {
            const engine::Decision& d = decided[i];
            const std::string line = composer.Memo1.Get(linesBefore + static_cast<int>(i));
            const std::string name = puzzle::NameCell(engine::TextOf(d.mark), composer.StringGrid1, composer.StringGrid2,
                                                      d.cell.col, d.cell.row, R);
            const std::string start = puzzle::IntToStr(linesBefore + static_cast<long long>(i)) + ".  " + name + ")- ";
            ASSERT_EQ(line.substr(0, start.size()), start);
            complements += d.rule == engine::Rule::Complement;
        }
        ASSERT_EQ(program->Mainform.ComplementCount - complementsBefore, complements);
    }
    EXPECT_EQ(board.Candidates(), 0);
}

TEST(SimulatedPick, EqualsTheComposersReleaseOnRandomSessions) {
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        const int A = 2 + static_cast<int>(seed % 6), R = 1 + static_cast<int>(seed * 5 % 9);
        CheckSession(A, R, seed);
        if (testing::Test::HasFatalFailure()) return;
    }
}

TEST(SimulatedPick, EqualsTheComposersReleaseAtSevenByNine) {
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        CheckSession(7, 9, seed);
        if (testing::Test::HasFatalFailure()) return;
    }
}

} // namespace
