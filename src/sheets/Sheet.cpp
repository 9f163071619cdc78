/*
 * Builds a printable sheet by reading the composer's clues, grids and log and the main window's
 * hidden solution and report, without changing the program. MakeSheet fills the labels and the
 * grid for both kinds, then gathers conditions for a puzzle sheet, or proof and records for a
 * solution sheet. The numbered lists are cut out of log text by FindLine, which finds the section
 * borders, and NumberedLines, which splits the lines between them. WhatIsMissing has to answer
 * Nothing first.
 */
#include "sheets/Sheet.h"

#include "engine/ClueCheck.h"
#include "forms/Composition.h"
#include "forms/Layout.h"
#include "forms/ProofWords.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace sheets {

namespace {

// Strips spaces only, so tabs stay; a text of nothing but spaces becomes empty, which the callers
// take as no text.
std::string Trimmed(const std::string& s) {
    const std::size_t begin = s.find_first_not_of(' ');
    if (begin == std::string::npos) return {};
    return s.substr(begin, s.find_last_not_of(' ') - begin + 1);
}

// Index of the first line at or after `from` that starts with `word`, -1 when none does.
int FindLine(const puzzle::LogPane& pane, int from, const std::string& word) {
    for (int i = from; i < pane.Count(); ++i)
        if (pane.Get(i).compare(0, word.size(), word) == 0) return i;
    // NumberedLines reads -1 as "up to the last line", so a border that is not found can be passed
    // on as its end.
    return -1;
}

// The composition's relational clues as sentences in `language`: a clue whose sentence a listed
// condition already holds (the listing writes them in Slovenian) takes that line's place, the
// others follow the listed conditions, in the composition's order.
void AddRelationalClues(const puzzle::Program& program, wording::Language language, std::vector<NumberedLine>& conditions) {
    const puzzle::ComposerForm& composer = program.Form2;
    const puzzle::MainForm& main = program.Mainform;
    engine::Puzzle puzzle;
    puzzle.attributes = composer.AttrCount;
    puzzle.records = composer.RecCount;
    // The names and numbers serve the composer's counts only while the main window has those.
    if (main.AttrCount == composer.AttrCount && main.RecCount == composer.RecCount) {
        puzzle.names = main.AttrNames;
        puzzle.numbers = main.AttrNumbers;
    }
    puzzle.labels = puzzle::TakenLabels(composer.ColumnLabels(), composer.RowLabels(), composer.AttrCount, composer.RecCount);
    puzzle.clues = puzzle::WholeComposition(composer);
    // Both are built from the same puzzle: one gives the sentence to look for in the listing, the
    // other the sentence to print.
    const wording::Sentences listed(puzzle, wording::Language::Slovenian), wanted(puzzle, language);
    // Fixed before the loop appends anything, so a clue is matched against the listed conditions
    // only and never against a sentence added for an earlier clue.
    const std::size_t cellConditions = conditions.size();
    for (const engine::PuzzleClue& clue : puzzle.clues) {
        // Cell clues are left to MakeSheet, which words them with NameCell; a clue that CheckClue
        // finds at fault gets no sentence.
        if (clue.kind == engine::ClueKind::Cell || engine::CheckClue(puzzle, clue).kind != engine::ClueFault::None) continue;
        std::string said = listed.Clue(clue);
        // Without its full stop the sentence is also found where the listed line carries on after
        // it.
        if (!said.empty() && said.back() == '.') said.pop_back();
        // Looked up afresh for each clue, because push_back may move the vector and make older
        // iterators invalid.
        const auto line = std::find_if(conditions.begin(), conditions.begin() + static_cast<std::ptrdiff_t>(cellConditions),
                                       [&](const NumberedLine& l) { return l.text.find(said) != std::string::npos; });
        if (line != conditions.begin() + static_cast<std::ptrdiff_t>(cellConditions)) line->text = wanted.Clue(clue);
        else conditions.push_back({"", wanted.Clue(clue)});
    }
}

} // namespace

bool Grid::Inside(int col, int row) const {
    return puzzle::IsInsideBlock(puzzle::ColumnBlock(col, values), puzzle::RowBlock(row, values), attributes);
}

const std::string& Grid::Mark(int col, int row) const {
    // With 3 attributes of 4 values Size() is 8, so column 2, row 3 is at 1 * 8 + 2 = 10. Column
    // or row 0 has no entry here.
    return marks[static_cast<std::size_t>(col - 1) * Size() + (row - 1)];
}

std::vector<NumberedLine> NumberedLines(const puzzle::LogPane& pane, int first, int end, const std::string& heading) {
    std::vector<NumberedLine> lines;
    if (end < 0 || end > pane.Count()) end = pane.Count();
    for (int i = first; i < end; ++i) {
        const std::string line = pane.Get(i);
        // Tested before the digits, so a heading's own text is kept although it has no number.
        if (!heading.empty() && line.compare(0, heading.size(), heading) == 0) {
            std::string text = Trimmed(line.substr(heading.size()));
            if (!text.empty()) lines.push_back({"", std::move(text)});
            continue;
        }
        // For "12. abc" this stops at 2: the number becomes "12." and the text "abc". The cast
        // matters because isdigit is undefined for negative values, which code page 1250 letters
        // can be where char is signed.
        std::size_t digits = 0;
        while (digits < line.size() && std::isdigit(static_cast<unsigned char>(line[digits]))) ++digits;
        // The size test comes before the index, so a line of digits alone is skipped without
        // reading past its last character.
        if (digits == 0 || digits >= line.size() || line[digits] != '.') continue;
        std::string text = Trimmed(line.substr(digits + 1));
        if (!text.empty()) lines.push_back({line.substr(0, digits + 1), std::move(text)});
    }
    return lines;
}

Missing WhatIsMissing(const puzzle::Program& program, Sheet::Kind kind) {
    const puzzle::ComposerForm& composer = program.Form2;
    if (composer.AttrCount < 2 || composer.RecCount < 1) return Missing::Grid;
    if (kind == Sheet::Kind::Solution && FindLine(program.Mainform.Report(), 0, puzzle::words::Solution) != 0) return Missing::Solution;
    return Missing::Nothing;
}

Sheet MakeSheet(const puzzle::Program& program, Sheet::Kind kind, const std::string& title, wording::Language language) {
    const puzzle::ComposerForm& composer = program.Form2;
    const puzzle::MainForm& main = program.Mainform;
    const int A = composer.AttrCount, R = composer.RecCount;
    Sheet sheet;
    sheet.kind = kind;
    sheet.title = title;

    // The value-label grid as the composer took it over: attribute 0 down its first rows,
    // attribute a >= 1 in column a-1 of its column labels.
    sheet.valueLabels = puzzle::TakenLabels(composer.ColumnLabels(), composer.RowLabels(), A, R);

    // The composition: every clue the composer picked, listed or not.
    const puzzle::LogPane& log = composer.Proof();
    // Stays -1 while the composer has written no listing. The puzzle branch then adds all picked
    // cell clues, and the solution branch takes the proof up to the log's end.
    const int listing = FindLine(log, 1, puzzle::words::Listing);
    const std::vector<engine::Clue> composition = puzzle::ComposerClues(composer);
    std::set<std::pair<int, int>> picked;
    for (const engine::Clue& c : composition) picked.emplace(c.col, c.row);

    Grid& grid = sheet.grid;
    grid.attributes = A;
    grid.values = R;
    const int n = grid.Size();
    for (int i = 1; i <= n; ++i) {
        grid.columnLabels.push_back(puzzle::ColumnLabel(composer.ColumnLabels(), i, R));
        grid.rowLabels.push_back(puzzle::RowLabel(composer.RowLabels(), i));
    }
    grid.marks.reserve(static_cast<std::size_t>(n) * n);
    // Columns form the outer loop because Grid::Mark computes its index in that order. Cells
    // outside the triangle get an entry too; leaving one out would shift all the marks after it.
    for (int col = 1; col <= n; ++col)
        for (int row = 1; row <= n; ++row) {
            if (!grid.Inside(col, row)) {
                grid.marks.push_back(puzzle::OutsideMark);
            } else if (kind == Sheet::Kind::Puzzle) {
                grid.marks.push_back(puzzle::OpenMark);
            } else {
                const int colAttr = puzzle::ColumnAttribute(col, R), rowAttr = puzzle::RowAttribute(row, A, R);
                // The answer is yes exactly when the column's value and the row's value belong to
                // the same hidden record.
                const bool yes = main.HiddenRecord(colAttr, puzzle::ColumnValue(col, R)) ==
                                 main.HiddenRecord(rowAttr, puzzle::RowValue(row, R));
                const bool given = picked.count({col, row}) > 0;
                // Capitals only tell that the composer picked the cell; whether it says yes or no
                // comes from the hidden solution in both cases.
                grid.marks.push_back(given ? (yes ? "DA" : "NE") : yes ? "da" : "ne");
            }
        }

    if (kind == Sheet::Kind::Puzzle) {
        // The listed conditions, then each clue not listed yet as a condition of its own, the
        // relational clues before the cells as the composer numbers them, all numbered in this
        // order.
        if (listing >= 0) sheet.conditions = NumberedLines(log, listing, -1, puzzle::words::Listing);
        AddRelationalClues(program, language, sheet.conditions);
        // Once there is a listing, only clues whose cell in the logic grid still reads as a plain
        // No or Yes are added, so listed ones do not appear twice.
        for (const engine::Clue& c : composition)
            if (const engine::Mark m = engine::MarkOf(composer.LogicGrid().Cell(c.col, c.row));
                listing < 0 || m == engine::Mark::No || m == engine::Mark::Yes)
                sheet.conditions.push_back(
                    {"", puzzle::NameCell(c.mark == engine::Mark::Yes ? "DA" : "NE", composer.ColumnLabels(),
                                          composer.RowLabels(), c.col, c.row, R) +
                             "),"});
        // Replaces the numbers taken from the log, since headings and added clues have none: after
        // three listed conditions the first added one becomes "4.".
        for (std::size_t i = 0; i < sheet.conditions.size(); ++i) sheet.conditions[i].number = std::to_string(i + 1) + ".";
    } else {
        sheet.proof = NumberedLines(log, 1, listing);
        const puzzle::LogPane& report = main.Report();
        // The records end before the data heading; if the report has none, its numbered lines are
        // read to the end.
        sheet.records = NumberedLines(report, 1, FindLine(report, 1, puzzle::words::Data));
    }
    return sheet;
}

} // namespace sheets
