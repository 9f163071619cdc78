// The composer's passes, loop and pick on boards written as pictures: which decisions, in which
// order, and what the counters say after them. The cases are worked out by hand from the rules.
#include "engine/Derivation.h"
#include "board_picture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using engine::Cell;
using engine::ComposerCounts;
using engine::Decision;
using engine::Mark;
using engine::Rule;
using picture::Rows;

namespace {

// A decision as "rule mark (col,row) <- (col,row)...".
std::string Show(const Decision& d) {
    static const char* rules[] = {"Pick", "NoAfterYes", "NoClueAfterYes", "SoleCandidate", "NoBesideSoleCandidate",
                                  "Complement", "YesCondition", "EliminationAfterYes", "Transitive"};
    std::string s = std::string(rules[static_cast<int>(d.rule)]) + " " + engine::TextOf(d.mark) + " (" +
                    std::to_string(d.cell.col) + "," + std::to_string(d.cell.row) + ")";
    if (d.premises.count) s += " <-";
    for (Cell c : d.premises) s += " (" + std::to_string(c.col) + "," + std::to_string(c.row) + ")";
    return s;
}

std::vector<std::string> Show(const std::vector<Decision>& ds) {
    std::vector<std::string> lines;
    for (const Decision& d : ds) lines.push_back(Show(d));
    return lines;
}

using Lines = std::vector<std::string>;

// Throws at the n-th decision (counting from 1), after the board took it.
class FailingSink final : public engine::DecisionSink {
public:
    explicit FailingSink(int n) : n_(n) {}
    void Take(const Decision&) override {
        if (--n_ == 0) throw std::runtime_error("pane full");
    }

private:
    int n_;
};

TEST(Pick, ANoClueAndEverythingItDecides) {
    // A = 2, R = 2 with A a and B b. "NE" on (A, b) leaves a as A's only candidate: A is a, so B
    // is not a, which leaves b as B's only candidate.
    engine::Board b = picture::Board(2, 2, {"Y ", " Y"});
    ComposerCounts counts{4, false};
    std::vector<Decision> decided;
    engine::SimulatePick(b, {2, 1}, counts, decided);
    EXPECT_EQ(Show(decided), (Lines{"Pick NE (2,1)", "SoleCandidate da (1,1) <- (2,1)", "NoBesideSoleCandidate ne (1,2) <- (1,1)",
                                    "SoleCandidate da (2,2) <- (1,2)"}));
    EXPECT_EQ(picture::Of(b), (Rows{"dN", "nd"}));
    EXPECT_EQ(counts.open, 0);
    EXPECT_FALSE(counts.changed);
}

TEST(Pick, AYesClueDemotesTheNoCluesOfItsLines) {
    // A = 3, R = 3 with the records A a 1, B b 2, C c 3, after the clue "NE" on (C, a).
    engine::Board b = picture::Board(3, 3, {"Y  Y  ", " Y  Y ", "N Y  Y", "Y  ###", " Y ###", "  Y###"});
    ComposerCounts counts{26, false};
    std::vector<Decision> decided;
    engine::SimulatePick(b, {1, 1}, counts, decided);
    EXPECT_EQ(Show(decided), (Lines{"Pick DA (1,1)", "NoAfterYes ne (1,2) <- (1,1)", "NoClueAfterYes ne (1,3) <- (1,1)",
                                    "NoAfterYes ne (2,1) <- (1,1)", "NoAfterYes ne (3,1) <- (1,1)"}));
    EXPECT_EQ(counts.open, 22); // the demoted clue was decided already
    EXPECT_FALSE(counts.changed);
}

TEST(Pick, OnNoCandidateOnlyTheComplementPassRuns) {
    // A = 4, R = 2 (see test_rules): A is not b and 2 is not a, so A is not 2.
    const Rows start = {" N    ", "      ", "    ##", "    ##", "  ####", "N ####"};
    for (Cell cell : {Cell{-1, -1}, Cell{2, 1}, Cell{6, 6}, Cell{0, 1}, Cell{7, 1}}) {
        SCOPED_TRACE(std::to_string(cell.col) + "," + std::to_string(cell.row));
        engine::Board b = picture::Board(4, 2, start);
        ComposerCounts counts{22, false};
        std::vector<Decision> decided;
        engine::SimulatePick(b, cell, counts, decided);
        EXPECT_EQ(Show(decided), (Lines{"Complement ne (4,1) <- (1,6) (2,1)"}));
        EXPECT_EQ(counts.open, 21);
        EXPECT_TRUE(counts.changed);
    }
    // Without open cells nothing runs at all.
    engine::Board b = picture::Board(4, 2, start);
    ComposerCounts counts{0, false};
    std::vector<Decision> decided;
    engine::SimulatePick(b, {3, 1}, counts, decided);
    EXPECT_TRUE(decided.empty());
    EXPECT_EQ(picture::Of(b), start);
}

TEST(DeriveComplement, LaterCellsSeeEarlierDecisions) {
    // A = 4, R = 2 with "NE" on (B, 1), (P, b) and (A, Q): A is not b; then Q is not 1 (Q goes
    // with B, 1 with A); then, with A not b, 1 is not b.
    engine::Board b = picture::Board(4, 2, {"     N", "  N   ", " N  ##", "    ##", "  ####", "  ####"});
    ComposerCounts counts{21, true};
    std::vector<Decision> decided;
    engine::DecisionLog log(decided);
    engine::DeriveComplement(b, counts, log);
    EXPECT_EQ(Show(decided), (Lines{"Complement ne (2,1) <- (2,3) (6,1)", "Complement ne (3,4) <- (6,1) (3,2)",
                                    "Complement ne (2,5) <- (2,1) (3,2)"}));
    EXPECT_EQ(counts.open, 18);
    EXPECT_TRUE(counts.changed);

    // A pass that decides nothing clears the flag.
    decided.clear();
    engine::DeriveComplement(b, counts, log);
    EXPECT_TRUE(decided.empty());
    EXPECT_FALSE(counts.changed);
}

TEST(DeriveYes, OnlyWithOpenCellsAndAChange) {
    const Rows rows = {"YNN", " Y ", "  Y"};
    for (ComposerCounts counts : {ComposerCounts{7, false}, ComposerCounts{0, true}, ComposerCounts{-3, true}}) {
        engine::Board b = picture::Board(2, 3, rows);
        std::vector<Decision> decided;
        engine::DecisionLog log(decided);
        const ComposerCounts before = counts;
        engine::DeriveYes(b, counts, log);
        EXPECT_TRUE(decided.empty());
        EXPECT_EQ(counts.open, before.open);
        EXPECT_EQ(counts.changed, before.changed);
    }
}

TEST(DerivationLoop, GoesOnAfterTheYesPassDecided) {
    // A = 2, R = 4 with the solution on the diagonal, after the clues NE (A,c) (A,d) (B,c) (B,d)
    // and, last, (C,d): column d has only D left, so D is d; D is then not a, b or c, which leaves
    // column c with C alone, found by the next round's yes pass.
    engine::Board b = picture::Board(2, 4, {"Y NN", " YNN", "  YN", "   Y"});
    ComposerCounts counts{11, true};
    std::vector<Decision> decided;
    engine::DecisionLog log(decided);
    engine::DerivationLoop(b, counts, log);
    EXPECT_EQ(Show(decided),
              (Lines{"SoleCandidate da (4,4) <- (4,1) (4,2) (4,3)", "NoBesideSoleCandidate ne (1,4) <- (4,4)",
                     "NoBesideSoleCandidate ne (2,4) <- (4,4)", "NoBesideSoleCandidate ne (3,4) <- (4,4)",
                     "SoleCandidate da (3,3) <- (3,1) (3,2) (3,4)", "NoBesideSoleCandidate ne (1,3) <- (3,3)",
                     "NoBesideSoleCandidate ne (2,3) <- (3,3)"}));
    EXPECT_EQ(picture::Of(b), (Rows{"Y NN", " YNN", "nndN", "nnnd"}));
    EXPECT_EQ(counts.open, 4);
    EXPECT_FALSE(counts.changed);
}

TEST(Pick, ASinkThatFailsStopsTheDerivationWhereItStands) {
    // As in ANoClueAndEverythingItDecides, with the sink failing at the second decision.
    engine::Board b = picture::Board(2, 2, {"Y ", " Y"});
    ComposerCounts counts{4, false};
    FailingSink sink(2);
    EXPECT_THROW(engine::Pick(b, {2, 1}, counts, sink), std::runtime_error);
    EXPECT_EQ(picture::Of(b), (Rows{"dN", " Y"}));
    EXPECT_EQ(counts.open, 2);
    EXPECT_FALSE(counts.changed); // cleared by the yes pass, which stopped before its first "ne"
}

TEST(Pick, OneValueDecidesEverythingAfterTheFirstYes) {
    // A = 3, R = 1: the one record; after "DA" on (A, a) every other cell is its block line's
    // only candidate.
    engine::Board b = picture::Board(3, 1, {"YY", "Y#"});
    ComposerCounts counts{3, false};
    std::vector<Decision> decided;
    engine::SimulatePick(b, {1, 1}, counts, decided);
    EXPECT_EQ(Show(decided), (Lines{"Pick DA (1,1)", "SoleCandidate da (2,1)", "SoleCandidate da (1,2)"}));
    EXPECT_EQ(counts.open, 0);
}

} // namespace
