// Every deduction rule of the composer and the solver, each once. A rule reads a board and
// returns what it decides: the cell, the mark, the rule and the cells it rests on. It changes
// nothing; the caller applies the decision (and writes its proof or step line from it).
#pragma once

#include "engine/Board.h"

#include <cstdint>
#include <new>
#include <optional>
#include <vector>

namespace engine {

enum class Rule : std::uint8_t {
    Pick,                  // composer: its clue, "NE" on " " or "DA" on "Y" ("IZBRANO")
    NoAfterYes,            // composer: " " in the block column or row of a "DA" clue ("izpel. ne")
    NoClueAfterYes,        // composer: a "NE" clue there, which becomes derived ("ZAMENJAVA NE v ne")
    SoleCandidate,         // composer: "Y" left as the only candidate of a block line ("IZPELJAVA da")
    NoBesideSoleCandidate, // composer: " " in the crossing block line of that yes ("IZPELJAVA ne")
    Complement,            // both: two values no value of a third attribute can go with ("KOMPLEMENT")
    YesCondition,          // solver: every other cell of a block row or column is a no
    EliminationAfterYes,   // solver: " " in the block row or column of a yes
    Transitive,            // solver: the third cell of two marked cells that share a value
};

// The cells a decision rests on; at most R of them.
struct Premises {
    static constexpr int Capacity = 9;
    std::uint8_t count = 0;
    Cell cells[Capacity]{};

    void Add(Cell c) { cells[count++] = c; }
    const Cell* begin() const { return cells; }
    const Cell* end() const { return cells + count; }
    friend bool operator==(const Premises& a, const Premises& b) {
        if (a.count != b.count) return false;
        for (int i = 0; i < a.count; ++i)
            if (!(a.cells[i] == b.cells[i])) return false;
        return true;
    }
};

struct Decision {
    Cell cell{};
    Mark mark = Mark::Other;
    Rule rule = Rule::Pick;
    Premises premises;
    friend bool operator==(const Decision&, const Decision&) = default;
};

// The decisions of one rule on one cell or line, in the order they are to be applied. Its slots
// are set up only as decisions are added, so an empty list costs nothing.
class Decisions {
    union Slot {
        Slot() {}
        Decision d;
    };

public:
    static constexpr int Capacity = 18; // two block lines less their crossing cell

    class Iterator {
    public:
        const Decision& operator*() const { return slot_->d; }
        const Decision* operator->() const { return &slot_->d; }
        Iterator& operator++() {
            ++slot_;
            return *this;
        }
        friend bool operator==(Iterator a, Iterator b) { return a.slot_ == b.slot_; }

    private:
        friend class Decisions;
        explicit Iterator(const Slot* slot) : slot_(slot) {}
        const Slot* slot_;
    };

    Decisions() = default;
    Decisions(const Decisions& other) : size_(other.size_) {
        for (int i = 0; i < size_; ++i) new (&items_[i].d) Decision(other.items_[i].d);
    }
    Decisions& operator=(const Decisions&) = delete;

    void Add(const Decision& d) { new (&items_[size_++].d) Decision(d); }
    int size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const Decision& operator[](int i) const { return items_[i].d; }
    Iterator begin() const { return Iterator(items_); }
    Iterator end() const { return Iterator(items_ + size_); }

private:
    Slot items_[Capacity];
    int size_ = 0;
};

// Complement: an open body cell whose two values have, for some third attribute, no value left
// that could go with both (at each of its R values one of the two pairing cells is a no) becomes
// "ne". The premises are those R no cells of the first such attribute; attributes are tried in
// column blocks left of the cell, column blocks right of it, then row blocks above it.
std::optional<Decision> Complement(const Board& board, Cell cell);

// The solver's yes condition: R-1 no-marks in the cell's block row, or else in its block column.
bool MeetsYesCondition(const Board& board, Cell cell);
// An open cell that meets the yes condition becomes "da", resting on those R-1 no cells.
std::optional<Decision> YesCondition(const Board& board, Cell cell);

// The solver's elimination after the yes `yes`: "ne" on each open cell of its block row, left
// to right, then of its block column, top to bottom; each rests on `yes`.
Decisions EliminationAfterYes(const Board& board, Cell yes);

// The composer's derivation after the clue "DA" at `yes`: down its block column, then along its
// block row, " " becomes "ne" (NoAfterYes) and "NE" becomes "ne" (NoClueAfterYes); each rests on
// `yes`.
Decisions NoAfterYes(const Board& board, Cell yes);

// The composer's yes derivation on the block line of grid row `row` in column block `colBlock`:
// when its only candidate (" " or "Y") is a "Y", that cell becomes "da" (resting on the line's
// other cells), followed by "ne" on each " " of its block column, top to bottom (each resting on
// the new yes). Empty otherwise.
Decisions SoleCandidateInRow(const Board& board, int colBlock, int row);
// The same down grid column `col` in row block `rowBlock`; the "ne" go along the yes's block row.
Decisions SoleCandidateInColumn(const Board& board, int col, int rowBlock);

// A block line (any block, inside or outside the triangle) of R no-marks or of more than one
// yes-mark. The cells are those marks.
struct Contradiction {
    bool allNo = false; // R no-marks; otherwise two or more yes-marks
    Premises cells;
};
// The first contradiction by column block, row block, then the block's columns before its rows.
std::optional<Contradiction> FindContradiction(const Board& board);

// The target of a transitive entry from the first cell (c1, r1) and the second (c2, r2): the
// cell that pairs the two values they do not share. Found only for two cells inside the triangle,
// in different blocks, that share one value. Reads only A and R.
struct TransitiveResult {
    bool found = false;
    int col = 0;
    int row = 0;
};
TransitiveResult TransitiveTarget(int A, int R, int c1, int r1, int c2, int r2);

// The transitive entry: an open target becomes "da" from two yes-marks, "ne" from a yes-mark and
// a no-mark; it rests on the two cells. Nothing from two no-marks or any other mark.
std::optional<Decision> Transitive(const Board& board, Cell first, Cell second);

// Every step the solver's rules make on the board now, without an assumption: the complement and
// the yes condition on each open cell, the elimination after each yes, the transitive entry of
// each two marked cells that share a value. A cell decided by several rules appears once per rule
// (and once per pair of cells for the transitive entry); the premises are by row, then column.
// In the hint's order: fewest premises first, then the elimination, the yes condition, the
// complement and the transitive entry, then by the decided cell's row and column.
std::vector<Decision> SolverSteps(const Board& board);

} // namespace engine
