#include "forms/Composition.h"

#include "engine/ExactSolver.h"
#include "forms/Layout.h"
#include "forms/ProofWords.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace puzzle {

namespace {

// The clues that the proof names as picked, before the pane's first listing line.
std::vector<engine::Clue> PickedByTheProof(const ComposerForm& composer) {
    const int A = composer.AttrCount, R = composer.RecCount, last = (A - 1) * R;
    // Each cell's proof line text after its number for a picked no, a picked yes and a demoted no.
    enum Says { PickedNo, PickedYes, Demoted };
    std::map<std::string, std::vector<std::pair<engine::Clue, Says>>> lines;
    for (int row = 1; row <= last; ++row)
        for (int col = 1; col <= last; ++col) {
            if (!engine::IsTriangleCell(A, R, col, row)) continue;
            const auto name = [&](const char* mark) {
                return NameCell(mark, composer.ColumnLabels(), composer.RowLabels(), col, row, R);
            };
            const engine::Clue no{col, row, engine::Mark::No}, yes{col, row, engine::Mark::Yes};
            lines[name("NE") + words::ProofEnding(words::Picked)].push_back({no, PickedNo});
            lines[name("DA") + words::ProofEnding(words::Picked)].push_back({yes, PickedYes});
            lines[name("ne") + words::ProofEnding(words::Demoted)].push_back({no, Demoted});
        }
    std::set<std::pair<int, int>> picked, demoted;
    std::vector<engine::Clue> clues;
    const LogPane& pane = composer.Proof();
    for (int i = 1; i < pane.Count(); ++i) {
        const std::string line = pane.Get(i);
        if (line.compare(0, words::Listing.size(), words::Listing) == 0) break;
        // "N.  " before the text.
        const std::size_t dot = line.find(". ");
        if (dot == std::string::npos) continue;
        const auto found = lines.find(line.substr(std::min(line.size(), dot + 3)));
        if (found == lines.end() || found->second.size() != 1) continue; // a name of several cells tells none
        const auto& [clue, says] = found->second.front();
        if (says == Demoted) demoted.emplace(clue.col, clue.row);
        else if (picked.emplace(clue.col, clue.row).second) clues.push_back(clue);
    }
    std::erase_if(clues, [&](const engine::Clue& c) { return c.mark == engine::Mark::No && demoted.count({c.col, c.row}); });
    return clues;
}

} // namespace

bool ComposerStarted(const ComposerForm& composer) {
    return composer.AttrCount >= 2 && composer.AttrCount <= 7 && composer.RecCount >= 1 && composer.RecCount <= 9;
}

std::vector<engine::Clue> ComposerClues(const ComposerForm& composer) {
    std::vector<engine::Clue> clues;
    if (!ComposerStarted(composer)) return clues;
    const int A = composer.AttrCount, R = composer.RecCount, last = (A - 1) * R;
    for (int row = 1; row <= last; ++row)
        for (int col = 1; col <= last; ++col) {
            if (!engine::IsTriangleCell(A, R, col, row)) continue;
            const std::string& m = composer.LogicGrid().Cell(col, row);
            if (m == "NE") clues.push_back({col, row, engine::Mark::No});
            if (m == "DA") clues.push_back({col, row, engine::Mark::Yes});
        }
    if (!composer.ListingMode) return clues;
    for (const engine::Clue& c : PickedByTheProof(composer))
        if (std::none_of(clues.begin(), clues.end(), [&](const engine::Clue& k) { return k.col == c.col && k.row == c.row; }))
            clues.push_back(c);
    std::sort(clues.begin(), clues.end(), [](const engine::Clue& a, const engine::Clue& b) {
        return engine::RowThenColumn({a.col, a.row}, {b.col, b.row});
    });
    return clues;
}

std::vector<engine::PuzzleClue> WholeComposition(const ComposerForm& composer) {
    std::vector<engine::PuzzleClue> clues;
    for (const engine::Clue& c : ComposerClues(composer)) clues.push_back(engine::PuzzleClue::FromCell(c));
    if (ComposerStarted(composer)) clues.insert(clues.end(), composer.Relational.begin(), composer.Relational.end());
    return clues;
}

} // namespace puzzle
