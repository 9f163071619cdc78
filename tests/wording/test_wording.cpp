#include "Explain.h"
#include "Wording.h"
#include "../explain/worked_puzzle.h"

#include <gtest/gtest.h>
#include <iostream>

using namespace explain_test;

TEST(Explain, Dump) {
    const engine::Puzzle p = WorkedPuzzle(true);
    const explain::Explanation e = explain::Explain(p);
    for (const auto& c : p.clues) std::cout << wording::ClueSentence(p, c, wording::Language::Slovenian) << "\n";
    for (const auto& s : e.steps) {
        std::cout << explain::RuleName(s.rule) << ": " << wording::StepSentence(p, s, wording::Language::Slovenian) << "\n";
    }
    std::cout << "solved " << e.solved << " level " << e.difficulty.level << "\n";
}
