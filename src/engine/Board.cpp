/*
 * Builds boards, fills their line bit sets and answers whole-board questions from them. Set and
 * IndexLines keep those sets in step with marks_.
 */
#include "engine/Board.h"

#include <bit>
#include <cstring>

namespace engine {

constexpr Board::Split Board::kSplit = Board::MakeSplit();

Board::Board(int A, int R) {
    for (auto& column : marks_)
        for (Mark& m : column) m = Mark::Other;
    // Accepted sizes reach at most 6 * 9 = 54, below Side; refused ones leave last_ at 0, so body
    // loops do nothing.
    if (A < 2 || A > 7 || R < 1 || R > 9) return;
    a_ = static_cast<std::int8_t>(A);
    r_ = static_cast<std::int8_t>(R);
    last_ = static_cast<std::int8_t>((A - 1) * R);
}

Board Board::Laid(int A, int R) {
    Board b(A, R);
    for (int col = 1; col <= b.last_; ++col)
        for (int row = 1; row <= b.last_; ++row)
            b.Set(col, row, IsInsideBlock(ColumnBlock(col, R), RowBlock(row, R), A) ? Mark::Open : Mark::Outside);
    return b;
}

// Only adds bits, so stale ones would survive. With R = 3, column 5 is block 1, position 1: bit 1.
void Board::IndexLines() {
    for (int col = 1; col <= last_; ++col) {
        const int cb = kSplit.block[r_][col], x = kSplit.position[r_][col];
        for (int row = 1; row <= last_; ++row) {
            const int k = KindOf(marks_[col][row]);
            if (k < 0) continue;
            const int rb = kSplit.block[r_][row], y = kSplit.position[r_][row];
            rowLines_[k][row][cb] = static_cast<std::uint16_t>(rowLines_[k][row][cb] | (1u << x));
            colLines_[k][col][rb] = static_cast<std::uint16_t>(colLines_[k][col][rb] | (1u << y));
        }
    }
}

int Board::Candidates() const {
    int n = 0;
    const int open = Index(Kind::Open), hidden = Index(Kind::Hidden);
    // Row block rb has A-1-rb column blocks inside the triangle; A = 4 gives 3 + 2 + 1.
    for (int rb = 0; rb <= a_ - 2; ++rb)
        for (int row = rb * r_ + 1; row <= rb * r_ + r_; ++row)
            for (int cb = 0; cb <= a_ - 2 - rb; ++cb)
                n += std::popcount(static_cast<unsigned>(rowLines_[open][row][cb] | rowLines_[hidden][row][cb]));
    return n;
}

// The line sets follow from A, R and the marks, so they need no comparison.
bool operator==(const Board& a, const Board& b) {
    return a.a_ == b.a_ && a.r_ == b.r_ && std::memcmp(a.marks_, b.marks_, sizeof a.marks_) == 0;
}

} // namespace engine
