// The sheets' contents as the program's state holds them: the value labels, the grid with its
// labels and the hidden solution, the listed conditions, the report's records and the proof.
#include "forms/Layout.h"
#include "../puzzle/scripted_draws.h"
#include "forms/Program.h"
#include "sheets/Sheet.h"
#include "forms/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using sheets::NumberedLine;
using sheets::Sheet;
using Lines = std::vector<NumberedLine>;

namespace {

TEST(NumberedLines, TakeTheTextAfterTheNumberAndLeaveOutTheRest) {
    puzzle::LogPane pane("  \r\n"
                         "1.  NE(A,b),  DA(C,c), \r\n"
                         "2. \r\n"               // nothing after the number
                         "no number\r\n"
                         "12.x\r\n"
                         "3 no stop\r\n"
                         ".5 stop first\r\n"
                         "POGOJI DA(C,c), \r\n"  // a clue listed before the first numbered line
                         "POGOJI\r\n"
                         "4.  \xe8\x9a\x8e, \x01\r\n");
    EXPECT_EQ(sheets::NumberedLines(pane, 0, -1),
              (Lines{{"1.", "NE(A,b),  DA(C,c),"}, {"12.", "x"}, {"4.", "\xe8\x9a\x8e, \x01"}}));
    EXPECT_EQ(sheets::NumberedLines(pane, 1, 5), (Lines{{"1.", "NE(A,b),  DA(C,c),"}, {"12.", "x"}}));
    EXPECT_EQ(sheets::NumberedLines(pane, 5, -1, "POGOJI"), (Lines{{"", "DA(C,c),"}, {"4.", "\xe8\x9a\x8e, \x01"}}));
}

// A = 3, R = 2 with the labels A B (attribute 0), a b (1) and 1 2 (2). The hidden solution
// presents attribute 1 in the order of records 1, 0 and attribute 2 in record order, so the
// records are A-b-1 and B-a-2.
struct Puzzle {
    std::unique_ptr<puzzle::Program> program = std::make_unique<puzzle::Program>();
    puzzle::TMainform& main = program->Mainform;
    puzzle::TForm2& composer = program->Form2;

    Puzzle() {
        main.Edit1.Text = "3";
        main.Edit2.Text = "2";
        main.dimenzijeClick();
        const char* values[3][2] = {{"A", "B"}, {"b", "a"}, {"1", "2"}}; // by record
        for (int a = 0; a < 3; ++a)
            for (int r = 0; r < 2; ++r) main.StringGrid1.SetCell(a, r, values[a][r]);
        // The first of the 1001 passes swaps the two values of attribute 1, the others nothing.
        for (int n : {0, 0, 1}) test_support::Draws(main).Queue(n);
        for (int i = 0; i < 3 * 1000; ++i) test_support::Draws(main).Queue(0);
        main.Button3Click();
        composer.Button1Click();
    }
    void Release(int col, int row) { composer.StringGrid3MouseUp(puzzle::MouseButton::Left, {}, col, row); }
};

// The body as text, one string a row: D DA, d da, N NE, n ne, ' ' open, # outside.
std::vector<std::string> Picture(const sheets::Grid& grid) {
    std::vector<std::string> rows;
    for (int row = 1; row <= grid.Size(); ++row) {
        std::string line;
        for (int col = 1; col <= grid.Size(); ++col) {
            const std::string& m = grid.Mark(col, row);
            line += m == "DA" ? 'D' : m == "da" ? 'd' : m == "NE" ? 'N' : m == "ne" ? 'n' : m == " " ? ' '
                  : m == puzzle::OutsideMark ? '#' : '?';
        }
        rows.push_back(line);
    }
    return rows;
}

TEST(Sheets, NeedTheComposersGridAndForTheSolutionTheReport) {
    puzzle::Program program;
    EXPECT_EQ(sheets::WhatIsMissing(program, Sheet::Kind::Puzzle), sheets::Missing::Grid);
    program.Mainform.dimenzijeClick();
    program.Form2.Button1Click();
    EXPECT_EQ(sheets::WhatIsMissing(program, Sheet::Kind::Puzzle), sheets::Missing::Nothing);
    EXPECT_EQ(sheets::WhatIsMissing(program, Sheet::Kind::Solution), sheets::Missing::Solution);
    Puzzle t;
    EXPECT_EQ(sheets::WhatIsMissing(*t.program, Sheet::Kind::Solution), sheets::Missing::Nothing);
}

TEST(Sheets, PuzzleSheetHoldsTheLabelsTheEmptyGridAndTheListedConditions) {
    Puzzle t;
    ASSERT_EQ(t.main.StringGrid2.Cell(1, 0), "a");
    t.Release(1, 1); // NE(A,a)
    t.Release(4, 1); // NE(A,2)
    ASSERT_EQ(t.composer.OpenCount, 0);
    t.composer.Button2Click();
    t.composer.Button3Click();
    t.Release(1, 1);
    t.composer.Button3Click();
    t.Release(4, 1);

    const Sheet sheet = sheets::MakeSheet(*t.program, Sheet::Kind::Puzzle, "Naslov \x9a");
    EXPECT_EQ(sheet.title, "Naslov \x9a");
    EXPECT_EQ(sheet.valueLabels, (std::vector<std::vector<std::string>>{{"A", "B"}, {"a", "b"}, {"1", "2"}}));
    EXPECT_EQ(sheet.grid.columnLabels, (std::vector<std::string>{"a", "b", "1", "2"}));
    EXPECT_EQ(sheet.grid.rowLabels, (std::vector<std::string>{"A", "B", "1", "2"}));
    EXPECT_EQ(Picture(sheet.grid), (std::vector<std::string>{"    ", "    ", "  ##", "  ##"}));
    EXPECT_EQ(sheet.conditions, (Lines{{"1.", "NE(A,a),"}, {"2.", "NE(A,2),"}}));
    EXPECT_TRUE(sheet.records.empty());
    EXPECT_TRUE(sheet.proof.empty());
}

TEST(Sheets, PuzzleSheetNumbersEveryClueOfTheCompositionListedOrNot) {
    Puzzle t;
    t.Release(1, 1); // NE(A,a)
    t.Release(4, 1); // NE(A,2)
    ASSERT_EQ(t.composer.OpenCount, 0);
    // Before "prik. NE-DA": each clue a condition of its own.
    EXPECT_EQ(sheets::MakeSheet(*t.program, Sheet::Kind::Puzzle, "x").conditions,
              (Lines{{"1.", "NE(A,a),"}, {"2.", "NE(A,2),"}}));
    // NE(A,2) listed straight after the "POGOJI" heading comes first with its number; NE(A,a),
    // not listed, after it.
    t.composer.Button2Click();
    t.Release(4, 1);
    EXPECT_EQ(sheets::MakeSheet(*t.program, Sheet::Kind::Puzzle, "x").conditions,
              (Lines{{"1.", "NE(A,2),"}, {"2.", "NE(A,a),"}}));
    // A numbered line begun while picking counts in the composer's numbers, not on the sheet.
    t.composer.Button3Click();
    t.Release(1, 1);
    ASSERT_EQ(t.composer.Memo1.Get(t.composer.StepCount).substr(0, 3), "1. ");
    EXPECT_EQ(sheets::MakeSheet(*t.program, Sheet::Kind::Puzzle, "x").conditions,
              (Lines{{"1.", "NE(A,2),"}, {"2.", "NE(A,a),"}}));
}

// The relational clues (A with b or 2; B not 1) as sentences in the sheet's language, numbered on
// after the cell clues; one that the listing already wrote (in Slovenian) keeps its place there.
TEST(Sheets, PuzzleSheetWritesTheRelationalCluesAsSentences) {
    using engine::ClueKind;
    const engine::PuzzleClue either{ClueKind::Either, {}, {{0, 0}, {1, 1}, {2, 1}}, -1, 0};
    const engine::PuzzleClue isNot{ClueKind::Not, {}, {{0, 1}, {2, 0}}, -1, 0};
    const std::string eitherSl = "A spada skupaj bodisi z vrednostjo b bodisi z vrednostjo 2 (lastnost 3).",
                      eitherEn = "A belongs with either b or 2 (attribute 3).",
                      notSl = "B in 1 (lastnost 3) ne spadata skupaj.", notEn = "B and 1 (attribute 3) do not belong together.";
    Puzzle t;
    t.Release(1, 1); // NE(A,a)
    t.composer.Relational = {either, isNot};
    EXPECT_EQ(sheets::MakeSheet(*t.program, Sheet::Kind::Puzzle, "x").conditions,
              (Lines{{"1.", eitherSl}, {"2.", notSl}, {"3.", "NE(A,a),"}}));
    EXPECT_EQ(sheets::MakeSheet(*t.program, Sheet::Kind::Puzzle, "x", wording::Language::English).conditions,
              (Lines{{"1.", eitherEn}, {"2.", notEn}, {"3.", "NE(A,a),"}}));
    // Names of the attributes name the bare numbers' attribute.
    t.main.AttrNames = {"ime", "barva", "mesto"};
    EXPECT_EQ(sheets::MakeSheet(*t.program, Sheet::Kind::Puzzle, "x").conditions[1].text,
              "B in 1 (mesto) ne spadata skupaj.");
    t.main.AttrNames.clear();
    // Listed: the listing's line of the not takes the English sentence in its place; the clues
    // not listed follow, the relational ones first, as the composer numbers them.
    t.Release(4, 1); // NE(A,2): every cell decided
    t.composer.Button2Click();
    ASSERT_EQ(t.composer.Memo1.Get(t.composer.Memo1.Count() - 1).substr(0, 6), "POGOJI");
    t.composer.Memo1.Add("1.  " + notSl);
    EXPECT_EQ(sheets::MakeSheet(*t.program, Sheet::Kind::Puzzle, "x", wording::Language::English).conditions,
              (Lines{{"1.", notEn}, {"2.", eitherEn}, {"3.", "NE(A,a),"}, {"4.", "NE(A,2),"}}));
}

// The solution sheet's proof is the composer's numbered proof lines, those of the relational
// clues' steps among them, whatever they say.
TEST(Sheets, SolutionSheetProofKeepsTheRelationalSteps) {
    Puzzle t;
    t.Release(1, 1);
    t.composer.Relational = {{engine::ClueKind::Is, {}, {{0, 0}, {1, 1}}, -1, 0}};
    const std::string step = std::to_string(t.composer.StepCount + 1) + ".  da(A,b)- pogoj 2;";
    t.composer.Memo1.Add(step);
    const Sheet sheet = sheets::MakeSheet(*t.program, Sheet::Kind::Solution, "x");
    ASSERT_FALSE(sheet.proof.empty());
    EXPECT_EQ(sheet.proof.back().text, "da(A,b)- pogoj 2;");
}

TEST(Sheets, APuzzleSheetWithoutCluesHasNoConditions) {
    Puzzle t;
    EXPECT_TRUE(sheets::MakeSheet(*t.program, Sheet::Kind::Puzzle, "x").conditions.empty());
}

TEST(Sheets, SolutionSheetHoldsTheRecordsTheSolvedGridAndTheProof) {
    Puzzle t;
    t.Release(1, 1);
    t.Release(4, 1);
    const Sheet sheet = sheets::MakeSheet(*t.program, Sheet::Kind::Solution, "x");
    EXPECT_EQ(sheet.records, (Lines{{"1.", "A, b, 1,"}, {"2.", "B, a, 2,"}}));
    // A-b-1 and B-a-2; the two picks in capitals.
    EXPECT_EQ(Picture(sheet.grid), (std::vector<std::string>{"NddN", "dnnd", "nd##", "dn##"}));
    ASSERT_GE(sheet.proof.size(), 2u);
    EXPECT_EQ(sheet.proof[0], (NumberedLine{"1.", "NE(A,a)- IZBRANO;"}));
    EXPECT_EQ(static_cast<int>(sheet.proof.size()), t.composer.StepCount);
    EXPECT_TRUE(sheet.conditions.empty());

    // After the listing the grid no longer shows the clues; the proof still names them.
    t.composer.Button2Click();
    t.composer.Button3Click();
    t.Release(1, 1);
    t.Release(4, 1);
    const Sheet listed = sheets::MakeSheet(*t.program, Sheet::Kind::Solution, "x");
    EXPECT_EQ(Picture(listed.grid), Picture(sheet.grid));
    EXPECT_EQ(listed.proof, sheet.proof);
}

TEST(Sheets, APickedNoThatALaterYesMadeRedundantIsShownDerived) {
    puzzle::Program program;
    program.Mainform.Edit1.Text = "2";
    program.Mainform.Edit2.Text = "3";
    program.Mainform.dimenzijeClick();
    for (int i = 0; i < 3 * 1001; ++i) test_support::Draws(program.Mainform).Queue(0); // the diagonal
    program.Mainform.Button3Click();
    program.Form2.Button1Click();
    program.Form2.StringGrid3MouseUp(puzzle::MouseButton::Left, {}, 2, 1); // NE(A,b)
    program.Form2.StringGrid3MouseUp(puzzle::MouseButton::Left, {}, 1, 1); // DA(A,a): NE(A,b) becomes ne
    ASSERT_EQ(program.Form2.StringGrid3.Cell(2, 1), "ne");
    const Sheet sheet = sheets::MakeSheet(program, Sheet::Kind::Solution, "");
    EXPECT_EQ(Picture(sheet.grid), (std::vector<std::string>{"Dnn", "ndn", "nnd"}));
}

} // namespace
