// The composition: every clue the author picked on the composer's grid, listed or not.
#pragma once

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

// The whole composition as one list: the cell clues as ComposerClues gives them, then the
// relational clues in the order they were added.
std::vector<engine::PuzzleClue> WholeComposition(const ComposerForm& composer);

// Whether "zacni" has laid out a grid of valid counts.
bool ComposerStarted(const ComposerForm& composer);

} // namespace puzzle
