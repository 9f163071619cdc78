#include "forms/Unit3.h"

#include "forms/Composition.h"
#include "forms/LogFile.h"
#include "forms/Layout.h"
#include "forms/MainUnit.h"
#include "engine/Rules.h"
#include "forms/Text.h"
#include "forms/SolverMoves.h"
#include "forms/Unit2.h"

#include <algorithm>

namespace puzzle {

namespace {

constexpr std::size_t MaxStars = 10;

// " " followed by one "*" per open level, cut to MaxStars characters.
std::string StarsFor(int level) {
    std::string stars(1, ' ');
    if (level > 0) stars.append(std::min<std::size_t>(static_cast<std::size_t>(level), MaxStars - 1), '*');
    return stars;
}

bool InTables(int col, int row) { return col >= 0 && row >= 0 && col < 64 && row < 64; }

// A cell counts as yes-marked for the listing when its first two characters are "DA" or "da".
bool ListsAsYes(const std::string& m) {
    return m.size() >= 2 && ((m[0] == 'D' && m[1] == 'A') || (m[0] == 'd' && m[1] == 'a'));
}

// The mark that a move writes is remembered with the level open at that moment.
void Record(TForm3& f, int col, int row, const std::string& mark) {
    if (!InTables(col, row)) return;
    f.MarkCopy[col][row] = mark;
    f.MarkLevel[col][row] = static_cast<std::int8_t>(f.AssumeLevel);
}

// Pushes the clicked cell and opens the next assumption level.
void OpenLevel(TForm3& f) {
    f.AssumeTop = Low16(f.AssumeTop + 1);
    f.AssumeCols[f.AssumeTop] = static_cast<std::uint8_t>(f.ClickCol);
    f.AssumeRows[f.AssumeTop] = static_cast<std::uint8_t>(f.ClickRow);
    f.AssumeLevel = Low16(f.AssumeLevel + 1);
    f.Edit7.Text = IntToStr(f.AssumeLevel);
    f.LevelStars = (f.LevelStars + "*").substr(0, MaxStars);
}

// " M(P,Q" for the cell (col, row) of the solver's grid.
std::string NameCell(const TForm3& f, const std::string& mark, int col, int row) {
    return " " + puzzle::NameCell(mark, f.StringGrid1, f.StringGrid2, col, row, f.RecCount);
}

// A move that writes `mark` into the open clicked cell, records it and writes its step line
// (" M(P,Q) word" or " M(P,Q" followed by the ending). Assumptions open a level in between.
void MarkClicked(TForm3& f, const std::string& mark, bool assume, const std::string& tailEnd) {
    f.PutMark(f.ClickCol, f.ClickRow, mark);
    Record(f, f.ClickCol, f.ClickRow, mark);
    if (assume) OpenLevel(f);
    f.WriteStepLine(NameCell(f, mark, f.ClickCol, f.ClickRow) + tailEnd);
}

// The transitive move: the first and the second pick of an entry.
void EntryStep(TForm3& f) {
    if (!f.EntryPending) {
        f.FirstCol = static_cast<std::int16_t>(f.ClickCol);
        f.Edit5.Text = "VPISI";
        f.FirstRow = static_cast<std::int16_t>(f.ClickRow);
        f.EntryPending = true;
    }
    if (f.ClickCol != f.FirstCol || f.ClickRow != f.FirstRow) {
        f.Edit5.Text = "NE VPISI";
        f.Edit4.Text = IntToStr(f.FirstCol);
        TransitiveEntry(f);
        f.EntryPending = false;
    }
}

// The end of a release: the contradiction line at level 0, the undo step above it.
void EndOfRelease(TForm3& f) {
    if (!ContradictionCheck(f.StringGrid3, f.CurrentBoard(), f.CheckCopy)) return;
    if (f.AssumeLevel == 0) {
        f.LevelStars = " ";
        f.WriteStepLine("PROTISLOVJE");
        return;
    }
    if (f.AssumeLevel < 0) return;

    f.Edit3.Color = clRed;
    f.Edit3.Text = "PROTIS.";
    f.AssumeLevel = Low16(f.AssumeLevel - 1);
    f.Edit7.Text = IntToStr(f.AssumeLevel);
    f.LevelStars = StarsFor(f.AssumeLevel);
    const int x = f.AssumeCols[f.AssumeTop];
    const int y = f.AssumeRows[f.AssumeTop];
    f.AssumeTop = Low16(f.AssumeTop - 1);

    // The opposite of the assumed mark. When the cell's remembered mark is neither (a transfer
    // rewrote the grid and a later move marked the cell again), the cell keeps its mark and the
    // line names it as it stands.
    static const std::string none;
    const std::string& copy = InTables(x, y) ? f.MarkCopy[x][y] : none;
    std::string mark;
    if (copy == "NE") {
        mark = "da";
        f.PutMark(x, y, mark);
    } else if (copy == "DA") {
        mark = "ne";
        f.PutMark(x, y, mark);
    } else {
        mark = f.StringGrid3.Cell(x, y);
    }
    f.WriteStepLine(NameCell(f, mark, x, y) + ") ker je  PROTISLOVJE");
}

} // namespace

TForm3::TForm3() : StringGrid1(5, 5), StringGrid2(5, 5, 85), StringGrid3(5, 5), StringGrid4(5, 5) {
    StringGrid1.Enabled = false;
    StringGrid2.Enabled = false;
    StringGrid3.FixedCols = 1;
    StringGrid3.FixedRows = 1;
    StringGrid3.Left = 88;
    StringGrid4.FixedCols = 1;
    StringGrid4.FixedRows = 1;
}

// "zacni" ------------------------------------------------------------------------------------

void TForm3::Button1Click() {
    AssumeTop = 0;
    AttrCount = Mainform->AttrCount;
    RecCount = Mainform->RecCount;
    AssumeLevel = 0;
    Edit7.Text = "0";
    LevelStars = " ";
    for (int c = 1; c <= 63; ++c)
        for (int r = 1; r <= 63; ++r) {
            MarkCopy[c][r] = OpenMark;
            MarkLevel[c][r] = -1;
        }
    Edit1.Text = IntToStr(AttrCount);
    Edit2.Text = IntToStr(RecCount);
    EntryPending = false;
    Clues.clear();
    CluesTransferred = false;
    Edit3.Text = "NEPROT.";
    Edit3.Color = clAqua;
    StepCount = 0;
    ClampCounts(AttrCount, RecCount);
    const int A = AttrCount, R = RecCount;

    const GridSizes sizes = ComputeSizes(A, R, 360);
    GridSize = sizes.GridSize;
    CellHeight = sizes.CellHeight;
    CellWidth = sizes.CellWidth;

    Memo1.Clear();
    Memo1.Add("DOKAZ");

    SizeGrids(StringGrid3, StringGrid1, StringGrid2, A, R, sizes);
    StringGrid4.Visible = false;
    SwitchLabelFont(StringGrid1, A, R);
    WriteHeaders(StringGrid3, A, R);
    FillBody(StringGrid3, A, R);
    CopyLabels(StringGrid1, StringGrid2, A, R, Mainform->StringGrid2);
}

// "prenos" -----------------------------------------------------------------------------------

void TForm3::Button2Click() {
    const int A = AttrCount, R = RecCount;
    const StringGrid& source = Form2->StringGrid3;
    for (int i = 1; i <= A - 1; ++i)
        for (int j = 1; j <= A - 1; ++j)
            for (int k = 1; k <= R; ++k)
                for (int l = 1; l <= R; ++l) {
                    const int col = (i - 1) * R + k, row = (j - 1) * R + l;
                    StringGrid3.SetCell(col, row, source.Cell(col, row));
                }
    // The clues to judge by are the whole composition: those the composer has listed as written
    // conditions are blank on its grid, and so on this one.
    Clues = GridClues(StringGrid3, A, R);
    if (Form2->AttrCount == A && Form2->RecCount == R && Form2->ListingMode) Clues = ComposerClues(*Form2);
    CluesTransferred = true;
}

// Step lines ---------------------------------------------------------------------------------
//
// StepCount is raised only once the new line is in the pane, so it stays the index of the
// pane's last line also when the pane is full and Add fails.

void TForm3::OpenStepLine() {
    const std::int16_t next = Low16(StepCount + 1);
    Memo1.Add(IntToStr(next) + ". " + LevelStars);
    StepCount = next;
}

void TForm3::AppendToStepLine(const std::string& text) { Memo1.Put(StepCount, Memo1.Get(StepCount) + text); }

void TForm3::WriteStepLine(const std::string& tail) {
    OpenStepLine();
    AppendToStepLine(tail);
}

// Rules --------------------------------------------------------------------------------------

const engine::Board& TForm3::CurrentBoard() {
    if (!ReleaseBoardReady) {
        ReleaseBoard = BoardOf(StringGrid3, AttrCount, RecCount);
        ReleaseBoardReady = InRelease;
    }
    return ReleaseBoard;
}

void TForm3::PutMark(int col, int row, const std::string& mark) {
    StringGrid3.SetCell(col, row, mark);
    if (ReleaseBoardReady) ReleaseBoard.Set(col, row, engine::MarkOf(mark));
}

void TForm3::ComplementCheck() {
    if (RecCount <= 0 || ClickCol < 1 || ClickRow < 1) return;
    if (const auto d = engine::Complement(CurrentBoard(), {ClickCol, ClickRow})) {
        PutMark(d->cell.col, d->cell.row, engine::TextOf(d->mark));
        Mainform->RaiseComplementCount();
    }
}

bool TForm3::YesCondition() {
    if (RecCount <= 0) return false;
    return engine::MeetsYesCondition(CurrentBoard(), {ClickCol, ClickRow});
}

void TForm3::EliminateAfterYes() {
    const int R = RecCount;
    const int c = ClickCol, r = ClickRow;
    if (R <= 0) return;
    OpenStepLine();
    for (const engine::Decision& d : engine::EliminationAfterYes(CurrentBoard(), {c, r})) {
        const std::string& no = engine::TextOf(d.mark);
        PutMark(d.cell.col, d.cell.row, no);
        Record(*this, d.cell.col, d.cell.row, no);
        AppendToStepLine(NameCell(*this, no, d.cell.col, d.cell.row) + "), ");
    }
    AppendToStepLine("ker je  " + NameCell("da(DA)", StringGrid1, StringGrid2, c, r, R) + "), ");
}

// A release over the logic grid ----------------------------------------------------------------

void TForm3::StringGrid3MouseUp(MouseButton button, ShiftState shift, int col, int row) {
    ClickCol = col;
    ClickRow = row;
    if (col < 0 || row < 0) return; // on no cell: nothing to do
    // The rules' board lives for this release only: other handlers write the grid as text.
    struct ReleaseScope {
        TForm3& f;
        explicit ReleaseScope(TForm3& form) : f(form) { f.InRelease = true, f.ReleaseBoardReady = false; }
        ~ReleaseScope() { f.InRelease = false, f.ReleaseBoardReady = false; }
    } scope(*this);
    LevelStars = StarsFor(AssumeLevel);

    const Gesture gesture{button, shift};
    const auto cell = [&]() -> const std::string& { return StringGrid3.Cell(ClickCol, ClickRow); };
    const auto holds = [&](CellNeeds needs) {
        switch (needs) {
        case CellNeeds::Open: return IsOpen(cell());
        case CellNeeds::YesMark: return IsYesMark(cell());
        case CellNeeds::Mark: return IsYesMark(cell()) || IsNoMark(cell());
        }
        return false;
    };
    // A 31st nested assumption is refused: the cell stays open and nothing is recorded.
    const auto stackHasRoom = [&] { return AssumeTop < MaxAssumptions; };

    for (const MoveEntry& m : SolverMoves) {
        if (!Tries(m, gesture) || !holds(m.needs) || (m.assumes && !stackHasRoom())) continue;
        switch (m.move) {
        case Move::GivenNo: MarkClicked(*this, "NE", false, ") DANO "); break;
        case Move::AssumeNo: MarkClicked(*this, "NE", true, ") PREDPOSTAVIMO"); break;
        case Move::Complement:
            ComplementCheck();
            if (cell() == "ne") {
                Record(*this, ClickCol, ClickRow, "ne");
                WriteStepLine(NameCell(*this, "ne", ClickCol, ClickRow) + ") Komplement ");
            }
            break;
        case Move::Elimination: EliminateAfterYes(); break;
        case Move::AssumeYes: MarkClicked(*this, "DA", true, ") PREDPOSTAVIMO"); break;
        case Move::GivenYes: MarkClicked(*this, "DA", false, ") DANO "); break;
        case Move::YesCondition:
            if (YesCondition()) MarkClicked(*this, "da", false, ") da-pogoj izpolnjen. ");
            break;
        case Move::Transitive: EntryStep(*this); break;
        }
    }
    EndOfRelease(*this);
}

// "obnovi" -----------------------------------------------------------------------------------

void TForm3::Button4Click() {
    Edit3.Text = "NEPROT.";
    Edit3.Color = clAqua;
    const int A = AttrCount, R = RecCount;
    for (int i = 0; i <= A - 2; ++i)
        for (int j = 0; j <= A - 2; ++j)
            for (int k = 1; k <= R; ++k)
                for (int l = 1; l <= R; ++l) {
                    const int x = i * R + k, y = j * R + l;
                    if (!InTables(x, y)) continue;
                    if (MarkLevel[x][y] > AssumeLevel) {
                        StringGrid3.SetCell(x, y, OpenMark);
                        MarkCopy[x][y] = OpenMark;
                    }
                }
}

// "shrani" -----------------------------------------------------------------------------------

void TForm3::Button3Click() {
    const int A = AttrCount, R = RecCount;
    Memo1.Add("RESITEV:");
    StepCount = Low16(StepCount + 1);
    for (int i = 1; i <= R; ++i) {
        Memo1.Add(IntToStr(i) + ". ");
        StepCount = Low16(StepCount + 1);
        Memo1.Put(StepCount, Memo1.Get(StepCount) + RowLabel(StringGrid2, i) + ", ");
        for (int j = 1; j <= A - 1; ++j)
            for (int k = 1; k <= R; ++k)
                if (ListsAsYes(StringGrid3.Cell((j - 1) * R + k, i)))
                    Memo1.Put(StepCount, Memo1.Get(StepCount) + StringGrid1.Cell(j - 1, k - 1) + ", ");
    }
    SaveToFile(Memo1, Edit6.Text);
}

} // namespace puzzle
