// The sentences of a puzzle: every clue and every step of the explaining solver, in Slovenian or
// in English, made from the values' labels and the attributes' names, as code page 1250 bytes.
//
// A value is named by its label; by its label and its attribute, "25 (starost)", where the label
// alone says too little (a bare number, a label that another attribute also has, no label). The
// Slovenian sentences keep every label in the nominative ("Ana in port spadata skupaj", "z
// vrednostjo port"), so that no label is ever declined. Numbers of a comparison carry the unit
// that the attribute's labels carry ("$1" when the labels are "$24", "$25", ...).
#pragma once

#include "Explain.h"
#include "Puzzle.h"

#include <string>

namespace wording {

enum class Language { Slovenian, English };

// The sentence of a clue, ending in a full stop.
std::string ClueSentence(const engine::Puzzle& puzzle, const engine::PuzzleClue& clue, Language language);

// The sentence of a step: what it rests on and what it decides, ending in a full stop.
std::string StepSentence(const engine::Puzzle& puzzle, const explain::Step& step, Language language);

// The name of a value as the sentences use it.
std::string ValueName(const engine::Puzzle& puzzle, engine::Value value, Language language);

} // namespace wording
