// Benchmarks of the program's logic (no windows), on Google Benchmark. Every state is built
// through the windows' handlers. Besides Google Benchmark's own report (to the file that
// --benchmark_out names, or nowhere), the program prints the rows of the results table and the
// growth table on standard output.
//
//     bench_logic [--quick] [Google Benchmark flags]
//
// --quick runs fewer repetitions and seeds (for a fast look; the table is noisier).
#include "Session.h"
#include "Stats.h"

#include "puzzle/ComposerCheck.h"
#include "puzzle/SolverHelp.h"
#include "generator/ClueGenerate.h"
#include "engine/ExactSolver.h"
#include "engine/Derivation.h"
#include "forms/Layout.h"
#include "puzzle/Undo.h"
#include "forms/Unit2.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>
#include <sstream>

namespace {

using bench::Cell;
using bench::Clock;
using bench::Median;
using bench::Ms;
using bench::Seconds;
using bench::Worst;
using puzzle::MouseButton;
using puzzle::ShiftState;

// Set by main while it strips its own flag and read by Register, so the flag has to be parsed
// before anything is registered.
bool quick = false;

// What one composing session measured.
struct SessionResult {
    // Times here and in the other result records are in seconds; a factor of 1e3 turns them into
    // milliseconds for the counters, and Ms formats them for the tables.
    int A = 0, R = 0, cells = 0, picks = 0;
    double session = 0;        // median over the runs of the session's handler time
    double pickMedian = 0;     // median over the picks
    double pickWorst = 0;      // slowest pick
    int runs = 0;
};

// PrintTables looks sizes up here with count, so a missing key means that size did not run and its
// row is left out.
std::map<std::pair<int, int>, SessionResult> sessions; // by (A, R), seed 1
// Picks are pooled over the seeds, and each time that goes in is already a median of three runs.
// The worst pick is therefore the slowest median, not the slowest single reading. A seeds value of
// 0 tells PrintTables that the benchmark did not run.
struct ManySeeds {
    int seeds = 0, picks = 0;
    double pickMedian = 0, pickWorst = 0, sessionMedian = 0, sessionWorst = 0;
    std::uint32_t worstSeed = 0;
} manySeeds;
// Indexing by a name creates its entry, and PrintTables prints a row only for names that exist. A
// std::map keeps references to its values valid when more names are added, which lets a benchmark
// hold references to two sample lists at once.
std::map<std::string, std::vector<double>> samples; // other measurements by name
// Counts runs, not distinct pairs: the same pair adds one again each time the benchmark cycles
// back to it and its second release changes StepCount.
int entriesMade = 0; // second releases of a transitive pair that wrote their target

// Times of each pick of one session at A, R and seed, in order.
std::vector<double> RunSession(int A, int R, std::uint32_t seed) {
    auto program = bench::StartComposer(A, R, seed);
    // The reference points into the program, so program has to stay alive for the whole loop.
    puzzle::TForm2& composer = program->Form2;
    bench::PickChooser chooser(seed);
    std::vector<double> times;
    Cell cell{};
    while (composer.OpenCount > 0 && chooser.Next(composer, cell)) {
        const auto t0 = Clock::now();
        composer.StringGrid3MouseUp(MouseButton::Left, {}, cell.col, cell.row);
        const auto t1 = Clock::now();
        times.push_back(Seconds(t0, t1));
    }
    return times;
}

// Per pick, the median over the runs; runs of one seed make the same picks.
std::vector<double> PickMedians(const std::vector<std::vector<double>>& runs) {
    std::vector<double> medians;
    for (std::size_t i = 0; i < runs.front().size(); ++i) {
        std::vector<double> t;
        for (const auto& run : runs) t.push_back(run.at(i));
        medians.push_back(Median(t));
    }
    return medians;
}

// 1 and 4: a composing session at A and R, seed 1, each iteration one whole session.
void BM_ComposeSession(benchmark::State& state) {
    const int A = static_cast<int>(state.range(0)), R = static_cast<int>(state.range(1));
    std::vector<std::vector<double>> runs;
    std::vector<double> totals;
    for (auto _ : state) {
        runs.push_back(RunSession(A, R, 1));
        totals.push_back(bench::Sum(runs.back()));
        // The benchmarks are registered with UseManualTime, so the library reports what is passed
        // here rather than the wall time of the loop body. Work outside the clock readings, such
        // as building the program, stays out of the report.
        state.SetIterationTime(totals.back());
    }
    const std::vector<double> picks = PickMedians(runs);
    SessionResult& r = sessions[{A, R}];
    r.A = A;
    r.R = R;
    // Each pair of the A groups gives one block of R x R cells. For A = 7 and R = 9 that is 6 * 7
    // / 2 = 21 blocks of 81 cells, 1701 in all; for A = 2 it is a single block of 81.
    r.cells = (A - 1) * A / 2 * R * R;
    r.picks = static_cast<int>(picks.size());
    r.session = Median(totals);
    r.pickMedian = Median(picks);
    r.pickWorst = Worst(picks);
    r.runs = static_cast<int>(runs.size());
    state.counters["picks"] = r.picks;
    state.counters["pick_median_ms"] = r.pickMedian * 1e3;
    state.counters["pick_worst_ms"] = r.pickWorst * 1e3;
}

// 1: many seeds at A = 7, R = 9; each seed's session runs three times, a pick counts with the
// median of its three times.
void BM_ComposeManySeeds(benchmark::State& state) {
    const int seeds = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::vector<double> all, totals;
        double worst = 0;
        std::uint32_t worstSeed = 0;
        for (int s = 1; s <= seeds; ++s) {
            std::vector<std::vector<double>> runs;
            for (int k = 0; k < 3; ++k) runs.push_back(RunSession(7, 9, static_cast<std::uint32_t>(s)));
            // Taking the median for each pick before pooling keeps one disturbed run from setting
            // the worst time. If a pick took 0.1, 0.1 and 4 ms, it counts as 0.1 ms.
            const std::vector<double> picks = PickMedians(runs);
            all.insert(all.end(), picks.begin(), picks.end());
            totals.push_back(bench::Sum(picks));
            // The comparison is strict, so when two seeds share the worst time the lower seed is
            // the one reported.
            if (Worst(picks) > worst) {
                worst = Worst(picks);
                worstSeed = static_cast<std::uint32_t>(s);
            }
        }
        // The values are matched to the fields of ManySeeds by position, so a change in the order
        // of those fields must be made here too.
        manySeeds = {seeds, static_cast<int>(all.size()), Median(all), worst, Median(totals), Worst(totals), worstSeed};
        // The sessions are reported by their median picks, so the iteration time is about one run
        // of each seed, although three were played.
        state.SetIterationTime(bench::Sum(totals));
    }
    state.counters["pick_median_ms"] = manySeeds.pickMedian * 1e3;
    state.counters["pick_worst_ms"] = manySeeds.pickWorst * 1e3;
}

// 1 on the engine alone: the same sessions (the same picks, since the cells are chosen alike) as
// simulated picks on a board without any text, as a clue generator makes them.
struct Simulated {
    int seeds = 0, picks = 0;
    double pickMedian = 0, pickWorst = 0, copyMedian = 0;
} simulated;

// Takes its board and counts from a composer at its start, then works on them alone; the composer
// itself is only read. The loop ends when counts.open reaches zero or the board offers no
// candidate.
std::vector<double> RunSimulatedSession(int A, int R, std::uint32_t seed) {
    auto program = bench::StartComposer(A, R, seed);
    const puzzle::TForm2& composer = program->Form2;
    engine::Board board = puzzle::BoardOf(composer.StringGrid3, A, R);
    engine::ComposerCounts counts{composer.OpenCount, composer.GridChanged};
    // The seed mixing, the column-by-column scan below and the draw by remainder together decide
    // which cells are picked. Changing any of them would give other picks than the window
    // sessions, and the two measurements could no longer be compared.
    std::mt19937 rng(seed ^ 0x9E3779B9u); // as bench::PickChooser draws
    std::vector<engine::Decision> decided;
    // Reserved once so that the timed call does not have to grow the vector while it holds up to
    // 2048 decisions, more than the 1701 cells of a 7 x 9 triangle.
    decided.reserve(2048);
    std::vector<Cell> candidates;
    std::vector<double> times;
    while (counts.open > 0) {
        candidates.clear();
        for (int col = 1; col <= board.Last(); ++col)
            for (int row = 1; row <= board.Last(); ++row)
                if (engine::IsCandidate(board.At(col, row))) candidates.push_back({col, row});
        if (candidates.empty()) break;
        const Cell cell = candidates[rng() % candidates.size()];
        // Emptied before the clock starts; clear keeps the reserved memory, so the next pick
        // reuses it.
        decided.clear();
        const auto t0 = Clock::now();
        engine::SimulatePick(board, {cell.col, cell.row}, counts, decided);
        const auto t1 = Clock::now();
        // Makes the compiler treat the decisions as used, so it cannot drop the work that produced
        // them.
        benchmark::DoNotOptimize(decided.data());
        times.push_back(Seconds(t0, t1));
    }
    return times;
}

// Mirrors BM_ComposeManySeeds with simulated picks: three runs for each seed, the median for each
// pick, then one pool over the seeds. The iteration time is the sum of those medians.
void BM_SimulatedPicks(benchmark::State& state) {
    const int seeds = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::vector<double> all;
        double total = 0;
        for (int s = 1; s <= seeds; ++s) {
            std::vector<std::vector<double>> runs;
            for (int k = 0; k < 3; ++k) runs.push_back(RunSimulatedSession(7, 9, static_cast<std::uint32_t>(s)));
            const std::vector<double> picks = PickMedians(runs);
            all.insert(all.end(), picks.begin(), picks.end());
            total += bench::Sum(picks);
        }
        simulated.seeds = seeds;
        simulated.picks = static_cast<int>(all.size());
        simulated.pickMedian = Median(all);
        simulated.pickWorst = Worst(all);
        state.SetIterationTime(total);
    }
    state.counters["pick_median_ms"] = simulated.pickMedian * 1e3;
}

// Copies of a 7 x 9 board at a composer's start (what an undo step or a scratch pick costs); each
// sample is the time of 1000 copies.
void BM_BoardCopy(benchmark::State& state) {
    auto program = bench::StartComposer(7, 9, 1);
    const engine::Board board = puzzle::BoardOf(program->Form2.StringGrid3, 7, 9);
    std::vector<double>& all = samples["board_copy"];
    // Declared outside the loop so that the measurement is of assignment to an existing board, not
    // of construction.
    engine::Board copy;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        // The hundred copies are timed together, since a single one would be short against the
        // cost and resolution of the clock. The time is multiplied by 10 to stand for 1000 copies:
        // 30 microseconds measured are stored as 300.
        for (int i = 0; i < 100; ++i) {
            copy = board;
            // Handing out the address and then clobbering memory forces the compiler to carry out
            // each assignment, although the next one overwrites it.
            benchmark::DoNotOptimize(&copy);
            benchmark::ClobberMemory();
        }
        const auto t1 = Clock::now();
        all.push_back(Seconds(t0, t1) * 10);
        state.SetIterationTime(Seconds(t0, t1) * 10);
    }
}

// 2: one solver release at A = 7, R = 9 on a grid half full of marks. The releases are drawn by
// a seed: every marking move on open cells, a plain left click on a yes-mark, and Shift+right
// pairs that make a transitive entry. Each runs on a fresh copy of the half-full state.
struct Release {
    MouseButton button;
    ShiftState shift;
    Cell cell{};
    bool second = false; // the second release of a transitive pair
};

// Builds one half-full solver and a fixed list of draws, both from constant seeds, so each
// benchmark on it meets the same grid and the same clicks. The list is built once, before any
// timing.
struct SolverFixture {
    std::unique_ptr<puzzle::Program> program;
    // Holds the state of Form3 only. ComplementCount belongs to Mainform and has to be saved and
    // put back separately.
    puzzle::TForm3 snapshot;
    std::int16_t complementCount = 0;
    std::vector<std::vector<Release>> draws; // each draw: one release, or a transitive pair

    SolverFixture() {
        bench::Marks solution;
        program = bench::PrepareSolver(7, 9, 1, solution);
        snapshot = program->Form3;
        complementCount = program->Mainform.ComplementCount;
        const puzzle::StringGrid& grid = program->Form3.StringGrid3;
        // Splits the triangle by the state of the half-full grid. A draw stays valid only against
        // that grid, which is why the benchmarks go back to it with Restore.
        std::vector<Cell> open, marked;
        for (const Cell& c : bench::TriangleCells(7, 9))
            (puzzle::IsOpen(grid.Cell(c.col, c.row)) ? open : marked).push_back(c);
        std::mt19937 rng(99);
        // Takes a random number modulo the list's size, so the list must not be empty.
        const auto any = [&](const std::vector<Cell>& v) { return v[rng() % v.size()]; };
        const ShiftState none{}, shift{true, false, false}, ctrl{false, true, false}, alt{false, false, true};
        // The remainder cycles through seven kinds of draw, so 700 rounds give 100 of each. Six
        // kinds hold one release; the last holds two and adds nothing when its search fails.
        for (int i = 0; i < 700; ++i) {
            switch (i % 7) {
            case 0: draws.push_back({{MouseButton::Left, ctrl, any(open)}}); break;
            case 1: draws.push_back({{MouseButton::Left, alt, any(open)}}); break;
            case 2: draws.push_back({{MouseButton::Right, ctrl, any(open)}}); break;
            case 3: draws.push_back({{MouseButton::Right, alt, any(open)}}); break;
            case 4: draws.push_back({{MouseButton::Left, shift, any(open)}}); break;
            case 5: { // a plain left click on a yes-mark, or on an open cell
                std::vector<Cell> yes;
                for (const Cell& c : marked)
                    if (bench::IsYes(grid.Cell(c.col, c.row))) yes.push_back(c);
                // The coin is drawn first, even if there is no yes-mark, and about half the draws
                // go to a yes-mark. With no yes-marks the click falls on an open cell.
                draws.push_back({{MouseButton::Left, none, rng() % 2 && !yes.empty() ? any(yes) : any(open)}});
                break;
            }
            case 6: { // Shift+right on two marked cells whose transitive target is open
                // Tries random pairs of marked cells until one has a target that is still open.
                // The limit keeps the search finite on a grid with few such pairs; after 10000
                // failures this round is skipped.
                for (int tries = 0; tries < 10000; ++tries) {
                    const Cell a = any(marked), b = any(marked);
                    const auto t = puzzle::TransitiveTarget(7, 9, a.col, a.row, b.col, b.row);
                    if (!t.found || !puzzle::IsOpen(grid.Cell(t.col, t.row))) continue;
                    // At least one of the two marks must be a yes. If x goes with y and y does not
                    // go with z, then x does not go with z; two no-marks settle nothing about the
                    // third pair.
                    const bool mixed = bench::IsYes(grid.Cell(a.col, a.row)) || bench::IsYes(grid.Cell(b.col, b.row));
                    if (!mixed) continue;
                    // The two releases stay in one draw because the second completes what the
                    // first began. Only the second carries the flag, so that BM_SolverRelease can
                    // time it under its own name as well.
                    draws.push_back({{MouseButton::Right, shift, a}, {MouseButton::Right, shift, b, true}});
                    break;
                }
                break;
            }
            }
        }
    }

    // Assigns into the existing objects instead of replacing the program, so references to Form3
    // held by the benchmarks stay valid.
    void Restore() {
        program->Form3 = snapshot;
        program->Mainform.ComplementCount = complementCount;
    }
};

// Built on the first call and then shared by all the solver benchmarks. Since they leave their
// changes in it, each of them has to call Restore before it measures.
SolverFixture& Solver() {
    static SolverFixture fixture;
    return fixture;
}

// Plays one draw per iteration, each from the restored half-full grid, so no draw sees the effect
// of an earlier one. A transitive pair is played without a Restore between its halves, and its
// iteration time is the sum of both.
void BM_SolverRelease(benchmark::State& state) {
    SolverFixture& f = Solver();
    puzzle::TForm3& solver = f.program->Form3;
    std::vector<double>& all = samples["solver_release"];
    std::vector<double>& entries = samples["solver_transitive"];
    std::size_t next = 0;
    for (auto _ : state) {
        // The index wraps round, so more iterations than draws repeat the list from its start.
        const auto& draw = f.draws[next++ % f.draws.size()];
        f.Restore();
        double total = 0;
        for (const Release& r : draw) {
            // Read before the release so that a changed StepCount afterwards shows that the second
            // release of a pair made an entry.
            const std::int16_t steps = solver.StepCount;
            const auto t0 = Clock::now();
            solver.StringGrid3MouseUp(r.button, r.shift, r.cell.col, r.cell.row);
            const auto t1 = Clock::now();
            all.push_back(Seconds(t0, t1));
            if (r.second) {
                // Such a release is recorded twice, here and among the releases in general, so the
                // two table rows overlap.
                entries.push_back(Seconds(t0, t1));
                entriesMade += solver.StepCount != steps;
            }
            total += Seconds(t0, t1);
        }
        state.SetIterationTime(total);
    }
}

void BM_ContradictionCheck(benchmark::State& state) {
    SolverFixture& f = Solver();
    f.Restore();
    puzzle::TForm3& solver = f.program->Form3;
    std::vector<double>& all = samples["contradiction_check"];
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const bool found = puzzle::ContradictionCheck(solver.StringGrid3, 7, 9, solver.CheckCopy);
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(found);
        all.push_back(Seconds(t0, t1));
        state.SetIterationTime(Seconds(t0, t1));
    }
}

// "namig" and "preveri" on the half-full grid, whose clues leave one solution.
void BM_Hint(benchmark::State& state) {
    SolverFixture& f = Solver();
    // One Restore is enough, since the loop reaches the solver only through a const reference. The
    // same holds for BM_Progress.
    f.Restore();
    const puzzle::TForm3& solver = f.program->Form3;
    std::vector<double>& all = samples["hint"];
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const puzzle::HintResult h = puzzle::FindHint(solver);
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(h.found);
        all.push_back(Seconds(t0, t1));
        state.SetIterationTime(Seconds(t0, t1));
    }
}

void BM_Progress(benchmark::State& state) {
    SolverFixture& f = Solver();
    f.Restore();
    const puzzle::TForm3& solver = f.program->Form3;
    std::vector<double>& all = samples["progress"];
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const puzzle::ProgressResult p = puzzle::CheckProgress(solver);
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(p.wrong);
        all.push_back(Seconds(t0, t1));
        state.SetIterationTime(Seconds(t0, t1));
    }
}

// "obnovi" after an abandoned assumption: an assumed no at level 1, given marks made at level 1,
// then a second yes in a line, whose contradiction undoes the assumption; "obnovi" then clears
// the level-1 marks.
void BM_Obnovi(benchmark::State& state) {
    SolverFixture& f = Solver();
    f.Restore();
    puzzle::TForm3& solver = f.program->Form3;
    const puzzle::StringGrid& grid = solver.StringGrid3;
    std::vector<Cell> open;
    for (const Cell& c : bench::TriangleCells(7, 9))
        if (puzzle::IsOpen(grid.Cell(c.col, c.row))) open.push_back(c);
    // The constant seed makes the order the same from run to run with one standard library. How
    // std::shuffle uses the generator is left to the library, so another one may give other marks.
    std::mt19937 rng(5);
    std::shuffle(open.begin(), open.end(), rng);
    const ShiftState ctrl{false, true, false}, alt{false, false, true};
    solver.StringGrid3MouseUp(MouseButton::Right, ctrl, open[0].col, open[0].row); // level 1
    int made = 0;
    // Starts at 1 because open[0] holds the assumption itself. It stops at 200 marks, or sooner if
    // a mark ends level 1; the mark that does so is not counted.
    for (std::size_t i = 1; i < open.size() && made < 200; ++i) {
        solver.StringGrid3MouseUp(MouseButton::Left, ctrl, open[i].col, open[i].row);
        if (solver.AssumeLevel != 1) break;
        ++made;
    }
    // A second yes in the row of a yes-mark: the contradiction undoes level 1.
    for (const Cell& c : bench::TriangleCells(7, 9)) {
        // Clicks on until the level is back to 0. The grid is read anew for each cell, so marks
        // made earlier in this loop are taken into account.
        if (solver.AssumeLevel == 0) break;
        if (!puzzle::IsOpen(grid.Cell(c.col, c.row))) continue;
        // First column of the block of nine that holds this cell. For column 23, 22 / 9 = 2 in
        // whole numbers, so the block starts at 2 * 9 + 1 = 19 and ends at 27.
        const int first = (c.col - 1) / 9 * 9 + 1;
        bool rowHasYes = false;
        for (int x = first; x < first + 9; ++x) rowHasYes |= puzzle::IsYesMark(grid.Cell(x, c.row));
        if (rowHasYes) solver.StringGrid3MouseUp(MouseButton::Left, alt, c.col, c.row);
    }
    // A full copy of the prepared state. The click changes the solver, so each iteration first
    // assigns this copy back, before the clock starts.
    const puzzle::TForm3 abandoned = solver;
    std::vector<double>& all = samples["obnovi"];
    for (auto _ : state) {
        solver = abandoned;
        const auto t0 = Clock::now();
        solver.Button4Click();
        const auto t1 = Clock::now();
        all.push_back(Seconds(t0, t1));
        state.SetIterationTime(Seconds(t0, t1));
    }
    state.counters["level1_marks"] = made;
    // Shows 0 when the contradiction did undo the assumption, which is the state this benchmark
    // means to measure.
    state.counters["level_after"] = abandoned.AssumeLevel;
}

// 3: the composer's start ("zacni": layout, "Y" marks and closure) and "permutiraj" at 7 x 9.
void BM_ComposerStart(benchmark::State& state) {
    auto program = bench::PrepareMain(7, 9, 1);
    std::vector<double>& all = samples["composer_start"];
    for (auto _ : state) {
        const auto t0 = Clock::now();
        program->Form2.Button1Click();
        const auto t1 = Clock::now();
        all.push_back(Seconds(t0, t1));
        state.SetIterationTime(Seconds(t0, t1));
    }
}

void BM_Permutiraj(benchmark::State& state) {
    auto program = bench::PrepareMain(7, 9, 1);
    std::vector<double>& all = samples["permutiraj"];
    for (auto _ : state) {
        const auto t0 = Clock::now();
        program->Mainform.Button3Click();
        const auto t1 = Clock::now();
        all.push_back(Seconds(t0, t1));
        state.SetIterationTime(Seconds(t0, t1));
    }
}

void BM_Dimenzije(benchmark::State& state) {
    auto program = bench::PrepareMain(7, 9, 1);
    std::vector<double>& all = samples["dimenzije"];
    for (auto _ : state) {
        const auto t0 = Clock::now();
        program->Mainform.dimenzijeClick();
        const auto t1 = Clock::now();
        all.push_back(Seconds(t0, t1));
        state.SetIterationTime(Seconds(t0, t1));
    }
}

// Undo at 7 x 9: the composing session of seed 1 with every pick an undo step (the copy before a
// pick and the search for its changes after it timed as the bookkeeping of an action), then every
// pick undone and redone, last first; and the same for the solver's releases of the half-full
// grid's draws, one after another from the half-full state.
void BM_UndoComposer(benchmark::State& state) {
    for (auto _ : state) {
        auto program = bench::StartComposer(7, 9, 1);
        puzzle::TForm2& composer = program->Form2;
        bench::PickChooser chooser(1);
        puzzle::UndoHistory history;
        Cell cell{};
        int steps = 0;
        double total = 0;
        while (composer.OpenCount > 0 && chooser.Next(composer, cell)) {
            const auto t0 = Clock::now();
            // Begin has to come before the pick and Commit after it, because the step is the
            // difference between the two states.
            history.Begin(*program);
            const auto t1 = Clock::now();
            composer.StringGrid3MouseUp(MouseButton::Left, {}, cell.col, cell.row);
            const auto t2 = Clock::now();
            // Adds what Commit returns, so the loops below undo and redo only as many steps as
            // were recorded.
            steps += history.Commit(*program, puzzle::UndoHistory::Composer);
            const auto t3 = Clock::now();
            // The handler's own time, from t1 to t2, is left out; it is measured by the session
            // benchmarks.
            samples["undo_bookkeeping_composer"].push_back(Seconds(t0, t1) + Seconds(t2, t3));
        }
        for (int i = 0; i < steps; ++i) {
            const auto t0 = Clock::now();
            history.Undo(puzzle::UndoHistory::Composer);
            const auto t1 = Clock::now();
            samples["undo_composer"].push_back(Seconds(t0, t1));
            total += Seconds(t0, t1);
        }
        // Must follow the undo loop, since there is something to redo only after steps have been
        // undone.
        for (int i = 0; i < steps; ++i) {
            const auto t0 = Clock::now();
            history.Redo(puzzle::UndoHistory::Composer);
            const auto t1 = Clock::now();
            samples["redo_composer"].push_back(Seconds(t0, t1));
        }
        state.SetIterationTime(total);
        state.counters["steps"] = steps;
    }
}

void BM_UndoSolver(benchmark::State& state) {
    SolverFixture& f = Solver();
    puzzle::TForm3& solver = f.program->Form3;
    for (auto _ : state) {
        // Restored once for the whole list, unlike in BM_SolverRelease. The releases build on one
        // another, so a cell that was open when it was drawn may be marked by the time it is
        // clicked.
        f.Restore();
        puzzle::UndoHistory history;
        int steps = 0;
        double total = 0;
        for (const auto& draw : f.draws)
            for (const Release& r : draw) {
                const auto t0 = Clock::now();
                history.Begin(*f.program);
                const auto t1 = Clock::now();
                solver.StringGrid3MouseUp(r.button, r.shift, r.cell.col, r.cell.row);
                const auto t2 = Clock::now();
                steps += history.Commit(*f.program, puzzle::UndoHistory::Solver);
                const auto t3 = Clock::now();
                samples["undo_bookkeeping_solver"].push_back(Seconds(t0, t1) + Seconds(t2, t3));
            }
        for (int i = 0; i < steps; ++i) {
            const auto t0 = Clock::now();
            history.Undo(puzzle::UndoHistory::Solver);
            const auto t1 = Clock::now();
            samples["undo_solver"].push_back(Seconds(t0, t1));
            total += Seconds(t0, t1);
        }
        state.SetIterationTime(total);
        state.counters["steps"] = steps;
    }
    // Leaves the shared fixture in its half-full state after the last iteration.
    f.Restore();
}

// 5: the exact solver on full composed clue sets at A = 7, R = 9: the clues ("NE" and "DA") of
// composing sessions of seeds 1 to 20 run until every cell is decided.
struct ClueSets {
    std::vector<std::vector<engine::Clue>> sets;
    ClueSets() {
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            auto program = bench::StartComposer(7, 9, seed);
            bench::ComposeToEnd(*program, seed);
            sets.push_back(puzzle::ComposerClues(program->Form2));
        }
    }
};

// Composing twenty sessions to their end is slow, so the sets are made once, on first use, and
// shared by both benchmarks on them.
const ClueSets& Clues() {
    static const ClueSets sets;
    return sets;
}
int exactSolutions = 0;      // of the last run, for the row's text
std::size_t fewestClues = 0, mostClues = 0, redundantFound = 0;

void BM_ExactUnique(benchmark::State& state) {
    const ClueSets& c = Clues();
    std::vector<double>& all = samples["exact_unique"];
    std::size_t next = 0;
    for (auto _ : state) {
        const auto& clues = c.sets[next++ % c.sets.size()];
        const auto t0 = Clock::now();
        // A limit of 2 is enough to judge uniqueness: a second solution disproves it, and finding
        // one with a limit of 1 would prove nothing.
        const engine::ExactResult r = engine::SolveExact(7, 9, clues, 2);
        const auto t1 = Clock::now();
        // Keeps the largest count over the runs, so a single set with two solutions is enough to
        // change the text of the row.
        exactSolutions = std::max(exactSolutions, r.solutions);
        all.push_back(Seconds(t0, t1));
        state.SetIterationTime(Seconds(t0, t1));
    }
    // Taken over all the sets, not only those the loop reached, so the range in the row does not
    // depend on the number of iterations.
    fewestClues = mostClues = c.sets[0].size();
    for (const auto& set : c.sets) {
        fewestClues = std::min(fewestClues, set.size());
        mostClues = std::max(mostClues, set.size());
    }
}

void BM_ExactRedundant(benchmark::State& state) {
    const ClueSets& c = Clues();
    std::vector<double>& all = samples["exact_redundant"];
    std::size_t next = 0;
    for (auto _ : state) {
        const auto& clues = c.sets[next++ % c.sets.size()];
        const auto t0 = Clock::now();
        const std::vector<int> redundant = engine::RedundantClues(7, 9, clues);
        const auto t1 = Clock::now();
        redundantFound = std::max(redundantFound, redundant.size());
        all.push_back(Seconds(t0, t1));
        state.SetIterationTime(Seconds(t0, t1));
    }
}

// Harder clue sets than a full composition: the clues that "predlagaj" proposes for generated
// puzzles (seeds 1 to 20, as few as the rules allow), each unique, and the same sets with their
// last picks left out until they leave two solutions or more.
struct HardSets {
    std::vector<std::vector<engine::Clue>> unique, several;
    // The minima start at the largest value of the type, so the first set always replaces them.
    std::size_t fewest = SIZE_MAX, most = 0, fewestSeveral = SIZE_MAX, mostSeveral = 0;
    HardSets() {
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            std::vector<engine::Clue> clues;
            for (const engine::PuzzleClue& c : generator::ToPuzzle(generator::GeneratePuzzle(7, 9, seed, 0)).clues)
                clues.push_back(c.cell); // plain facts only: these are cell clues
            // Stored as a copy before the loop below shortens the list. That loop drops clues from
            // the end, one at a time, and stops at the first list with two solutions, or when none
            // is left. Each entry in several is thus the start of the entry at the same index in
            // unique.
            unique.push_back(clues);
            fewest = std::min(fewest, clues.size());
            most = std::max(most, clues.size());
            while (!clues.empty() && engine::SolveExact(7, 9, clues, 2).solutions < 2) clues.pop_back();
            several.push_back(clues);
            fewestSeveral = std::min(fewestSeveral, clues.size());
            mostSeveral = std::max(mostSeveral, clues.size());
        }
    }
};

const HardSets& Hard() {
    static const HardSets sets;
    return sets;
}
int hardUnique = 0, hardSeveral = 2; // the fewest and the most solutions found, for the rows' texts

// Arg 0: the generated sets (each must be unique), 1: those with picks left out (two or more).
void BM_ExactHard(benchmark::State& state) {
    // The first call generates the puzzles and solves them repeatedly to shorten them; this
    // happens before any clock reading and is not part of the times.
    const HardSets& h = Hard();
    const bool several = state.range(0) == 1;
    const auto& sets = several ? h.several : h.unique;
    std::vector<double>& all = samples[several ? "exact_several" : "exact_generated"];
    // Reset to 1 only when the generated sets run, so that the later run with argument 1 does not
    // wipe out their result.
    hardUnique = several ? hardUnique : 1;
    std::size_t next = 0;
    for (auto _ : state) {
        const auto& clues = sets[next++ % sets.size()];
        const auto t0 = Clock::now();
        const engine::ExactResult r = engine::SolveExact(7, 9, clues, 2);
        const auto t1 = Clock::now();
        // Keeps the smallest count, so a single set with fewer than two solutions changes the
        // row's text. For the generated sets any count other than 1 is kept.
        if (several) hardSeveral = std::min(hardSeveral, r.solutions);
        else if (r.solutions != 1) hardUnique = r.solutions;
        all.push_back(Seconds(t0, t1));
        state.SetIterationTime(Seconds(t0, t1));
    }
}

// The composer's live count after each pick of the sessions of seeds 1 to 20, as the window
// keeps it (what the window adds to a pick).
void BM_LiveCount(benchmark::State& state) {
    std::vector<double>& all = samples["live_count"];
    for (auto _ : state) {
        double total = 0;
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            auto program = bench::StartComposer(7, 9, seed);
            puzzle::TForm2& composer = program->Form2;
            // Passed through a whole session and made anew for the next one, so nothing carries
            // over from one seed to another.
            puzzle::ComposerCheckState check;
            bench::PickChooser chooser(seed);
            Cell cell{};
            while (composer.OpenCount > 0 && chooser.Next(composer, cell)) {
                // The pick itself is outside the clock readings; only the update of the count that
                // follows it is measured.
                composer.StringGrid3MouseUp(MouseButton::Left, {}, cell.col, cell.row);
                const auto t0 = Clock::now();
                check.AfterPick(composer);
                const auto t1 = Clock::now();
                benchmark::DoNotOptimize(check.liveCount);
                all.push_back(Seconds(t0, t1));
                total += Seconds(t0, t1);
            }
        }
        state.SetIterationTime(total);
    }
}

// Fixes the iteration count of each benchmark, so the library does not choose one itself and the
// sample sizes in the table are known beforehand. UseManualTime has to go with each registration,
// since the functions report their time through SetIterationTime.
void Register() {
    const int sessionRuns = quick ? 3 : 15;
    for (int A = 2; A <= 7; ++A)
        benchmark::RegisterBenchmark(("compose_session/A:" + std::to_string(A) + "/R:9").c_str(), BM_ComposeSession)
            ->Args({A, 9})->Iterations(sessionRuns)->UseManualTime()->Unit(benchmark::kMillisecond);
    // Stops at 8 because A = 7 with R = 9 is already in the loop above. The two loops give 6 + 8 =
    // 14 sizes without a repeat.
    for (int R = 1; R <= 8; ++R)
        benchmark::RegisterBenchmark(("compose_session/A:7/R:" + std::to_string(R)).c_str(), BM_ComposeSession)
            ->Args({7, R})->Iterations(sessionRuns)->UseManualTime()->Unit(benchmark::kMillisecond);
    // A single iteration, because the repetition over seeds is inside the function. The argument
    // is the number of seeds, read there as range(0).
    benchmark::RegisterBenchmark("compose_many_seeds/A:7/R:9", BM_ComposeManySeeds)
        ->Arg(quick ? 10 : 100)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("simulated_picks/A:7/R:9", BM_SimulatedPicks)
        ->Arg(quick ? 10 : 100)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("board_copy/A:7/R:9", BM_BoardCopy)
        ->Iterations(quick ? 200 : 2000)->UseManualTime()->Unit(benchmark::kMicrosecond);
    // Counts draws, not single clicks. A full run of 7000 goes through a list of 700 draws ten
    // times, a quick one once.
    const int releases = quick ? 700 : 7000;
    benchmark::RegisterBenchmark("solver_release/A:7/R:9", BM_SolverRelease)
        ->Iterations(releases)->UseManualTime()->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("contradiction_check/A:7/R:9", BM_ContradictionCheck)
        ->Iterations(quick ? 200 : 2000)->UseManualTime()->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("hint/A:7/R:9", BM_Hint)
        ->Iterations(quick ? 50 : 500)->UseManualTime()->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("progress/A:7/R:9", BM_Progress)
        ->Iterations(quick ? 50 : 500)->UseManualTime()->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("obnovi/A:7/R:9", BM_Obnovi)
        ->Iterations(quick ? 200 : 2000)->UseManualTime()->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("composer_start/A:7/R:9", BM_ComposerStart)
        ->Iterations(quick ? 50 : 500)->UseManualTime()->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("permutiraj/A:7/R:9", BM_Permutiraj)
        ->Iterations(quick ? 50 : 500)->UseManualTime()->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("dimenzije/A:7/R:9", BM_Dimenzije)
        ->Iterations(quick ? 50 : 500)->UseManualTime()->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("undo_composer/A:7/R:9", BM_UndoComposer)
        ->Iterations(quick ? 2 : 10)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("undo_solver/A:7/R:9", BM_UndoSolver)
        ->Iterations(quick ? 1 : 5)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("exact_unique/A:7/R:9", BM_ExactUnique)
        ->Iterations(quick ? 100 : 1000)->UseManualTime()->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("exact_redundant/A:7/R:9", BM_ExactRedundant)
        ->Iterations(quick ? 20 : 200)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("exact_generated/A:7/R:9", BM_ExactHard)
        ->Arg(0)->Iterations(quick ? 100 : 1000)->UseManualTime()->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("exact_several/A:7/R:9", BM_ExactHard)
        ->Arg(1)->Iterations(quick ? 100 : 1000)->UseManualTime()->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("live_count/A:7/R:9", BM_LiveCount)
        ->Iterations(quick ? 1 : 3)->UseManualTime()->Unit(benchmark::kMillisecond);
}

// Google Benchmark's console report goes to standard error; the tables go to standard output.
class QuietReporter : public benchmark::ConsoleReporter {
public:
    QuietReporter() { SetOutputStream(&std::cerr); SetErrorStream(&std::cerr); }
};

// Rows for what ran (a --benchmark_filter may leave some out).
void PrintTables() {
    using bench::Row;
    using bench::Verdict;
    // The results rows are gathered here and written in one piece before the growth table.
    std::ostringstream out;
    if (sessions.count({7, 9})) {
        const SessionResult& s = sessions.at({7, 9});
        // Limits are compared in seconds: 0.2e-3 is 0.2 ms and 5e-3 is 5 ms. The goal text is
        // written by hand and has to be changed together with the numbers in the verdict.
        out << Row("composer pick with its derivations, session of seed 1 (" + std::to_string(s.picks) + " picks)",
                   Ms(s.pickMedian), Ms(s.pickWorst), "median <= 0.2 ms, worst <= 5 ms",
                   Verdict(s.pickMedian <= 0.2e-3 && s.pickWorst <= 5e-3));
        out << Row("composing session of seed 1, all picks", Ms(s.session), "", "", "");
    }
    if (manySeeds.seeds > 0) {
        const ManySeeds& m = manySeeds;
        out << Row("composer pick, sessions of seeds 1 to " + std::to_string(m.seeds) + " (" + std::to_string(m.picks) +
                       " picks; worst in seed " + std::to_string(m.worstSeed) + ")",
                   Ms(m.pickMedian), Ms(m.pickWorst), "median <= 0.2 ms, worst <= 5 ms",
                   Verdict(m.pickMedian <= 0.2e-3 && m.pickWorst <= 5e-3));
        out << Row("composing session, seeds 1 to " + std::to_string(m.seeds), Ms(m.sessionMedian), Ms(m.sessionWorst),
                   "", "");
    }
    if (simulated.seeds > 0) {
        const Simulated& m = simulated;
        char rate[64];
        // The rate is the inverse of the median: 20 microseconds a pick give 50000 picks a second.
        // The test for zero avoids a division by zero.
        std::snprintf(rate, sizeof rate, "%.0f picks a second at the median", m.pickMedian > 0 ? 1 / m.pickMedian : 0.0);
        out << Row("engine: simulated pick on a board, no text, sessions of seeds 1 to " + std::to_string(m.seeds) + " (" +
                       std::to_string(m.picks) + " picks; " + rate + ")",
                   Ms(m.pickMedian), Ms(m.pickWorst), "", "");
    }
    // Prints one row for a name if it has samples. The goal is in seconds and is judged by the
    // median, while the worst time is only shown; a goal of 0 leaves both the goal and the verdict
    // blank.
    const auto sampled = [&](const std::string& name, const std::string& what, double goal) {
        // Tested with count because indexing a name that is not there would create an empty list.
        if (!samples.count(name)) return;
        const std::vector<double>& v = samples[name];
        const std::string goalText = goal > 0 ? "median <= " + Ms(goal) : "";
        out << Row(what + " (" + std::to_string(v.size()) + " runs)", Ms(Median(v)), Ms(Worst(v)), goalText,
                   goal > 0 ? Verdict(Median(v) <= goal) : "");
    };
    sampled("board_copy", "engine: 1000 copies of a 7 x 9 board", 0);
    sampled("solver_release", "solver release on a half-full grid: moves, transitive entry, contradiction check", 0.2e-3);
    sampled("solver_transitive", "solver release that completes a transitive entry, " + std::to_string(entriesMade) +
                                     " writing their target", 0.2e-3);
    sampled("contradiction_check", "ContradictionCheck alone", 0);
    sampled("obnovi", "solver \"obnovi\" after an abandoned assumption", 0);
    sampled("hint", "solver \"namig\" on the half-full grid: every step of the rules, judged by the clues", 16e-3);
    sampled("progress", "solver \"preveri\" on the half-full grid: every mark judged by the clues", 16e-3);
    sampled("composer_start", "composer \"zacni\": layout, \"Y\" marks, closure", 0);
    sampled("permutiraj", "main \"permutiraj\"", 0);
    sampled("dimenzije", "main \"dimenzije\"", 0);
    // Judges by the slowest sample instead of the median. The goal text is fixed at 5 ms, so
    // callers have to pass 5e-3.
    const auto worstGoal = [&](const std::string& name, const std::string& what, double goal) {
        if (!samples.count(name)) return;
        const std::vector<double>& v = samples[name];
        out << Row(what + " (" + std::to_string(v.size()) + " runs)", Ms(Median(v)), Ms(Worst(v)),
                   "worst <= 5 ms", Verdict(Worst(v) <= goal));
    };
    worstGoal("undo_composer", "composer undo of a pick, session of seed 1, last pick first", 5e-3);
    worstGoal("redo_composer", "composer redo of a pick, session of seed 1", 5e-3);
    worstGoal("undo_solver", "solver undo of a release, the half-full grid's draws one after another", 5e-3);
    sampled("undo_bookkeeping_composer", "undo bookkeeping of a composer pick: copy before, changes after", 0);
    sampled("undo_bookkeeping_solver", "undo bookkeeping of a solver release: copy before, changes after", 0);
    const std::string clueCounts = std::to_string(fewestClues) + " to " + std::to_string(mostClues) + " clues";
    sampled("exact_unique", "exact solver: uniqueness of a full composed clue set, seeds 1 to 20, " + clueCounts +
                                (exactSolutions == 1 ? ", each unique" : ", NOT ALL UNIQUE"), 1e-3);
    sampled("exact_redundant", "exact solver: all redundant clues of a full composed clue set, seeds 1 to 20 (up to " +
                                   std::to_string(redundantFound) + " redundant)", 50e-3);
    // Also judged by the slowest sample, but the goal text is made from the number, so any limit
    // can be passed.
    const auto worstWithin = [&](const std::string& name, const std::string& what, double goal) {
        if (!samples.count(name)) return;
        const std::vector<double>& v = samples[name];
        out << Row(what + " (" + std::to_string(v.size()) + " runs)", Ms(Median(v)), Ms(Worst(v)),
                   "worst <= " + Ms(goal), Verdict(Worst(v) <= goal));
    };
    // The row texts are put together before worstWithin looks up the name, so the sets are needed
    // here whether or not BM_ExactHard has run.
    const HardSets& hard = Hard();
    worstWithin("exact_generated",
                "exact solver: uniqueness of a generated puzzle (\"predlagaj\", seeds 1 to 20, " +
                    std::to_string(hard.fewest) + " to " + std::to_string(hard.most) + " clues" +
                    (hardUnique == 1 ? ", each unique)" : ", NOT ALL UNIQUE)"),
                1e-3);
    worstWithin("exact_several",
                "exact solver: a clue set that leaves several solutions (those puzzles less their last picks, " +
                    std::to_string(hard.fewestSeveral) + " to " + std::to_string(hard.mostSeveral) + " clues" +
                    (hardSeveral == 2 ? ", each two or more)" : ", NOT ALL SEVERAL)"),
                1e-3);
    worstWithin("live_count", "composer live count after a pick, as the window keeps it, sessions of seeds 1 to 20", 1e-3);
    std::cout << out.str();

    // Written as a Markdown table, one row for each size that ran.
    std::cout << "\n| A | R | triangle cells | picks | session | pick median | pick worst |\n";
    std::cout << "|---|---|---|---|---|---|---|\n";
    const auto growthRow = [&](int A, int R) {
        if (!sessions.count({A, R})) return;
        const SessionResult& r = sessions.at({A, R});
        std::cout << "| " << r.A << " | " << r.R << " | " << r.cells << " | " << r.picks << " | " << Ms(r.session)
                  << " | " << Ms(r.pickMedian) << " | " << Ms(r.pickWorst) << " |\n";
    };
    // Growth in A at R = 9 comes first, then growth in R at A = 7. The size 7 x 9 appears once, as
    // the last row of the first series.
    for (int A = 2; A <= 7; ++A) growthRow(A, 9);
    for (int R = 1; R <= 8; ++R) growthRow(7, R);
}

} // namespace

int main(int argc, char** argv) {
    // Collects the arguments without --quick, which Google Benchmark does not know and would
    // reject. The program name stays first, as Initialize expects, and the pointers still refer to
    // the strings of argv.
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0)
            quick = true;
        else
            args.push_back(argv[i]);
    }
    int count = static_cast<int>(args.size());
    // Initialize takes out the flags it recognises and lowers count to match. Whatever is left
    // after the program name is unknown, and the program ends with status 2 before any benchmark
    // is set up.
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 2;
    // Comes after the arguments are read, since quick decides the numbers of iterations and seeds.
    Register();
    QuietReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Has to come after the run, because the rows are made from the results that the benchmarks
    // left in the variables of this namespace.
    PrintTables();
    return 0;
}
