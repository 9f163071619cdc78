/*
 * Drives the puzzle program's windows from seeds, so that a benchmark meets the same state
 * whenever it asks for the same sizes and seed. The stages build on one another: draws are queued,
 * the main window shuffles with them, the composer is started and played to its end, and the
 * solver takes over the clues that remain. All windows belong to one Program, which is handed on
 * from stage to stage and lastly to the caller. The decided marks have to be copied out before the
 * composer reduces its grid.
 */
#include "Session.h"
#include "../tests/puzzle/scripted_draws.h"

#include "forms/Layout.h"

#include <algorithm>

namespace bench {

void QueueShuffle(puzzle::TMainform& main, std::uint32_t seed) {
    std::mt19937 rng(seed);
    const int A = main.AttrCount, R = main.RecCount;
    for (int pass = 0; pass <= 1000; ++pass) {
        // The first draw of a pass lies in 0 to A - 2. At A = 1 the max keeps the divisor at 1, as
        // a remainder by zero is undefined. R must be at least 1 for the two draws below.
        test_support::Draws(main).Queue(static_cast<int>(rng() % static_cast<unsigned>(std::max(1, A - 1))));
        test_support::Draws(main).Queue(static_cast<int>(rng() % static_cast<unsigned>(R)));
        test_support::Draws(main).Queue(static_cast<int>(rng() % static_cast<unsigned>(R)));
    }
}

std::unique_ptr<puzzle::Program> PrepareMain(int A, int R, std::uint32_t seed) {
    auto program = std::make_unique<puzzle::Program>();
    puzzle::TMainform& main = program->Mainform;
    main.Edit1.Text = std::to_string(A);
    main.Edit2.Text = std::to_string(R);
    main.dimenzijeClick();
    // The order matters: QueueShuffle takes its ranges from the counts that dimenzijeClick has
    // set, and the draws must be waiting before Button3Click shuffles.
    QueueShuffle(main, seed);
    main.Button3Click();
    return program;
}

std::unique_ptr<puzzle::Program> StartComposer(int A, int R, std::uint32_t seed) {
    auto program = PrepareMain(A, R, seed);
    program->Form2.Button1Click();
    return program;
}

// Each block column has one block fewer than the one to its left. At A = 3 and R = 2 the blocks
// are (0,0), (0,1) and (1,0) with 4 cells each, so 12 cells, the last being {4, 2}.
std::vector<Cell> TriangleCells(int A, int R) {
    std::vector<Cell> cells;
    for (int c = 0; c <= A - 2; ++c)
        for (int l = 1; l <= R; ++l)
            for (int r = 0; r <= A - 2 - c; ++r)
                for (int k = 1; k <= R; ++k) cells.push_back({c * R + l, r * R + k});
    return cells;
}

bool PickChooser::Next(const puzzle::TForm2& composer, Cell& cell) {
    candidates_.clear();
    const puzzle::StringGrid& grid = composer.StringGrid3;
    const int G = composer.GridSize;
    for (int col = 1; col < G; ++col)
        for (int row = 1; row < G; ++row) {
            const std::string& m = grid.Cell(col, row);
            if (m == " " || m == "Y") candidates_.push_back({col, row});
        }
    if (candidates_.empty()) return false;
    // The scan above has a fixed order, so the same seed and the same grids give the same picks.
    cell = candidates_[rng_() % candidates_.size()];
    return true;
}

Marks ComposeToEnd(puzzle::Program& program, std::uint32_t seed) {
    puzzle::TForm2& composer = program.Form2;
    PickChooser chooser(seed);
    Cell cell{};
    while (composer.OpenCount > 0 && chooser.Next(composer, cell))
        composer.StringGrid3MouseUp(puzzle::MouseButton::Left, {}, cell.col, cell.row);
    const int G = composer.GridSize;
    Marks marks(static_cast<std::size_t>(G) * G);
    for (int col = 0; col < G; ++col)
        for (int row = 0; row < G; ++row) marks[static_cast<std::size_t>(col) * G + row] = composer.StringGrid3.Cell(col, row);
    return marks;
}

bool IsYes(const std::string& mark) { return mark == "DA" || mark == "da"; }

std::unique_ptr<puzzle::Program> PrepareSolver(int A, int R, std::uint32_t seed, Marks& solution) {
    auto program = StartComposer(A, R, seed);
    solution = ComposeToEnd(*program, seed);
    program->Form2.Button2Click(); // "prik. NE-DA": the grid keeps only the clues
    puzzle::TForm3& solver = program->Form3;
    solver.Button1Click();
    solver.Button2Click();

    const int G = solver.GridSize;
    std::vector<Cell> open;
    for (const Cell& c : TriangleCells(A, R))
        if (puzzle::IsOpen(solver.StringGrid3.Cell(c.col, c.row))) open.push_back(c);
    std::mt19937 rng(seed + 17u);
    std::shuffle(open.begin(), open.end(), rng);
    const std::size_t wanted = TriangleCells(A, R).size() / 2;
    // Cells that are no longer open count towards the half: with 12 cells and 4 of them settled,
    // wanted is 6 and two releases follow.
    std::size_t marked = TriangleCells(A, R).size() - open.size();
    for (const Cell& c : open) {
        if (marked >= wanted) break;
        // The marks were laid out by the composer's GridSize, so this index relies on the solver's
        // being equal.
        const bool yes = IsYes(solution[static_cast<std::size_t>(c.col) * G + c.row]);
        const puzzle::ShiftState mods{false, !yes, yes};
        solver.StringGrid3MouseUp(puzzle::MouseButton::Left, mods, c.col, c.row);
        ++marked;
    }
    return program;
}

} // namespace bench
