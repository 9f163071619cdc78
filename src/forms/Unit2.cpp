#include "forms/Unit2.h"

#include "engine/ClueCheck.h"
#include "engine/Derivation.h"
#include "explain/Explain.h"
#include "forms/Composition.h"
#include "forms/Layout.h"
#include "forms/MainUnit.h"
#include "forms/ProofWords.h"
#include "forms/Text.h"
#include "forms/Unit3.h"

#include <memory>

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
        if (d.rule == engine::Rule::Complement) f_.Mainform->RaiseComplementCount();
        Write(d.cell, d.mark, ReasonOf(d.rule));
    }
    // The cell's text, then its proof line.
    void Write(engine::Cell cell, engine::Mark m, const std::string& reason) {
        const std::string& mark = engine::TextOf(m);
        f_.StringGrid3.SetCell(cell.col, cell.row, mark);
        f_.WriteProofLine(Low16(cell.col), Low16(cell.row), mark, reason);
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

// The explaining solver's rules that read a clue, simplest first (the grid's own rules are the
// composer's derivations).
constexpr explain::Rule kClueRules[] = {explain::Rule::Given,  explain::Rule::Different, explain::Rule::PairNot,
                                        explain::Rule::Either, explain::Rule::Pair,      explain::Rule::Less,
                                        explain::Rule::Difference, explain::Rule::Apart, explain::Rule::ClueGrid};

// Gives the finder every decided cell of the board that its grid does not hold yet. False when
// its grid holds a mark that the board does not (it was made for another grid).
bool CatchUp(explain::StepFinder& finder, const engine::Board& board) {
    const int A = board.A(), R = board.R();
    for (int a = 0; a < A; ++a)
        for (int b = a + 1; b < A; ++b)
            for (int v = 0; v < R; ++v)
                for (int w = 0; w < R; ++w) {
                    const engine::Value x{a, v}, y{b, w};
                    const engine::Mark m = board.At(explain::CellOf(A, R, x, y));
                    const engine::Mark decided = engine::IsYes(m)  ? engine::Mark::Yes
                                                 : engine::IsNo(m) ? engine::Mark::No
                                                                   : engine::Mark::Open;
                    const engine::Mark known = finder.grid().At(x, y);
                    if (known == engine::Mark::Open && decided != engine::Mark::Open) finder.Set(x, y, decided);
                    else if (known != decided) return false;
                }
    return true;
}

// The step finder of the last derivation by the clues serves the next one while its puzzle is
// this one, or this one with clues added at the end, and its grid holds no mark that the board
// lacks (an undo, a change of a clue or a new start take marks away), and it met no
// contradiction. What it found quiet then stays true, so that a pick or a new clue does not
// search every earlier clue again.
thread_local std::unique_ptr<explain::StepFinder> keptFinder;

explain::StepFinder& FinderFor(const engine::Puzzle& puzzle, const engine::Board& board) {
    if (!keptFinder || keptFinder->Contradicted() || !keptFinder->TakeAddedClues(puzzle) ||
        !CatchUp(*keptFinder, board)) {
        keptFinder = std::make_unique<explain::StepFinder>(puzzle);
        CatchUp(*keptFinder, board);
    }
    return *keptFinder;
}

// "pogoj N" for the clues of a step (their numbers in the puzzle are those of the composition).
std::string ReasonOf(const explain::Step& step) {
    std::string reason;
    for (int n : step.clues) reason += (reason.empty() ? words::ByClue(n) : ", " + std::to_string(n));
    return reason;
}

const char* FaultWords(engine::ClueFault::Kind kind) {
    switch (kind) {
    case engine::ClueFault::CellOutside: return "celica ni v trikotniku";
    case engine::ClueFault::ValueCount: return "napa\xE8no \x9Atevilo vrednosti";
    case engine::ClueFault::ValueOutOfRange: return "vrednost ne obstaja";
    case engine::ClueFault::SameAttribute: return "vrednosti sta iste lastnosti";
    case engine::ClueFault::RepeatedValue: return "vrednost se ponovi";
    case engine::ClueFault::ByWithoutNumbers: return "lastnost primerjave nima \x9Atevil";
    case engine::ClueFault::ZeroAmount: return "razlika je 0";
    case engine::ClueFault::NegativeAmount: return "razdalja je negativna";
    case engine::ClueFault::None: break;
    }
    return "";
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
    if (!Relational.empty()) DeriveByClues();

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

// Relational clues ----------------------------------------------------------------------------

std::string RelationalClueRefusal(const TForm2& f, const engine::PuzzleClue& clue) {
    if (!ComposerStarted(f)) return "Najprej postavite mre\x9Eo (zacni).";
    if (f.ListingMode) return "Med izpisom pogojev se pogoji ne spreminjajo.";
    if (clue.kind == engine::ClueKind::Cell) return "Pogoj celice se izbere na mre\x9Ei.";
    const engine::Puzzle puzzle = RelationalPuzzle(f);
    if (const engine::ClueFault fault = engine::CheckClue(puzzle, clue); fault.kind != engine::ClueFault::None)
        return std::string("Pogoj ni pravilno sestavljen: ") + FaultWords(fault.kind) + ".";
    const engine::Solution hidden = ComposerHiddenSolution(f);
    if (hidden.empty()) return "Skrita re\x9Aitev ni znana.";
    if (!engine::Satisfies(puzzle, hidden, clue)) return "Pogoj ne velja za skrito re\x9Aitev.";
    return {};
}

void TForm2::AddRelationalClue(const engine::PuzzleClue& clue) {
    if (const std::string refusal = RelationalClueRefusal(*this, clue); !refusal.empty()) throw HandlerError(refusal);
    Relational.push_back(clue);
    DeriveByClues();
}

void TForm2::ChangeRelationalClue(std::size_t index, const engine::PuzzleClue& clue) {
    if (index >= Relational.size()) throw HandlerError("Tega pogoja ni.");
    if (const std::string refusal = RelationalClueRefusal(*this, clue); !refusal.empty()) throw HandlerError(refusal);
    std::vector<engine::PuzzleClue> clues = Relational;
    clues[index] = clue;
    Recompose(std::move(clues));
}

void TForm2::RemoveRelationalClue(std::size_t index) {
    if (index >= Relational.size()) throw HandlerError("Tega pogoja ni.");
    if (ListingMode) throw HandlerError("Med izpisom pogojev se pogoji ne spreminjajo.");
    std::vector<engine::PuzzleClue> clues = Relational;
    clues.erase(clues.begin() + static_cast<std::ptrdiff_t>(index));
    Recompose(std::move(clues));
}

void TForm2::Recompose(std::vector<engine::PuzzleClue> clues) {
    const std::vector<engine::Clue> picks = CellCluesAsPicked(*this);
    // The derivations raise the main window's complement counter again; it keeps its count.
    const std::int16_t complements = Mainform->ComplementCount;
    const std::string complementText = Mainform->Edit4.Text;
    const std::int32_t clickCol = ClickCol, clickRow = ClickRow;
    const int A = AttrCount, R = RecCount, last = (A - 1) * R;
    for (int row = 1; row <= last; ++row)
        for (int col = 1; col <= last; ++col) {
            if (!engine::IsTriangleCell(A, R, col, row)) continue;
            const std::string& m = StringGrid3.Cell(col, row);
            StringGrid3.SetCell(col, row, m == "Y" || IsYesMark(m) ? "Y" : OpenMark);
        }
    Memo1.Clear();
    Memo1.Add("  ");
    StepCount = 0;
    OpenCount = static_cast<std::int16_t>((A - 1) * A / 2 * R * R);
    GridChanged = false;
    Relational.clear();
    for (const engine::Clue& c : picks) Pick(c.col, c.row);
    Relational = std::move(clues);
    DeriveByClues();
    Mainform->ComplementCount = complements;
    Mainform->Edit4.Text = complementText;
    ClickCol = clickCol;
    ClickRow = clickRow;
}

void TForm2::DeriveByClues() {
    if (Relational.empty() || OpenCount <= 0) return;
    const engine::Puzzle puzzle = RelationalPuzzle(*this);
    // A clue that the numbers no longer fit (the attribute dialog changed them) gives nothing.
    engine::Puzzle wellFormed = puzzle;
    for (engine::PuzzleClue& c : wellFormed.clues)
        if (engine::CheckClue(puzzle, c).kind != engine::ClueFault::None) c = engine::PuzzleClue::FromCell({});
    Derive(*this, [&](engine::Board& b, engine::ComposerCounts& n, ProofWriter& writer) {
        explain::StepFinder& finder = FinderFor(wellFormed, b);
        while (n.open > 0) {
            CatchUp(finder, b);
            explain::Step step;
            bool found = false, contradiction = false;
            for (explain::Rule rule : kClueRules)
                if ((found = finder.Find(rule, step, contradiction))) break;
            if (!found) return;
            const std::string reason = ReasonOf(step);
            std::vector<engine::Cell> yes;
            for (const explain::CellMark& d : step.cells) {
                const engine::Cell cell{d.col, d.row};
                const engine::Mark now = b.At(cell);
                // A sound rule on true clues decides only open cells, as the hidden solution has
                // them; anything else stops the derivation rather than write a wrong mark.
                if (!engine::IsCandidate(now) || (d.mark == engine::Mark::Yes) != (now == engine::Mark::Hidden)) return;
                const engine::Mark mark = d.mark == engine::Mark::Yes ? engine::Mark::DerivedYes : engine::Mark::DerivedNo;
                b.Set(cell, mark);
                n.open = static_cast<std::int16_t>(n.open - 1);
                writer.Write(cell, mark, reason);
                if (d.mark == engine::Mark::Yes) yes.push_back(cell);
            }
            // The no-marks beside each yes; a picked "NE" there stays a clue, since the yes rests
            // on the clues (it may rest on that very "NE").
            for (engine::Cell cell : yes)
                for (const engine::Decision& d : engine::NoAfterYes(b, cell)) {
                    if (d.rule == engine::Rule::NoClueAfterYes || !engine::IsCandidate(b.At(d.cell))) continue;
                    b.Set(d.cell, d.mark);
                    n.open = static_cast<std::int16_t>(n.open - 1);
                    writer.Take(d);
                }
            n.changed = true;
            engine::DerivationLoop(b, n, writer);
        }
    });
}

void TForm2::ListRelationalClues(const std::vector<std::string>& sentences) {
    for (const std::string& sentence : sentences) {
        Button3Click();
        Memo1.Put(StepCount, Cut(Memo1.Get(StepCount) + sentence));
    }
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
