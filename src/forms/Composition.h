// The composition: every clue the author picked on the composer's grid, listed or not.
#pragma once

#include "engine/ExactSolver.h"
#include "engine/Puzzle.h"
#include "forms/Unit2.h"

#include <vector>

namespace puzzle {

// Every clue the author picked, listed or not, by row, then column. Before listing these are the
// triangle cells that hold "NE" or "DA" (the hidden solution's "Y" cells and the derived "ne" and
// "da" are not clues). Listing blanks a listed clue on the grid, so in listing mode the clues
// still on the grid are joined by the picks the proof names before its first "POGOJI" line (its
// "IZBRANO" lines, less a no that "ZAMENJAVA NE v ne" turned into "ne"). A name that several
// cells share (labels left empty or alike) names none of them: such a listed clue cannot be told
// from the others, on paper either. Empty before "zacni" laid out a grid of valid counts.
std::vector<engine::Clue> ComposerClues(const ComposerForm& composer);

// The whole composition as one list, numbered from 1 in this order wherever a clue has a number
// (the proof's "pogoj N", the clue list, the listing, `dump composer.clues`): the relational
// clues first, in the order they were added, then the cell clues as ComposerClues gives them. So
// the number of a relational clue, which its proof lines cite, never changes as cells are picked
// (a pick only renumbers the cell clues, which no line cites); removing a clue renumbers those
// after it, and the composer then writes its proof again.
std::vector<engine::PuzzleClue> WholeComposition(const ComposerForm& composer);

// The composer's hidden solution: its "Y", "DA" and "da" cells before listing, the main window's
// presentation orders once listing has cleared them; empty when neither gives a whole solution.
engine::Solution ComposerHiddenSolution(const ComposerForm& composer);

// The puzzle that the composer's relational clues are read in: its counts, the main window's
// numbers where they fit the counts (no labels, no names) and the relational clues.
engine::Puzzle RelationalPuzzle(const ComposerForm& composer);

// The cell clues on the grid (before listing) in the order they were picked, as the proof's
// "IZBRANO" lines give it; a clue whose name several cells share follows, by row then column.
std::vector<engine::Clue> CellCluesAsPicked(const ComposerForm& composer);

// Whether "zacni" has laid out a grid of valid counts.
bool ComposerStarted(const ComposerForm& composer);

} // namespace puzzle
