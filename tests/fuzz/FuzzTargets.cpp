/*
 * Feeds raw bytes to a reader and then tests the accepted result by a round trip through the
 * matching writer. The reader's own refusal exception is a normal outcome and returns 0, while a
 * broken promise leaves as std::logic_error through Expect. An exception of another type is not
 * caught here and goes on to the caller. Puzzles are compared member by member, work files by the
 * text of two successive writes.
 */
#include "FuzzTargets.h"

#include "puzzle/ComposerCheck.h"
#include "forms/Program.h"
#include "files/PuzzleJson.h"
#include "workfile/WorkFile.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace fuzz {

namespace {

void Expect(bool holds, const char* what) {
    if (!holds) throw std::logic_error(what);
}

bool Same(const engine::Puzzle& a, const engine::Puzzle& b) {
    return a.attributes == b.attributes && a.records == b.records && a.labels == b.labels && a.clues == b.clues &&
           a.solution == b.solution;
}

} // namespace

int PuzzleFile(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<engine::Puzzle> puzzles;
    try {
        puzzles = files::ReadPuzzles(text);
    } catch (const files::PuzzleFileError& e) {
        // A text without a newline has one line; "a\nb\n" counts as 3, so a refusal may also name
        // the empty line after the last newline.
        const auto lines = 1 + std::count(text.begin(), text.end(), '\n');
        Expect(e.line() >= 1 && e.line() <= lines, "the refusal names a line the text does not have");
        return 0;
    }
    Expect(!puzzles.empty(), "a text read without a puzzle");
    for (const engine::Puzzle& p : puzzles) {
        // This read stands outside the try, so a refusal of the writer's own output escapes to the
        // caller as a fault.
        const std::vector<engine::Puzzle> again = files::ReadPuzzles(files::WritePuzzle(p));
        Expect(again.size() == 1 && Same(again[0], p), "a puzzle written and read back differs");
    }
    return 0;
}

int WorkFile(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    auto program = std::make_unique<puzzle::Program>();
    puzzle::ComposerCheckState check;
    try {
        files::ReadWork(bytes, *program, &check);
    } catch (const files::WorkFileError&) {
        return 0;
    }
    const std::string written = files::WriteWork(*program, &check);
    auto again = std::make_unique<puzzle::Program>();
    puzzle::ComposerCheckState checkAgain;
    try {
        files::ReadWork(written, *again, &checkAgain);
    } catch (const files::WorkFileError& e) {
        throw std::logic_error(std::string("a work file written from one it read is refused: ") + e.what());
    }
    // The input may be laid out differently from what the writer produces, so the two written
    // texts are compared, not the input bytes.
    Expect(files::WriteWork(*again, &checkAgain) == written, "a work file read back is written differently");
    return 0;
}

} // namespace fuzz
