#include "ExactSolver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace engine {

namespace {

using Bits = std::uint16_t;

// The number of values in a set; std::popcount is a library call on the baseline x86-64.
int Count(Bits x) {
    unsigned v = x;
    v = v - ((v >> 1) & 0x5555u);
    v = (v & 0x3333u) + ((v >> 2) & 0x3333u);
    v = (v + (v >> 4)) & 0x0F0Fu;
    return static_cast<int>((v + (v >> 8)) & 0x1Fu);
}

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
    bool apply(const Clue& clue) {
        if (!IsTriangleCell(A_, R_, clue.col, clue.row)) return false;
        const CellPair p = PairOfCell(A_, R_, clue.col, clue.row);
        const bool yes = clue.mark == Mark::Yes;
        const Bits bit = static_cast<Bits>(1u << p.rowValue);
        const Bits mask = at(p.colAttribute, p.rowAttribute, p.colValue);
        return remove(p.colAttribute, p.rowAttribute, p.colValue, yes ? static_cast<Bits>(mask & ~bit) : bit);
    }

    // Narrows the sets until nothing changes; false on a contradiction. Only the rules that read
    // a set that changed run again, which reaches the same sets as running every rule until none
    // changes anything. (Transitivity is symmetric: w of y goes with v of x through c exactly when
    // v goes with w through c, so each two attributes' changed sets need only be followed from
    // their own side.)
    bool propagate() {
        while (dirty_) {
            const int index = std::countr_zero(dirty_);
            dirty_ &= dirty_ - 1;
            const int a = index / MaxAttributes, b = index % MaxAttributes;
            const Bits ra = rows(a, b), rb = rows(b, a);
            rows(a, b) = rows(b, a) = 0;
            if (!oneToOne(a, b, ra) || !oneToOne(b, a, rb)) return false;
            for (int c = 0; c < A_; ++c)
                if (c != a && c != b && (!through(a, c, b, ra) || !through(b, c, a, rb))) return false;
        }
        return true;
    }

    // The open set with the fewest values, or false when every set is a single value.
    bool pickOpen(int& a, int& b, int& v) const {
        int best = 99;
        for (int x = 0; x < A_; ++x)
            for (int y = x + 1; y < A_; ++y)
                for (int u = 0; u < R_; ++u) {
                    const int n = Count(at(x, y, u));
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
        dirty_ |= std::uint64_t{1} << (std::min(a, b) * MaxAttributes + std::max(a, b));
        rows(a, b) |= static_cast<Bits>(1u << v);
        rows(b, a) |= drop;
        at(a, b, v) &= static_cast<Bits>(~drop);
        const Bits bit = static_cast<Bits>(1u << v);
        for (; drop; drop &= drop - 1) at(b, a, std::countr_zero(drop)) &= static_cast<Bits>(~bit);
        return at(a, b, v) != 0;
    }

private:
    // One to one: a value of a paired for sure takes its partner of b from the other values (for
    // the values v of a in `changed`).
    bool oneToOne(int a, int b, Bits changed) {
        for (; changed; changed &= changed - 1) {
            const int v = std::countr_zero(changed);
            const Bits mask = at(a, b, v);
            if (!std::has_single_bit(mask)) continue;
            for (int u = 0; u < R_; ++u)
                if (u != v && (at(a, b, u) & mask) && !remove(a, b, u, mask)) return false;
        }
        return true;
    }
    // Transitivity: v of x can go with w of y only through some value of c (for the values v of x
    // whose sets with c are in `changed`).
    bool through(int x, int y, int c, Bits changed) {
        for (; changed; changed &= changed - 1) {
            const int v = std::countr_zero(changed);
            Bits reach = 0;
            for (Bits us = at(x, c, v); us; us &= us - 1) reach |= at(c, y, std::countr_zero(us));
            const Bits drop = static_cast<Bits>(at(x, y, v) & ~reach);
            if (drop && !remove(x, y, v, drop)) return false;
        }
        return true;
    }

    Bits& rows(int a, int b) { return changed_[static_cast<std::size_t>(a * MaxAttributes + b)]; }

    int A_, R_;
    std::uint64_t dirty_ = 0; // bit a * MaxAttributes + b (a < b): some sets of a and b changed
    std::array<Bits, MaxAttributes * MaxAttributes> changed_{}; // [a][b]: the values v of a whose set of b changed
    std::array<Bits, MaxAttributes * MaxAttributes * MaxRecords> m_;
};

// Depth-first search below a propagated board; stops once `limit` solutions are found. `rules`
// narrows a board after a choice (propagate, false on a contradiction) and picks the set to
// choose from (pick, false when every set is a single value).
template <class Rules>
void Search(const Board& board, int limit, std::vector<Solution>& found, const Rules& rules) {
    int a = 0, b = 0, v = 0;
    if (!rules.pick(board, a, b, v)) {
        found.push_back(board.solution());
        return;
    }
    for (Bits ws = board.at(a, b, v); ws && static_cast<int>(found.size()) < limit; ws &= ws - 1) {
        Board next = board;
        const Bits keep = static_cast<Bits>(ws & -ws);
        if (next.remove(a, b, v, static_cast<Bits>(next.at(a, b, v) & ~keep)) && rules.propagate(next))
            Search(next, limit, found, rules);
    }
}

// The rules of the grid alone (cell clues).
struct GridRules {
    static bool propagate(Board& board) { return board.propagate(); }
    static bool pick(const Board& board, int& a, int& b, int& v) { return board.pickOpen(a, b, v); }
};

ExactResult Run(Board& board, int limit) {
    ExactResult result;
    if (board.propagate()) Search(board, limit, result.found, GridRules{});
    result.solutions = static_cast<int>(result.found.size());
    return result;
}

// Clues beyond single cells ------------------------------------------------------------------------

enum class Truth : std::uint8_t { No, Yes, Open };

// The fact "x ~ y". Two values of one attribute share a record only when they are one value.
struct Together {
    Value x, y;
};

Bits Bit(int v) { return static_cast<Bits>(1u << v); }

Truth State(const Board& board, const Together& t) {
    if (t.x.attribute == t.y.attribute) return t.x.value == t.y.value ? Truth::Yes : Truth::No;
    const Bits mask = board.at(t.x.attribute, t.y.attribute, t.x.value);
    if (!(mask & Bit(t.y.value))) return Truth::No;
    return mask == Bit(t.y.value) ? Truth::Yes : Truth::Open;
}

// Makes the fact hold (yes) or fail; false on a contradiction. `changed` is set when a set shrinks.
bool Decide(Board& board, const Together& t, bool yes, bool& changed) {
    const Truth now = State(board, t);
    if (now != Truth::Open) return (now == Truth::Yes) == yes;
    changed = true;
    const Bits mask = board.at(t.x.attribute, t.y.attribute, t.x.value), bit = Bit(t.y.value);
    return board.remove(t.x.attribute, t.y.attribute, t.x.value, yes ? static_cast<Bits>(mask & ~bit) : bit);
}

// The values of attribute K still possible in x's record.
Bits Possible(const Board& board, Value x, int K) {
    return x.attribute == K ? Bit(x.value) : board.at(x.attribute, K, x.value);
}

// Keeps only the values `keep` of attribute K in x's record; false when none is left.
bool Keep(Board& board, Value x, int K, Bits keep, bool& changed) {
    const Bits now = Possible(board, x, K);
    if ((now & keep) == now) return true;
    if (x.attribute == K) return false; // x's own value is ruled out
    changed = true;
    return board.remove(x.attribute, K, x.value, static_cast<Bits>(now & ~keep));
}

bool Holds(ClueKind kind, std::int64_t na, std::int64_t nb, std::int64_t amount) {
    switch (kind) {
    case ClueKind::Less: return na < nb;
    case ClueKind::Difference: return na - nb == amount;
    default: return (na > nb ? na - nb : nb - na) == amount; // Apart
    }
}

// What a clue or its opposite asks at every step of the search, beyond the facts it fixes at the
// start: a relation between the numbers of attribute `by` in the records of a and b; a formula of
// up to four facts, given by its truth table; or at least one of a list of facts.
struct Constraint {
    enum class Type : std::uint8_t { Relation, Formula, AnyOf } type = Type::Relation;
    std::vector<Together> facts; // Formula, AnyOf
    std::uint16_t table = 0;     // Formula: bit s is set when the facts' truths s (bit k: facts[k]) satisfy it
    Value a, b;                  // Relation
    int by = 0;
    std::array<Bits, MaxRecords> related{}, back{}; // related[k]: the values of `by` b's record may hold when a's holds k
    mutable int failures = 0; // how often the constraint failed in this search: the search turns to it first

    // Narrows the board by what the constraint allows; false when it cannot hold.
    bool narrow(Board& board, bool& changed) const {
        switch (type) {
        case Type::Relation: {
            const Bits sa = Possible(board, a, by), sb = Possible(board, b, by);
            Bits keepA = 0, keepB = 0;
            for (Bits s = sa; s; s &= s - 1)
                if (related[std::countr_zero(s)] & sb) keepA |= Bit(std::countr_zero(s));
            for (Bits s = sb; s; s &= s - 1)
                if (back[std::countr_zero(s)] & sa) keepB |= Bit(std::countr_zero(s));
            return Keep(board, a, by, keepA, changed) && Keep(board, b, by, keepB, changed);
        }
        case Type::Formula: {
            unsigned known = 0, yes = 0;
            for (std::size_t k = 0; k < facts.size(); ++k) {
                const Truth t = State(board, facts[k]);
                if (t != Truth::Open) known |= 1u << k;
                if (t == Truth::Yes) yes |= 1u << k;
            }
            unsigned canYes = 0, canNo = 0;
            bool any = false;
            for (unsigned s = 0; s < 1u << facts.size(); ++s)
                if ((table >> s & 1u) && (s & known) == yes) {
                    any = true;
                    canYes |= s;
                    canNo |= ~s;
                }
            if (!any) return false;
            for (std::size_t k = 0; k < facts.size(); ++k) {
                if (known >> k & 1u) continue;
                if (!(canYes >> k & 1u) && !Decide(board, facts[k], false, changed)) return false;
                if (!(canNo >> k & 1u) && !Decide(board, facts[k], true, changed)) return false;
            }
            return true;
        }
        case Type::AnyOf: {
            int open = -1, opens = 0;
            for (std::size_t k = 0; k < facts.size(); ++k) {
                const Truth t = State(board, facts[k]);
                if (t == Truth::Yes) return true;
                if (t == Truth::Open) ++opens, open = static_cast<int>(k);
            }
            if (opens == 0) return false;
            return opens > 1 || Decide(board, facts[static_cast<std::size_t>(open)], true, changed);
        }
        }
        return true;
    }
};

// A clue or its opposite, ready for the board: the facts it fixes once and its constraint, if any.
struct Compiled {
    bool valid = true; // false: the clue does not fit the puzzle (a value, a count or `by` out of range)
    std::vector<std::pair<Together, bool>> fixed;
    std::vector<Constraint> constraints;
};

Compiled Compile(const Puzzle& p, const PuzzleClue& clue, bool opposite) {
    const int A = p.attributes, R = p.records;
    const std::vector<Value>& v = clue.values;
    Compiled c;
    const auto valueInRange = [&](Value x) { return x.attribute >= 0 && x.attribute < A && x.value >= 0 && x.value < R; };
    const auto count = [&](std::size_t lo, std::size_t hi) { return v.size() >= lo && v.size() <= hi; };
    if (!std::all_of(v.begin(), v.end(), valueInRange)) c.valid = false;
    switch (clue.kind) {
    case ClueKind::Cell: {
        if (!IsTriangleCell(A, R, clue.cell.col, clue.cell.row)) {
            c.valid = false;
            break;
        }
        const CellPair pair = PairOfCell(A, R, clue.cell.col, clue.cell.row);
        c.fixed.push_back({{{pair.colAttribute, pair.colValue}, {pair.rowAttribute, pair.rowValue}},
                           (clue.cell.mark == Mark::Yes) != opposite});
        break;
    }
    case ClueKind::Is:
    case ClueKind::Not:
        if (!count(2, 2)) c.valid = false;
        else c.fixed.push_back({{v[0], v[1]}, (clue.kind == ClueKind::Is) != opposite});
        break;
    case ClueKind::Either:
    case ClueKind::Pair: {
        const bool either = clue.kind == ClueKind::Either;
        if (!(either ? count(3, 5) : count(4, 4))) {
            c.valid = false;
            break;
        }
        Constraint f;
        f.type = Constraint::Type::Formula;
        if (either)
            for (std::size_t k = 1; k < v.size(); ++k) f.facts.push_back({v[0], v[k]});
        else
            f.facts = {{v[0], v[2]}, {v[1], v[3]}, {v[0], v[3]}, {v[1], v[2]}};
        for (unsigned s = 0; s < 1u << f.facts.size(); ++s) {
            const bool holds = either ? std::popcount(s) == 1 : ((s & 3u) == 3u) != ((s >> 2) == 3u);
            if (holds != opposite) f.table |= static_cast<std::uint16_t>(1u << s);
        }
        c.constraints.push_back(std::move(f));
        break;
    }
    case ClueKind::Different: {
        if (!count(2, static_cast<std::size_t>(MaxRecords))) {
            c.valid = false;
            break;
        }
        Constraint any;
        any.type = Constraint::Type::AnyOf;
        for (std::size_t i = 0; i < v.size(); ++i)
            for (std::size_t j = i + 1; j < v.size(); ++j) {
                if (opposite) any.facts.push_back({v[i], v[j]});
                else c.fixed.push_back({{v[i], v[j]}, false});
            }
        if (opposite) c.constraints.push_back(std::move(any));
        break;
    }
    case ClueKind::Less:
    case ClueKind::Difference:
    case ClueKind::Apart: {
        if (!count(2, 2) || clue.by < 0 || clue.by >= A ||
            p.numbers.size() != static_cast<std::size_t>(A) || p.numbers[clue.by].size() != static_cast<std::size_t>(R)) {
            c.valid = false;
            break;
        }
        Constraint r;
        r.a = v[0], r.b = v[1], r.by = clue.by;
        const std::vector<std::int64_t>& n = p.numbers[clue.by];
        bool sameRecordPossible = false;
        for (int k = 0; k < R; ++k)
            for (int l = 0; l < R; ++l)
                if (Holds(clue.kind, n[k], n[l], clue.amount) != opposite) {
                    r.related[k] |= Bit(l);
                    r.back[l] |= Bit(k);
                    sameRecordPossible = sameRecordPossible || k == l;
                }
        // Different numbers: a and b are in different records.
        if (!sameRecordPossible) c.fixed.push_back({{v[0], v[1]}, false});
        c.constraints.push_back(std::move(r));
        break;
    }
    }
    return c;
}

// Every clue and the opposite of every clue, compiled.
struct CompiledClues {
    std::vector<Compiled> plain, opposite;
    bool valid = true;
    CompiledClues(const Puzzle& p, bool withOpposites) {
        for (const PuzzleClue& clue : p.clues) {
            plain.push_back(Compile(p, clue, false));
            valid = valid && plain.back().valid;
            if (withOpposites) opposite.push_back(Compile(p, clue, true));
        }
    }
};

using Active = std::vector<const Constraint*>;

// Fixes the clue's facts on the board and adds its constraint to `active`; false on a contradiction.
bool Add(Board& board, const Compiled& clue, Active& active) {
    bool changed = false;
    for (const auto& [fact, yes] : clue.fixed)
        if (!Decide(board, fact, yes, changed)) return false;
    for (const Constraint& c : clue.constraints) active.push_back(&c);
    return true;
}

// The grid rules and every active constraint until nothing changes; false on a contradiction.
bool Narrow(Board& board, const Active& active) {
    for (;;) {
        if (!board.propagate()) return false;
        bool changed = false;
        for (const Constraint* c : active)
            if (!c->narrow(board, changed)) {
                ++c->failures;
                return false;
            }
        if (!changed) return true;
    }
}

// The grid's rules and the active constraints. The search chooses first among the sets that the
// constraints read, so that a clue that cannot hold fails near the top of the search.
struct ClueRules {
    const Active& active;
    bool propagate(Board& board) const { return Narrow(board, active); }
    bool pick(const Board& board, int& a, int& b, int& v) const {
        double best = 99;
        int weight = 1;
        const auto consider = [&](int x, int y, int u) {
            if (x == y) return;
            const int n = Count(board.at(x, y, u));
            if (n > 1 && n < best * weight) best = static_cast<double>(n) / weight, a = x, b = y, v = u;
        };
        for (const Constraint* c : active) {
            weight = 1 + c->failures;
            if (c->type == Constraint::Type::Relation) {
                consider(c->a.attribute, c->by, c->a.value);
                consider(c->b.attribute, c->by, c->b.value);
            }
            for (const Together& t : c->facts) consider(t.x.attribute, t.y.attribute, t.x.value);
        }
        return best != 99 || board.pickOpen(a, b, v);
    }
};

// Finds the clues in [lo, hi) that the others imply. `board` holds every clue outside [lo, hi),
// narrowed; `possible` is false when those clues contradict each other, which makes every clue
// implied. Each half is tested on the board with the other half added, so a clue is added
// about log2(n) times instead of n times.
void FindImplied(const Board& board, bool possible, Active& active, const CompiledClues& clues, int lo, int hi,
                 std::vector<int>& implied) {
    if (!possible) {
        for (int i = lo; i < hi; ++i) implied.push_back(i);
        return;
    }
    const std::size_t before = active.size();
    if (hi - lo == 1) {
        Board next = board;
        std::vector<Solution> found;
        const ClueRules rules{active};
        if (Add(next, clues.opposite[static_cast<std::size_t>(lo)], active) && rules.propagate(next))
            Search(next, 1, found, rules);
        if (found.empty()) implied.push_back(lo);
        active.resize(before);
        return;
    }
    const int mid = lo + (hi - lo) / 2;
    const std::pair<int, int> halves[2] = {{lo, mid}, {mid, hi}};
    for (const auto& [from, to] : halves) {
        Board next = board;
        bool ok = true;
        for (int i = lo; i < hi && ok; ++i)
            if (i < from || i >= to) ok = Add(next, clues.plain[static_cast<std::size_t>(i)], active);
        ok = ok && Narrow(next, active);
        FindImplied(next, ok, active, clues, from, to, implied);
        active.resize(before);
    }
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
    Puzzle p;
    p.attributes = A;
    p.records = R;
    for (const Clue& clue : clues) p.clues.push_back(PuzzleClue::FromCell(clue));
    return RedundantClues(p);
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

ExactResult SolveExact(const Puzzle& p, int limit) {
    if (!InRange(p.attributes, p.records)) return {};
    const CompiledClues clues(p, false);
    if (!clues.valid) return {};
    Board board(p.attributes, p.records);
    Active active;
    for (const Compiled& clue : clues.plain)
        if (!Add(board, clue, active)) return {};
    ExactResult result;
    const ClueRules rules{active};
    if (rules.propagate(board)) Search(board, std::max(limit, 1), result.found, rules);
    result.solutions = static_cast<int>(result.found.size());
    return result;
}

std::vector<int> RedundantClues(const Puzzle& p) {
    std::vector<int> implied;
    if (!InRange(p.attributes, p.records)) return implied;
    const CompiledClues clues(p, true);
    if (!clues.valid || p.clues.empty()) return implied;
    Board board(p.attributes, p.records);
    Active active;
    FindImplied(board, board.propagate(), active, clues, 0, static_cast<int>(p.clues.size()), implied);
    return implied;
}

bool Satisfies(const Puzzle& p, const Solution& solution, const PuzzleClue& clue) {
    const auto record = [&](Value x) {
        for (std::size_t r = 0; r < solution.size(); ++r)
            if (solution[r][static_cast<std::size_t>(x.attribute)] == x.value) return r;
        return solution.size();
    };
    const auto together = [&](Value x, Value y) { return record(x) == record(y); };
    const std::vector<Value>& v = clue.values;
    switch (clue.kind) {
    case ClueKind::Cell: return Satisfies(p.attributes, p.records, solution, clue.cell);
    case ClueKind::Is: return together(v[0], v[1]);
    case ClueKind::Not: return !together(v[0], v[1]);
    case ClueKind::Either: {
        int n = 0;
        for (std::size_t k = 1; k < v.size(); ++k) n += together(v[0], v[k]);
        return n == 1;
    }
    case ClueKind::Pair: return (together(v[0], v[2]) && together(v[1], v[3])) != (together(v[0], v[3]) && together(v[1], v[2]));
    case ClueKind::Different:
        for (std::size_t i = 0; i < v.size(); ++i)
            for (std::size_t j = i + 1; j < v.size(); ++j)
                if (together(v[i], v[j])) return false;
        return true;
    case ClueKind::Less:
    case ClueKind::Difference:
    case ClueKind::Apart: {
        const auto number = [&](Value x) {
            return p.numbers[static_cast<std::size_t>(clue.by)][static_cast<std::size_t>(solution[record(x)][static_cast<std::size_t>(clue.by)])];
        };
        return Holds(clue.kind, number(v[0]), number(v[1]), clue.amount);
    }
    }
    return false;
}

} // namespace engine
