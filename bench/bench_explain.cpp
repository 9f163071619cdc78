// The explaining solver with its sentences, as `logicgrid-cli solve` runs it: at 3 x 4 and at
// 7 x 9, each puzzle a random hidden solution with random true clues of every kind (one attribute
// with numbers), added until the rules solve it; and the tests' worked 3 x 4 puzzle. Prints the
// rows of the results table, one run: the median and the worst over the puzzles, each puzzle's
// time the best of three solves (so that a pause of the CPU is not taken for the solver), and
// for the worked puzzle over its runs (each the best of three too).
//
//     bench_explain [--quick]
#include "Explain.h"
#include "Stats.h"
#include "Wording.h"
#include "random_puzzle.h"

#include <cstring>
#include <iostream>

namespace {

using bench::Clock;

// A puzzle that the rules solve: `first` true clues, then `batch` more at a time.
engine::Puzzle SolvablePuzzle(std::mt19937& rng, int A, int R, int first, int batch, int& tries) {
    engine::Solution hidden;
    engine::Puzzle p = explain_test::RandomPuzzle(rng, A, R, first, hidden);
    for (tries = 1; !explain::Explain(p, false).solved; ++tries) explain_test::AddRandomClues(rng, p, hidden, batch);
    return p;
}

// Solving with every sentence, as the command line does; the sentences' length, so that none is
// left out by the optimiser.
std::size_t SolveWithSentences(const engine::Puzzle& p, int& steps) {
    const explain::Explanation e = explain::Explain(p);
    const wording::Sentences sentences(p, wording::Language::Slovenian);
    std::size_t bytes = 0;
    for (const engine::PuzzleClue& c : p.clues) bytes += sentences.Clue(c).size();
    for (const explain::Step& s : e.steps) bytes += sentences.Step(s).size();
    steps = e.difficulty.steps;
    return bytes;
}

void Row(int A, int R, int puzzles, int first, int batch, double goal, std::uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<double> times;
    std::vector<int> clues, steps;
    std::size_t bytes = 0;
    for (int i = 0; i < puzzles; ++i) {
        int tries = 0, k = 0;
        const engine::Puzzle p = SolvablePuzzle(rng, A, R, first, batch, tries);
        double best = 1e9;
        for (int run = 0; run < 3; ++run) {
            const auto t0 = Clock::now();
            bytes += SolveWithSentences(p, k);
            best = std::min(best, bench::Seconds(t0, Clock::now()));
        }
        times.push_back(best);
        clues.push_back(int(p.clues.size()));
        steps.push_back(k);
    }
    std::sort(clues.begin(), clues.end());
    std::sort(steps.begin(), steps.end());
    const double median = bench::Median(times);
    const std::string what = "solve with its sentences at " + std::to_string(A) + " x " + std::to_string(R) + ", " +
                             std::to_string(puzzles) + " puzzles of random true clues of every kind (median " +
                             std::to_string(clues[clues.size() / 2]) + " clues, " + std::to_string(steps[steps.size() / 2]) +
                             " steps)";
    std::cout << bench::Row(what, bench::Ms(median), bench::Ms(bench::Worst(times)), "median <= " + bench::Ms(goal),
                            bench::Verdict(median <= goal));
    if (bytes == 0) std::cout << "(no sentences)\n";
}

// The worked 3 x 4 puzzle of the tests (5 published-style clues), solved again and again.
void WorkedRow(int runs) {
    const engine::Puzzle p = explain_test::WorkedPuzzle(true);
    std::vector<double> times;
    std::size_t bytes = 0;
    int steps = 0;
    bytes += SolveWithSentences(p, steps);
    for (int i = 0; i < runs; ++i) {
        double best = 1e9;
        for (int run = 0; run < 3; ++run) {
            const auto t0 = Clock::now();
            bytes += SolveWithSentences(p, steps);
            best = std::min(best, bench::Seconds(t0, Clock::now()));
        }
        times.push_back(best);
    }
    const double median = bench::Median(times);
    std::cout << bench::Row("solve with its sentences, the worked 3 x 4 puzzle (5 clues, " + std::to_string(steps) + " steps, " +
                                std::to_string(runs) + " runs)",
                            bench::Ms(median), bench::Ms(bench::Worst(times)), "median <= 1.000 ms", bench::Verdict(median <= 1e-3));
    if (bytes == 0) std::cout << "(no sentences)\n";
}

} // namespace

int main(int argc, char** argv) {
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    WorkedRow(quick ? 100 : 1000);
    Row(3, 4, quick ? 50 : 500, 4, 1, 1e-3, 1);
    Row(7, 9, quick ? 5 : 30, 40, 5, 20e-3, 2);
    return 0;
}
