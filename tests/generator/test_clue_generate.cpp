// Puzzles from nothing: the same seed gives the same puzzles whatever the number of threads, and
// every puzzle's clues, picked on a fresh composer, decide its grid with none to spare.
#include "generator/ClueSuggest.h"
#include "generator/ClueGenerate.h"
#include "forms/MainUnit.h"
#include "forms/Program.h"

#include <gtest/gtest.h>

#include <set>

using generator::Cell;
using generator::GeneratedPuzzle;

namespace {

std::string Text(const GeneratedPuzzle& p) {
    std::string s = std::to_string(p.attributes) + "x" + std::to_string(p.records) + ":";
    for (const auto& record : p.solution)
        for (int v : record) s += std::to_string(v) + ",";
    for (std::size_t i = 0; i < p.clues.size(); ++i)
        s += " " + std::to_string(p.clues[i].col) + "," + std::to_string(p.clues[i].row) + (p.yes[i] ? "DA" : "NE");
    return s;
}

std::vector<std::string> Batch(int A, int R, std::uint64_t seed, int count, int jobs) {
    std::vector<std::string> out;
    generator::GeneratePuzzles(A, R, seed, count, jobs, {}, [&](const GeneratedPuzzle& p) {
        out.push_back(Text(p));
        return true;
    });
    return out;
}

// A stop after the first few: the same puzzles as the whole batch begins with, and nothing is
// held for the rest (the largest count would take gigabytes if it were).
TEST(Generate, StopsWhenTheOutputSaysSoWithoutHoldingTheRest) {
    const std::vector<std::string> first = Batch(3, 3, 5, 4, 1);
    for (int jobs : {1, 3}) {
        std::vector<std::string> got;
        generator::GeneratePuzzles(3, 3, 5, 100000000, jobs, {}, [&](const GeneratedPuzzle& p) {
            got.push_back(Text(p));
            return got.size() < 4;
        });
        EXPECT_EQ(got, first) << jobs << " jobs";
    }
}

TEST(Generate, TheSameSeedGivesTheSamePuzzlesWhateverTheThreads) {
    const std::vector<std::string> one = Batch(5, 5, 42, 12, 1);
    ASSERT_EQ(one.size(), 12u);
    EXPECT_EQ(Batch(5, 5, 42, 12, 2), one);
    EXPECT_EQ(Batch(5, 5, 42, 12, 5), one);
    EXPECT_EQ(Batch(5, 5, 42, 12, 40), one);
    EXPECT_EQ(std::set<std::string>(one.begin(), one.end()).size(), one.size()) << "puzzles differ from each other";
    EXPECT_NE(Batch(5, 5, 43, 12, 2), one);
    EXPECT_TRUE(Batch(5, 5, 42, 0, 2).empty());
}

// The puzzle's solution as the composer's presentation order: PermTable[a-1][v] = record of v.
void StartComposer(puzzle::Program& program, const GeneratedPuzzle& p) {
    program.Mainform.Edit1.Text = std::to_string(p.attributes);
    program.Mainform.Edit2.Text = std::to_string(p.records);
    program.Mainform.dimenzijeClick();
    for (int r = 0; r < p.records; ++r)
        for (int a = 1; a < p.attributes; ++a) program.Mainform.PermTable[a - 1][p.solution[r][a]] = static_cast<std::int16_t>(r);
    program.Form2.Button1Click();
}

TEST(Generate, EveryPuzzlesCluesDecideItsGridAndEachIsNeeded) {
    const int sizes[][2] = {{2, 4}, {3, 3}, {4, 5}, {7, 1}, {7, 9}};
    for (const auto& size : sizes)
        for (std::uint64_t i = 0; i < 3; ++i) {
            const GeneratedPuzzle p = generator::GeneratePuzzle(size[0], size[1], 9, i);
            const std::string name = Text(p);
            // Each attribute's values are a permutation over the records.
            for (int a = 0; a < p.attributes; ++a) {
                std::set<int> values;
                for (const auto& record : p.solution) values.insert(record[a]);
                EXPECT_EQ(static_cast<int>(values.size()), p.records) << name;
            }
            puzzle::Program program;
            StartComposer(program, p);
            for (std::size_t k = 0; k < p.clues.size(); ++k) {
                const std::string& m = program.Form2.StringGrid3.Cell(p.clues[k].col, p.clues[k].row);
                EXPECT_EQ(m == "Y", p.yes[k]) << name << " clue " << k;
                EXPECT_TRUE(m == "Y" || m == " ") << name << " clue " << k << " is open when picked";
                generator::PickThroughComposer(program.Form2, {p.clues[k]});
            }
            EXPECT_EQ(program.Form2.OpenCount, 0) << name;
            for (std::size_t k = 0; k < p.clues.size(); ++k) {
                std::vector<Cell> without = p.clues;
                without.erase(without.begin() + static_cast<std::ptrdiff_t>(k));
                puzzle::Program again;
                StartComposer(again, p);
                generator::PickThroughComposer(again.Form2, without);
                EXPECT_GT(again.Form2.OpenCount, 0) << name << ": clue " << k << " can be left out";
            }
        }
}

} // namespace
