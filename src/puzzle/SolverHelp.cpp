/*
 * Works out the help for the solver window from its grid and clues: the next step with the
 * releases that make it, the marks that no solution allows, and the cells of a contradiction.
 * FindHint takes steps from the engine's rules and drops those resting on withdrawn marks or on
 * marks that ClueJudge finds impossible. SolverHelpState stores each result with the grid revision
 * it belongs to, so Follow has to run after a change for stale results to disappear.
 */
#include "puzzle/SolverHelp.h"

#include "forms/Layout.h"
#include "forms/SolverMoves.h"
#include "engine/Puzzle.h"

#include <algorithm>
#include <bit>

namespace puzzle {

namespace {

// Guards the block arithmetic below, which divides by R; outside these ranges the callers return
// their empty result.
bool Started(const SolverForm& f) {
    return f.AttrCount >= 2 && f.AttrCount <= 7 && f.RecCount >= 1 && f.RecCount <= 9;
}

// Whatever is not a yes becomes No, an open mark too, so pass decided cells only.
engine::Clue ClueOf(engine::Cell c, engine::Mark m) {
    return {c.col, c.row, engine::IsYes(m) ? engine::Mark::Yes : engine::Mark::No};
}

// Goes row by row, and FindHint's choice among equal cells depends on that order.
template <typename F> void ForTriangle(int A, int R, F f) {
    const int last = (A - 1) * R;
    for (int row = 1; row <= last; ++row)
        for (int col = 1; col <= last; ++col)
            if (engine::IsTriangleCell(A, R, col, row)) f(engine::Cell{col, row});
}

} // namespace

// The clues' judge ----------------------------------------------------------------------------

ClueJudge::ClueJudge(int A, int R, std::vector<engine::Clue> clues) : a_(A), r_(R), clues_(std::move(clues)) {
    // Two solutions are enough to tell none, one and several apart, so a count of 2 means "at
    // least two". The clues are read from clues_, as the parameter has already been moved from.
    engine::ExactResult r = engine::SolveExact(A, R, clues_, 2);
    solutions_ = r.solutions;
    known_ = std::move(r.found);
}

// One and the same solution must satisfy all the marks; two solutions that each satisfy some of
// them do not count.
bool ClueJudge::Known(const std::vector<engine::Clue>& marks) const {
    return std::any_of(known_.begin(), known_.end(), [&](const engine::Solution& s) {
        return std::all_of(marks.begin(), marks.end(), [&](const engine::Clue& m) { return engine::Satisfies(a_, r_, s, m); });
    });
}

// Asks for one solution of the clues and marks together and keeps it in known_, so that later
// questions can often be answered without solving.
bool ClueJudge::Solve(const std::vector<engine::Clue>& marks) {
    std::vector<engine::Clue> all = clues_;
    all.insert(all.end(), marks.begin(), marks.end());
    engine::ExactResult r = engine::SolveExact(a_, r_, all, 1);
    if (r.solutions == 0) return false;
    known_.push_back(std::move(r.found[0]));
    return true;
}

// Tries the cheap answers first: the solutions already known, then the remembered answer for each
// mark, and a new solve last.
bool ClueJudge::Possible(const std::vector<engine::Clue>& marks) {
    if (solutions_ == 0) return false;
    if (Known(marks)) return true;
    // The only solution is already in known_, so a failed Known is final.
    if (solutions_ == 1) return false;
    // Each mark on its own first: a mark that no solution has is asked about once.
    constexpr int side = 64;
    if (single_.empty()) single_.assign(side * side * 2, 0);
    for (const engine::Clue& m : marks) {
        if (m.col < 0 || m.row < 0 || m.col >= side || m.row >= side) return false;
        // Two slots per cell, No then Yes: column 3, row 5 with Yes is (3*64+5)*2+1 = 395. A slot
        // holds 0 for not asked, 1 for possible and 2 for impossible.
        std::uint8_t& known = single_[static_cast<std::size_t>((m.col * side + m.row) * 2 + (m.mark == engine::Mark::Yes))];
        if (known == 0) known = Known({m}) || Solve({m}) ? 1 : 2;
        if (known == 2) return false;
    }
    // Marks that are possible one by one can still exclude each other, so several are also asked
    // about together.
    return marks.size() == 1 || Known(marks) || Solve(marks);
}

const char* RuleName(engine::Rule rule) {
    switch (rule) {
    case engine::Rule::Complement: return "Complement";
    case engine::Rule::YesCondition: return "YesCondition";
    case engine::Rule::EliminationAfterYes: return "EliminationAfterYes";
    case engine::Rule::Transitive: return "Transitive";
    default: return "";
    }
}

// The hint -----------------------------------------------------------------------------------

namespace {

// A release of the gesture that makes `move`, on cell c.
Release ReleaseFor(Move move, engine::Cell c) {
    const Gesture g = GestureOf(move);
    return {g.button, g.shift, c.col, c.row};
}

// The releases that make the step: its move's gesture on the cell the move is made on (the yes
// that eliminates, or the decided cell). A transitive entry already waiting for its second cell
// takes the next release of the transitive gesture as that cell.
std::vector<Release> MovesFor(const SolverForm& f, const engine::Board& board, const engine::Decision& d,
                              bool& pendingUsed) {
    pendingUsed = false;
    const Move move = MoveFor(d.rule);
    switch (move) {
    case Move::Elimination: return {ReleaseFor(move, d.premises.cells[0])};
    case Move::Transitive: break;
    default: return {ReleaseFor(move, d.cell)};
    }
    engine::Cell first = d.premises.cells[0], second = d.premises.cells[1];
    const auto click = [&](engine::Cell c) { return ReleaseFor(move, c); };
    if (!f.EntryPending) return {click(first), click(second)};
    const engine::Cell waiting{f.FirstCol, f.FirstRow};
    if (waiting == first) return {click(second)};
    if (waiting == second) return {click(first)};
    // The first release ends the waiting entry; better with a cell where that writes nothing.
    if (engine::Transitive(board, waiting, first) && !engine::Transitive(board, waiting, second)) std::swap(first, second);
    pendingUsed = true;
    // The first release closes the waiting entry, the second opens a new one on the same cell, and
    // the third completes it.
    return {click(first), click(first), click(second)};
}

} // namespace

HintResult FindHint(const SolverForm& f) {
    HintResult h;
    if (!Started(f)) return h;
    h.started = true;
    const int A = f.AttrCount, R = f.RecCount;
    const engine::Board board = BoardOf(f.LogicGrid(), A, R);
    ClueJudge judge(A, R, f.Clues);
    h.solutions = judge.Solutions();
    for (const engine::Decision& d : engine::SolverSteps(board)) {
        if (std::any_of(d.premises.begin(), d.premises.end(),
                        [&](engine::Cell p) { return IsWithdrawnMark(f, p.col, p.row); })) {
            ++h.withdrawn;
            continue;
        }
        std::vector<engine::Clue> premises;
        for (engine::Cell p : d.premises) premises.push_back(ClueOf(p, board.At(p)));
        // When the clues have no solution Possible is false for everything, so the test is left
        // out; otherwise no step with premises would ever be offered.
        if (judge.Solutions() != 0 && !judge.Possible(premises)) {
            ++h.skipped;
            continue;
        }
        h.found = true;
        h.step = d;
        h.moves = MovesFor(f, board, d, h.pendingUsed);
        return h;
    }
    // No step: "obnovi" first when withdrawn marks would give one, else the open cell whose block
    // line leaves the fewest choices.
    if (h.withdrawn > 0) return h;
    // A block line has at most R open cells, so the first open cell always beats this start value.
    int best = R + 1;
    ForTriangle(A, R, [&](engine::Cell c) {
        if (board.At(c) != engine::Mark::Open) return;
        const int cb = engine::ColumnBlock(c.col, R), rb = engine::RowBlock(c.row, R);
        // With 4 open cells in its row line and 2 in its column line a cell counts as 2. Equal
        // counts keep the earlier cell.
        const int n = std::min(std::popcount(board.RowLine(engine::Kind::Open, c.row, cb)),
                               std::popcount(board.ColumnLine(engine::Kind::Open, c.col, rb)));
        if (n < best) {
            best = n;
            h.assumeCol = c.col;
            h.assumeRow = c.row;
            h.assumeOptions = n;
        }
    });
    return h;
}

// A mark made at level 3 is withdrawn once AssumeLevel is back at 2, though its text is still on
// the grid. A cell that is open again does not count, whatever level is stored for it.
bool IsWithdrawnMark(const SolverForm& f, int col, int row) {
    return col >= 0 && row >= 0 && col < 64 && row < 64 && f.MarkLevel[col][row] > f.AssumeLevel &&
           !IsOpen(f.LogicGrid().Cell(col, row));
}

// The check ----------------------------------------------------------------------------------

ProgressResult CheckProgress(const SolverForm& f) {
    ProgressResult p;
    if (!Started(f)) return p;
    p.started = true;
    p.transferred = f.CluesTransferred;
    const int A = f.AttrCount, R = f.RecCount;
    ClueJudge judge(A, R, f.Clues);
    p.solutions = judge.Solutions();
    ForTriangle(A, R, [&](engine::Cell c) {
        const engine::Mark m = engine::MarkOf(f.LogicGrid().Cell(c.col, c.row));
        if (m == engine::Mark::Open) ++p.open;
        if (!engine::IsYes(m) && !engine::IsNo(m)) return;
        ++p.decided;
        // Each mark is judged alone against the clues, so marks that only clash with one another
        // are not counted as wrong.
        if (judge.Possible({ClueOf(c, m)})) return;
        ++p.wrong;
        p.wrongCells.emplace_back(c.col, c.row);
    });
    return p;
}

HelpCells ContradictionLine(const SolverForm& f) {
    HelpCells cells;
    // While an assumption is open the result stays empty, the same as when no contradiction is
    // found.
    if (!Started(f) || f.AssumeLevel != 0) return cells;
    if (const auto c = engine::FindContradiction(BoardOf(f.LogicGrid(), f.AttrCount, f.RecCount)))
        for (engine::Cell p : c->cells) cells.emplace_back(p.col, p.row);
    std::sort(cells.begin(), cells.end(), engine::RowThenColumn);
    return cells;
}

// What the window keeps --------------------------------------------------------------------

void SolverHelpState::Hint(const SolverForm& solver) {
    hint = FindHint(solver);
    hinted = true;
    hintRevision = solver.LogicGrid().Revision();
    hintShown = true;
}

void SolverHelpState::Progress(const SolverForm& solver) {
    const std::uint64_t revision = solver.LogicGrid().Revision();
    // Must be read before the fields below are overwritten. A second check on an unchanged grid,
    // with the first still shown, turns the highlighting on.
    const bool again = checked && progressShown && progressRevision == revision;
    progress = CheckProgress(solver);
    checked = true;
    progressRevision = revision;
    progressShown = true;
    progressHighlighted = again;
}

void SolverHelpState::Follow(const SolverForm& solver) {
    const std::uint64_t revision = solver.LogicGrid().Revision();
    if (hintShown && revision != hintRevision) hintShown = false;
    if (progressShown && revision != progressRevision) progressShown = progressHighlighted = false;
    // The level is compared as well as the revision, because ContradictionLine's answer depends on
    // both.
    if (revision != contradictionRevision || solver.AssumeLevel != contradictionLevel) {
        contradiction = ContradictionLine(solver);
        contradictionRevision = revision;
        contradictionLevel = solver.AssumeLevel;
    }
}

} // namespace puzzle
