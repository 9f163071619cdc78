#include "ClueSearch.h"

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
        if (control_) control_->done.fetch_add(1, std::memory_order_relaxed);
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
            for (int t = 0; t < tries; ++t) {
                const Cell c = allowed[Draw(static_cast<int>(allowed.size()))];
                ClueBoard trial = board;
                trial.Pick(c);
                const int gain = trial.DecidedCount() - board.DecidedCount();
                if (gain > bestGain) {
                    bestGain = gain;
                    chosen = c;
                }
            }
            board.Pick(chosen);
            picks.push_back(chosen);
        }
        return picks;
    }

    // Leaves out, from the last pick to the first, every pick that the others make unneeded.
    void Reduce(std::vector<Cell>& picks) {
        std::vector<ClueBoard> prefix;
        prefix.reserve(picks.size());
        ClueBoard board = start_;
        for (const Cell& c : picks) {
            prefix.push_back(board);
            board.Pick(c);
        }
        std::vector<bool> kept(picks.size(), true);
        for (std::size_t i = picks.size(); i-- > 0;) {
            ClueBoard trial = prefix[i];
            for (std::size_t j = i + 1; j < picks.size() && !trial.Done(); ++j)
                if (kept[j]) trial.Pick(picks[j]);
            if (trial.Done()) kept[i] = false;
        }
        std::vector<Cell> left;
        for (std::size_t i = 0; i < picks.size(); ++i)
            if (kept[i]) left.push_back(picks[i]);
        picks = std::move(left);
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
