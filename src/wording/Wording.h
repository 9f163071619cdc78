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
#include <vector>

namespace wording {

enum class Language { Slovenian, English };

// The sentences of one puzzle in one language; the values' names are worked out once.
class Sentences {
public:
    Sentences(const engine::Puzzle& puzzle, Language language);
    // The sentence of a clue, ending in a full stop.
    std::string Clue(const engine::PuzzleClue& clue) const;
    // The sentence of a step: what it rests on and what it decides, ending in a full stop.
    std::string Step(const explain::Step& step) const;
    // The name of a value as the sentences use it.
    const std::string& Name(engine::Value value) const { return names_[value.attribute][value.value]; }

private:
    const engine::Puzzle& puzzle_;
    bool english_;
    std::vector<std::vector<std::string>> names_;
};

} // namespace wording
