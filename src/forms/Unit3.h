// The solver window ("resevanje"): start and clue transfer, the marking moves of the mouse, the
// contradiction check with its undo step and the restore, the transitive entry and the solution
// listing with saving.
#pragma once

#include "engine/Board.h"
#include "forms/Controls.h"
#include "forms/LogPane.h"
#include "engine/Puzzle.h"
#include "forms/StringGrid.h"

#include "forms/Forms.h"
#include "forms/GridForm.h"

#include <cstdint>
#include <string>
#include <vector>

namespace puzzle {

class TMainform;
class TForm2;

class TForm3 : public GridFormViews<TForm3> {
public:
    TForm3();

    TMainform* Mainform = nullptr;
    TForm2* Form2 = nullptr;

    // Controls.
    FormState Form{false, true};
    EditBox Edit1{"3"};                             // A as taken over
    EditBox Edit2{"5"};                             // R as taken over
    EditBox Edit3{"neprot"};                        // contradiction indicator
    EditBox Edit4;                                  // FirstCol of the last completed entry
    EditBox Edit5;                                  // transitive entry state
    EditBox Edit6{"c:\\ormelt\\vendrapo\\prf1.txt"}; // save path
    EditBox Edit7{"Edit7"};                         // AssumeLevel
    Command Button1; // "zacni"
    Command Button2; // "prenos"
    Command Button3; // "shrani"
    Command Button4; // "obnovi"
    Command PRINT1, SAVE1;
    StringGrid StringGrid1; // column labels
    StringGrid StringGrid2; // row labels
    StringGrid StringGrid3; // the logic grid
    StringGrid StringGrid4; // hidden by the start; nothing else uses it
    LogPane Memo1{"\r\n"};

    // Most nested assumptions the stack holds.
    static constexpr int MaxAssumptions = 30;

    // State; all 0 / false / empty before the first start.
    std::int16_t AttrCount = 0;
    std::int16_t RecCount = 0;
    std::int16_t GridSize = 0;
    std::int16_t CellHeight = 0;
    std::int16_t CellWidth = 0;
    std::int16_t StepCount = 0;
    std::int16_t AssumeLevel = 0;
    std::int16_t AssumeTop = 0;
    std::string LevelStars;
    std::string MarkCopy[64][64];       // [column][row], 1..63 used
    std::int8_t MarkLevel[64][64] = {}; // [column][row], -1 = no level
    std::uint8_t AssumeCols[MaxAssumptions + 1] = {};
    std::uint8_t AssumeRows[MaxAssumptions + 1] = {};
    bool EntryPending = false;
    std::int16_t FirstCol = 0;
    std::int16_t FirstRow = 0;
    std::int32_t ClickCol = 0;
    std::int32_t ClickRow = 0;
    std::string CheckCopy[64][64]; // the contradiction check's copy of the body
    // The clues as the last "prenos" brought them (its "NE" and "DA" cells), which "preveri"
    // and "namig" judge the marks by; "zacni" drops them with the grid.
    std::vector<engine::Clue> Clues;
    bool CluesTransferred = false;
    // The whole composition (puzzle::WholeComposition: its cell clues and its relational clues, in
    // its order) as the last "prenos" brought it, when it holds a relational clue; empty
    // otherwise, when the clues are `Clues` alone. With the main window's attribute names and
    // numbers of that moment, which the relational clues' sentences and comparisons read.
    std::vector<engine::PuzzleClue> Composition;
    std::vector<std::string> AttrNames;
    std::vector<std::vector<std::int64_t>> AttrNumbers;
    // The clues (numbers from 1, ascending) the person ticked off in the clue list.
    std::vector<int> TickedClues;

    // Handlers.
    void Button1Click(); // "zacni"
    void Button2Click(); // "prenos"
    void Button3Click(); // "shrani"
    void Button4Click(); // "obnovi"
    void StringGrid3MouseDown() {} // a press does nothing
    // A release over the logic grid; col and row are the cell under the mouse, -1 -1 for none.
    void StringGrid3MouseUp(MouseButton button, ShiftState shift, int col, int row);

    // Step lines: opening one writes "StepCount. LevelStars" as a new last line.
    void OpenStepLine();
    void AppendToStepLine(const std::string& text);
    void WriteStepLine(const std::string& tail);

    // Rules of the marking moves, on the clicked cell (ClickCol, ClickRow): the engine's rules
    // (engine/Rules.h), applied to the grid.
    void ComplementCheck();   // may write "ne" into the clicked cell and raise ComplementCount
    bool YesCondition();      // R-1 no-marks in its block row, or in its block column
    void EliminateAfterYes(); // "ne" into the open cells of its block row and column; one step line

    // The grid's body as marks for the rules: built when a rule first needs it within a release
    // (or each time outside one) and kept in step with every cell the release writes.
    const engine::Board& CurrentBoard();
    // Writes a cell of the logic grid, and its mark into the release's board.
    void PutMark(int col, int row, const std::string& mark);
    engine::Board ReleaseBoard;
    bool ReleaseBoardReady = false;
    bool InRelease = false;

    // Named views for the rest of the program, besides those of GridFormViews.
    LogPane& Steps() { return Memo1; } // the step lines, then the listing of "shrani"
    Named<EditBox> ContradictionIndicator() { return {"Edit3", Edit3}; }
    Named<EditBox> EntryColumn() { return {"Edit4", Edit4}; }
    Named<EditBox> EntryState() { return {"Edit5", Edit5}; }
    Named<EditBox> SolutionPath() { return {"Edit6", Edit6}; }
    Named<EditBox> Level() { return {"Edit7", Edit7}; }
    Named<Command> StartCommand() { return {"Button1", Button1}; }
    Named<Command> TransferCommand() { return {"Button2", Button2}; }
    Named<Command> SaveCommand() { return {"Button3", Button3}; }
    Named<Command> RestoreCommand() { return {"Button4", Button4}; }
    Named<StringGrid> OverlayControl() { return {"StringGrid4", StringGrid4}; }
    Named<LogPane> StepsControl() { return {"Memo1", Memo1}; }
    void Start() { Button1Click(); }        // "zacni"
    void Transfer() { Button2Click(); }     // "prenos"
    void SaveSolution() { Button3Click(); } // "shrani"
    void Restore() { Button4Click(); }      // "obnovi"
    void Press() { StringGrid3MouseDown(); }
    void Release(MouseButton button, ShiftState shift, int col, int row) { StringGrid3MouseUp(button, shift, col, row); }
    const LogPane& Steps() const { return Memo1; }
};

// Whether "zacni" has laid out a grid of valid counts.
bool SolverStarted(const TForm3& solver);

// The clues the solver judges by and lists, numbered from 1 in this order: Composition when it
// has clues, else the cell clues of `Clues`.
std::vector<engine::PuzzleClue> TransferredClues(const TForm3& solver);
// Those clues as a puzzle of the solver's counts, with the labels it took over and the names and
// numbers "prenos" brought. Requires a started solver (counts 2..7 and 1..9).
engine::Puzzle TransferredPuzzle(const TForm3& solver);

} // namespace puzzle
