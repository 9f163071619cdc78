/*
 * Renders window state, file contents, clues and messages as line-based text. The functions read
 * their arguments and build a fresh string; they share no changing state, so the order of calls
 * does not matter. Text from edit boxes, panes, grids and files passes through Escape, which keeps
 * one item on one line. File hands the raw bytes it reads to Lines, and SolverHint formats its
 * premises through Cells. ScriptText works in the other direction, preparing text that a script
 * will type.
 */
#include "dump/Dump.h"

#include "files/PuzzleJson.h"
#include "wording/Wording.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <fstream>
#include <iterator>

namespace dump {

namespace {

const char* const hex = "0123456789abcdef";

// Two digits are written even for small values, so an escape has a fixed width: byte 10 becomes
// \x0a. Taking the byte as unsigned keeps b >> 4 within 0..15, the range of the digit table.
void PutHex(std::string& out, unsigned char b) {
    out += "\\x";
    out += hex[b >> 4];
    out += hex[b & 15];
}

} // namespace

// Because a bar inside the text is escaped, a raw "|" in a dump is a separator and not data. UTF-8
// is escaped byte by byte, so a two-byte letter such as C4 8D gives \xc4\x8d.
std::string Escape(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 32 || b >= 127 || ch == '|' || ch == '\\')
            PutHex(out, b);
        else
            out += ch;
    }
    return out;
}

std::string ScriptText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (char ch : utf8) {
        // Where char is signed, UTF-8 bytes are negative; without the cast they would pass the b <
        // 32 test and be escaped instead of kept.
        const auto b = static_cast<unsigned char>(ch);
        if (ch == '\\')
            out += "\\\\";
        else if (b < 32 || b == 127)
            PutHex(out, b);
        else
            out += ch;
    }
    return out;
}

const char* Bool(bool b) { return b ? "true" : "false"; }

std::string Edit(const puzzle::EditBox& edit) {
    char color[16];
    // The mask limits the value to six hex digits, so "#", the digits and the terminator take 8 of
    // the 16 bytes.
    std::snprintf(color, sizeof color, "#%06x", static_cast<unsigned>(edit.Color & 0xFFFFFFu));
    return "text=" + Escape(edit.Text) + "\ncolor=" + color + "\n";
}

std::string Pane(const puzzle::LogPane& pane) {
    std::string out;
    for (const std::string& line : pane.Lines()) out += "|" + Escape(line) + "\n";
    return out;
}

std::string Grid(const puzzle::StringGrid& grid) {
    std::string out = "cols=" + std::to_string(grid.ColCount()) + " rows=" + std::to_string(grid.RowCount()) +
                      " enabled=" + Bool(grid.Enabled) + " editable=" + Bool(grid.Editing) + "\n";
    for (int r = 0; r < grid.RowCount(); ++r) {
        out += std::to_string(r) + ":";
        // The bar goes before every cell but the first, so a row of C cells has C-1 bars and empty
        // cells still show: "a", "", "b" in row 0 gives "0:a||b".
        for (int c = 0; c < grid.ColCount(); ++c) out += (c ? "|" : "") + Escape(grid.Cell(c, r));
        out += "\n";
    }
    return out;
}

// Text that ends in CR LF yields a last empty piece: "a\r\nb\r\n" gives "|a", "|b" and "|", and
// empty input gives a single "|". A lone CR or LF does not split; it shows up as \x0d or \x0a
// inside its piece.
std::string Lines(std::string_view bytes) {
    std::string out;
    for (std::size_t start = 0;;) {
        const std::size_t brk = bytes.find("\r\n", start);
        out += "|" + Escape(bytes.substr(start, brk == std::string_view::npos ? std::string_view::npos : brk - start)) + "\n";
        if (brk == std::string_view::npos) return out;
        // Skips both bytes of the break. After a final CR LF, start equals the size, which substr
        // still accepts.
        start = brk + 2;
    }
}

namespace {

// A regular file's bytes; of anything else (a FIFO, a device) what it holds now, at most 64 KiB,
// without waiting for a writer. A folder is no file.
bool ReadFile(const std::string& path, std::string& bytes) {
    struct stat st {};
    // A directory can be opened as a stream on some systems and would then look like an empty
    // file, so it is refused first.
    if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return false;
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        // O_NONBLOCK lets a FIFO open and read without a writer; O_NOCTTY keeps a terminal device
        // from becoming the controlling terminal.
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) return false;
        char buffer[4096];
        // End of data and a read error, including "nothing available yet", both end the loop, and
        // what was read so far counts as success. An idle FIFO therefore dumps as one "|" line,
        // not as "missing".
        for (ssize_t n; bytes.size() < 65536 && (n = ::read(fd, buffer, sizeof buffer)) > 0;)
            bytes.append(buffer, static_cast<std::size_t>(n));
        ::close(fd);
        return true;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return true;
}

} // namespace

std::string File(const std::string& path) {
    std::string bytes;
    if (!ReadFile(path, bytes)) return "missing\n";
    return Lines(bytes);
}

std::string State(const puzzle::Program& program, std::string_view window) {
    using std::to_string;
    std::string s;
    // Appends to s, so the order of the calls below is the order of the lines in the dump.
    const auto put = [&](const char* name, const std::string& value) { s += std::string(name) + "=" + value + "\n"; };
    if (window == "main") {
        const auto& m = program.Mainform;
        put("AttrCount", to_string(m.AttrCount));
        put("RecCount", to_string(m.RecCount));
        put("ComplementCount", to_string(m.ComplementCount));
        // All 10 by 10 entries are written whatever AttrCount is, so the dump has the same number
        // of lines for every puzzle.
        for (int a = 0; a < 10; ++a) {
            std::string row;
            for (int j = 0; j < 10; ++j) row += (j ? " " : "") + to_string(m.PermTable[a][j]);
            put(("PermTable[" + to_string(a) + "]").c_str(), row);
        }
    } else if (window == "composer") {
        const auto& f = program.Form2;
        put("AttrCount", to_string(f.AttrCount));
        put("RecCount", to_string(f.RecCount));
        put("GridSize", to_string(f.GridSize));
        put("CellHeight", to_string(f.CellHeight));
        put("CellWidth", to_string(f.CellWidth));
        put("OpenCount", to_string(f.OpenCount));
        put("StepCount", to_string(f.StepCount));
        put("ListNo", to_string(f.ListNo));
        put("GridChanged", Bool(f.GridChanged));
        put("ListingMode", Bool(f.ListingMode));
        put("ClickCol", to_string(f.ClickCol));
        put("ClickRow", to_string(f.ClickRow));
    } else {
        const auto& f = program.Form3;
        put("AttrCount", to_string(f.AttrCount));
        put("RecCount", to_string(f.RecCount));
        put("GridSize", to_string(f.GridSize));
        put("CellHeight", to_string(f.CellHeight));
        put("CellWidth", to_string(f.CellWidth));
        put("StepCount", to_string(f.StepCount));
        put("AssumeLevel", to_string(f.AssumeLevel));
        put("AssumeTop", to_string(f.AssumeTop));
        // A text field among numbers and flags; escaping keeps a control character in it from
        // breaking the line.
        put("LevelStars", Escape(f.LevelStars));
        put("EntryPending", Bool(f.EntryPending));
        put("FirstCol", to_string(f.FirstCol));
        put("FirstRow", to_string(f.FirstRow));
        put("ClickCol", to_string(f.ClickCol));
        put("ClickRow", to_string(f.ClickRow));
    }
    return s;
}

std::string Cells(const puzzle::HelpCells& cells) {
    std::string text;
    // An empty result marks the first cell, since each cell adds at least three characters: (3,1)
    // and (4,2) give "3,1 4,2".
    for (auto [col, row] : cells) text += (text.empty() ? "" : " ") + std::to_string(col) + "," + std::to_string(row);
    return text;
}

std::string SolverHint(const puzzle::SolverHelpState& help) {
    const puzzle::HintResult& h = help.hint;
    // The four keys are written even without a hint, so a reader finds the same lines in either
    // case.
    if (!help.hinted || !h.found) return "cell=\nmark=\nrule=\nbecause=\n";
    puzzle::HelpCells because;
    for (engine::Cell c : h.step.premises) because.emplace_back(c.col, c.row);
    return "cell=" + std::to_string(h.step.cell.col) + "," + std::to_string(h.step.cell.row) +
           "\nmark=" + (engine::IsYes(h.step.mark) ? "da" : "ne") + "\nrule=" + puzzle::RuleName(h.step.rule) +
           "\nbecause=" + Cells(because) + "\n";
}

std::string SolverProgress(const puzzle::SolverHelpState& help) {
    // Empty values mean no check has been made, which differs from a check that found nothing
    // wrong, "wrong=0".
    if (!help.checked) return "wrong=\ndecided=\nopen=\n";
    const puzzle::ProgressResult& p = help.progress;
    return "wrong=" + std::to_string(p.wrong) + "\ndecided=" + std::to_string(p.decided) +
           "\nopen=" + std::to_string(p.open) + "\n";
}

std::string Message(std::string_view text) { return "message: " + Escape(text) + "\n"; }

// Numbers start at 1, so clues[0] is written as "1=" and "1.text=". A puzzle without clues gives
// an empty string.
std::string Clues(const engine::Puzzle& puzzle) {
    const wording::Sentences sentences(puzzle, wording::Language::Slovenian);
    std::string out;
    for (std::size_t i = 0; i < puzzle.clues.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        out += n + "=" + files::WriteClue(puzzle.clues[i]) + "\n";
        out += n + ".text=" + Escape(sentences.Clue(puzzle.clues[i])) + "\n";
    }
    return out;
}

} // namespace dump
