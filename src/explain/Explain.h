// The solver that explains: it solves a puzzle the way a person does in the margin, one rule at a
// time, the simplest rule that still decides something first, and writes down every step (the
// rule, the clues, the cells it rests on and the cells it decides). It never guesses: where its
// rules stop, the puzzle stays unsolved and the open cells say where.
//
// Every rule is sound: a step's marks follow from its clues and its premises alone. The rules, by
// level, tried in this order, each only when the ones before it decide nothing (the puzzle's
// difficulty is the level of the hardest rule it needed, see the README):
//   1 given         an is / not / cell clue gives its cell
//   1 different     a different clue: no two of its values belong together
//   1 pair-not      a pair clue: f0 not f1, s0 not s1
//   1 elimination   a yes: no other value of either attribute goes with its two values
//   1 only-option   a value with one partner of an attribute left takes it
//   1 transitivity  x with y, and y with (or not with) z: so is x with z
//   2 either, pair, less, difference, apart
//                   the clue against the grid lines of its own values (and, for the comparisons,
//                   of the compared attribute): every way the clue can still be true
//   3 cross-reference  x and y have no value of a third attribute left in common: x not with y
//   3 clue-grid     one clue against the grid lines of a third attribute
//   4 two-clues     two clues together against the grid
#pragma once

#include "engine/ExactSolver.h"
#include "engine/Puzzle.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace explain {

enum class Rule : std::uint8_t {
    Given, Different, PairNot, Elimination, OnlyOption, Transitivity,
    Either, Pair, Less, Difference, Apart,
    CrossReference, ClueGrid, TwoClues,
};
inline constexpr int RuleCount = 14;

// "given", "only-option", ... (as the JSON of `logicgrid-cli solve` names them).
const char* RuleName(Rule rule);
// 1 to 4, as in the table above.
int RuleLevel(Rule rule);

// A decided cell: Mark::Yes or Mark::No.
struct CellMark {
    int col = 0;
    int row = 0;
    engine::Mark mark = engine::Mark::No;
    bool operator==(const CellMark&) const = default;
};

struct Step {
    Rule rule = Rule::Given;
    std::vector<int> clues;          // clue numbers, from 1, in the puzzle's order
    std::vector<CellMark> premises;  // the decided cells the step rests on
    std::vector<CellMark> cells;     // the cells it decides (all open before it)
};

// Which cells are decided: for every two attributes and every value of the first, the values of
// the second that are ruled out and the one (if any) that is known to go with it. Plain data.
class Grid {
public:
    Grid(int A, int R);
    int A() const { return A_; }
    int R() const { return R_; }
    // Open, Yes or No; x and y of different attributes.
    engine::Mark At(engine::Value x, engine::Value y) const;
    void Set(engine::Value x, engine::Value y, engine::Mark mark);
    // The values of attribute `to` not ruled out for x (bit v: value v); x's attribute != to.
    std::uint16_t Possible(engine::Value x, int to) const { return std::uint16_t(full_ & ~no_[x.attribute][to][x.value]); }
    std::uint16_t YesOf(engine::Value x, int to) const { return yes_[x.attribute][to][x.value]; }
    bool Complete() const;

private:
    int A_, R_;
    std::uint16_t full_;
    std::uint16_t no_[engine::MaxAttributes][engine::MaxAttributes][engine::MaxRecords]{};
    std::uint16_t yes_[engine::MaxAttributes][engine::MaxAttributes][engine::MaxRecords]{};
};

// The grid cell of two values of different attributes, and back.
engine::Cell CellOf(int A, int R, engine::Value x, engine::Value y);
struct ValuePair {
    engine::Value column, row;
};
ValuePair ValuesOf(int A, int R, engine::Cell cell);

// The first step that `rule` makes on the grid now (the clues in their order), or false. A rule
// that finds the clues contradicting the grid sets `contradiction` and returns false.
bool FindStep(const engine::Puzzle& puzzle, const Grid& grid, Rule rule, Step& step, bool& contradiction);

// The same search on a grid that grows between calls, as Explain's own loop runs it: an
// enumeration that found nothing is not tried again while the grid lines it reads stay as they
// were. It holds its own grid, which starts empty, and its own copy of the puzzle. A step of
// the clues' worlds comes without its premises (the composer's proof cites the clues alone),
// which spares the searches that find the fewest.
class StepFinder {
public:
    explicit StepFinder(const engine::Puzzle& puzzle);
    ~StepFinder();
    StepFinder(const StepFinder&) = delete;
    StepFinder& operator=(const StepFinder&) = delete;
    const Grid& grid() const;
    // Takes on the clues that `puzzle` adds at the end of its own (the same frame and numbers,
    // its clues first); what it found quiet of the earlier clues stays so. False, and nothing
    // changed, when `puzzle` is not its own with clues added.
    bool TakeAddedClues(const engine::Puzzle& puzzle);
    // Decides the cell of x and y (different attributes), Mark::Yes or Mark::No.
    void Set(engine::Value x, engine::Value y, engine::Mark mark);
    // As FindStep on the grid now.
    bool Find(Rule rule, Step& step, bool& contradiction);
    // Whether a search has met the clues contradicting the grid (the later ones stop early).
    bool Contradicted() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

struct Difficulty {
    int level = 0; // 1 to 5, see the README; 0 for a puzzle without a step
    int steps = 0;
    std::array<int, RuleCount> uses{}; // steps by rule
    int clueWithGrid = 0;              // steps of a level-2 rule that rest on marks of the grid

    // Counts one more step of the solution, and the level with it.
    void Count(const Step& step);
};

struct Explanation {
    bool solved = false;        // every cell decided, without a contradiction, all clues hold
    bool contradiction = false; // the clues contradict each other (found on the way)
    bool gaveUp = false;        // stopped at the work limit, not solved
    long work = 0;              // the worlds' search nodes it took
    std::vector<Step> steps;
    std::vector<engine::Cell> open; // when not solved: the open cells, by row, then column
    engine::Solution solution;      // when solved: [record][attribute], record r has value r of attribute 0
    Difficulty difficulty;
};

// Solves the puzzle step by step. With keepSteps false only the difficulty and the outcome are
// kept (for the generator, which grades many candidates). With a work limit (the worlds' search
// nodes of all steps, 0: none) a run that would need more stops unsolved with gaveUp; a run
// within it is the same as one without.
Explanation Explain(const engine::Puzzle& puzzle, bool keepSteps = true, long workLimit = 0);

} // namespace explain
