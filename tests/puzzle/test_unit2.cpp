// The composer window: its start with the hidden solution's "Y" cells, the derivation rules and
// their proof lines, clue picking and clue listing.
#include "forms/Layout.h"
#include "forms/LogPane.h"
#include "forms/MainUnit.h"
#include "forms/Program.h"
#include "forms/Text.h"
#include "forms/Unit2.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace puzzle;

namespace {

using Lines = std::vector<std::string>;
using Cells = std::vector<std::pair<int, int>>;

// A program whose main window holds a puzzle of A attributes and R values: the labels of "XY"
// (A B C.., a b c.., 1 2 3.., P Q R.., o p q..) and the given presentation orders.
struct Composer {
    // Declared ahead of the two references because members are initialised in declaration order
    // and both references bind into this heap object.
    std::unique_ptr<Program> program = std::make_unique<Program>();
    TMainform& main = program->Mainform;
    TForm2& form = program->Form2;

    // Entry `orders[a][v]` is the record that value v of attribute a + 1 belongs to; attribute 0
    // needs no entry, as its value v stands for record v. The counts are stored unchecked, so a
    // test can pass 0 or 10 and see what the start makes of them.
    Composer(int A, int R, const std::vector<std::vector<int>>& orders = {}, bool labels = true) {
        main.AttrCount = static_cast<std::int16_t>(A);
        main.RecCount = static_cast<std::int16_t>(R);
        // Entries that `orders` leaves out fall back on v, which puts the solution on the diagonal
        // of each inside block. Given entries go in as they are, even -1 or one past the last
        // value.
        for (int a = 0; a < 9; ++a)
            for (int v = 0; v < 10; ++v)
                main.PermTable[a][v] = static_cast<std::int16_t>(
                    a < static_cast<int>(orders.size()) && v < static_cast<int>(orders[a].size()) ? orders[a][v] : v);
        const int firstCode[] = {65, 97, 49, 80, 111, 142, 173};
        // With `labels` false nothing is written here, and a proof line then shows empty names, as
        // in "NE(,)".
        if (labels)
            for (int a = 0; a < A && a < 7; ++a)
                for (int v = 0; v < R && v < 9; ++v) main.StringGrid2.SetCell(a, v, Chr(firstCode[a] + v));
    }

    void Start() { form.Button1Click(); }
    void Release(int col, int row, MouseButton button = MouseButton::Left, ShiftState shift = {}) {
        form.StringGrid3MouseUp(button, shift, col, row);
    }
    // Each release runs its derivations to the end before the next one starts. The order of the
    // cells therefore shapes the numbering of the proof, and a later cell may already be decided
    // when its turn comes.
    void Picks(const Cells& cells) {
        for (auto [c, r] : cells) Release(c, r);
    }
    // Writes behind the handler's back: no proof line appears and OpenCount keeps its old value,
    // so a test that needs a matching count must set it itself.
    void Set(const Cells& cells, const std::string& mark) {
        for (auto [c, r] : cells) form.StringGrid3.SetCell(c, r, mark);
    }
    const std::string& Cell(int col, int row) const { return form.StringGrid3.Cell(col, row); }

    // Log lines 1 .. Count-1 (line 0 is the start's two blanks).
    Lines Proof() const {
        Lines lines;
        for (int i = 1; i < form.Memo1.Count(); ++i) lines.push_back(form.Memo1.Get(i));
        return lines;
    }

    // The body, one text per grid row, one character per cell: ' ' open, Y, N (NE), n (ne),
    // D (DA), d (da), # the outside mark, ? anything else.
    Lines Picture() const {
        Lines rows;
        // Headers are left out, so grid cell (col, row) is found at Picture()[row - 1][col - 1].
        for (int row = 1; row < form.GridSize; ++row) {
            std::string line;
            for (int col = 1; col < form.GridSize; ++col) {
                const std::string& m = Cell(col, row);
                line += m == " " ? ' ' : m == "Y" ? 'Y' : m == "NE" ? 'N' : m == "ne" ? 'n' : m == "DA" ? 'D'
                      : m == "da"          ? 'd'
                      : m == OutsideMark   ? '#'
                                           : '?';
            }
            rows.push_back(line);
        }
        return rows;
    }

    // Recounts from the grid what OpenCount keeps as a running number. A "Y" cell still counts as
    // undecided, because the mark only shows the hidden solution; outside marks count as neither.
    int CandidateCells() const {
        int n = 0;
        for (int row = 1; row < form.GridSize; ++row)
            for (int col = 1; col < form.GridSize; ++col) n += Cell(col, row) == " " || Cell(col, row) == "Y";
        return n;
    }
};

// A pane that holds as many lines as it can take, with StepCount on its last line.
void FillPane(TForm2& form) {
    // Each line break ends one line, so MaxLines breaks give MaxLines lines, the first holding the
    // two blanks that the start also writes.
    std::string text = "  ";
    for (int i = 0; i < LogPane::MaxLines; ++i) text += "\r\n";
    form.Memo1.SetText(text);
    // A failing ASSERT leaves only this function, not the test that called it.
    ASSERT_EQ(form.Memo1.Count(), LogPane::MaxLines);
    // The last valid index is MaxLines - 1, so the next line would have to go in at MaxLines,
    // where there is no room.
    form.StepCount = static_cast<std::int16_t>(LogPane::MaxLines - 1);
}

// Composer start --------------------------------------------------------------------------------

TEST(ComposerStart, MarksTheHiddenSolutionInEveryInsideBlock) {
    // A goes with b and 1, B with a and 2.
    Composer t(3, 2, {{1, 0}, {0, 1}});
    t.Start();
    // Row A is " YY " because A goes with b (column 2) and 1 (column 3). The lower rows belong to
    // attribute 2: row 3 is value 1, which shares its record with b, so the closure marks column 2
    // there.
    EXPECT_EQ(t.Picture(), (Lines{" YY ", "Y  Y", " Y##", "Y ##"}));
    EXPECT_EQ(t.form.Edit1.Text, "3");
    EXPECT_EQ(t.form.Edit2.Text, "2");
    EXPECT_EQ(t.form.GridSize, 5);
    EXPECT_EQ(t.form.CellHeight, 54);
    EXPECT_EQ(t.form.CellWidth, 92);
    EXPECT_EQ(t.form.StringGrid3.ColCount(), 5);
    // Three inside blocks of 2 x 2 cells; solution cells are included.
    EXPECT_EQ(t.form.OpenCount, 12);
    EXPECT_EQ(t.form.StepCount, 0);
    EXPECT_EQ(t.form.Memo1.Count(), 1);
    EXPECT_EQ(t.form.Memo1.Text(), "  \r\n");
    // Headers and labels.
    EXPECT_EQ(t.Cell(0, 0), "");
    // Row block 1 holds the last attribute, here attribute 2, so row 3 carries its first value.
    EXPECT_EQ(t.Cell(0, 3), "1");
    EXPECT_EQ(t.Cell(4, 0), "2");
    EXPECT_EQ(RowLabel(t.form.StringGrid2, 4), "2");
    EXPECT_EQ(ColumnLabel(t.form.StringGrid1, 2, 2), "b");
}

TEST(ComposerStart, ResetsEveryEarlierStateAndRepeatsItself) {
    Composer t(3, 2, {{1, 0}, {0, 1}});
    t.Start();
    const Lines fresh = t.Picture();
    t.Picks({{1, 1}, {2, 1}});
    t.form.Button3Click();
    // Makes sure the picks left a trace; otherwise the comparison after the second start would
    // prove nothing.
    ASSERT_NE(t.Picture(), fresh);
    t.form.ListingMode = true;
    t.form.Edit3.Text = "7";

    t.Start();
    EXPECT_EQ(t.Picture(), fresh);
    EXPECT_EQ(t.form.Memo1.Text(), "  \r\n");
    EXPECT_EQ(t.form.OpenCount, 12);
    EXPECT_EQ(t.form.StepCount, 0);
    EXPECT_EQ(t.form.ListNo, 0);
    EXPECT_FALSE(t.form.GridChanged);
    EXPECT_FALSE(t.form.ListingMode);
    EXPECT_EQ(t.form.Edit3.Text, "7"); // the start leaves the countdown alone
    EXPECT_EQ(t.form.ClickCol, 2);     // and the last release
}

// Counts outside 2..7 attributes or 1..9 values end up as 7 and 9 in these cases, while the edit
// fields go on showing the raw numbers. With 0 and 0 the fields read "0", yet the grid has 6 * 9 +
// 1 = 55 rows and 21 blocks of 81 cells, 1701 open cells in all.
TEST(ComposerStart, ClampsTheCountsButShowsThemAsTakenOver) {
    const struct {
        int A, R;
        const char *edit1, *edit2;
        int clampedA, clampedR, open;
    } cases[] = {{0, 0, "0", "0", 7, 9, 1701},  {1, 10, "1", "10", 7, 9, 1701}, {8, -3, "8", "-3", 7, 9, 1701},
                 {7, 9, "7", "9", 7, 9, 1701},  {2, 1, "2", "1", 2, 1, 1},       {3, 1, "3", "1", 3, 1, 3},
                 {2, 5, "2", "5", 2, 5, 25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "A=" << c.A << " R=" << c.R);
        Composer t(c.A, c.R, {}, false);
        t.Start();
        EXPECT_EQ(t.form.Edit1.Text, c.edit1);
        EXPECT_EQ(t.form.Edit2.Text, c.edit2);
        EXPECT_EQ(t.form.AttrCount, c.clampedA);
        EXPECT_EQ(t.form.RecCount, c.clampedR);
        EXPECT_EQ(t.form.GridSize, (c.clampedA - 1) * c.clampedR + 1);
        EXPECT_EQ(t.form.OpenCount, c.open);
        EXPECT_EQ(t.CandidateCells(), c.open);
    }
}

TEST(ComposerStart, OneRecordMarksEveryInsideCell) {
    Composer t(3, 1);
    t.Start();
    // With one record all values belong together, so each inside cell is a solution cell. Cell
    // (2,2) lies in column block 1 and row block 1; their sum 2 exceeds A - 2 = 1, which puts it
    // outside.
    EXPECT_EQ(t.Picture(), (Lines{"YY", "Y#"}));
    EXPECT_EQ(t.form.OpenCount, 3);
}

TEST(ComposerStart, SkipsPresentationEntriesOutsideTheValues) {
    // Value a of attribute 1 has entry 2, which would name row 3 (in row block 1); value b has -1,
    // which would name the header row. Neither is marked, and the closure has nothing for them.
    Composer t(3, 2, {{2, -1}, {0, 1}});
    t.Start();
    EXPECT_EQ(t.Picture(), (Lines{"  Y ", "   Y", "  ##", "  ##"}));
    // An unchecked entry -1 would lead to row 1 + (-1) = 0 and overwrite this header.
    EXPECT_EQ(t.Cell(2, 0), "b");
    EXPECT_EQ(t.form.OpenCount, 12);

    // Entry 2 for b and 0 for a: only b's entry lies outside.
    Composer u(3, 2, {{0, 2}, {0, 1}});
    u.Start();
    // Value a keeps its valid entry 0 and so shares record 0 with value 1. The closure therefore
    // marks row 3 in column 1, while column 2 stays without a mark.
    EXPECT_EQ(u.Picture(), (Lines{"Y Y ", "   Y", "Y ##", "  ##"}));
}

TEST(ComposerStart, ClosureMarksExactlyThePairsOfOneRecord) {
    const struct {
        int A, R;
    } cases[] = {{4, 3}, {5, 4}, {7, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "A=" << c.A << " R=" << c.R);
        // Rotations for even rows, reversed rotations for odd rows.
        std::vector<std::vector<int>> orders(c.A - 1, std::vector<int>(10, 0));
        // Both formulas give a permutation of 0..R-1, so each record gets exactly one value of
        // each attribute. With R = 3, a = 0 yields 1, 2, 0 and a = 1 yields 0, 2, 1. The left
        // operand of % cannot go negative, since v is at most R - 1.
        for (int a = 0; a < c.A - 1; ++a)
            for (int v = 0; v < c.R; ++v) orders[a][v] = a % 2 == 0 ? (v + a + 1) % c.R : (c.R - 1 - v + a) % c.R;
        Composer t(c.A, c.R, orders);
        t.Start();
        const auto record = [&](int attribute, int value) { return attribute == 0 ? value : orders[attribute - 1][value]; };
        for (int col = 1; col < t.form.GridSize; ++col)
            for (int row = 1; row < t.form.GridSize; ++row) {
                // Column block k holds attribute k + 1; row block 0 holds attribute 0 and row
                // block k attribute A - k. An inside block therefore never pairs an attribute with
                // itself: with A = 4, column block 0 and row block 2 pair attributes 1 and 2.
                const int x = ColumnAttribute(col, c.R), y = RowAttribute(row, c.A, c.R);
                const bool inside = IsInsideBlock(ColumnBlock(col, c.R), RowBlock(row, c.R), c.A);
                const bool together = record(x, ColumnValue(col, c.R)) == record(y, RowValue(row, c.R));
                const std::string expected = !inside ? OutsideMark : together ? "Y" : " ";
                ASSERT_EQ(t.Cell(col, row), expected) << col << "," << row;
            }
    }
}

// Proof lines -----------------------------------------------------------------------------------

TEST(ProofLine, NamesRowLabelBeforeColumnLabelWithTheNextNumber) {
    Composer t(3, 2);
    t.Start();
    // Column 2 is b and row 3 is the first value of attribute 2, so the line reads (1,b) although
    // the call names the column first.
    t.form.WriteProofLine(2, 3, "ne", "KOMPLEMENT");
    t.form.WriteProofLine(4, 1, "da", "IZPELJAVA da");
    EXPECT_EQ(t.Proof(), (Lines{"1.  ne(1,b)- KOMPLEMENT;", "2.  da(A,2)- IZPELJAVA da;"}));
    EXPECT_EQ(t.form.StepCount, 2);
    EXPECT_EQ(t.form.Memo1.Count(), 3);
}

TEST(ProofLine, EmptyLongAndEightBitLabels) {
    Composer t(2, 2, {}, false);
    t.main.StringGrid2.SetCell(0, 1, "\x8a" "ola"); // code page 1250 S with caron
    // The label grid is addressed by attribute, then value: this is attribute 1, value 0, which
    // labels column 1. The line above it sets attribute 0, value 1, the label of row 2.
    t.main.StringGrid2.SetCell(1, 0, std::string(250, 'x'));
    t.Start();
    t.form.WriteProofLine(2, 1, "NE", "IZBRANO");
    t.form.WriteProofLine(2, 2, "ne", "izpel. ne");
    t.form.WriteProofLine(1, 2, "DA", "IZBRANO");
    const std::string longLine = "3.  DA(\x8a" "ola," + std::string(250, 'x') + ")- IZBRANO;";
    // A proof line is cut at 255 characters. The third one has 12 characters before the long
    // label, so 243 of its 250 x's survive and the closing text is lost.
    EXPECT_EQ(t.Proof(), (Lines{"1.  NE(,)- IZBRANO;", "2.  ne(\x8a" "ola,)- izpel. ne;", longLine.substr(0, 255)}));
}

TEST(ProofLine, FullPaneStopsTheHandlerWithStepCountOnTheLastLine) {
    Composer t(3, 2, {{1, 0}, {0, 1}});
    t.Start();
    FillPane(t.form);
    try {
        t.Release(1, 1); // an open cell
        FAIL() << "no error";
    } catch (const HandlerError& e) {
        EXPECT_STREQ(e.what(), "Unable to insert a line");
    }
    // The handler writes the cell and lowers OpenCount before it adds the line, and raises
    // StepCount only once the line is in. A full pane therefore leaves the first two changed and
    // StepCount as it was.
    EXPECT_EQ(t.Cell(1, 1), "NE"); // what was changed before the failure stays changed
    EXPECT_EQ(t.form.OpenCount, 11);
    EXPECT_EQ(t.form.StepCount, LogPane::MaxLines - 1);

    EXPECT_THROW(t.form.Button3Click(), HandlerError);
    EXPECT_EQ(t.form.ListNo, 0);
    EXPECT_EQ(t.form.StepCount, LogPane::MaxLines - 1);
}

TEST(ProofLine, FullPaneStopsPrikNeDa) {
    Composer t(2, 1);
    t.Start();
    t.Release(1, 1);
    // Button2Click does nothing while a cell is undecided, so without this the call below would
    // return early and never reach the full pane.
    ASSERT_EQ(t.form.OpenCount, 0);
    FillPane(t.form);
    EXPECT_THROW(t.form.Button2Click(), HandlerError);
    EXPECT_EQ(t.form.StepCount, LogPane::MaxLines - 1);
    // The mode is switched on only after the heading line went in.
    EXPECT_FALSE(t.form.ListingMode);
}

// DeriveNoAfterYes ------------------------------------------------------------------------------

TEST(DeriveNoAfterYes, ClearsTheBlockColumnThenTheBlockRowAndDemotesNoClues) {
    Composer t(3, 3); // records A a 1, B b 2, C c 3
    t.Start();
    // The DA makes the block column go first, (B,a) and (C,a), and then the block row, (A,b) and
    // (A,c). The earlier NE on (C,a) becomes "ne", and with that it is no longer a clue that
    // Button2Click would keep.
    t.Picks({{1, 3}, {1, 1}}); // NE on (C, a), then DA on (A, a)
    EXPECT_EQ(t.Proof(), (Lines{"1.  NE(C,a)- IZBRANO;", "2.  DA(A,a)- IZBRANO;", "3.  ne(B,a)- izpel. ne;",
                                "4.  ne(C,a)- ZAMENJAVA NE v ne;", "5.  ne(A,b)- izpel. ne;", "6.  ne(A,c)- izpel. ne;"}));
    // The demoted clue does not count as a decided cell a second time.
    EXPECT_EQ(t.form.OpenCount, 22);
    EXPECT_EQ(t.CandidateCells(), 22);
    // Only the pick's own block is cleared: columns 4 to 6 of the same row keep their "Y" and
    // blanks.
    EXPECT_EQ(t.Picture()[0], "DnnY  ");
    EXPECT_EQ(t.Picture()[2], "n Y  Y");
}

// DeriveYes -------------------------------------------------------------------------------------

TEST(DeriveYes, OnePassOnSmallGrids) {
    // In the first two cases a derived "da" clears the rest of its block row and column, but the
    // "NE" clues that led to it get no line and stay clues. In the fourth case row A has one
    // candidate left, (A,b), but that is no solution cell, so it is not turned into a yes.
    const struct {
        const char* name;
        int A, R;
        Cells no;      // cells set to "NE"
        Cells derived; // cells set to "da"
        // OpenCount before the pass. The last case sets 0 although the grid still has candidates,
        // to show that the pass trusts the counter and returns at once.
        int open;
        bool changed;
        Lines lines;
        // Where the pass runs, GridChanged comes out true only if an "ne" was written; where it
        // returns at once because of OpenCount, the old value stays.
        bool changedAfter;
        int openAfter;
    } cases[] = {
        {"a block row with only its solution cell left", 2, 3, {{2, 1}, {3, 1}}, {}, 7, true,
         {"1.  da(A,a)- IZPELJAVA da;", "2.  ne(B,a)- IZPELJAVA ne;", "3.  ne(C,a)- IZPELJAVA ne;"}, true, 4},
        {"a block column with only its solution cell left", 2, 3, {{1, 2}, {1, 3}}, {}, 7, true,
         {"1.  da(A,a)- IZPELJAVA da;", "2.  ne(A,b)- IZPELJAVA ne;", "3.  ne(A,c)- IZPELJAVA ne;"}, true, 4},
        {"a yes alone does not set the flag", 2, 1, {}, {}, 1, true, {"1.  da(A,a)- IZPELJAVA da;"}, false, 0},
        {"a single open candidate yields nothing", 2, 2, {}, {{1, 1}}, 3, true, {}, false, 3},
        {"nothing without a change", 2, 3, {{2, 1}, {3, 1}}, {}, 7, false, {}, false, 7},
        {"nothing without open cells", 2, 3, {{2, 1}, {3, 1}}, {}, 0, true, {}, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Composer t(c.A, c.R);
        t.Start();
        t.Set(c.no, "NE");
        t.Set(c.derived, "da");
        // Set does not touch the counter, so the case supplies the number that fits its grid, such
        // as 9 - 2 = 7.
        t.form.OpenCount = static_cast<std::int16_t>(c.open);
        t.form.GridChanged = c.changed;
        t.form.DeriveYes();
        EXPECT_EQ(t.Proof(), c.lines);
        EXPECT_EQ(t.form.GridChanged, c.changedAfter);
        EXPECT_EQ(t.form.OpenCount, c.openAfter);
    }
}

TEST(DeriveYes, OneRecordDecidesEverythingAfterTheFirstYes) {
    Composer t(3, 1);
    t.Start();
    t.Release(1, 1);
    // With R = 1 each block is a single solution cell and hence the only candidate of its line, so
    // one yes pass decides both other blocks.
    EXPECT_EQ(t.Proof(), (Lines{"1.  DA(A,a)- IZBRANO;", "2.  da(A,1)- IZPELJAVA da;", "3.  da(1,a)- IZPELJAVA da;"}));
    EXPECT_EQ(t.form.OpenCount, 0);
    EXPECT_EQ(t.Picture(), (Lines{"Dd", "d#"}));
    t.Release(2, 1); // nothing left to pick
    EXPECT_EQ(t.form.Memo1.Count(), 4);
}

// DeriveComplement ------------------------------------------------------------------------------

// A = 4, R = 2 with the records A a 1 P and B b 2 Q. Column blocks: attributes 1, 2, 3; row
// blocks: attributes 0, 3, 2.
TEST(DeriveComplement, EveryKindOfThirdAttributeCutsOff) {
    // A cell is cut off when, for some third attribute, each value has a no against the cell's row
    // value or its column value. In the first case A is not b and 2 is not a, so no value of
    // attribute 1 can link A with 2. In the fifth case the line for (1,b) rests on lines written
    // earlier in the same pass.
    const struct {
        const char* name;
        Cells no;
        Lines lines;
    } cases[] = {
        {"a column block to the left: (A,2) has no value of 1 left", {{1, 6}, {2, 1}}, {"1.  ne(A,2)- KOMPLEMENT;"}},
        {"a column block to the right: (A,b) has no value of 3 left", {{6, 1}, {2, 3}}, {"1.  ne(A,b)- KOMPLEMENT;"}},
        {"row block 0 above: (Q,1) has no value of 0 left", {{6, 1}, {3, 2}}, {"1.  ne(Q,1)- KOMPLEMENT;"}},
        {"a later row block above: (2,a) has no value of 3 left", {{4, 3}, {1, 4}}, {"1.  ne(2,a)- KOMPLEMENT;"}},
        {"a write counts for the cells visited after it", {{2, 3}, {6, 1}, {3, 2}},
         {"1.  ne(A,b)- KOMPLEMENT;", "2.  ne(Q,1)- KOMPLEMENT;", "3.  ne(1,b)- KOMPLEMENT;"}},
        {"a cut-off solution cell keeps its Y", {{3, 1}, {4, 1}}, {"1.  ne(A,b)- KOMPLEMENT;", "2.  ne(A,Q)- KOMPLEMENT;"}},
        {"one no is not enough", {{6, 1}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Composer t(4, 2);
        t.Start();
        // A start value other than 0 shows that the pass adds to the count instead of beginning
        // anew.
        t.main.ComplementCount = 5;
        t.Set(c.no, "NE");
        // Six inside blocks of four cells make 24; each mark set by hand takes one away.
        const int open = 24 - static_cast<int>(c.no.size());
        t.form.OpenCount = static_cast<std::int16_t>(open);
        // Set to true beforehand, so that false afterwards shows the pass itself clears the flag
        // when it writes nothing.
        t.form.GridChanged = true;
        t.form.DeriveComplement();
        const int written = static_cast<int>(c.lines.size());
        EXPECT_EQ(t.Proof(), c.lines);
        EXPECT_EQ(t.form.GridChanged, written > 0);
        EXPECT_EQ(t.form.OpenCount, open - written);
        EXPECT_EQ(t.CandidateCells(), open - written);
        EXPECT_EQ(t.main.ComplementCount, 5 + written);
        // The field is filled only along with a write, so it stays empty when nothing was cut off.
        EXPECT_EQ(t.main.Edit4.Text, written > 0 ? std::to_string(5 + written) : "");
        // In the case with "NE" on both (A,1) and (A,2), the whole of row A is cut off. The
        // solution cells (A,a) and (A,P) must still keep their "Y"; only (A,b) and (A,Q) are
        // written.
        EXPECT_EQ(t.Cell(1, 1), "Y");
        EXPECT_EQ(t.Cell(5, 1), "Y");
    }
}

TEST(DeriveComplement, NeverWritesWithTwoAttributes) {
    Composer t(2, 3);
    t.Start();
    // Row A has just one candidate left, yet the pass needs a third attribute and there is none.
    t.Set({{2, 1}, {3, 1}, {1, 2}, {3, 2}}, "NE");
    t.form.DeriveComplement();
    EXPECT_EQ(t.form.Memo1.Count(), 1);
    EXPECT_EQ(t.main.Edit4.Text, "");
}

TEST(DeriveComplement, RunsAtTheStartOfEveryReleaseEvenOnNoCell) {
    Composer t(4, 2);
    t.Start();
    t.Set({{1, 6}, {2, 1}}, "NE");
    t.Release(-1, -1);
    // The complement leaves (A,1) as the only candidate of its block row, but no "da" follows:
    // without a picked cell the yes pass does not run.
    EXPECT_EQ(t.Proof(), (Lines{"1.  ne(A,2)- KOMPLEMENT;"}));
    EXPECT_EQ(t.form.ClickCol, -1);
    EXPECT_EQ(t.form.ClickRow, -1);
}

// Derivation loop -------------------------------------------------------------------------------

TEST(DerivationLoop, GoesOnAfterTheYesPassDecidedACell) {
    // A = 2, R = 4, solution on the diagonal. The last pick leaves column d with its solution
    // cell only; its "ne" writes along row D leave column c with its solution cell only, which
    // the next iteration's pass finds.
    Composer t(2, 4);
    t.Start();
    t.Picks({{3, 1}, {4, 1}, {3, 2}, {4, 2}, {4, 3}});
    EXPECT_EQ(t.Proof(),
              (Lines{"1.  NE(A,c)- IZBRANO;", "2.  NE(A,d)- IZBRANO;", "3.  NE(B,c)- IZBRANO;", "4.  NE(B,d)- IZBRANO;",
                     "5.  NE(C,d)- IZBRANO;", "6.  da(D,d)- IZPELJAVA da;", "7.  ne(D,a)- IZPELJAVA ne;",
                     "8.  ne(D,b)- IZPELJAVA ne;", "9.  ne(D,c)- IZPELJAVA ne;", "10.  da(C,c)- IZPELJAVA da;",
                     "11.  ne(C,a)- IZPELJAVA ne;", "12.  ne(C,b)- IZPELJAVA ne;"}));
    // Twelve of the 16 cells are decided, one per line. The four left over are A and B against a
    // and b, where each line still has two candidates, so the loop ends.
    EXPECT_EQ(t.form.OpenCount, 4);
    EXPECT_EQ(t.Picture(), (Lines{"Y NN", " YNN", "nndN", "nnnd"}));
    EXPECT_FALSE(t.form.GridChanged);
}

TEST(DerivationLoop, EndsWhenThePickDecidedTheLastCell) {
    Composer t(2, 2);
    t.Start();
    t.Release(2, 1);
    // The pick leaves a as the only candidate for A. The "ne" on (B,a) that follows leaves b as
    // the only one for B, so all four cells are decided by one release.
    EXPECT_EQ(t.Proof(), (Lines{"1.  NE(A,b)- IZBRANO;", "2.  da(A,a)- IZPELJAVA da;", "3.  ne(B,a)- IZPELJAVA ne;",
                                "4.  da(B,b)- IZPELJAVA da;"}));
    EXPECT_EQ(t.form.OpenCount, 0);
    EXPECT_FALSE(t.form.GridChanged);
}

// Picking ---------------------------------------------------------------------------------------

TEST(Picking, ReleasesThatPickNothing) {
    Composer t(3, 2, {{1, 0}, {0, 1}});
    t.Start();
    t.Release(2, 1); // DA on (A, b)
    const Lines picture = t.Picture();
    const int lines = t.form.Memo1.Count();
    const int open = t.form.OpenCount;
    const struct {
        int col, row;
    } releases[] = {{2, 1}, {1, 1}, {-1, -1}, {0, 0}, {0, 1}, {3, 0}, {3, 3}, {5, 1}, {1, 5}, {40, 40}};
    // The targets are, in order, a cell with a yes, one with a no, no cell at all, the corner,
    // both headers, an outside mark and places beyond the 5 x 5 grid. ClickCol and ClickRow take
    // over even these coordinates.
    for (const auto& r : releases) {
        SCOPED_TRACE(testing::Message() << r.col << "," << r.row);
        t.Release(r.col, r.row);
        EXPECT_EQ(t.form.ClickCol, r.col);
        EXPECT_EQ(t.form.ClickRow, r.row);
        EXPECT_EQ(t.Picture(), picture);
        EXPECT_EQ(t.form.Memo1.Count(), lines);
        EXPECT_EQ(t.form.OpenCount, open);
    }
}

TEST(Picking, CellsLeftFromALargerEarlierStartCannotBePicked) {
    Composer t(4, 3);
    t.Start();
    t.main.AttrCount = 2;
    t.main.RecCount = 2;
    t.Start();
    ASSERT_EQ(t.Cell(6, 5), " "); // still held, no longer shown
    // The cell's text would allow a pick; the release must go by the current GridSize, which is
    // now 3.
    t.Release(6, 5);
    EXPECT_EQ(t.Cell(6, 5), " ");
    EXPECT_EQ(t.form.Memo1.Count(), 1);
    EXPECT_EQ(t.form.OpenCount, 4);
}

TEST(Picking, ButtonAndModifiersDoNotMatter) {
    Composer plain(3, 3), other(3, 3);
    plain.Start();
    other.Start();
    // (5,5) is an outside cell, as its column and row block are both 1 with A = 3, so only the
    // other two releases add clues.
    plain.Picks({{2, 1}, {5, 5}, {3, 3}});
    other.Release(2, 1, MouseButton::Right, {true, false, false});
    other.Release(5, 5, MouseButton::Middle, {false, true, true});
    other.Release(3, 3, MouseButton::Right, {true, true, true});
    EXPECT_EQ(other.Proof(), plain.Proof());
    EXPECT_EQ(other.Picture(), plain.Picture());
    // Anchors the comparison: two empty proofs would also be equal.
    EXPECT_EQ(plain.Proof()[0], "1.  NE(A,b)- IZBRANO;");
}

TEST(Picking, BeforeTheFirstStartNothingHappens) {
    Composer t(3, 2);
    t.Release(1, 1);
    EXPECT_EQ(t.form.Memo1.Text(), "\r\n");
    EXPECT_EQ(t.form.StepCount, 0);
}

// A whole composition, picking the first undecided cell each time: every decision agrees with
// the hidden solution, OpenCount counts the undecided cells and every line's number is its index.
TEST(Picking, AWholeCompositionStaysSound) {
    const struct {
        int A, R;
    } cases[] = {{3, 3}, {5, 6}, {7, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "A=" << c.A << " R=" << c.R);
        std::vector<std::vector<int>> orders(c.A - 1, std::vector<int>(10, 0));
        for (int a = 0; a < c.A - 1; ++a)
            for (int v = 0; v < c.R; ++v) orders[a][v] = a % 2 == 0 ? (v + a + 1) % c.R : (c.R - 1 - v + a) % c.R;
        Composer t(c.A, c.R, orders);
        t.Start();
        const auto record = [&](int attribute, int value) { return attribute == 0 ? value : orders[attribute - 1][value]; };
        int picks = 0;
        // Each round must decide at least the picked cell. Should the counter stay above 0 with no
        // candidate in the grid, `picked` stays false and the ASSERT ends what would otherwise be
        // an endless loop.
        while (t.form.OpenCount > 0) {
            bool picked = false;
            for (int row = 1; row < t.form.GridSize && !picked; ++row)
                for (int col = 1; col < t.form.GridSize && !picked; ++col)
                    if (t.Cell(col, row) == " " || t.Cell(col, row) == "Y") {
                        t.Release(col, row);
                        picked = true;
                    }
            ASSERT_TRUE(picked);
            ++picks;
            ASSERT_EQ(t.form.OpenCount, t.CandidateCells());
            ASSERT_EQ(t.form.StepCount, t.form.Memo1.Count() - 1);
        }
        // The bound is the number of inside cells, for example 27 for A = 3, R = 3. Fewer picks
        // than that means the derivations decided at least one cell.
        EXPECT_LT(picks, c.A * (c.A - 1) / 2 * c.R * c.R);
        for (int col = 1; col < t.form.GridSize; ++col)
            for (int row = 1; row < t.form.GridSize; ++row) {
                if (!IsInsideBlock(ColumnBlock(col, c.R), RowBlock(row, c.R), c.A)) continue;
                const bool together = record(ColumnAttribute(col, c.R), ColumnValue(col, c.R)) ==
                                      record(RowAttribute(row, c.A, c.R), RowValue(row, c.R));
                const std::string& m = t.Cell(col, row);
                ASSERT_TRUE(together ? IsYesMark(m) : IsNoMark(m)) << col << "," << row << " holds '" << m << "'";
            }
        // Searching backwards from position 0 can match only at the very start of the line, so
        // this tests for a prefix.
        for (int i = 1; i < t.form.Memo1.Count(); ++i)
            ASSERT_EQ(t.form.Memo1.Get(i).rfind(std::to_string(i) + ".  ", 0), 0u) << t.form.Memo1.Get(i);
    }
}

// Clue listing ----------------------------------------------------------------------------------

// A = 2, R = 3, solution on the diagonal; the clues NE (A, b) and DA (C, c) decide the grid.
struct Decided : Composer {
    Decided() : Composer(2, 3) {
        Start();
        Picks({{2, 1}, {3, 3}});
    }
};

TEST(ClueListing, TheProofOfTheDecidedGrid) {
    Decided t;
    // The DA clears the rest of row C and column c. That leaves (A,a) alone in row A, whose "ne"
    // on (B,a) in turn leaves (B,b) alone. Nine lines decide nine cells.
    EXPECT_EQ(t.Proof(), (Lines{"1.  NE(A,b)- IZBRANO;", "2.  DA(C,c)- IZBRANO;", "3.  ne(A,c)- izpel. ne;",
                                "4.  ne(B,c)- izpel. ne;", "5.  ne(C,a)- izpel. ne;", "6.  ne(C,b)- izpel. ne;",
                                "7.  da(A,a)- IZPELJAVA da;", "8.  ne(B,a)- IZPELJAVA ne;", "9.  da(B,b)- IZPELJAVA da;"}));
    EXPECT_EQ(t.form.OpenCount, 0);
}

TEST(ClueListing, PrikNeDaKeepsOnlyTheCluesAndListsThemIntoNumberedLines) {
    Decided t;
    t.form.Button2Click();
    EXPECT_EQ(t.form.Memo1.Get(10), "POGOJI");
    EXPECT_EQ(t.form.StepCount, 10);
    EXPECT_TRUE(t.form.ListingMode);
    // Only the uppercase marks survive; "da" and "ne" cells become blank.
    EXPECT_EQ(t.Picture(), (Lines{" N ", "   ", "  D"}));
    EXPECT_EQ(t.form.Edit3.Text, "2");

    t.form.Button3Click();
    EXPECT_EQ(t.form.Memo1.Get(11), "1. ");
    t.Release(2, 1);
    EXPECT_EQ(t.form.Edit3.Text, "1");
    t.Release(3, 3);
    t.Release(3, 3); // listed already: nothing
    // In listing mode a blank cell is nothing to pick. The same release while composing would have
    // made it a clue.
    t.Release(1, 1); // no clue: nothing
    t.Release(-1, -1);
    // Each clue is appended as a blank, its text, a comma and another blank, hence the two blanks
    // between entries. Appending adds no line, so StepCount stays at 11.
    EXPECT_EQ(t.form.Memo1.Get(11), "1.  NE(A,b),  DA(C,c), ");
    EXPECT_EQ(t.form.Edit3.Text, "0");
    EXPECT_EQ(t.Picture(), (Lines{"   ", "   ", "   "}));
    EXPECT_EQ(t.form.StepCount, 11);
    EXPECT_EQ(t.form.Memo1.Count(), 12);
    EXPECT_EQ(t.form.ListNo, 1);
}

TEST(ClueListing, BeforeAnyNumberedLineAClueJoinsPogoji) {
    Decided t;
    t.form.Button2Click();
    t.Release(3, 3);
    // A clue goes onto the line at StepCount, which is still the heading here.
    EXPECT_EQ(t.form.Memo1.Get(10), "POGOJI DA(C,c), ");
    EXPECT_EQ(t.form.Memo1.Count(), 11);
}

TEST(ClueListing, PrikNeDaAgainStartsANewPogojiAndCountsWhatIsLeft) {
    Decided t;
    t.form.Button2Click();
    t.Release(2, 1);
    // The listed clues left blank cells behind, but listing does not raise OpenCount, so the
    // button works a second time.
    t.form.Button2Click();
    EXPECT_EQ(t.form.Memo1.Get(11), "POGOJI");
    EXPECT_EQ(t.form.StepCount, 11);
    EXPECT_EQ(t.form.Edit3.Text, "1");
    EXPECT_EQ(t.Picture(), (Lines{"   ", "   ", "  D"}));
}

TEST(ClueListing, PrikNeDaWhileUndecidedDoesNothing) {
    Composer t(2, 3);
    t.Start();
    t.Release(2, 1);
    // A text the handler would never write, to show that the field was left alone.
    t.form.Edit3.Text = "x";
    const Lines picture = t.Picture();
    t.form.Button2Click();
    EXPECT_EQ(t.form.Memo1.Count(), 2);
    EXPECT_EQ(t.form.StepCount, 1);
    EXPECT_FALSE(t.form.ListingMode);
    EXPECT_EQ(t.Picture(), picture);
    EXPECT_EQ(t.form.Edit3.Text, "x");
}

TEST(ClueListing, NumberedLinesWhilePickingAreCountedAndSkippedByTheProof) {
    Composer t(2, 3);
    t.Start();
    t.form.Button3Click();
    t.Release(2, 1);
    t.Release(3, 3);
    EXPECT_EQ(t.form.Memo1.Get(1), "1. ");
    // StepCount counts the numbered line too, so the proof goes on with 2. ListNo runs separately,
    // which is why the next numbered line further down is "2. " whatever its position.
    EXPECT_EQ(t.form.Memo1.Get(2), "2.  NE(A,b)- IZBRANO;");
    EXPECT_EQ(t.form.Memo1.Get(3), "3.  DA(C,c)- IZBRANO;");
    t.form.Button2Click();
    t.form.Button3Click();
    EXPECT_EQ(t.form.Memo1.Get(t.form.StepCount), "2. ");
    EXPECT_EQ(t.form.ListNo, 2);
}

TEST(ClueListing, CountdownThatIsNoNumberFailsAfterTheClueWasListed) {
    Decided t;
    t.form.Button2Click();
    t.form.Edit3.Text = "zwei";
    try {
        t.Release(2, 1);
        FAIL() << "no error";
    } catch (const HandlerError& e) {
        EXPECT_STREQ(e.what(), "'zwei' is not a valid integer value");
    }
    // The countdown is read last: by then the clue is in the pane and its cell is blank, and
    // neither is undone.
    EXPECT_EQ(t.Cell(2, 1), " ");
    EXPECT_EQ(t.form.Memo1.Get(10), "POGOJI NE(A,b), ");
    EXPECT_EQ(t.form.Edit3.Text, "zwei");
}

} // namespace
