// Composing sessions for the search's tests, built through the windows' own handlers: a hidden
// solution that a seed fixes, the labels of "XY" (distinct across attributes up to 7 x 9, so a
// proof line names its cell), and author's picks chosen by the seed.
#pragma once

#include "generator/ClueBoard.h"
#include "../puzzle/scripted_draws.h"
#include "forms/Layout.h"
#include "forms/Program.h"
#include "forms/ProofWords.h"
#include "forms/Unit2.h"

#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace session {

using generator::Cell;

inline std::unique_ptr<puzzle::Program> Start(int A, int R, std::uint32_t seed) {
    auto program = std::make_unique<puzzle::Program>();
    puzzle::TMainform& main = program->Mainform;
    main.Edit1.Text = std::to_string(A);
    main.Edit2.Text = std::to_string(R);
    main.dimenzijeClick();
    std::mt19937 rng(seed);
    for (int pass = 0; pass <= 1000; ++pass) {
        test_support::Draws(main).Queue(static_cast<int>(rng() % static_cast<unsigned>(A - 1)));
        test_support::Draws(main).Queue(static_cast<int>(rng() % static_cast<unsigned>(R)));
        test_support::Draws(main).Queue(static_cast<int>(rng() % static_cast<unsigned>(R)));
    }
    main.Button3Click();
    main.Button5Click();
    program->Form2.Button1Click();
    return program;
}

// The cells that hold " " or "Y", by column, then row.
inline std::vector<Cell> OpenCells(const puzzle::TForm2& f) {
    std::vector<Cell> open;
    for (int col = 1; col < f.GridSize; ++col)
        for (int row = 1; row < f.GridSize; ++row) {
            const std::string& m = f.StringGrid3.Cell(col, row);
            if (m == " " || m == "Y") open.push_back({col, row});
        }
    return open;
}

// `count` picks of open cells chosen by the seed (fewer when the grid is decided sooner).
inline std::vector<Cell> AuthorPicks(puzzle::TForm2& f, int count, std::uint32_t seed) {
    std::mt19937 rng(seed * 7919u + 1u);
    std::vector<Cell> picks;
    for (int i = 0; i < count && f.OpenCount > 0; ++i) {
        const std::vector<Cell> open = OpenCells(f);
        const Cell c = open[rng() % open.size()];
        f.StringGrid3MouseUp(puzzle::MouseButton::Left, {}, c.col, c.row);
        picks.push_back(c);
    }
    return picks;
}

// The cells of the proof's "IZBRANO" lines, in order, found by their row and column labels.
inline std::vector<Cell> ChosenCells(const puzzle::TForm2& f) {
    std::map<std::string, int> rowOf, colOf;
    for (int row = 1; row < f.GridSize; ++row) rowOf[puzzle::RowLabel(f.StringGrid2, row)] = row;
    for (int col = 1; col < f.GridSize; ++col) colOf[puzzle::ColumnLabel(f.StringGrid1, col, f.RecCount)] = col;
    std::vector<Cell> cells;
    for (const std::string& line : f.Memo1.Lines()) {
        const std::size_t open = line.find('('), comma = line.find(',', open), close = line.find(puzzle::words::ProofEnding(puzzle::words::Picked));
        if (close == std::string::npos) continue;
        cells.push_back({colOf.at(line.substr(comma + 1, close - comma - 1)), rowOf.at(line.substr(open + 1, comma - open - 1))});
    }
    return cells;
}

} // namespace session
