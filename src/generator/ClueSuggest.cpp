#include "generator/ClueSuggest.h"

#include "forms/Layout.h"
#include "forms/MainUnit.h"
#include "forms/Unit2.h"

namespace generator {

std::optional<ClueBoard> ComposerBoard(const puzzle::ComposerForm& composer) {
    const int A = composer.AttrCount, R = composer.RecCount;
    if (A < 2 || A > ClueBoard::MaxAttributes || R < 1 || R > ClueBoard::MaxRecords) return std::nullopt;
    const puzzle::StringGrid& grid = composer.LogicGrid();
    const auto isSolution = [](const std::string& m) { return m == "Y" || puzzle::IsYesMark(m); };
    // The hidden solution as row block 0 shows it: one solution cell in each column of each block.
    std::vector<std::vector<int>> partner(static_cast<std::size_t>(A), std::vector<int>(static_cast<std::size_t>(R), 0));
    for (int a = 1; a < A; ++a)
        for (int v = 0; v < R; ++v)
            for (int w = 0; w < R; ++w)
                if (isSolution(grid.Cell(engine::ColumnOf(a, v, R), w + 1))) partner[a][v] = w;
    ClueBoard board(A, R, partner);
    const int last = (A - 1) * R;
    for (int col = 1; col <= last; ++col)
        for (int row = 1; row <= last; ++row) {
            if (!engine::IsTriangleCell(A, R, col, row)) continue;
            const std::string& m = grid.Cell(col, row);
            // Every block must hold the solution that row block 0 gives, and no no on it.
            if (isSolution(m) != board.IsSolution({col, row}) || (puzzle::IsNoMark(m) && board.IsSolution({col, row})))
                return std::nullopt;
            if (puzzle::IsNoMark(m) || puzzle::IsYesMark(m)) board.Assume({col, row}, puzzle::IsYesMark(m));
        }
    return board;
}

void PickThroughComposer(puzzle::ComposerForm& composer, const std::vector<Cell>& cells) {
    for (const Cell& c : cells) composer.Pick(c.col, c.row);
}

std::optional<SuggestStart> PrepareSuggest(puzzle::ComposerForm& composer) {
    if (composer.OpenCount <= 0 || composer.ListingMode) return std::nullopt;
    std::optional<ClueBoard> board = ComposerBoard(composer);
    if (!board) return std::nullopt;
    return SuggestStart{*board, static_cast<std::uint32_t>(composer.Mainform->Random.Random(SeedRange))};
}

bool Suggest(puzzle::ComposerForm& composer, const SearchOptions& options, SearchControl* control) {
    const std::optional<SuggestStart> start = PrepareSuggest(composer);
    if (!start) return false;
    const std::optional<std::vector<Cell>> picks = ProposeClues(start->board, start->seed, options, control);
    if (!picks) return false;
    FinishWith(composer, *picks);
    return true;
}

std::vector<Cell> FinishWith(puzzle::ComposerForm& composer, const std::vector<Cell>& picks) {
    std::vector<Cell> made = picks;
    PickThroughComposer(composer, picks);
    // The board is tested to decide what the handler decides; should they ever differ, the
    // composition is still finished, by greedy picks on what the handler left open.
    for (int guard = 0; composer.OpenCount > 0 && guard < 10000; ++guard) {
        const std::optional<ClueBoard> board = ComposerBoard(composer);
        if (!board) break;
        const std::optional<std::vector<Cell>> more = ProposeClues(*board, 1, {1, 0});
        if (!more || more->empty()) break;
        PickThroughComposer(composer, {more->front()});
        made.push_back(more->front());
    }
    return made;
}

} // namespace generator
