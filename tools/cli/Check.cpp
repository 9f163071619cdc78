// check FILE: for each puzzle, how many solutions its clues leave, a second solution when there
// are several and, when there is one, the clues that the others imply (as cells, and as clue
// numbers for clues of every kind).
#include "Commands.h"

#include "ExactSolver.h"

#include <algorithm>
#include <ostream>

namespace cli {

namespace {

void PrintCells(std::ostream& out, const char* name, const std::vector<std::pair<int, int>>& cells) {
    out << name << '=';
    for (std::size_t i = 0; i < cells.size(); ++i) out << (i ? " " : "") << cells[i].first << ',' << cells[i].second;
    out << '\n';
}

} // namespace

int Check(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) {
        err << "usage: logicgrid-cli check FILE\n";
        return ExitBadInput;
    }
    std::vector<engine::Puzzle> puzzles;
    if (!ReadPuzzleFile(args[0], puzzles, err)) return ExitBadInput;

    bool allUnique = true;
    for (std::size_t n = 0; n < puzzles.size(); ++n) {
        const engine::Puzzle& p = puzzles[n];
        const int A = p.attributes, R = p.records;
        const engine::ExactResult result = engine::SolveExact(p, 2);
        out << "puzzle=" << n + 1 << " attributes=" << A << " records=" << R << " clues=" << p.clues.size() << '\n';
        out << "solutions=" << result.solutions << '\n';
        std::vector<std::pair<int, int>> second, redundant;
        std::vector<int> redundantClues;
        if (result.solutions == 2) {
            // The one that is not the file's own solution, when the file gives one.
            const bool firstIsGiven = !p.solution.empty() && result.found[0] == p.solution;
            second = engine::YesCells(A, R, result.found[firstIsGiven ? 1 : 0]);
        }
        if (result.solutions == 1) redundantClues = engine::RedundantClues(p);
        for (int i : redundantClues) {
            const engine::PuzzleClue& c = p.clues[static_cast<std::size_t>(i)];
            if (c.kind == engine::ClueKind::Cell) redundant.emplace_back(c.cell.col, c.cell.row);
        }
        std::sort(redundant.begin(), redundant.end(), engine::RowThenColumn);
        PrintCells(out, "second", second);
        PrintCells(out, "redundant", redundant);
        out << "redundant-clues=";
        for (std::size_t k = 0; k < redundantClues.size(); ++k) out << (k ? " " : "") << redundantClues[k] + 1;
        out << '\n';
        allUnique = allUnique && result.solutions == 1;
    }
    return allUnique ? ExitOk : ExitNo;
}

} // namespace cli
