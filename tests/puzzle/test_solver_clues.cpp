// The solver with relational clues: "prenos" brings the whole composition, "namig" uses the rules
// of every kind and "preveri" judges by every clue (both checked against a brute force over every
// solution), the cells a clue names, and the composition, names, numbers and ticks kept by undo
// and by work files.
#include "../engine/random_clues.h"
#include "dump/Dump.h"
#include "forms/Layout.h"
#include "forms/Program.h"
#include "puzzle/LogCells.h"
#include "puzzle/SolverHelp.h"
#include "puzzle/State.h"
#include "puzzle/Undo.h"
#include "workfile/WorkFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using engine::ClueKind;
using engine::PuzzleClue;
using engine::Value;
using testing_clues::Solution;

std::string Label(int a, int v) { return std::string(1, static_cast<char>('A' + a)) + std::to_string(v + 1); }

// The cell's two values, written out apart from the engine: columns of attributes 1 .. A-1, rows
// of attribute 0 and then A-1 down to 2.
struct CellValues {
    Value column, row;
};
CellValues ValuesAt(int A, int R, int col, int row) {
    const int rb = (row - 1) / R;
    return {{(col - 1) / R + 1, (col - 1) % R}, {rb == 0 ? 0 : A - rb, (row - 1) % R}};
}
bool Inside(int A, int R, int col, int row) { return (col - 1) / R + (row - 1) / R <= A - 2; }
bool YesIn(const Solution& s, int A, int R, int col, int row) {
    const CellValues v = ValuesAt(A, R, col, row);
    return testing_clues::RecordOf(s, v.column) == testing_clues::RecordOf(s, v.row);
}

bool IsMarked(const std::string& t) { return t == "NE" || t == "ne" || t == "DA" || t == "da"; }
bool IsYesText(const std::string& t) { return t == "DA" || t == "da"; }

// The three windows at A x R: the labels "A1", "B2", ..., the frame's names and numbers, the
// composer started with only `cells` on its grid and `relational` added, the solver started and (unless told
// otherwise) the clues transferred.
struct Session {
    std::unique_ptr<puzzle::Program> program = std::make_unique<puzzle::Program>();
    puzzle::TForm3& f = program->Form3;
    int A, R;

    Session(const engine::Puzzle& frame, const std::vector<engine::Clue>& cells, const std::vector<PuzzleClue>& relational,
            bool transfer = true)
        : A(frame.attributes), R(frame.records) {
        auto& main = program->Mainform;
        auto& composer = program->Form2;
        main.Edit1.Text = std::to_string(A);
        main.Edit2.Text = std::to_string(R);
        main.dimenzijeClick();
        for (int x = 0; x < A; ++x)
            for (int v = 0; v < R; ++v) main.StringGrid2.SetCell(x, v, Label(x, v));
        main.AttrNames = frame.names;
        main.AttrNumbers = frame.numbers;
        composer.Button1Click();
        puzzle::FillBody(composer.StringGrid3, A, R); // as after "prik. NE-DA": the clues alone
        for (const engine::Clue& c : cells) composer.StringGrid3.SetCell(c.col, c.row, c.mark == engine::Mark::Yes ? "DA" : "NE");
        composer.Relational = relational;
        f.Button1Click();
        if (transfer) f.Button2Click();
    }
    const std::string& At(int col, int row) const { return f.StringGrid3.Cell(col, row); }
    void Set(int col, int row, const std::string& mark) { f.StringGrid3.SetCell(col, row, mark); }
};

// Every solution of the clues, by brute force.
std::vector<Solution> Fitting(const engine::Puzzle& p, const std::vector<engine::Clue>& cells) {
    std::vector<Solution> fitting;
    for (const Solution& s : testing_clues::AllSolutions(p.attributes, p.records)) {
        const bool cellsHold = std::all_of(cells.begin(), cells.end(), [&](const engine::Clue& c) {
            return YesIn(s, p.attributes, p.records, c.col, c.row) == (c.mark == engine::Mark::Yes);
        });
        if (cellsHold && std::all_of(p.clues.begin(), p.clues.end(), [&](const PuzzleClue& c) { return testing_clues::Holds(p, s, c); }))
            fitting.push_back(s);
    }
    return fitting;
}

// A = 3, R = 3 by hand: B1 goes with C2 or with C3 (an either), A1 is B1, and "A2 is C3" as a cell
// clue; so A1-C2 is no (cell clue, transitivity), and the either then gives B1 with C2.
engine::Puzzle HandFrame() {
    engine::Puzzle p;
    p.attributes = 3;
    p.records = 3;
    return p;
}

TEST(SolverClues, PrenosBringsTheWholeCompositionInItsOrder) {
    const PuzzleClue either{ClueKind::Either, {}, {{1, 0}, {2, 1}, {2, 2}}, -1, 0};
    const engine::Clue cell{6, 2, engine::Mark::Yes}; // column C3, row A2
    engine::Puzzle frame = HandFrame();
    frame.names = {"ime", "barva", "kraj"};
    Session s(frame, {cell}, {either});
    const std::vector<PuzzleClue> expected = {either, PuzzleClue::FromCell(cell)};
    EXPECT_EQ(s.f.Composition, expected);
    EXPECT_EQ(puzzle::TransferredClues(s.f), expected);
    EXPECT_EQ(s.f.AttrNames, frame.names);
    EXPECT_EQ(s.f.Clues, std::vector<engine::Clue>{cell});
    // The dump lists both, the relational clue first, as the puzzle file and the sentences write them.
    EXPECT_EQ(dump::Clues(puzzle::TransferredPuzzle(s.f)),
              "1={\"kind\":\"either\",\"a\":[1,0],\"options\":[[2,1],[2,2]]}\n"
              "1.text=B1 spada skupaj bodisi z vrednostjo C2 bodisi z vrednostjo C3.\n"
              "2={\"col\":6,\"row\":2,\"mark\":\"DA\"}\n2.text=A2 in C3 spadata skupaj.\n");
    // "zacni" drops them all.
    s.f.TickedClues = {2};
    s.f.Button1Click();
    EXPECT_TRUE(s.f.Composition.empty() && s.f.AttrNames.empty() && s.f.TickedClues.empty() && s.f.Clues.empty());
}

TEST(SolverClues, WithoutRelationalCluesNothingIsAdded) {
    engine::Puzzle frame = HandFrame();
    frame.names = {"ime", "barva", "kraj"};
    Session s(frame, {{1, 1, engine::Mark::No}}, {});
    EXPECT_TRUE(s.f.Composition.empty());
    EXPECT_TRUE(s.f.AttrNames.empty()) << "names come along only with relational clues";
    EXPECT_EQ(puzzle::TransferredClues(s.f), std::vector<PuzzleClue>{PuzzleClue::FromCell({1, 1, engine::Mark::No})});
    // Counts that differ from the composer's bring no relational clue either.
    Session other(frame, {}, {PuzzleClue{ClueKind::Is, {}, {{0, 0}, {1, 0}}, -1, 0}}, false);
    other.program->Form2.AttrCount = 4;
    other.f.Button2Click();
    EXPECT_TRUE(other.f.Composition.empty());
}

TEST(SolverClues, ARetransferKeepsTheTicksOfCluesThatKeptTheirNumber) {
    const PuzzleClue is{ClueKind::Is, {}, {{0, 0}, {1, 0}}, -1, 0}, isNot{ClueKind::Not, {}, {{0, 1}, {2, 0}}, -1, 0};
    Session s(HandFrame(), {}, {is, isNot});
    s.f.TickedClues = {1, 2};
    s.program->Form2.Relational = {is, PuzzleClue{ClueKind::Not, {}, {{0, 2}, {2, 0}}, -1, 0}};
    s.f.Button2Click();
    EXPECT_EQ(s.f.TickedClues, std::vector<int>{1});
}

TEST(SolverClues, HintByHandNamesTheClueAndItsPremises) {
    // B1 with C2 or C3; A1 is B1; A1 is not C2: the either's C2 side is out only once B1-C2 is
    // known, which needs the transitivity over A1. Rows: A 1-3, C 4-6; columns B 1-3, C 4-6.
    const PuzzleClue either{ClueKind::Either, {}, {{1, 0}, {2, 1}, {2, 2}}, -1, 0};
    const PuzzleClue notC2{ClueKind::Not, {}, {{0, 0}, {2, 1}}, -1, 0};
    Session s(HandFrame(), {{1, 1, engine::Mark::Yes}}, {either, notC2}); // DA(A1,B1)
    s.Set(1, 1, "DA");
    // The grid rules come first: the elimination after DA(A1,B1).
    puzzle::HintResult h = puzzle::FindHint(s.f);
    ASSERT_TRUE(h.found);
    EXPECT_FALSE(h.byClue);
    for (const auto& [col, row] : {std::pair{2, 1}, {3, 1}, {1, 2}, {1, 3}}) s.Set(col, row, "ne");
    // Now clue 2 (the not; the relational clues come first) gives A1-C2 no: "given", resting on nothing.
    h = puzzle::FindHint(s.f);
    ASSERT_TRUE(h.found);
    ASSERT_TRUE(h.byClue);
    EXPECT_STREQ(puzzle::HintRuleName(h), "given");
    EXPECT_EQ(h.clueStep.clues, std::vector<int>{2});
    EXPECT_EQ(h.step.cell, (engine::Cell{5, 1}));
    EXPECT_EQ(h.step.mark, engine::Mark::No);
    ASSERT_EQ(h.moves.size(), 1u);
    EXPECT_TRUE(h.moves[0].shift.Ctrl && !h.moves[0].shift.Alt && h.moves[0].button == puzzle::MouseButton::Left);
    // The move writes it: a given NE.
    s.f.StringGrid3MouseUp(h.moves[0].button, h.moves[0].shift, h.moves[0].col, h.moves[0].row);
    EXPECT_EQ(s.At(5, 1), "NE");
}

// Random puzzles of true relational clues (and a cell clue now and then) up to 4 x 3, made unique
// by brute force; marks wrong on purpose in some. Every hint is followed until none is left: each
// hinted mark is the solution's, and so is every mark it rests on; "preveri" counts exactly the
// marks the solution lacks.
TEST(SolverClues, HintsAndChecksAgreeWithTheUniqueSolution) {
    std::mt19937 random(22);
    int clueHints = 0, solvedRuns = 0, runs = 0;
    for (const auto& [A, R] : {std::pair{3, 3}, std::pair{3, 4}, std::pair{4, 3}, std::pair{3, 2}}) {
        for (int trial = 0; trial < 8; ++trial, ++runs) {
            SCOPED_TRACE("A=" + std::to_string(A) + " R=" + std::to_string(R) + " trial=" + std::to_string(trial));
            const Solution hidden = testing_clues::RandomSolution(A, R, random);
            engine::Puzzle p = testing_clues::RandomFrame(A, R, random);
            std::vector<engine::Clue> cells;
            if (trial % 3 == 1) {
                const int col = 1, row = 1 + static_cast<int>(random() % static_cast<unsigned>(R));
                cells.push_back({col, row, YesIn(hidden, A, R, col, row) ? engine::Mark::Yes : engine::Mark::No});
            }
            while (Fitting(p, cells).size() > 1) p.clues.push_back(testing_clues::RandomTrueClue(p, hidden, random));
            ASSERT_EQ(Fitting(p, cells).size(), 1u);

            Session s(p, cells, p.clues);
            ASSERT_FALSE(s.f.Composition.empty());
            const int last = (A - 1) * R;
            int wrongPlanted = 0;
            if (trial % 4 == 3)
                for (int row = 1; row <= last && wrongPlanted < 2; ++row)
                    for (int col = 1; col <= last && wrongPlanted < 2; ++col)
                        if (Inside(A, R, col, row) && s.At(col, row) == " " && random() % 5 == 0) {
                            s.Set(col, row, YesIn(hidden, A, R, col, row) ? "NE" : "DA");
                            ++wrongPlanted;
                        }
            for (int moves = 0; moves < 4 * last * last; ++moves) {
                const puzzle::HintResult h = puzzle::FindHint(s.f);
                if (!h.found) break;
                ASSERT_EQ(s.At(h.step.cell.col, h.step.cell.row), " ");
                EXPECT_EQ(engine::IsYes(h.step.mark), YesIn(hidden, A, R, h.step.cell.col, h.step.cell.row));
                for (engine::Cell c : puzzle::HintPremises(h))
                    EXPECT_EQ(IsYesText(s.At(c.col, c.row)), YesIn(hidden, A, R, c.col, c.row)) << c.col << "," << c.row;
                clueHints += h.byClue;
                s.Set(h.step.cell.col, h.step.cell.row, engine::IsYes(h.step.mark) ? "da" : "ne");
            }
            int wrong = 0, open = 0;
            for (int row = 1; row <= last; ++row)
                for (int col = 1; col <= last; ++col) {
                    if (!Inside(A, R, col, row)) continue;
                    open += s.At(col, row) == " ";
                    wrong += IsMarked(s.At(col, row)) && IsYesText(s.At(col, row)) != YesIn(hidden, A, R, col, row);
                }
            EXPECT_EQ(wrong, wrongPlanted);
            solvedRuns += open == 0 && wrong == 0;
            const puzzle::ProgressResult progress = puzzle::CheckProgress(s.f);
            EXPECT_EQ(progress.solutions, 1);
            EXPECT_EQ(progress.wrong, wrong);
        }
    }
    EXPECT_GT(clueHints, runs) << "the clues' rules gave hints";
    EXPECT_GT(solvedRuns, runs / 2) << "the hints solve most puzzles";
}

// With several solutions the hinted mark and the marks it rests on fit one solution together.
TEST(SolverClues, SeveralSolutionsHintsFitOneSolution) {
    std::mt19937 random(5);
    for (int trial = 0; trial < 12; ++trial) {
        SCOPED_TRACE(trial);
        const int A = 3, R = 3;
        const Solution hidden = testing_clues::RandomSolution(A, R, random);
        engine::Puzzle p = testing_clues::RandomFrame(A, R, random);
        for (int k = 0; k < 2; ++k) p.clues.push_back(testing_clues::RandomTrueClue(p, hidden, random));
        const std::vector<Solution> fitting = Fitting(p, {});
        Session s(p, {}, p.clues);
        const puzzle::ProgressResult progress = puzzle::CheckProgress(s.f);
        EXPECT_EQ(progress.solutions, std::min<int>(2, static_cast<int>(fitting.size())));
        for (int moves = 0; moves < 30; ++moves) {
            const puzzle::HintResult h = puzzle::FindHint(s.f);
            if (!h.found) break;
            std::vector<std::pair<engine::Cell, bool>> together{{h.step.cell, engine::IsYes(h.step.mark)}};
            for (engine::Cell c : puzzle::HintPremises(h)) together.push_back({c, IsYesText(s.At(c.col, c.row))});
            EXPECT_TRUE(std::any_of(fitting.begin(), fitting.end(), [&](const Solution& v) {
                return std::all_of(together.begin(), together.end(),
                                   [&](const auto& m) { return YesIn(v, A, R, m.first.col, m.first.row) == m.second; });
            }));
            s.Set(h.step.cell.col, h.step.cell.row, engine::IsYes(h.step.mark) ? "da" : "ne");
        }
    }
}

TEST(SolverClues, CellsOfAClueByHand) {
    using puzzle::NamedCell;
    const int A = 3, R = 3; // columns B 1-3, C 4-6; rows A 1-3, C 4-6
    EXPECT_EQ(puzzle::CellsOfClue(PuzzleClue::FromCell({2, 5, engine::Mark::No}), A, R), (std::vector<NamedCell>{{2, 5, false}}));
    // Is A2 B3: one cell.
    EXPECT_EQ(puzzle::CellsOfClue({ClueKind::Is, {}, {{0, 1}, {1, 2}}, -1, 0}, A, R), (std::vector<NamedCell>{{3, 2, false}}));
    // Either B1: C2 or A3: B1-C2 is column 1, row of C2 (rows 4-6 are C1..C3: row 5); B1-A3 (1,3).
    EXPECT_EQ(puzzle::CellsOfClue({ClueKind::Either, {}, {{1, 0}, {2, 1}, {0, 2}}, -1, 0}, A, R),
              (std::vector<NamedCell>{{1, 3, false}, {1, 5, false}}));
    // Less A1 B2 by C: A1-B2 named, A1 and B2 against C1..C3 as reasons.
    EXPECT_EQ(puzzle::CellsOfClue({ClueKind::Less, {}, {{0, 0}, {1, 1}}, 2, 0}, A, R),
              (std::vector<NamedCell>{{2, 1, false}, {4, 1, true}, {5, 1, true}, {6, 1, true}, {2, 4, true}, {2, 5, true}, {2, 6, true}}));
}

// Undo and work files ----------------------------------------------------------------------------

engine::Puzzle NumberedFrame() {
    engine::Puzzle p = HandFrame();
    p.names = {"ime", "barva", "kraj"};
    p.numbers = {{}, {}, {10, 20, 30}};
    return p;
}

const PuzzleClue kLess{ClueKind::Less, {}, {{0, 0}, {1, 1}}, 2, 0};
const PuzzleClue kPair{ClueKind::Pair, {}, {{0, 1}, {1, 0}, {2, 0}, {2, 2}}, -1, 0};

TEST(SolverClues, UndoOfPrenosAndOfATickRestoresThem) {
    Session s(NumberedFrame(), {}, {kLess, kPair}, false);
    puzzle::UndoHistory history;
    history.Begin(*s.program);
    s.f.Button2Click();
    ASSERT_TRUE(history.Commit(*s.program, puzzle::UndoHistory::Solver));
    history.Begin(*s.program);
    s.f.TickedClues = {2};
    ASSERT_TRUE(history.Commit(*s.program, puzzle::UndoHistory::Solver));
    history.Undo(puzzle::UndoHistory::Solver);
    EXPECT_TRUE(s.f.TickedClues.empty());
    EXPECT_EQ(s.f.Composition.size(), 2u);
    history.Undo(puzzle::UndoHistory::Solver);
    EXPECT_TRUE(s.f.Composition.empty() && s.f.AttrNumbers.empty() && !s.f.CluesTransferred);
    history.Redo(puzzle::UndoHistory::Solver);
    history.Redo(puzzle::UndoHistory::Solver);
    EXPECT_EQ(s.f.Composition, (std::vector<PuzzleClue>{kLess, kPair}));
    EXPECT_EQ(s.f.AttrNumbers, NumberedFrame().numbers);
    EXPECT_EQ(s.f.TickedClues, std::vector<int>{2});
}

TEST(SolverClues, WorkFileKeepsTheCompositionNamesNumbersAndTicks) {
    Session s(NumberedFrame(), {{1, 1, engine::Mark::No}}, {kLess, kPair});
    s.f.TickedClues = {1, 3};
    const std::string bytes = files::WriteWork(*s.program);
    EXPECT_NE(bytes.find("\"version\": 2"), std::string::npos);
    EXPECT_NE(bytes.find("\"kind\": \"pair\""), std::string::npos) << "the clues as the puzzle file writes them";
    puzzle::Program read;
    files::ReadWork(bytes, read);
    EXPECT_EQ(read.Form3.Composition, s.f.Composition);
    EXPECT_EQ(read.Form3.AttrNames, s.f.AttrNames);
    EXPECT_EQ(read.Form3.AttrNumbers, s.f.AttrNumbers);
    EXPECT_EQ(read.Form3.TickedClues, s.f.TickedClues);
    EXPECT_EQ(files::WriteWork(read), bytes);
}

TEST(SolverClues, WorkFileRefusesCluesAndTicksThatDoNotFit) {
    Session s(NumberedFrame(), {}, {kLess, kPair});
    const auto refused = [](puzzle::Program& p) {
        puzzle::Program read;
        try {
            files::ReadWork(files::WriteWork(p), read);
        } catch (const files::WorkFileError& e) {
            return e.where;
        }
        return std::string("read");
    };
    s.f.TickedClues = {3};
    EXPECT_EQ(refused(*s.program), "solver.TickedClues[0]");
    s.f.TickedClues = {2, 1};
    EXPECT_EQ(refused(*s.program), "solver.TickedClues[1]");
    s.f.TickedClues.clear();
    s.f.AttrNumbers = {{}, {}, {}}; // the less compares by attribute 2, which has no numbers now
    EXPECT_EQ(refused(*s.program), "solver.Composition[0]");
    s.f.AttrNumbers = {{}, {}, {10, 10, 30}};
    EXPECT_EQ(refused(*s.program), "solver.AttrNumbers[2]");
    s.f.AttrNumbers = NumberedFrame().numbers;
    s.f.Composition.push_back({ClueKind::Is, {}, {{0, 0}, {3, 0}}, -1, 0}); // no fourth attribute
    EXPECT_EQ(refused(*s.program), "solver.Composition[2]");
}

} // namespace
