// The composer's whole composition as a puzzle and as sentences: what the check, the clue list,
// the listing and `dump composer.clues` read.
#pragma once

#include "engine/Puzzle.h"
#include "forms/Unit2.h"
#include "wording/Wording.h"

#include <string>
#include <vector>

namespace puzzle {

// The composer's counts, the main window's labels, names and numbers (those that fit the counts),
// and the whole composition's clues (forms/Composition.h WholeComposition, in its numbering).
engine::Puzzle ComposerPuzzle(const ComposerForm& composer);

// The sentence of each clue of the whole composition, in order (code page 1250).
std::vector<std::string> CompositionSentences(const ComposerForm& composer, wording::Language language);

// "prik. NE-DA" with the relational clues: once the listing starts, each relational clue follows
// the "POGOJI" line as "N. SENTENCE" (in Slovenian, as every log line), N its number, and "nova
// vrstica" goes on numbering after them.
void ListComposition(ComposerForm& composer);

} // namespace puzzle
