// Puzzles made from nothing: a random hidden solution and the clues that the search proposes for
// it, many at once on a pool of threads. Puzzle number i of a seed is the same whatever the number
// of threads, since everything it draws comes from a generator seeded by the seed and i alone.
#pragma once

#include "generator/ClueBoard.h"
#include "generator/ClueSearch.h"
#include "engine/Puzzle.h"

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace generator {

// The seed of puzzle number `index` of the stream of `seed`.
std::uint64_t StreamSeed(std::uint64_t seed, std::uint64_t index);

// A random hidden solution as partner[a][v]: the record (value of attribute 0) of value v of
// attribute a >= 1; partner[0] is all zeros.
std::vector<std::vector<int>> DrawPartners(int A, int R, std::mt19937& rng);
// The same solution as [record][attribute] = value.
std::vector<std::vector<int>> SolutionOfPartners(const std::vector<std::vector<int>>& partner);

struct GeneratedPuzzle {
    int attributes = 0;
    int records = 0;
    std::vector<std::vector<int>> solution; // [record][attribute] = value; solution[r][0] == r
    std::vector<Cell> clues;                // in pick order
    std::vector<bool> yes;                  // per clue: "DA" (else "NE")
};

// The puzzle as the files take it: each clue with its mark.
engine::Puzzle ToPuzzle(const GeneratedPuzzle& g);

// Puzzle number `index` of the stream of `seed` at A x R. Its clues are picked on a composer
// (the window's logic without a window) through the release handler, which decides every cell.
GeneratedPuzzle GeneratePuzzle(int A, int R, std::uint64_t seed, std::uint64_t index, const SearchOptions& options = {});

// Puzzles 0 .. count-1 of the stream, computed on `jobs` threads (at least one) and handed to
// `emit` in index order on the calling thread, each as soon as it and those before it are done;
// at most 64 x jobs finished puzzles are held at any time, whatever the count. emit returns false to stop.
void GeneratePuzzles(int A, int R, std::uint64_t seed, int count, int jobs, const SearchOptions& options,
                     const std::function<bool(const GeneratedPuzzle&)>& emit);

} // namespace generator
