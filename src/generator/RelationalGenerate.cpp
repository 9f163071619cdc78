#include "RelationalGenerate.h"

#include "ClueGenerate.h"
#include "ExactSolver.h"
#include "Explain.h"
#include "InOrder.h"

#include <algorithm>
#include <optional>
#include <cstdlib>
#include <random>
#include <tuple>

namespace generator {

using engine::ClueKind;
using engine::PuzzleClue;
using engine::Solution;
using engine::Value;

namespace {

// How much each attempt looks around; fixed, so that the work does not depend on the machine.
constexpr int OtherSolutions = 8; // solutions the exact solver lists while clues are added
constexpr int Draws = 12;         // draws tried for each added clue
constexpr int HelpDraws = 4;      // draws about an open cell tried when the rules are stuck
constexpr int AttemptsForFewest = 6;
constexpr int AttemptsForLevel = 40;

// What the explaining solver makes of a puzzle.
struct RulesVerdict {
    bool solved = false;
    int level = 0;
    int steps = 0;
    std::vector<engine::Cell> open; // where it stopped, when not solved
    std::vector<engine::Cell> hard; // the cells of the first step above the level asked, if any
};

// The explaining solver's verdict; with `limit` (1 to 4) the cells of the first step that is harder
// than the limit (a rule of a higher level; at limit 4 the third step of two clues, which makes
// level 5).
RulesVerdict SolveByRules(const engine::Puzzle& puzzle, int limit) {
    explain::Explanation e = explain::Explain(puzzle, limit > 0);
    RulesVerdict v{e.solved, e.difficulty.level, e.difficulty.steps, std::move(e.open), {}};
    if (limit > 0 && v.level > limit) {
        int twoClues = 0;
        for (const explain::Step& step : e.steps) {
            twoClues += step.rule == explain::Rule::TwoClues;
            if (explain::RuleLevel(step.rule) > limit || (limit == 4 && twoClues == 3)) {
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
    Search(const engine::Puzzle& shape, const Solution& solution, const RelationalOptions& options, std::mt19937& rng)
        : sampler_(shape, solution, KindsFor(options.kinds, options.level), options.facts),
          facts_(options.facts), level_(options.level), rng_(rng) {
        base_ = shape;
        base_.clues.clear();
        base_.solution = solution;
    }

    // One attempt: a unique set, made solvable by the rules, then reduced.
    RelationalPuzzle Attempt() {
        engine::Puzzle p = base_;
        AddUntilUnique(p);
        RulesVerdict verdict = HelpTheRules(p);
        Ease(p, verdict);
        Reduce(p, verdict);
        return {p, verdict.level, verdict.steps};
    }

private:
    bool Has(const engine::Puzzle& p, const PuzzleClue& c) const {
        return std::find(p.clues.begin(), p.clues.end(), c) != p.clues.end();
    }

    // The plain fact of a cell as the hidden solution has it.
    PuzzleClue FactOf(engine::Value x, engine::Value y) const {
        const Solution& s = base_.solution;
        const auto record = [&](Value v) {
            for (std::size_t r = 0; r < s.size(); ++r)
                if (s[r][v.attribute] == v.value) return r;
            return std::size_t{0};
        };
        PuzzleClue c;
        c.kind = record(x) == record(y) ? ClueKind::Is : ClueKind::Not;
        c.values = {x, y};
        return c;
    }

    std::pair<Value, Value> ValuesOf(engine::Cell cell) const {
        const engine::CellPair c = engine::PairOfCell(base_.attributes, base_.records, cell.col, cell.row);
        return {{c.colAttribute, c.colValue}, {c.rowAttribute, c.rowValue}};
    }

    void AddUntilUnique(engine::Puzzle& p) {
        for (;;) {
            const engine::ExactResult r = engine::SolveExact(p, OtherSolutions);
            if (r.solutions <= 1) return;
            std::vector<const Solution*> others;
            for (const Solution& s : r.found)
                if (s != base_.solution) others.push_back(&s);
            // A plain fact while the clues have fewer than their share of them (rounded).
            const std::size_t facts = static_cast<std::size_t>(FactCount(p));
            const bool fact = facts + 1 <= static_cast<std::size_t>(facts_ * static_cast<double>(p.clues.size() + 1) + 0.5);
            PuzzleClue best;
            int bestScore = 0;
            for (int d = 0; d < Draws; ++d) {
                PuzzleClue c = sampler_.DrawOfClass(fact, rng_);
                if (Has(p, c)) continue;
                int score = 0;
                for (const Solution* s : others) score += !engine::Satisfies(p, *s, c);
                if (score > bestScore) {
                    bestScore = score;
                    best = std::move(c);
                }
            }
            if (bestScore == 0) best = Distinguishing(p, *others.front());
            p.clues.push_back(std::move(best));
        }
    }

    // A clue that the other solution breaks: about a value it places elsewhere, else its fact.
    PuzzleClue Distinguishing(const engine::Puzzle& p, const Solution& other) {
        const Solution& s = base_.solution;
        for (std::size_t r = 0; r < s.size(); ++r)
            for (std::size_t a = 1; a < s[r].size(); ++a) {
                if (s[r][a] == other[r][a]) continue;
                const Value v{static_cast<int>(a), s[r][a]};
                for (int d = 0; d < Draws; ++d) {
                    PuzzleClue c = sampler_.DrawAbout(v, rng_);
                    if (!Has(p, c) && !engine::Satisfies(p, other, c)) return c;
                }
                return FactOf({0, static_cast<int>(r)}, v);
            }
        return {}; // not reached: the other solution differs somewhere
    }

    // Adds clues about cells the rules leave open until they solve the puzzle.
    RulesVerdict HelpTheRules(engine::Puzzle& p) {
        RulesVerdict verdict = SolveByRules(p, level_);
        while (!verdict.solved && !verdict.open.empty()) {
            const engine::Cell cell = verdict.open[rng_() % verdict.open.size()];
            const auto [x, y] = ValuesOf(cell);
            PuzzleClue best = FactOf(x, y);
            RulesVerdict bestVerdict;
            bool found = false;
            for (int d = 0; d < HelpDraws; ++d) {
                PuzzleClue c = sampler_.DrawAbout(rng_() % 2 ? x : y, rng_);
                if (Has(p, c)) continue;
                p.clues.push_back(c);
                RulesVerdict v = SolveByRules(p, level_);
                p.clues.pop_back();
                if (v.solved || v.open.size() < verdict.open.size()) {
                    if (!found || v.solved || v.open.size() < bestVerdict.open.size()) {
                        best = std::move(c);
                        bestVerdict = std::move(v);
                        found = true;
                    }
                    if (bestVerdict.solved) break;
                }
            }
            if (Has(p, best)) break; // the rules are stuck on a cell that a clue already gives
            p.clues.push_back(std::move(best));
            verdict = found ? std::move(bestVerdict) : SolveByRules(p, level_);
        }
        return verdict;
    }

    // Adds clues about the cells of the first step above the level asked, until there is none.
    void Ease(engine::Puzzle& p, RulesVerdict& verdict) {
        while (verdict.solved && !verdict.hard.empty()) {
            const engine::Cell cell = verdict.hard[rng_() % verdict.hard.size()];
            const auto [x, y] = ValuesOf(cell);
            PuzzleClue best = FactOf(x, y);
            RulesVerdict bestVerdict;
            bool found = false;
            for (int d = 0; d < HelpDraws; ++d) {
                PuzzleClue c = sampler_.DrawAbout(rng_() % 2 ? x : y, rng_);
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
            if (Has(p, best)) return; // a harder step decides a cell that a clue gives: nothing to add
            p.clues.push_back(std::move(best));
            verdict = found ? std::move(bestVerdict) : SolveByRules(p, level_);
        }
    }

    // Leaves out every clue the puzzle stays unique, solved and no harder than the level without.
    // For the hard levels (3 and up), each time the clue whose leaving out makes the hardest puzzle
    // (by level, then steps), which takes a pass over the clues for each clue left out; otherwise
    // the clues in a random order, in one pass.
    void Reduce(engine::Puzzle& p, RulesVerdict& verdict) {
        const auto without = [&](const PuzzleClue& c, RulesVerdict& v) {
            engine::Puzzle q = p;
            q.clues.erase(std::find(q.clues.begin(), q.clues.end(), c));
            if (engine::SolveExact(q, 2).solutions != 1) return false;
            v = SolveByRules(q, level_);
            if (!v.solved || (level_ && v.level > level_)) return false;
            p = std::move(q);
            return true;
        };
        if (level_ < 3) {
            std::vector<PuzzleClue> order = p.clues;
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
            for (const PuzzleClue& c : before.clues) {
                RulesVerdict v;
                if (!without(c, v)) continue;
                p = before;
                if (!hardest || std::pair(v.level, v.steps) > std::pair(hardestVerdict.level, hardestVerdict.steps)) {
                    hardest = c;
                    hardestVerdict = std::move(v);
                }
            }
            if (hardest) {
                p.clues.erase(std::find(p.clues.begin(), p.clues.end(), *hardest));
                verdict = std::move(hardestVerdict);
                reduced = true;
            }
        }
    }

    engine::Puzzle base_;
    ClueSampler sampler_;
    double facts_;
    int level_;
    std::mt19937& rng_;
};

} // namespace

RelationalPuzzle GenerateRelational(const engine::Puzzle& shape, std::uint64_t seed, std::uint64_t index,
                                    const RelationalOptions& options) {
    std::mt19937 rng(static_cast<std::uint32_t>(StreamSeed(seed, index)));
    const Solution solution = SolutionOfPartners(DrawPartners(shape.attributes, shape.records, rng));
    Search search(shape, solution, options, rng);
    // Nearest to the level first, then fewest clues, then the share of facts nearest to the wanted one.
    const auto rank = [&](const RelationalPuzzle& g) {
        const double n = static_cast<double>(g.puzzle.clues.size());
        return std::tuple(options.level ? std::abs(g.level - options.level) : 0, n, std::abs(FactCount(g.puzzle) - options.facts * n));
    };
    RelationalPuzzle best = search.Attempt();
    const int attempts = options.level ? AttemptsForLevel : AttemptsForFewest;
    for (int i = 1; i < attempts && !(options.level && best.level == options.level && i >= AttemptsForFewest); ++i) {
        RelationalPuzzle next = search.Attempt();
        if (rank(next) < rank(best)) best = std::move(next);
    }
    return best;
}

void GenerateRelationalPuzzles(const engine::Puzzle& shape, std::uint64_t seed, int count, int jobs,
                               const RelationalOptions& options, const std::function<void(const RelationalPuzzle&)>& emit) {
    MakeInOrder(count, jobs, [&](int i) { return GenerateRelational(shape, seed, static_cast<std::uint64_t>(i), options); }, emit);
}

} // namespace generator
