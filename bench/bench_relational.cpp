// Puzzles of relational clues (logicgrid-cli generate with --kinds, --difficulty, --facts): clue
// counts, the share of plain facts, time per puzzle and the check of every puzzle (unique by the
// exact solver, solved by the explaining solver, every clue true) at 3 x 4, 5 x 6 and 7 x 9, the
// 1000 puzzles at 7 x 9 on two threads, and what the levels mean over 100 puzzles a level.
// Prints Markdown: the rows of the results table first, then the table of levels.
//   bench_relational [--quick]
//   bench_relational A R COUNT   (a look at one size: its rows and its table of levels, COUNT a level)
#include "engine/ExactSolver.h"
#include "explain/Explain.h"
#include "generator/RelationalGenerate.h"
#include "Stats.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using bench::Clock;

engine::Puzzle Shape(int A, int R) {
    engine::Puzzle p;
    p.attributes = A;
    p.records = R;
    p.numbers.assign(static_cast<std::size_t>(A), {});
    for (int v = 1; v <= R; ++v) p.numbers.back().push_back(v); // positions, as generate without a template
    return p;
}

struct Outcome {
    double seconds = 0;
    int clues = 0, facts = 0, level = 0, steps = 0, hardest = 0, twoClues = 0;
    bool good = false;       // unique, solved by the rules, every clue true
    bool sameLevel = false;  // solve (the explaining solver with its steps) gives the level it carries
};

Outcome Check(const generator::RelationalPuzzle& g, double seconds) {
    Outcome o;
    o.seconds = seconds;
    const engine::Puzzle& p = g.puzzle;
    o.clues = static_cast<int>(p.clues.size());
    bool allTrue = true;
    for (const engine::PuzzleClue& c : p.clues) {
        o.facts += generator::IsFact(c);
        allTrue = allTrue && engine::Satisfies(p, p.solution, c);
    }
    const explain::Explanation e = explain::Explain(p);
    for (int r = 0; r < explain::RuleCount; ++r)
        if (e.difficulty.uses[r]) o.hardest = std::max(o.hardest, explain::RuleLevel(explain::Rule(r)));
    o.twoClues = e.difficulty.uses[static_cast<int>(explain::Rule::TwoClues)];
    const engine::ExactResult exact = engine::SolveExact(p, 2);
    o.good = allTrue && e.solved && exact.solutions == 1 && exact.found[0] == p.solution && e.solution == p.solution;
    o.level = g.level;
    o.steps = g.steps;
    o.sameLevel = e.difficulty.level == g.level && e.difficulty.steps == g.steps;
    return o;
}

std::vector<Outcome> Run(int A, int R, int count, const generator::RelationalOptions& options) {
    std::vector<Outcome> out;
    for (int i = 0; i < count; ++i) {
        const auto t0 = Clock::now();
        const generator::RelationalPuzzle g = generator::GenerateRelational(Shape(A, R), 1, static_cast<std::uint64_t>(i), options);
        out.push_back(Check(g, bench::Seconds(t0, Clock::now())));
    }
    return out;
}

template <typename F>
std::vector<double> Each(const std::vector<Outcome>& v, F f) {
    std::vector<double> out;
    for (const Outcome& o : v) out.push_back(f(o));
    return out;
}

std::string Number(double x) {
    char text[32];
    std::snprintf(text, sizeof text, x == static_cast<long long>(x) ? "%.0f" : "%.1f", x);
    return text;
}

std::string Percent(double part, double whole) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f %%", whole ? 100.0 * part / whole : 0.0);
    return text;
}

// The rows of one size: clues, facts, checks and time.
std::string SizeRows(int A, int R, const std::vector<Outcome>& v, double cluesGoal, double msGoal, double worstMsGoal) {
    const std::string size = std::to_string(A) + " x " + std::to_string(R);
    const std::string n = std::to_string(v.size());
    const std::vector<double> clues = Each(v, [](const Outcome& o) { return o.clues; });
    const std::vector<double> seconds = Each(v, [](const Outcome& o) { return o.seconds; });
    const double facts = bench::Sum(Each(v, [](const Outcome& o) { return o.facts; }));
    const double good = bench::Sum(Each(v, [](const Outcome& o) { return o.good ? 1.0 : 0.0; }));
    std::string rows;
    rows += bench::Row("generate, every kind: clues of a puzzle at " + size + " (" + n + " puzzles)", Number(bench::Median(clues)),
                       Number(bench::Worst(clues)), "median <= " + Number(cluesGoal), bench::Verdict(bench::Median(clues) <= cluesGoal));
    if (A == 3 && R == 4)
        rows += bench::Row("generate, every kind: plain facts among the clues at " + size, Percent(facts, bench::Sum(clues)), "",
                           "<= 33 %", bench::Verdict(facts * 3 <= bench::Sum(clues)));
    rows += bench::Row("generate, every kind: unique (exact solver), solved by the rules, clues true at " + size,
                       Percent(good, static_cast<double>(v.size())), "", "100 %", bench::Verdict(good == static_cast<double>(v.size())));
    std::string goal = msGoal > 0 ? "median <= " + Number(msGoal) + " ms" : "";
    if (worstMsGoal > 0) goal += (goal.empty() ? "" : ", ") + std::string("worst <= ") + Number(worstMsGoal / 1000) + " s";
    const bool met = (msGoal <= 0 || bench::Median(seconds) * 1e3 <= msGoal) && (worstMsGoal <= 0 || bench::Worst(seconds) * 1e3 <= worstMsGoal);
    rows += bench::Row("generate, every kind: time of a puzzle at " + size, bench::Ms(bench::Median(seconds)), bench::Ms(bench::Worst(seconds)),
                       goal, goal.empty() ? "" : bench::Verdict(met));
    return rows;
}

// The table of levels: each asked for, every kind allowed, `count` puzzles a level.
void Levels(int A, int R, int count) {
    // The levels: each asked for, every kind allowed.
    std::printf("| level asked (%d x %d, %d puzzles) | got it | clues: median | steps: median | hardest rule: median level | "
                "two-clue steps: median | solve gives the level | time: median | worst |\n",
                A, R, count);
    std::printf("|---|---|---|---|---|---|---|---|---|\n");
    for (int level = 1; level <= 5; ++level) {
        generator::RelationalOptions options;
        options.level = level;
        const std::vector<Outcome> v = Run(A, R, count, options);
        const double hits = bench::Sum(Each(v, [&](const Outcome& o) { return o.level == level ? 1.0 : 0.0; }));
        const double same = bench::Sum(Each(v, [](const Outcome& o) { return o.sameLevel && o.good ? 1.0 : 0.0; }));
        const std::vector<double> seconds = Each(v, [](const Outcome& o) { return o.seconds; });
        std::printf("| %d | %s | %s | %s | %s | %s | %s | %s | %s |\n", level, Percent(hits, count).c_str(),
                    Number(bench::Median(Each(v, [](const Outcome& o) { return o.clues; }))).c_str(),
                    Number(bench::Median(Each(v, [](const Outcome& o) { return o.steps; }))).c_str(),
                    Number(bench::Median(Each(v, [](const Outcome& o) { return o.hardest; }))).c_str(),
                    Number(bench::Median(Each(v, [](const Outcome& o) { return o.twoClues; }))).c_str(),
                    Percent(same, count).c_str(), bench::Ms(bench::Median(seconds)).c_str(), bench::Ms(bench::Worst(seconds)).c_str());
    }
}

} // namespace

int main(int argc, char** argv) {
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    if (argc == 4) {
        const int A = std::atoi(argv[1]), R = std::atoi(argv[2]), count = std::atoi(argv[3]);
        std::printf("%s\n", SizeRows(A, R, Run(A, R, count, {}), 0, 0, 0).c_str());
        Levels(A, R, count);
        return 0;
    }
    const int count = quick ? 20 : 100;
    std::string rows;
    rows += SizeRows(3, 4, Run(3, 4, count, {}), 5, 10, 0);
    rows += SizeRows(5, 6, Run(5, 6, count, {}), 10, 0, 0);
    rows += SizeRows(7, 9, Run(7, 9, count, {}), 25, 500, 5000);
    {
        const int many = quick ? 100 : 1000;
        const auto t0 = Clock::now();
        std::size_t clues = 0;
        generator::GenerateRelationalPuzzles(Shape(7, 9), 2, many, 2, {},
                                             [&](const generator::RelationalPuzzle& g) {
                                                 clues += g.puzzle.clues.size();
                                                 return true;
                                             });
        const double s = bench::Seconds(t0, Clock::now());
        char total[32];
        std::snprintf(total, sizeof total, "%.1f s", s);
        rows += bench::Row("generate, every kind: " + std::to_string(many) + " puzzles at 7 x 9 on 2 threads (" +
                               Number(static_cast<double>(clues) / many) + " clues on average)",
                           total, "", "1000 in <= 10 min", bench::Verdict(s * 1000.0 / many <= 600.0));
    }
    std::printf("%s\n", rows.c_str());

    Levels(4, 5, count);
    return 0;
}
