#include "Board.h"

#include <bit>
#include <cstring>

namespace engine {

namespace {

// The kinds a mark belongs to, as bits 1 << Kind.
constexpr unsigned KindsOf(Mark m) {
    switch (m) {
    case Mark::No:
    case Mark::DerivedNo: return 1u << static_cast<int>(Kind::No);
    case Mark::Yes:
    case Mark::DerivedYes: return 1u << static_cast<int>(Kind::Yes);
    case Mark::Open: return 1u << static_cast<int>(Kind::Open);
    case Mark::Hidden: return 1u << static_cast<int>(Kind::Hidden);
    default: return 0;
    }
}

} // namespace

Board::Board(int A, int R) {
    for (auto& column : marks_)
        for (Mark& m : column) m = Mark::Other;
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

void Board::Set(int col, int row, Mark mark) {
    if (col < 0 || row < 0 || col >= Side || row >= Side) return;
    const Mark old = marks_[col][row];
    marks_[col][row] = mark;
    const unsigned before = KindsOf(old), after = KindsOf(mark);
    if (before == after || !InBody(col, row)) return;
    const int cb = (col - 1) / r_, x = (col - 1) % r_;
    const int rb = (row - 1) / r_, y = (row - 1) % r_;
    for (int k = 0; k < 4; ++k) {
        const unsigned bit = 1u << k;
        if (before & bit) {
            rowLines_[k][row][cb] = static_cast<std::uint16_t>(rowLines_[k][row][cb] & ~(1u << x));
            colLines_[k][col][rb] = static_cast<std::uint16_t>(colLines_[k][col][rb] & ~(1u << y));
        }
        if (after & bit) {
            rowLines_[k][row][cb] = static_cast<std::uint16_t>(rowLines_[k][row][cb] | (1u << x));
            colLines_[k][col][rb] = static_cast<std::uint16_t>(colLines_[k][col][rb] | (1u << y));
        }
    }
}

int Board::Candidates() const {
    int n = 0;
    const int open = Index(Kind::Open), hidden = Index(Kind::Hidden);
    for (int rb = 0; rb <= a_ - 2; ++rb)
        for (int row = rb * r_ + 1; row <= rb * r_ + r_; ++row)
            for (int cb = 0; cb <= a_ - 2 - rb; ++cb)
                n += std::popcount(static_cast<unsigned>(rowLines_[open][row][cb] | rowLines_[hidden][row][cb]));
    return n;
}

bool operator==(const Board& a, const Board& b) {
    return a.a_ == b.a_ && a.r_ == b.r_ && std::memcmp(a.marks_, b.marks_, sizeof a.marks_) == 0;
}

} // namespace engine
