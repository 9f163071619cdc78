// The solver's contradiction check and transitive entry routines.
#include "forms/Layout.h"
#include "forms/ProofWords.h"
#include "engine/Rules.h"
#include "forms/Text.h"
#include "forms/Unit2.h"
#include "forms/Unit3.h"

#include <cstdint>

namespace puzzle {

// Both checks fill checkCopy from the grid's body and leave the verdict to the engine: one builds
// its board during the copying, the other takes the caller's. The transitive entry passes the
// solver's two picks to the engine, and a decision goes into the grid, the level table and the
// proof.
bool ContradictionCheck(const StringGrid& grid, int A, int R, std::string (&checkCopy)[64][64]) {
    // Each cell is read once: copied, and its mark taken for the board.
    const engine::Board board = engine::Board::Read(A, R, [&](int c, int r) {
        const std::string& text = grid.Cell(c, r);
        checkCopy[c][r] = text;
        return engine::MarkOf(text);
    });
    return engine::FindContradiction(board).has_value();
}

bool ContradictionCheck(const StringGrid& grid, const engine::Board& board, std::string (&checkCopy)[64][64]) {
    const int last = board.Last();
    // The body starts at 1, after the headers; with 7 and 9 as the largest counts it ends at
    // (7-1)*9 = 54, inside the table.
    for (int c = 1; c <= last; ++c)
        for (int r = 1; r <= last; ++r) checkCopy[c][r] = grid.Cell(c, r);
    return engine::FindContradiction(board).has_value();
}

void TransitiveEntry(TForm3& s) {
    const auto d = engine::Transitive(s.CurrentBoard(), {s.FirstCol, s.FirstRow}, {s.ClickCol, s.ClickRow});
    // Without a decision nothing is written; EntryStep still ends the entry.
    if (!d) return;
    // Copied before PutMark, so the proof quotes both marks as the rule saw them.
    const std::string m1 = s.StringGrid3.Cell(s.FirstCol, s.FirstRow);
    const std::string m2 = s.StringGrid3.Cell(s.ClickCol, s.ClickRow);
    const std::string& mark = engine::TextOf(d->mark);
    const int col = d->cell.col, row = d->cell.row;

    s.PutMark(col, row, mark);
    // "obnovi" blanks marks above the current level: one entered at level 2 goes once AssumeLevel
    // is 1.
    if (col >= 0 && row >= 0 && col < 64 && row < 64) s.MarkLevel[col][row] = static_cast<std::int8_t>(s.AssumeLevel);

    // The target, then the first cell after ") ker ", then the second after ") and ".
    const int R = s.RecCount;
    const auto name = [&](const std::string& m, int c, int r) {
        return NameCell(m, s.StringGrid1, s.StringGrid2, c, r, R);
    };
    // NameCell leaves its parenthesis open, so each name is closed here.
    const std::string tail = " " + name(mark, col, row) + ")" + words::Because + name(m1, s.FirstCol, s.FirstRow) + ") and " +
                             name(m2, s.ClickCol, s.ClickRow) + ")";
    s.WriteStepLine(tail);
}

} // namespace puzzle
