// The search's meeting point with the composer window: its grid as a board, and the picks made
// through the composer's own release handler, so that proof lines, derivations and counters are
// exactly those of a person's clicks.
#pragma once

#include "forms/Forms.h"
#include "generator/ClueBoard.h"
#include "generator/ClueSearch.h"
#include "engine/Puzzle.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace generator {

// The composer's grid as it stands: its hidden solution (the cells "Y", "DA" and "da") and the
// cells decided so far. std::nullopt when the grid holds no whole hidden solution (before the
// first "zacni", or after a start on counts that the main window never set).
std::optional<ClueBoard> ComposerBoard(const puzzle::ComposerForm& composer);

// Releases on each cell in order through the composer's handler, as a person's clicks would.
void PickThroughComposer(puzzle::ComposerForm& composer, const std::vector<Cell>& cells);

// Picks the proposed cells through the handler, and should cells stay open, picks on until none is.
// Returns every cell picked, in order.
std::vector<Cell> FinishWith(puzzle::ComposerForm& composer, const std::vector<Cell>& picks);

// What a proposal starts from: the composer's board and the search's seed (drawn here). Nothing
// when no cell is open, in listing mode, or when the grid holds no whole hidden solution.
struct SuggestStart {
    ClueBoard board;
    std::uint32_t seed;
};
std::optional<SuggestStart> PrepareSuggest(puzzle::ComposerForm& composer);

// The command "predlagaj" without a window: finishes the composition with proposed picks. The
// search's seed is one draw of the main window's random generator. Does nothing when no cell is
// open, when the grid holds no whole hidden solution, or when the control asks to stop before the
// first pick. True when it picked.
bool Suggest(puzzle::ComposerForm& composer, const SearchOptions& options = {}, SearchControl* control = nullptr);

// What "predlagaj" with relational clues starts from: the puzzle of the composition (counts,
// numbers, the hidden solution, every clue so far: relational, then the cells) and the search's
// seed, drawn here as for the picks. Nothing where PrepareSuggest gives nothing.
struct RelationalSuggestStart {
    engine::Puzzle puzzle;
    std::uint32_t seed;
};
std::optional<RelationalSuggestStart> PrepareRelationalSuggest(puzzle::ComposerForm& composer);

// Adds the proposed clues as an author would: the relational ones through the clue editor's path
// (AddRelationalClue, its derivation and proof lines), then each plain fact as a pick of its cell
// where the cell is still open. Returns how many it added.
int AddSuggested(puzzle::ComposerForm& composer, const std::vector<engine::PuzzleClue>& clues);

// The search's seed is one number below SeedRange from the main window's generator.
inline constexpr int SeedRange = 32768;

} // namespace generator
