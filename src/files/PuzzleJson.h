// The puzzle file: one puzzle object as JSON, or JSON Lines (one object a line), UTF-8. The
// format is described in docs/puzzle-format.md; this program reads versions 1 and 2 and writes a
// puzzle that version 1 can hold (no names, no numbers, only cell clues) as version 1.
#pragma once

#include "engine/Puzzle.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace files {

inline constexpr int PuzzleFormatVersion = 2;

// A file that cannot be read as puzzles. line() is the file's line at fault (1-based); what()
// names the line, the field and what is wrong with it.
class PuzzleFileError : public std::runtime_error {
public:
    PuzzleFileError(int line, const std::string& message)
        : std::runtime_error("line " + std::to_string(line) + ": " + message), line_(line) {}
    int line() const { return line_; }

private:
    int line_;
};

// Every puzzle of the text, in order; throws PuzzleFileError for the first fault.
std::vector<engine::Puzzle> ReadPuzzles(std::string_view text);

// One puzzle as one line of JSON (no line break at the end), so that puzzles can be appended
// as JSON Lines. Labels and names must be code page 1250 bytes; the clues must be as the reader
// accepts them.
std::string WritePuzzle(const engine::Puzzle& puzzle);

// One clue as the puzzle file writes it in its "clues" (one line of JSON), and back: a clue of
// any kind, checked as the reader checks it against `frame`'s counts and numbers (its clues are
// not looked at); throws PuzzleFileError.
std::string WriteClue(const engine::PuzzleClue& clue);
engine::PuzzleClue ReadClue(std::string_view text, const engine::Puzzle& frame);

} // namespace files
