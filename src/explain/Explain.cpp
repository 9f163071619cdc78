#include "explain/Explain.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace explain {

using engine::ClueKind;
using engine::Mark;
using engine::Puzzle;
using engine::PuzzleClue;
using engine::Value;

namespace {

struct RuleInfo {
    const char* name;
    int level;
};
constexpr RuleInfo rules[RuleCount] = {
    {"given", 1},    {"different", 1},  {"pair-not", 1},        {"elimination", 1}, {"only-option", 1},
    {"transitivity", 1}, {"either", 2}, {"pair", 2},            {"less", 2},        {"difference", 2},
    {"apart", 2},    {"cross-reference", 3}, {"clue-grid", 3}, {"two-clues", 4},
};

// Exactly one bit (std::popcount is a library call without a CPU flag for it).
bool OneBit(unsigned x) { return x && !(x & (x - 1)); }

bool IsComparison(ClueKind k) { return k == ClueKind::Less || k == ClueKind::Difference || k == ClueKind::Apart; }

// The values a clue speaks of (a cell clue's two values too).
std::vector<Value> ValuesOfClue(int A, int R, const PuzzleClue& c) {
    if (c.kind != ClueKind::Cell) return c.values;
    const ValuePair pair = ValuesOf(A, R, {c.cell.col, c.cell.row});
    return {pair.column, pair.row};
}

// The level-2 rule of a clue kind that has one.
bool KindRule(ClueKind k, Rule& rule) {
    switch (k) {
    case ClueKind::Either: rule = Rule::Either; return true;
    case ClueKind::Pair: rule = Rule::Pair; return true;
    case ClueKind::Less: rule = Rule::Less; return true;
    case ClueKind::Difference: rule = Rule::Difference; return true;
    case ClueKind::Apart: rule = Rule::Apart; return true;
    default: return false;
    }
}

// Whether a clue holds when each of its values sits in the record given by `at` (record numbers,
// or values of the compared attribute for the comparisons, where `number` gives their numbers).
template <class At, class Number>
bool Evaluate(const PuzzleClue& c, int nValues, At at, Number number, Mark cellMark) {
    switch (c.kind) {
    case ClueKind::Cell: return (at(0) == at(1)) == (cellMark == Mark::Yes);
    case ClueKind::Is: return at(0) == at(1);
    case ClueKind::Not: return at(0) != at(1);
    case ClueKind::Either: {
        int count = 0;
        for (int i = 1; i < nValues; ++i) count += at(i) == at(0);
        return count == 1;
    }
    case ClueKind::Pair:
        return (at(0) == at(2) && at(1) == at(3)) != (at(0) == at(3) && at(1) == at(2));
    case ClueKind::Different:
        for (int i = 0; i < nValues; ++i)
            for (int j = i + 1; j < nValues; ++j)
                if (at(i) == at(j)) return false;
        return true;
    case ClueKind::Less: return number(at(0)) < number(at(1));
    case ClueKind::Difference: return number(at(0)) - number(at(1)) == c.amount;
    case ClueKind::Apart: return std::llabs(number(at(0)) - number(at(1))) == c.amount;
    }
    return false;
}

constexpr int MaxVars = 10;
// The most worlds a search tries before it gives up (and decides nothing); a search that leaves
// out a premise to see whether the step needs it tries fewer (and keeps the premise).
constexpr long NodeBudget = 50000, RelaxBudget = 2000;

// Every way some clues can be true on the grid: each value of the clues is placed in a record,
// the record named by its value of the reference attribute `ref`. The grid limits where a value
// may go (its line against ref) and which values must or must not share a record (their cell).
// A limit can be left out ("relaxed"), so that a step names only the premises it needs.
struct Worlds {
    const Puzzle& puzzle;
    const Grid& grid;
    int ref;
    int n = 0;
    Value vars[MaxVars];
    struct ClueVars {
        const PuzzleClue* clue;
        int count;
        int at[MaxVars];
    };
    ClueVars clues[2];
    int nClues = 0;
    bool tooMany = false;
    bool saturated = false; // Run stopped early: the worlds so far leave nothing to conclude
    long budget_ = NodeBudget;

    // Results of Run.
    long worlds = 0, nodes = 0;
    std::uint16_t where[MaxVars]{};    // the records each value took in some world
    std::uint8_t shared[MaxVars][MaxVars]{}; // bit 0: together in some world, bit 1: apart in some

    Worlds(const Puzzle& p, const Grid& g, int reference) : puzzle(p), grid(g), ref(reference) {}

    int VarOf(Value v) {
        for (int i = 0; i < n; ++i)
            if (vars[i] == v) return i;
        if (n == MaxVars) {
            tooMany = true;
            return 0;
        }
        vars[n] = v;
        return n++;
    }
    void AddClue(const PuzzleClue& c, const std::vector<Value>& values) {
        ClueVars& cv = clues[nClues++];
        cv.clue = &c;
        cv.count = int(values.size());
        for (int i = 0; i < cv.count && i < MaxVars; ++i) cv.at[i] = VarOf(values[i]);
        if (cv.count > MaxVars) tooMany = true;
    }
    // The limits, as bits of `relaxed`: bit i the line of vars[i] against ref, then one bit for
    // each pair i < j, the cell of the two values.
    int PairBit(int i, int j) const { return n + i * (2 * n - i - 1) / 2 + (j - i - 1); }

    std::uint16_t Domain(int i, std::uint64_t relaxed) const {
        const Value x = vars[i];
        if (x.attribute == ref) return std::uint16_t(1u << x.value);
        if (relaxed >> i & 1) return std::uint16_t((1u << grid.R()) - 1);
        if (const std::uint16_t yes = grid.YesOf(x, ref)) return yes;
        return grid.Possible(x, ref);
    }
    // +1 together, -1 apart, 0 either way.
    int Relation(int i, int j, std::uint64_t relaxed) const {
        const Value x = vars[i], y = vars[j];
        if (x.attribute == y.attribute) return x.value == y.value ? 1 : -1;
        if (x.attribute == ref || y.attribute == ref) return 0; // the domain holds it
        if (relaxed >> PairBit(i, j) & 1) return 0;
        const Mark m = grid.At(x, y);
        return m == Mark::Yes ? 1 : m == Mark::No ? -1 : 0;
    }

    bool Run(std::uint64_t relaxed, long budget = NodeBudget) {
        worlds = nodes = 0;
        budget_ = budget;
        saturated = false;
        std::fill(std::begin(where), std::end(where), 0);
        for (auto& row : shared) std::fill(std::begin(row), std::end(row), 0);
        if (tooMany) return false;
        std::uint16_t domain[MaxVars];
        int relation[MaxVars][MaxVars];
        for (int i = 0; i < n; ++i) {
            domain[i] = Domain(i, relaxed);
            for (int j = 0; j < i; ++j) relation[j][i] = Relation(j, i, relaxed);
        }
        // What the clues themselves say of two of their values, so that the search tries no
        // world that they rule out at once.
        for (int k = 0; k < nClues; ++k) {
            const ClueVars& cv = clues[k];
            auto force = [&](int x, int y, int rel) {
                int i = cv.at[x], j = cv.at[y];
                if (i == j) return rel == 1;
                if (i > j) std::swap(i, j);
                if (relation[i][j] == -rel) return false;
                relation[i][j] = rel;
                return true;
            };
            bool possible = true;
            switch (cv.clue->kind) {
            case ClueKind::Cell: possible = force(0, 1, cv.clue->cell.mark == Mark::Yes ? 1 : -1); break;
            case ClueKind::Is: possible = force(0, 1, 1); break;
            case ClueKind::Not:
            case ClueKind::Less:
            case ClueKind::Difference:
            case ClueKind::Apart: possible = force(0, 1, -1); break;
            case ClueKind::Pair: possible = force(0, 1, -1) && force(2, 3, -1); break;
            case ClueKind::Different:
                for (int x = 0; x < cv.count && possible; ++x)
                    for (int y = x + 1; y < cv.count && possible; ++y) possible = force(x, y, -1);
                break;
            case ClueKind::Either: break;
            }
            if (!possible) return true; // no world
        }
        int at[MaxVars] = {};
        return Place(0, domain, relation, at);
    }

    bool Holds(const int* at) const {
        for (int k = 0; k < nClues; ++k) {
            const ClueVars& cv = clues[k];
            // A comparison is judged only where the records are named by its attribute's values.
            if (IsComparison(cv.clue->kind) && cv.clue->by != ref) continue;
            const bool holds = Evaluate(
                *cv.clue, cv.count, [&](int i) { return at[cv.at[i]]; },
                [&](int v) { return puzzle.numbers[ref][v]; }, cv.clue->cell.mark);
            if (!holds) return false;
        }
        return true;
    }

    bool Place(int i, const std::uint16_t* domain, int (*relation)[MaxVars], int* at) {
        if (++nodes > budget_) return false;
        if (i == n) {
            if (!Holds(at)) return true;
            ++worlds;
            for (int a = 0; a < n; ++a) {
                where[a] = std::uint16_t(where[a] | 1u << at[a]);
                for (int b = a + 1; b < n; ++b) shared[a][b] |= at[a] == at[b] ? 1 : 2;
            }
            if (worlds % 16 == 0 && NothingLeft()) {
                saturated = true; // more worlds cannot make a conclusion
                return false;
            }
            return true;
        }
        for (std::uint16_t left = EitherAllows(i, domain[i], at); left; left = std::uint16_t(left & (left - 1))) {
            const int r = std::countr_zero(left);
            bool fits = true;
            for (int j = 0; j < i && fits; ++j) {
                const int rel = relation[j][i];
                fits = rel == 0 || (rel == 1) == (at[j] == r);
            }
            if (!fits) continue;
            at[i] = r;
            if (!Place(i + 1, domain, relation, at)) return false;
        }
        return true;
    }

    // An either clue's options, placed after its value a, meet a exactly once: an option after
    // the one that met a does not; the last one meets a if none before it did.
    std::uint16_t EitherAllows(int i, std::uint16_t allowed, const int* at) const {
        for (int k = 0; k < nClues; ++k) {
            const ClueVars& cv = clues[k];
            if (cv.clue->kind != ClueKind::Either) continue;
            const int first = cv.at[0]; // a var's index, never negative; g++ -O3 cannot see that
            if (first < 0 || first >= i) continue;
            const int a = at[first];
            int met = 0, later = 0;
            bool option = false;
            for (int o = 1; o < cv.count; ++o) {
                const int optionAt = cv.at[o];
                if (optionAt == first) return allowed; // a among its options: left to the whole clue
                if (optionAt < 0) continue;
                if (optionAt < i) met += at[optionAt] == a;
                else if (optionAt > i) ++later;
                else option = true;
            }
            if (!option) continue;
            if (met > 0) allowed = std::uint16_t(allowed & ~(1u << a));
            else if (later == 0) allowed = std::uint16_t(allowed & (1u << a));
        }
        return allowed;
    }

    // Whether the worlds found so far already differ on every open cell that a conclusion could
    // decide.
    bool NothingLeft() const {
        for (int i = 0; i < n; ++i) {
            if (vars[i].attribute == ref) continue;
            for (int r = 0; r < grid.R(); ++r)
                if (grid.At(vars[i], {ref, r}) == Mark::Open && (!(where[i] >> r & 1) || where[i] == (1u << r))) return false;
        }
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j) {
                const Value x = vars[i], y = vars[j];
                if (x.attribute == y.attribute || x.attribute == ref || y.attribute == ref) continue;
                if (shared[i][j] != 3 && grid.At(x, y) == Mark::Open) return false;
            }
        return true;
    }

    // The open cells that every world decides alike; only the yes cells when there are any, as
    // the noes that follow from them are the grid's own steps.
    void Conclusions(std::vector<CellMark>& out) const {
        AlikeCells(out);
        if (std::any_of(out.begin(), out.end(), [](const CellMark& c) { return c.mark == Mark::Yes; }))
            out.erase(std::remove_if(out.begin(), out.end(), [](const CellMark& c) { return c.mark == Mark::No; }), out.end());
    }
    void AlikeCells(std::vector<CellMark>& out) const {
        const int A = grid.A(), R = grid.R();
        for (int i = 0; i < n; ++i) {
            if (vars[i].attribute == ref) continue;
            for (int r = 0; r < R; ++r) {
                const Value y{ref, r};
                if (grid.At(vars[i], y) != Mark::Open) continue;
                const bool can = where[i] >> r & 1;
                if (!can || where[i] == (1u << r)) {
                    const engine::Cell c = CellOf(A, R, vars[i], y);
                    out.push_back({c.col, c.row, can ? Mark::Yes : Mark::No});
                }
            }
        }
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j) {
                const Value x = vars[i], y = vars[j];
                if (x.attribute == y.attribute || x.attribute == ref || y.attribute == ref) continue;
                if (grid.At(x, y) != Mark::Open || shared[i][j] == 3) continue;
                const engine::Cell c = CellOf(A, R, x, y);
                const CellMark cm{c.col, c.row, shared[i][j] == 1 ? Mark::Yes : Mark::No};
                if (std::find(out.begin(), out.end(), cm) == out.end()) out.push_back(cm);
            }
    }

    // Whether the grid decides the cell of vars[i] and vars[j] (a limit that is a premise).
    bool GridRelation(int i, int j) const {
        const Value x = vars[i], y = vars[j];
        return x.attribute != y.attribute && x.attribute != ref && y.attribute != ref && grid.At(x, y) != Mark::Open;
    }

    // The decided cells the line of vars[i] against ref rests on: its yes, or its noes.
    void LinePremises(int i, std::vector<CellMark>& out) const {
        const Value x = vars[i];
        if (x.attribute == ref) return;
        auto add = [&](Value y, Mark m) {
            const engine::Cell c = CellOf(grid.A(), grid.R(), x, y);
            const CellMark cm{c.col, c.row, m};
            if (std::find(out.begin(), out.end(), cm) == out.end()) out.push_back(cm);
        };
        if (const std::uint16_t yes = grid.YesOf(x, ref)) {
            add({ref, std::countr_zero(yes)}, Mark::Yes);
            return;
        }
        for (int r = 0; r < grid.R(); ++r)
            if (grid.At(x, {ref, r}) == Mark::No) add({ref, r}, Mark::No);
    }
};

bool Contains(const std::vector<CellMark>& all, const std::vector<CellMark>& part) {
    for (const CellMark& c : part)
        if (std::find(all.begin(), all.end(), c) == all.end()) return false;
    return true;
}

class Finder {
public:
    Finder(const Puzzle& p, const Grid& g) : puzzle_(p), grid_(g), A_(g.A()), R_(g.R()) { TakeNewClues(); }
    // The puzzle's clues past those already taken, which it gained at its end.
    void TakeNewClues() {
        const std::size_t before = values_.size(), after = puzzle_.clues.size();
        for (std::size_t i = before; i < after; ++i) values_.push_back(ValuesOfClue(A_, R_, puzzle_.clues[i]));
        done_.resize(after, 0);
        if (!quietOne_.empty()) quietOne_.resize(after * A_, -1);
        if (!quietTwo_.empty()) { // indexed by the number of clues: moved to the new places
            std::vector<int> two(after * after * A_, -1);
            for (std::size_t i = 0; i < before; ++i)
                for (std::size_t j = 0; j < before; ++j)
                    for (int ref = 0; ref < A_; ++ref)
                        two[(i * after + j) * A_ + ref] = quietTwo_[(i * before + j) * A_ + ref];
            quietTwo_ = std::move(two);
        }
    }
    bool contradiction = false;

    bool Find(Rule rule, Step& step) {
        step = Step{rule, {}, {}, {}};
        switch (rule) {
        case Rule::Given: return Given(step);
        case Rule::Different: return Different(step);
        case Rule::PairNot: return PairNot(step);
        case Rule::Elimination: return Elimination(step);
        case Rule::OnlyOption: return OnlyOption(step);
        case Rule::Transitivity: return Transitivity(step);
        case Rule::CrossReference: return CrossReference(step);
        case Rule::ClueGrid: return ClueGrid(step);
        case Rule::TwoClues: return TwoClues(step);
        default: return KindRules(rule, step);
        }
    }

    // Set by the solver's loop: an enumeration of clues against a ref that found nothing is
    // skipped while none of the grid lines it reads changed (`changed`: the step of the last
    // change of the line of each value against each attribute).
    bool remember = false; // keep quiet enumerations (the solver's loop sets it)
    using LineSteps = int[engine::MaxAttributes][engine::MaxRecords][engine::MaxAttributes];
    const LineSteps* changed = nullptr;
    int stepNumber = 0;
    long work = 0; // the worlds' search nodes so far
    bool premises = true; // find the fewest premises of a step from the worlds (the grid marks it rests on)

private:
    const Puzzle& puzzle_;
    const Grid& grid_;
    int A_, R_;
    // The step at which an enumeration of one clue, or of two, against a ref found nothing; -1 none.
    std::vector<int> quietOne_, quietTwo_;
    std::vector<std::vector<Value>> values_; // of each clue
    // Clues whose level-1 rule has given all it can (their cells are decided for good).
    std::vector<char> done_;

    CellMark MarkOf(Value x, Value y, Mark m) const {
        const engine::Cell c = CellOf(A_, R_, x, y);
        return {c.col, c.row, m};
    }
    void AddOpen(Step& step, Value x, Value y, Mark m) const {
        if (x.attribute == y.attribute || grid_.At(x, y) != Mark::Open) return;
        const CellMark cm = MarkOf(x, y, m);
        if (std::find(step.cells.begin(), step.cells.end(), cm) == step.cells.end()) step.cells.push_back(cm);
    }

    bool Given(Step& step) {
        for (std::size_t i = 0; i < puzzle_.clues.size(); ++i) {
            const PuzzleClue& c = puzzle_.clues[i];
            Mark want;
            if (c.kind == ClueKind::Cell) want = c.cell.mark;
            else if (c.kind == ClueKind::Is) want = Mark::Yes;
            else if (c.kind == ClueKind::Not) want = Mark::No;
            else continue;
            if (done_[i]) continue;
            const std::vector<Value>& v = values_[i];
            const Mark now = grid_.At(v[0], v[1]);
            if (now == want) {
                done_[i] = remember;
                continue;
            }
            if (now != Mark::Open) {
                contradiction = true;
                return false;
            }
            step.clues = {int(i) + 1};
            AddOpen(step, v[0], v[1], want);
            return true;
        }
        return false;
    }

    bool Different(Step& step) {
        for (std::size_t i = 0; i < puzzle_.clues.size(); ++i) {
            const PuzzleClue& c = puzzle_.clues[i];
            if (c.kind != ClueKind::Different || done_[i]) continue;
            for (std::size_t a = 0; a < c.values.size(); ++a)
                for (std::size_t b = a + 1; b < c.values.size(); ++b) AddOpen(step, c.values[a], c.values[b], Mark::No);
            done_[i] = remember;
            if (!step.cells.empty()) {
                step.clues = {int(i) + 1};
                return true;
            }
        }
        return false;
    }

    bool PairNot(Step& step) {
        for (std::size_t i = 0; i < puzzle_.clues.size(); ++i) {
            const PuzzleClue& c = puzzle_.clues[i];
            if (c.kind != ClueKind::Pair || done_[i]) continue;
            AddOpen(step, c.values[0], c.values[1], Mark::No);
            AddOpen(step, c.values[2], c.values[3], Mark::No);
            done_[i] = remember;
            if (!step.cells.empty()) {
                step.clues = {int(i) + 1};
                return true;
            }
        }
        return false;
    }

    bool Elimination(Step& step) {
        for (int a = 0; a < A_; ++a)
            for (int b = a + 1; b < A_; ++b)
                for (int v = 0; v < R_; ++v) {
                    const std::uint16_t yes = grid_.YesOf({a, v}, b);
                    if (!yes) continue;
                    const int w = std::countr_zero(yes);
                    const std::uint16_t full = std::uint16_t((1u << R_) - 1);
                    const bool open = (grid_.Possible({a, v}, b) & ~yes & full) != 0 ||
                                      (grid_.Possible({b, w}, a) & ~grid_.YesOf({b, w}, a) & full) != 0;
                    if (!open) continue;
                    for (int u = 0; u < R_; ++u) {
                        if (u != w) AddOpen(step, {a, v}, {b, u}, Mark::No);
                        if (u != v) AddOpen(step, {a, u}, {b, w}, Mark::No);
                    }
                    if (!step.cells.empty()) {
                        step.premises = {MarkOf({a, v}, {b, w}, Mark::Yes)};
                        return true;
                    }
                }
        return false;
    }

    bool OnlyOption(Step& step) {
        for (int a = 0; a < A_; ++a)
            for (int b = 0; b < A_; ++b) {
                if (a == b) continue;
                for (int v = 0; v < R_; ++v) {
                    const Value x{a, v};
                    if (grid_.YesOf(x, b)) continue;
                    const std::uint16_t left = grid_.Possible(x, b);
                    if (left == 0) {
                        contradiction = true;
                        return false;
                    }
                    if (!OneBit(left)) continue;
                    const int w = std::countr_zero(left);
                    for (int u = 0; u < R_; ++u)
                        if (u != w) step.premises.push_back(MarkOf(x, {b, u}, Mark::No));
                    AddOpen(step, x, {b, w}, Mark::Yes);
                    return true;
                }
            }
        return false;
    }

    // x with y: the marks of y against a third attribute carry over to x (or of x to y), all
    // that one line gives in one step.
    bool Transitivity(Step& step) {
        const unsigned full = (1u << R_) - 1;
        auto decided = [&](Value v, int k) { return (~unsigned(grid_.Possible(v, k)) | grid_.YesOf(v, k)) & full; };
        for (int a = 0; a < A_; ++a)
            for (int b = a + 1; b < A_; ++b)
                for (int v = 0; v < R_; ++v) {
                    const std::uint16_t yes = grid_.YesOf({a, v}, b);
                    if (!yes) continue;
                    const Value x{a, v}, y{b, std::countr_zero(yes)};
                    for (int k = 0; k < A_; ++k) {
                        if (k == a || k == b) continue;
                        for (const auto& [from, to] : {std::pair(y, x), std::pair(x, y)}) {
                            unsigned carried = decided(from, k) & ~decided(to, k);
                            if (!carried) continue;
                            // A yes alone, when there is one: its noes are the elimination's.
                            if (const unsigned yesCarried = carried & grid_.YesOf(from, k)) carried = yesCarried;
                            step.premises = {MarkOf(x, y, Mark::Yes)};
                            for (int u = 0; u < R_; ++u)
                                if (carried >> u & 1) {
                                    const Mark m = grid_.At(from, {k, u});
                                    step.premises.push_back(MarkOf(from, {k, u}, m));
                                    AddOpen(step, to, {k, u}, m);
                                }
                            return true;
                        }
                    }
                }
        return false;
    }

    bool CrossReference(Step& step) {
        for (int a = 0; a < A_; ++a)
            for (int b = a + 1; b < A_; ++b)
                for (int v = 0; v < R_; ++v)
                    for (int w = 0; w < R_; ++w) {
                        const Value x{a, v}, y{b, w};
                        if (grid_.At(x, y) != Mark::Open) continue;
                        for (int k = 0; k < A_; ++k) {
                            if (k == a || k == b || (grid_.Possible(x, k) & grid_.Possible(y, k))) continue;
                            for (int u = 0; u < R_; ++u) {
                                const Value z{k, u};
                                step.premises.push_back(grid_.At(x, z) == Mark::No ? MarkOf(x, z, Mark::No)
                                                                                  : MarkOf(y, z, Mark::No));
                            }
                            AddOpen(step, x, y, Mark::No);
                            return true;
                        }
                    }
        return false;
    }

    // Whether the (clue, clue2, ref) enumeration can be skipped: it found nothing, and nothing it
    // reads changed since.
    int* QuietSlot(int clue, int clue2, int ref) {
        if (!remember) return nullptr;
        const std::size_t nClues = puzzle_.clues.size();
        if (clue == clue2) {
            if (quietOne_.empty()) quietOne_.assign(nClues * A_, -1);
            return &quietOne_[std::size_t(clue) * A_ + ref];
        }
        if (quietTwo_.empty()) quietTwo_.assign(nClues * nClues * A_, -1); // only once the rules get this far
        return &quietTwo_[(std::size_t(clue) * nClues + clue2) * A_ + ref];
    }
    bool Quiet(int* slot, const Worlds& w) const {
        if (!slot || *slot < 0) return false;
        for (int i = 0; i < w.n; ++i) {
            const int ai = w.vars[i].attribute;
            if (ai != w.ref && (*changed)[ai][w.vars[i].value][w.ref] > *slot) return false;
            for (int j = i + 1; j < w.n; ++j) {
                const int aj = w.vars[j].attribute;
                if (ai != aj && (*changed)[ai][w.vars[i].value][aj] > *slot) return false;
            }
        }
        return true;
    }

    // The step that the worlds of some clues against `ref` give, with the fewest premises.
    bool FromWorlds(Worlds& w, Step& step, int* slot) {
        if (Quiet(slot, w)) return false;
        const bool ran = w.Run(0);
        work += w.nodes;
        if (!ran) { // too many to try, or nothing to conclude: no step from here
            if (slot) *slot = stepNumber;
            return false;
        }
        if (w.worlds == 0) {
            contradiction = true;
            return false;
        }
        std::vector<CellMark> found;
        w.Conclusions(found);
        if (found.empty()) {
            if (slot) *slot = stepNumber;
            return false;
        }
        step.cells = found;
        if (!premises) return true;
        // Leave out each limit that the conclusions do not need.
        std::uint64_t relaxed = 0;
        std::vector<CellMark> again;
        auto tryRelax = [&](int bit) {
            const std::uint64_t trial = relaxed | std::uint64_t(1) << bit;
            const bool relaxedRan = w.Run(trial, RelaxBudget);
            work += w.nodes;
            if (!relaxedRan || w.worlds == 0) return;
            again.clear();
            w.Conclusions(again);
            if (Contains(again, found)) relaxed = trial;
        };
        const std::uint16_t full = std::uint16_t((1u << R_) - 1);
        for (int i = 0; i < w.n; ++i)
            if (w.vars[i].attribute != w.ref && w.Domain(i, 0) != full) tryRelax(i);
        for (int i = 0; i < w.n; ++i)
            for (int j = i + 1; j < w.n; ++j)
                if (w.GridRelation(i, j)) tryRelax(w.PairBit(i, j));
        for (int i = 0; i < w.n; ++i)
            if (!(relaxed >> i & 1)) w.LinePremises(i, step.premises);
        for (int i = 0; i < w.n; ++i)
            for (int j = i + 1; j < w.n; ++j)
                if (w.GridRelation(i, j) && !(relaxed >> w.PairBit(i, j) & 1)) {
                    const CellMark cm = MarkOf(w.vars[i], w.vars[j], grid_.At(w.vars[i], w.vars[j]));
                    if (std::find(step.premises.begin(), step.premises.end(), cm) == step.premises.end())
                        step.premises.push_back(cm);
                }
        return true;
    }

    // Refs a clue is judged against: the compared attribute for a comparison; otherwise the
    // attributes of its own values (own == true) or the other attributes.
    bool RefFits(const PuzzleClue& c, const std::vector<Value>& values, int ref, bool own) const {
        if (IsComparison(c.kind)) return ref == c.by;
        bool isOwn = false;
        for (const Value& v : values) isOwn = isOwn || v.attribute == ref;
        return isOwn == own;
    }

    bool KindRules(Rule rule, Step& step) {
        for (std::size_t i = 0; i < puzzle_.clues.size(); ++i) {
            const PuzzleClue& c = puzzle_.clues[i];
            Rule r;
            if (!KindRule(c.kind, r) || r != rule) continue;
            if (OneClue(int(i), true, step)) return true;
            if (contradiction) return false;
        }
        return false;
    }

    bool OneClue(int i, bool own, Step& step) {
        const PuzzleClue& c = puzzle_.clues[i];
        const std::vector<Value>& values = values_[i];
        for (int ref = 0; ref < A_; ++ref) {
            if (!RefFits(c, values, ref, own)) continue;
            Worlds w(puzzle_, grid_, ref);
            w.AddClue(c, values);
            if (FromWorlds(w, step, QuietSlot(i, i, ref))) {
                step.clues = {i + 1};
                return true;
            }
            if (contradiction) return false;
        }
        return false;
    }

    bool ClueGrid(Step& step) {
        for (std::size_t i = 0; i < puzzle_.clues.size(); ++i) {
            const ClueKind k = puzzle_.clues[i].kind;
            if (k == ClueKind::Cell || k == ClueKind::Is || k == ClueKind::Not || IsComparison(k)) continue;
            if (OneClue(int(i), false, step)) return true;
            if (contradiction) return false;
        }
        return false;
    }

    bool TwoClues(Step& step) {
        const int n = int(puzzle_.clues.size());
        for (int i = 0; i < n; ++i) {
            const PuzzleClue& c1 = puzzle_.clues[i];
            if (c1.kind == ClueKind::Cell || c1.kind == ClueKind::Is || c1.kind == ClueKind::Not) continue;
            const std::vector<Value>& v1 = values_[i];
            for (int j = i + 1; j < n; ++j) {
                const PuzzleClue& c2 = puzzle_.clues[j];
                if (c2.kind == ClueKind::Cell || c2.kind == ClueKind::Is || c2.kind == ClueKind::Not) continue;
                if (IsComparison(c1.kind) && IsComparison(c2.kind) && c1.by != c2.by) continue;
                const std::vector<Value>& v2 = values_[j];
                // Two clues are read together through an attribute both speak of.
                std::uint32_t attr1 = 0, attr2 = 0;
                for (const Value& v : v1) attr1 |= 1u << v.attribute;
                for (const Value& v : v2) attr2 |= 1u << v.attribute;
                if (IsComparison(c1.kind)) attr1 |= 1u << c1.by;
                if (IsComparison(c2.kind)) attr2 |= 1u << c2.by;
                if (!(attr1 & attr2)) continue;
                for (int ref = 0; ref < A_; ++ref) {
                    if (IsComparison(c1.kind) && ref != c1.by) continue;
                    if (IsComparison(c2.kind) && ref != c2.by) continue;
                    if (!((attr1 | attr2) >> ref & 1)) continue;
                    Worlds w(puzzle_, grid_, ref);
                    w.AddClue(c1, v1);
                    w.AddClue(c2, v2);
                    if (FromWorlds(w, step, QuietSlot(i, j, ref))) {
                        step.clues = {i + 1, j + 1};
                        return true;
                    }
                    if (contradiction) return false;
                }
            }
        }
        return false;
    }
};

} // namespace

// The level of a solution: the hardest rule it needed, and how often it needed the clues
// against the grid (see the README).
void Difficulty::Count(const Step& step) {
    ++steps;
    ++uses[int(step.rule)];
    const int ruleLevel = rules[int(step.rule)].level;
    if (ruleLevel == 2 && !step.premises.empty()) ++clueWithGrid;
    level = std::max(level, ruleLevel);
    if (level == 2 && clueWithGrid > 3) level = 3;
    if (uses[int(Rule::TwoClues)] >= 3) level = 5;
}

const char* RuleName(Rule rule) { return rules[int(rule)].name; }
int RuleLevel(Rule rule) { return rules[int(rule)].level; }

Grid::Grid(int A, int R) : A_(A), R_(R), full_(std::uint16_t((1u << R) - 1)) {}

Mark Grid::At(Value x, Value y) const {
    if (yes_[x.attribute][y.attribute][x.value] >> y.value & 1) return Mark::Yes;
    if (no_[x.attribute][y.attribute][x.value] >> y.value & 1) return Mark::No;
    return Mark::Open;
}

void Grid::Set(Value x, Value y, Mark mark) {
    auto& table = mark == Mark::Yes ? yes_ : no_;
    table[x.attribute][y.attribute][x.value] |= std::uint16_t(1u << y.value);
    table[y.attribute][x.attribute][y.value] |= std::uint16_t(1u << x.value);
}

bool Grid::Complete() const {
    for (int a = 0; a < A_; ++a)
        for (int b = a + 1; b < A_; ++b)
            for (int v = 0; v < R_; ++v)
                if ((no_[a][b][v] | yes_[a][b][v]) != full_) return false;
    return true;
}

engine::Cell CellOf(int A, int R, Value x, Value y) {
    if (x.attribute > y.attribute) std::swap(x, y);
    if (x.attribute == 0) return {engine::ColumnOf(y.attribute, y.value, R), engine::RowOf(0, x.value, A, R)};
    return {engine::ColumnOf(x.attribute, x.value, R), engine::RowOf(y.attribute, y.value, A, R)};
}

ValuePair ValuesOf(int A, int R, engine::Cell cell) {
    const engine::CellPair p = engine::PairOfCell(A, R, cell.col, cell.row);
    return {{p.colAttribute, p.colValue}, {p.rowAttribute, p.rowValue}};
}

bool FindStep(const Puzzle& puzzle, const Grid& grid, Rule rule, Step& step, bool& contradiction) {
    Finder finder(puzzle, grid);
    const bool found = finder.Find(rule, step);
    contradiction = finder.contradiction;
    return found;
}

struct StepFinder::State {
    Puzzle puzzle;
    Grid grid;
    Finder finder;
    Finder::LineSteps changed{};
    int stepNumber = 0;
    bool setSinceFind = false;
    explicit State(const Puzzle& p) : puzzle(p), grid(p.attributes, p.records), finder(puzzle, grid) {
        finder.remember = true;
        finder.changed = &changed;
        finder.premises = false;
    }
};

StepFinder::StepFinder(const Puzzle& puzzle) : state_(std::make_unique<State>(puzzle)) {}
StepFinder::~StepFinder() = default;

const Grid& StepFinder::grid() const { return state_->grid; }

bool StepFinder::TakeAddedClues(const Puzzle& puzzle) {
    State& s = *state_;
    const std::vector<PuzzleClue>& own = s.puzzle.clues;
    if (puzzle.attributes != s.puzzle.attributes || puzzle.records != s.puzzle.records ||
        puzzle.numbers != s.puzzle.numbers || puzzle.clues.size() < own.size() ||
        !std::equal(own.begin(), own.end(), puzzle.clues.begin()))
        return false;
    s.puzzle.clues.insert(s.puzzle.clues.end(), puzzle.clues.begin() + std::ptrdiff_t(own.size()), puzzle.clues.end());
    s.finder.TakeNewClues();
    return true;
}

void StepFinder::Set(Value x, Value y, Mark mark) {
    State& s = *state_;
    s.grid.Set(x, y, mark);
    // Later than every enumeration so far, which then reads the line again.
    s.changed[x.attribute][x.value][y.attribute] = s.stepNumber + 1;
    s.changed[y.attribute][y.value][x.attribute] = s.stepNumber + 1;
    s.setSinceFind = true;
}

bool StepFinder::Find(Rule rule, Step& step, bool& contradiction) {
    State& s = *state_;
    if (s.setSinceFind) ++s.stepNumber;
    s.setSinceFind = false;
    s.finder.stepNumber = s.stepNumber;
    const bool found = s.finder.Find(rule, step);
    contradiction = s.finder.contradiction;
    return found;
}

bool StepFinder::Contradicted() const { return state_->finder.contradiction; }

Explanation Explain(const Puzzle& puzzle, bool keepSteps, long workLimit) {
    const int A = puzzle.attributes, R = puzzle.records;
    Explanation result;
    Grid grid(A, R);
    Finder finder(puzzle, grid);
    Finder::LineSteps changed{};
    finder.remember = true;
    finder.changed = &changed;
    Step step;
    int stepNumber = 0;
    bool progress = true;
    while (progress && !finder.contradiction && !grid.Complete()) {
        progress = false;
        for (int r = 0; r < RuleCount && !finder.contradiction; ++r) {
            finder.stepNumber = stepNumber;
            if (!finder.Find(Rule(r), step)) continue;
            ++stepNumber;
            for (const CellMark& c : step.cells) {
                const ValuePair p = ValuesOf(A, R, {c.col, c.row});
                // Sound rules on clues that agree never meet a decided cell or a second yes.
                const bool secondYes = grid.YesOf(p.column, p.row.attribute) || grid.YesOf(p.row, p.column.attribute);
                if (grid.At(p.column, p.row) != Mark::Open || (c.mark == Mark::Yes && secondYes))
                    finder.contradiction = true;
                grid.Set(p.column, p.row, c.mark);
                changed[p.column.attribute][p.column.value][p.row.attribute] = stepNumber;
                changed[p.row.attribute][p.row.value][p.column.attribute] = stepNumber;
            }
            result.difficulty.Count(step);
            if (keepSteps) result.steps.push_back(std::move(step));
            progress = true;
            break;
        }
        if (workLimit > 0 && finder.work > workLimit) {
            result.gaveUp = true;
            break;
        }
    }
    result.contradiction = finder.contradiction;
    result.work = finder.work;

    if (!result.contradiction && !result.gaveUp && grid.Complete()) {
        engine::Solution s(R, std::vector<int>(A, 0));
        bool whole = true;
        for (int r = 0; r < R; ++r) {
            s[r][0] = r;
            for (int a = 1; a < A; ++a) {
                const std::uint16_t yes = grid.YesOf({0, r}, a);
                if (!OneBit(yes)) whole = false;
                s[r][a] = std::countr_zero(yes);
            }
        }
        for (const PuzzleClue& c : puzzle.clues) whole = whole && engine::Satisfies(puzzle, s, c);
        if (whole) {
            result.solved = true;
            result.solution = std::move(s);
        } else {
            result.contradiction = true;
        }
    }
    if (!result.solved)
        for (int row = 1; row <= (A - 1) * R; ++row)
            for (int col = 1; col <= (A - 1) * R; ++col) {
                if (!engine::IsTriangleCell(A, R, col, row)) continue;
                const ValuePair p = ValuesOf(A, R, {col, row});
                if (grid.At(p.column, p.row) == Mark::Open) result.open.push_back({col, row});
            }
    return result;
}

} // namespace explain
