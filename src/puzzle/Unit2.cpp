#include "Unit2.h"

#include "Layout.h"
#include "MainUnit.h"
#include "Text.h"
#include "Unit3.h"

namespace puzzle {

namespace {

const std::string kNoText;

// A candidate is a cell still undecided: open, or a yes-cell of the hidden solution not yet decided.
bool IsSolutionCell(const std::string& m) { return m.size() == 1 && m[0] == 'Y'; }
bool IsCandidate(const std::string& m) { return m.size() == 1 && (m[0] == ' ' || m[0] == 'Y'); }
// Excluded cells hold a given or a derived no.
bool IsExcluded(const std::string& m) { return IsNoMark(m); }
bool IsGivenNo(const std::string& m) { return m.size() == 2 && m[0] == 'N' && m[1] == 'E'; }
bool IsGivenYes(const std::string& m) { return m.size() == 2 && m[0] == 'D' && m[1] == 'A'; }

// The R cells that pair one fixed value with the values 1..R of a third attribute, running along
// a grid row or down a grid column: position x (1..R) is the cell (col + x*dcol, row + x*drow).
struct CellRun {
    int col, row, dcol, drow;
};
CellRun AlongRow(int row, int firstCol) { return {firstCol - 1, row, 1, 0}; }
CellRun DownColumn(int col, int firstRow) { return {col, firstRow - 1, 0, 1}; }

// True when no value of the third attribute is left for both: at every position at least one of
// the two cells is excluded.
bool NoValueLeftForBoth(const StringGrid& grid, int R, CellRun a, CellRun b) {
    for (int x = 1; x <= R; ++x)
        if (!IsExcluded(grid.Cell(a.col + x * a.dcol, a.row + x * a.drow)) &&
            !IsExcluded(grid.Cell(b.col + x * b.dcol, b.row + x * b.drow)))
            return false;
    return true;
}

// The complement rule's test for the cell at row position k and column position l of block (c, r):
// some third attribute has no value left that could go with both of the cell's values.
bool IsCutOff(const StringGrid& grid, int A, int R, int c, int r, int k, int l) {
    const int col = c * R + l;
    const int row = r * R + k;
    // Attributes of the column blocks left of c; row block A-1-c stands for the column attribute.
    for (int m = 1; m <= c; ++m)
        if (NoValueLeftForBoth(grid, R, AlongRow(row, (m - 1) * R + 1), AlongRow((A - 1 - c) * R + l, (m - 1) * R + 1)))
            return true;
    // Attributes of the column blocks right of c that still meet row block r inside the triangle.
    for (int m = 1; m <= A - 2 - c - r; ++m)
        if (NoValueLeftForBoth(grid, R, AlongRow(row, (c + m) * R + 1), DownColumn(col, (A - 1 - c - m) * R + 1)))
            return true;
    // Attributes of the row blocks above r; column block A-1-r stands for the row attribute.
    for (int m = 1; m <= r; ++m)
        if (NoValueLeftForBoth(grid, R, DownColumn((A - 1 - r) * R + k, (m - 1) * R + 1), DownColumn(col, (m - 1) * R + 1)))
            return true;
    return false;
}

} // namespace

TForm2::TForm2() : StringGrid1(5, 5), StringGrid2(5, 5, 85), StringGrid3(5, 5) {
    StringGrid1.Enabled = false;
    StringGrid2.Enabled = false;
    StringGrid3.FixedCols = 1;
    StringGrid3.FixedRows = 1;
    StringGrid3.Left = 88;
}

// "zacni" -------------------------------------------------------------------------------------

void TForm2::Button1Click() {
    Memo1.Clear();
    Memo1.Add("  ");
    AttrCount = Mainform->AttrCount;
    RecCount = Mainform->RecCount;
    Edit1.Text = IntToStr(AttrCount);
    Edit2.Text = IntToStr(RecCount);
    ListNo = 0;
    ClampCounts(AttrCount, RecCount);
    const int A = AttrCount, R = RecCount;

    const GridSizes sizes = ComputeSizes(A, R, 380);
    GridSize = sizes.GridSize;
    CellHeight = sizes.CellHeight;
    CellWidth = sizes.CellWidth;
    OpenCount = static_cast<std::int16_t>((A - 1) * A / 2 * R * R);
    GridChanged = false;
    SizeGrids(StringGrid3, StringGrid1, StringGrid2, A, R, sizes);
    StepCount = 0;
    ListingMode = false;
    SwitchLabelFont(StringGrid1, A, R);
    WriteHeaders(StringGrid3, A, R);
    FillBody(StringGrid3, A, R);

    // The hidden solution in row block 0: value v of attribute a goes with value PermTable[a-1][v]
    // of attribute 0. An entry for which row block 0 has no row marks nothing.
    for (int a = 1; a <= A - 1; ++a)
        for (int v = 0; v <= R - 1; ++v) {
            const int w = Mainform->PermTable[a - 1][v];
            if (w >= 0 && w <= R - 1) StringGrid3.SetCell((a - 1) * R + v + 1, w + 1, "Y");
        }

    CopyLabels(StringGrid1, StringGrid2, A, R, Mainform->StringGrid2);

    // Closure: row block n (attribute y = A-n) is completed from the pivot row block n-1. Value q-1
    // of x (column block m) and value p-1 of y get a "Y" when one pivot value s has a "Y" both in
    // x's column and in y's column (column block A-n-1).
    StringGrid& grid = StringGrid3;
    for (int n = 1; n <= A - 2; ++n)
        for (int m = 0; m <= A - n - 2; ++m)
            for (int p = 1; p <= R; ++p)
                for (int q = 1; q <= R; ++q)
                    for (int s = 1; s <= R; ++s)
                        if (IsSolutionCell(grid.Cell(m * R + q, (n - 1) * R + s)) &&
                            IsSolutionCell(grid.Cell((A - n - 1) * R + p, (n - 1) * R + s)))
                            grid.SetCell(m * R + q, n * R + p, "Y");
}

// Proof lines and rules -----------------------------------------------------------------------

void TForm2::WriteProofLine(std::int16_t col, std::int16_t row, const std::string& mark, const std::string& reason) {
    const std::int16_t number = Low16(StepCount + 1);
    Memo1.Add(IntToStr(number) + ". ");
    StepCount = number;
    Memo1.Put(StepCount, Memo1.Get(StepCount) + " " + NameCell(mark, StringGrid1, StringGrid2, col, row, RecCount) +
                             ")- " + reason + ";");
}

void TForm2::DeriveNoAfterYes() {
    const int R = RecCount;
    StringGrid& grid = StringGrid3;
    // Down the picked cell's column within its block, then along its row within its block.
    const int firstRow = (ClickRow - 1) / R * R + 1;
    for (int g = firstRow; g <= firstRow + R - 1; ++g) {
        const std::string& mark = grid.Cell(ClickCol, g);
        if (IsOpen(mark)) {
            grid.SetCell(ClickCol, g, "ne");
            OpenCount = Low16(OpenCount - 1);
            WriteProofLine(Low16(ClickCol), Low16(g), "ne", "izpel. ne");
        } else if (IsGivenNo(mark)) {
            grid.SetCell(ClickCol, g, "ne");
            WriteProofLine(Low16(ClickCol), Low16(g), "ne", "ZAMENJAVA NE v ne");
        }
    }
    const int firstCol = (ClickCol - 1) / R * R + 1;
    for (int h = firstCol; h <= firstCol + R - 1; ++h) {
        const std::string& mark = grid.Cell(h, ClickRow);
        if (IsOpen(mark)) {
            grid.SetCell(h, ClickRow, "ne");
            OpenCount = Low16(OpenCount - 1);
            WriteProofLine(Low16(h), Low16(ClickRow), "ne", "izpel. ne");
        } else if (IsGivenNo(mark)) {
            grid.SetCell(h, ClickRow, "ne");
            WriteProofLine(Low16(h), Low16(ClickRow), "ne", "ZAMENJAVA NE v ne");
        }
    }
}

void TForm2::DeriveYes() {
    if (OpenCount <= 0 || !GridChanged) return;
    GridChanged = false;
    const int A = AttrCount, R = RecCount;
    StringGrid& grid = StringGrid3;
    for (int r = 0; r <= A - 2; ++r)
        for (int c = 0; c <= A - 2 - r; ++c) {
            // A block row whose only candidate is the solution cell: that cell is yes, and the
            // open cells of its column in the block are no.
            for (int k = 1; k <= R; ++k) {
                const int g = r * R + k;
                int candidates = 0, h = 0;
                for (int col = c * R + 1; col <= c * R + R; ++col)
                    if (IsCandidate(grid.Cell(col, g))) {
                        ++candidates;
                        h = col;
                    }
                if (candidates != 1 || !IsSolutionCell(grid.Cell(h, g))) continue;
                grid.SetCell(h, g, "da");
                OpenCount = Low16(OpenCount - 1);
                WriteProofLine(Low16(h), Low16(g), "da", "IZPELJAVA da");
                for (int n = 1; n <= R; ++n)
                    if (IsOpen(grid.Cell(h, r * R + n))) {
                        grid.SetCell(h, r * R + n, "ne");
                        OpenCount = Low16(OpenCount - 1);
                        WriteProofLine(Low16(h), Low16(r * R + n), "ne", "IZPELJAVA ne");
                        GridChanged = true;
                    }
            }
            // Likewise a block column whose only candidate is the solution cell; the open cells
            // of its row in the block are no.
            for (int k = 1; k <= R; ++k) {
                const int h = c * R + k;
                int candidates = 0, g = 0;
                for (int row = r * R + 1; row <= r * R + R; ++row)
                    if (IsCandidate(grid.Cell(h, row))) {
                        ++candidates;
                        g = row;
                    }
                if (candidates != 1 || !IsSolutionCell(grid.Cell(h, g))) continue;
                grid.SetCell(h, g, "da");
                OpenCount = Low16(OpenCount - 1); // counted with the write, before a line that may not fit
                WriteProofLine(Low16(h), Low16(g), "da", "IZPELJAVA da");
                for (int n = 1; n <= R; ++n)
                    if (IsOpen(grid.Cell(c * R + n, g))) {
                        grid.SetCell(c * R + n, g, "ne");
                        OpenCount = Low16(OpenCount - 1);
                        WriteProofLine(Low16(c * R + n), Low16(g), "ne", "IZPELJAVA ne");
                        GridChanged = true;
                    }
            }
        }
}

void TForm2::DeriveComplement() {
    GridChanged = false;
    const int A = AttrCount, R = RecCount;
    StringGrid& grid = StringGrid3;
    for (int r = 0; r <= A - 2; ++r)
        for (int c = 0; c <= A - 2 - r; ++c)
            for (int k = 1; k <= R; ++k)
                for (int l = 1; l <= R; ++l) {
                    const int col = c * R + l, row = r * R + k;
                    // Only an open cell can be decided, so the test is made for open cells only.
                    if (!IsOpen(grid.Cell(col, row)) || !IsCutOff(grid, A, R, c, r, k, l)) continue;
                    grid.SetCell(col, row, "ne");
                    // Counted with the write, before a proof line that may not fit the pane.
                    OpenCount = Low16(OpenCount - 1);
                    Mainform->RaiseComplementCount();
                    WriteProofLine(Low16(col), Low16(row), "ne", "KOMPLEMENT");
                    GridChanged = true;
                }
}

void TForm2::DerivationLoop() {
    // Goes on while either pass of an iteration decided a cell. The yes pass acts (and clears the
    // flag) only while cells are open; the complement pass always clears it first.
    while (GridChanged) {
        const bool yesPassRuns = OpenCount > 0;
        DeriveYes();
        const bool yesPassDecided = yesPassRuns && GridChanged;
        DeriveComplement();
        if (yesPassDecided) GridChanged = true;
    }
}

// Clue picking and listing --------------------------------------------------------------------

void TForm2::StringGrid3MouseUp(MouseButton, ShiftState, int col, int row) {
    ClickCol = col;
    ClickRow = row;
    // Only the cells the grid shows count; a release on no cell reads nothing.
    const bool onGrid = col >= 0 && row >= 0 && col < GridSize && row < GridSize;
    const auto markAt = [&]() -> const std::string& { return onGrid ? StringGrid3.Cell(col, row) : kNoText; };

    if (OpenCount > 0 && AttrCount > 2) DeriveComplement();

    if (OpenCount > 0) {
        if (IsOpen(markAt())) {
            StringGrid3.SetCell(col, row, "NE");
            OpenCount = Low16(OpenCount - 1);
            GridChanged = true;
            WriteProofLine(Low16(col), Low16(row), "NE", "IZBRANO");
            DerivationLoop();
        }
        if (IsSolutionCell(markAt())) {
            StringGrid3.SetCell(col, row, "DA");
            OpenCount = Low16(OpenCount - 1);
            WriteProofLine(Low16(col), Low16(row), "DA", "IZBRANO");
            DeriveNoAfterYes();
            GridChanged = true;
            DerivationLoop();
        }
    }

    // The listing step: a clue released on in listing mode joins the current condition line.
    if (!ListingMode || OpenCount != 0) return;
    const std::string& mark = markAt();
    if (!IsGivenNo(mark) && !IsGivenYes(mark)) return;
    const std::string clue = mark;
    StringGrid3.SetCell(col, row, OpenMark);
    Memo1.Put(StepCount, Memo1.Get(StepCount) + " " + NameCell(clue, StringGrid1, StringGrid2, col, row, RecCount) +
                             "), ");
    Edit3.Text = IntToStr(static_cast<long long>(StrToInt(Edit3.Text)) - 1);
}

void TForm2::Button2Click() {
    if (OpenCount != 0) return;
    Memo1.Add("POGOJI");
    StepCount = Low16(StepCount + 1);
    ListingMode = true;
    const int A = AttrCount, R = RecCount;
    int cleared = 0;
    for (int c = 0; c <= A - 2; ++c)
        for (int r = 0; r <= A - 2 - c; ++r)
            for (int l = 1; l <= R; ++l)
                for (int k = 1; k <= R; ++k) {
                    const std::string& mark = StringGrid3.Cell(c * R + l, r * R + k);
                    if (IsGivenNo(mark) || IsGivenYes(mark)) continue;
                    StringGrid3.SetCell(c * R + l, r * R + k, OpenMark);
                    ++cleared;
                }
    Edit3.Text = IntToStr((A - 1) * A / 2 * R * R - cleared);
}

void TForm2::Button3Click() {
    const std::int16_t number = Low16(ListNo + 1);
    Memo1.Add(IntToStr(number) + ". ");
    ListNo = number;
    StepCount = Low16(StepCount + 1);
}

} // namespace puzzle
