#include "generator/ClueBoard.h"

#include <cassert>

namespace generator {

namespace {

// The exclusions still to follow up, shared by every board of a thread: a board copies cheaply
// because it carries none of its own between calls.
thread_local std::vector<std::uint32_t> tPending;

} // namespace

ClueBoard::ClueBoard(int A, int R, const std::vector<std::vector<int>>& partner)
    : A_(A), R_(R), cells_((A - 1) * A / 2 * R * R), full_(static_cast<std::uint16_t>((1u << R) - 1)) {
    // record[a][v]: the record (value of attribute 0) that value v of attribute a belongs to.
    int record[MaxAttributes][MaxRecords] = {};
    for (int a = 0; a < A; ++a)
        for (int v = 0; v < R; ++v) record[a][v] = a == 0 ? v : partner[a][v];
    for (int P = 0; P < A; ++P)
        for (int Q = 0; Q < A; ++Q)
            for (int p = 0; p < R; ++p)
                for (int q = 0; q < R; ++q)
                    if (P != Q && record[Q][q] == record[P][p]) sol_[Index(P, Q, p)] = static_cast<std::uint8_t>(q);
}

ClueBoard::Pair ClueBoard::ToPair(Cell cell) const {
    const engine::CellPair c = engine::PairOfCell(A_, R_, cell.col, cell.row);
    return {static_cast<std::uint8_t>(c.rowAttribute), static_cast<std::uint8_t>(c.rowValue),
            static_cast<std::uint8_t>(c.colAttribute), static_cast<std::uint8_t>(c.colValue)};
}

bool ClueBoard::IsSolution(Cell cell) const {
    const Pair x = ToPair(cell);
    return sol_[Index(x.P, x.Q, x.p)] == x.q;
}

bool ClueBoard::IsExcluded(Cell cell) const {
    const Pair x = ToPair(cell);
    return Excluded(x.P, x.p, x.Q, x.q);
}

bool ClueBoard::IsDecided(Cell cell) const {
    const Pair x = ToPair(cell);
    return Excluded(x.P, x.p, x.Q, x.q) || (sol_[Index(x.P, x.Q, x.p)] == x.q && ((yes_[x.P * MaxAttributes + x.Q] >> x.p) & 1u));
}

std::vector<Cell> ClueBoard::OpenCells() const {
    // Column by column, the triangle's row blocks top down: in each, the values p of the row's
    // attribute that are neither excluded with the column's value nor its decided yes, read from
    // the masks at once.
    std::vector<Cell> open;
    open.reserve(static_cast<std::size_t>(OpenCount()));
    const int last = (A_ - 1) * R_;
    for (int col = 1; col <= last; ++col) {
        const int Q = engine::ColumnAttribute(col, R_), q = engine::ColumnValue(col, R_);
        for (int block = 0; engine::IsInsideBlock(engine::ColumnBlock(col, R_), block, A_); ++block) {
            const int P = block == 0 ? 0 : A_ - block;
            unsigned rows = full_ & ~static_cast<unsigned>(excl_[Index(Q, P, q)]);
            if ((yes_[Q * MaxAttributes + P] >> q) & 1u) rows &= ~(1u << sol_[Index(Q, P, q)]);
            for (; rows; rows &= rows - 1) open.push_back({col, block * R_ + __builtin_ctz(rows) + 1});
        }
    }
    return open;
}

void ClueBoard::Exclude(int P, int p, int Q, int q) {
    if (Excluded(P, p, Q, q)) return;
    assert(sol_[Index(P, Q, p)] != q);
    excl_[Index(P, Q, p)] |= static_cast<std::uint16_t>(1u << q);
    excl_[Index(Q, P, q)] |= static_cast<std::uint16_t>(1u << p);
    ++excluded_;
    tPending.push_back(static_cast<std::uint32_t>(P | p << 8 | Q << 16 | q << 24));
}

void ClueBoard::SetYes(int P, int p, int Q, int q) {
    std::uint16_t& row = yes_[P * MaxAttributes + Q];
    if ((row >> p) & 1u) return;
    row |= static_cast<std::uint16_t>(1u << p);
    yes_[Q * MaxAttributes + P] |= static_cast<std::uint16_t>(1u << q);
    ++yeses_;
    // A yes leaves no other value of either attribute for the other one in this block.
    for (int v = 0; v < R_; ++v) {
        if (v != q) Exclude(P, p, Q, v);
        if (v != p) Exclude(P, v, Q, q);
    }
}

void ClueBoard::Propagate() {
    while (!tPending.empty()) {
        const std::uint32_t e = tPending.back();
        tPending.pop_back();
        const int P = e & 0xFF, p = (e >> 8) & 0xFF, Q = (e >> 16) & 0xFF, q = (e >> 24) & 0xFF;
        // A block line whose only undecided cell is the solution's: that cell is yes.
        const auto lineDone = [&](int X, int x, int Y) {
            const int s = sol_[Index(X, Y, x)];
            if (excl_[Index(X, Y, x)] == (full_ ^ (1u << s))) SetYes(X, x, Y, s);
        };
        lineDone(P, p, Q);
        lineDone(Q, q, P);
        // The complement rule for the cells whose test reads the two masks that just grew: value p
        // of P (or q of Q) against value w of a third attribute W, with Q (or P) as the attribute
        // that has no value left for both. Value w is cut off when it is excluded with every value
        // of Q still open for p; the mask [Q][W][q'] holds the values w excluded with q', so the
        // values cut off are those masks ANDed over the open q' (few once the grid fills).
        const unsigned openP = full_ & ~static_cast<unsigned>(excl_[Index(P, Q, p)]);
        const unsigned openQ = full_ & ~static_cast<unsigned>(excl_[Index(Q, P, q)]);
        for (int W = 0; W < A_; ++W) {
            if (W == P || W == Q) continue;
            unsigned cutP = full_ & ~static_cast<unsigned>(excl_[Index(P, W, p)]);
            for (unsigned open = openP; open && cutP; open &= open - 1) cutP &= excl_[Index(Q, W, __builtin_ctz(open))];
            unsigned cutQ = full_ & ~static_cast<unsigned>(excl_[Index(Q, W, q)]);
            for (unsigned open = openQ; open && cutQ; open &= open - 1) cutQ &= excl_[Index(P, W, __builtin_ctz(open))];
            for (; cutP; cutP &= cutP - 1) Exclude(P, p, W, __builtin_ctz(cutP));
            for (; cutQ; cutQ &= cutQ - 1) Exclude(Q, q, W, __builtin_ctz(cutQ));
        }
    }
}

void ClueBoard::Assume(Cell cell, bool picked) {
    const Pair x = ToPair(cell);
    if (sol_[Index(x.P, x.Q, x.p)] == x.q)
        SetYes(x.P, x.p, x.Q, x.q);
    else
        Exclude(x.P, x.p, x.Q, x.q);
    Propagate();
    // With one value per attribute every line holds only its solution cell, and the first pick's
    // yes pass decides them all.
    if (picked && R_ == 1 && !picked_)
        for (int P = 0; P < A_; ++P)
            for (int Q = P + 1; Q < A_; ++Q) SetYes(P, 0, Q, 0);
    picked_ = picked_ || picked;
}

bool ClueBoard::Pick(Cell cell) {
    if (IsDecided(cell)) return false;
    Assume(cell, true);
    return true;
}

} // namespace generator
