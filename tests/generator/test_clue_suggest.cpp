// "predlagaj" without the window: from random sessions with up to five picks of the author it
// finishes the composition, and what it did is checked against the composer's own handler: the
// proof's "IZBRANO" picks replayed on a fresh composer give the same grid, proof and counters,
// and leaving out any one suggested pick leaves cells undecided.
#include "generator/ClueSuggest.h"
#include "../puzzle/scripted_draws.h"
#include "forms/MainUnit.h"
#include "compose_session.h"

#include <gtest/gtest.h>

using generator::Cell;

namespace {

// Everything a pick can change, as text.
std::string Snapshot(const puzzle::Program& p) {
    const puzzle::TForm2& f = p.Form2;
    std::string s = f.Memo1.Text() + "|open=" + std::to_string(f.OpenCount) + "|step=" + std::to_string(f.StepCount) +
                    "|changed=" + std::to_string(f.GridChanged) + "|click=" + std::to_string(f.ClickCol) + "," +
                    std::to_string(f.ClickRow) + "|complement=" + std::to_string(p.Mainform.ComplementCount) +
                    "|edit4=" + p.Mainform.Edit4.Text + "|grid=";
    for (int col = 0; col < f.GridSize; ++col)
        for (int row = 0; row < f.GridSize; ++row) s += f.StringGrid3.Cell(col, row) + ";";
    return s;
}

int OpenAfter(int A, int R, std::uint32_t seed, const std::vector<Cell>& picks) {
    auto program = session::Start(A, R, seed);
    generator::PickThroughComposer(program->Form2, picks);
    return program->Form2.OpenCount;
}

struct Case {
    int A, R, sessions;
};

TEST(Suggest, FinishesAsClickedAndNoSuggestedPickCanBeLeftOut) {
    const Case cases[] = {{2, 1, 1}, {2, 6, 3}, {3, 1, 1}, {3, 3, 6}, {3, 4, 6}, {4, 4, 6}, {5, 5, 4},
                          {6, 6, 3}, {7, 1, 1}, {7, 4, 2}, {7, 9, 3}};
    for (const Case& c : cases)
        for (int seed = 1; seed <= c.sessions; ++seed) {
            const auto s = static_cast<std::uint32_t>(seed);
            const std::string name = std::to_string(c.A) + "x" + std::to_string(c.R) + " seed " + std::to_string(seed);
            auto program = session::Start(c.A, c.R, s);
            // From none to five picks of the author, spread over the sessions of the size.
            const int authorPicks = c.sessions > 1 ? (seed - 1) * 5 / (c.sessions - 1) : 0;
            const std::vector<Cell> author = session::AuthorPicks(program->Form2, authorPicks, s);
            const bool open = program->Form2.OpenCount > 0;
            test_support::Draws(program->Mainform).Queue(seed * 101 % generator::SeedRange);
            EXPECT_EQ(generator::Suggest(program->Form2), open) << name;
            ASSERT_EQ(program->Form2.OpenCount, 0) << name;

            const std::vector<Cell> chosen = session::ChosenCells(program->Form2);
            ASSERT_GE(chosen.size(), author.size()) << name;
            ASSERT_TRUE(std::equal(author.begin(), author.end(), chosen.begin())) << name << ": the author's picks come first";

            auto reference = session::Start(c.A, c.R, s);
            generator::PickThroughComposer(reference->Form2, chosen);
            EXPECT_EQ(Snapshot(*reference), Snapshot(*program)) << name;

            for (std::size_t i = author.size(); i < chosen.size(); ++i) {
                std::vector<Cell> without = chosen;
                without.erase(without.begin() + static_cast<std::ptrdiff_t>(i));
                EXPECT_GT(OpenAfter(c.A, c.R, s, without), 0) << name << ": pick " << i << " can be left out";
            }
        }
}

TEST(Suggest, TheSameSeedGivesTheSamePicks) {
    std::vector<Cell> first;
    for (int run = 0; run < 2; ++run) {
        auto program = session::Start(7, 9, 3);
        session::AuthorPicks(program->Form2, 2, 3);
        test_support::Draws(program->Mainform).Queue(1234);
        generator::Suggest(program->Form2);
        const std::vector<Cell> chosen = session::ChosenCells(program->Form2);
        if (run == 0) first = chosen;
        else EXPECT_EQ(first, chosen);
    }
    // The seed comes from the main window's generator: another number, other picks.
    auto program = session::Start(7, 9, 3);
    session::AuthorPicks(program->Form2, 2, 3);
    test_support::Draws(program->Mainform).Queue(4321);
    generator::Suggest(program->Form2);
    EXPECT_NE(first, session::ChosenCells(program->Form2));
}

TEST(Suggest, DoesNothingWhenNothingIsOpenOrWhenStopped) {
    // Before "zacni", and after the composition is finished (also in listing mode).
    puzzle::Program fresh;
    EXPECT_FALSE(generator::Suggest(fresh.Form2));
    EXPECT_EQ(fresh.Form2.Memo1.Text(), "\r\n");
    // "zacni" on counts the main window never set: 7 x 9 with every "Y" of row block 0 in its
    // first row, no whole hidden solution to finish.
    fresh.Form2.Button1Click();
    ASSERT_EQ(fresh.Form2.OpenCount, 1701);
    EXPECT_FALSE(generator::ComposerBoard(fresh.Form2).has_value());
    EXPECT_FALSE(generator::Suggest(fresh.Form2));
    EXPECT_EQ(fresh.Form2.OpenCount, 1701);

    auto program = session::Start(4, 4, 5);
    session::AuthorPicks(program->Form2, 3, 5);
    const std::string before = Snapshot(*program);
    generator::SearchControl control;
    control.cancel = true;
    test_support::Draws(program->Mainform).Queue(7);
    EXPECT_FALSE(generator::Suggest(program->Form2, {}, &control));
    EXPECT_EQ(Snapshot(*program), before) << "a stopped search leaves the work as it was";

    EXPECT_TRUE(generator::Suggest(program->Form2));
    const std::string done = Snapshot(*program);
    EXPECT_FALSE(generator::Suggest(program->Form2));
    program->Form2.Button2Click();
    const std::string listing = Snapshot(*program);
    EXPECT_FALSE(generator::Suggest(program->Form2));
    EXPECT_EQ(Snapshot(*program), listing);
    EXPECT_NE(done, listing);
}

} // namespace
