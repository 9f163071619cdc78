// Work files: the whole state of the three windows as versioned JSON in UTF-8
// (docs/workfile-format.md describes the fields).
#pragma once

#include "puzzle/ComposerCheck.h"
#include "forms/Program.h"

#include <stdexcept>
#include <string>

namespace files {

// The newest version this program reads and writes. A work without attribute names and numbers
// is written as version 1, exactly as before they existed.
inline constexpr int WorkFileVersion = 2;
inline constexpr const char* WorkFileFormat = "logicgrid-work";

// Why a work file cannot be opened; `where` names the field (e.g. "solver.MarkLevel[3][7]"),
// `line` the line for a fault of the text itself, `version` the newer version as the file writes it.
struct WorkFileError : std::runtime_error {
    enum class Kind {
        Empty,        // no bytes at all
        CutShort,     // the JSON text ends before it is complete (or ends in NUL bytes)
        NotJson,      // not a JSON text (a number beyond the range of a double included); `line`
        NulByte,      // a NUL byte inside the text; `line`
        TooDeep,      // lists and objects nested deeper than files::MaxJsonDepth; `line`
        NotWorkFile,  // JSON, but not a logicgrid work file
        NewerVersion, // made by a newer version of the program (`version`)
        Missing,      // a field is missing
        WrongType,    // a field holds the wrong kind of value
        OutOfRange,   // a number outside its field's range
        BadText,      // a text with a character that code page 1250 lacks
        GridSize,     // a grid's size does not fit the window's A and R
        Permutation,  // a PermTable row is not a permutation of the values
        NotAMark,     // a logic grid cell or MarkCopy entry holds no mark
        Inconsistent, // counters that do not agree with each other
    };
    WorkFileError(Kind k, std::string w, int l = 0, std::string v = {})
        : std::runtime_error(w), kind(k), where(std::move(w)), line(l), version(std::move(v)) {}
    Kind kind;
    std::string where;
    int line;
    std::string version;
};

// The work file's bytes for the program's state and the composer window's last "preveri" (none
// when not given).
std::string WriteWork(const puzzle::Program& program, const puzzle::ComposerCheckState* check = nullptr);

// Reads a work file into `into`, which should be a fresh program used only for this; checks all
// of it and throws WorkFileError at the first problem. Only a file that passed every check should
// then be taken over (puzzle::AssignState). The composer's last "preveri" goes to `check` when given.
void ReadWork(const std::string& bytes, puzzle::Program& into, puzzle::ComposerCheckState* check = nullptr);

} // namespace files
