#include "puzzle/LogCells.h"

#include "engine/ExactSolver.h"
#include "explain/Explain.h"

#include "forms/Layout.h"
#include "forms/ProofWords.h"
#include "engine/Puzzle.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>

namespace puzzle {

namespace {

// The marks a line writes before a cell's "(": the four marks, and the elimination's "da(DA)".
constexpr std::string_view kMarks[] = {"da(DA)", "NE", "DA", "ne", "da"};

// The mark that ends line[0, at), or "" when none does.
std::string_view MarkBefore(std::string_view line, std::size_t at) {
    for (std::string_view m : kMarks)
        if (at >= m.size() && line.substr(at - m.size(), m.size()) == m) return m;
    return {};
}

bool MarkFits(std::string_view named, const std::string& onGrid) {
    if (named == "da(DA)") return IsYesMark(onGrid);
    return named == onGrid;
}

struct Occurrence {
    std::size_t begin, end; // the mark's first byte, one past the ")"
    std::string_view mark;
    std::vector<std::pair<int, int>> cells;
};

// The cells of a solution listing line "i. P, Q1, Q2, ": row i of attribute 0 and the columns
// whose labels follow, in ascending order, each ended by ", ". First only columns that hold a yes.
std::vector<NamedCell> ListingCells(std::string_view line, const StringGrid& grid, const StringGrid& labels1,
                                    const StringGrid& labels2, int A, int R) {
    std::size_t digits = 0;
    while (digits < line.size() && digits < 2 && line[digits] >= '0' && line[digits] <= '9') ++digits;
    if (digits == 0 || line.substr(digits, 2) != ". ") return {};
    const int row = std::stoi(std::string(line.substr(0, digits)));
    if (row < 1 || row > R) return {};
    const std::string head = RowLabel(labels2, row) + ", ";
    std::size_t start = digits + 2;
    if (line.substr(start, head.size()) != head) return {};
    start += head.size();
    const int last = (A - 1) * R;

    for (const bool yesOnly : {true, false}) {
        std::vector<int> cols;
        std::set<std::pair<std::size_t, int>> failed; // (position, last column) that lead nowhere
        const auto match = [&](auto& self, std::size_t at, int after) -> bool {
            if (at == line.size()) return true;
            if (failed.count({at, after})) return false;
            for (int col = after + 1; col <= last; ++col) {
                if (yesOnly && !IsYesMark(grid.Cell(col, row))) continue;
                const std::string name = ColumnLabel(labels1, col, R) + ", ";
                if (line.substr(at, name.size()) != name) continue;
                cols.push_back(col);
                if (self(self, at + name.size(), col)) return true;
                cols.pop_back();
            }
            failed.insert({at, after});
            return false;
        };
        if (!match(match, start, 0) || cols.empty()) continue;
        std::vector<NamedCell> cells;
        for (int col : cols) cells.push_back({col, row, false});
        return cells;
    }
    return {};
}

} // namespace

std::vector<NamedCell> CellsOfLine(std::string_view line, const StringGrid& grid, const StringGrid& labels1,
                                   const StringGrid& labels2, int A, int R) {
    if (A < 2 || A > 7 || R < 1 || R > 9 || line.empty()) return {};
    const int last = (A - 1) * R;

    // Every cell's name "(P,Q)", with the cells that share it.
    std::map<std::string, std::vector<std::pair<int, int>>> names;
    for (int row = 1; row <= last; ++row)
        for (int col = 1; col <= last; ++col)
            if (engine::IsTriangleCell(A, R, col, row))
                names["(" + RowLabel(labels2, row) + "," + ColumnLabel(labels1, col, R) + ")"].emplace_back(col, row);

    std::vector<Occurrence> found;
    for (const auto& [name, cells] : names)
        for (std::size_t at = line.find(name); at != std::string_view::npos; at = line.find(name, at + 1)) {
            const std::string_view mark = MarkBefore(line, at);
            if (!mark.empty()) found.push_back({at - mark.size(), at + name.size(), mark, cells});
        }
    if (found.empty()) return ListingCells(line, grid, labels1, labels2, A, R);

    // From the left, the longest name at each place; names inside a taken one do not count.
    std::sort(found.begin(), found.end(), [](const Occurrence& a, const Occurrence& b) {
        return std::tie(a.begin, b.end) < std::tie(b.begin, a.end);
    });
    std::vector<Occurrence> taken;
    for (Occurrence& o : found) {
        if (!taken.empty() && o.begin < taken.back().end) continue;
        taken.push_back(std::move(o));
    }

    // "ker" outside every name starts the cells the step rests on.
    std::size_t reasons = std::string_view::npos;
    for (std::size_t at = line.find(words::Because); at != std::string_view::npos; at = line.find(words::Because, at + 1)) {
        const bool inside = std::any_of(taken.begin(), taken.end(),
                                        [&](const Occurrence& o) { return at + 1 >= o.begin && at + 1 < o.end; });
        if (!inside) {
            reasons = at;
            break;
        }
    }

    std::vector<NamedCell> cells;
    for (const Occurrence& o : taken) {
        std::vector<std::pair<int, int>> fitting;
        for (auto [col, row] : o.cells)
            if (MarkFits(o.mark, grid.Cell(col, row))) fitting.emplace_back(col, row);
        for (auto [col, row] : fitting.empty() ? o.cells : fitting) {
            const NamedCell c{col, row, reasons != std::string_view::npos && o.begin > reasons};
            if (std::find(cells.begin(), cells.end(), c) == cells.end()) cells.push_back(c);
        }
    }
    return cells;
}

std::vector<NamedCell> CellsOfClue(const engine::PuzzleClue& clue, int A, int R) {
    std::vector<NamedCell> cells;
    const auto add = [&](engine::Value x, engine::Value y, bool reason) {
        if (x.attribute == y.attribute) return;
        const engine::Cell c = explain::CellOf(A, R, x, y);
        const NamedCell named{c.col, c.row, reason};
        const auto same = std::find_if(cells.begin(), cells.end(), [&](const NamedCell& n) { return n.col == c.col && n.row == c.row; });
        if (same == cells.end()) cells.push_back(named);
        else same->reason = same->reason && reason;
    };
    if (clue.kind == engine::ClueKind::Cell) {
        cells.push_back({clue.cell.col, clue.cell.row, false});
        return cells;
    }
    const std::vector<engine::Value>& v = clue.values;
    // An either speaks of its first value with each option, not of the options together.
    const std::size_t firsts = clue.kind == engine::ClueKind::Either ? 1 : v.size();
    for (std::size_t i = 0; i < firsts; ++i)
        for (std::size_t j = i + 1; j < v.size(); ++j) add(v[i], v[j], false);
    if (clue.by >= 0 && clue.by < A)
        for (std::size_t i = 0; i < v.size() && i < 2; ++i)
            for (int n = 0; n < R; ++n) add(v[i], {clue.by, n}, true);
    std::sort(cells.begin(), cells.end(), [](const NamedCell& a, const NamedCell& b) {
        return engine::RowThenColumn({a.col, a.row}, {b.col, b.row});
    });
    return cells;
}

} // namespace puzzle
