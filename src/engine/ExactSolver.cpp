#include "engine/ExactSolver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace engine {

namespace {

using Bits = std::uint16_t;

// The possible pairings. Both directions are kept, always as each other's transpose, so that the
// one-to-one rule in one direction is the "only place left" rule in the other.
class Board {
public:
    Board(int A, int R) : A_(A), R_(R) {
        const Bits all = static_cast<Bits>((1u << R) - 1);
        m_.fill(0);
        for (int a = 0; a < A; ++a)
            for (int b = 0; b < A; ++b)
                if (a != b)
                    for (int v = 0; v < R; ++v) at(a, b, v) = all;
    }

    // Applies a clue; false when it leaves some value with nothing, or is no cell of the triangle.
    bool apply(const Clue& clue, bool negated = false) {
        if (!IsTriangleCell(A_, R_, clue.col, clue.row)) return false;
        const CellPair p = PairOfCell(A_, R_, clue.col, clue.row);
        const bool yes = (clue.mark == Mark::Yes) != negated;
        const Bits bit = static_cast<Bits>(1u << p.rowValue);
        const Bits mask = at(p.colAttribute, p.rowAttribute, p.colValue);
        return remove(p.colAttribute, p.rowAttribute, p.colValue, yes ? static_cast<Bits>(mask & ~bit) : bit);
    }

    // Narrows the sets until nothing changes; false on a contradiction.
    bool propagate() {
        bool changed = true;
        while (changed) {
            changed = false;
            // One to one: a value paired for sure takes its partner from the other values.
            for (int a = 0; a < A_; ++a)
                for (int b = 0; b < A_; ++b) {
                    if (a == b) continue;
                    for (int v = 0; v < R_; ++v) {
                        const Bits mask = at(a, b, v);
                        if (mask == 0) return false;
                        if (!std::has_single_bit(mask)) continue;
                        for (int u = 0; u < R_; ++u)
                            if (u != v && (at(a, b, u) & mask)) {
                                if (!remove(a, b, u, mask)) return false;
                                changed = true;
                            }
                    }
                }
            // Transitivity: v of a can go with w of b only through some value of every third c.
            for (int a = 0; a < A_; ++a)
                for (int b = a + 1; b < A_; ++b)
                    for (int c = 0; c < A_; ++c) {
                        if (c == a || c == b) continue;
                        for (int v = 0; v < R_; ++v) {
                            Bits through = 0;
                            for (Bits us = at(a, c, v); us; us &= us - 1) through |= at(c, b, std::countr_zero(us));
                            const Bits drop = static_cast<Bits>(at(a, b, v) & ~through);
                            if (!drop) continue;
                            if (!remove(a, b, v, drop)) return false;
                            changed = true;
                        }
                    }
        }
        return true;
    }

    // The open set with the fewest values, or false when every set is a single value.
    bool pickOpen(int& a, int& b, int& v) const {
        int best = 99;
        for (int x = 0; x < A_; ++x)
            for (int y = x + 1; y < A_; ++y)
                for (int u = 0; u < R_; ++u) {
                    const int n = std::popcount(at(x, y, u));
                    if (n > 1 && n < best) {
                        best = n;
                        a = x, b = y, v = u;
                        if (n == 2) return true;
                    }
                }
        return best != 99;
    }

    Solution solution() const {
        Solution s(static_cast<std::size_t>(R_), std::vector<int>(static_cast<std::size_t>(A_)));
        for (int r = 0; r < R_; ++r) {
            s[r][0] = r;
            for (int a = 1; a < A_; ++a) s[r][a] = std::countr_zero(at(0, a, r));
        }
        return s;
    }

    Bits& at(int a, int b, int v) { return m_[static_cast<std::size_t>((a * MaxAttributes + b) * MaxRecords + v)]; }
    Bits at(int a, int b, int v) const { return m_[static_cast<std::size_t>((a * MaxAttributes + b) * MaxRecords + v)]; }

    // Takes the values `drop` from the set of (a, b, v) and v from their sets in the other
    // direction; false when the set is left empty.
    bool remove(int a, int b, int v, Bits drop) {
        drop &= at(a, b, v);
        if (!drop) return at(a, b, v) != 0;
        at(a, b, v) &= static_cast<Bits>(~drop);
        const Bits bit = static_cast<Bits>(1u << v);
        for (; drop; drop &= drop - 1) at(b, a, std::countr_zero(drop)) &= static_cast<Bits>(~bit);
        return at(a, b, v) != 0;
    }

private:
    int A_, R_;
    std::array<Bits, MaxAttributes * MaxAttributes * MaxRecords> m_;
};

// Depth-first search below a propagated board; stops once `limit` solutions are found.
void Search(const Board& board, int limit, std::vector<Solution>& found) {
    int a = 0, b = 0, v = 0;
    if (!board.pickOpen(a, b, v)) {
        found.push_back(board.solution());
        return;
    }
    for (Bits ws = board.at(a, b, v); ws && static_cast<int>(found.size()) < limit; ws &= ws - 1) {
        Board next = board;
        const Bits keep = static_cast<Bits>(ws & -ws);
        if (next.remove(a, b, v, static_cast<Bits>(next.at(a, b, v) & ~keep)) && next.propagate())
            Search(next, limit, found);
    }
}

ExactResult Run(Board& board, int limit) {
    ExactResult result;
    if (board.propagate()) Search(board, limit, result.found);
    result.solutions = static_cast<int>(result.found.size());
    return result;
}

} // namespace

namespace {

bool InRange(int A, int R) { return A >= MinAttributes && A <= MaxAttributes && R >= MinRecords && R <= MaxRecords; }

} // namespace

ExactResult SolveExact(int A, int R, const std::vector<Clue>& clues, int limit) {
    if (!InRange(A, R)) return {};
    Board board(A, R);
    for (const Clue& clue : clues)
        if (!board.apply(clue)) return {};
    return Run(board, std::max(limit, 1));
}

std::vector<int> RedundantClues(int A, int R, const std::vector<Clue>& clues) {
    std::vector<int> redundant;
    if (!InRange(A, R)) return redundant;
    for (std::size_t i = 0; i < clues.size(); ++i) {
        Board board(A, R);
        bool possible = board.apply(clues[i], true);
        for (std::size_t j = 0; j < clues.size() && possible; ++j)
            if (j != i) possible = board.apply(clues[j]);
        if (!possible || Run(board, 1).solutions == 0) redundant.push_back(static_cast<int>(i));
    }
    return redundant;
}

bool Satisfies(int A, int R, const Solution& solution, const Clue& clue) {
    const CellPair p = PairOfCell(A, R, clue.col, clue.row);
    bool together = false;
    for (const auto& record : solution)
        if (record[p.colAttribute] == p.colValue) together = record[p.rowAttribute] == p.rowValue;
    return together == (clue.mark == Mark::Yes);
}

std::vector<std::pair<int, int>> YesCells(int A, int R, const Solution& solution) {
    std::vector<std::pair<int, int>> cells;
    for (const auto& record : solution)
        for (int a = 1; a < A; ++a)
            for (int b = 0; b < A; ++b) {
                if (b == a || (b != 0 && b <= a)) continue;
                const int col = ColumnOf(a, record[a], R), row = RowOf(b, record[b], A, R);
                if (IsTriangleCell(A, R, col, row)) cells.emplace_back(col, row);
            }
    std::sort(cells.begin(), cells.end(), RowThenColumn);
    return cells;
}

} // namespace engine
