// What the composer's rules decide from a set of clues, computed fast enough to try thousands of
// clue sets: a board of A attributes with R values each and a known hidden solution.
//
// The composer decides cells by its rules "izpel. ne" (a yes excludes the rest of its block row and
// column), "IZPELJAVA da"/"IZPELJAVA ne" (a block line whose only undecided cell is the solution's
// is yes) and "KOMPLEMENT" (two values that no value of a third attribute can go with both are
// no). Every rule only ever adds a no or a yes, and adding clues never takes a conclusion away, so
// after each pick the composer's derivation loop, which goes on while either of its passes decided
// a cell, ends on the least set of decisions closed under the rules that contains the clues. That set does not depend on the order of the picks. The board
// keeps exactly that closure, reached here by a worklist of new exclusions instead of the composer's
// passes over the grid; the tests compare both on random sessions, cell by cell.
#pragma once

#include "engine/Geometry.h"

#include <array>
#include <cstdint>
#include <vector>

namespace generator {

// A cell of the logic grid (column, row): the engine's.
using Cell = engine::Cell;

class ClueBoard {
public:
    static constexpr int MaxAttributes = 7;
    static constexpr int MaxRecords = 9;

    // partner[a][v] (a = 1..A-1, v = 0..R-1): the value of attribute 0 that belongs with value v of
    // attribute a in the hidden solution (the composer's PermTable row a-1). Row 0 is ignored.
    // Nothing is decided yet, as after the composer's "zacni".
    ClueBoard(int A, int R, const std::vector<std::vector<int>>& partner);

    int Attributes() const { return A_; }
    int Records() const { return R_; }
    // Cells inside the triangle: A*(A-1)/2 * R*R.
    int CellCount() const { return cells_; }
    int DecidedCount() const { return excluded_ + yeses_; }
    int OpenCount() const { return cells_ - DecidedCount(); }
    bool Done() const { return DecidedCount() == cells_; }

    // True when the cell (inside the triangle) belongs to the hidden solution.
    bool IsSolution(Cell cell) const;
    // True when the rules or the clues have decided the cell.
    bool IsDecided(Cell cell) const;
    // True when the cell holds a no (a given or a derived one).
    bool IsExcluded(Cell cell) const;

    // A pick of the cell as the composer makes it: "NE" on an open cell outside the solution, "DA"
    // on a solution cell, each followed by everything the rules derive. False (and nothing changes)
    // when the cell is already decided.
    bool Pick(Cell cell);

    // Takes over a decision that was made elsewhere (the composer's grid): a no on a cell outside
    // the solution, a yes on a solution cell. A yes that was a pick also counts as a pick (it
    // matters with R = 1, where the first pick decides everything). Derives what follows.
    void Assume(Cell cell, bool picked);

    // The undecided cells inside the triangle, by column, then row.
    std::vector<Cell> OpenCells() const;

private:
    // Values are 0-based; an unordered pair of attributes has one block. Masks are over the values
    // of the second attribute.
    int Index(int a, int b, int v) const { return (a * MaxAttributes + b) * MaxRecords + v; }
    struct Pair {
        std::uint8_t P, p, Q, q; // value p of attribute P with value q of attribute Q
    };
    Pair ToPair(Cell cell) const;
    bool Excluded(int P, int p, int Q, int q) const { return (excl_[Index(P, Q, p)] >> q) & 1u; }
    void Exclude(int P, int p, int Q, int q);
    void SetYes(int P, int p, int Q, int q);
    void Propagate();

    int A_, R_, cells_;
    std::uint16_t full_;
    int excluded_ = 0;
    int yeses_ = 0;
    bool picked_ = false;
    std::array<std::uint16_t, MaxAttributes * MaxAttributes * MaxRecords> excl_{}; // [P][Q][p]: excluded q
    std::array<std::uint16_t, MaxAttributes * MaxAttributes> yes_{};               // [P][Q]: p decided yes
    std::array<std::uint8_t, MaxAttributes * MaxAttributes * MaxRecords> sol_{};   // [P][Q][p]: q
};

} // namespace generator
