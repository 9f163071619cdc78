// What the printed sheets of a puzzle hold, taken from the program's state: the puzzle sheet to
// hand out (title, the attributes with their values, the empty logic grid, the numbered
// conditions) and the solution sheet to keep apart (the solution records, the filled grid and
// the composer's proof). Texts are code page 1250 bytes as the windows hold them; how a sheet is
// laid out on pages is the views' business.
#pragma once

#include "forms/Program.h"
#include "wording/Wording.h"

#include <string>
#include <vector>

namespace sheets {

// A line of a numbered list: its number as written ("12.") and the text after it, without the
// blanks around it.
struct NumberedLine {
    std::string number;
    std::string text;
    bool operator==(const NumberedLine&) const = default;
};

// The triangular logic grid without its header row and column: body cells 1 .. Size() each way,
// numbered as the composer numbers them.
struct Grid {
    int attributes = 0; // A
    int values = 0;     // R
    std::vector<std::string> columnLabels; // of body columns 1 .. Size()
    std::vector<std::string> rowLabels;    // of body rows 1 .. Size()
    std::vector<std::string> marks;        // column-major; " " for an empty cell, the outside mark outside

    int Size() const { return (attributes - 1) * values; }
    // 1 <= col, row <= Size().
    bool Inside(int col, int row) const;
    const std::string& Mark(int col, int row) const;
};

struct Sheet {
    enum class Kind { Puzzle, Solution };
    Kind kind = Kind::Puzzle;
    std::string title;
    // valueLabels[a][v]: value v of attribute a in the order the grid presents them.
    std::vector<std::vector<std::string>> valueLabels;
    Grid grid;
    std::vector<NumberedLine> conditions; // puzzle sheet
    std::vector<NumberedLine> records;    // solution sheet
    std::vector<NumberedLine> proof;      // solution sheet
    bool withProof = true;                // solution sheet: the proof has a section of its own
};

// What a sheet still lacks in the program's state.
enum class Missing {
    Nothing,
    Grid,     // the composer has not laid out its grid ("zacni")
    Solution, // the main window has written no solution report ("permutiraj")
};
Missing WhatIsMissing(const puzzle::Program& program, Sheet::Kind kind);

// The sheet as the program's state holds it now. Requires WhatIsMissing(program, kind) to be
// Nothing. The puzzle sheet's grid is empty; the solution sheet's grid holds the hidden solution
// ("da" and "ne"), with the composition (puzzle::ComposerClues: every clue picked, listed or not)
// as "DA" and "NE". The conditions are the lines of the listing from the first "POGOJI" line on
// (what a "POGOJI" line holds after its word, and the numbered lines), then each clue of the
// composition that is not listed yet (all of them before "prik. NE-DA"), numbered 1, 2, ... in
// this order, and the composition's relational clues as sentences in `language` (numbered on
// after the cell clues; one the listing already holds keeps its place); the proof is the numbered
// lines before the listing (the relational clues' steps among them); the records are the main
// report's numbered lines between "RESITEV" and "PODATKI".
Sheet MakeSheet(const puzzle::Program& program, Sheet::Kind kind, const std::string& title,
                wording::Language language = wording::Language::Slovenian);

// The numbered lines of a log pane from line `first` up to the line before `end` (-1: the last
// line): lines that start with digits and a full stop and hold some text after it. A line that
// starts with a non-empty `heading` gives the text after it, unnumbered, when it has any; other
// lines are left out.
std::vector<NumberedLine> NumberedLines(const puzzle::LogPane& pane, int first, int end,
                                        const std::string& heading = {});

} // namespace sheets
