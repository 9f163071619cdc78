// The driver's dump text, written out by hand from its format: the escapes, the grid, pane and
// file layouts and where their line breaks fall.
#include "dump/Dump.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

using namespace std::string_literals;

struct EscapeCase {
    std::string bytes, dumped, scripted;
};

TEST(Dump, EscapesOnlyWhatIsNotPlainAscii) {
    const EscapeCase cases[] = {
        {"", "", ""},
        {"Ab 1 ~!", "Ab 1 ~!", "Ab 1 ~!"},
        {"a|b", "a\\x7cb", "a|b"},
        {"c:\\x", "c:\\x5cx", "c:\\\\x"},
        {"\0\t\x1f"s, "\\x00\\x09\\x1f", "\\x00\\x09\\x1f"},
        {"\r\n", "\\x0d\\x0a", "\\x0d\\x0a"},
        {"\x7f", "\\x7f", "\\x7f"},
        // Bytes above 127: code page 1250 in a dump, UTF-8 (left as it is) in a script.
        {"\xe8\x80\xff", "\\xe8\\x80\\xff", "\xe8\x80\xff"},
        {"\xc4\x8d", "\\xc4\\x8d", "\xc4\x8d"},
    };
    for (const EscapeCase& c : cases) {
        EXPECT_EQ(dump::Escape(c.bytes), c.dumped) << c.dumped;
        EXPECT_EQ(dump::ScriptText(c.bytes), c.scripted) << c.dumped;
    }
}

TEST(Dump, GridRowsHoldOneBarFewerThanCells) {
    puzzle::StringGrid g(3, 2);
    g.SetCell(0, 0, "a");
    g.SetCell(1, 0, "|");
    g.SetCell(2, 1, "\xe8");
    g.SetCell(3, 0, "beyond the shown columns");
    g.Enabled = false;
    g.Editing = true;
    EXPECT_EQ(dump::Grid(g), "cols=3 rows=2 enabled=false editable=true\n"
                             "0:a|\\x7c|\n"
                             "1:||\\xe8\n");
    EXPECT_EQ(dump::Grid(puzzle::StringGrid(1, 1)), "cols=1 rows=1 enabled=true editable=false\n0:\n");
}

TEST(Dump, PaneAndFileLinesEndWithABarAloneAfterABreak) {
    EXPECT_EQ(dump::Pane(puzzle::LogPane("")), "|\n");
    EXPECT_EQ(dump::Pane(puzzle::LogPane("one\r\ntwo")), "|one\n|two\n");
    EXPECT_EQ(dump::Pane(puzzle::LogPane("one\r\n")), "|one\n|\n");
    EXPECT_EQ(dump::Lines(""), "|\n");
    EXPECT_EQ(dump::Lines("\r\n\r\n"), "|\n|\n|\n");
    // Only CR LF breaks a line; a CR or LF alone is a byte of it.
    EXPECT_EQ(dump::Lines("a\rb\nc\r\nd"), "|a\\x0db\\x0ac\n|d\n");

    const std::string path = ::testing::TempDir() + "dump_file_" + std::to_string(::getpid()) + ".txt";
    std::ofstream(path, std::ios::binary) << "x|\r\n\xe8";
    EXPECT_EQ(dump::File(path), "|x\\x7c\n|\\xe8\n");
    std::remove(path.c_str());
    EXPECT_EQ(dump::File(path), "missing\n");
}

TEST(Dump, EditShowsTextAndColourInLowercaseHex) {
    EXPECT_EQ(dump::Edit({"c:\\n1.txt", puzzle::clWindow}), "text=c:\\x5cn1.txt\ncolor=#ffffff\n");
    EXPECT_EQ(dump::Edit({"", 0x0A0B0C}), "text=\ncolor=#0a0b0c\n");
    EXPECT_EQ(dump::Edit({"", 0xFF00FF00}), "text=\ncolor=#00ff00\n"); // only the colour's own 24 bits
}

TEST(Dump, SolverStateEscapesItsStars) {
    puzzle::Program p;
    p.Form3.AttrCount = 3;
    p.Form3.AssumeLevel = 2;
    p.Form3.LevelStars = "**|";
    p.Form3.EntryPending = true;
    p.Form3.ClickRow = -1;
    EXPECT_EQ(dump::State(p, "solver"), "AttrCount=3\nRecCount=0\nGridSize=0\nCellHeight=0\nCellWidth=0\nStepCount=0\n"
                                        "AssumeLevel=2\nAssumeTop=0\nLevelStars=**\\x7c\nEntryPending=true\n"
                                        "FirstCol=0\nFirstRow=0\nClickCol=0\nClickRow=-1\n");
    EXPECT_EQ(dump::Message("Cannot create file a\\b"), "message: Cannot create file a\\x5cb\n");
}

} // namespace
