// The board of a logic grid: A, R and one mark per cell, with the marks of every block line also
// kept as bit sets so that the rules count and compare whole lines at once.
//
// A board is plain data of fixed size: copying it is one memory copy (for undo, or for trying
// picks on a scratch board).
#pragma once

#include "engine/Geometry.h"
#include "engine/Marks.h"

#include <cstdint>

namespace engine {

// The classes of marks whose block lines a board keeps as bit sets.
enum class Kind : std::uint8_t {
    No,     // "NE" or "ne"
    Yes,    // "DA" or "da"
    Open,   // " "
    Hidden, // "Y"
};

class Board {
public:
    // Columns and rows 0 .. Side-1; every grid of 2..7 attributes and 1..9 values fits.
    static constexpr int Side = 64;

    // No body: every cell Other and every rule finds nothing.
    Board() : Board(0, 0) {}
    // A and R with every cell Other; A outside 2..7 or R outside 1..9 gives no body.
    Board(int A, int R);
    // The body as a window's start fills it: " " inside the triangle, the outside mark elsewhere.
    static Board Laid(int A, int R);
    // A board whose body cell (col, row) holds markAt(col, row); one sweep, for reading a grid.
    template <class MarkAt>
    static Board Read(int A, int R, MarkAt markAt) {
        Board b(A, R);
        for (int col = 1; col <= b.last_; ++col)
            for (int row = 1; row <= b.last_; ++row) b.marks_[col][row] = markAt(col, row);
        b.IndexLines();
        return b;
    }

    int A() const { return a_; }
    int R() const { return r_; }
    // Last body column and row, (A-1)*R; 0 without a body.
    int Last() const { return last_; }
    bool InBody(int col, int row) const { return col >= 1 && row >= 1 && col <= last_ && row <= last_; }
    bool InBody(Cell c) const { return InBody(c.col, c.row); }
    // Every cell of the body lies in a block; this one's inside the triangle.
    bool InTriangle(Cell c) const {
        return InBody(c) && IsInsideBlock(ColumnBlock(c.col, r_), RowBlock(c.row, r_), a_);
    }

    // Other outside 0 .. Side-1.
    Mark At(int col, int row) const {
        return col >= 0 && row >= 0 && col < Side && row < Side ? marks_[col][row] : Mark::Other;
    }
    Mark At(Cell c) const { return At(c.col, c.row); }
    // Dropped outside 0 .. Side-1.
    void Set(int col, int row, Mark mark) {
        if (col < 0 || row < 0 || col >= Side || row >= Side) return;
        const int before = KindOf(marks_[col][row]), after = KindOf(mark);
        marks_[col][row] = mark;
        if (before == after || !InBody(col, row)) return;
        const int cb = kSplit.block[r_][col], x = kSplit.position[r_][col];
        const int rb = kSplit.block[r_][row], y = kSplit.position[r_][row];
        if (before >= 0) {
            rowLines_[before][row][cb] = static_cast<std::uint16_t>(rowLines_[before][row][cb] & ~(1u << x));
            colLines_[before][col][rb] = static_cast<std::uint16_t>(colLines_[before][col][rb] & ~(1u << y));
        }
        if (after >= 0) {
            rowLines_[after][row][cb] = static_cast<std::uint16_t>(rowLines_[after][row][cb] | (1u << x));
            colLines_[after][col][rb] = static_cast<std::uint16_t>(colLines_[after][col][rb] | (1u << y));
        }
    }
    void Set(Cell c, Mark mark) { Set(c.col, c.row, mark); }

    // The block line of row `row` in column block `colBlock`: bit x-1 stands for the cell
    // (colBlock*R + x, row). Body rows and blocks 0..A-2 only.
    std::uint16_t RowLine(Kind kind, int row, int colBlock) const { return rowLines_[Index(kind)][row][colBlock]; }
    // The block line of column `col` in row block `rowBlock`: bit y-1 stands for (col, rowBlock*R + y).
    std::uint16_t ColumnLine(Kind kind, int col, int rowBlock) const { return colLines_[Index(kind)][col][rowBlock]; }
    // All R bits of a line.
    std::uint16_t FullLine() const { return static_cast<std::uint16_t>((1u << r_) - 1); }

    // Cells of the triangle that hold " " or "Y": the composer's OpenCount on a board it keeps.
    int Candidates() const;

    // Same A, R and marks.
    friend bool operator==(const Board& a, const Board& b);

private:
    static constexpr int Blocks = 6; // at most A-1 column or row blocks
    static int Index(Kind kind) { return static_cast<int>(kind); }

    // The kind a mark belongs to, or -1 for none.
    static constexpr int KindOf(Mark m) {
        switch (m) {
        case Mark::No:
        case Mark::DerivedNo: return static_cast<int>(Kind::No);
        case Mark::Yes:
        case Mark::DerivedYes: return static_cast<int>(Kind::Yes);
        case Mark::Open: return static_cast<int>(Kind::Open);
        case Mark::Hidden: return static_cast<int>(Kind::Hidden);
        default: return -1;
        }
    }

    // Block and position of every body index 1..Side-1 for every R, so that a write divides nothing.
    struct Split {
        std::uint8_t block[10][Side];
        std::uint8_t position[10][Side];
    };
    static constexpr Split MakeSplit() {
        Split s{};
        for (int R = 1; R <= 9; ++R)
            for (int i = 1; i < Side; ++i) {
                s.block[R][i] = static_cast<std::uint8_t>((i - 1) / R);
                s.position[R][i] = static_cast<std::uint8_t>((i - 1) % R);
            }
        return s;
    }
    static const Split kSplit;

    void IndexLines(); // the block lines of the body's marks, on empty lines

    std::int8_t a_ = 0;
    std::int8_t r_ = 0;
    std::int8_t last_ = 0;
    Mark marks_[Side][Side] = {}; // [column][row]
    std::uint16_t rowLines_[4][Side][Blocks] = {};
    std::uint16_t colLines_[4][Side][Blocks] = {};
};

} // namespace engine
