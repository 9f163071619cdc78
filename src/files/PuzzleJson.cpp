/*
 * Turns puzzle text into checked Puzzle objects and writes them back as one line of JSON. Reading
 * tries the whole text as one JSON value, then each non-blank line by itself. For each piece
 * ReadOne parses the text, lets LineMap walk it again to learn where values start, and gives both
 * to Reader, which checks field by field and stops at the first fault with a PuzzleFileError.
 * Counts and numbers have to be read before clues, which are checked against them. Writing relies
 * on the same positions in a clue's values that Reader fills.
 */
#include "files/PuzzleJson.h"

#include "files/Cp1250Utf8.h"
#include "files/JsonText.h"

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
// known to be valid JSON nested at most MaxJsonDepth deep, so the walk needs only to find where
// values begin and end, and its recursion is bounded.
class LineMap {
public:
    // The whole walk happens here, so the text has to outlive only the constructor's use of it;
    // later calls of at() read just the map. firstLine shifts the lines for a text that is one
    // line of a larger file.
    LineMap(std::string_view text, int firstLine) : s_(text), line_(firstLine) {
        value("");
    }
    // Cuts the last part off the path until an entry is found: a missing "clues/2/col" gives the
    // line of "clues/2". The root "" is recorded by the constructor, so the climb ends there at
    // the latest.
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
    // Returns the string's raw characters with escapes left undecoded, which is enough for a path.
    // A key written with escapes is therefore recorded in that spelling, and a lookup by its
    // decoded name falls back to the parent's line.
    std::string string() {
        std::string out;
        ++i_; // the opening quote
        while (i_ < s_.size() && s_[i_] != '"') {
            // The backslash and the character after it are taken together, so an escaped quote
            // does not end the string.
            if (s_[i_] == '\\') out += s_[i_++];
            if (i_ < s_.size()) out += s_[i_++];
        }
        ++i_;
        return out;
    }
    // Records the line of the value that starts here and moves i_ just past it, calling itself for
    // members and elements. Line breaks are counted in blanks() alone, because valid JSON has none
    // inside strings, numbers or words.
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
                // The comma must not use up an index, so --n cancels the loop's ++n. In [7,8] the
                // 7 is 0, the comma takes n from 1 to 0 and back to 1, and the 8 is 1.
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
    // Both arguments are kept as references and must outlive the reader.
    Reader(const json& j, const LineMap& lines) : j_(j), lines_(lines) {}

    Puzzle read() {
        if (!j_.is_object()) fail("", "a puzzle is a JSON object");
        Puzzle p;
        const json& format = need("format");
        if (!format.is_string() || format.get<std::string>() != "logicgrid-puzzle")
            fail("format", "is not \"logicgrid-puzzle\": this is not a logicgrid puzzle");
        // Any number above this program's version is a newer one, however it is written.
        const json& version = need("version");
        // Tested before the range check below, so that a newer file gets its own message and not a
        // plain "out of range".
        if (NumberAbove(version, PuzzleFormatVersion))
            fail("version", "the file is of a newer version (" + version.dump() + ") than this program reads (" +
                                std::to_string(PuzzleFormatVersion) + ")");
        integer("version", 1, PuzzleFormatVersion);
        // These two counts come first, since they set the list sizes and value ranges that the
        // steps below check.
        p.attributes = integer("attributes", engine::MinAttributes, engine::MaxAttributes);
        p.records = integer("records", engine::MinRecords, engine::MaxRecords);
        if (j_.contains("labels")) readLabels(p);
        // In a version 1 file "names" and "numbers" are passed over without a fault.
        if (version >= 2 && j_.contains("names")) readNames(p);
        if (version >= 2 && j_.contains("numbers")) readNumbers(p);
        readClues(p, version);
        if (j_.contains("solution")) readSolution(p);
        if (j_.contains("count")) {
            const int count = integer("count", 0, 1000000000);
            // The count is optional; when given, it shows up a file whose list of clues was cut or
            // edited without it.
            if (count != static_cast<int>(p.clues.size()))
                fail("count", "says " + std::to_string(count) + " clues, but the file holds " +
                                  std::to_string(p.clues.size()));
        }
        return p;
    }

    // The text's one clue, as an element of "clues" holds it, for the puzzle's counts and numbers.
    engine::PuzzleClue readClue(const Puzzle& p) const {
        // A copy of the puzzle supplies counts and numbers, and its clues are cleared so that the
        // new one is at the front. Wrapping the value in a "clues" list lets readClues do the same
        // checks as for a file, including the choice between cell and kind clues.
        Puzzle one = p;
        one.clues.clear();
        const json wrapped = {{"clues", json::array({j_})}};
        // The line map was made from the bare clue, so a path such as "clues/0/col" is normally
        // not in it, and at() climbs to the root: faults are reported at the line where the clue
        // starts.
        Reader(wrapped, lines_).readClues(one, PuzzleFormatVersion);
        return one.clues.front();
    }

private:
    // Turns a path into the dotted name shown to the user, "clues/2/col" into "clues.2.col". The
    // path with slashes is still the one looked up for the line.
    [[noreturn]] void fail(const std::string& path, const std::string& what) const {
        std::string field = path;
        std::replace(field.begin(), field.end(), '/', '.');
        throw PuzzleFileError(lines_.at(path), field.empty() ? what : "field \"" + field + "\": " + what);
    }
    // Follows the path part by part from the root; "" gives the root itself. Nothing is checked
    // here, and the library's const [] must not be used with a missing key, so callers first make
    // sure that the whole path exists, through contains(), need() or shape().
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
    // Like node(), but the last part may be missing from an object, which is a fault. A parent
    // that is no object or array also ends as "is missing", because contains() is false for it.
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
        // Goes by how the number is written: 3.0 is a floating-point value to the library and is
        // refused, although it is whole.
        if (!n.is_number_integer()) fail(path, "is not a whole number");
        // A number above the range of long long is unsigned: compared and shown as it stands.
        if (NumberAbove(n, hi) || n.get<long long>() < lo)
            fail(path, n.dump() + " is out of range (" + std::to_string(lo) + " to " + std::to_string(hi) + ")");
        return static_cast<int>(n.get<long long>());
    }
    // Every index used below a list depends on this check of its exact size. The path itself must
    // already exist.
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

    void readClues(Puzzle& p, int version) const {
        const json& clues = need("clues");
        if (!clues.is_array()) fail("clues", "is not a list");
        std::set<std::pair<int, int>> seen;
        // The number of columns and of rows along the triangle's sides: 4 attributes of 5 values
        // give 3 * 5 = 15, so col and row run from 1 to 15. IsTriangleCell then refuses the pairs
        // in that square that are not cells.
        const int last = (p.attributes - 1) * p.records;
        for (std::size_t i = 0; i < clues.size(); ++i) {
            const std::string path = "clues/" + std::to_string(i);
            // Kind clues and cell clues may be mixed in one list. In version 1 a "kind" field has
            // no effect, and the element must be a cell clue.
            if (version >= 2 && clues[i].is_object() && clues[i].contains("kind")) {
                p.clues.push_back(readKindClue(p, path));
                continue;
            }
            if (!clues[i].is_object()) fail(path, "is not an object with col, row and mark");
            Clue c;
            c.col = integer(path + "/col", 1, last);
            c.row = integer(path + "/row", 1, last);
            if (!engine::IsTriangleCell(p.attributes, p.records, c.col, c.row))
                fail(path, "cell " + std::to_string(c.col) + "," + std::to_string(c.row) + " is outside the triangle");
            const json& mark = need(path + "/mark");
            // A mark that is not a text equals neither word and ends in the same fault.
            if (mark == "NE") c.mark = Mark::No;
            else if (mark == "DA") c.mark = Mark::Yes;
            else fail(path + "/mark", "is not \"NE\" or \"DA\"");
            // The key is the cell without its mark, so a repeat is refused whether the marks agree
            // or not. Kind clues skip this test.
            if (!seen.emplace(c.col, c.row).second)
                fail(path, "cell " + std::to_string(c.col) + "," + std::to_string(c.row) + " is given twice");
            p.clues.push_back(engine::PuzzleClue::FromCell(c));
        }
    }

    // Version 2 ------------------------------------------------------------------------------------

    // A text of the file in code page 1250.
    std::string text(const std::string& path) const {
        const json& n = node(path);
        std::string bytes;
        if (!n.is_string()) fail(path, "is not a text");
        if (!Utf8ToCp1250(n.get<std::string>(), bytes)) fail(path, "holds a character that code page 1250 does not have");
        return bytes;
    }

    void readNames(Puzzle& p) const {
        shape("names", static_cast<std::size_t>(p.attributes), "texts (one for each attribute)");
        for (int a = 0; a < p.attributes; ++a) p.names.push_back(text("names/" + std::to_string(a)));
    }

    void readNumbers(Puzzle& p) const {
        shape("numbers", static_cast<std::size_t>(p.attributes), "lists or nulls (one for each attribute)");
        p.numbers.assign(static_cast<std::size_t>(p.attributes), {});
        for (int a = 0; a < p.attributes; ++a) {
            const std::string path = "numbers/" + std::to_string(a);
            // A null leaves this attribute's list empty, which is how the rest of the code sees
            // that it has no numbers.
            if (node(path).is_null()) continue;
            shape(path, static_cast<std::size_t>(p.records), "numbers (one for each value) or null");
            for (int v = 0; v < p.records; ++v) {
                const std::string at = path + "/" + std::to_string(v);
                const int n = integer(at, -static_cast<int>(engine::MaxNumber), static_cast<int>(engine::MaxNumber));
                // Numbers within one attribute must differ; the refusal of an amount of 0 in
                // readKindClue rests on this.
                if (std::find(p.numbers[a].begin(), p.numbers[a].end(), n) != p.numbers[a].end())
                    fail(at, "number " + std::to_string(n) + " is given twice");
                p.numbers[a].push_back(n);
            }
        }
        // An attribute list of nulls alone is no numbers at all.
        if (std::all_of(p.numbers.begin(), p.numbers.end(), [](const auto& n) { return n.empty(); })) p.numbers.clear();
    }

    // A value [attribute, value].
    engine::Value value(const Puzzle& p, const std::string& path) const {
        // Must come before shape(), which looks the path up without testing that it is there.
        need(path);
        shape(path, 2, "numbers: [attribute, value]");
        // Both indexes count from 0, unlike col and row. With 4 attributes of 5 values, [3, 4] is
        // the last one accepted.
        return {integer(path + "/0", 0, p.attributes - 1), integer(path + "/1", 0, p.records - 1)};
    }

    // A list of lo to hi values, no two the same (nor one of `others`).
    std::vector<engine::Value> values(const Puzzle& p, const std::string& path, std::size_t lo, std::size_t hi,
                                      const std::vector<engine::Value>& others = {}) const {
        const json& n = need(path);
        if (!n.is_array() || n.size() < lo || n.size() > hi)
            fail(path, "is not a list of " + std::to_string(lo) + (lo == hi ? "" : " to " + std::to_string(hi)) + " values");
        std::vector<engine::Value> out;
        for (std::size_t k = 0; k < n.size(); ++k) {
            const std::string at = path + "/" + std::to_string(k);
            const engine::Value v = value(p, at);
            // A plain search is enough for lists this short. The fault is placed at the second of
            // two equal values.
            if (std::find(out.begin(), out.end(), v) != out.end() || std::find(others.begin(), others.end(), v) != others.end())
                fail(at, "value [" + std::to_string(v.attribute) + ", " + std::to_string(v.value) + "] is given twice");
            out.push_back(v);
        }
        return out;
    }

    // An attribute with numbers, for a comparison.
    int numbered(const Puzzle& p, const std::string& path) const {
        const int by = integer(path, 0, p.attributes - 1);
        // readNumbers clears the outer list when no attribute has numbers, so it has to be tested
        // for empty before it is indexed.
        if (p.numbers.empty() || p.numbers[static_cast<std::size_t>(by)].empty())
            fail(path, "attribute " + std::to_string(by) + " has no numbers");
        return by;
    }

    engine::PuzzleClue readKindClue(const Puzzle& p, const std::string& path) const {
        using engine::ClueKind;
        const json& kind = need(path + "/kind");
        // The words must match those KindClueJson writes. Cell has no entry, since a cell clue is
        // known by having no "kind".
        static const std::pair<const char*, ClueKind> kinds[] = {
            {"is", ClueKind::Is},         {"not", ClueKind::Not},   {"either", ClueKind::Either},
            {"pair", ClueKind::Pair},     {"different", ClueKind::Different}, {"less", ClueKind::Less},
            {"difference", ClueKind::Difference}, {"apart", ClueKind::Apart}};
        engine::PuzzleClue c;
        // The JSON value is compared with each word directly, so a kind that is a number or a list
        // matches none and is refused below.
        const auto known = std::find_if(std::begin(kinds), std::end(kinds), [&](const auto& k) { return kind == k.first; });
        if (known == std::end(kinds)) fail(path + "/kind", "is not a kind of clue this program knows (" + kind.dump() + ")");
        c.kind = known->second;
        switch (c.kind) {
        case ClueKind::Is:
        case ClueKind::Not:
            // The order in c.values carries the meaning: a is at 0 and b at 1, and KindClueJson
            // reads them back from there.
            c.values = {value(p, path + "/a"), value(p, path + "/b")};
            if (c.values[0].attribute == c.values[1].attribute)
                fail(path, "a and b are values of one attribute (" + std::to_string(c.values[0].attribute) + ")");
            break;
        case ClueKind::Either: {
            c.values = {value(p, path + "/a")};
            // Stores a at 0 and the two to four options after it. Passing c.values as the others
            // refuses a as one of its own options; values() has returned its own list before the
            // first push_back changes c.values.
            for (engine::Value o : values(p, path + "/options", 2, 4, c.values)) c.values.push_back(o);
            break;
        }
        case ClueKind::Pair: {
            // Four values in a row: first at 0 and 1, second at 2 and 3. Each pair is tested for
            // repeats by itself, so a value may stand in both.
            c.values = values(p, path + "/first", 2, 2);
            for (engine::Value s : values(p, path + "/second", 2, 2)) c.values.push_back(s);
            break;
        }
        case ClueKind::Different:
            // At most as many values as there are records; the max keeps the upper bound from
            // falling below the lower bound of 2.
            c.values = values(p, path + "/values", 2, static_cast<std::size_t>(std::max(p.records, 2)));
            break;
        case ClueKind::Less:
        case ClueKind::Difference:
        case ClueKind::Apart: {
            c.values = {value(p, path + "/a"), value(p, path + "/b")};
            // Two values of one attribute are allowed here, unlike for "is" and "not"; just the
            // very same value is refused.
            if (c.values[0] == c.values[1]) fail(path + "/b", "is the same value as a");
            c.by = numbered(p, path + "/by");
            if (c.kind == ClueKind::Less) break;
            const bool apart = c.kind == ClueKind::Apart;
            // Numbers lie between -MaxNumber and MaxNumber, so two of them are at most 2 *
            // MaxNumber apart. "difference" has a sign and takes both directions; "apart" is a
            // distance and starts at 1, so the test for 0 below concerns "difference".
            c.amount = integer(path + "/amount", apart ? 1 : -2 * static_cast<int>(engine::MaxNumber), 2 * static_cast<int>(engine::MaxNumber));
            if (c.amount == 0) fail(path + "/amount", "is 0: two numbers of one attribute always differ");
            break;
        }
        case ClueKind::Cell: break;
        }
        return c;
    }

    void readSolution(Puzzle& p) const {
        const auto R = static_cast<std::size_t>(p.records), A = static_cast<std::size_t>(p.attributes);
        shape("solution", R, "records");
        // s[r][a] is the value that attribute a has in record r.
        std::vector<std::vector<int>> s(R);
        for (std::size_t r = 0; r < R; ++r) {
            const std::string path = "solution/" + std::to_string(r);
            shape(path, A, "values (one for each attribute)");
            for (std::size_t a = 0; a < A; ++a)
                s[r].push_back(integer(path + "/" + std::to_string(a), 0, p.records - 1));
        }
        for (std::size_t a = 0; a < A; ++a) {
            // Starts afresh for each attribute. R values, each from 0 to R - 1 and none repeated,
            // use every value once, so finding no repeat proves a permutation.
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
        // Puts the records into one fixed order, so that solutions differing just in the order of
        // records compare equal: [[1,0],[0,1]] becomes [[0,1],[1,0]]. The first column is a
        // permutation, so no ties arise and s[r][0] == r afterwards. It follows the checks because
        // their messages name records by their place in the file.
        std::sort(s.begin(), s.end(), [](const auto& x, const auto& y) { return x[0] < y[0]; });
        p.solution = std::move(s);
    }

    const json& j_;
    const LineMap& lines_;
};

// The library's own exceptions (a value of an unexpected kind deep inside) end here as well.
Puzzle ReadOne(std::string_view text, int firstLine) {
    try {
        // Has to precede LineMap, whose walk relies on valid JSON of bounded depth. A
        // PuzzleFileError from Reader passes both handlers unchanged.
        const json j = ParseJsonText(text);
        const LineMap lines(text, firstLine);
        return Reader(j, lines).read();
    } catch (const JsonTextError& e) {
        throw PuzzleFileError(firstLine - 1 + LineOfOffset(text, e.offset), "not valid JSON (" + std::string(e.what()) + ")");
    } catch (const json::exception& e) {
        throw PuzzleFileError(firstLine, "not valid JSON (" + std::string(e.what()) + ")");
    }
}

bool Blank(std::string_view line) {
    return line.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

} // namespace

std::vector<Puzzle> ReadPuzzles(std::string_view text) {
    // One object over any number of lines, or failing that, one object a line.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3); // a byte order mark
    // Also guarantees that the search for the first full line further down finds one and stays
    // inside the list.
    if (Blank(text)) throw PuzzleFileError(1, "the file holds no puzzle");
    try {
        CheckJsonBytes(text); // a NUL would end a line's JSON early, so it is refused first
    } catch (const JsonTextError& e) {
        throw PuzzleFileError(LineOfOffset(text, e.offset), e.what());
    }
    if (json::accept(text.begin(), text.end())) return {ReadOne(text, 1)};

    std::vector<std::string_view> lines;
    // Blank lines are kept in the list so that an index plus one is the line's number in the file.
    // After a final line break one more empty line is added, which is skipped like other blank
    // ones.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    std::size_t firstFull = 0;
    while (Blank(lines[firstFull])) ++firstFull;
    // Not JSON Lines either: the fault is where the parse of the whole text stops.
    if (!json::accept(lines[firstFull].begin(), lines[firstFull].end())) ReadOne(text, 1);
    // All or nothing: a fault in a later line throws, and the puzzles read before it are not
    // returned.
    std::vector<Puzzle> puzzles;
    for (std::size_t n = 0; n < lines.size(); ++n)
        if (!Blank(lines[n])) puzzles.push_back(ReadOne(lines[n], static_cast<int>(n) + 1));
    return puzzles;
}

namespace {

// A list of numbers whose entries are all empty does not count, just as the reader turns such a
// list into none.
bool NeedsVersion2(const Puzzle& p) {
    const auto numbered = [](const auto& n) { return !n.empty(); };
    return !p.names.empty() || std::any_of(p.numbers.begin(), p.numbers.end(), numbered) ||
           std::any_of(p.clues.begin(), p.clues.end(), [](const engine::PuzzleClue& c) { return c.kind != engine::ClueKind::Cell; });
}

nlohmann::ordered_json ValueJson(engine::Value v) { return nlohmann::ordered_json::array({v.attribute, v.value}); }

nlohmann::ordered_json KindClueJson(const engine::PuzzleClue& c) {
    using engine::ClueKind;
    // Indexed by the numeric value of the kind, so a change to the order of ClueKind must be made
    // here too.
    static const char* const names[] = {"", "is", "not", "either", "pair", "different", "less", "difference", "apart"};
    nlohmann::ordered_json j;
    j["kind"] = names[static_cast<int>(c.kind)];
    // Takes the values from `from` up to but not including `to`.
    const auto list = [&](std::size_t from, std::size_t to) {
        auto l = nlohmann::ordered_json::array();
        for (std::size_t k = from; k < to; ++k) l.push_back(ValueJson(c.values[k]));
        return l;
    };
    switch (c.kind) {
    case ClueKind::Either:
        j["a"] = ValueJson(c.values[0]);
        j["options"] = list(1, c.values.size());
        break;
    case ClueKind::Pair:
        j["first"] = list(0, 2);
        j["second"] = list(2, 4);
        break;
    case ClueKind::Different: j["values"] = list(0, c.values.size()); break;
    // Is, Not, Less, Difference and Apart share a and b; the last three add by, and Difference and
    // Apart also amount.
    default:
        j["a"] = ValueJson(c.values[0]);
        j["b"] = ValueJson(c.values[1]);
        if (c.kind == ClueKind::Is || c.kind == ClueKind::Not) break;
        j["by"] = c.by;
        if (c.kind != ClueKind::Less) j["amount"] = c.amount;
    }
    return j;
}

// A clue as an element of "clues" holds it.
nlohmann::ordered_json ClueJson(const engine::PuzzleClue& clue) {
    if (clue.kind != engine::ClueKind::Cell) return KindClueJson(clue);
    const Clue& c = clue.cell;
    return {{"col", c.col}, {"row", c.row}, {"mark", c.mark == Mark::Yes ? "DA" : "NE"}};
}

} // namespace

std::string WriteClue(const engine::PuzzleClue& clue) { return ClueJson(clue).dump(); }

// The frame must hold the numbers as well as the counts, or a comparison clue is refused as having
// no numbers.
engine::PuzzleClue ReadClue(std::string_view text, const Puzzle& frame) {
    try {
        const json j = ParseJsonText(text);
        const LineMap lines(text, 1);
        return Reader(j, lines).readClue(frame);
    } catch (const JsonTextError& e) {
        throw PuzzleFileError(LineOfOffset(text, e.offset), "not valid JSON (" + std::string(e.what()) + ")");
    } catch (const json::exception& e) {
        throw PuzzleFileError(1, "not valid JSON (" + std::string(e.what()) + ")");
    }
}

std::string WritePuzzle(const Puzzle& p) {
    const bool version2 = NeedsVersion2(p);
    nlohmann::ordered_json j;
    j["format"] = "logicgrid-puzzle";
    j["version"] = version2 ? PuzzleFormatVersion : 1;
    j["attributes"] = p.attributes;
    j["records"] = p.records;
    if (version2 && !p.names.empty()) {
        // In an ordered_json object, adding a key may move the members already there, so this
        // reference is valid only until the next key is added. Each list is therefore filled
        // completely before j gets another one.
        auto& names = j["names"] = nlohmann::ordered_json::array();
        for (const auto& name : p.names) names.push_back(Cp1250ToUtf8(name));
    }
    if (!p.labels.empty()) {
        auto& labels = j["labels"] = nlohmann::ordered_json::array();
        for (const auto& attribute : p.labels) {
            auto list = nlohmann::ordered_json::array();
            for (const auto& label : attribute) list.push_back(Cp1250ToUtf8(label));
            labels.push_back(std::move(list));
        }
    }
    if (version2 && std::any_of(p.numbers.begin(), p.numbers.end(), [](const auto& n) { return !n.empty(); })) {
        auto& numbers = j["numbers"] = nlohmann::ordered_json::array();
        // An attribute without numbers is written as null and not left out, because an entry's
        // position tells its attribute.
        for (const auto& n : p.numbers) numbers.push_back(n.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(n));
    }
    auto& clues = j["clues"] = nlohmann::ordered_json::array();
    for (const engine::PuzzleClue& clue : p.clues) clues.push_back(ClueJson(clue));
    if (!p.solution.empty()) j["solution"] = p.solution;
    j["count"] = p.clues.size();
    // dump() without an indent puts no line breaks between values and escapes those inside
    // strings, so the result stays on one line.
    return j.dump();
}

} // namespace files
