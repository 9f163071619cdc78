// The composer's check on its state: which cells are clues, the hidden solution before and
// after listing, and that the check leaves the composer as it was.
#include "puzzle/ComposerCheck.h"
#include "forms/Program.h"

#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <random>
#include <string>

using namespace puzzle;

namespace {

// A = 3, R = 3; attribute 1 presented as 2 0 1 and attribute 2 as 1 2 0: value v of attribute a
// goes with value PermTable[a-1][v] of attribute 0.
struct Composer {
    std::unique_ptr<Program> program = std::make_unique<Program>();
    TForm2& form = program->Form2;
    // With `labelled`, the values are named A1 .. C3 (else they are all empty).
    explicit Composer(bool labelled = false) {
        auto& main = program->Mainform;
        main.AttrCount = 3;
        main.RecCount = 3;
        if (labelled)
            for (int a = 0; a < 3; ++a)
                for (int v = 0; v < 3; ++v) main.StringGrid2.SetCell(a, v, std::string(1, static_cast<char>('A' + a)) + std::to_string(v + 1));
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

// Picks until the grid is decided, by column, then row.
void Decide(TForm2& form) {
    while (form.OpenCount > 0)
        for (int col = 1; col <= 6 && form.OpenCount > 0; ++col)
            for (int row = 1; row <= 6; ++row) form.StringGrid3MouseUp(MouseButton::Left, {}, col, row);
}

// The cells of the composition.
std::vector<std::pair<int, int>> ClueCells(const TForm2& form) {
    std::vector<std::pair<int, int>> cells;
    for (const engine::Clue& c : ComposerClues(form)) cells.emplace_back(c.col, c.row);
    return cells;
}

TEST(ComposerCheck, ListingKeepsTheWholeComposition) {
    Composer c(true);
    Decide(c.form);
    const std::vector<engine::Clue> composed = ComposerClues(c.form);
    ASSERT_GE(composed.size(), 2u);
    const CheckResult before = CheckComposer(c.form);
    ASSERT_EQ(before.solutions, 1);

    // Every clue listed, the first straight onto the "POGOJI" line: the grid shows none of them,
    // the composition still holds them all and the check says what it said.
    c.form.Button2Click();
    for (std::size_t i = 0; i < composed.size(); ++i) {
        if (i == 1) c.form.Button3Click();
        c.form.StringGrid3MouseUp(MouseButton::Left, {}, composed[i].col, composed[i].row);
        ASSERT_EQ(c.form.StringGrid3.Cell(composed[i].col, composed[i].row), " ");
        EXPECT_EQ(ComposerClues(c.form), composed);
    }
    EXPECT_EQ(c.form.Edit3.Text, "0");
    const CheckResult after = CheckComposer(c.form);
    EXPECT_EQ(after.solutions, before.solutions);
    EXPECT_EQ(after.redundant, before.redundant);
    EXPECT_EQ(CountComposerSolutions(c.form), 1);

    // "prenos" gives the solver the whole composition to judge by; its grid shows what the
    // composer's shows.
    TForm3& solver = c.program->Form3;
    solver.Button1Click();
    solver.Button2Click();
    EXPECT_EQ(solver.Clues, composed);
    EXPECT_EQ(solver.StringGrid3.Cell(composed[0].col, composed[0].row), " ");
}

// The listed clues are known by the names their proof lines give them: labels changed after
// listing leave them unknown, and the labels given back make them known again.
TEST(ComposerCheck, ListedCluesAreReadWithTheLabelsAsTheyAreNow) {
    Composer c(true);
    Decide(c.form);
    const std::vector<engine::Clue> composed = ComposerClues(c.form);
    c.form.Button2Click();
    for (const engine::Clue& clue : composed) c.form.StringGrid3MouseUp(MouseButton::Left, {}, clue.col, clue.row);
    ASSERT_EQ(ComposerClues(c.form), composed);
    const StringGrid columns = c.form.StringGrid1, rows = c.form.StringGrid2;
    for (int i = 0; i <= 10; ++i)
        for (int j = 0; j <= 10; ++j) {
            c.form.StringGrid1.SetCell(i, j, "");
            c.form.StringGrid2.SetCell(i, j, "");
        }
    EXPECT_TRUE(ComposerClues(c.form).empty());
    c.form.StringGrid1 = columns;
    c.form.StringGrid2 = rows;
    EXPECT_EQ(ComposerClues(c.form), composed);
}

TEST(ComposerCheck, AListedClueWhoseNameSeveralCellsShareIsNotKnown) {
    // Without labels every cell is "(,)": the proof cannot tell a listed clue's cell.
    Composer c;
    Decide(c.form);
    const std::vector<std::pair<int, int>> composed = ClueCells(c.form);
    c.form.Button2Click();
    EXPECT_EQ(ClueCells(c.form), composed);
    c.form.StringGrid3MouseUp(MouseButton::Left, {}, composed[0].first, composed[0].second);
    const std::vector<std::pair<int, int>> rest(composed.begin() + 1, composed.end());
    EXPECT_EQ(ClueCells(c.form), rest);
}

} // namespace

namespace {

TEST(LiveCount, AgreesWithTheExactSolverAfterEveryPick) {
    // Random picks on random hidden solutions; now and then a clue is taken away or a wrong one
    // added, which the kept solutions must not hide.
    std::mt19937 random(7);
    for (int round = 0; round < 30; ++round) {
        const int A = 3 + round % 3, R = 3 + round % 2;
            std::vector<engine::Clue> cells;
        for (int row = 1; row <= (A - 1) * R; ++row)
            for (int col = 1; col <= (A - 1) * R; ++col)
                if (engine::IsTriangleCell(A, R, col, row)) cells.push_back({col, row, engine::Mark::No});
        std::shuffle(cells.begin(), cells.end(), random);
        // A hidden solution that the clues mostly agree with.
        engine::Solution hidden(static_cast<std::size_t>(R), std::vector<int>(static_cast<std::size_t>(A)));
        for (int a = 0; a < A; ++a) {
            std::vector<int> values(static_cast<std::size_t>(R));
            std::iota(values.begin(), values.end(), 0);
            if (a > 0) std::shuffle(values.begin(), values.end(), random);
            for (int r = 0; r < R; ++r) hidden[r][a] = values[r];
        }
        LiveCount live;
        std::vector<engine::Clue> clues;
        for (engine::Clue c : cells) {
            const bool yes = engine::Satisfies(A, R, hidden, {c.col, c.row, engine::Mark::Yes});
            c.mark = yes != (random() % 12 == 0) ? engine::Mark::Yes : engine::Mark::No;
            clues.push_back(c);
            if (random() % 5 == 0) clues.erase(clues.begin() + static_cast<std::ptrdiff_t>(random() % clues.size()));
            ASSERT_EQ(live.Count(A, R, clues), engine::SolveExact(A, R, clues, 2).solutions)
                << "round " << round << ", " << clues.size() << " clues";
        }
    }
}

} // namespace
