// The composer's relational clues: their refusal, their derivation with its proof lines, and the
// rebuild after a change or a removal, on boards made by hand and against a brute force over
// every solution of the composition.
#include "../engine/random_clues.h"
#include "forms/Composition.h"
#include "forms/Layout.h"
#include "forms/Program.h"
#include "forms/ProofWords.h"
#include "puzzle/ComposerCheck.h"
#include "puzzle/State.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

using namespace puzzle;
using engine::ClueKind;
using engine::PuzzleClue;
using engine::Value;
using test_support::ErrorOf;
using namespace testing_clues;

namespace {

// A composer started on a main window whose hidden solution is `hidden` ([record][attribute],
// record r holding value r of attribute 0), with labels A B C.., a b c.., 1 2 3.., and `numbers`.
struct Composer {
    std::unique_ptr<Program> program = std::make_unique<Program>();
    MainForm& main = program->Mainform;
    ComposerForm& form = program->Form2;

    Composer(const engine::Solution& hidden, std::vector<std::vector<std::int64_t>> numbers = {}) {
        const int R = static_cast<int>(hidden.size()), A = static_cast<int>(hidden[0].size());
        main.AttrCount = static_cast<std::int16_t>(A);
        main.RecCount = static_cast<std::int16_t>(R);
        for (int r = 0; r < R; ++r)
            for (int a = 1; a < A; ++a) main.PermTable[a - 1][hidden[r][a]] = static_cast<std::int16_t>(r);
        const int firstCode[] = {65, 97, 49, 80, 111, 142, 173};
        for (int a = 0; a < A; ++a)
            for (int v = 0; v < R; ++v) main.StringGrid2.SetCell(a, v, Chr(firstCode[a] + v));
        main.AttrNumbers = std::move(numbers);
        form.Start();
    }

    std::vector<std::string> Proof() const {
        std::vector<std::string> lines;
        for (int i = 1; i < form.Proof().Count(); ++i) lines.push_back(form.Proof().Get(i));
        return lines;
    }
    const std::string& Cell(int col, int row) const { return form.LogicGrid().Cell(col, row); }
};

PuzzleClue Is(Value a, Value b) { return {ClueKind::Is, {}, {a, b}, -1, 0}; }
PuzzleClue Not(Value a, Value b) { return {ClueKind::Not, {}, {a, b}, -1, 0}; }
PuzzleClue Less(Value a, Value b, int by) { return {ClueKind::Less, {}, {a, b}, by, 0}; }

const engine::Solution kIdentity3x3 = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}};

// Every decided cell of the triangle agrees with every solution of the whole composition, and has
// its proof line; every "pogoj N" names a relational clue.
void ExpectSoundAndComplete(const Composer& c, const engine::Puzzle& frame) {
    const ComposerForm& f = c.form;
    const int A = f.AttrCount, R = f.RecCount, last = (A - 1) * R;
    const std::vector<PuzzleClue> whole = WholeComposition(f);
    std::vector<engine::Solution> solutions;
    for (const engine::Solution& s : AllSolutions(A, R)) {
        bool fits = true;
        for (const PuzzleClue& clue : whole)
            fits = fits && (clue.kind == ClueKind::Cell ? engine::Satisfies(A, R, s, clue.cell) : Holds(frame, s, clue));
        if (fits) solutions.push_back(s);
    }
    ASSERT_FALSE(solutions.empty());
    const std::vector<std::string> proof = c.Proof();
    for (int row = 1; row <= last; ++row)
        for (int col = 1; col <= last; ++col) {
            if (!engine::IsTriangleCell(A, R, col, row)) continue;
            const std::string& m = c.Cell(col, row);
            if (m == "Y" || m == OpenMark) continue;
            for (const engine::Solution& s : solutions)
                ASSERT_EQ(engine::Satisfies(A, R, s, {col, row, engine::Mark::Yes}), IsYesMark(m))
                    << m << " at " << col << "," << row;
            const std::string name = " " + NameCell(m, f.ColumnLabels(), f.RowLabels(), col, row, R) + ")- ";
            EXPECT_TRUE(std::any_of(proof.begin(), proof.end(), [&](const std::string& l) { return l.find(name) != std::string::npos; }))
                << "no proof line for " << name;
        }
    for (const std::string& line : proof) {
        const std::size_t at = line.find(words::ByClue(0).substr(0, 6));
        if (at == std::string::npos) continue;
        const int n = std::stoi(line.substr(at + 6));
        EXPECT_GE(n, 1);
        EXPECT_LE(n, static_cast<int>(f.Relational.size())) << line;
    }
}

TEST(RelationalClues, AnIsClueDecidesItsCellAndWhatFollowsWithProofLines) {
    Composer c(kIdentity3x3);
    c.form.AddRelationalClue(Is({0, 0}, {1, 0})); // A with a
    // Column a (1) against row A (1): "da", then the rest of its block row and column "ne".
    EXPECT_EQ(c.Cell(1, 1), "da");
    EXPECT_EQ(c.Cell(2, 1), "ne");
    EXPECT_EQ(c.Cell(3, 1), "ne");
    EXPECT_EQ(c.Cell(1, 2), "ne");
    EXPECT_EQ(c.Cell(1, 3), "ne");
    const std::vector<std::string> proof = c.Proof();
    ASSERT_FALSE(proof.empty());
    EXPECT_EQ(proof[0], "1.  da(A,a)- pogoj 1;");
    EXPECT_EQ(proof[1], "2.  ne(B,a)- izpel. ne;");
    EXPECT_EQ(c.form.Relational.size(), 1u);
    ExpectSoundAndComplete(c, RelationalPuzzle(c.form));
}

TEST(RelationalClues, AClueThatIsNotTrueOrNotWellFormedIsRefusedAndChangesNothing) {
    Composer c(kIdentity3x3, {{}, {}, {10, 20, 30}});
    const std::vector<std::string> before = c.Proof();
    const struct {
        PuzzleClue clue;
        std::string message;
    } cases[] = {
        {Is({0, 0}, {1, 1}), "Pogoj ne velja za skrito re\x9Aitev."},
        {Less({0, 2}, {0, 1}, 2), "Pogoj ne velja za skrito re\x9Aitev."},
        {Is({0, 0}, {0, 1}), "Pogoj ni pravilno sestavljen: vrednosti sta iste lastnosti."},
        {Less({0, 0}, {0, 1}, 1), "Pogoj ni pravilno sestavljen: lastnost primerjave nima \x9Atevil."},
        {PuzzleClue::FromCell({1, 1, engine::Mark::Yes}), "Pogoj celice se izbere na mre\x9Ei."},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(ErrorOf([&] { c.form.AddRelationalClue(k.clue); }), k.message);
        EXPECT_EQ(RelationalClueRefusal(c.form, k.clue), k.message);
    }
    EXPECT_TRUE(c.form.Relational.empty());
    EXPECT_EQ(c.Proof(), before);
    EXPECT_EQ(c.Cell(1, 1), "Y");
    // The true comparison is taken: A (record 0) has 10, B 20.
    EXPECT_EQ(ErrorOf([&] { c.form.AddRelationalClue(Less({0, 0}, {0, 1}, 2)); }), "(no error)");
}

TEST(RelationalClues, NothingIsTakenBeforeTheStartOrDuringTheListing) {
    Program program;
    EXPECT_EQ(ErrorOf([&] { program.Form2.AddRelationalClue(Is({0, 0}, {1, 0})); }), "Najprej postavite mre\x9Eo (zacni).");
    Composer c({{0, 0}, {1, 1}});
    c.form.Pick(1, 1); // A-a DA decides the 2 x 2 grid
    c.form.List();
    EXPECT_EQ(ErrorOf([&] { c.form.AddRelationalClue(Is({0, 1}, {1, 1})); }), "Med izpisom pogojev se pogoji ne spreminjajo.");
}

TEST(RelationalClues, PicksAfterAClueApplyItsRules) {
    // 3 x 3: A's number of attribute 2 (1 2 3) is below B's, so A is not 3; the picks after it
    // apply its rules too, and every mark stays sound with its proof line.
    Composer c(kIdentity3x3, {{}, {}, {1, 2, 3}});
    c.form.AddRelationalClue(Less({0, 0}, {0, 1}, 2));
    EXPECT_EQ(c.Cell(6, 1), "ne"); // (3, A)
    c.form.Pick(2, 2);                 // b with B, DA
    ExpectSoundAndComplete(c, RelationalPuzzle(c.form));
}

TEST(RelationalClues, RemovingOrChangingAClueKeepsNoMarkOnlyItGave) {
    Composer c(kIdentity3x3);
    c.form.Pick(5, 3); // a no clue
    c.form.AddRelationalClue(Not({0, 0}, {1, 1}));
    c.form.AddRelationalClue(Is({0, 0}, {1, 0}));
    EXPECT_EQ(c.Cell(1, 1), "da");
    c.form.RemoveRelationalClue(1);
    EXPECT_EQ(c.Cell(1, 1), "Y");
    EXPECT_EQ(c.Cell(2, 1), "ne"); // the not clue's cell stays decided
    EXPECT_EQ(c.Cell(5, 3), "NE"); // and the pick stays a clue
    ExpectSoundAndComplete(c, RelationalPuzzle(c.form));
    c.form.ChangeRelationalClue(0, Is({0, 2}, {1, 2}));
    EXPECT_EQ(c.Cell(3, 3), "da");
    EXPECT_EQ(c.Cell(2, 1), OpenMark); // the not clue is gone, and its mark with it
    ExpectSoundAndComplete(c, RelationalPuzzle(c.form));
    EXPECT_EQ(ErrorOf([&] { c.form.RemoveRelationalClue(1); }), "Tega pogoja ni.");
}

TEST(RelationalClues, TheCheckTakesThemAndNamesTheRedundantOnes) {
    // 2 x 2: the pick "Bor with caj" decides the grid; "Ana with kava" says the same, so each of the
    // two is implied by the other.
    Composer c({{0, 0}, {1, 1}});
    c.form.Pick(2, 2);
    ComposerCheckState check;
    check.Check(c.form);
    EXPECT_EQ(check.last.solutions, 1);
    EXPECT_EQ(check.last.redundant, CellList{});
    c.form.AddRelationalClue(Is({0, 0}, {1, 0}));
    EXPECT_EQ(WholeComposition(c.form).size(), 2u); // the relational clue first, number 1
    check.Check(c.form);
    EXPECT_EQ(check.last.solutions, 1);
    EXPECT_EQ(check.last.redundant, (CellList{{2, 2}}));
    EXPECT_EQ(check.last.redundantClues, std::vector<int>{1});
    // A lone "not" leaves several solutions.
    Composer d(kIdentity3x3);
    d.form.AddRelationalClue(Not({0, 0}, {1, 1}));
    EXPECT_EQ(CountComposerSolutions(d.form), 2);
}

TEST(RelationalClues, RandomCompositionsAgreeWithEverySolution) {
    std::mt19937 random(2201);
    for (int round = 0; round < 45; ++round) {
        const int A = 2 + round % 3, R = 2 + (round / 3) % 3;
        const engine::Solution hidden = RandomSolution(A, R, random);
        engine::Puzzle frame = RandomFrame(A, R, random);
        Composer c(hidden, frame.numbers);
        frame = RelationalPuzzle(c.form);
        const int last = (A - 1) * R;
        for (int step = 0; step < 6; ++step) {
            if (random() % 3 == 0) {
                c.form.Pick(1 + static_cast<int>(random() % static_cast<unsigned>(last)), 1 + static_cast<int>(random() % static_cast<unsigned>(last)));
            } else if (!c.form.Relational.empty() && random() % 4 == 0) {
                c.form.RemoveRelationalClue(random() % c.form.Relational.size());
            } else {
                c.form.AddRelationalClue(RandomTrueClue(frame, hidden, random));
            }
            frame.clues = c.form.Relational;
            ExpectSoundAndComplete(c, frame);
            if (HasFatalFailure()) {
                for (const std::string& l : c.Proof()) std::cerr << l << "\n";
                for (const PuzzleClue& k : frame.clues) std::cerr << int(k.kind) << " " << k.values[0].attribute << "/" << k.values[0].value << " " << k.values[1].attribute << "/" << k.values[1].value << " by " << k.by << "\n";
                return;
            }
        }
    }
}

// The derivation by the clues keeps its step finder from one action to the next. The same
// actions, each run on a thread of its own (where nothing is kept from before), must leave the
// same marks and proof: after picks and new clues, which it serves, and after removals, changes
// and undos, which take marks away so that it must not serve.
TEST(RelationalClues, AKeptStepFinderGivesWhatAFreshOneGives) {
    std::mt19937 random(2202);
    for (int round = 0; round < 12; ++round) {
        const int A = 4 + round % 2, R = 4 + (round / 2) % 3;
        const engine::Solution hidden = RandomSolution(A, R, random);
        engine::Puzzle frame = RandomFrame(A, R, random);
        Composer kept(hidden, frame.numbers), fresh(hidden, frame.numbers);
        frame = RelationalPuzzle(kept.form);
        Program keptSaved, freshSaved;
        AssignState(keptSaved, *kept.program);
        AssignState(freshSaved, *fresh.program);
        const int last = (A - 1) * R;
        for (int step = 0; step < 20; ++step) {
            std::function<void(Composer&, Program&)> act;
            // Each round starts with an undo past picks made after clues, then goes at random.
            constexpr unsigned start[] = {7, 7, 5, 0, 0, 6, 0};
            const unsigned what = step < 7 ? start[step] : random() % 9;
            const std::size_t clues = kept.form.Relational.size();
            std::vector<engine::Cell> open;
            for (int row = 1; row <= last; ++row)
                for (int col = 1; col <= last; ++col)
                    if (engine::IsTriangleCell(A, R, col, row) && (kept.Cell(col, row) == OpenMark || kept.Cell(col, row) == "Y"))
                        open.push_back({col, row});
            if (what < 3 && !open.empty()) {
                const engine::Cell cell = open[random() % open.size()];
                act = [cell](Composer& c, Program&) { c.form.Pick(cell.col, cell.row); };
            } else if (what == 3 && clues > 0) {
                const std::size_t i = random() % clues;
                act = [i](Composer& c, Program&) { c.form.RemoveRelationalClue(i); };
            } else if (what == 4 && clues > 0) {
                const std::size_t i = random() % clues;
                const PuzzleClue clue = RandomTrueClue(frame, hidden, random);
                act = [i, clue](Composer& c, Program&) { c.form.ChangeRelationalClue(i, clue); };
            } else if (what == 5) {
                act = [](Composer& c, Program& saved) { AssignState(saved, *c.program); };
            } else if (what == 6) {
                act = [](Composer& c, Program& saved) { AssignState(*c.program, saved); };
            } else {
                const PuzzleClue clue = RandomTrueClue(frame, hidden, random);
                act = [clue](Composer& c, Program&) { c.form.AddRelationalClue(clue); };
            }
            act(kept, keptSaved);
            std::thread alone([&] { act(fresh, freshSaved); });
            alone.join();
            ASSERT_EQ(kept.Proof(), fresh.Proof()) << "round " << round << ", step " << step;
            ASSERT_EQ(kept.form.Relational, fresh.form.Relational);
            ASSERT_EQ(kept.form.OpenCount, fresh.form.OpenCount);
            for (int row = 1; row <= last; ++row)
                for (int col = 1; col <= last; ++col) ASSERT_EQ(kept.Cell(col, row), fresh.Cell(col, row));
        }
    }
}

} // namespace
