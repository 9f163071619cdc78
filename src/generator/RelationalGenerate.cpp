#include "generator/RelationalGenerate.h"

#include "generator/ClueGenerate.h"
#include "engine/ExactSolver.h"
#include "explain/Explain.h"
#include "generator/InOrder.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <random>
#include <tuple>

namespace generator {

using engine::ClueKind;
using engine::PuzzleClue;
using engine::Solution;
using engine::Value;

namespace {

// How much each attempt looks around; fixed, so that the work does not depend on the machine.
constexpr int HelpDraws = 4;    // draws about a cell tried when a step is harder than the level
constexpr int AttemptsForLevel = 40;
// Attempts for the fewest clues: 6 on small grids, 4 on the largest, where each costs more.
int AttemptsForFewest(const engine::Puzzle& shape) { return std::clamp(250 / (shape.attributes * shape.records), 4, 6); }
// Swaps tried when a puzzle is easier than the level: 400 at 3 x 4, where the fewer clues leave
// fewer swaps that make it harder (with 100, one puzzle in five asked for level 5 stayed at 4),
// down to 100 at 5 x 6 and above, where each costs more.
int HardenTries(const engine::Puzzle& shape) { return std::clamp(4800 / (shape.attributes * shape.records), 100, 400); }
// The explaining solver's work on one candidate (its worlds' search nodes). A typical run at
// 7 x 9 takes a few million; the few that take a hundred times that are runs the search can do
// without, and they were most of its worst time.
constexpr long RulesWorkLimit = 4000000;

// What the explaining solver makes of a puzzle.
struct RulesVerdict {
    bool solved = false;
    int level = 0;
    int steps = 0;
    std::tuple<int, int, int, int> hardness; // level, two-clue steps, level-2 steps on the grid, steps
    std::vector<engine::Cell> open; // where it stopped, when not solved
    std::vector<engine::Cell> hard; // the cells of the first step above the level asked, if any
};

// The explaining solver's verdict, within the work limit (a run beyond it counts as not solved);
// with `limit` (1 to 4) the cells of the first step that makes the puzzle harder than the limit.
RulesVerdict SolveByRules(const engine::Puzzle& puzzle, int limit) {
    explain::Explanation e = explain::Explain(puzzle, limit > 0, RulesWorkLimit);
    const explain::Difficulty& d = e.difficulty;
    RulesVerdict v{e.solved, d.level, d.steps,
                   {d.level, d.uses[static_cast<int>(explain::Rule::TwoClues)], d.clueWithGrid, d.steps}, std::move(e.open), {}};
    if (limit > 0 && v.level > limit) {
        explain::Difficulty sofar;
        for (const explain::Step& step : e.steps) {
            sofar.Count(step);
            if (sofar.level > limit) {
                for (const explain::CellMark& c : step.cells) v.hard.push_back({c.col, c.row});
                break;
            }
        }
    }
    return v;
}

constexpr KindSet LevelOneKinds = FactKinds | KindBit(ClueKind::Different);
// The kinds that the level-3 rule (one clue against a third attribute) reads.
constexpr KindSet LevelThreeKinds = FactKinds | KindBit(ClueKind::Either) | KindBit(ClueKind::Pair) | KindBit(ClueKind::Different);

// The kinds to draw for a level: those its hardest rule reads, where the asked kinds have them.
KindSet KindsFor(KindSet kinds, int level) {
    const KindSet preferred = level == 1 ? LevelOneKinds : level == 3 ? LevelThreeKinds : AllKinds;
    return (kinds & preferred & ~FactKinds) ? kinds & preferred : kinds;
}

int FactCount(const engine::Puzzle& p) {
    return static_cast<int>(std::count_if(p.clues.begin(), p.clues.end(), [](const PuzzleClue& c) { return IsFact(c); }));
}

class Search {
public:
    // `shape`'s clues (the author's) stay in every attempt; the search adds to them.
    Search(const engine::Puzzle& shape, const Solution& solution, const RelationalOptions& options, std::mt19937& rng,
           const std::atomic<bool>* cancel = nullptr)
        : sampler_(shape, solution, KindsFor(options.kinds, options.level), options.facts),
          kinds_(options.kinds), facts_(options.facts), level_(options.level), hardenTries_(HardenTries(shape)), rng_(rng), cancel_(cancel) {
        base_ = shape;
        base_.solution = solution;
        fixed_ = base_.clues.size();
    }

    bool Stopped() const { return cancel_ && cancel_->load(); }

    // One attempt: a unique set, made solvable by the rules, eased to the level, then reduced.
    RelationalPuzzle Attempt() {
        engine::Puzzle p = base_;
        DrawUntilUnique(p);
        std::vector<PuzzleClue> left;
        ReduceUnique(p, left);
        RulesVerdict verdict;
        const bool helped = HelpTheRules(p, left, verdict);
        const bool eased = Ease(p, verdict);
        // A set that needed no clue added is one that loses its uniqueness without any of its clues.
        if (helped || eased || level_ >= 3) Reduce(p, verdict);
        // A swap can leave another clue unneeded.
        if (level_ >= 3 && Harden(p, verdict)) Reduce(p, verdict);
        return {p, verdict.solved, verdict.level, verdict.steps};
    }

private:
    bool Has(const engine::Puzzle& p, const PuzzleClue& c) const {
        return std::find(p.clues.begin(), p.clues.end(), c) != p.clues.end();
    }

    // The plain fact of a cell as the hidden solution has it. Where that is an "is" and only "not"
    // of the facts may be used, a "not" of the cell's column value with another value of the row's
    // attribute that `p` does not have yet (there is one while the cell is open: the row's noes
    // would decide it).
    PuzzleClue FactOf(engine::Cell cell, const engine::Puzzle& p) {
        const auto [x, y] = ValuesOf(cell);
        const Solution& s = base_.solution;
        const auto record = [&](Value v) {
            for (std::size_t r = 0; r < s.size(); ++r)
                if (s[r][v.attribute] == v.value) return r;
            return std::size_t{0};
        };
        PuzzleClue c;
        c.kind = record(x) == record(y) ? ClueKind::Is : ClueKind::Not;
        c.values = {x, y};
        if (c.kind == ClueKind::Is && (kinds_ & FactKinds) == KindBit(ClueKind::Not)) {
            PuzzleClue no = c;
            no.kind = ClueKind::Not;
            const int start = static_cast<int>(rng_() % static_cast<std::uint32_t>(base_.records));
            for (int k = 0; k < base_.records; ++k) {
                no.values[1].value = (start + k) % base_.records;
                if (no.values[1] != y && !Has(p, no)) return no;
            }
        }
        return c;
    }

    std::pair<Value, Value> ValuesOf(engine::Cell cell) const {
        const engine::CellPair c = engine::PairOfCell(base_.attributes, base_.records, cell.col, cell.row);
        return {{c.colAttribute, c.colValue}, {c.rowAttribute, c.rowValue}};
    }

    // Draws distinct clues (plain facts by their share) in batches until the exact solver finds a
    // single solution. The first check comes after 3 A R clues, which nearly always settle the
    // puzzle: the exact solver is quick on many clues, while few relational clues with many
    // solutions can take it long. A larger pool leaves more strong clues to keep.
    void DrawUntilUnique(engine::Puzzle& p) {
        const int batch = 3 * base_.attributes * base_.records;
        bool onlyFacts = false;
        for (int next = static_cast<int>(fixed_) + batch; !Stopped(); next += batch / 4) {
            const std::size_t before = p.clues.size();
            for (int tries = 0; static_cast<int>(p.clues.size()) < next && tries < 4 * next; ++tries) {
                PuzzleClue c = onlyFacts ? FactOf(RandomCell(), p) : sampler_.Draw(rng_);
                if (!Has(p, c)) p.clues.push_back(std::move(c));
            }
            if (engine::SolveExact(p, 2).solutions == 1) return;
            // Kinds that have no clue left to give cannot settle it (such as "apart" alone, which a
            // mirror of the numbers keeps true): the facts of cells besides.
            if (p.clues.size() == before) onlyFacts = true;
        }
    }

    engine::Cell RandomCell() {
        const int A = base_.attributes, R = base_.records;
        for (;;) {
            const int col = 1 + static_cast<int>(rng_() % static_cast<std::uint32_t>((A - 1) * R));
            const int row = 1 + static_cast<int>(rng_() % static_cast<std::uint32_t>((A - 1) * R));
            if (engine::IsTriangleCell(A, R, col, row)) return {col, row};
        }
    }

    // The chance that the clue holds for a random solution, about: the weaker a clue, the higher.
    double Chance(const PuzzleClue& c) const {
        const double R = base_.records, n = static_cast<double>(c.values.size());
        switch (c.kind) {
        case ClueKind::Is: return 1 / R;
        case ClueKind::Not: return 1 - 1 / R;
        case ClueKind::Either: return (n - 1) / R * std::pow(1 - 1 / R, n - 2);
        case ClueKind::Pair: return 2 / (R * R);
        case ClueKind::Different: {
            double p = 1;
            for (int i = 1; i < static_cast<int>(n); ++i) p *= 1 - i / R;
            return p;
        }
        case ClueKind::Less: return 0.5;
        case ClueKind::Difference: return std::max(1.0, R - static_cast<double>(std::llabs(c.amount))) / (R * (R - 1));
        case ClueKind::Apart: return 2 * std::max(1.0, R - static_cast<double>(c.amount)) / (R * (R - 1));
        case ClueKind::Cell: break;
        }
        return 1;
    }

    // Leaves out every clue without which the exact solver still finds a single solution, the weaker
    // ones first (then in a random order), so that the strong ones carry the puzzle; those left out
    // go to `left`. The plain facts keep their share: the next clue tried is a fact while there are
    // more of them than the share, else a relational one.
    void ReduceUnique(engine::Puzzle& p, std::vector<PuzzleClue>& left) {
        std::vector<PuzzleClue> facts, relational;
        for (std::size_t i = fixed_; i < p.clues.size(); ++i) (IsFact(p.clues[i]) ? facts : relational).push_back(p.clues[i]);
        for (std::vector<PuzzleClue>* queue : {&facts, &relational}) {
            std::shuffle(queue->begin(), queue->end(), rng_);
            std::stable_sort(queue->begin(), queue->end(), [&](const PuzzleClue& x, const PuzzleClue& y) { return Chance(x) > Chance(y); });
            std::reverse(queue->begin(), queue->end()); // taken from the back
        }
        while ((!facts.empty() || !relational.empty()) && !Stopped()) {
            const bool fact = relational.empty() ||
                              (!facts.empty() && FactCount(p) > facts_ * static_cast<double>(p.clues.size()));
            std::vector<PuzzleClue>& queue = fact ? facts : relational;
            const PuzzleClue c = std::move(queue.back());
            queue.pop_back();
            engine::Puzzle q = p;
            q.clues.erase(std::find(q.clues.begin() + static_cast<std::ptrdiff_t>(fixed_), q.clues.end(), c));
            if (engine::SolveExact(q, 2).solutions != 1) continue;
            p = std::move(q);
            left.push_back(c);
        }
    }

    // While the rules get stuck, adds a clue about a value of a cell they leave open: one left out
    // before, the strongest, else a draw (a plain fact by its share). A stuck run of the rules on a
    // large grid is their slowest, so each round runs them once. Returns whether it added any.
    bool HelpTheRules(engine::Puzzle& p, std::vector<PuzzleClue>& left, RulesVerdict& verdict) {
        verdict = SolveByRules(p, level_);
        bool added = false;
        while (!verdict.solved && !verdict.open.empty() && !Stopped()) {
            const engine::Cell cell = verdict.open[rng_() % verdict.open.size()];
            const auto [x, y] = ValuesOf(cell);
            std::optional<PuzzleClue> help;
            for (const PuzzleClue& c : left)
                if (std::any_of(c.values.begin(), c.values.end(), [&](const Value& v) { return v == x || v == y; }) &&
                    (!help || Chance(c) < Chance(*help)))
                    help = c;
            if (!help) help = sampler_.DrawAbout(rng_() % 2 ? x : y, std::uniform_real_distribution<double>(0, 1)(rng_) < facts_, rng_);
            if (Has(p, *help)) help = FactOf(cell, p);
            if (Has(p, *help)) break; // the rules leave open a cell that a clue gives: not reached
            p.clues.push_back(std::move(*help));
            added = true;
            verdict = SolveByRules(p, level_);
        }
        return added;
    }

    // Adds clues about the cells of the first step above the level asked, until there is none.
    // Returns whether it added any.
    bool Ease(engine::Puzzle& p, RulesVerdict& verdict) {
        bool added = false;
        while (verdict.solved && !verdict.hard.empty() && !Stopped()) {
            const engine::Cell cell = verdict.hard[rng_() % verdict.hard.size()];
            const auto [x, y] = ValuesOf(cell);
            PuzzleClue best = FactOf(cell, p);
            RulesVerdict bestVerdict;
            bool found = false;
            for (int d = 0; d < HelpDraws; ++d) {
                PuzzleClue c = sampler_.DrawAbout(rng_() % 2 ? x : y, d % 2 == 0, rng_);
                if (Has(p, c)) continue;
                p.clues.push_back(c);
                RulesVerdict v = SolveByRules(p, level_);
                p.clues.pop_back();
                // Easier than now, and of the draws the one nearest to the level from below.
                const auto distance = [&](const RulesVerdict& w) { return w.level <= level_ ? level_ - w.level : w.level; };
                if (v.level < verdict.level && (!found || distance(v) < distance(bestVerdict))) {
                    best = std::move(c);
                    bestVerdict = std::move(v);
                    found = true;
                }
            }
            if (Has(p, best)) break; // a harder step decides a cell that a clue gives: nothing to add
            p.clues.push_back(std::move(best));
            added = true;
            verdict = found ? std::move(bestVerdict) : SolveByRules(p, level_);
        }
        return added;
    }

    // For the hard levels: while the puzzle is easier than the level, tries a fixed number of times
    // to swap a clue for a draw about one of its values, and keeps a swap that leaves it unique,
    // solved and harder (by its hardness) but no harder than the level. Returns whether it did.
    bool Harden(engine::Puzzle& p, RulesVerdict& verdict) {
        bool swapped = false;
        if (p.clues.size() == fixed_) return false;
        for (int t = 0; t < hardenTries_ && verdict.level < level_ && !Stopped(); ++t) {
            const std::size_t i = fixed_ + rng_() % (p.clues.size() - fixed_);
            const std::vector<Value>& values = p.clues[i].values;
            PuzzleClue c = sampler_.DrawAbout(values[rng_() % values.size()], IsFact(p.clues[i]), rng_);
            if (Has(p, c)) continue;
            engine::Puzzle q = p;
            q.clues[i] = std::move(c);
            if (engine::SolveExact(q, 2).solutions != 1) continue;
            RulesVerdict v = SolveByRules(q, level_);
            if (!v.solved || v.level > level_ || v.hardness <= verdict.hardness) continue;
            p = std::move(q);
            verdict = std::move(v);
            swapped = true;
        }
        return swapped;
    }

    // Leaves out every clue the puzzle stays unique, solved by the rules and no harder than the level
    // without.
    // For the hard levels (3 and up), each time the clue whose leaving out makes the hardest puzzle
    // (by its hardness), which takes a pass over the clues for each clue left out; otherwise
    // the clues in a random order, in one pass.
    void Reduce(engine::Puzzle& p, RulesVerdict& verdict) {
        const auto without = [&](const PuzzleClue& c, RulesVerdict& v) {
            if (Stopped()) return false;
            engine::Puzzle q = p;
            q.clues.erase(std::find(q.clues.begin() + static_cast<std::ptrdiff_t>(fixed_), q.clues.end(), c));
            // The rules solve only a unique puzzle; the exact solver tells that faster.
            if (engine::SolveExact(q, 2).solutions != 1) return false;
            v = SolveByRules(q, level_);
            if (!v.solved || (level_ && v.level > level_)) return false;
            p = std::move(q);
            return true;
        };
        if (level_ < 3) {
            std::vector<PuzzleClue> order(p.clues.begin() + static_cast<std::ptrdiff_t>(fixed_), p.clues.end());
            std::shuffle(order.begin(), order.end(), rng_);
            for (const PuzzleClue& c : order) {
                RulesVerdict v;
                if (without(c, v)) verdict = std::move(v);
            }
            return;
        }
        for (bool reduced = true; reduced;) {
            reduced = false;
            const engine::Puzzle before = p;
            std::optional<PuzzleClue> hardest;
            RulesVerdict hardestVerdict;
            for (std::size_t i = fixed_; i < before.clues.size(); ++i) {
                const PuzzleClue& c = before.clues[i];
                RulesVerdict v;
                if (!without(c, v)) continue;
                p = before;
                if (!hardest || v.hardness > hardestVerdict.hardness) {
                    hardest = c;
                    hardestVerdict = std::move(v);
                }
            }
            if (hardest) {
                p.clues.erase(std::find(p.clues.begin() + static_cast<std::ptrdiff_t>(fixed_), p.clues.end(), *hardest));
                verdict = std::move(hardestVerdict);
                reduced = true;
            }
        }
    }

    engine::Puzzle base_;
    std::size_t fixed_ = 0; // the author's clues, first in every attempt
    ClueSampler sampler_;
    KindSet kinds_; // as asked
    double facts_;
    int level_;
    int hardenTries_;
    std::mt19937& rng_;
    const std::atomic<bool>* cancel_;
};

// The best of the attempts: nearest to the level first, then fewest clues, then the share of
// facts nearest to the wanted one. `done` hears of each attempt (done, of total).
RelationalPuzzle BestAttempt(Search& search, const engine::Puzzle& shape, const RelationalOptions& options,
                             const std::function<void(int, int)>& done = {}) {
    const auto rank = [&](const RelationalPuzzle& g) {
        const double n = static_cast<double>(g.puzzle.clues.size());
        return std::tuple(!g.solved, options.level ? std::abs(g.level - options.level) : 0, n,
                          std::abs(FactCount(g.puzzle) - options.facts * n));
    };
    const int fewest = AttemptsForFewest(shape);
    const int attempts = options.level ? AttemptsForLevel : fewest;
    RelationalPuzzle best = search.Attempt();
    int i = 1;
    for (; i < attempts && !(options.level && best.level == options.level && i >= fewest) && !search.Stopped(); ++i) {
        if (done) done(i, attempts);
        RelationalPuzzle next = search.Attempt();
        if (rank(next) < rank(best)) best = std::move(next);
    }
    if (done) done(attempts, attempts);
    return best;
}

} // namespace

RelationalPuzzle GenerateRelational(const engine::Puzzle& shape, std::uint64_t seed, std::uint64_t index,
                                    const RelationalOptions& options) {
    std::mt19937 rng(static_cast<std::uint32_t>(StreamSeed(seed, index)));
    const Solution solution = SolutionOfPartners(DrawPartners(shape.attributes, shape.records, rng));
    engine::Puzzle blank = shape;
    blank.clues.clear();
    Search search(blank, solution, options, rng);
    return BestAttempt(search, blank, options);
}

std::optional<RelationalPuzzle> SuggestRelational(const engine::Puzzle& start, std::uint32_t seed, const RelationalOptions& options,
                                                  SearchControl* control) {
    engine::Puzzle authors = start;
    for (PuzzleClue& c : authors.clues)
        if (c.kind == ClueKind::Cell) { // as a fact of two values, as the draws are
            const explain::ValuePair v = explain::ValuesOf(start.attributes, start.records, {c.cell.col, c.cell.row});
            c = {c.cell.mark == engine::Mark::Yes ? ClueKind::Is : ClueKind::Not, {}, {v.column, v.row}, -1, 0};
        }
    RelationalOptions wanted = options;
    // Kinds that nothing can be drawn of at this size (comparisons without numbers): plain facts.
    if (!ClueSampler(start, start.solution, wanted.kinds, wanted.facts).Drawable()) wanted.kinds |= FactKinds;
    std::mt19937 rng(seed);
    Search search(authors, start.solution, wanted, rng, control ? &control->cancel : nullptr);
    const auto progressed = [&](int done, int total) {
        if (!control) return;
        control->total = total;
        control->done = done;
        if (control->progressed) control->progressed(done, total);
    };
    RelationalPuzzle best = BestAttempt(search, authors, wanted, progressed);
    if (search.Stopped()) return std::nullopt;
    best.puzzle.clues.erase(best.puzzle.clues.begin(), best.puzzle.clues.begin() + static_cast<std::ptrdiff_t>(start.clues.size()));
    return best;
}

void GenerateRelationalPuzzles(const engine::Puzzle& shape, std::uint64_t seed, int count, int jobs,
                               const RelationalOptions& options, const std::function<bool(const RelationalPuzzle&)>& emit) {
    MakeInOrder(count, jobs, [&](int i) { return GenerateRelational(shape, seed, static_cast<std::uint64_t>(i), options); }, emit);
}

} // namespace generator
