// The solver's contradiction check and transitive entry routines.
#include "Layout.h"
#include "Text.h"
#include "Unit2.h"
#include "Unit3.h"

#include <cstdint>

namespace puzzle {

// The body is copied into checkCopy and classified in the same pass (no-mark, yes-mark or
// neither); the block lines are then counted on the classes, so each cell is read once.
bool ContradictionCheck(const StringGrid& grid, int A, int R, std::string (&checkCopy)[64][64]) {
    const int last = (A - 1) * R;
    if (A < 2 || R < 1 || last > 63) return false;

    enum : std::uint8_t { Neither = 0, No = 1, Yes = 2 };
    std::uint8_t kind[64][64]; // [column][row], 1..last used
    for (int c = 1; c <= last; ++c)
        for (int r = 1; r <= last; ++r) {
            const std::string& m = grid.Cell(c, r);
            checkCopy[c][r] = m;
            kind[c][r] = IsNoMark(m) ? No : IsYesMark(m) ? Yes : Neither;
        }

    bool contradiction = false;
    for (int i = 0; i <= A - 2; ++i)
        for (int j = 0; j <= A - 2; ++j) {
            const int c0 = i * R, r0 = j * R;
            for (int k = 1; k <= R; ++k) { // the block's columns
                int no = 0, yes = 0;
                for (int l = 1; l <= R; ++l) {
                    no += kind[c0 + k][r0 + l] == No;
                    yes += kind[c0 + k][r0 + l] == Yes;
                }
                if (no == R || yes > 1) contradiction = true;
            }
            for (int l = 1; l <= R; ++l) { // the block's rows
                int no = 0, yes = 0;
                for (int k = 1; k <= R; ++k) {
                    no += kind[c0 + k][r0 + l] == No;
                    yes += kind[c0 + k][r0 + l] == Yes;
                }
                if (no == R || yes > 1) contradiction = true;
            }
        }
    return contradiction;
}

TransitiveResult TransitiveTarget(int A, int R, int c1, int r1, int c2, int r2) {
    if (R <= 0) return {};
    const int bc1 = (c1 - 1) / R, ic1 = (c1 - 1) % R + 1, br1 = (r1 - 1) / R, ir1 = (r1 - 1) % R + 1;
    const int bc2 = (c2 - 1) / R, ic2 = (c2 - 1) % R + 1, br2 = (r2 - 1) / R, ir2 = (r2 - 1) % R + 1;

    if ((bc1 == bc2 && br1 == br2) || bc1 + br1 > A - 2 || bc2 + br2 > A - 2) return {};
    if (c1 == c2) { // the two share the column's value
        if (r1 < r2) return {true, (A - 1 - br2) * R + ir2, r1};
        if (r2 < r1) return {true, (A - 1 - br1) * R + ir1, r2};
        return {};
    }
    if (r1 == r2) { // the two share the row's value
        if (c1 < c2) return {true, c1, (A - 1 - bc2) * R + ic2};
        return {true, c2, (A - 1 - bc1) * R + ic1};
    }
    if (r1 < r2 && br2 == A - 1 - bc1 && ir2 == ic1) return {true, c2, r1}; // second row = first column
    if (r2 < r1 && br1 == A - 1 - bc2 && ir1 == ic2) return {true, c1, r2}; // first row = second column
    return {};
}

void TransitiveEntry(TForm3& s) {
    const TransitiveResult t =
        TransitiveTarget(s.AttrCount, s.RecCount, s.FirstCol, s.FirstRow, s.ClickCol, s.ClickRow);
    if (!t.found) return;
    if (!IsOpen(s.StringGrid3.Cell(t.col, t.row))) return;
    const std::string m1 = s.StringGrid3.Cell(s.FirstCol, s.FirstRow);
    const std::string m2 = s.StringGrid3.Cell(s.ClickCol, s.ClickRow);

    const char* mark = nullptr;
    if (IsYesMark(m1) && IsYesMark(m2))
        mark = "da";
    else if ((IsYesMark(m1) && IsNoMark(m2)) || (IsNoMark(m1) && IsYesMark(m2)))
        mark = "ne";
    if (!mark) return;

    s.StringGrid3.SetCell(t.col, t.row, mark);
    if (t.col >= 0 && t.row >= 0 && t.col < 64 && t.row < 64)
        s.MarkLevel[t.col][t.row] = static_cast<std::int8_t>(s.AssumeLevel);

    // The target, then the first cell after ") ker ", then the second after ") and ".
    const int R = s.RecCount;
    const auto name = [&](const std::string& m, int col, int row) {
        return NameCell(m, s.StringGrid1, s.StringGrid2, col, row, R);
    };
    const std::string tail = " " + name(mark, t.col, t.row) + ") ker " + name(m1, s.FirstCol, s.FirstRow) + ") and " +
                             name(m2, s.ClickCol, s.ClickRow) + ")";
    s.WriteStepLine(tail);
}

} // namespace puzzle
