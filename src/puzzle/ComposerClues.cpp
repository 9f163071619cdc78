/*
 * Joins the composer's clues with the main window's labels and words them as sentences.
 * ComposerPuzzle is the common base: CompositionSentences goes through its clues in order, and
 * ListComposition passes the relational part of those sentences to the listing, so position and
 * number agree throughout.
 */
#include "puzzle/ComposerClues.h"

#include "forms/Composition.h"
#include "forms/MainUnit.h"
#include "puzzle/Attributes.h"

namespace puzzle {

engine::Puzzle ComposerPuzzle(const ComposerForm& composer) {
    engine::Puzzle puzzle = RelationalPuzzle(composer);
    // Labels and names are laid out by attribute and value, so they are taken only while both
    // windows have the same counts.
    if (composer.Mainform != nullptr && composer.Mainform->AttrCount == composer.AttrCount &&
        composer.Mainform->RecCount == composer.RecCount) {
        const engine::Puzzle labelled = LabelledPuzzle(*composer.Mainform);
        puzzle.labels = labelled.labels;
        puzzle.names = labelled.names;
    }
    puzzle.clues = WholeComposition(composer);
    return puzzle;
}

std::vector<std::string> CompositionSentences(const ComposerForm& composer, wording::Language language) {
    const engine::Puzzle puzzle = ComposerPuzzle(composer);
    const wording::Sentences sentences(puzzle, language);
    std::vector<std::string> out;
    for (const engine::PuzzleClue& clue : puzzle.clues) out.push_back(sentences.Clue(clue));
    return out;
}

void ListComposition(ComposerForm& composer) {
    const bool listing = composer.ListingMode;
    composer.List();
    // Sentences are written only when this very call switched the listing on; if it was on before,
    // or List left it off, they are not added.
    if (listing || !composer.ListingMode || composer.Relational.empty()) return;
    std::vector<std::string> sentences = CompositionSentences(composer, wording::Language::Slovenian);
    // Keeps the first sentences, as many as there are relational clues. This relies on
    // WholeComposition putting those before the cell clues.
    sentences.resize(composer.Relational.size());
    composer.ListRelationalClues(sentences);
}

} // namespace puzzle
