// Full log panes: a solver session of releases until long after its pane is full, a composer
// pane that fills up in the middle of a pick's derivations, and a transfer into a full main pane.
// What must hold is behaviour only: the message, counters that still match the panes, and
// windows that work again after a start. Time and memory are measured by the benchmarks, which
// run the same session (soak_session.h).
#include "soak_session.h"
#include "scripted_draws.h"
#include "test_support.h"

#include "forms/Layout.h"
#include "forms/Program.h"
#include "forms/Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace puzzle;

namespace {

using test_support::ErrorOf;


bool KnownMark(const std::string& m) { return m == " " || IsNoMark(m) || IsYesMark(m) || m == OutsideMark; }

TEST(Soak, SolverReleasesUntilLongAfterThePaneIsFull) {
    const auto program = std::make_unique<Program>();
    TForm3& s = program->Form3;
    soak::PrepareSoak(*program);
    const soak::SoakResult r = soak::RunSoakSession(50000, *program);

    EXPECT_EQ(r.releases, 50000);
    EXPECT_TRUE(r.consistent);
    ASSERT_GT(r.firstFull, 0) << "the pane never filled";
    EXPECT_GT(r.fullMessages, 1000);
    EXPECT_EQ(r.otherMessages, 0);
    EXPECT_EQ(r.paneLines, LogPane::MaxLines);
    EXPECT_EQ(r.stepCount, LogPane::MaxLines - 1);
    // Nothing is corrupted: the last line is a whole step line with its number, every line
    // keeps its limit, the grid holds only the solver's marks.
    EXPECT_EQ(s.Memo1.Get(r.stepCount).rfind(std::to_string(r.stepCount) + ". ", 0), 0u);
    for (const std::string& line : s.Memo1.Lines()) ASSERT_LE(line.size(), MaxTextLength);
    EXPECT_EQ(s.StringGrid3.Cell(1, 1), "DA");
    for (int c = 1; c < s.GridSize; ++c)
        for (int r2 = 1; r2 < s.GridSize; ++r2) ASSERT_TRUE(KnownMark(s.StringGrid3.Cell(c, r2))) << c << " " << r2;
    EXPECT_EQ(s.Edit7.Text, std::to_string(s.AssumeLevel));

    // A start makes the window usable again: the pane holds its heading and steps number from 1.
    s.Button1Click();
    EXPECT_EQ(s.Memo1.Text(), "DOKAZ\r\n");
    EXPECT_EQ(s.StepCount, 0);
    EXPECT_EQ(ErrorOf([&] { s.StringGrid3MouseUp(MouseButton::Left, {false, false, true}, 2, 2); }), "(no error)");
    EXPECT_EQ(s.Memo1.Get(1), "1.   DA(B,b) DANO ");
    EXPECT_EQ(s.StepCount, 1);
    EXPECT_EQ(s.Memo1.Count(), 2);
}

// The composer's pane fills up after k more lines, for every k up to the lines of a whole
// composition: picks of no-clues, whose complement derivations decide cells, and of yes-clues,
// with their eliminations and yes derivations. A pick stops at the line that does not fit; the
// cells it decided so far stay decided and counted.
TEST(Soak, ComposerPaneFillsUpInTheMiddleOfAPick) {
    // One no-clue and one yes-clue.
    const auto picks = [](TForm2& f) {
        // The first open cell that is no solution cell, then the first solution cell left.
        for (const char* mark : {" ", "Y"})
            for (int c = 1; c < f.GridSize; ++c)
                for (int r = 1; r < f.GridSize; ++r)
                    if (f.StringGrid3.Cell(c, r) == mark) {
                        const std::string error = ErrorOf([&] { f.StringGrid3MouseUp(MouseButton::Left, {}, c, r); });
                        if (error != "(no error)" && error != "Unable to insert a line") ADD_FAILURE() << error;
                        goto next;
                    }
        next:;
    };
    const auto setUp = [](Program& p) {
        p.Mainform.Edit1.Text = "4";
        p.Mainform.Edit2.Text = "3";
        p.Mainform.dimenzijeClick();
        for (int pass = 0; pass <= 1000; ++pass) {
            test_support::Draws(p.Mainform).Queue(pass % 3);
            test_support::Draws(p.Mainform).Queue(pass % 3);
            test_support::Draws(p.Mainform).Queue((pass + 1) % 3);
        }
        p.Mainform.Button3Click();
        p.Form2.Button1Click();
    };
    // The lines that the picks write when there is room.
    int needed = 0;
    {
        Program p;
        setUp(p);
        while (p.Form2.OpenCount > 0) picks(p.Form2);
        needed = p.Form2.StepCount;
        ASSERT_GT(needed, 20);
    }
    for (int room = 0; room <= needed; ++room) {
        SCOPED_TRACE(testing::Message() << "room for " << room << " lines");
        const auto program = std::make_unique<Program>();
        TForm2& f = program->Form2;
        setUp(*program);
        while (f.Memo1.Count() < LogPane::MaxLines - room) f.Button3Click(); // "nova vrstica"
        for (int i = 0; i < needed && f.OpenCount > 0; ++i) picks(f);
        int open = 0;
        for (int c = 1; c < f.GridSize; ++c)
            for (int r = 1; r < f.GridSize; ++r) {
                const std::string& m = f.StringGrid3.Cell(c, r);
                open += IsInsideBlock(ColumnBlock(c, 3), RowBlock(r, 3), 4) && (m == " " || m == "Y");
            }
        EXPECT_EQ(f.OpenCount, open);
        EXPECT_EQ(f.StepCount, f.Memo1.Count() - 1);
        EXPECT_LE(f.Memo1.Count(), LogPane::MaxLines);
        // A start makes the composer usable again.
        f.Button1Click();
        EXPECT_EQ(f.Memo1.Text(), "  \r\n");
        picks(f);
        EXPECT_EQ(f.Memo1.Get(1).rfind("1.  NE(", 0), 0u);
    }
}

// "prenos" of a long proof into the main pane stops at its limit; "permutiraj" clears it again.
TEST(Soak, TransferIntoAFullMainPane) {
    Program p;
    p.Mainform.Edit1.Text = "3";
    p.Mainform.Edit2.Text = "3";
    p.Mainform.dimenzijeClick();
    while (p.Form2.Memo1.Count() < 20000) p.Form2.Button3Click();
    p.Mainform.Button4Click();
    EXPECT_EQ(ErrorOf([&] { p.Mainform.Button4Click(); }), "Unable to insert a line");
    EXPECT_EQ(p.Mainform.Memo1.Count(), LogPane::MaxLines);
    EXPECT_EQ(ErrorOf([&] { p.Mainform.Button4Click(); }), "Unable to insert a line");
    EXPECT_EQ(p.Mainform.Memo1.Count(), LogPane::MaxLines);
    for (const std::string& line : p.Mainform.Memo1.Lines()) ASSERT_LE(line.size(), MaxTextLength);
    for (int pass = 0; pass < 3003; ++pass) test_support::Draws(p.Mainform).Queue(0);
    EXPECT_EQ(ErrorOf([&] { p.Mainform.Button3Click(); }), "(no error)");
    EXPECT_EQ(p.Mainform.Memo1.Count(), 3 + 3 + 2);
}

} // namespace
