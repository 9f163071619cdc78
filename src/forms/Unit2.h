// The composer window ("sestavljanje"): its start with the hidden solution's "Y" cells, the
// derivation rules with their proof lines, clue picking and clue listing. Also the solver's
// contradiction check and transitive entry routines, which the solver calls.
#pragma once

#include "engine/Board.h"
#include "forms/Controls.h"
#include "forms/LogPane.h"
#include "engine/Puzzle.h"
#include "engine/Rules.h"
#include "forms/StringGrid.h"

#include "forms/Forms.h"
#include "forms/GridForm.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace puzzle {

class TMainform;
class TForm3;

class TForm2 : public GridFormViews<TForm2> {
public:
    TForm2();

    TMainform* Mainform = nullptr;

    // Controls.
    FormState Form{false, true};
    EditBox Edit1{"3"}; // A as taken over
    EditBox Edit2{"5"}; // R as taken over
    EditBox Edit3;      // clues still to be listed
    Command Button1;    // "zacni"
    Command Button2;    // "prik. NE-DA"
    Command Button3;    // "nova vrstica"
    Command PRINT1, SAVE1;
    StringGrid StringGrid1; // column labels
    StringGrid StringGrid2; // row labels
    StringGrid StringGrid3; // the logic grid
    LogPane Memo1{"\r\n"};

    // State; all 0 / false before the first start.
    std::int16_t AttrCount = 0;
    std::int16_t RecCount = 0;
    std::int16_t GridSize = 0;
    std::int16_t CellHeight = 0;
    std::int16_t CellWidth = 0;
    std::int16_t OpenCount = 0;
    std::int16_t StepCount = 0;
    std::int16_t ListNo = 0;
    bool GridChanged = false;
    bool ListingMode = false;
    std::int32_t ClickCol = 0;
    std::int32_t ClickRow = 0;
    // The relational clues added by the clue editor, in the order they were added ("zacni"
    // clears them). The cell clues live on the grid and in the proof.
    std::vector<engine::PuzzleClue> Relational;

    // The relational clues (the clue editor's). Each throws HandlerError with the refusal's
    // message (RelationalClueRefusal), changing nothing, for a clue it does not take. Adding a clue
    // derives its consequences as a pick does (DeriveByClues); changing or removing one lays the
    // grid out again and picks the cell clues again in their order, then derives from the
    // relational clues, so that no mark stays that only the old clue gave. `index` from 0.
    void AddRelationalClue(const engine::PuzzleClue& clue);
    void ChangeRelationalClue(std::size_t index, const engine::PuzzleClue& clue);
    void RemoveRelationalClue(std::size_t index);
    // The rules of the relational clues (the explaining solver's rules of each clue, each mark
    // sound), each decision followed by the composer's own derivations, to a fixpoint; each cell
    // gets its proof line "pogoj N" with the clue's number in the whole composition. Nothing
    // without relational clues or open cells.
    void DeriveByClues();
    // After "prik. NE-DA": one listing line "N. SENTENCE" for each sentence, numbered on from the
    // listing's last number, as "nova vrstica" numbers.
    void ListRelationalClues(const std::vector<std::string>& sentences);

    // Handlers.
    void Button1Click(); // "zacni"
    void Button2Click(); // "prik. NE-DA"
    void Button3Click(); // "nova vrstica"
    // A release over the logic grid; col and row are the cell under the mouse, -1 -1 for none.
    // Button and modifiers do not matter to the composer.
    void StringGrid3MouseUp(MouseButton button, ShiftState shift, int col, int row);

    // Proof lines, and the rules of engine/Derivation.h run on the grid, each decision written
    // to the grid with its proof line.
    void WriteProofLine(std::int16_t col, std::int16_t row, const std::string& mark, const std::string& reason);
    void DeriveNoAfterYes(); // after the "DA" at (ClickCol, ClickRow)
    void DeriveYes();
    void DeriveComplement();
    void DerivationLoop();

private:
    // Lays the grid out again as "zacni" left it, picks the cell clues again in their order, then
    // takes `clues` as the relational clues and derives from them.
    void Recompose(std::vector<engine::PuzzleClue> clues);

public:
    // Named views for the rest of the program, besides those of GridFormViews.
    LogPane& Proof() { return Memo1; } // the proof, then the listing
    const LogPane& Proof() const { return Memo1; }
    const EditBox& CluesToList() const { return Edit3; }
    Named<EditBox> CluesToListControl() { return {"Edit3", Edit3}; }
    Named<Command> StartCommand() { return {"Button1", Button1}; }
    Named<Command> ListCommand() { return {"Button2", Button2}; }
    Named<Command> NewLineCommand() { return {"Button3", Button3}; }
    Named<LogPane> ProofControl() { return {"Memo1", Memo1}; }
    void Start() { Button1Click(); }   // "zacni"
    void List() { Button2Click(); }    // "prik. NE-DA"
    void NewLine() { Button3Click(); } // "nova vrstica"
    void Release(MouseButton button, ShiftState shift, int col, int row) { StringGrid3MouseUp(button, shift, col, row); }
    // A release over the logic grid at (col, row); the composer picks the cell as its clue.
    void Pick(int col, int row) { StringGrid3MouseUp(MouseButton::Left, {}, col, row); }
};

// Why the composer does not take a relational clue now (code page 1250), empty when it does: no
// grid yet, the listing under way, a cell clue (those are picked on the grid), a clue that is not
// well formed (engine::CheckClue) or one that is false for the hidden solution.
std::string RelationalClueRefusal(const TForm2& composer, const engine::PuzzleClue& clue);

// The solver's contradiction check: true when a line of some block holds R no-marks or more than
// one yes-mark. Copies the body into checkCopy (64 x 64, [column][row]) and checks its board.
bool ContradictionCheck(const StringGrid& grid, int A, int R, std::string (&checkCopy)[64][64]);
// The same with the grid's board at hand (it must hold the grid's marks).
bool ContradictionCheck(const StringGrid& grid, const engine::Board& board, std::string (&checkCopy)[64][64]);

// The target of a transitive entry: engine/Rules.h.
using engine::TransitiveResult;
using engine::TransitiveTarget;

// The solver's transitive entry: (FirstCol, FirstRow) as the first cell, (ClickCol, ClickRow) as
// the second; may write the target cell, its MarkLevel and one step line.
void TransitiveEntry(TForm3& solver);

} // namespace puzzle
