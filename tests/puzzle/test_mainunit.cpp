// The main window: reading the counts, the three tables, the generic labels, the hidden solution
// with its report, the transfer of the composer's proof and the saving of the report.
#include "forms/MainUnit.h"
#include "scripted_draws.h"
#include "test_support.h"
#include "forms/Program.h"
#include "forms/Text.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

using namespace puzzle;

namespace {

using test_support::ErrorOf;
using test_support::ReadFile;


// Text -------------------------------------------------------------------------------------------

TEST(StrToInt, AcceptsDecimalIntegersWithLeadingBlanksAndASign) {
    // The accepted form is leading blanks, one optional sign, then digits to the end of the text.
    // Leading zeros do not count towards the range, so "+0000000000002147483647" still passes. The
    // smallest value is spelled -2147483647 - 1, which needs no literal beyond the range of int.
    const struct {
        const char* text;
        std::int32_t value;
    } cases[] = {
        {"3", 3},           {" 3", 3},          {"   3", 3},
        {"+3", 3},          {"-3", -3},         {"  -12", -12},
        {"-0", 0},          {"007", 7},         {"99999", 99999},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1}, {"+0000000000002147483647", 2147483647},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StrToInt(c.text), c.value);
    }
}

// Blanks are accepted in front of the number but not after it or after the sign, so " 3" passes
// while "3 " and "- 3" do not. 2147483648 and -2147483649 lie one step outside the 32-bit range
// and must be refused rather than wrapped.
TEST(StrToInt, RejectsEverythingElseNamingTheText) {
    const char* cases[] = {
        "", " ", "+", "-", "3 ", "3a", "a3", "0x10", "$10", "1e3", "3.0", "+-3", "--3", "- 3", "1 000",
        "2147483648", "-2147483649", "99999999999999999999",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(text)));
        // The message quotes the text untrimmed, so a single blank gives "' ' is not a valid
        // integer value" and an empty text gives two quotes with nothing between them.
        EXPECT_EQ(ErrorOf([&] { StrToInt(text); }), std::string("'") + text + "' is not a valid integer value");
    }
}

// The program's windows ------------------------------------------------------------------------

class MainWindowTest : public testing::Test {
protected:
    // Each test gets its own Program. The two references below are bound to its windows, so
    // program has to be declared before them, and a test that replaces program must reach the new
    // windows through the pointer, because m and composer still refer to the old ones.
    std::unique_ptr<Program> program = std::make_unique<Program>();
    TMainform& m = program->Mainform;
    TForm2& composer = program->Form2;

    // Goes through the edit fields and the click handler, as a user would. The texts stay in the
    // fields, so a later bare dimenzijeClick() repeats the same counts.
    void Dimensions(const std::string& a, const std::string& r) {
        m.Edit1.Text = a;
        m.Edit2.Text = r;
        m.dimenzijeClick();
    }

    // Queues the draws of one "permutiraj": the given passes (a, x, y), then passes that change
    // nothing up to the 1001 passes of the shuffle.
    void QueuePasses(const std::vector<std::array<int, 3>>& passes) {
        // A failed ASSERT returns from this helper alone, not from the test that called it. More
        // than 1001 passes could not be used up by one shuffle and would upset the count of draws
        // in Permute.
        ASSERT_LE(passes.size(), 1001u);
        for (const auto& p : passes)
            for (int v : p) test_support::Draws(m).Queue(v);
        // A pass 0, 0, 0 exchanges entry 0 of row 0 with itself, so the padding leaves the order
        // made by the given passes as it is.
        for (std::size_t i = passes.size(); i < 1001; ++i)
            for (int k = 0; k < 3; ++k) test_support::Draws(m).Queue(0);
    }

    // "permutiraj" with the queued draws; checks that it used exactly 3003 of them.
    void Permute(const std::vector<std::array<int, 3>>& passes) {
        QueuePasses(passes);
        // The 5 is a marker behind the 1001 * 3 = 3003 queued numbers. It has to be queued after
        // them and before the click, since the draws are handed out in order.
        test_support::Draws(m).Queue(5); // left over when the shuffle drew 3003 numbers
        m.Button3Click();
        EXPECT_EQ(test_support::Draws(m).fault, "");
        // A shuffle that stopped early would leave a padding 0 at the head of the queue, and this
        // draw would return it instead of the 5. The bound 10 only has to be larger than the
        // marker.
        EXPECT_EQ(m.Random.Random(10), 5) << "the shuffle did not draw exactly 1001 times a, x, y";
    }

    // Column c, rows 0 to rows-1 of a grid, one character per cell joined by blanks.
    static std::string Column(const StringGrid& g, int c, int rows) {
        // Cells are addressed column first, then row. The blank goes in front of every cell but
        // the first, so the expected strings have no trailing blank.
        std::string s;
        for (int j = 0; j < rows; ++j) s += (j ? " " : "") + g.Cell(c, j);
        return s;
    }
    // With the default n the whole row of ten is shown, including the entries behind the record
    // count, which lets a test see that they were left alone. A smaller n limits the check to the
    // entries in use.
    std::string PermRow(int a, int n = 10) const {
        std::string s;
        for (int j = 0; j < n; ++j) s += (j ? " " : "") + std::to_string(m.PermTable[a][j]);
        return s;
    }
};

// The draws that present attribute 1 as G, E, H, F and attribute 2 as I, L, K, J for A = 3, R = 4:
// row 0 goes 0 1 2 3 -> 2 1 0 3 -> 2 0 1 3 -> 2 0 3 1, row 1 goes 0 1 2 3 -> 0 3 2 1.
const std::vector<std::array<int, 3>> kExampleDraws = {{0, 0, 2}, {0, 1, 2}, {0, 2, 3}, {1, 1, 3}};

// The records under RESITEV come straight from the value table, while the lines under PODATKI show
// the shuffled order. Row 0 of the permutations ends as 2 0 3 1, which picks G, E, H, F out of E,
// F, G, H; row 1 ends as 0 3 2 1 and picks I, L, K, J. Every value is followed by a comma and a
// blank, the last one too.
const std::string kExampleReport =
    "RESITEV: \r\n"
    "1. A, E, I, \r\n"
    "2. B, F, J, \r\n"
    "3. C, G, K, \r\n"
    "4. D, H, L, \r\n"
    "PODATKI: \r\n"
    "1. lastnost: A, B, C, D, \r\n"
    "2. lastnost: G, E, H, F, \r\n"
    "3. lastnost: I, L, K, J, \r\n";

// Start ------------------------------------------------------------------------------------------

TEST_F(MainWindowTest, StartsWithTheDesignedControlsAndZeroState) {
    // The shuffle button and the two other windows stay disabled until dimenzijeClick has run,
    // because before that both counts are 0.
    EXPECT_FALSE(m.Button3.Enabled);
    EXPECT_FALSE(composer.Form.Enabled);
    EXPECT_FALSE(program->Form3.Form.Enabled);
    EXPECT_EQ(m.AttrCount, 0);
    EXPECT_EQ(m.RecCount, 0);
    EXPECT_EQ(m.ComplementCount, 0);
    // The permutation rows start as zeros, not as the identity; the identity is written by
    // dimenzijeClick.
    for (int a = 0; a < 10; ++a) EXPECT_EQ(PermRow(a), "0 0 0 0 0 0 0 0 0 0");
    EXPECT_EQ(m.Memo1.Text(), "Memo1\r\n");
    EXPECT_EQ(m.Edit3.Text, "c:\\ormelt\\vendrapo\\n1.txt");
    // The extra parentheses around each pair are needed: braces do not shield a comma from the
    // preprocessor, so without them the macro would see more than two arguments.
    EXPECT_EQ((std::pair{m.StringGrid1.ColCount(), m.StringGrid1.RowCount()}), (std::pair{3, 4}));
    EXPECT_EQ((std::pair{m.StringGrid2.ColCount(), m.StringGrid2.RowCount()}), (std::pair{5, 4}));
    EXPECT_EQ((std::pair{m.StringGrid3.ColCount(), m.StringGrid3.RowCount()}), (std::pair{4, 5}));
    EXPECT_TRUE(m.StringGrid1.Editing);
    EXPECT_FALSE(m.StringGrid2.Enabled);
    EXPECT_FALSE(m.StringGrid3.Editing);
}

// "dimenzije" -----------------------------------------------------------------------------------

TEST_F(MainWindowTest, DimensionsWithTheDefaultCounts) {
    // These values are planted so that the test can tell what the click overwrites from what it
    // leaves: the count must return to 0, while the text in Edit4, the label and the unused sevens
    // must survive.
    m.ComplementCount = 5;
    m.Edit4.Text = "5";
    m.StringGrid2.SetCell(0, 0, "label");
    for (auto& row : m.PermTable)
        for (auto& e : row) e = 7;

    m.dimenzijeClick();

    EXPECT_TRUE(m.Button3.Enabled);
    EXPECT_TRUE(composer.Form.Enabled);
    EXPECT_TRUE(program->Form3.Form.Enabled);
    EXPECT_EQ(m.AttrCount, 3);
    EXPECT_EQ(m.RecCount, 4);
    EXPECT_EQ(m.ComplementCount, 0);
    EXPECT_EQ(m.Edit4.Text, "5"); // shows the old count until the next complement derivation

    EXPECT_EQ(m.StringGrid1.ColCount(), 3);
    EXPECT_EQ(m.StringGrid1.RowCount(), 4);
    // Names run on through the columns: the cell in column c and row j holds the character 65 + c
    // * R + j. With R = 4, column 1 starts at 69, which is E.
    EXPECT_EQ(Column(m.StringGrid1, 0, 4), "A B C D");
    EXPECT_EQ(Column(m.StringGrid1, 1, 4), "E F G H");
    EXPECT_EQ(Column(m.StringGrid1, 2, 4), "I J K L");
    EXPECT_EQ(m.StringGrid1.Width, 240);
    EXPECT_EQ(m.StringGrid1.Height, 70);

    EXPECT_EQ(m.StringGrid2.ColCount(), 3);
    EXPECT_EQ(m.StringGrid2.RowCount(), 4);
    EXPECT_EQ(m.StringGrid2.Cell(0, 0), "label"); // the labels are not touched
    EXPECT_EQ(m.StringGrid2.Top, 188);
    EXPECT_EQ(m.StringGrid2.Height, 70);
    EXPECT_EQ(m.StringGrid2.Width, 240);
    EXPECT_FALSE(m.StringGrid2.Enabled);

    // The permutation grid has one column fewer than there are attributes, since attribute 0 keeps
    // its order. Its column c shows row c of PermTable.
    EXPECT_EQ(m.StringGrid3.ColCount(), 2);
    EXPECT_EQ(m.StringGrid3.RowCount(), 4);
    EXPECT_EQ(m.StringGrid3.Width, 24);
    EXPECT_EQ(Column(m.StringGrid3, 0, 4), "0 1 2 3");
    EXPECT_EQ(Column(m.StringGrid3, 1, 4), "0 1 2 3");

    // Rows 0 and 1 become the identity on their first four entries; the rest is left.
    EXPECT_EQ(PermRow(0), "0 1 2 3 7 7 7 7 7 7");
    EXPECT_EQ(PermRow(1), "0 1 2 3 7 7 7 7 7 7");
    for (int a = 2; a < 10; ++a) EXPECT_EQ(PermRow(a), "7 7 7 7 7 7 7 7 7 7");
    EXPECT_EQ(m.Memo1.Text(), "Memo1\r\n");
}

TEST_F(MainWindowTest, DimensionsClampTheCounts) {
    // The attribute count is held between 2 and 7 and the record count between 1 and 9. The
    // reduction to 16 bits comes before the limits: 131075 - 2 * 65536 = 3 is taken as it is,
    // whereas 32768 becomes -32768 and is raised to 2.
    const struct {
        const char *a, *r;
        int A, R;
    } cases[] = {
        {"7", "9", 7, 9},      {"8", "4", 7, 4},     {"3", "10", 3, 9},   {"3", "12", 3, 9},
        {"+7", " 9", 7, 9},    {"1", "4", 2, 4},     {"0", "0", 2, 1},    {"-5", "-5", 2, 1},
        {"2", "1", 2, 1},
        // Only the low 16 bits count, as a signed number: 99999 is -31073, 131075 is 3, 65545 is 9.
        {"99999", "4", 2, 4},  {"3", "99999", 3, 1}, {"131075", "65545", 3, 9}, {"32768", "32767", 2, 9},
    };
    // All cases run on the same window, so each one also resizes the tables that the previous case
    // left, both upwards and downwards.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.r);
        Dimensions(c.a, c.r);
        EXPECT_EQ(m.AttrCount, c.A);
        EXPECT_EQ(m.RecCount, c.R);
        EXPECT_EQ(m.StringGrid1.ColCount(), c.A);
        EXPECT_EQ(m.StringGrid1.RowCount(), c.R);
        EXPECT_EQ(m.StringGrid2.ColCount(), c.A);
        EXPECT_EQ(m.StringGrid2.RowCount(), c.R);
        EXPECT_EQ(m.StringGrid3.ColCount(), c.A - 1);
        EXPECT_EQ(m.StringGrid3.RowCount(), c.R);
        // The last cell shows that names were filled up to the final one. For 7 and 9 it is
        // character 65 + 63 - 1 = 127, for 2 and 1 it is 66, which is B.
        EXPECT_EQ(m.StringGrid1.Cell(c.A - 1, c.R - 1), Chr(65 + c.A * c.R - 1));
        EXPECT_EQ(m.StringGrid3.Cell(c.A - 2, c.R - 1), std::to_string(c.R - 1));
    }
}

TEST_F(MainWindowTest, DimensionsFillTheLargestTableUpToCode127) {
    // Seven attributes with nine values each are the upper limits, giving 63 names with the codes
    // 65 to 127, so even the largest table stays within seven bits.
    Dimensions("7", "9");
    for (int c = 0; c < 7; ++c)
        for (int j = 0; j < 9; ++j) ASSERT_EQ(m.StringGrid1.Cell(c, j), Chr(65 + c * 9 + j)) << c << "," << j;
    EXPECT_EQ(m.StringGrid1.Cell(1, 0), "J");
    EXPECT_EQ(m.StringGrid1.Cell(6, 8), "\x7f");
    // Seven attributes use six permutation rows. Only nine entries are compared because the tenth
    // lies behind the record count.
    for (int a = 0; a < 6; ++a) EXPECT_EQ(PermRow(a, 9), "0 1 2 3 4 5 6 7 8");
    EXPECT_EQ(Column(m.StringGrid3, 5, 9), "0 1 2 3 4 5 6 7 8");
}

TEST_F(MainWindowTest, DimensionsReplaceTypedNamesAndResetTheShuffle) {
    Dimensions("3", "4");
    Permute(kExampleDraws);
    // The names are typed after the shuffle, so the report already in the pane does not contain
    // them and can be compared with the example at the end.
    m.StringGrid1.SetCell(0, 0, "Ana");
    m.StringGrid1.SetCell(2, 3, "Zala");
    m.ComplementCount = 3;

    // The counts are the same as before, yet the press still rebuilds everything: it does not skip
    // the work when nothing changed.
    m.dimenzijeClick();
    EXPECT_EQ(Column(m.StringGrid1, 0, 4), "A B C D");
    EXPECT_EQ(Column(m.StringGrid1, 2, 4), "I J K L");
    EXPECT_EQ(PermRow(0, 4), "0 1 2 3");
    EXPECT_EQ(PermRow(1, 4), "0 1 2 3");
    EXPECT_EQ(Column(m.StringGrid3, 0, 4), "0 1 2 3");
    EXPECT_EQ(Column(m.StringGrid3, 1, 4), "0 1 2 3");
    EXPECT_EQ(m.ComplementCount, 0);
    // The labels of the shuffle stay.
    EXPECT_EQ(Column(m.StringGrid2, 1, 4), "G E H F");
    EXPECT_EQ(m.Memo1.Text(), kExampleReport);
}

// The handler enables the controls first, then converts both texts, and stores the counts only
// after both conversions succeeded. The case "5" with "x" proves the last point, because AttrCount
// must still be 4 although the first text was good.
TEST_F(MainWindowTest, BadCountTextStopsDimensionsAfterEnablingAndChangesNothingElse) {
    const struct {
        const char *a, *r, *message;
    } cases[] = {
        {"3a", "4", "'3a' is not a valid integer value"},
        {"", "4", "'' is not a valid integer value"},
        {"3 ", "4", "'3 ' is not a valid integer value"},
        {"0x10", "4", "'0x10' is not a valid integer value"},
        {"5", "x", "'x' is not a valid integer value"}, // A is not stored either
        {"5", "", "'' is not a valid integer value"},
        {"5", "2147483648", "'2147483648' is not a valid integer value"},
        {"a", "b", "'a' is not a valid integer value"}, // Edit1 is read first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.r);
        // A new Program for each case keeps one failing press from influencing the next. From here
        // on the fixture's m and composer must not be used, which is why the loop works with w and
        // program->.
        program = std::make_unique<Program>();
        TMainform& w = program->Mainform;
        // A state that a wrong write would show: shuffled tables, a raised complement count.
        w.Edit1.Text = "4";
        w.Edit2.Text = "3";
        w.dimenzijeClick();
        // The table and the grid that displays it are changed together to 2 1 0, so a rewrite of
        // either one to the identity would show.
        w.PermTable[0][0] = 2;
        w.PermTable[0][2] = 0;
        w.StringGrid3.SetCell(0, 0, "2");
        w.StringGrid3.SetCell(0, 2, "0");
        w.StringGrid1.SetCell(0, 0, "Ana");
        w.ComplementCount = 6;
        // The earlier good press has already enabled these three. They are switched off by hand so
        // that finding them enabled afterwards can be credited to the failing press.
        w.Button3.Enabled = false;
        program->Form2.Form.Enabled = false;
        program->Form3.Form.Enabled = false;
        // All 100 entries are saved, because a write outside the rows in use would go unnoticed if
        // only the visible part were compared.
        std::int16_t perm[10][10];
        std::copy(&w.PermTable[0][0], &w.PermTable[0][0] + 100, &perm[0][0]);

        w.Edit1.Text = c.a;
        w.Edit2.Text = c.r;
        EXPECT_EQ(ErrorOf([&] { w.dimenzijeClick(); }), c.message);

        EXPECT_TRUE(w.Button3.Enabled);
        EXPECT_TRUE(program->Form2.Form.Enabled);
        EXPECT_TRUE(program->Form3.Form.Enabled);
        EXPECT_EQ(w.AttrCount, 4);
        EXPECT_EQ(w.RecCount, 3);
        EXPECT_EQ(w.ComplementCount, 6);
        EXPECT_TRUE(std::equal(&perm[0][0], &perm[0][0] + 100, &w.PermTable[0][0]));
        EXPECT_EQ(w.StringGrid1.ColCount(), 4);
        EXPECT_EQ(w.StringGrid1.RowCount(), 3);
        EXPECT_EQ(w.StringGrid3.ColCount(), 3);
        EXPECT_EQ(w.StringGrid1.Cell(0, 0), "Ana");
        EXPECT_EQ(Column(w.StringGrid3, 0, 3), "2 1 0");
    }
}

// With no good press before it, the failing one must leave the designed sizes: the permutation
// grid keeps 4 columns instead of shrinking to one fewer than the attributes, and no names are
// filled in.
TEST_F(MainWindowTest, BadCountBeforeTheFirstDimensionsLeavesTheStartState) {
    m.Edit1.Text = "drei";
    EXPECT_EQ(ErrorOf([&] { m.dimenzijeClick(); }), "'drei' is not a valid integer value");
    EXPECT_TRUE(m.Button3.Enabled);
    EXPECT_TRUE(composer.Form.Enabled);
    EXPECT_EQ(m.AttrCount, 0);
    EXPECT_EQ(m.RecCount, 0);
    EXPECT_EQ(m.StringGrid1.ColCount(), 3);
    EXPECT_EQ(m.StringGrid1.Cell(0, 0), "");
    EXPECT_EQ(m.StringGrid3.ColCount(), 4);
    EXPECT_EQ(m.StringGrid3.Cell(0, 0), "");
}

TEST_F(MainWindowTest, ComplementCountIsASixteenBitCounterShownInEdit4) {
    Dimensions("3", "4");
    m.RaiseComplementCount();
    EXPECT_EQ(m.ComplementCount, 1);
    EXPECT_EQ(m.Edit4.Text, "1");
    // 32767 is the largest signed 16-bit value. Raising it wraps to -32768, and the edit field
    // shows the wrapped number.
    m.ComplementCount = 32767;
    m.RaiseComplementCount();
    EXPECT_EQ(m.ComplementCount, -32768);
    EXPECT_EQ(m.Edit4.Text, "-32768");
}

// "XY" and "resevanje" ---------------------------------------------------------------------------

TEST_F(MainWindowTest, GenericLabelsBeforeAnyDimensionsWriteNothing) {
    // Both counts are 0 here, so there is no cell to label. The loops look at 10 by 10 cells,
    // beyond the designed 5 by 4, to catch a write outside the visible part as well.
    m.Button5Click();
    for (int c = 0; c < 10; ++c)
        for (int j = 0; j < 10; ++j) EXPECT_EQ(m.StringGrid2.Cell(c, j), "") << c << "," << j;
}

TEST_F(MainWindowTest, GenericLabelsForSevenAttributesAndNineValues) {
    Dimensions("7", "9");
    // These two cells lie directly below and to the right of the 7 by 9 labels, so one step too
    // many in either direction would overwrite them.
    m.StringGrid2.SetCell(0, 9, "below");
    m.StringGrid2.SetCell(7, 0, "right");
    m.Button5Click();
    // Each column has its own first code, and every row below adds 1. Column 6 starts at 173, so
    // its row 8 holds 181, the byte b5 checked further down.
    const int firstCodes[7] = {65, 97, 49, 80, 111, 142, 173};
    for (int c = 0; c < 7; ++c)
        for (int j = 0; j < 9; ++j)
            EXPECT_EQ(m.StringGrid2.Cell(c, j), Chr(firstCodes[c] + j)) << "column " << c << " row " << j;
    EXPECT_EQ(m.StringGrid2.Cell(5, 0), "\x8e"); // code page 1250 characters in columns 5 and 6
    EXPECT_EQ(m.StringGrid2.Cell(6, 8), "\xb5");
    EXPECT_EQ(m.StringGrid2.Cell(0, 9), "below");
    EXPECT_EQ(m.StringGrid2.Cell(7, 0), "right");
    EXPECT_FALSE(m.StringGrid2.Enabled); // "XY" does not make the grid editable
    EXPECT_FALSE(m.StringGrid2.Editing);
    EXPECT_EQ(Column(m.StringGrid1, 0, 3), "A B C");
}

TEST_F(MainWindowTest, GenericLabelsForTwoAttributesWriteTwoColumns) {
    Dimensions("2", "3");
    // Column 2 is the first one outside a table of two attributes; the labels must stop before it.
    m.StringGrid2.SetCell(2, 0, "kept");
    m.Button5Click();
    EXPECT_EQ(Column(m.StringGrid2, 0, 3), "A B C");
    EXPECT_EQ(Column(m.StringGrid2, 1, 3), "a b c");
    EXPECT_EQ(m.StringGrid2.Cell(2, 0), "kept");
    EXPECT_EQ(m.StringGrid2.Cell(2, 1), "");
}

TEST_F(MainWindowTest, SolvingMakesTheLabelGridEditableAndDimensionsKeepItSo) {
    // Button2Click needs no counts: it unlocks the grid at its designed size, and a later
    // dimenzijeClick does not lock it again.
    m.Button2Click();
    EXPECT_TRUE(m.StringGrid2.Enabled);
    EXPECT_TRUE(m.StringGrid2.Editing);
    EXPECT_EQ(m.StringGrid2.ColCount(), 5);
    EXPECT_EQ(m.StringGrid2.RowCount(), 4);
    Dimensions("3", "4");
    EXPECT_TRUE(m.StringGrid2.Enabled);
    EXPECT_TRUE(m.StringGrid2.Editing);
}

// "permutiraj" ------------------------------------------------------------------------------------

TEST_F(MainWindowTest, PermuteGivesTheExampleSolutionAndItsReport) {
    Dimensions("3", "4");
    // The old pane text has a line of 280 characters, several short ones and a last one without a
    // line break. None of it may show through in the report.
    m.Memo1.SetText(std::string(40 * 7, 'q') + "\r\n" + "many\r\nlines\r\nunterminated");
    Permute(kExampleDraws);

    // Entry j of a row tells which value is shown at place j. The six zeros at the end are the
    // start state, which neither the counts nor the shuffle touched.
    EXPECT_EQ(PermRow(0), "2 0 3 1 0 0 0 0 0 0");
    EXPECT_EQ(PermRow(1), "0 3 2 1 0 0 0 0 0 0");
    EXPECT_EQ(Column(m.StringGrid3, 0, 4), "2 0 3 1");
    EXPECT_EQ(Column(m.StringGrid3, 1, 4), "0 3 2 1");
    EXPECT_EQ(Column(m.StringGrid2, 0, 4), "A B C D");
    EXPECT_EQ(Column(m.StringGrid2, 1, 4), "G E H F");
    EXPECT_EQ(Column(m.StringGrid2, 2, 4), "I L K J");
    EXPECT_EQ(Column(m.StringGrid1, 1, 4), "E F G H"); // the value table is only read
    EXPECT_EQ(m.Memo1.Text(), kExampleReport);
    EXPECT_EQ(m.Memo1.Count(), 4 + 3 + 2);
}

TEST_F(MainWindowTest, ReportHasRPlusAPlusTwoLinesWhateverThePaneHeld) {
    Dimensions("3", "4");
    for (const std::string before : {"", "x", "Memo1\r\n", "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh\r\ni\r\nj\r\nk\r\n"}) {
        SCOPED_TRACE(testing::PrintToString(before));
        m.Memo1.SetText(before);
        // With no passes given, the whole shuffle consists of padding and the order stays the
        // identity, so only the old pane text differs between the rounds.
        Permute({});
        EXPECT_EQ(m.Memo1.Count(), 9);
        EXPECT_EQ(m.Memo1.Get(0), "RESITEV: ");
        EXPECT_EQ(m.Memo1.Get(5), "PODATKI: ");
        EXPECT_EQ(m.Memo1.Get(8), "3. lastnost: I, J, K, L, ");
        EXPECT_EQ(m.Memo1.Text().substr(m.Memo1.Text().size() - 2), "\r\n");
    }
}

TEST_F(MainWindowTest, SecondPermuteContinuesFromTheFirstOrder) {
    Dimensions("3", "4");
    Permute(kExampleDraws);
    // The pass exchanges the entries at places 0 and 1 of the current order, not the values 0 and
    // 1. Starting from 2 0 3 1 it gives 0 2 3 1, while the same pass applied to the identity below
    // gives 1 0 2 3.
    Permute({{0, 0, 1}}); // 2 0 3 1 -> 0 2 3 1
    EXPECT_EQ(PermRow(0, 4), "0 2 3 1");
    EXPECT_EQ(PermRow(1, 4), "0 3 2 1");
    EXPECT_EQ(Column(m.StringGrid3, 0, 4), "0 2 3 1");
    EXPECT_EQ(Column(m.StringGrid2, 1, 4), "E G H F");
    EXPECT_EQ(m.Memo1.Get(7), "2. lastnost: E, G, H, F, ");
    EXPECT_EQ(m.Memo1.Count(), 9);

    // After "dimenzije" the shuffle starts from the identity again.
    m.dimenzijeClick();
    Permute({{0, 0, 1}});
    EXPECT_EQ(PermRow(0, 4), "1 0 2 3");
    EXPECT_EQ(Column(m.StringGrid2, 1, 4), "F E G H");
}

TEST_F(MainWindowTest, PermuteWithOneRecordShowsTheValueTableTwice) {
    Dimensions("3", "1");
    m.Button3Click(); // every draw below 1 is 0, whatever the generator gives
    EXPECT_EQ(PermRow(0, 2), "0 0");
    EXPECT_EQ(PermRow(1, 2), "0 0");
    EXPECT_EQ(Column(m.StringGrid2, 0, 1) + Column(m.StringGrid2, 1, 1) + Column(m.StringGrid2, 2, 1), "ABC");
    EXPECT_EQ(m.Memo1.Text(),
              "RESITEV: \r\n1. A, B, C, \r\nPODATKI: \r\n1. lastnost: A, \r\n2. lastnost: B, \r\n3. lastnost: C, \r\n");
}

TEST_F(MainWindowTest, PermuteWithTwoAttributesShufflesOnlyColumnOne) {
    Dimensions("2", "3");
    Permute({{0, 0, 2}});
    // The three values of attribute 1 are D, E, F; exchanging places 0 and 2 turns them into F, E,
    // D. Attribute 0 is the fixed order and has no permutation row.
    EXPECT_EQ(PermRow(0, 3), "2 1 0");
    EXPECT_EQ(Column(m.StringGrid2, 0, 3), "A B C");
    EXPECT_EQ(Column(m.StringGrid2, 1, 3), "F E D");
    EXPECT_EQ(m.Memo1.Get(6), "2. lastnost: F, E, D, ");
}

TEST_F(MainWindowTest, TypedNamesAppearInBothSectionsCutAt255) {
    Dimensions("3", "4");
    // The length is chosen for an exact fit: 3 characters for "1. ", 250 for the name and 2 for
    // the comma and blank make 255. In the second section the prefix is 13 characters long, so
    // only 242 of the name remain.
    const std::string name(250, 'n');
    m.StringGrid1.SetCell(0, 0, name);
    m.StringGrid1.SetCell(1, 1, "Bojan");
    Permute(kExampleDraws);
    // "1. " + name + ", " is 255 characters: the other values of record 1 are cut off.
    EXPECT_EQ(m.Memo1.Get(1), "1. " + name + ", ");
    EXPECT_EQ(m.Memo1.Get(2), "2. B, Bojan, J, ");
    EXPECT_EQ(m.Memo1.Get(6), Cut("1. lastnost: " + name));
    // Bojan replaces F, the value in row 1, and the order 2 0 3 1 shows that row last.
    EXPECT_EQ(m.Memo1.Get(7), "2. lastnost: G, E, H, Bojan, ");
    EXPECT_EQ(m.Memo1.Count(), 9);
}

// "prenos" ----------------------------------------------------------------------------------------

class TransferTest : public MainWindowTest {
protected:
    // A composer that started and wrote three proof lines.
    void ComposerWithThreeSteps() {
        composer.Memo1.SetText("  \r\n1. one\r\n2. two\r\n3. three\r\n");
        composer.StepCount = 3;
    }
};

TEST_F(TransferTest, AfterPermuteAppendsTheComposersProof) {
    Dimensions("3", "4");
    Permute(kExampleDraws);
    ComposerWithThreeSteps();
    m.Button4Click();
    EXPECT_EQ(m.Memo1.Text(), kExampleReport + "IZPELJAVA  \r\n 1. one\r\n 2. two\r\n 3. three\r\n \r\n");
    EXPECT_EQ(m.Memo1.Count(), 14);
    EXPECT_EQ(composer.Memo1.Text(), "  \r\n1. one\r\n2. two\r\n3. three\r\n");
    EXPECT_EQ(composer.StepCount, 3);
}

TEST_F(TransferTest, SecondPressJoinsTheProofOnceMore) {
    Dimensions("3", "4");
    Permute(kExampleDraws);
    ComposerWithThreeSteps();
    m.Button4Click();
    m.Button4Click();
    EXPECT_EQ(m.Memo1.Text(), kExampleReport +
                                  "IZPELJAVA    \r\n 1. one1. one\r\n 2. two2. two\r\n 3. three3. three\r\n \r\n"
                                  "IZPELJAVA\r\n \r\n \r\n \r\n \r\n");
}

TEST_F(TransferTest, NeverStartedComposerGivesOneEmptyLine) {
    Dimensions("3", "4");
    Permute(kExampleDraws);
    m.Button4Click();
    EXPECT_EQ(m.Memo1.Text(), kExampleReport + "IZPELJAVA\r\n \r\n");
}

TEST_F(TransferTest, RightAfterStart) {
    m.Button4Click();
    EXPECT_EQ(m.Memo1.Text(), "Memo1\r\nIZPELJAVA\r\n \r\n");
}

TEST_F(TransferTest, AfterDimensionsWithoutPermuteTheProofLinesAreDropped) {
    Dimensions("3", "4");
    ComposerWithThreeSteps();
    m.Button4Click();
    EXPECT_EQ(m.Memo1.Text(), "Memo1\r\nIZPELJAVA\r\n \r\n \r\n \r\n \r\n");
}

TEST_F(TransferTest, NegativeStepCountAddsOnlyTheHeading) {
    Dimensions("3", "4");
    Permute(kExampleDraws);
    // With -1 as the last index the range starting at 0 is empty, so no line is joined and none is
    // added after the heading.
    composer.StepCount = -1;
    m.Button4Click();
    EXPECT_EQ(m.Memo1.Text(), kExampleReport + "IZPELJAVA\r\n");
}

TEST_F(TransferTest, ProofLinesAreCutTo255) {
    Dimensions("3", "4");
    Permute(kExampleDraws);
    composer.Memo1.SetText("  \r\n" + std::string(300, 'p') + "\r\n");
    composer.StepCount = 1;
    m.Button4Click();
    EXPECT_EQ(m.Memo1.Get(10), " " + std::string(254, 'p'));
    EXPECT_EQ(m.Memo1.Count(), 12);
}

TEST_F(TransferTest, FullPaneStopsTheTransferKeepingWhatWasWritten) {
    Dimensions("3", "4");
    Permute(kExampleDraws);
    ComposerWithThreeSteps();
    // The filler leaves room for exactly one more line below the limit of 32767. The heading takes
    // it, and the next Add fails.
    for (int i = m.Memo1.Count(); i < 32766; ++i) m.Memo1.Add("filler");
    EXPECT_EQ(ErrorOf([&] { m.Button4Click(); }), "Unable to insert a line");
    EXPECT_EQ(m.Memo1.Count(), 32767);
    EXPECT_EQ(m.Memo1.Get(32766), "IZPELJAVA");
    EXPECT_EQ(m.Memo1.Get(9), "filler  "); // line B got the composer's line 0 before the failing Add
}

// "shrani" ----------------------------------------------------------------------------------------

class SaveTest : public MainWindowTest {
protected:
    // An ASSERT in SetUp keeps the test body from running, so no test writes to a path built from
    // an empty folder name.
    void SetUp() override { ASSERT_FALSE(dir_.empty()); }
    // Members are initialised in the order they are declared, so temp_ has to come before dir_,
    // which reads its path.
    test_support::TempDir temp_;
    const std::string dir_ = temp_.path();
};

TEST_F(SaveTest, SavesTheReportToTheTypedPath) {
    Dimensions("3", "4");
    Permute(kExampleDraws);
    m.Edit3.Text = dir_ + "/n1.txt";
    m.Button1Click();
    EXPECT_EQ(ReadFile(dir_ + "/n1.txt"), kExampleReport);
    // Saving again replaces the file, without asking.
    m.Button4Click();
    m.Button1Click();
    EXPECT_EQ(ReadFile(dir_ + "/n1.txt"), kExampleReport + "IZPELJAVA\r\n \r\n");
    EXPECT_EQ(m.Memo1.Text(), kExampleReport + "IZPELJAVA\r\n \r\n");
}

TEST_F(SaveTest, PathsThatMakeNoFileNameThemselvesInTheMessage) {
    // In turn: no name at all, a folder that does not exist, the same with backslashes, and an
    // existing folder given as the file. The message must repeat the path as it was typed,
    // backslashes included.
    const std::string cases[] = {"", dir_ + "/missing/n1.txt", dir_ + "\\missing\\n1.txt", dir_};
    for (const auto& path : cases) {
        SCOPED_TRACE(path);
        m.Edit3.Text = path;
        EXPECT_EQ(ErrorOf([&] { m.Button1Click(); }), "Cannot create file " + path);
        EXPECT_EQ(m.Memo1.Text(), "Memo1\r\n");
    }
}

} // namespace
