// Puzzle states for the benchmarks, built through the windows' handlers only: the main window's
// counts and hidden solution, a composing session whose picks a seed chooses, and a solver grid
// half full of marks.
#pragma once

#include "engine/Geometry.h"
#include "forms/Program.h"

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace bench {

using engine::Cell;

// A new program with A and R set by "dimenzije" and a hidden solution drawn by "permutiraj"
// from draws that the seed fixes.
std::unique_ptr<puzzle::Program> PrepareMain(int A, int R, std::uint32_t seed);

// Queues the draws of one "permutiraj" (1001 passes of three draws) taken from the seed.
void QueueShuffle(puzzle::TMainform& main, std::uint32_t seed);

// Chooses the composer's picks: each time one of the cells that hold " " or "Y", all equally
// likely, from a generator that the seed fixes.
class PickChooser {
public:
    explicit PickChooser(std::uint32_t seed) : rng_(seed ^ 0x9E3779B9u) {}
    // False when no cell is left to pick.
    bool Next(const puzzle::TForm2& composer, Cell& cell);

private:
    std::mt19937 rng_;
    std::vector<Cell> candidates_;
};

// A composing session at A and R: PrepareMain, then "zacni". Picks are made by the caller.
std::unique_ptr<puzzle::Program> StartComposer(int A, int R, std::uint32_t seed);

// The composer's grid with every cell decided (the session run to OpenCount 0): its marks by
// position, read before "prik. NE-DA" reduces the grid to the clues.
using Marks = std::vector<std::string>; // [col * GridSize + row]
Marks ComposeToEnd(puzzle::Program& program, std::uint32_t seed);

// True when the decided composer mark is a yes ("DA" or "da").
bool IsYes(const std::string& mark);

// The solver after a finished composing session: "prik. NE-DA" in the composer, solver "zacni"
// and "prenos", then releases that give about half of the triangle's cells their right mark
// (Ctrl+left for a no, Alt+left for a yes). `solution` receives the decided composer grid.
std::unique_ptr<puzzle::Program> PrepareSolver(int A, int R, std::uint32_t seed, Marks& solution);

// The triangle's body cells of a grid at A and R, in column-major order.
std::vector<Cell> TriangleCells(int A, int R);

} // namespace bench
