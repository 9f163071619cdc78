#include "generator/ClueSearch.h"

#include <algorithm>
#include <random>

namespace generator {

namespace {

// The triangle's cells at 7 x 9, the size the default amount of work is set for.
constexpr int kLargestGrid = 1701;

class Searcher {
public:
    Searcher(const ClueBoard& start, std::uint32_t seed, const SearchOptions& options, SearchControl* control)
        : start_(start), rng_(seed), options_(options), control_(control) {
        if (options_.rounds < 0) options_.rounds = std::clamp(20 * kLargestGrid / std::max(1, start.CellCount()), 20, 200);
    }

    std::optional<std::vector<Cell>> Run() {
        if (start_.Done()) return std::vector<Cell>{};
        if (control_) control_->total = options_.rounds + 1;
        std::vector<Cell> best = Greedy(start_, {}, {});
        Reduce(best);
        Step();
        for (int round = 0; round < options_.rounds; ++round) {
            if (Cancelled()) return std::nullopt;
            std::vector<Cell> trial = best;
            // Take one or two picks out, fill the gap with others.
            const int out = best.size() >= 2 && Draw(2) == 1 ? 2 : 1;
            std::vector<Cell> removed;
            for (int i = 0; i < out && !trial.empty(); ++i) {
                const std::size_t at = Draw(static_cast<int>(trial.size()));
                removed.push_back(trial[at]);
                trial.erase(trial.begin() + static_cast<std::ptrdiff_t>(at));
            }
            trial = Greedy(AfterPicks(start_, trial), trial, removed);
            Reduce(trial);
            if (trial.size() <= best.size()) best = std::move(trial);
            Step();
        }
        return best;
    }

private:
    bool Cancelled() const { return control_ && control_->cancel.load(std::memory_order_relaxed); }
    void Step() {
        if (!control_) return;
        const int done = control_->done.fetch_add(1, std::memory_order_relaxed) + 1;
        if (control_->progressed) control_->progressed(done, control_->total.load(std::memory_order_relaxed));
    }
    std::size_t Draw(int n) { return static_cast<std::size_t>(rng_() % static_cast<std::uint32_t>(n)); }

    // `picks` are already on `board`; adds greedy picks until everything is decided, never one of
    // `avoid` unless nothing else is open.
    std::vector<Cell> Greedy(ClueBoard board, std::vector<Cell> picks, const std::vector<Cell>& avoid) {
        std::vector<Cell> open;
        while (!board.Done()) {
            open = board.OpenCells();
            std::vector<Cell> allowed;
            for (const Cell& c : open)
                if (std::find(avoid.begin(), avoid.end(), c) == avoid.end()) allowed.push_back(c);
            if (allowed.empty()) allowed = open;
            Cell chosen = allowed[Draw(static_cast<int>(allowed.size()))];
            int bestGain = -1;
            const int tries = std::min<int>(options_.samples, static_cast<int>(allowed.size()));
            ClueBoard best = board, trial = board;
            for (int t = 0; t < tries; ++t) {
                const Cell c = allowed[Draw(static_cast<int>(allowed.size()))];
                trial = board;
                trial.Pick(c);
                const int gain = trial.DecidedCount() - board.DecidedCount();
                if (gain > bestGain) {
                    bestGain = gain;
                    chosen = c;
                    best = trial;
                }
            }
            if (tries == 0) best.Pick(chosen);
            board = best; // the chosen pick's board, made by its trial
            picks.push_back(chosen);
        }
        return picks;
    }

    // Leaves out, from the last pick to the first, every pick that the others make unneeded. Each
    // pass finds the last pick that the others make unneeded and leaves it out; a later pick that
    // was needed stays needed once fewer picks are left, so the next pass looks only before it,
    // with the picks from there on already on the board.
    void Reduce(std::vector<Cell>& picks) {
        std::size_t needed = picks.size(); // the picks from here on are all needed
        for (;;) {
            ClueBoard board = start_;
            for (std::size_t i = needed; i < picks.size(); ++i) board.Pick(picks[i]);
            std::size_t last = picks.size();
            Unneeded(board, picks, 0, needed, last);
            if (last == picks.size()) return;
            picks.erase(picks.begin() + static_cast<std::ptrdiff_t>(last));
            needed = last;
        }
    }

    // `board` holds every pick outside [lo, hi); `last` becomes the last pick inside that the
    // others make unneeded, if it lies after `last`. Halving the range shares the work of
    // picking the others among all the picks of one half.
    void Unneeded(const ClueBoard& board, const std::vector<Cell>& picks, std::size_t lo, std::size_t hi,
                  std::size_t& last) {
        if (lo >= hi) return;
        if (board.Done()) { // each pick of the range can be left out alone
            if (last == picks.size() || hi - 1 > last) last = hi - 1;
            return;
        }
        if (hi - lo == 1) return;
        const std::size_t mid = lo + (hi - lo) / 2;
        ClueBoard right = board; // the upper half's range open, the lower half picked
        for (std::size_t i = lo; i < mid; ++i) right.Pick(picks[i]);
        Unneeded(right, picks, mid, hi, last);
        if (last != picks.size() && last >= mid) return; // nothing in the lower half comes later
        ClueBoard left = board;
        for (std::size_t i = mid; i < hi; ++i) left.Pick(picks[i]);
        Unneeded(left, picks, lo, mid, last);
    }

    const ClueBoard& start_;
    std::mt19937 rng_;
    SearchOptions options_;
    SearchControl* control_;
};

} // namespace

ClueBoard AfterPicks(const ClueBoard& start, const std::vector<Cell>& picks) {
    ClueBoard board = start;
    for (const Cell& c : picks) board.Pick(c);
    return board;
}

std::optional<std::vector<Cell>> ProposeClues(const ClueBoard& start, std::uint32_t seed, const SearchOptions& options,
                                              SearchControl* control) {
    return Searcher(start, seed, options, control).Run();
}

} // namespace generator
