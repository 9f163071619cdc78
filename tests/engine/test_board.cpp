// Boards: marks from and to texts, the layout of a start, and the block lines kept as bit sets.
#include "engine/Board.h"
#include "engine/Marks.h"
#include "board_picture.h"

#include <gtest/gtest.h>

#include <string>

using engine::Board;
using engine::Kind;
using engine::Mark;

namespace {

// Checks that marks and their texts convert exactly both ways, that the mark predicates sort each
// mark into the right class, and that a board keeps its cells and its block lines in step. Boards
// drawn as pictures are filled cell by cell through Set, so the line checks rest on Set as well;
// picture::Of reads the marks back through At. Cells are given as column then row, counted from 1
// in the body, while blocks count from 0.
TEST(Marks, TextsAreComparedExactly) {
    const struct {
        // A std::string rather than a char pointer, so that the last case keeps its NUL and its
        // length of 2; as a C string it would end after the N.
        std::string text;
        Mark mark;
    } cases[] = {
        {" ", Mark::Open},     {"NE", Mark::No},        {"DA", Mark::Yes},     {"ne", Mark::DerivedNo},
        {"da", Mark::DerivedYes}, {"Y", Mark::Hidden},  {"\x7f", Mark::Outside}, {"", Mark::Other},
        {"  ", Mark::Other},   {"Ne", Mark::Other},     {"nE", Mark::Other},   {"NE ", Mark::Other},
        {"Da", Mark::Other},   {"y", Mark::Other},      {"A", Mark::Other},    {"da(DA)", Mark::Other},
        {std::string("N\0", 2), Mark::Other},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("'" + c.text + "'");
        EXPECT_EQ(engine::MarkOf(c.text), c.mark);
        // Many texts read as Other, so that mark has no single text to go back to.
        if (c.mark != Mark::Other) {
            EXPECT_EQ(engine::TextOf(c.mark), c.text);
        }
    }
    EXPECT_EQ(engine::TextOf(Mark::Other), "");
}

// Between the direct checks and the loops, each of the eight marks meets each predicate, so a new
// mark belongs in these lists too. Outside and Other fall in no class.
TEST(Marks, Classes) {
    EXPECT_TRUE(engine::IsNo(Mark::No) && engine::IsNo(Mark::DerivedNo));
    EXPECT_TRUE(engine::IsYes(Mark::Yes) && engine::IsYes(Mark::DerivedYes));
    EXPECT_TRUE(engine::IsCandidate(Mark::Open) && engine::IsCandidate(Mark::Hidden));
    for (Mark m : {Mark::Open, Mark::Yes, Mark::DerivedYes, Mark::Hidden, Mark::Outside, Mark::Other}) EXPECT_FALSE(engine::IsNo(m));
    for (Mark m : {Mark::Open, Mark::No, Mark::DerivedNo, Mark::Hidden, Mark::Outside, Mark::Other}) EXPECT_FALSE(engine::IsYes(m));
    for (Mark m : {Mark::No, Mark::DerivedNo, Mark::Yes, Mark::DerivedYes, Mark::Outside, Mark::Other})
        EXPECT_FALSE(engine::IsCandidate(m));
}

TEST(Board, LaidAsAStartLaysTheGrid) {
    // A = 4, R = 2: blocks (c, r) with c + r <= 2 inside.
    const Board b = Board::Laid(4, 2);
    // Blocks are 2 x 2 here, so column 5, row 3 is in block (2, 1), and 2 + 1 exceeds 2: the
    // picture shows #. The parentheses keep the commas inside the braces from splitting the
    // macro's arguments.
    EXPECT_EQ(picture::Of(b), (picture::Rows{"      ", "      ", "    ##", "    ##", "  ####", "  ####"}));
    EXPECT_EQ(b.Last(), 6);
    // Six blocks inside, with 4 open cells each.
    EXPECT_EQ(b.Candidates(), 24);
    // Headers and everything beyond the body are no cells of the board.
    EXPECT_EQ(b.At(0, 0), Mark::Other);
    EXPECT_EQ(b.At(0, 3), Mark::Other);
    // Last() is 6, so column 7 is the first one past the body.
    EXPECT_EQ(b.At(7, 1), Mark::Other);
    EXPECT_EQ(b.At(-1, -1), Mark::Other);
    EXPECT_EQ(b.At(1000, 2), Mark::Other);
    EXPECT_TRUE(b.InTriangle({6, 1}));
    EXPECT_FALSE(b.InTriangle({5, 3}));
    EXPECT_FALSE(b.InTriangle({0, 1}));
}

TEST(Board, WithoutABodyForCountsOutOfRange) {
    // {1, 3} and {8, 3} fail on A alone, {3, 0} and {3, 10} on R alone.
    for (auto [A, R] : {std::pair{0, 0}, {1, 3}, {8, 3}, {3, 0}, {3, 10}}) {
        const Board b = Board::Laid(A, R);
        EXPECT_EQ(b.Last(), 0);
        EXPECT_EQ(b.Candidates(), 0);
        EXPECT_EQ(b.At(1, 1), Mark::Other);
    }
    EXPECT_EQ(Board().At(0, 0), Mark::Other);
}

TEST(Board, KeepsEveryBlockLineAsBitSets) {
    // A = 3, R = 3; block (1, 1) lies outside.
    Board b = picture::Board(3, 3, {"NDn  Y", "   N  ", "Y  n  ", "Y  ###", "  d###", " ?####"});
    // N in column 1 and n in column 3 give bits 0 and 2; a derived mark shares the set of its
    // plain one. The arguments are the row, counted from 1, and the block, counted from 0.
    EXPECT_EQ(b.RowLine(Kind::No, 1, 0), 0b101);
    EXPECT_EQ(b.RowLine(Kind::Yes, 1, 0), 0b010);
    EXPECT_EQ(b.RowLine(Kind::Open, 1, 0), 0b000);
    // Columns 4 to 6 read open, open, Y, which shows the bit order: the lowest bit is the first
    // cell. Open and Hidden are both candidates, yet have separate sets.
    EXPECT_EQ(b.RowLine(Kind::Open, 1, 1), 0b011);
    EXPECT_EQ(b.RowLine(Kind::Hidden, 1, 1), 0b100);
    EXPECT_EQ(b.ColumnLine(Kind::No, 1, 0), 0b001);
    EXPECT_EQ(b.ColumnLine(Kind::Hidden, 1, 0), 0b100);
    EXPECT_EQ(b.ColumnLine(Kind::Hidden, 1, 1), 0b001);
    // Column 4 reads open, N, n from row 1 down, so in a column line the lowest bit is the topmost
    // row.
    EXPECT_EQ(b.ColumnLine(Kind::No, 4, 0), 0b110);
    EXPECT_EQ(b.ColumnLine(Kind::Yes, 3, 1), 0b010);
    EXPECT_EQ(b.RowLine(Kind::Open, 6, 0), 0b001); // "?" is in no class
    for (Kind k : {Kind::No, Kind::Yes, Kind::Open, Kind::Hidden}) EXPECT_EQ(b.RowLine(k, 4, 1), 0);
    // Open and hidden cells row by row: 3 + 5 + 5 + 3 + 2 + 1.
    EXPECT_EQ(b.Candidates(), 19);

    // A new mark leaves the classes of the old one.
    b.Set(1, 1, Mark::Yes);
    // This write replaces a Y and takes one candidate away; the one before replaced an N, so the
    // count drops only from 19 to 18.
    b.Set(1, 3, Mark::DerivedYes);
    EXPECT_EQ(b.RowLine(Kind::No, 1, 0), 0b100);
    EXPECT_EQ(b.RowLine(Kind::Yes, 1, 0), 0b011);
    EXPECT_EQ(b.ColumnLine(Kind::No, 1, 0), 0b000);
    EXPECT_EQ(b.ColumnLine(Kind::Yes, 1, 0), 0b101);
    EXPECT_EQ(b.ColumnLine(Kind::Hidden, 1, 0), 0b000);
    EXPECT_EQ(b.Candidates(), 18);
    EXPECT_EQ(b.FullLine(), 0b111);

    // Writes beyond the board are dropped; headers keep what is written there, outside every line.
    b.Set(64, 1, Mark::No);
    b.Set(-1, 1, Mark::No);
    EXPECT_EQ(b.At(64, 1), Mark::Other);
    b.Set(0, 1, Mark::No);
    EXPECT_EQ(b.At(0, 1), Mark::No);
    // Still just the n of column 3: the header's mark has not entered the set of row 1.
    EXPECT_EQ(b.RowLine(Kind::No, 1, 0), 0b100);
}

TEST(Board, CopiesAreIndependentAndCompareByMarks) {
    const Board a = picture::Board(2, 2, {"Y ", " Y"});
    Board b = a;
    EXPECT_EQ(a, b);
    b.Set(2, 1, Mark::No);
    EXPECT_FALSE(a == b);
    EXPECT_EQ(a.At(2, 1), Mark::Open);
    EXPECT_EQ(b.RowLine(Kind::No, 1, 0), 0b10);
    EXPECT_EQ(a.RowLine(Kind::No, 1, 0), 0b00);
    // Putting the old mark back makes the boards equal again, so equality rests on the marks held,
    // not on the writes made.
    b.Set(2, 1, Mark::Open);
    EXPECT_EQ(a, b);
    // Both bodies have side 2, as (2-1)*2 = (3-1)*1, so an equal side alone must not make boards
    // equal.
    EXPECT_FALSE(Board(2, 2) == Board(3, 1));
}

} // namespace
