#include "engine/Rules.h"

#include <algorithm>
#include <bit>
#include <tuple>

namespace engine {

namespace {

int LowestBit(unsigned bits) { return std::countr_zero(bits); }
int Count(unsigned bits) { return std::popcount(bits); }

// For each third attribute of the body cell, in the order left column blocks, right column
// blocks, row blocks above: visit(first, second, firstCell, secondCell), where first(kind) and
// second(kind) are the block lines that pair the cell's row value and its column value with the
// attribute's values, and firstCell(x), secondCell(x) their cells of value x (1..R). The first
// decision a visit returns is the result.
template <class Visit>
std::optional<Decision> ThirdAttributes(const Board& b, Cell cell, Visit visit) {
    const int A = b.A(), R = b.R();
    const int col = cell.col, row = cell.row;
    const int c = (col - 1) / R, l = (col - 1) % R + 1; // column block and position
    const int r = (row - 1) / R, k = (row - 1) % R + 1; // row block and position
    // Attributes of the column blocks left of c; row block A-1-c stands for the column attribute.
    for (int m = 1; m <= c; ++m) {
        const int other = (A - 1 - c) * R + l;
        if (auto d = visit([&](Kind kind) { return b.RowLine(kind, row, m - 1); },
                           [&](Kind kind) { return b.RowLine(kind, other, m - 1); },
                           [&](int x) { return Cell{(m - 1) * R + x, row}; },
                           [&](int x) { return Cell{(m - 1) * R + x, other}; }))
            return d;
    }
    // Attributes of the column blocks right of c that still meet row block r inside the triangle.
    for (int m = 1; m <= A - 2 - c - r; ++m) {
        if (auto d = visit([&](Kind kind) { return b.RowLine(kind, row, c + m); },
                           [&](Kind kind) { return b.ColumnLine(kind, col, A - 1 - c - m); },
                           [&](int x) { return Cell{(c + m) * R + x, row}; },
                           [&](int x) { return Cell{col, (A - 1 - c - m) * R + x}; }))
            return d;
    }
    // Attributes of the row blocks above r; column block A-1-r stands for the row attribute.
    for (int m = 1; m <= r; ++m) {
        const int other = (A - 1 - r) * R + k;
        if (auto d = visit([&](Kind kind) { return b.ColumnLine(kind, other, m - 1); },
                           [&](Kind kind) { return b.ColumnLine(kind, col, m - 1); },
                           [&](int x) { return Cell{other, (m - 1) * R + x}; },
                           [&](int x) { return Cell{col, (m - 1) * R + x}; }))
            return d;
    }
    return std::nullopt;
}

} // namespace

std::optional<Decision> Complement(const Board& b, Cell cell) {
    if (!b.InBody(cell) || b.At(cell) != Mark::Open) return std::nullopt;
    const unsigned full = b.FullLine();
    return ThirdAttributes(b, cell, [&](auto first, auto second, auto firstCell, auto secondCell) -> std::optional<Decision> {
        const unsigned a = first(Kind::No), o = second(Kind::No);
        if ((a | o) != full) return std::nullopt;
        // For each value the first pairing cell when it is a no, else the second.
        Decision d{cell, Mark::DerivedNo, Rule::Complement, {}};
        for (int x = 1; x <= b.R(); ++x) d.premises.Add(a & (1u << (x - 1)) ? firstCell(x) : secondCell(x));
        return d;
    });
}

namespace {

// The no cells of the cell's block row when they number R-1, else of its block column when they
// do; false when neither.
bool YesConditionCells(const Board& b, Cell cell, Premises* premises) {
    if (!b.InBody(cell)) return false;
    const int R = b.R();
    const int cb = (cell.col - 1) / R, rb = (cell.row - 1) / R;
    const unsigned inRow = b.RowLine(Kind::No, cell.row, cb), inColumn = b.ColumnLine(Kind::No, cell.col, rb);
    if (Count(inRow) == R - 1) {
        if (premises)
            for (unsigned bits = inRow; bits; bits &= bits - 1) premises->Add({cb * R + LowestBit(bits) + 1, cell.row});
        return true;
    }
    if (Count(inColumn) == R - 1) {
        if (premises)
            for (unsigned bits = inColumn; bits; bits &= bits - 1) premises->Add({cell.col, rb * R + LowestBit(bits) + 1});
        return true;
    }
    return false;
}

} // namespace

bool MeetsYesCondition(const Board& b, Cell cell) { return YesConditionCells(b, cell, nullptr); }

std::optional<Decision> YesCondition(const Board& b, Cell cell) {
    if (b.At(cell) != Mark::Open) return std::nullopt;
    Decision d{cell, Mark::DerivedYes, Rule::YesCondition, {}};
    if (!YesConditionCells(b, cell, &d.premises)) return std::nullopt;
    return d;
}

Decisions EliminationAfterYes(const Board& b, Cell yes) {
    Decisions out;
    if (!b.InBody(yes)) return out;
    const int R = b.R();
    const int c0 = (yes.col - 1) / R * R, r0 = (yes.row - 1) / R * R;
    Premises p;
    p.Add(yes);
    for (int x = c0 + 1; x <= c0 + R; ++x)
        if (b.At(x, yes.row) == Mark::Open) out.Add({{x, yes.row}, Mark::DerivedNo, Rule::EliminationAfterYes, p});
    for (int y = r0 + 1; y <= r0 + R; ++y)
        if (b.At(yes.col, y) == Mark::Open) out.Add({{yes.col, y}, Mark::DerivedNo, Rule::EliminationAfterYes, p});
    return out;
}

Decisions NoAfterYes(const Board& b, Cell yes) {
    Decisions out;
    if (!b.InBody(yes)) return out;
    const int R = b.R();
    Premises p;
    p.Add(yes);
    const auto consider = [&](Cell c) {
        const Mark m = b.At(c);
        if (m == Mark::Open) out.Add({c, Mark::DerivedNo, Rule::NoAfterYes, p});
        else if (m == Mark::No) out.Add({c, Mark::DerivedNo, Rule::NoClueAfterYes, p});
    };
    const int firstRow = (yes.row - 1) / R * R + 1;
    for (int g = firstRow; g <= firstRow + R - 1; ++g) consider({yes.col, g});
    const int firstCol = (yes.col - 1) / R * R + 1;
    for (int h = firstCol; h <= firstCol + R - 1; ++h) consider({h, yes.row});
    return out;
}

namespace {

// The sole-candidate derivation on one block line: `line` gives cell x (1..R) of the line,
// `across` cell n (1..R) of the block line that crosses it at the new yes.
template <class Line, class Across>
Decisions SoleCandidate(const Board& b, unsigned open, unsigned hidden, Line line, Across across) {
    Decisions out;
    const unsigned candidates = open | hidden;
    if (Count(candidates) != 1 || !(hidden & candidates)) return out;
    const int R = b.R();
    const int at = LowestBit(candidates) + 1;
    const Cell yes = line(at);
    Decision d{yes, Mark::DerivedYes, Rule::SoleCandidate, {}};
    for (int x = 1; x <= R; ++x)
        if (x != at) d.premises.Add(line(x));
    out.Add(d);
    Premises p;
    p.Add(yes);
    for (int n = 1; n <= R; ++n) {
        const Cell c = across(n);
        if (b.At(c) == Mark::Open) out.Add({c, Mark::DerivedNo, Rule::NoBesideSoleCandidate, p});
    }
    return out;
}

} // namespace

Decisions SoleCandidateInRow(const Board& b, int colBlock, int row) {
    if (!b.InBody(1, row) || colBlock < 0 || colBlock > b.A() - 2) return {};
    const int R = b.R(), rowBlock = (row - 1) / R;
    const unsigned open = b.RowLine(Kind::Open, row, colBlock), hidden = b.RowLine(Kind::Hidden, row, colBlock);
    return SoleCandidate(
        b, open, hidden, [&](int x) { return Cell{colBlock * R + x, row}; },
        [&](int n) { return Cell{colBlock * R + LowestBit(open | hidden) + 1, rowBlock * R + n}; });
}

Decisions SoleCandidateInColumn(const Board& b, int col, int rowBlock) {
    if (!b.InBody(col, 1) || rowBlock < 0 || rowBlock > b.A() - 2) return {};
    const int R = b.R(), colBlock = (col - 1) / R;
    const unsigned open = b.ColumnLine(Kind::Open, col, rowBlock), hidden = b.ColumnLine(Kind::Hidden, col, rowBlock);
    return SoleCandidate(
        b, open, hidden, [&](int y) { return Cell{col, rowBlock * R + y}; },
        [&](int n) { return Cell{colBlock * R + n, rowBlock * R + LowestBit(open | hidden) + 1}; });
}

std::optional<Contradiction> FindContradiction(const Board& b) {
    const int A = b.A(), R = b.R();
    const unsigned full = b.FullLine();
    // The line's no cells when they fill it, else its yes cells when there are two or more.
    const auto test = [&](unsigned no, unsigned yes, auto cellAt) -> std::optional<Contradiction> {
        if (no != full && Count(yes) <= 1) return std::nullopt;
        Contradiction found;
        found.allNo = no == full;
        for (unsigned bits = found.allNo ? no : yes; bits; bits &= bits - 1) found.cells.Add(cellAt(LowestBit(bits) + 1));
        return found;
    };
    for (int i = 0; i <= A - 2; ++i)
        for (int j = 0; j <= A - 2; ++j) {
            for (int k = 1; k <= R; ++k) { // the block's columns
                const int col = i * R + k;
                if (auto f = test(b.ColumnLine(Kind::No, col, j), b.ColumnLine(Kind::Yes, col, j),
                                  [&](int y) { return Cell{col, j * R + y}; }))
                    return f;
            }
            for (int l = 1; l <= R; ++l) { // the block's rows
                const int row = j * R + l;
                if (auto f = test(b.RowLine(Kind::No, row, i), b.RowLine(Kind::Yes, row, i),
                                  [&](int x) { return Cell{i * R + x, row}; }))
                    return f;
            }
        }
    return std::nullopt;
}

TransitiveResult TransitiveTarget(int A, int R, int c1, int r1, int c2, int r2) {
    if (R <= 0) return {};
    const int bc1 = (c1 - 1) / R, ic1 = (c1 - 1) % R + 1, br1 = (r1 - 1) / R, ir1 = (r1 - 1) % R + 1;
    const int bc2 = (c2 - 1) / R, ic2 = (c2 - 1) % R + 1, br2 = (r2 - 1) / R, ir2 = (r2 - 1) % R + 1;

    if ((bc1 == bc2 && br1 == br2) || bc1 + br1 > A - 2 || bc2 + br2 > A - 2) return {};
    if (c1 == c2) { // the two share the column's value
        if (r1 < r2) return {true, (A - 1 - br2) * R + ir2, r1};
        if (r2 < r1) return {true, (A - 1 - br1) * R + ir1, r2};
        return {};
    }
    if (r1 == r2) { // the two share the row's value
        if (c1 < c2) return {true, c1, (A - 1 - bc2) * R + ic2};
        return {true, c2, (A - 1 - bc1) * R + ic1};
    }
    if (r1 < r2 && br2 == A - 1 - bc1 && ir2 == ic1) return {true, c2, r1}; // second row = first column
    if (r2 < r1 && br1 == A - 1 - bc2 && ir1 == ic2) return {true, c1, r2}; // first row = second column
    return {};
}

std::optional<Decision> Transitive(const Board& b, Cell first, Cell second) {
    const TransitiveResult t = TransitiveTarget(b.A(), b.R(), first.col, first.row, second.col, second.row);
    if (!t.found || b.At(t.col, t.row) != Mark::Open) return std::nullopt;
    const Mark m1 = b.At(first), m2 = b.At(second);
    Mark mark;
    if (IsYes(m1) && IsYes(m2))
        mark = Mark::DerivedYes;
    else if ((IsYes(m1) && IsNo(m2)) || (IsNo(m1) && IsYes(m2)))
        mark = Mark::DerivedNo;
    else
        return std::nullopt;
    Decision d{{t.col, t.row}, mark, Rule::Transitive, {}};
    d.premises.Add(first);
    d.premises.Add(second);
    return d;
}

namespace {

bool RowThenColumn(Cell a, Cell b) { return std::tie(a.row, a.col) < std::tie(b.row, b.col); }

// Which rule a person reaches most easily: one click on the decided cell's neighbour or on the
// cell, then the Shift click, then the two clicks of a transitive entry.
int Rank(Rule rule) {
    switch (rule) {
    case Rule::EliminationAfterYes: return 0;
    case Rule::YesCondition: return 1;
    case Rule::Complement: return 2;
    default: return 3;
    }
}

bool Before(const Decision& a, const Decision& b) {
    if (a.premises.count != b.premises.count) return a.premises.count < b.premises.count;
    if (Rank(a.rule) != Rank(b.rule)) return Rank(a.rule) < Rank(b.rule);
    if (!(a.cell == b.cell)) return RowThenColumn(a.cell, b.cell);
    return std::lexicographical_compare(a.premises.begin(), a.premises.end(), b.premises.begin(), b.premises.end(),
                                        RowThenColumn);
}

} // namespace

std::vector<Decision> SolverSteps(const Board& board) {
    std::vector<Decision> steps;
    const int A = board.A(), R = board.R(), last = board.Last();
    if (last <= 0) return steps;
    for (int row = 1; row <= last; ++row)
        for (int col = 1; col <= last; ++col) {
            const Cell c{col, row};
            if (!IsTriangleCell(A, R, col, row)) continue;
            const Mark m = board.At(c);
            if (m == Mark::Open) {
                if (auto d = Complement(board, c)) steps.push_back(*d);
                if (auto d = YesCondition(board, c)) steps.push_back(*d);
                continue;
            }
            if (!IsYes(m)) continue;
            for (const Decision& d : EliminationAfterYes(board, c)) steps.push_back(d);

            // The cells that share a value with this yes: its grid row and column, and the grid
            // row or column where its column's or its row's attribute appears the other way round.
            const auto pairWith = [&](Cell x) {
                if (x == c || !board.InTriangle(x)) return;
                const Mark n = board.At(x);
                if (!IsYes(n) && !IsNo(n)) return;
                if (IsYes(n) && RowThenColumn(x, c)) return; // two yes cells: once
                if (auto d = Transitive(board, c, x)) steps.push_back(*d);
            };
            for (int i = 1; i <= last; ++i) {
                pairWith({i, c.row});
                pairWith({c.col, i});
            }
            const int colAttribute = ColumnAttribute(c.col, R), rowAttribute = RowAttribute(c.row, A, R);
            if (colAttribute >= 2) {
                const int otherRow = RowOf(colAttribute, ColumnValue(c.col, R), A, R);
                for (int i = 1; i <= last; ++i) pairWith({i, otherRow});
            }
            if (rowAttribute >= 1) {
                const int otherCol = ColumnOf(rowAttribute, RowValue(c.row, R), R);
                for (int i = 1; i <= last; ++i) pairWith({otherCol, i});
            }
        }
    for (Decision& d : steps) std::sort(d.premises.cells, d.premises.cells + d.premises.count, RowThenColumn);
    std::sort(steps.begin(), steps.end(), Before);
    steps.erase(std::unique(steps.begin(), steps.end()), steps.end());
    return steps;
}

} // namespace engine
