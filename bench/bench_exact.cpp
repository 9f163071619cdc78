// The exact solver on puzzles of every clue kind at 7 x 9: `check`'s count to two with 40
// relational clues, and all redundant clues side by side with an incremental SAT solver
// (CaDiCaL, one solver for the puzzle, every clue behind an activation literal and the clues as
// assumptions), on the cell clues of generated puzzles and on relational clue sets. Both sides
// run on the same puzzles in the same run, one after the other for each puzzle, and their
// answers must agree. Prints rows of the results table.
//
//     bench_exact [--quick]
#include "ClueGenerate.h"
#include "ExactSolver.h"
#include "Stats.h"
#include "random_clues.h"

#include <cadical.hpp>

#include <cstring>
#include <memory>
#include <random>

namespace {

using bench::Clock;
using engine::ClueKind;
using engine::Puzzle;
using engine::PuzzleClue;
using engine::Value;

// The puzzle in clauses: a variable for every two values of two attributes ("in one record"),
// one to one for each two attributes, transitivity over every three, and each clue and each
// clue's opposite behind a literal of its own.
class SatPuzzle {
public:
    // Variables 1 to A(A-1)/2 * R * R stand for the value pairs, in the order that together()
    // computes; at 7 x 9 that is 21 * 81 = 1701. Later variables are handed out by next_ as they
    // are needed, so next_ has to be set before anything else takes one.
    explicit SatPuzzle(const Puzzle& p) : p_(p), A_(p.attributes), R_(p.records) {
        next_ = 1 + A_ * (A_ - 1) / 2 * R_ * R_;
        // A variable fixed to true by a clause of its own. It lets together() return a literal
        // even for two values of one attribute, where the answer is known beforehand.
        truth_ = next_++;
        clause({truth_});
        for (int a = 0; a < A_; ++a)
            for (int b = a + 1; b < A_; ++b)
                for (int v = 0; v < R_; ++v) {
                    // The row says that value v of a has exactly one partner in b, the column that
                    // value v of b has exactly one partner in a. Both are needed for a one to one
                    // match.
                    std::vector<int> row, column;
                    for (int w = 0; w < R_; ++w) {
                        row.push_back(together({a, v}, {b, w}));
                        column.push_back(together({a, w}, {b, v}));
                    }
                    exactlyOne(row);
                    exactlyOne(column);
                }
        for (int a = 0; a < A_; ++a)
            for (int b = a + 1; b < A_; ++b)
                for (int c = b + 1; c < A_; ++c)
                    for (int u = 0; u < R_; ++u)
                        for (int v = 0; v < R_; ++v)
                            for (int w = 0; w < R_; ++w) {
                                // For three values of three attributes, any two of the links force
                                // the third. One clause for each choice of the two covers all
                                // directions, so a < b < c is enough.
                                const int ab = together({a, u}, {b, v}), bc = together({b, v}, {c, w}),
                                          ac = together({a, u}, {c, w});
                                clause({-ab, -bc, ac});
                                clause({-ab, -ac, bc});
                                clause({-ac, -bc, ab});
                            }
        // Clue i gets two activation literals, at index i of holds_ and of opposite_. encode may
        // take further variables in between, so the numbers follow no fixed step and have to be
        // stored.
        for (const PuzzleClue& c : p.clues) {
            holds_.push_back(next_++);
            encode(c, false, holds_.back());
            opposite_.push_back(next_++);
            encode(c, true, opposite_.back());
        }
    }

    // The clues that the others imply: the others and the clue's opposite are unsatisfiable.
    std::vector<int> Redundant() {
        std::vector<int> implied;
        for (std::size_t i = 0; i < holds_.size(); ++i) {
            // Assumptions last for one solve only, so the whole set is passed again for each clue.
            // The clauses stay, and the solver can reuse what it learned from earlier clues. Clue
            // i is tested against all the others, including those already found redundant.
            for (std::size_t j = 0; j < holds_.size(); ++j) solver_.assume(j == i ? opposite_[j] : holds_[j]);
            // 20 is the solver's code for unsatisfiable: no solution meets the other clues and
            // breaks this one. The indices come out in ascending order.
            if (solver_.solve() == 20) implied.push_back(static_cast<int>(i));
        }
        return implied;
    }

private:
    // The literal for "x and y are in one record", the same for either order of the arguments. Two
    // values of one attribute share a record only if they are the same value, which gives the
    // constant true or false.
    int together(Value x, Value y) const {
        if (x.attribute == y.attribute) return x.value == y.value ? truth_ : -truth_;
        if (x.attribute > y.attribute) std::swap(x, y);
        // Numbers the attribute pairs (0,1), (0,2), ... row by row. With 7 attributes, the pair
        // (2,4) is 6 + 5 + 1 = 12; at 9 records, values 3 and 5 then give 1 + (12 * 9 + 3) * 9 + 5
        // = 1005.
        int pair = 0;
        for (int a = 0; a < x.attribute; ++a) pair += A_ - 1 - a;
        pair += y.attribute - x.attribute - 1;
        return 1 + (pair * R_ + x.value) * R_ + y.value;
    }
    void clause(std::initializer_list<int> lits) { clause(std::vector<int>(lits)); }
    void clause(const std::vector<int>& lits) {
        for (int l : lits) solver_.add(l);
        // A zero ends the clause, which is why variables are numbered from 1.
        solver_.add(0);
    }
    // One clause for at least one, then one for every two literals for at most one: 1 + 36 clauses
    // for 9 literals.
    void exactlyOne(const std::vector<int>& lits) {
        clause(lits);
        for (std::size_t i = 0; i < lits.size(); ++i)
            for (std::size_t j = i + 1; j < lits.size(); ++j) clause({-lits[i], -lits[j]});
    }
    // A literal that is true exactly when both are.
    int both(int x, int y) {
        // The definition of z is not tied to an activation literal. It restricts nothing else,
        // since z is a new variable that simply follows x and y.
        const int z = next_++;
        clause({-z, x});
        clause({-z, y});
        clause({z, -x, -y});
        return z;
    }
    // The clue (or its opposite) under the literal `on`.
    void encode(const PuzzleClue& c, bool opposite, int on) {
        const std::vector<Value>& v = c.values;
        // Adds "if on, then lits". While on is not assumed, the solver may set it false and the
        // clause is met, so a clue and its opposite can sit in the same solver without a conflict.
        const auto when = [&](std::vector<int> lits) {
            lits.insert(lits.begin(), -on);
            clause(lits);
        };
        switch (c.kind) {
        case ClueKind::Cell: {
            const engine::CellPair cp = engine::PairOfCell(A_, R_, c.cell.col, c.cell.row);
            const int t = together({cp.colAttribute, cp.colValue}, {cp.rowAttribute, cp.rowValue});
            // The != flips the sign for the opposite: a yes mark gives t and its opposite -t,
            // while a mark other than yes gives -t and its opposite t.
            when({(c.cell.mark == engine::Mark::Yes) != opposite ? t : -t});
            break;
        }
        case ClueKind::Is:
        case ClueKind::Not: {
            const int t = together(v[0], v[1]);
            when({(c.kind == ClueKind::Is) != opposite ? t : -t});
            break;
        }
        case ClueKind::Either: {
            std::vector<int> lits;
            // v[0] is the subject and the values after it are the alternatives, of which exactly
            // one shares its record.
            for (std::size_t k = 1; k < v.size(); ++k) lits.push_back(together(v[0], v[k]));
            if (!opposite) {
                when(lits);
                for (std::size_t i = 0; i < lits.size(); ++i)
                    for (std::size_t j = i + 1; j < lits.size(); ++j) when({-lits[i], -lits[j]});
            } else {
                // Not exactly one: each one true makes another true.
                for (std::size_t i = 0; i < lits.size(); ++i) {
                    // With three alternatives the first clause reads "not the first, or the second
                    // or the third". Together the clauses allow none, two or more, but never just
                    // one.
                    std::vector<int> c2 = {-lits[i]};
                    for (std::size_t j = 0; j < lits.size(); ++j)
                        if (j != i) c2.push_back(lits[j]);
                    when(c2);
                }
            }
            break;
        }
        case ClueKind::Pair: {
            // The two ways to match v[0] and v[1] with v[2] and v[3]. The clue wants exactly one
            // of them, so its opposite makes the two literals equal: both or neither.
            const int straight = both(together(v[0], v[2]), together(v[1], v[3]));
            const int crossed = both(together(v[0], v[3]), together(v[1], v[2]));
            if (!opposite) {
                when({straight, crossed});
                when({-straight, -crossed});
            } else {
                when({straight, -crossed});
                when({-straight, crossed});
            }
            break;
        }
        case ClueKind::Different: {
            std::vector<int> any;
            for (std::size_t i = 0; i < v.size(); ++i)
                for (std::size_t j = i + 1; j < v.size(); ++j) {
                    // The clue forbids each shared record by a clause of its own, whereas its
                    // opposite needs only one shared record and so gathers all the pairs into a
                    // single clause. Two values of one attribute add a constant false literal,
                    // which changes nothing there.
                    if (opposite) any.push_back(together(v[i], v[j]));
                    else when({-together(v[i], v[j])});
                }
            if (opposite) when(any);
            break;
        }
        case ClueKind::Less:
        case ClueKind::Difference:
        case ClueKind::Apart: {
            // The numbers belong to the attribute c.by. v[0] and v[1] are compared through the
            // number that shares a record with each of them.
            const auto& n = p_.numbers[static_cast<std::size_t>(c.by)];
            for (int k = 0; k < R_; ++k)
                for (int l = 0; l < R_; ++l) {
                    const std::int64_t d = n[k] - n[l];
                    // Difference keeps the sign, first minus second, while Apart takes the
                    // distance either way.
                    const bool holds = c.kind == ClueKind::Less ? d < 0 : c.kind == ClueKind::Difference ? d == c.amount
                                                                                                       : (d < 0 ? -d : d) == c.amount;
                    // Rules out each pair of numbers that contradicts what is being encoded. For
                    // Less with the numbers 10 and 20, k = 1 and l = 0 give d = 10, so the clue
                    // forbids that pair; its opposite forbids k = 0 and l = 1, where d = -10. The
                    // case k = l counts too: d = 0 keeps the two values of a Less clue out of one
                    // record.
                    if (holds == opposite) when({-together(v[0], {c.by, k}), -together(v[1], {c.by, l})});
                }
            break;
        }
        }
    }

    // Held by reference, not copied, so the puzzle has to outlive this object.
    const Puzzle& p_;
    // next_ is the lowest variable number not yet in use.
    int A_, R_, next_ = 1, truth_ = 0;
    std::vector<int> holds_, opposite_;
    CaDiCaL::Solver solver_;
};

// One entry for each run of each puzzle. The exact solver has no encoding step, so its solving
// stays empty.
struct Side {
    std::vector<double> times, solving; // solving: the SAT side's solves alone, without the encoding
};

// Both sides on every puzzle, `runs` times each; false when they disagree.
bool Compare(const std::vector<Puzzle>& puzzles, int runs, Side& exact, Side& sat, std::size_t& most) {
    bool agree = true;
    for (const Puzzle& p : puzzles)
        for (int run = 0; run < runs; ++run) {
            auto t0 = Clock::now();
            const std::vector<int> ours = engine::RedundantClues(p);
            auto t1 = Clock::now();
            exact.times.push_back(bench::Seconds(t0, t1));
            t0 = Clock::now();
            // Built anew in every run, so that nothing learned in one run speeds up the next. It
            // lives to the end of the loop body, which keeps its destruction out of the measured
            // time.
            SatPuzzle encoded(p);
            const auto encodedAt = Clock::now();
            const std::vector<int> theirs = encoded.Redundant();
            t1 = Clock::now();
            sat.times.push_back(bench::Seconds(t0, t1));
            sat.solving.push_back(bench::Seconds(encodedAt, t1));
            // Compares element by element, so both lists have to give the clue indices in the same
            // order.
            agree = agree && ours == theirs;
            most = std::max(most, ours.size());
        }
    return agree;
}

std::string Range(const std::vector<Puzzle>& puzzles) {
    // Needs at least one puzzle, as the first one supplies the starting bounds.
    std::size_t lo = puzzles[0].clues.size(), hi = lo;
    for (const Puzzle& p : puzzles) lo = std::min(lo, p.clues.size()), hi = std::max(hi, p.clues.size());
    return std::to_string(lo) + " to " + std::to_string(hi) + " clues";
}

std::string Rows(const std::string& what, const std::vector<Puzzle>& puzzles, int runs) {
    Side exact, sat;
    std::size_t most = 0;
    const bool agree = Compare(puzzles, runs, exact, sat, most);
    // The goal is set against the solves alone, so the time for building the clauses does not
    // count in the exact solver's favour. A disagreement turns the verdict to missed whatever the
    // times are.
    const double ours = bench::Median(exact.times), theirs = bench::Median(sat.times), solving = bench::Median(sat.solving);
    char ratio[96];
    std::snprintf(ratio, sizeof ratio, "%.1fx faster than its solves alone at the median", ours > 0 ? solving / ours : 0.0);
    const std::string about = what + ", " + std::to_string(puzzles.size()) + " puzzles of " + Range(puzzles) +
                              " (up to " + std::to_string(most) + " redundant; " + std::to_string(exact.times.size()) + " runs)";
    return bench::Row("all redundant clues, exact solver: " + about + (agree ? "" : ", ANSWERS DIFFER"), bench::Ms(ours),
                      bench::Ms(bench::Worst(exact.times)), "median below CaDiCaL's solves", bench::Verdict(agree && ours < solving) + ", " + ratio) +
           bench::Row("all redundant clues, CaDiCaL, one solve per clue (encoding not counted): " + about, bench::Ms(solving),
                      bench::Ms(bench::Worst(sat.solving)), "", "") +
           bench::Row("all redundant clues, CaDiCaL, encoding and solves: " + about, bench::Ms(theirs),
                      bench::Ms(bench::Worst(sat.times)), "", "");
}

// Random true relational clues on a random frame until one solution is left.
Puzzle UniqueRelational(std::mt19937& random) {
    Puzzle p = testing_clues::RandomFrame(7, 9, random);
    const auto s = testing_clues::RandomSolution(7, 9, random);
    // The clues added below are true of s, so s stays a solution and the count cannot fall to 0.
    // Asking for two solutions is enough to tell whether another one is left.
    p.solution = s;
    while (engine::SolveExact(p, 2).solutions > 1) p.clues.push_back(testing_clues::RandomTrueClue(p, s, random));
    return p;
}

} // namespace

int main(int argc, char** argv) {
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    const int count = quick ? 5 : 20, runs = quick ? 2 : 10;
    // One generator with a fixed seed supplies both relational sets in turn. A change to the
    // number of draws in the first block, as --quick makes through count, therefore changes the
    // puzzles of the second set as well.
    std::mt19937 random(2024);
    std::string rows;

    // check: the count to two at 7 x 9 with 40 random true relational clues.
    {
        std::vector<Puzzle> puzzles;
        for (int i = 0; i < count; ++i) {
            Puzzle p = testing_clues::RandomFrame(7, 9, random);
            const auto s = testing_clues::RandomSolution(7, 9, random);
            while (p.clues.size() < 40) p.clues.push_back(testing_clues::RandomTrueClue(p, s, random));
            puzzles.push_back(std::move(p));
        }
        std::vector<double> times;
        int unique = 0;
        // Goes through the whole set before repeating a puzzle. The full run takes 50 rounds of 20
        // puzzles, 1000 times in all; the quick one 10 rounds of 5.
        for (int run = 0; run < runs * 5; ++run)
            for (const Puzzle& p : puzzles) {
                const auto t0 = Clock::now();
                const int n = engine::SolveExact(p, 2).solutions;
                times.push_back(bench::Seconds(t0, Clock::now()));
                // Counted in the first round only, so that unique is a number of puzzles and not
                // of runs.
                unique += run == 0 && n == 1;
            }
        rows += bench::Row("check, exact solver's count to two: 40 random true relational clues, " + std::to_string(count) +
                               " puzzles (" + std::to_string(unique) + " unique; " + std::to_string(times.size()) + " runs)",
                           bench::Ms(bench::Median(times)), bench::Ms(bench::Worst(times)), "median <= 1 ms",
                           bench::Verdict(bench::Median(times) <= 1e-3));
    }

    std::vector<Puzzle> generated;
    // The seed stays 1 and the index i tells the puzzles apart.
    for (int i = 0; i < count; ++i)
        generated.push_back(generator::ToPuzzle(generator::GeneratePuzzle(7, 9, 1, static_cast<std::uint64_t>(i))));
    rows += Rows("cell clues of logicgrid-cli generate (seed 1)", generated, runs);

    std::vector<Puzzle> relational;
    for (int i = 0; i < count; ++i) relational.push_back(UniqueRelational(random));
    {
        // The count to two where the search must rule out every second solution.
        std::vector<double> times;
        int unique = 0;
        for (int run = 0; run < runs * 5; ++run)
            for (const Puzzle& p : relational) {
                const auto t0 = Clock::now();
                const int n = engine::SolveExact(p, 2).solutions;
                times.push_back(bench::Seconds(t0, Clock::now()));
                unique += run == 0 && n == 1;
            }
        rows += bench::Row("check, exact solver's count to two: random true relational clues until unique, " +
                               std::to_string(count) + " puzzles of " + Range(relational) + " (" + std::to_string(unique) +
                               " unique; " + std::to_string(times.size()) + " runs)",
                           bench::Ms(bench::Median(times)), bench::Ms(bench::Worst(times)), "median <= 1 ms",
                           bench::Verdict(bench::Median(times) <= 1e-3));
    }
    rows += Rows("random true relational clues until unique", relational, runs);

    // The text goes through "%s" so that a percent sign in a row could not be read as a format.
    // The exit code is 0 whatever the verdicts; a missed goal or differing answers show only in
    // the rows.
    std::printf("%s", rows.c_str());
    return 0;
}
