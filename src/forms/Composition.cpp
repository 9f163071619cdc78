#include "forms/Composition.h"

#include "engine/ExactSolver.h"
#include "forms/Layout.h"
#include "forms/MainUnit.h"
#include "forms/ProofWords.h"
#include "forms/Text.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

namespace puzzle {

namespace {

// What a proof line says after its number of a cell: a picked no, a picked yes, a demoted no.
enum Says { PickedNo, PickedYes, Demoted };
using ProofNames = std::unordered_map<std::string, std::vector<std::pair<engine::Clue, Says>>>;

// Every cell's proof line text after its number for each of the three, for the composer's
// labels and counts. They are made for every cell of the grid and are kept for the labels they
// were made from (known by their content stamps), as are the last few proofs read with them:
// each refresh of the composer reads the composition, and undo and redo of a listing go back
// and forth between two proofs of 1500 lines.
struct NamesKey {
    std::uint64_t columnLabels = 0, rowLabels = 0;
    int A = 0, R = 0;
    bool operator==(const NamesKey&) const = default;
};

const ProofNames& ProofNamesOf(const ComposerForm& composer, const NamesKey& key) {
    thread_local std::optional<std::pair<NamesKey, ProofNames>> kept;
    if (kept && kept->first == key) return kept->second;
    const int A = composer.AttrCount, R = composer.RecCount, last = (A - 1) * R;
    ProofNames lines;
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
    kept.emplace(key, std::move(lines));
    return kept->second;
}

// The clues that the proof names as picked, before the pane's first listing line.
std::vector<engine::Clue> PickedByTheProof(const ComposerForm& composer) {
    const NamesKey key{composer.ColumnLabels().CellsStamp(), composer.RowLabels().CellsStamp(), composer.AttrCount,
                       composer.RecCount};
    const LogPane& pane = composer.Proof();
    struct Read {
        NamesKey names;
        std::uint64_t proof;
        std::vector<engine::Clue> clues;
    };
    thread_local std::vector<Read> read; // the newest last
    for (const Read& r : read)
        if (r.names == key && r.proof == pane.LinesStamp()) return r.clues;
    const ProofNames& lines = ProofNamesOf(composer, key);
    std::set<std::pair<int, int>> picked, demoted;
    std::vector<engine::Clue> clues;
    for (int i = 1; i < pane.Count(); ++i) {
        const std::string_view line = std::string_view(pane.Lines()[static_cast<std::size_t>(i)]).substr(0, MaxTextLength);
        if (line.substr(0, words::Listing.size()) == words::Listing) break;
        // "N.  " before the text.
        const std::size_t dot = line.find(". ");
        if (dot == std::string::npos) continue;
        const auto found = lines.find(std::string(line.substr(std::min(line.size(), dot + 3))));
        if (found == lines.end() || found->second.size() != 1) continue; // a name of several cells tells none
        const auto& [clue, says] = found->second.front();
        if (says == Demoted) demoted.emplace(clue.col, clue.row);
        else if (picked.emplace(clue.col, clue.row).second) clues.push_back(clue);
    }
    std::erase_if(clues, [&](const engine::Clue& c) { return c.mark == engine::Mark::No && demoted.count({c.col, c.row}); });
    if (read.size() == 4) read.erase(read.begin());
    read.push_back({key, pane.LinesStamp(), clues});
    return clues;
}

// The solution whose attribute-0 pairings are given: value of attribute a in record r is
// valueOf[a][r]; empty when some attribute's values are not a permutation.
engine::Solution FromPairings(int A, int R, const std::vector<std::vector<int>>& valueOf) {
    engine::Solution s(static_cast<std::size_t>(R), std::vector<int>(static_cast<std::size_t>(A)));
    for (int a = 1; a < A; ++a) {
        std::vector<bool> used(static_cast<std::size_t>(R));
        for (int r = 0; r < R; ++r) {
            const int v = valueOf[a][r];
            if (v < 0 || v >= R || used[v]) return {};
            used[v] = true;
            s[r][a] = v;
        }
    }
    for (int r = 0; r < R; ++r) s[r][0] = r;
    return s;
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

engine::Solution ComposerHiddenSolution(const ComposerForm& composer) {
    if (!ComposerStarted(composer)) return {};
    const int A = composer.AttrCount, R = composer.RecCount;
    std::vector<std::vector<int>> valueOf(static_cast<std::size_t>(A), std::vector<int>(static_cast<std::size_t>(R), -1));
    if (!composer.ListingMode) {
        // Row block 0 pairs every other attribute with attribute 0.
        for (int a = 1; a < A; ++a)
            for (int v = 0; v < R; ++v)
                for (int r = 0; r < R; ++r) {
                    const std::string& m = composer.LogicGrid().Cell(ColumnOf(a, v, R), RowOf(0, r, A, R));
                    if (m == "Y" || IsYesMark(m)) valueOf[a][r] = valueOf[a][r] == -1 ? v : R; // twice: no solution
                }
        engine::Solution s = FromPairings(A, R, valueOf);
        if (!s.empty()) return s;
        for (auto& row : valueOf) std::fill(row.begin(), row.end(), -1);
    }
    if (composer.Mainform == nullptr) return {};
    // Value v of attribute a goes with value PermTable[a-1][v] of attribute 0, as "zacni" marks it.
    for (int a = 1; a < A; ++a)
        for (int v = 0; v < R; ++v) {
            const int r = composer.Mainform->PermTable[a - 1][v];
            if (r >= 0 && r < R) valueOf[a][r] = valueOf[a][r] == -1 ? v : R;
        }
    return FromPairings(A, R, valueOf);
}

std::vector<engine::PuzzleClue> WholeComposition(const ComposerForm& composer) {
    std::vector<engine::PuzzleClue> clues;
    if (!ComposerStarted(composer)) return clues;
    clues = composer.Relational;
    for (const engine::Clue& c : ComposerClues(composer)) clues.push_back(engine::PuzzleClue::FromCell(c));
    return clues;
}

engine::Puzzle RelationalPuzzle(const ComposerForm& composer) {
    engine::Puzzle puzzle;
    puzzle.attributes = composer.AttrCount;
    puzzle.records = composer.RecCount;
    if (composer.Mainform != nullptr) {
        const auto& numbers = composer.Mainform->AttrNumbers;
        bool fit = numbers.size() == static_cast<std::size_t>(puzzle.attributes);
        for (const auto& n : numbers) fit = fit && (n.empty() || n.size() == static_cast<std::size_t>(puzzle.records));
        if (fit) puzzle.numbers = numbers;
    }
    puzzle.clues = composer.Relational;
    return puzzle;
}

std::vector<engine::Clue> CellCluesAsPicked(const ComposerForm& composer) {
    const std::vector<engine::Clue> onGrid = ComposerClues(composer);
    std::vector<engine::Clue> clues;
    const auto has = [](const std::vector<engine::Clue>& list, const engine::Clue& c) {
        return std::find(list.begin(), list.end(), c) != list.end();
    };
    for (const engine::Clue& c : PickedByTheProof(composer))
        if (has(onGrid, c) && !has(clues, c)) clues.push_back(c);
    for (const engine::Clue& c : onGrid)
        if (!has(clues, c)) clues.push_back(c);
    return clues;
}

} // namespace puzzle
