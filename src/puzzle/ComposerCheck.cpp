/*
 * Puts the composer's clues to the exact solver and turns its answer into a count, a second
 * solution or a list of redundant clues. When there are relational clues the whole composition is
 * solved, otherwise the cell clues by themselves. CheckComposer gives the full answer and
 * CountComposerSolutions the count; AfterPick uses LiveCount for cell clues, which keeps solutions
 * between calls to avoid solving again.
 */
#include "puzzle/ComposerCheck.h"

#include "forms/Composition.h"
#include "forms/Layout.h"
#include "forms/MainUnit.h"

#include <algorithm>
#include <tuple>

namespace puzzle {

namespace {

bool Started(const ComposerForm& composer) { return ComposerStarted(composer); }

template <typename F> void ForTriangle(const ComposerForm& composer, F f) {
    const int A = composer.AttrCount, R = composer.RecCount, last = (A - 1) * R;
    for (int row = 1; row <= last; ++row)
        for (int col = 1; col <= last; ++col)
            if (engine::IsTriangleCell(A, R, col, row)) f(col, row, composer.LogicGrid().Cell(col, row));
}

// The whole composition with its relational clues, for the exact solver.
engine::Puzzle WholePuzzle(const ComposerForm& composer) {
    // The clue list is replaced by the whole composition's, so that an index the solver returns is
    // a position in that numbering.
    engine::Puzzle puzzle = RelationalPuzzle(composer);
    puzzle.clues = WholeComposition(composer);
    return puzzle;
}

} // namespace

CheckResult CheckComposer(const ComposerForm& composer) {
    CheckResult result;
    if (!Started(composer)) return result;
    const int A = composer.AttrCount, R = composer.RecCount;
    const std::vector<engine::Clue> clues = ComposerClues(composer);
    // Without relational clues, the cell clues alone, as ever.
    const bool relational = !composer.Relational.empty();
    const engine::Puzzle whole = relational ? WholePuzzle(composer) : engine::Puzzle{};
    // A limit of 2 is enough to tell none, one and several apart, and it leaves two solutions to
    // choose from below.
    const engine::ExactResult exact = relational ? engine::SolveExact(whole, 2) : engine::SolveExact(A, R, clues, 2);
    result.solutions = exact.solutions;
    if (exact.solutions == 2) {
        const engine::Solution hidden = ComposerHiddenSolution(composer);
        // The solver may find the hidden solution first, second or not at all. Whichever of the
        // two is not hidden is shown; when neither is, the first.
        const engine::Solution& other = exact.found[0] == hidden ? exact.found[1] : exact.found[0];
        result.second = engine::YesCells(A, R, other);
        const CellList hiddenYes = hidden.empty() ? CellList{} : engine::YesCells(A, R, hidden);
        // Keeps the cells that are yes in just one of the two solutions. The algorithm needs both
        // lists sorted by RowThenColumn, and the output keeps that order. With no hidden solution,
        // every yes cell of the second one is listed.
        std::set_symmetric_difference(result.second.begin(), result.second.end(), hiddenYes.begin(), hiddenYes.end(),
                                      std::back_inserter(result.differing), engine::RowThenColumn);
    }
    if (exact.solutions == 1 && relational) {
        // Redundancy is asked only of a unique puzzle. The index counts from 0 over cell and
        // relational clues together: a cell clue is reported by its position on the grid, a
        // relational one by its number, i + 1.
        for (int i : engine::RedundantClues(whole)) {
            const engine::PuzzleClue& c = whole.clues[static_cast<std::size_t>(i)];
            if (c.kind == engine::ClueKind::Cell) result.redundant.emplace_back(c.cell.col, c.cell.row);
            else result.redundantClues.push_back(i + 1);
        }
        std::sort(result.redundant.begin(), result.redundant.end(), engine::RowThenColumn);
    } else if (exact.solutions == 1) {
        for (int i : engine::RedundantClues(A, R, clues)) result.redundant.emplace_back(clues[i].col, clues[i].row);
        std::sort(result.redundant.begin(), result.redundant.end(), engine::RowThenColumn);
    }
    return result;
}

int CountComposerSolutions(const ComposerForm& composer) {
    if (!Started(composer)) return -1;
    if (!composer.Relational.empty()) return engine::SolveExact(WholePuzzle(composer), 2).solutions;
    return engine::SolveExact(composer.AttrCount, composer.RecCount, ComposerClues(composer), 2).solutions;
}

void ComposerCheckState::AfterPick(const ComposerForm& composer) {
    // The highlighted cells belong to the clues as they were at the last check, so a pick switches
    // them off; the result itself stays in `last`.
    highlighted = false;
    // The kept solutions answer for cell clues; with relational clues the exact solver counts.
    if (Started(composer) && !composer.Relational.empty()) liveCount = CountComposerSolutions(composer);
    else liveCount = Started(composer) ? counter.Count(composer.AttrCount, composer.RecCount, ComposerClues(composer)) : -1;
}

int LiveCount::Count(int A, int R, std::vector<engine::Clue> clues) {
    const auto order = [](const engine::Clue& x, const engine::Clue& y) {
        // The mark is part of the order, so a cell whose mark changed counts as a different clue.
        // std::includes below needs both lists sorted by this same order.
        return std::tie(x.col, x.row, x.mark) < std::tie(y.col, y.row, y.mark);
    };
    std::sort(clues.begin(), clues.end(), order);
    const auto fits = [&](const engine::Solution& s) {
        return std::all_of(clues.begin(), clues.end(), [&](const engine::Clue& c) { return engine::Satisfies(A, R, s, c); });
    };
    // Must come before the kept solutions are tested, since those of another grid size cannot be
    // read with the new A and R.
    if (A != a_ || R != r_) found_.clear();
    const bool grew = A == a_ && R == r_ && std::includes(clues.begin(), clues.end(), clues_.begin(), clues_.end(), order);
    const auto fitting = std::count_if(found_.begin(), found_.end(), fits);
    int known = -1;
    // This holds even after clues were removed or changed: two different solutions that satisfy
    // the present clues prove "two or more" whatever the last count was.
    if (fitting >= 2) known = 2;
    // Every solution of more clues is one of fewer: the one, when it still fits.
    else if (grew && solutions_ == 1 && fitting == 1) known = 1;
    else if (grew && solutions_ == 0) known = 0;
    if (known < 0) {
        engine::ExactResult r = engine::SolveExact(A, R, clues, 2);
        known = r.solutions;
        for (engine::Solution& s : r.found)
            if (std::find(found_.begin(), found_.end(), s) == found_.end()) found_.push_back(std::move(s));
        // Drops the oldest from the front: with 16 kept and two new ones, the first two go.
        if (found_.size() > kKept) found_.erase(found_.begin(), found_.end() - kKept);
    }
    a_ = A;
    r_ = R;
    // The count and clues are stored after a shortcut too, so the next call compares its clues
    // with the latest set.
    solutions_ = known;
    clues_ = std::move(clues);
    return known;
}

} // namespace puzzle
