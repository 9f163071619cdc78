// The solver window: start and clue transfer, marking moves and their step lines, the
// contradiction check with the undo step and the restore, the transitive entry, and the listing.
#include "forms/Controls.h"
#include "test_support.h"
#include "forms/Layout.h"
#include "forms/Program.h"
#include "forms/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using test_support::ReadFile;

using puzzle::clAqua;
using puzzle::clRed;
using puzzle::HandlerError;
using puzzle::MouseButton;
using puzzle::OutsideMark;
using puzzle::ShiftState;

constexpr MouseButton Left = MouseButton::Left;
constexpr MouseButton Right = MouseButton::Right;
constexpr MouseButton Middle = MouseButton::Middle;
// The three flags are positional, in the order Shift, Ctrl, Alt, so CtrlShift is {true, true,
// false}. If ShiftState's members were reordered, these constants would still compile but name the
// wrong keys, and the move table below would fail in confusing ways.
constexpr ShiftState None{};
constexpr ShiftState Shift{true, false, false};
constexpr ShiftState Ctrl{false, true, false};
constexpr ShiftState Alt{false, false, true};
constexpr ShiftState CtrlShift{true, true, false};
constexpr ShiftState CtrlAlt{false, true, true};
constexpr ShiftState AltShift{true, false, true};
constexpr ShiftState All{true, true, true};

// Value labels that name attribute and value: attribute 0 "A1", "A2", ...; attribute 1 "B1", ...
std::string NamedLabel(int a, int v) { return std::string(1, static_cast<char>('A' + a)) + std::to_string(v + 1); }
// The labels of "XY": "A".."I" for attribute 0, "a".."i" for attribute 1, "1".."9" for attribute 2.
std::string XYLabel(int a, int v) { return puzzle::Chr(a == 0 ? 65 + v : a == 1 ? 97 + v : 31 * (a - 1) + 18 + v); }

// The three windows with the main window's counts and labels set and the solver started.
struct Solver {
    // The program owns all three windows and must be declared first: members are initialised in
    // declaration order, and the references below are bound through this pointer.
    std::unique_ptr<puzzle::Program> program = std::make_unique<puzzle::Program>();
    puzzle::TMainform& main = program->Mainform;
    puzzle::TForm2& composer = program->Form2;
    puzzle::TForm3& f = program->Form3;

    // The counts and labels go into the main window before the start, because Button1Click takes
    // them over from there. Passing start = false leaves the solver window untouched, for the
    // tests that press other buttons first.
    Solver(int A, int R, std::string (*label)(int, int) = NamedLabel, bool start = true) {
        main.AttrCount = static_cast<std::int16_t>(A);
        main.RecCount = static_cast<std::int16_t>(R);
        for (int a = 0; a < A; ++a)
            for (int v = 0; v < R; ++v) main.StringGrid2.SetCell(a, v, label(a, v));
        if (start) f.Button1Click();
    }

    // Writes only the visible mark and bypasses the handlers, so MarkLevel stays -1 and MarkCopy
    // stays " ". Marks set this way behave like clues: the restore does not clear them, because it
    // goes by level.
    void Set(int col, int row, const std::string& mark) { f.StringGrid3.SetCell(col, row, mark); }
    const std::string& At(int col, int row) const { return f.StringGrid3.Cell(col, row); }
    // Plays one mouse release on a cell. A single release can make a move, start or complete an
    // entry and then run the contradiction check, so one call may add more than one step line.
    void Release(MouseButton button, ShiftState shift, int col, int row) { f.StringGrid3MouseUp(button, shift, col, row); }

    // Lines of the log pane after the heading.
    std::vector<std::string> Steps() const {
        std::vector<std::string> lines;
        for (int i = 1; i < f.Memo1.Count(); ++i) lines.push_back(f.Memo1.Get(i));
        return lines;
    }
};

// The files share one temporary folder, so each test passes its own name; two tests with the same
// name could overwrite or remove each other's output.
std::string TempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("logicgrid_solver_" + name)).string();
}


// Start -------------------------------------------------------------------------------------

TEST(SolverStart, LaysOutAnEmptyGridAndResetsTheLog) {
    Solver s(3, 2);
    auto& f = s.f;
    EXPECT_EQ(f.Memo1.Count(), 1);
    EXPECT_EQ(f.Memo1.Get(0), "DOKAZ");
    EXPECT_EQ(f.StepCount, 0);
    EXPECT_EQ(f.Edit1.Text, "3");
    EXPECT_EQ(f.Edit2.Text, "2");
    EXPECT_EQ(f.Edit3.Text, "NEPROT.");
    EXPECT_EQ(f.Edit3.Color, clAqua);
    EXPECT_EQ(f.Edit7.Text, "0");
    EXPECT_EQ(f.LevelStars, " ");
    EXPECT_FALSE(f.StringGrid4.Visible);
    // The grid has one header column plus R columns for each attribute except attribute 0: (3 - 1)
    // * 2 + 1 = 5.
    EXPECT_EQ(f.GridSize, 5);
    // The height fits 360 / (GridSize + RecCount) in whole numbers, here 360 / (5 + 2) = 51. The
    // next test has further samples: 3 attributes with 5 values give a grid of 11 and 360 / 16 =
    // 22.
    EXPECT_EQ(f.CellHeight, 360 / 7);
    EXPECT_EQ(f.CellWidth, 92);
    // An open cell holds one space, not an empty string. The moves test for the space, which is
    // why the tests below compare with " " and why cells emptied by a transfer are a separate
    // case.
    EXPECT_EQ(s.At(1, 1), " ");
    EXPECT_EQ(s.At(2, 4), " ");
    // Column 3 and row 3 both belong to attribute 2. Cells that would pair an attribute with
    // itself, or repeat a pair found elsewhere in the grid, carry OutsideMark.
    EXPECT_EQ(s.At(3, 3), OutsideMark);
    EXPECT_EQ(s.At(1, 0), "a");
    EXPECT_EQ(s.At(0, 3), "1");
    // Row blocks run attribute 0 first and then the highest attribute downwards, while column
    // blocks run 1, 2 and so on upwards. With three attributes, row 3 is therefore C1 and not B1.
    EXPECT_EQ(f.StringGrid2.Cell(0, 2), "C1"); // row 3: attribute 2, value 0
    EXPECT_EQ(f.StringGrid1.Cell(1, 1), "C2"); // column 4
}

TEST(SolverStart, ClampsTheCountsButShowsThemAsTakenOver) {
    struct Case {
        int A, R;
        int clampedA, clampedR, cellHeight;
    };
    // A count out of range is replaced by the maximum, not by the nearest limit: 1 attribute
    // becomes 7 and 0 values become 9. The edit fields still show the raw input, while GridSize
    // and CellHeight follow the replaced counts.
    for (const Case c : {Case{1, 0, 7, 9, 5}, Case{8, 10, 7, 9, 5}, Case{3, 5, 3, 5, 22}, Case{2, 1, 2, 1, 120}}) {
        SCOPED_TRACE(std::to_string(c.A) + "," + std::to_string(c.R));
        Solver s(c.A, c.R);
        EXPECT_EQ(s.f.Edit1.Text, std::to_string(c.A));
        EXPECT_EQ(s.f.Edit2.Text, std::to_string(c.R));
        EXPECT_EQ(s.f.AttrCount, c.clampedA);
        EXPECT_EQ(s.f.RecCount, c.clampedR);
        EXPECT_EQ(s.f.GridSize, (c.clampedA - 1) * c.clampedR + 1);
        EXPECT_EQ(s.f.CellHeight, c.cellHeight);
    }
}

TEST(SolverStart, DiscardsAnEarlierAttemptButKeepsTheEntryFields) {
    Solver s(3, 2);
    s.Set(1, 3, "DA");
    s.Release(Right, Ctrl, 2, 2);   // assumption: level 1
    s.Release(Right, Shift, 1, 3);  // an entry waits
    // The two picks, (1,3) for C1 with B1 and (2,2) for A2 with B2, share no value. The entry
    // completes without deriving a mark, which leaves the state simple before the next pick.
    s.Release(Right, Shift, 2, 2);  // and completes
    s.Release(Right, Shift, 1, 3);  // another waits
    s.f.Edit6.Text = "somewhere.txt";
    ASSERT_TRUE(s.f.EntryPending);
    ASSERT_EQ(s.f.AssumeLevel, 1);

    s.f.Button1Click();
    EXPECT_EQ(s.Steps(), std::vector<std::string>{});
    EXPECT_EQ(s.f.Memo1.Get(0), "DOKAZ");
    EXPECT_EQ(s.f.StepCount, 0);
    EXPECT_EQ(s.f.AssumeLevel, 0);
    EXPECT_EQ(s.f.AssumeTop, 0);
    EXPECT_EQ(s.f.Edit7.Text, "0");
    EXPECT_FALSE(s.f.EntryPending);
    EXPECT_EQ(s.At(1, 3), " ");
    EXPECT_EQ(s.At(2, 2), " ");
    // Checks all 63 by 63 entries and not just the 4 by 4 body in use, so a start that resets only
    // the current layout would be caught. ASSERT ends the test at the first wrong entry instead of
    // printing thousands.
    for (int c = 1; c <= 63; ++c)
        for (int r = 1; r <= 63; ++r) {
            ASSERT_EQ(s.f.MarkLevel[c][r], -1) << c << "," << r;
            ASSERT_EQ(s.f.MarkCopy[c][r], " ") << c << "," << r;
        }
    EXPECT_EQ(s.f.Edit4.Text, "1");
    // Only the entry fields outlive the restart. Edit5 still reads "VPISI" although EntryPending
    // is false, so the flag and not the text tells whether a pick is waiting.
    EXPECT_EQ(s.f.Edit5.Text, "VPISI");
    EXPECT_EQ(s.f.Edit6.Text, "somewhere.txt");
    EXPECT_EQ(s.f.FirstCol, 1);
    EXPECT_EQ(s.f.FirstRow, 3);
}

// Clue transfer -----------------------------------------------------------------------------

TEST(SolverTransfer, CopiesEveryBodyCellByPosition) {
    Solver s(3, 2);
    for (int c = 0; c <= 6; ++c)
        for (int r = 0; r <= 6; ++r) s.composer.StringGrid3.SetCell(c, r, "k" + std::to_string(c * 10 + r));
    s.f.Button2Click();
    for (int c = 1; c <= 4; ++c)
        for (int r = 1; r <= 4; ++r) EXPECT_EQ(s.At(c, r), "k" + std::to_string(c * 10 + r)) << c << "," << r;
    EXPECT_EQ(s.At(1, 0), "a");  // headers stay
    EXPECT_EQ(s.At(0, 1), "A");
    EXPECT_EQ(s.At(5, 1), "");   // beyond the body
    // The transfer writes marks without a level. Clues therefore stay at -1, below every
    // assumption level, and no restore removes them.
    EXPECT_EQ(s.f.MarkLevel[1][1], -1);
    EXPECT_EQ(s.f.Memo1.Count(), 1);

    s.f.Button2Click();
    EXPECT_EQ(s.At(3, 3), "k33");
}

TEST(SolverTransfer, EmptyComposerGridGivesEmptyCells) {
    Solver s(3, 2);
    s.f.Button2Click();
    // The cells end up as "" and not " ", so the source grid has to hold real spaces where open
    // cells are wanted after a transfer.
    for (int c = 1; c <= 4; ++c)
        for (int r = 1; r <= 4; ++r) EXPECT_EQ(s.At(c, r), "") << c << "," << r;
}

TEST(SolverTransfer, BeforeTheFirstStartCopiesNothing) {
    Solver s(3, 2, NamedLabel, false);
    s.composer.StringGrid3.SetCell(1, 1, "NE");
    // The main window's counts are already set here, yet nothing is copied: the transfer depends
    // on the layout that Button1Click creates in the solver window.
    s.f.Button2Click();
    EXPECT_EQ(s.At(1, 1), "");
}

// Marking moves -----------------------------------------------------------------------------
//
// A = 3, R = 2, the clicked cell (1,1): row label "A1", column label "B1". Setups:
//   plain      - the empty grid: neither the complement rule nor the yes condition holds;
//   yes        - (2,1) "NE": the yes condition holds for (1,1);
//   complement - (3,1) "NE", (1,4) "ne": attribute 2 cuts (1,1) off, the yes condition fails.

enum class Setup { Plain, Yes, Complement };

// One release on (1,1) and the state expected after it. The field level is both the open level and
// the top of the assumption stack, and complements is the main window's counter, whose edit field
// stays empty while the count is 0.
struct MoveCase {
    const char* name;
    Setup setup;
    MouseButton button;
    ShiftState shift;
    std::string mark; // of (1,1) afterwards
    std::vector<std::string> steps;
    int level;
    int complements;
    bool entryPending;
};

// On an open cell the left button tries the given no (Ctrl), the complement (Shift), the given yes
// (Alt) and last the yes condition; the first that fits fills the cell and so blocks the others.
// Hence Ctrl Alt gives "NE", and Alt Shift gives "ne" if the complement holds but "DA" if it does
// not. Upper case marks are given or assumed, lower case ones derived.
const std::vector<MoveCase> kMoveCases = {
    {"plain left", Setup::Plain, Left, None, " ", {}, 0, 0, false},
    {"left Ctrl: given no", Setup::Plain, Left, Ctrl, "NE", {"1.   NE(A1,B1) DANO "}, 0, 0, false},
    {"left Shift, no rule holds", Setup::Plain, Left, Shift, " ", {}, 0, 0, false},
    {"left Alt: given yes", Setup::Plain, Left, Alt, "DA", {"1.   DA(A1,B1) DANO "}, 0, 0, false},
    {"left Ctrl Shift: given no first", Setup::Plain, Left, CtrlShift, "NE", {"1.   NE(A1,B1) DANO "}, 0, 0, false},
    {"left Ctrl Alt: given no first", Setup::Plain, Left, CtrlAlt, "NE", {"1.   NE(A1,B1) DANO "}, 0, 0, false},
    {"left Alt Shift: given yes", Setup::Plain, Left, AltShift, "DA", {"1.   DA(A1,B1) DANO "}, 0, 0, false},
    {"plain right", Setup::Plain, Right, None, " ", {}, 0, 0, false},
    {"right Ctrl: assumed no", Setup::Plain, Right, Ctrl, "NE", {"1.  * NE(A1,B1) PREDPOSTAVIMO"}, 1, 0, false},
    {"right Alt: assumed yes", Setup::Plain, Right, Alt, "DA", {"1.  * DA(A1,B1) PREDPOSTAVIMO"}, 1, 0, false},
    {"right Ctrl Alt: only the assumed no", Setup::Plain, Right, CtrlAlt, "NE", {"1.  * NE(A1,B1) PREDPOSTAVIMO"}, 1, 0, false},
    {"right Shift on an open cell", Setup::Plain, Right, Shift, " ", {}, 0, 0, false},
    {"right Ctrl Shift: assumed no, then an entry", Setup::Plain, Right, CtrlShift, "NE", {"1.  * NE(A1,B1) PREDPOSTAVIMO"}, 1, 0, true},
    {"middle with every modifier", Setup::Plain, Middle, All, " ", {}, 0, 0, false},
    {"yes condition: plain left", Setup::Yes, Left, None, "da", {"1.   da(A1,B1) da-pogoj izpolnjen. "}, 0, 0, false},
    {"yes condition: left Shift", Setup::Yes, Left, Shift, "da", {"1.   da(A1,B1) da-pogoj izpolnjen. "}, 0, 0, false},
    {"yes condition: left Alt", Setup::Yes, Left, Alt, "DA", {"1.   DA(A1,B1) DANO "}, 0, 0, false},
    {"yes condition: left Ctrl, then contradiction", Setup::Yes, Left, Ctrl, "NE", {"1.   NE(A1,B1) DANO ", "2.  PROTISLOVJE"}, 0, 0, false},
    {"yes condition: plain right", Setup::Yes, Right, None, " ", {}, 0, 0, false},
    {"yes condition: middle", Setup::Yes, Middle, None, " ", {}, 0, 0, false},
    {"complement: left Shift", Setup::Complement, Left, Shift, "ne", {"1.   ne(A1,B1) Komplement "}, 0, 1, false},
    {"complement: plain left", Setup::Complement, Left, None, " ", {}, 0, 0, false},
    {"complement: left Ctrl Shift", Setup::Complement, Left, CtrlShift, "NE", {"1.   NE(A1,B1) DANO "}, 0, 0, false},
    {"complement: left Alt Shift", Setup::Complement, Left, AltShift, "ne", {"1.   ne(A1,B1) Komplement "}, 0, 1, false},
    {"complement: right Shift", Setup::Complement, Right, Shift, " ", {}, 0, 0, false},
};

TEST(SolverMoves, ButtonModifierAndMarkChooseTheMovesInOrder) {
    for (const MoveCase& c : kMoveCases) {
        SCOPED_TRACE(c.name);
        Solver s(3, 2);
        if (c.setup == Setup::Yes) s.Set(2, 1, "NE");
        if (c.setup == Setup::Complement) {
            // (3,1) says A1 is not C1 and (1,4) says B1 is not C2. With only two values, A1 must
            // be C2 and B1 must be C1, so A1 and B1 cannot belong together.
            s.Set(3, 1, "NE");
            s.Set(1, 4, "ne");
        }
        s.Release(c.button, c.shift, 1, 1);
        EXPECT_EQ(s.At(1, 1), c.mark);
        EXPECT_EQ(s.Steps(), c.steps);
        EXPECT_EQ(s.f.StepCount, static_cast<int>(c.steps.size()));
        EXPECT_EQ(s.f.AssumeLevel, c.level);
        EXPECT_EQ(s.f.AssumeTop, c.level);
        EXPECT_EQ(s.f.Edit7.Text, std::to_string(c.level));
        EXPECT_EQ(s.main.ComplementCount, c.complements);
        EXPECT_EQ(s.main.Edit4.Text, c.complements ? std::to_string(c.complements) : "");
        EXPECT_EQ(s.f.EntryPending, c.entryPending);
        // The cell's mark is recorded with the level open before the move.
        const bool moved = c.mark != " ";
        EXPECT_EQ(s.f.MarkCopy[1][1], moved ? c.mark : " ");
        // An assumption first records its mark and then opens the new level. The assumed cell
        // itself therefore has level 0, although AssumeLevel is 1 afterwards.
        EXPECT_EQ(s.f.MarkLevel[1][1], moved ? 0 : -1);
        EXPECT_EQ(s.f.ClickCol, 1);
        EXPECT_EQ(s.f.ClickRow, 1);
    }
}

// A = 4, R = 2. Columns 1-2 attribute 1 ("B"), 3-4 attribute 2 ("C"), 5-6 attribute 3 ("D");
// rows 1-2 attribute 0 ("A"), 3-4 attribute 3 ("D"), 5-6 attribute 2 ("C").
struct ComplementCase {
    const char* name;
    int col, row;
    std::vector<std::pair<int, int>> noMarks;
    std::string mark;
    std::string step;
};

// A complement needs one third attribute for which each value is ruled out by the row's or the
// column's label. For (3,3), which pairs D1 with C1, (1,3) excludes B1 from D1 and (2,5) excludes
// B2 from C1, so no B is left for both. In the third case the exclusions come from B and A, and
// neither attribute is fully covered.
const std::vector<ComplementCase> kComplementCases = {
    {"third attribute below the column's", 3, 3, {{1, 3}, {2, 5}}, "ne", "1.   ne(D1,C1) Komplement "},
    {"attribute 0 through the row blocks", 3, 3, {{3, 1}, {5, 2}}, "ne", "1.   ne(D1,C1) Komplement "},
    {"a different attribute for each value", 3, 3, {{1, 3}, {5, 2}}, " ", ""},
    {"third attribute between column and row", 1, 1, {{5, 1}, {1, 4}}, "ne", "1.   ne(A1,B1) Komplement "},
    {"third attribute above the row's", 1, 5, {{1, 3}, {3, 4}}, "ne", "1.   ne(C1,B1) Komplement "},
    {"attribute 0 for a cell of the last row block", 1, 5, {{1, 1}, {3, 2}}, "ne", "1.   ne(C1,B1) Komplement "},
    {"own block only: the yes condition fires instead", 1, 1, {{2, 1}}, "da", "1.   da(A1,B1) da-pogoj izpolnjen. "},
};

TEST(SolverMoves, ComplementTriesEveryThirdAttribute) {
    for (const ComplementCase& c : kComplementCases) {
        SCOPED_TRACE(c.name);
        Solver s(4, 2);
        for (auto [col, row] : c.noMarks) s.Set(col, row, "NE");
        s.Release(Left, Shift, c.col, c.row);
        EXPECT_EQ(s.At(c.col, c.row), c.mark);
        EXPECT_EQ(s.Steps(), c.step.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.step});
        EXPECT_EQ(s.main.ComplementCount, c.mark == "ne" ? 1 : 0);
    }
}

// Both attribute 1, through (1,3) and (2,5), and attribute 0, through (3,1) and (5,2), prove the
// same complement. The counter still rises by one, from 4 to 5, because it counts moves and not
// proofs.
TEST(SolverMoves, ComplementCountGrowsWithEveryComplementMove) {
    Solver s(4, 2);
    s.main.ComplementCount = 4;
    s.Set(1, 3, "NE");
    s.Set(2, 5, "NE");
    s.Set(3, 1, "ne");
    s.Set(5, 2, "ne");
    s.Release(Left, Shift, 3, 3);
    EXPECT_EQ(s.main.Edit4.Text, "5");
    s.Release(Left, Shift, 3, 3); // no longer open
    EXPECT_EQ(s.main.ComplementCount, 5);
}

TEST(SolverMoves, EliminationAfterYesMarksOnlyOpenCellsOfTheBlock) {
    // A = 3, R = 3: the block of (2,2) is columns 1-3, rows 1-3.
    for (const char* yes : {"DA", "da"}) {
        SCOPED_TRACE(yes);
        Solver s(3, 3);
        s.Set(2, 2, yes);
        s.Set(1, 2, "NE");
        s.Set(2, 3, "ne");
        // Ctrl has no effect here: a left release on a yes cell goes to the elimination, since the
        // given and derived moves need an open cell.
        s.Release(Left, Ctrl, 2, 2);
        // The eliminated cells of the row come first, then those of the column. (1,2) and (2,3)
        // are already marked, so only (3,2) and (2,1) are listed, row label before column label.
        EXPECT_EQ(s.Steps(), std::vector<std::string>{"1.   ne(A2,B3),  ne(A1,B2), ker je  da(DA)(A2,B2), "});
        EXPECT_EQ(s.At(3, 2), "ne");
        EXPECT_EQ(s.At(2, 1), "ne");
        EXPECT_EQ(s.At(1, 2), "NE");
        EXPECT_EQ(s.At(2, 3), "ne");
        EXPECT_EQ(s.At(2, 2), yes);
        EXPECT_EQ(s.At(4, 2), " "); // the next block keeps its cells
        EXPECT_EQ(s.At(1, 1), " ");
        EXPECT_EQ(s.f.MarkCopy[3][2], "ne");
        EXPECT_EQ(s.f.MarkLevel[2][1], 0);
        // A no that was already there is skipped completely and keeps its level of -1. Recording
        // it again would turn a clue into a mark that a later restore could clear.
        EXPECT_EQ(s.f.MarkLevel[1][2], -1);

        // Nothing left to eliminate: the line still comes, "ker" right after the stars.
        s.Release(Left, None, 2, 2);
        EXPECT_EQ(s.f.Memo1.Get(2), "2.  ker je  da(DA)(A2,B2), ");
        s.Release(Right, None, 2, 2);
        EXPECT_EQ(s.f.Memo1.Count(), 3);
    }
}

// Levels are stored per cell so that a restore can tell which marks depend on an abandoned
// assumption. The assumption that opens level 2 is itself stored with level 1, because it has to
// survive as a flipped mark when level 2 is closed.
TEST(SolverMoves, MarksMadeInsideALevelCarryThatLevel) {
    Solver s(3, 3);
    s.Release(Right, Ctrl, 1, 1);  // assumed at level 0, opens 1
    s.Release(Right, Alt, 5, 2);   // assumed at level 1, opens 2
    s.Release(Left, Alt, 2, 5);    // given at level 2
    s.Release(Left, None, 2, 5);   // eliminates at level 2
    EXPECT_EQ(s.f.MarkLevel[1][1], 0);
    EXPECT_EQ(s.f.MarkLevel[5][2], 1);
    EXPECT_EQ(s.f.MarkLevel[2][5], 2);
    EXPECT_EQ(s.f.MarkLevel[1][5], 2);
    EXPECT_EQ(s.f.MarkLevel[2][4], 2);
    EXPECT_EQ(s.Steps(), (std::vector<std::string>{
                             "1.  * NE(A1,B1) PREDPOSTAVIMO",
                             "2.  ** DA(A2,C2) PREDPOSTAVIMO",
                             "3.  ** DA(C2,B2) DANO ",
                             "4.  ** ne(C2,B1),  ne(C2,B3),  ne(C1,B2),  ne(C3,B2), ker je  da(DA)(C2,B2), ",
                         }));
}

// With one value a block has no neighbours to check, so the yes condition holds at once and the
// elimination finds nothing. For the same reason a single no already fills its block row, and the
// last release reports a contradiction at level 0.
TEST(SolverMoves, WithOneValueEveryOpenCellMeetsTheYesCondition) {
    Solver s(3, 1); // blocks are single cells (1,1), (2,1), (1,2)
    s.Release(Left, None, 1, 1);
    s.Release(Left, None, 1, 1);
    s.Release(Left, Ctrl, 2, 1);
    EXPECT_EQ(s.Steps(), (std::vector<std::string>{
                             "1.   da(A1,B1) da-pogoj izpolnjen. ",
                             "2.  ker je  da(DA)(A1,B1), ",
                             "3.   NE(A1,C1) DANO ",
                             "4.  PROTISLOVJE",
                         }));
}

TEST(SolverMoves, AThirtyFirstAssumptionIsRefused) {
    Solver s(7, 9);
    std::vector<int> cols;
    // Skipping columns 9, 18 and 27 leaves 33 - 3 = 30 assumptions, exactly the limit, and keeps
    // one open cell in each finished block row so that no undo interferes.
    for (int c = 1; c <= 33; ++c)
        if (c % 9 != 0) cols.push_back(c); // eight no-marks per block row: no contradiction
    ASSERT_EQ(cols.size(), 30u);
    for (int c : cols) s.Release(Right, Ctrl, c, 1);
    ASSERT_EQ(s.f.AssumeLevel, 30);
    EXPECT_EQ(s.f.Edit7.Text, "30");
    // The stars show the level that is open after the move, but stop at nine: step 8 has eight,
    // while steps 9, 10 and 30 all have nine. Above level 9 only Edit7 gives the real depth.
    EXPECT_EQ(s.f.Memo1.Get(8), "8.  ******** NE(A1,B8) PREDPOSTAVIMO");
    EXPECT_EQ(s.f.Memo1.Get(9), "9.  ********* NE(A1,C1) PREDPOSTAVIMO");
    EXPECT_EQ(s.f.Memo1.Get(10), "10.  ********* NE(A1,C2) PREDPOSTAVIMO");
    EXPECT_EQ(s.f.Memo1.Get(30), "30.  ********* NE(A1,E6) PREDPOSTAVIMO");

    // At level 30 both kinds of assumption are refused before anything is written: the mark, its
    // level, its copy, the stack and the log all stay as they were.
    s.Release(Right, Ctrl, 34, 1);
    s.Release(Right, Alt, 34, 1);
    s.Release(Right, CtrlAlt, 34, 1);
    EXPECT_EQ(s.At(34, 1), " ");
    EXPECT_EQ(s.f.MarkLevel[34][1], -1);
    EXPECT_EQ(s.f.MarkCopy[34][1], " ");
    EXPECT_EQ(s.f.AssumeLevel, 30);
    EXPECT_EQ(s.f.AssumeTop, 30);
    EXPECT_EQ(s.f.StepCount, 30);
    EXPECT_EQ(s.f.Memo1.Count(), 31);

    // A ninth no-mark in the first block row: the innermost assumption is undone.
    s.Release(Left, Ctrl, 9, 1);
    EXPECT_EQ(s.f.Memo1.Get(31), "31.  ********* NE(A1,B9) DANO ");
    EXPECT_EQ(s.f.Memo1.Get(32), "32.  ********* da(A1,E6) ker je  PROTISLOVJE");
    // Column 33 is the sixth column of the fourth block, hence E6, the assumption made last.
    // Undoing turns its "NE" into "da" and closes one level, but the nine no-marks of the first
    // block row remain.
    EXPECT_EQ(s.At(33, 1), "da");
    EXPECT_EQ(s.f.AssumeLevel, 29);
    // There is room again; the contradiction still stands, so the new assumption goes at once.
    s.Release(Right, Ctrl, 34, 1);
    EXPECT_EQ(s.f.Memo1.Get(33), "33.  ********* NE(A1,E7) PREDPOSTAVIMO");
    EXPECT_EQ(s.f.Memo1.Get(34), "34.  ********* da(A1,E7) ker je  PROTISLOVJE");
    EXPECT_EQ(s.f.AssumeLevel, 29);
}

TEST(SolverMoves, AReleaseOnNoCellDoesNothing) {
    Solver s(3, 2);
    s.Set(1, 1, "NE");
    s.Set(2, 1, "NE"); // a standing contradiction
    // A release outside the grid arrives as (-1,-1). The click position is stored, but neither the
    // moves nor the contradiction check run, otherwise the contradiction set up above would add a
    // line.
    s.Release(Left, Ctrl, -1, -1);
    s.Release(Right, CtrlShift, -1, -1);
    EXPECT_EQ(s.f.ClickCol, -1);
    EXPECT_EQ(s.f.ClickRow, -1);
    EXPECT_EQ(s.Steps(), std::vector<std::string>{});
    EXPECT_FALSE(s.f.EntryPending);

    // A header cell is a cell: no move fits, but the check runs.
    s.Release(Left, Ctrl, 0, 1);
    EXPECT_EQ(s.Steps(), std::vector<std::string>{"1.  PROTISLOVJE"});
    EXPECT_EQ(s.At(0, 1), "A");
}

TEST(SolverMoves, AFullPaneStopsTheReleaseAndKeepsTheStepCount) {
    Solver s(3, 2);
    while (s.f.Memo1.Count() < puzzle::LogPane::MaxLines) s.f.Memo1.Add("x");
    // Keeps the step number in line with the filled pane, as if each line had been logged
    // normally, so the next step would go exactly where no line fits.
    s.f.StepCount = static_cast<std::int16_t>(s.f.Memo1.Count() - 1);
    const int before = s.f.StepCount;
    try {
        s.Release(Left, Ctrl, 1, 1);
        FAIL() << "no error";
    } catch (const HandlerError& e) {
        EXPECT_STREQ(e.what(), "Unable to insert a line");
    }
    // The handler writes the mark, then the log line, and advances StepCount last. An error while
    // adding the line therefore leaves the mark in the grid but the counter unchanged.
    EXPECT_EQ(s.At(1, 1), "NE"); // written before the line
    EXPECT_EQ(s.f.StepCount, before);
    EXPECT_EQ(s.f.Memo1.Count(), puzzle::LogPane::MaxLines);

    const std::string path = TempPath("full.txt");
    std::filesystem::remove(path);
    s.f.Edit6.Text = path;
    // The listing is added to the pane before the file is created, so a full pane ends the handler
    // before any file appears.
    EXPECT_THROW(s.f.Button3Click(), HandlerError);
    EXPECT_EQ(s.f.StepCount, before);
    EXPECT_FALSE(std::filesystem::exists(path));
}

// Contradiction check, undo and restore -----------------------------------------------------

TEST(SolverUndo, AnAssumptionThatContradictsIsUndoneInTheSameRelease) {
    struct Case {
        const char* name;
        std::string other; // mark of (2,1)
        ShiftState shift;
        std::vector<std::string> steps;
        std::string flipped;
    };
    for (const Case& c : {Case{"assumed no beside a no", "NE", Ctrl,
                               {"1.  * NE(A1,B1) PREDPOSTAVIMO", "2.   da(A1,B1) ker je  PROTISLOVJE"}, "da"},
                          Case{"assumed yes beside a yes", "da", Alt,
                               {"1.  * DA(A1,B1) PREDPOSTAVIMO", "2.   ne(A1,B1) ker je  PROTISLOVJE"}, "ne"}}) {
        SCOPED_TRACE(c.name);
        Solver s(3, 2);
        s.Set(2, 1, c.other);
        s.Release(Right, c.shift, 1, 1);
        EXPECT_EQ(s.Steps(), c.steps);
        EXPECT_EQ(s.At(1, 1), c.flipped);
        EXPECT_EQ(s.f.AssumeLevel, 0);
        EXPECT_EQ(s.f.AssumeTop, 0);
        EXPECT_EQ(s.f.Edit7.Text, "0");
        EXPECT_EQ(s.f.Edit3.Text, "PROTIS.");
        EXPECT_EQ(s.f.Edit3.Color, clRed);
        EXPECT_EQ(s.f.MarkLevel[1][1], 0);
        // MarkCopy keeps the mark as it was assumed while the grid shows the flipped one. The two
        // differ on purpose here, so the copy must not be used as the cell's current mark.
        EXPECT_EQ(s.f.MarkCopy[1][1], c.shift.Ctrl ? "NE" : "DA");
    }
}

TEST(SolverUndo, NestedLevelsUndoAndRestore) {
    // A = 3, R = 2. (2,4) is a clue without a level.
    Solver s(3, 2);
    s.Set(2, 4, "NE");
    s.Release(Right, Ctrl, 1, 1); // level 1
    s.Release(Left, Ctrl, 3, 1);  // given at level 1
    s.Release(Right, Alt, 1, 3);  // level 2
    EXPECT_EQ(s.f.Edit7.Text, "2");
    // B1 and B2 are now both yes for C1. Only the assumption on (1,3) is flipped; (2,3) rested on
    // it and stays visible until the restore, which is why Edit3 still reports the contradiction.
    s.Release(Left, Alt, 2, 3);   // second yes in row 3: undo level 2
    EXPECT_EQ(s.Steps(), (std::vector<std::string>{
                             "1.  * NE(A1,B1) PREDPOSTAVIMO",
                             "2.  * NE(A1,C1) DANO ",
                             "3.  ** DA(C1,B1) PREDPOSTAVIMO",
                             "4.  ** DA(C1,B2) DANO ",
                             "5.  * ne(C1,B1) ker je  PROTISLOVJE",
                         }));
    EXPECT_EQ(s.f.AssumeLevel, 1);
    EXPECT_EQ(s.f.Edit7.Text, "1");
    EXPECT_EQ(s.At(1, 3), "ne");
    EXPECT_EQ(s.At(2, 3), "DA"); // abandoned, still shown
    EXPECT_EQ(s.f.Edit3.Text, "PROTIS.");

    // The restore clears the cells whose level lies above the open one. At level 1 this removes
    // (2,3) with level 2, and keeps (1,3) and (3,1) with level 1, (1,1) with level 0 and the clue
    // with level -1.
    s.f.Button4Click();
    EXPECT_EQ(s.At(2, 3), " ");
    EXPECT_EQ(s.f.MarkCopy[2][3], " ");
    EXPECT_EQ(s.f.MarkLevel[2][3], 2); // the level stays with the cleared cell
    EXPECT_EQ(s.At(1, 3), "ne");
    EXPECT_EQ(s.At(3, 1), "NE");
    EXPECT_EQ(s.At(1, 1), "NE");
    EXPECT_EQ(s.At(2, 4), "NE");
    EXPECT_EQ(s.f.Edit3.Text, "NEPROT.");
    EXPECT_EQ(s.f.Edit3.Color, clAqua);
    EXPECT_EQ(s.f.Memo1.Count(), 6);
    EXPECT_EQ(s.f.AssumeLevel, 1);

    s.Release(Left, Ctrl, 4, 1);   // second no in row 1 of the next block: undo level 1
    // The middle button makes no move but still runs the check. With no level left to undo, the
    // remaining contradiction is only logged and no mark is flipped.
    s.Release(Middle, None, 2, 2); // level 0: the contradiction is reported
    EXPECT_EQ(s.f.Memo1.Get(6), "6.  * NE(A1,C2) DANO ");
    EXPECT_EQ(s.f.Memo1.Get(7), "7.   da(A1,B1) ker je  PROTISLOVJE");
    EXPECT_EQ(s.f.Memo1.Get(8), "8.  PROTISLOVJE");
    EXPECT_EQ(s.f.Memo1.Count(), 9);
    EXPECT_EQ(s.f.AssumeLevel, 0);
    EXPECT_EQ(s.f.Edit3.Text, "PROTIS.");

    s.f.Button4Click();
    for (int c = 1; c <= 4; ++c)
        for (int r = 1; r <= 4; ++r) {
            // At level 0 the marks (3,1), (4,1) and (1,3) from level 1 go. The flipped (1,1) with
            // level 0, the clue without a level and the outside cells remain.
            const std::string expected = c == 1 && r == 1 ? "da" : c == 2 && r == 4 ? "NE" : c >= 3 && r >= 3 ? OutsideMark : " ";
            EXPECT_EQ(s.At(c, r), expected) << c << "," << r;
        }
    s.Release(Middle, None, 2, 2);
    EXPECT_EQ(s.f.Memo1.Count(), 9);
    EXPECT_EQ(s.f.StepCount, 8);
}

TEST(SolverUndo, AnUndoneCellWhoseMarkWasReplacedKeepsItsMark) {
    Solver s(3, 2);
    s.Release(Right, Ctrl, 1, 1); // level 1, (1,1) assumed "NE"
    // The transfer copies the whole body, so the source must hold " " for open cells and
    // OutsideMark for the outside block. This reopens (1,1) while its assumption is still on the
    // stack.
    for (int c = 1; c <= 4; ++c)
        for (int r = 1; r <= 4; ++r) s.composer.StringGrid3.SetCell(c, r, c >= 3 && r >= 3 ? OutsideMark : " ");
    s.composer.StringGrid3.SetCell(2, 1, "NE");
    s.f.Button2Click();
    s.Release(Left, None, 1, 1); // yes condition: (1,1) becomes "da"
    // The undo flips only an assumed "NE" or "DA". Here the cell meanwhile holds a derived "da",
    // so the mark stays, but the level is still closed and the line is still logged with the
    // current mark.
    s.Release(Left, Alt, 1, 2);  // second yes in column 1: undo level 1
    EXPECT_EQ(s.Steps(), (std::vector<std::string>{
                             "1.  * NE(A1,B1) PREDPOSTAVIMO",
                             "2.  * da(A1,B1) da-pogoj izpolnjen. ",
                             "3.  * DA(A2,B1) DANO ",
                             "4.   da(A1,B1) ker je  PROTISLOVJE",
                         }));
    EXPECT_EQ(s.At(1, 1), "da");
    EXPECT_EQ(s.f.AssumeLevel, 0);
    EXPECT_EQ(s.f.Edit3.Text, "PROTIS.");
}

TEST(SolverUndo, RestoreWithNothingToClear) {
    Solver s(3, 2);
    s.Release(Left, Ctrl, 1, 1);
    // Sets the warning by hand although the grid has no contradiction. The restore resets text and
    // colour even when it finds no cell to clear.
    s.f.Edit3 = {"PROTIS.", clRed};
    s.f.Button4Click();
    EXPECT_EQ(s.f.Edit3.Text, "NEPROT.");
    EXPECT_EQ(s.f.Edit3.Color, clAqua);
    EXPECT_EQ(s.At(1, 1), "NE");
    EXPECT_EQ(s.f.Memo1.Count(), 2);
}

// Transitive entry --------------------------------------------------------------------------
//
// A = 3, R = 2: (1,1) pairs B1 with A1, (1,3) pairs B1 with C1, (3,1) pairs C1 with A1.

TEST(SolverEntry, TwoYesMarksInOneColumnGiveADerivedYes) {
    Solver s(3, 2);
    s.Set(1, 1, "DA");
    s.Set(1, 3, "DA");
    s.Release(Right, Shift, 1, 1);
    EXPECT_TRUE(s.f.EntryPending);
    EXPECT_EQ(s.f.Edit5.Text, "VPISI");
    EXPECT_EQ(s.f.FirstCol, 1);
    EXPECT_EQ(s.f.FirstRow, 1);
    // Picking the first cell again or an open cell neither completes nor cancels the entry, so the
    // first pick keeps waiting for a usable second one.
    s.Release(Right, Shift, 1, 1); // the first cell again
    EXPECT_TRUE(s.f.EntryPending);
    s.Release(Right, Shift, 2, 2); // an open cell
    EXPECT_TRUE(s.f.EntryPending);
    EXPECT_EQ(s.Steps(), std::vector<std::string>{});

    // Alt would assume a yes on an open cell, but (1,3) is already marked, so only the Shift part
    // of the release takes effect.
    s.Release(Right, AltShift, 1, 3);
    EXPECT_FALSE(s.f.EntryPending);
    EXPECT_EQ(s.f.Edit5.Text, "NE VPISI");
    EXPECT_EQ(s.f.Edit4.Text, "1");
    EXPECT_EQ(s.At(3, 1), "da");
    EXPECT_EQ(s.f.MarkLevel[3][1], 0);
    // A transitive mark gets a level but no copy, unlike the marks made by direct moves. Restoring
    // it therefore depends on MarkLevel alone.
    EXPECT_EQ(s.f.MarkCopy[3][1], " ");
    EXPECT_EQ(s.Steps(), std::vector<std::string>{"1.   da(A1,C1) ker DA(A1,B1) and DA(C1,B1)"});
}

TEST(SolverEntry, OutcomesOfTheTwoMarks) {
    // Two picks and the cell (c3,r3) that could receive the result. Two yes-marks give "da", a yes
    // and a no give "ne", and two no-marks prove nothing. Where no mark results, the entry still
    // counts as completed and no line is logged.
    struct Case {
        const char* name;
        std::vector<std::pair<std::pair<int, int>, std::string>> marks;
        int c1, r1, c2, r2;
        int c3, r3;
        std::string target;
        std::vector<std::string> steps;
    };
    const std::vector<Case> cases = {
        {"yes and derived no in one row", {{{1, 1}, "DA"}, {{3, 1}, "ne"}}, 1, 1, 3, 1, 1, 3, "ne",
         {"1.   ne(C1,B1) ker DA(A1,B1) and ne(A1,C1)"}},
        {"no and yes in one column", {{{1, 1}, "NE"}, {{1, 3}, "da"}}, 1, 1, 1, 3, 3, 1, "ne",
         {"1.   ne(A1,C1) ker NE(A1,B1) and da(C1,B1)"}},
        {"two no-marks", {{{1, 1}, "NE"}, {{1, 3}, "ne"}}, 1, 1, 1, 3, 3, 1, " ", {}},
        {"two cells of one block", {{{1, 1}, "DA"}, {{2, 2}, "DA"}}, 1, 1, 2, 2, 3, 1, " ", {}},
        {"target already marked", {{{1, 1}, "DA"}, {{1, 3}, "DA"}, {{3, 1}, "NE"}}, 1, 1, 1, 3, 3, 1, "NE", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Solver s(3, 2);
        for (const auto& [cell, mark] : c.marks) s.Set(cell.first, cell.second, mark);
        s.Release(Right, Shift, c.c1, c.r1);
        s.Release(Right, Shift, c.c2, c.r2);
        EXPECT_FALSE(s.f.EntryPending);
        EXPECT_EQ(s.f.Edit5.Text, "NE VPISI");
        // The first pick's column remains in Edit4 after completion. The first case shows this, as
        // its second pick is in column 3 while the field reads 1.
        EXPECT_EQ(s.f.Edit4.Text, std::to_string(c.c1));
        EXPECT_EQ(s.At(c.c3, c.r3), c.target);
        EXPECT_EQ(s.Steps(), c.steps);
    }
}

TEST(SolverEntry, TheFirstMarkIsReadWhenTheEntryCompletes) {
    Solver s(3, 2);
    s.Set(1, 1, "DA");
    s.Set(1, 3, "DA");
    s.Release(Right, Shift, 1, 1);
    // A pick stores the position and not the mark. Changing the first cell before the second pick
    // changes the result from "da" to "ne", and clearing it ends the entry without a result.
    s.Set(1, 1, "NE");
    s.Release(Right, Shift, 1, 3);
    EXPECT_EQ(s.At(3, 1), "ne");

    Solver t(3, 2);
    t.Set(1, 1, "DA");
    t.Set(1, 3, "DA");
    t.Release(Right, Shift, 1, 1);
    t.Set(1, 1, " "); // cleared before the second pick
    t.Release(Right, Shift, 1, 3);
    EXPECT_EQ(t.At(3, 1), " ");
    EXPECT_EQ(t.Steps(), std::vector<std::string>{});
    EXPECT_FALSE(t.f.EntryPending);
}

TEST(SolverEntry, AnAssumedCellStartsAnEntryAndTheMarkTakesTheCurrentLevel) {
    Solver s(3, 2);
    s.Set(1, 3, "DA");
    // The assumption runs before the entry in the same release, so the cell is already marked when
    // the Shift part looks at it. The derived mark then belongs to level 1, which this release
    // opened.
    s.Release(Right, CtrlShift, 1, 1); // assumed "NE", level 1, first pick
    EXPECT_TRUE(s.f.EntryPending);
    s.Release(Right, Shift, 1, 3);
    EXPECT_EQ(s.At(3, 1), "ne");
    EXPECT_EQ(s.f.MarkLevel[3][1], 1);
    EXPECT_EQ(s.Steps(), (std::vector<std::string>{"1.  * NE(A1,B1) PREDPOSTAVIMO",
                                                   "2.  * ne(A1,C1) ker NE(A1,B1) and DA(C1,B1)"}));
}

TEST(SolverEntry, ATransitiveMarkIsCheckedInTheSameRelease) {
    Solver s(3, 2);
    s.Set(1, 1, "DA");
    s.Set(1, 3, "DA");
    s.Set(4, 1, "da"); // (3,1) becoming "da" makes two yes-marks in row 1 of block (1,0)
    s.Release(Right, Ctrl, 2, 2); // level 1
    s.Release(Right, Shift, 1, 1);
    s.Release(Right, Shift, 1, 3);
    // The innermost assumption is undone even though it has nothing to do with the conflict: (2,2)
    // becomes "da" while the two yes-marks in (3,1) and (4,1) cause the contradiction.
    EXPECT_EQ(s.Steps(), (std::vector<std::string>{"1.  * NE(A2,B2) PREDPOSTAVIMO",
                                                   "2.  * da(A1,C1) ker DA(A1,B1) and DA(C1,B1)",
                                                   "3.   da(A2,B2) ker je  PROTISLOVJE"}));
    s.f.Button4Click();
    EXPECT_EQ(s.At(3, 1), " "); // marked at level 1, which is closed
    EXPECT_EQ(s.At(2, 2), "da");
}

// Listing and save --------------------------------------------------------------------------

TEST(SolverListing, WorkedExample) {
    Solver s(3, 2, XYLabel);
    for (int i = 1; i <= 17; ++i) s.f.Memo1.Add("step " + std::to_string(i));
    s.f.StepCount = 17;
    s.Set(2, 1, "DA"); // row 1: b
    s.Set(3, 1, "da"); //        1
    s.Set(1, 2, "da"); // row 2: a
    s.Set(4, 2, "DA"); //        2
    s.Set(1, 1, "NE");
    s.Set(4, 1, "ne");
    const std::string path = TempPath("listing.txt");
    s.f.Edit6.Text = path;
    s.f.Button3Click();

    EXPECT_EQ(s.f.StepCount, 20);
    EXPECT_EQ(s.f.Memo1.Count(), 21);
    EXPECT_EQ(s.f.Memo1.Get(18), "RESITEV:");
    // Each line starts with the label of attribute 0 and adds the label of every yes column in
    // that row. In row 1, column 2 is value 1 of attribute 1, "b", and column 3 is value 0 of
    // attribute 2, "1".
    EXPECT_EQ(s.f.Memo1.Get(19), "1. A, b, 1, ");
    EXPECT_EQ(s.f.Memo1.Get(20), "2. B, a, 2, ");
    std::string expected = "DOKAZ\r\n";
    for (int i = 1; i <= 17; ++i) expected += "step " + std::to_string(i) + "\r\n";
    expected += "RESITEV:\r\n1. A, b, 1, \r\n2. B, a, 2, \r\n";
    EXPECT_EQ(ReadFile(path), expected);
    std::filesystem::remove(path);
}

// The listing compares just the first two characters, in exact case. "DAx" therefore adds C2,
// while "Da" and "dA" add nothing. Two yes-marks in one block are both printed, as the listing
// does not check the solution.
TEST(SolverListing, OnlyCellsStartingWithDAOrDaCount) {
    Solver s(3, 2);
    s.Set(1, 1, "DA");
    s.Set(2, 1, "da"); // two in one block: both listed
    s.Set(3, 1, "Da");
    s.Set(4, 1, "DAx");
    s.Set(1, 2, "NE");
    s.Set(2, 2, "ne");
    s.Set(3, 2, "dA");
    s.Set(4, 2, "D");
    const std::string path = TempPath("only.txt");
    s.f.Edit6.Text = path;
    s.f.Button3Click();
    EXPECT_EQ(s.Steps(), (std::vector<std::string>{"RESITEV:", "1. A1, B1, B2, C2, ", "2. A2, "}));
    std::filesystem::remove(path);
}

TEST(SolverListing, TwoAttributesAndTwoPresses) {
    Solver s(2, 2);
    s.Set(2, 1, "DA");
    s.Set(1, 2, "da");
    const std::string path = TempPath("twice.txt");
    s.f.Edit6.Text = path;
    s.f.Button3Click();
    // Each press adds three lines to the pane and then writes the entire pane again. The file thus
    // has one heading and two listings, which shows it is replaced and not extended.
    s.f.Button3Click();
    EXPECT_EQ(s.f.StepCount, 6);
    EXPECT_EQ(s.Steps(), (std::vector<std::string>{"RESITEV:", "1. A1, B2, ", "2. A2, B1, ", "RESITEV:",
                                                   "1. A1, B2, ", "2. A2, B1, "}));
    EXPECT_EQ(ReadFile(path), "DOKAZ\r\nRESITEV:\r\n1. A1, B2, \r\n2. A2, B1, \r\nRESITEV:\r\n1. A1, B2, \r\n2. A2, B1, \r\n");
    std::filesystem::remove(path);
}

TEST(SolverListing, BeforeTheFirstStart) {
    Solver s(3, 2, NamedLabel, false);
    const std::string path = TempPath("unstarted.txt");
    s.f.Edit6.Text = path;
    s.f.Button3Click();
    EXPECT_EQ(s.f.StepCount, 1);
    EXPECT_EQ(s.f.Memo1.Get(1), "RESITEV:");
    EXPECT_EQ(ReadFile(path), "\r\nRESITEV:\r\n");
    std::filesystem::remove(path);
}

TEST(SolverListing, AFileThatCannotBeCreatedLeavesTheListingInThePane) {
    Solver s(2, 1);
    s.f.Edit6.Text = "/nonexistent-logicgrid-folder/prf1.txt";
    try {
        s.f.Button3Click();
        FAIL() << "no error";
    } catch (const HandlerError& e) {
        EXPECT_STREQ(e.what(), "Cannot create file /nonexistent-logicgrid-folder/prf1.txt");
    }
    // The pane is filled before the file is opened, so the listing and the advanced step count
    // remain after the error. Row 1 has no yes-mark, so its line holds only the label of attribute
    // 0.
    EXPECT_EQ(s.Steps(), (std::vector<std::string>{"RESITEV:", "1. A1, "}));
    EXPECT_EQ(s.f.StepCount, 2);
}

} // namespace
