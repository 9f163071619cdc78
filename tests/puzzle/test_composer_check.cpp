// The composer's check on its state: which cells are clues, the hidden solution before and
// after listing, and that the check leaves the composer as it was.
#include "puzzle/ComposerCheck.h"
#include "forms/Program.h"

#include <gtest/gtest.h>

#include <memory>

using namespace puzzle;

namespace {

// A = 3, R = 3; attribute 1 presented as 2 0 1 and attribute 2 as 1 2 0: value v of attribute a
// goes with value PermTable[a-1][v] of attribute 0.
struct Composer {
    std::unique_ptr<Program> program = std::make_unique<Program>();
    TForm2& form = program->Form2;
    Composer() {
        auto& main = program->Mainform;
        main.AttrCount = 3;
        main.RecCount = 3;
        const int orders[2][3] = {{2, 0, 1}, {1, 2, 0}};
        for (int a = 0; a < 2; ++a)
            for (int v = 0; v < 3; ++v) main.PermTable[a][v] = static_cast<std::int16_t>(orders[a][v]);
        form.Button1Click();
    }
};

// Record r holds value v of attribute a where PermTable[a-1][v] == r.
const engine::Solution kHidden = {{0, 1, 2}, {1, 2, 0}, {2, 0, 1}};

TEST(ComposerCheck, NothingBeforeTheStart) {
    Program program;
    EXPECT_TRUE(ComposerClues(program.Form2).empty());
    EXPECT_TRUE(ComposerHiddenSolution(program.Form2).empty());
    EXPECT_EQ(CheckComposer(program.Form2).solutions, 0);
    EXPECT_EQ(CountComposerSolutions(program.Form2), -1);
}

TEST(ComposerCheck, CluesAreTheGivenMarksAndTheHiddenSolutionSurvivesListing) {
    Composer c;
    EXPECT_EQ(ComposerHiddenSolution(c.form), kHidden);
    EXPECT_TRUE(ComposerClues(c.form).empty());
    EXPECT_EQ(CountComposerSolutions(c.form), 2);
    // Attribute 1 value 0 is with attribute 0 value 2: cell (1, 3) holds a "Y".
    ASSERT_EQ(c.form.StringGrid3.Cell(1, 3), "Y");
    c.form.StringGrid3MouseUp(MouseButton::Left, {}, 1, 3); // "DA"
    c.form.StringGrid3MouseUp(MouseButton::Left, {}, 4, 1); // "NE"
    const std::vector<engine::Clue> expected = {{4, 1, engine::Mark::No}, {1, 3, engine::Mark::Yes}};
    EXPECT_EQ(ComposerClues(c.form), expected); // by row, then column; the derived marks are not clues

    const TForm2 before = c.form;
    const CheckResult r = CheckComposer(c.form);
    EXPECT_EQ(r.solutions, 2);
    EXPECT_EQ(c.form.StringGrid3.Cell(1, 3), before.StringGrid3.Cell(1, 3));
    EXPECT_EQ(c.form.Memo1.Count(), before.Memo1.Count());
    EXPECT_EQ(c.form.StepCount, before.StepCount);
    EXPECT_EQ(c.form.OpenCount, before.OpenCount);

    // Listing clears the "Y" cells; the hidden solution then comes from the presentation orders.
    while (c.form.OpenCount > 0)
        for (int col = 1; col <= 6 && c.form.OpenCount > 0; ++col)
            for (int row = 1; row <= 3; ++row) c.form.StringGrid3MouseUp(MouseButton::Left, {}, col, row);
    c.form.Button2Click();
    ASSERT_TRUE(c.form.ListingMode);
    EXPECT_EQ(ComposerHiddenSolution(c.form), kHidden);
}

} // namespace
