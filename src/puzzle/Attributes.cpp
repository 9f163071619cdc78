/*
 * Copies the main window's counts, labels, names and numbers into an engine puzzle, and clears
 * names or numbers whose sizes no longer match the counts. The copy does not check sizes itself,
 * so the clearing has to come first after the counts change.
 */
#include "puzzle/Attributes.h"

namespace puzzle {

engine::Puzzle LabelledPuzzle(const MainForm& main) {
    engine::Puzzle puzzle;
    puzzle.attributes = main.AttrCount;
    puzzle.records = main.RecCount;
    for (int a = 0; a < main.AttrCount; ++a) {
        std::vector<std::string> labels;
        for (int v = 0; v < main.RecCount; ++v) labels.push_back(main.LabelTable().Cell(a, v));
        puzzle.labels.push_back(std::move(labels));
    }
    puzzle.names = main.AttrNames;
    puzzle.numbers = main.AttrNumbers;
    return puzzle;
}

void DropUnfittingAttributes(MainForm& main) {
    const auto A = static_cast<std::size_t>(main.AttrCount), R = static_cast<std::size_t>(main.RecCount);
    if (main.AttrNames.size() != A) main.AttrNames.clear();
    // An attribute may have an empty list, meaning no numbers; but a single list of another length
    // than R clears the numbers of all attributes.
    bool fit = main.AttrNumbers.size() == A;
    for (const auto& numbers : main.AttrNumbers) fit = fit && (numbers.empty() || numbers.size() == R);
    if (!fit) main.AttrNumbers.clear();
}

} // namespace puzzle
