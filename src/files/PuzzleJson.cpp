#include "files/PuzzleJson.h"

#include "files/Cp1250Utf8.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace files {

using engine::Clue;
using engine::Mark;
using engine::Puzzle;
using nlohmann::json;

namespace {

// Where each value of a JSON text starts ------------------------------------------------------------

// The line of every value, by its path ("clues/2/col"; "" for the whole). The text is already
// known to be valid JSON, so the walk needs only to find where values begin and end.
class LineMap {
public:
    LineMap(std::string_view text, int firstLine) : s_(text), line_(firstLine) {
        value("");
    }
    int at(const std::string& path) const {
        // The nearest recorded ancestor, for a field that is missing.
        std::string p = path;
        for (;;) {
            const auto it = lines_.find(p);
            if (it != lines_.end()) return it->second;
            const auto slash = p.rfind('/');
            if (p.empty()) return 1;
            p = slash == std::string::npos ? "" : p.substr(0, slash);
        }
    }

private:
    void blanks() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r')) {
            if (s_[i_] == '\n') ++line_;
            ++i_;
        }
    }
    std::string string() {
        std::string out;
        ++i_; // the opening quote
        while (i_ < s_.size() && s_[i_] != '"') {
            if (s_[i_] == '\\') out += s_[i_++];
            if (i_ < s_.size()) out += s_[i_++];
        }
        ++i_;
        return out;
    }
    void value(const std::string& path) {
        blanks();
        lines_.emplace(path, line_);
        if (i_ >= s_.size()) return;
        const std::string prefix = path.empty() ? "" : path + "/";
        if (s_[i_] == '{') {
            ++i_;
            for (;;) {
                blanks();
                if (i_ >= s_.size() || s_[i_] == '}') break;
                if (s_[i_] == ',') { ++i_; continue; }
                const int keyLine = line_;
                const std::string key = string();
                blanks();
                ++i_; // the colon
                value(prefix + key);
                lines_[prefix + key] = std::min(lines_[prefix + key], keyLine);
            }
            ++i_;
        } else if (s_[i_] == '[') {
            ++i_;
            for (int n = 0;; ++n) {
                blanks();
                if (i_ >= s_.size() || s_[i_] == ']') break;
                if (s_[i_] == ',') { ++i_; --n; continue; }
                value(prefix + std::to_string(n));
            }
            ++i_;
        } else if (s_[i_] == '"') {
            string();
        } else {
            while (i_ < s_.size() && std::string_view(",]} \t\r\n").find(s_[i_]) == std::string_view::npos) ++i_;
        }
    }

    std::string_view s_;
    std::size_t i_ = 0;
    int line_;
    std::map<std::string, int> lines_;
};

// One puzzle object ---------------------------------------------------------------------------------

class Reader {
public:
    Reader(const json& j, const LineMap& lines) : j_(j), lines_(lines) {}

    Puzzle read() {
        if (!j_.is_object()) fail("", "a puzzle is a JSON object");
        Puzzle p;
        const json& format = need("format");
        if (!format.is_string() || format.get<std::string>() != "logicgrid-puzzle")
            fail("format", "is not \"logicgrid-puzzle\": this is not a logicgrid puzzle");
        const int version = integer("version", 1, 1000000000);
        if (version > PuzzleFormatVersion)
            fail("version", "the file is of a newer version (" + std::to_string(version) +
                                ") than this program reads (" + std::to_string(PuzzleFormatVersion) + ")");
        p.attributes = integer("attributes", engine::MinAttributes, engine::MaxAttributes);
        p.records = integer("records", engine::MinRecords, engine::MaxRecords);
        if (j_.contains("labels")) readLabels(p);
        readClues(p);
        if (j_.contains("solution")) readSolution(p);
        if (j_.contains("count")) {
            const int count = integer("count", 0, 1000000000);
            if (count != static_cast<int>(p.clues.size()))
                fail("count", "says " + std::to_string(count) + " clues, but the file holds " +
                                  std::to_string(p.clues.size()));
        }
        return p;
    }

private:
    [[noreturn]] void fail(const std::string& path, const std::string& what) const {
        std::string field = path;
        std::replace(field.begin(), field.end(), '/', '.');
        throw PuzzleFileError(lines_.at(path), field.empty() ? what : "field \"" + field + "\": " + what);
    }
    const json& node(const std::string& path) const {
        const json* n = &j_;
        std::size_t start = 0;
        while (start <= path.size() && !path.empty()) {
            const std::size_t end = std::min(path.find('/', start), path.size());
            const std::string part = path.substr(start, end - start);
            n = n->is_array() ? &(*n)[std::stoul(part)] : &(*n)[part];
            start = end + 1;
        }
        return *n;
    }
    const json& need(const std::string& path) const {
        const auto slash = path.rfind('/');
        const json& parent = slash == std::string::npos ? j_ : node(path.substr(0, slash));
        const std::string key = slash == std::string::npos ? path : path.substr(slash + 1);
        if (parent.is_array()) return parent[std::stoul(key)]; // shape() has checked the size
        if (!parent.contains(key)) fail(path, "is missing");
        return parent[key];
    }
    int integer(const std::string& path, int lo, int hi) const {
        const json& n = need(path);
        if (!n.is_number_integer()) fail(path, "is not a whole number");
        const auto value = n.get<long long>();
        if (value < lo || value > hi)
            fail(path, std::to_string(value) + " is out of range (" + std::to_string(lo) + " to " + std::to_string(hi) + ")");
        return static_cast<int>(value);
    }
    void shape(const std::string& path, std::size_t size, const std::string& what) const {
        const json& n = node(path);
        if (!n.is_array() || n.size() != size)
            fail(path, "is not a list of " + std::to_string(size) + " " + what);
    }

    void readLabels(Puzzle& p) const {
        shape("labels", static_cast<std::size_t>(p.attributes), "lists (one for each attribute)");
        p.labels.assign(static_cast<std::size_t>(p.attributes), {});
        for (int a = 0; a < p.attributes; ++a) {
            const std::string path = "labels/" + std::to_string(a);
            shape(path, static_cast<std::size_t>(p.records), "labels (one for each value)");
            for (int v = 0; v < p.records; ++v) {
                const json& label = node(path + "/" + std::to_string(v));
                std::string bytes;
                if (!label.is_string()) fail(path + "/" + std::to_string(v), "is not a text");
                if (!Utf8ToCp1250(label.get<std::string>(), bytes))
                    fail(path + "/" + std::to_string(v), "holds a character that code page 1250 does not have");
                p.labels[a].push_back(std::move(bytes));
            }
        }
    }

    void readClues(Puzzle& p) const {
        const json& clues = need("clues");
        if (!clues.is_array()) fail("clues", "is not a list");
        std::set<std::pair<int, int>> seen;
        const int last = (p.attributes - 1) * p.records;
        for (std::size_t i = 0; i < clues.size(); ++i) {
            const std::string path = "clues/" + std::to_string(i);
            if (!clues[i].is_object()) fail(path, "is not an object with col, row and mark");
            Clue c;
            c.col = integer(path + "/col", 1, last);
            c.row = integer(path + "/row", 1, last);
            if (!engine::IsTriangleCell(p.attributes, p.records, c.col, c.row))
                fail(path, "cell " + std::to_string(c.col) + "," + std::to_string(c.row) + " is outside the triangle");
            const json& mark = need(path + "/mark");
            if (mark == "NE") c.mark = Mark::No;
            else if (mark == "DA") c.mark = Mark::Yes;
            else fail(path + "/mark", "is not \"NE\" or \"DA\"");
            if (!seen.emplace(c.col, c.row).second)
                fail(path, "cell " + std::to_string(c.col) + "," + std::to_string(c.row) + " is given twice");
            p.clues.push_back(c);
        }
    }

    void readSolution(Puzzle& p) const {
        const auto R = static_cast<std::size_t>(p.records), A = static_cast<std::size_t>(p.attributes);
        shape("solution", R, "records");
        std::vector<std::vector<int>> s(R);
        for (std::size_t r = 0; r < R; ++r) {
            const std::string path = "solution/" + std::to_string(r);
            shape(path, A, "values (one for each attribute)");
            for (std::size_t a = 0; a < A; ++a)
                s[r].push_back(integer(path + "/" + std::to_string(a), 0, p.records - 1));
        }
        for (std::size_t a = 0; a < A; ++a) {
            std::vector<bool> used(R);
            for (std::size_t r = 0; r < R; ++r) {
                const auto v = static_cast<std::size_t>(s[r][a]);
                if (used[v])
                    fail("solution/" + std::to_string(r) + "/" + std::to_string(a),
                         "value " + std::to_string(v) + " of attribute " + std::to_string(a) +
                             " is in two records: not a permutation");
                used[v] = true;
            }
        }
        std::sort(s.begin(), s.end(), [](const auto& x, const auto& y) { return x[0] < y[0]; });
        p.solution = std::move(s);
    }

    const json& j_;
    const LineMap& lines_;
};

Puzzle ReadOne(std::string_view text, int firstLine) {
    const json j = json::parse(text.begin(), text.end());
    const LineMap lines(text, firstLine);
    return Reader(j, lines).read();
}

// The line of a byte offset.
int LineOf(std::string_view text, std::size_t offset, int firstLine) {
    offset = std::min(offset, text.size());
    return firstLine + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n'));
}

std::string ParseMessage(const json::parse_error& e) {
    // nlohmann's message starts with "[json.exception.parse_error.101] parse error at line ..."
    std::string m = e.what();
    const auto colon = m.find(": ");
    return "not valid JSON (" + (colon == std::string::npos ? m : m.substr(colon + 2)) + ")";
}

bool Blank(std::string_view line) {
    return line.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

} // namespace

std::vector<Puzzle> ReadPuzzles(std::string_view text) {
    // One object over any number of lines, or failing that, one object a line.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3); // a byte order mark
    if (Blank(text)) throw PuzzleFileError(1, "the file holds no puzzle");
    if (json::accept(text.begin(), text.end())) return {ReadOne(text, 1)};

    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    std::size_t firstFull = 0;
    while (Blank(lines[firstFull])) ++firstFull;
    if (!json::accept(lines[firstFull].begin(), lines[firstFull].end())) {
        // Not JSON Lines either: the fault is where the parse of the whole text stops.
        try {
            [[maybe_unused]] const json whole = json::parse(text.begin(), text.end());
        } catch (const json::parse_error& e) {
            throw PuzzleFileError(LineOf(text, e.byte == 0 ? 0 : e.byte - 1, 1), ParseMessage(e));
        }
    }
    std::vector<Puzzle> puzzles;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        if (Blank(lines[n])) continue;
        try {
            puzzles.push_back(ReadOne(lines[n], static_cast<int>(n) + 1));
        } catch (const json::parse_error& e) {
            throw PuzzleFileError(static_cast<int>(n) + 1, ParseMessage(e));
        }
    }
    return puzzles;
}

std::string WritePuzzle(const Puzzle& p) {
    nlohmann::ordered_json j;
    j["format"] = "logicgrid-puzzle";
    j["version"] = PuzzleFormatVersion;
    j["attributes"] = p.attributes;
    j["records"] = p.records;
    if (!p.labels.empty()) {
        auto& labels = j["labels"] = nlohmann::ordered_json::array();
        for (const auto& attribute : p.labels) {
            auto list = nlohmann::ordered_json::array();
            for (const auto& label : attribute) list.push_back(Cp1250ToUtf8(label));
            labels.push_back(std::move(list));
        }
    }
    auto& clues = j["clues"] = nlohmann::ordered_json::array();
    for (const Clue& c : p.clues)
        clues.push_back({{"col", c.col}, {"row", c.row}, {"mark", c.mark == Mark::Yes ? "DA" : "NE"}});
    if (!p.solution.empty()) j["solution"] = p.solution;
    j["count"] = p.clues.size();
    return j.dump();
}

} // namespace files
