#include "forms/Unit2.h"

#include "engine/Derivation.h"
#include "forms/Layout.h"
#include "forms/MainUnit.h"
#include "forms/ProofWords.h"
#include "forms/Text.h"
#include "forms/Unit3.h"

namespace puzzle {

namespace {

const std::string kNoText;

bool IsSolutionCell(const std::string& m) { return m.size() == 1 && m[0] == 'Y'; }
bool IsGivenNo(const std::string& m) { return m.size() == 2 && m[0] == 'N' && m[1] == 'E'; }
bool IsGivenYes(const std::string& m) { return m.size() == 2 && m[0] == 'D' && m[1] == 'A'; }

// The reason a proof line gives for a decision of the composer's rules.
const std::string& ReasonOf(engine::Rule rule) {
    static const std::string none;
    switch (rule) {
    case engine::Rule::Pick: return words::Picked;
    case engine::Rule::NoAfterYes: return words::NoAfterYes;
    case engine::Rule::NoClueAfterYes: return words::Demoted;
    case engine::Rule::SoleCandidate: return words::SoleCandidate;
    case engine::Rule::NoBesideSoleCandidate: return words::NoBesideSoleCandidate;
    case engine::Rule::Complement: return words::Complement;
    default: return none;
    }
}

// Where the engine's decisions become the composer's: the cell's text, the main window's
// complement counter, then the proof line (which throws when the pane is full).
class ProofWriter final : public engine::DecisionSink {
public:
    explicit ProofWriter(TForm2& form) : f_(form) {}
    void Take(const engine::Decision& d) override {
        const std::string& mark = engine::TextOf(d.mark);
        f_.StringGrid3.SetCell(d.cell.col, d.cell.row, mark);
        if (d.rule == engine::Rule::Complement) f_.Mainform->RaiseComplementCount();
        f_.WriteProofLine(Low16(d.cell.col), Low16(d.cell.row), mark, ReasonOf(d.rule));
    }

private:
    TForm2& f_;
};

// Runs a derivation of the engine on the composer's grid and counters; the counters are written
// back also when a full pane stops it.
template <class Run>
void Derive(TForm2& f, Run derive) {
    engine::Board board = BoardOf(f.StringGrid3, f.AttrCount, f.RecCount);
    struct Counts {
        TForm2& f;
        engine::ComposerCounts counts{f.OpenCount, f.GridChanged};
        ~Counts() {
            f.OpenCount = counts.open;
            f.GridChanged = counts.changed;
        }
    } c{f};
    ProofWriter writer(f);
    derive(board, c.counts, writer);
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
    Relational.clear();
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
                             words::ProofEnding(reason));
}

void TForm2::DeriveNoAfterYes() {
    Derive(*this, [&](engine::Board& b, engine::ComposerCounts& n, engine::DecisionSink& s) {
        engine::DeriveNoAfterYes(b, {ClickCol, ClickRow}, n, s);
    });
}

void TForm2::DeriveYes() { Derive(*this, engine::DeriveYes); }

void TForm2::DeriveComplement() { Derive(*this, engine::DeriveComplement); }

void TForm2::DerivationLoop() { Derive(*this, engine::DerivationLoop); }

// Clue picking and listing --------------------------------------------------------------------

void TForm2::StringGrid3MouseUp(MouseButton, ShiftState, int col, int row) {
    ClickCol = col;
    ClickRow = row;
    // The pick and its derivations: the engine's, on the grid's marks.
    if (OpenCount > 0)
        Derive(*this, [&](engine::Board& b, engine::ComposerCounts& n, engine::DecisionSink& s) {
            engine::Pick(b, {col, row}, n, s);
        });

    // Only the cells the grid shows count; a release on no cell reads nothing.
    const bool onGrid = col >= 0 && row >= 0 && col < GridSize && row < GridSize;
    const auto markAt = [&]() -> const std::string& { return onGrid ? StringGrid3.Cell(col, row) : kNoText; };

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
    Memo1.Add(words::Listing);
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
