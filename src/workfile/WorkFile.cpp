/*
 * Turns the state of the three windows into JSON text and back. A visitor hands each member of a
 * form to Writer or Reader, which pick the ToJson or FromJson overload by the member's type, so a
 * member of a new type needs one of each. Text is code page 1250 in memory and UTF-8 in the file.
 * Reading goes from the text to fields held to their own ranges, then to the checks across fields,
 * which rely on those ranges. The first fault ends reading with a WorkFileError that carries its
 * kind and, for a field, its path.
 */
#include "workfile/WorkFile.h"

#include "engine/ClueCheck.h"
#include "engine/Puzzle.h"
#include "files/Cp1250Utf8.h"
#include "files/JsonText.h"
#include "files/PuzzleJson.h"
#include "forms/Layout.h"
#include "puzzle/State.h"
#include "forms/Text.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <set>
#include <string_view>

namespace files {

using nlohmann::json;
using puzzle::StringGrid;
using Kind = WorkFileError::Kind;

namespace {

// Writing ----------------------------------------------------------------------------------------

json Text(const std::string& bytes) { return files::Cp1250ToUtf8(bytes); }

json ToJson(const puzzle::FormState& f) { return {{"enabled", f.Enabled}, {"visible", f.Visible}}; }
json ToJson(const puzzle::EditBox& e) { return {{"text", Text(e.Text)}, {"color", e.Color}}; }
json ToJson(const puzzle::Command& c) { return {{"enabled", c.Enabled}}; }
// Text has to pass through the conversion to UTF-8: the JSON library throws when it dumps a string
// that is not valid UTF-8.
json ToJson(const std::string& s) { return Text(s); }
json ToJson(bool b) { return b; }
// A bool does not come here although it is an integral type: the plain overload above wins over a
// template on an exact match, so flags stay true and false in the file.
template <class T> json ToJson(T n) requires std::is_integral_v<T> { return static_cast<long long>(n); }
// A table with two dimensions calls this again for each row and becomes a list of lists, outer
// index first.
template <class T, std::size_t N> json ToJson(const T (&a)[N]) {
    json out = json::array();
    for (const T& x : a) out.push_back(ToJson(x));
    return out;
}
json ToJson(const puzzle::LogPane& pane) {
    json out = json::array();
    for (const std::string& line : pane.Lines()) out.push_back(Text(line));
    return out;
}
// Empty cells are left out and the others are written as [column, row, text]. The loops run over
// the stored extent and not over ColCount and RowCount, so the grid's current size does not decide
// which texts are kept.
json ToJson(const StringGrid& g) {
    json cells = json::array();
    for (int c = 0; c < g.StoredCols(); ++c)
        for (int r = 0; r < g.StoredRows(); ++r)
            if (!g.Cell(c, r).empty()) cells.push_back({c, r, Text(g.Cell(c, r))});
    return {{"cols", g.ColCount()},
            {"rows", g.RowCount()},
            {"fixedCols", g.FixedCols},
            {"fixedRows", g.FixedRows},
            {"defaultColWidth", g.DefaultColWidth},
            {"defaultRowHeight", g.DefaultRowHeight},
            {"left", g.Left},
            {"top", g.Top},
            {"width", g.Width},
            {"height", g.Height},
            {"fontSize", g.FontSize},
            {"enabled", g.Enabled},
            {"editing", g.Editing},
            {"visible", g.Visible},
            {"cells", std::move(cells)}};
}

json ToJson(const std::vector<std::string>& texts) {
    json out = json::array();
    for (const std::string& text : texts) out.push_back(Text(text));
    return out;
}
json ToJson(const std::vector<std::vector<std::int64_t>>& numbers) { return numbers; }

// The members that version 2 added: a file holds them only when they are not empty, and is then
// version 2.
bool IsVersion2Member(std::string_view name) {
    // Writer and Reader both ask here, so a name in this list is optional in both directions. Each
    // of these members must become a JSON list, because Writer takes an empty value as the sign to
    // leave it out.
    return name == "AttrNames" || name == "AttrNumbers" || name == "Relational" || name == "Composition" ||
           name == "TickedClues";
}

// The relational clues as the puzzle file writes them.
json ToJson(const std::vector<engine::PuzzleClue>& clues) {
    json out = json::array();
    // WriteClue gives text; parsing it puts the clue into the file as an object and not as a
    // quoted string. Reading goes the other way, with dump() before ReadClue.
    for (const engine::PuzzleClue& c : clues) out.push_back(json::parse(files::WriteClue(c)));
    return out;
}
json ToJson(const std::vector<int>& numbers) { return numbers; }

json ToJson(const std::vector<engine::Clue>& clues) {
    json out = json::array();
    // The mark is written as "DA" for Yes and as "NE" for anything else, the two words that the
    // reader accepts.
    for (const engine::Clue& c : clues) out.push_back({c.col, c.row, c.mark == engine::Mark::Yes ? "DA" : "NE"});
    return out;
}

// Each cell becomes a list of two numbers, [column, row], which CellsFrom reads back.
json Cells(const puzzle::CellList& cells) {
    json out = json::array();
    for (const auto& [c, r] : cells) out.push_back({c, r});
    return out;
}

// Flattens the state and its last result into one object. The redundant relational clues are
// missing here on purpose; CheckToJson adds them when there are some.
json ToJson(const puzzle::ComposerCheckState& c) {
    return {{"checked", c.checked},
            {"highlighted", c.highlighted},
            {"liveCount", c.liveCount},
            {"solutions", c.last.solutions},
            {"second", Cells(c.last.second)},
            {"differing", Cells(c.last.differing)},
            {"redundant", Cells(c.last.redundant)}};
}

// The redundant relational clues, kept only where there are some (a file of cell clues alone stays
// as it was).
json CheckToJson(const puzzle::ComposerCheckState& c) {
    json out = ToJson(c);
    if (!c.last.redundantClues.empty()) out["redundantClues"] = c.last.redundantClues;
    return out;
}

// One Writer serves one window, but `version` refers to the caller's single counter, so a version
// 2 member in any of the three windows raises the version of the whole file.
template <class Form> struct Writer {
    const Form& form;
    json& out;
    int& version;
    template <class M> void operator()(const char* name, M Form::*member) const {
        json value = ToJson(form.*member);
        if (IsVersion2Member(name)) {
            // Returning before the version is raised keeps a work without these members at version
            // 1.
            if (value.empty()) return;
            version = 2;
        }
        out[name] = std::move(value);
    }
};

// Reading ----------------------------------------------------------------------------------------

[[noreturn]] void Fail(Kind kind, const std::string& where) { throw WorkFileError(kind, where); }

// Finds a required field. `where` is the full path for the error message, while `name` is the key
// within this object. The result refers into `object`, which must outlive it.
const json& Field(const json& object, const char* name, const std::string& where) {
    const auto it = object.find(name);
    if (it == object.end()) Fail(Kind::Missing, where);
    return *it;
}

// Called before the fields are looked up: find() on a value that is no object finds nothing, and
// the fault would then be reported as Missing and not as WrongType.
const json& Object(const json& j, const std::string& where) {
    if (!j.is_object()) Fail(Kind::WrongType, where);
    return j;
}

// The length must match exactly; a list that is too long is refused like one that is too short.
const json& Array(const json& j, std::size_t size, const std::string& where) {
    if (!j.is_array()) Fail(Kind::WrongType, where);
    if (j.size() != size) Fail(Kind::OutOfRange, where);
    return j;
}

// Reads a whole number within low to high, both included. A number written with a fraction, such
// as 2.0, is the wrong type even when its value is whole.
long long Number(const json& j, long long low, long long high, const std::string& where) {
    if (!j.is_number_integer()) Fail(Kind::WrongType, where);
    // An unsigned number too large for long long would wrap on conversion. With the range -1 to 2,
    // 18446744073709551615 would become -1 and pass; here it becomes high + 1 = 3 and fails below.
    // This needs `high` to be at least 0 and less than the largest long long.
    const long long n = j.is_number_unsigned() && j.get<unsigned long long>() > static_cast<unsigned long long>(high)
                            ? high + 1
                            : j.get<long long>();
    if (n < low || n > high) Fail(Kind::OutOfRange, where);
    return n;
}

// Takes true and false alone; 0 and 1 are numbers in JSON and fail as the wrong type.
bool Boolean(const json& j, const std::string& where) {
    if (!j.is_boolean()) Fail(Kind::WrongType, where);
    return j.get<bool>();
}

// Converts back to the program's bytes. A character that code page 1250 lacks makes the whole file
// fail, so no text is changed silently.
std::string Bytes(const json& j, const std::string& where) {
    if (!j.is_string()) Fail(Kind::WrongType, where);
    std::string bytes;
    if (!files::Utf8ToCp1250(j.get_ref<const std::string&>(), bytes)) Fail(Kind::BadText, where);
    return bytes;
}

void FromJson(const json& j, puzzle::FormState& f, const std::string& where) {
    Object(j, where);
    f.Enabled = Boolean(Field(j, "enabled", where + ".enabled"), where + ".enabled");
    f.Visible = Boolean(Field(j, "visible", where + ".visible"), where + ".visible");
}
void FromJson(const json& j, puzzle::EditBox& e, const std::string& where) {
    Object(j, where);
    e.Text = Bytes(Field(j, "text", where + ".text"), where + ".text");
    // The colour must fit in 24 bits, which also makes the cast to 32 bits lossless.
    e.Color = static_cast<std::uint32_t>(Number(Field(j, "color", where + ".color"), 0, 0xFFFFFF, where + ".color"));
}
void FromJson(const json& j, puzzle::Command& c, const std::string& where) {
    Object(j, where);
    c.Enabled = Boolean(Field(j, "enabled", where + ".enabled"), where + ".enabled");
}
void FromJson(const json& j, std::string& s, const std::string& where) { s = Bytes(j, where); }
void FromJson(const json& j, bool& b, const std::string& where) { b = Boolean(j, where); }
// The range is that of the member's own type, so the cast cannot cut anything off. Tighter limits
// that depend on other fields come later, in the Validate functions. A bool takes the overload
// above.
template <class T> void FromJson(const json& j, T& n, const std::string& where) requires std::is_integral_v<T> {
    n = static_cast<T>(Number(j, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), where));
}
// The list must have exactly as many entries as the array. Rows of a table come back here, and
// each level adds its index to the path, which gives places like "solver.MarkLevel[3][7]".
template <class T, std::size_t N> void FromJson(const json& j, T (&a)[N], const std::string& where) {
    Array(j, N, where);
    for (std::size_t i = 0; i < N; ++i) FromJson(j[i], a[i], where + "[" + std::to_string(i) + "]");
}
void FromJson(const json& j, puzzle::LogPane& pane, const std::string& where) {
    if (!j.is_array()) Fail(Kind::WrongType, where);
    // A log holds at least one line, so an empty list is refused; an empty log is a list with one
    // empty text.
    if (j.empty()) Fail(Kind::OutOfRange, where);
    std::vector<std::string> lines;
    lines.reserve(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
        const std::string at = where + "[" + std::to_string(i) + "]";
        lines.push_back(Bytes(j[i], at));
        // Each entry stands for one line, so a line break inside an entry would make the count of
        // entries differ from the count of lines.
        if (lines.back().find("\r\n") != std::string::npos) Fail(Kind::Inconsistent, at);
    }
    pane.ReplaceTail(0, lines);
}
// Fills a grid from its object. Cells that the file does not list are not cleared here, and the
// writer leaves out empty ones; this is one reason why the target should be a fresh program.
void FromJson(const json& j, StringGrid& g, const std::string& where) {
    Object(j, where);
    const auto number = [&](const char* name, long long low, long long high) {
        return static_cast<int>(Number(Field(j, name, where + "." + name), low, high, where + "." + name));
    };
    const auto boolean = [&](const char* name) { return Boolean(Field(j, name, where + "." + name), where + "." + name); };
    constexpr long long Pixels = 1 << 20;
    // Counts go one higher than indexes: with MaxIndex as the last index there can be MaxIndex + 1
    // columns.
    g.SetColCount(number("cols", 1, StringGrid::MaxIndex + 1));
    g.SetRowCount(number("rows", 1, StringGrid::MaxIndex + 1));
    g.FixedCols = number("fixedCols", 0, StringGrid::MaxIndex + 1);
    g.FixedRows = number("fixedRows", 0, StringGrid::MaxIndex + 1);
    g.DefaultColWidth = number("defaultColWidth", 0, Pixels);
    g.DefaultRowHeight = number("defaultRowHeight", 0, Pixels);
    g.Left = number("left", -Pixels, Pixels);
    g.Top = number("top", -Pixels, Pixels);
    g.Width = number("width", -Pixels, Pixels);
    g.Height = number("height", -Pixels, Pixels);
    g.FontSize = number("fontSize", 0, 1000);
    g.Enabled = boolean("enabled");
    g.Editing = boolean("editing");
    g.Visible = boolean("visible");
    const json& cells = Field(j, "cells", where + ".cells");
    if (!cells.is_array()) Fail(Kind::WrongType, where + ".cells");
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::string at = where + ".cells[" + std::to_string(i) + "]";
        Array(cells[i], 3, at);
        // The index is held to MaxIndex and not to the column count just read, because the writer
        // may also store cells beyond the grid's current size.
        const int c = static_cast<int>(Number(cells[i][0], 0, StringGrid::MaxIndex, at));
        const int r = static_cast<int>(Number(cells[i][1], 0, StringGrid::MaxIndex, at));
        const std::string text = Bytes(cells[i][2], at);
        if (text.size() > puzzle::MaxTextLength || text.find("\r\n") != std::string::npos) Fail(Kind::OutOfRange, at);
        g.SetCell(c, r, text);
    }
}

// Reads cells of a logic grid. Numbering starts at 1, since row 0 and column 0 hold no marks, and
// ends at 63, the last index of the solver's 64 by 64 tables. The window's own counts are not
// known here.
puzzle::CellList CellsFrom(const json& j, const std::string& where) {
    if (!j.is_array()) Fail(Kind::WrongType, where);
    puzzle::CellList cells;
    for (std::size_t i = 0; i < j.size(); ++i) {
        const std::string at = where + "[" + std::to_string(i) + "]";
        Array(j[i], 2, at);
        cells.emplace_back(static_cast<int>(Number(j[i][0], 1, 63, at)), static_cast<int>(Number(j[i][1], 1, 63, at)));
    }
    return cells;
}

void FromJson(const json& j, std::vector<std::string>& texts, const std::string& where) {
    if (!j.is_array()) Fail(Kind::WrongType, where);
    texts.clear();
    for (std::size_t i = 0; i < j.size(); ++i) {
        const std::string at = where + "[" + std::to_string(i) + "]";
        texts.push_back(Bytes(j[i], at));
        if (texts.back().size() > puzzle::MaxTextLength || texts.back().find("\r\n") != std::string::npos)
            Fail(Kind::OutOfRange, at);
    }
}

void FromJson(const json& j, std::vector<std::vector<std::int64_t>>& numbers, const std::string& where) {
    if (!j.is_array()) Fail(Kind::WrongType, where);
    // Gives one list for each attribute at once. An inner list may stay empty, which means that
    // the attribute has no numbers; CheckNamesAndNumbers compares the lengths with A and R.
    numbers.assign(j.size(), {});
    for (std::size_t a = 0; a < j.size(); ++a) {
        const std::string at = where + "[" + std::to_string(a) + "]";
        if (!j[a].is_array()) Fail(Kind::WrongType, at);
        for (std::size_t v = 0; v < j[a].size(); ++v)
            numbers[a].push_back(Number(j[a][v], -engine::MaxNumber, engine::MaxNumber, at + "[" + std::to_string(v) + "]"));
    }
}

// Each entry is [column, row, "DA" or "NE"]. Whether the cell lies in the solver's triangle
// depends on its A and R, so ValidateSolver checks that once all fields are read.
void FromJson(const json& j, std::vector<engine::Clue>& clues, const std::string& where) {
    if (!j.is_array()) Fail(Kind::WrongType, where);
    clues.clear();
    for (std::size_t i = 0; i < j.size(); ++i) {
        const std::string at = where + "[" + std::to_string(i) + "]";
        Array(j[i], 3, at);
        const std::string mark = Bytes(j[i][2], at);
        if (mark != "NE" && mark != "DA") Fail(Kind::NotAMark, at);
        clues.push_back({static_cast<int>(Number(j[i][0], 1, 63, at)), static_cast<int>(Number(j[i][1], 1, 63, at)),
                         mark == "DA" ? engine::Mark::Yes : engine::Mark::No});
    }
}

// Read as the puzzle file reads them, in the largest puzzle with numbers for every attribute; the
// check across fields then holds them to the composer's counts and the main window's numbers.
void FromJson(const json& j, std::vector<engine::PuzzleClue>& clues, const std::string& where) {
    if (!j.is_array()) Fail(Kind::WrongType, where);
    engine::Puzzle largest;
    largest.attributes = engine::MaxAttributes;
    largest.records = engine::MaxRecords;
    for (int a = 0; a < engine::MaxAttributes; ++a) largest.numbers.push_back({0, 1, 2, 3, 4, 5, 6, 7, 8});
    clues.clear();
    for (std::size_t i = 0; i < j.size(); ++i) {
        const std::string at = where + "[" + std::to_string(i) + "]";
        if (!j[i].is_object()) Fail(Kind::WrongType, at);
        try {
            // ReadClue takes text, so the parsed object is written out again for it. Its own
            // exception is turned into a WorkFileError, which names the clue's place in this list.
            clues.push_back(files::ReadClue(largest, j[i].dump()));
        } catch (const files::PuzzleFileError&) {
            Fail(Kind::OutOfRange, at);
        }
    }
}

// Used for numbers that count from 1. The upper limit is only a coarse one; ValidateSolver
// compares the ticks with the real length of the clue list.
void FromJson(const json& j, std::vector<int>& numbers, const std::string& where) {
    if (!j.is_array()) Fail(Kind::WrongType, where);
    numbers.clear();
    for (std::size_t i = 0; i < j.size(); ++i)
        numbers.push_back(static_cast<int>(Number(j[i], 1, 1 << 20, where + "[" + std::to_string(i) + "]")));
}

void FromJson(const json& j, puzzle::ComposerCheckState& c, const std::string& where) {
    Object(j, where);
    const auto field = [&](const char* name) -> const json& { return Field(j, name, where + "." + name); };
    c.checked = Boolean(field("checked"), where + ".checked");
    c.highlighted = Boolean(field("highlighted"), where + ".highlighted");
    c.liveCount = static_cast<int>(Number(field("liveCount"), -1, 2, where + ".liveCount"));
    c.last.solutions = static_cast<int>(Number(field("solutions"), 0, 2, where + ".solutions"));
    c.last.second = CellsFrom(field("second"), where + ".second");
    c.last.differing = CellsFrom(field("differing"), where + ".differing");
    c.last.redundant = CellsFrom(field("redundant"), where + ".redundant");
    c.last.redundantClues.clear();
    // The writer leaves this field out when it is empty, so its absence is no fault and means an
    // empty list. The other fields of the check are required.
    if (j.contains("redundantClues")) {
        const json& numbers = j["redundantClues"];
        if (!numbers.is_array()) Fail(Kind::WrongType, where + ".redundantClues");
        for (std::size_t i = 0; i < numbers.size(); ++i)
            c.last.redundantClues.push_back(
                static_cast<int>(Number(numbers[i], 1, 10000, where + ".redundantClues[" + std::to_string(i) + "]")));
    }
}

// The counterpart of Writer: `window` starts the path of each error, and `version` is the one the
// file states. Members of version 1 must all be present. A version 2 member found in a version 1
// file is ignored, and the form keeps what it had.
template <class Form> struct Reader {
    const json& in;
    Form& form;
    std::string window;
    long long version;
    template <class M> void operator()(const char* name, M Form::*member) const {
        const std::string where = window + "." + name;
        // What version 2 added is not there when empty, nor in a version 1 file at all.
        if (IsVersion2Member(name) && (version < 2 || !in.contains(name))) return;
        FromJson(Field(in, name, where), form.*member, where);
    }
};

// Checks across fields -----------------------------------------------------------------------------

std::string At(const std::string& base, int i, int j) {
    return base + "[" + std::to_string(i) + "][" + std::to_string(j) + "]";
}

// Besides the marks that the puzzle code knows, "Y" and an empty cell count as marks.
bool IsMark(const std::string& m) {
    return m == puzzle::OpenMark || m == puzzle::OutsideMark || puzzle::IsNoMark(m) || puzzle::IsYesMark(m) || m == "Y" ||
           m.empty();
}

void CheckSize(const StringGrid& g, int cols, int rows, const std::string& where) {
    if (g.ColCount() != cols || g.RowCount() != rows) Fail(Kind::GridSize, where);
}

// Names and numbers, as the attribute dialog takes them: one name an attribute, and for an
// ordered attribute one number a value, no two alike.
void CheckNamesAndNumbers(const std::vector<std::string>& names, const std::vector<std::vector<std::int64_t>>& numbers,
                          int A, int R, const std::string& window) {
    // An empty list is allowed and means no names at all; otherwise there must be one for each
    // attribute.
    if (!names.empty() && static_cast<int>(names.size()) != A) Fail(Kind::Inconsistent, window + ".AttrNames");
    if (!numbers.empty() && static_cast<int>(numbers.size()) != A) Fail(Kind::Inconsistent, window + ".AttrNumbers");
    for (std::size_t a = 0; a < numbers.size(); ++a) {
        const auto& n = numbers[a];
        const std::string at = window + ".AttrNumbers[" + std::to_string(a) + "]";
        // An attribute without numbers has an empty list; a partly filled one is refused.
        if (!n.empty() && static_cast<int>(n.size()) != R) Fail(Kind::Inconsistent, at);
        // A set drops repeats, so a smaller set shows a duplicate: 24, 25, 24 gives a set of 2 for
        // a list of 3.
        if (std::set<std::int64_t>(n.begin(), n.end()).size() != n.size()) Fail(Kind::Inconsistent, at);
    }
}

void ValidateMain(const puzzle::MainForm& m) {
    // The main window is always there and can always be used.
    if (!m.Form.Enabled) Fail(Kind::Inconsistent, "main.Form.enabled");
    if (!m.Form.Visible) Fail(Kind::Inconsistent, "main.Form.visible");
    const int A = m.AttrCount, R = m.RecCount;
    // Both counts at 0 mean that no puzzle exists yet. Names, numbers and permutations must then
    // be empty or zero too, and the grids are not checked. If just one count is 0, the range
    // checks below refuse it.
    if (A == 0 && R == 0) {
        if (!m.AttrNames.empty() || !m.AttrNumbers.empty()) Fail(Kind::Inconsistent, "main.AttrNames");
        for (int a = 0; a < 10; ++a)
            for (int j = 0; j < 10; ++j)
                if (m.PermTable[a][j] != 0) Fail(Kind::Permutation, "main.PermTable[" + std::to_string(a) + "]");
        return;
    }
    if (A < 2 || A > 7) Fail(Kind::OutOfRange, "main.AttrCount");
    if (R < 1 || R > 9) Fail(Kind::OutOfRange, "main.RecCount");
    CheckSize(m.ValueTable(), A, R, "main." + puzzle::keys::ValueTable);
    CheckSize(m.LabelTable(), A, R, "main." + puzzle::keys::LabelTable);
    // One column fewer than there are attributes: one attribute serves as the reference and needs
    // no permutation.
    CheckSize(m.PermutationGrid(), A - 1, R, "main." + puzzle::keys::PermutationGrid);
    for (int a = 0; a < 10; ++a) {
        std::set<int> values;
        for (int j = 0; j < 10; ++j) {
            const int v = m.PermTable[a][j];
            // Every entry of the table must be from 0 to 8, even in the rows and columns that this
            // puzzle does not use. The set collects only the used part, the first A - 1 rows and R
            // columns.
            if (v < 0 || v > 8) Fail(Kind::Permutation, "main.PermTable[" + std::to_string(a) + "]");
            if (a < A - 1 && j < R) values.insert(v);
        }
        // R different values, none below 0 and the largest R - 1, can only be 0 to R - 1 in some
        // order. For R = 3, the row 2, 0, 1 passes; 0, 0, 2 has only two different values, and 0,
        // 1, 3 has the wrong largest. R is at least 1 here, so the set is not empty when its last
        // value is read.
        if (a < A - 1 && (static_cast<int>(values.size()) != R || *values.rbegin() != R - 1))
            Fail(Kind::Permutation, "main.PermTable[" + std::to_string(a) + "]");
    }
    CheckNamesAndNumbers(m.AttrNames, m.AttrNumbers, A, R, "main");
}

// The logic grid of a window that was started: its size and its marks.
void CheckLogicGrid(int A, int R, int gridSize, const StringGrid& grid, const StringGrid& labels1,
                    const StringGrid& labels2, const std::string& window) {
    // Size 0 marks a window that was not started; its counts must then be 0 as well, and its grids
    // are not looked at.
    if (gridSize == 0) {
        if (A != 0 || R != 0) Fail(Kind::Inconsistent, window + ".GridSize");
        return;
    }
    if (A < 2 || A > 7) Fail(Kind::OutOfRange, window + ".AttrCount");
    if (R < 1 || R > 9) Fail(Kind::OutOfRange, window + ".RecCount");
    // The grid has A - 1 blocks of R cells along each side, plus row or column 0. For A = 4 and R
    // = 5 this is 3 * 5 + 1 = 16. The largest, 6 * 9 + 1 = 55, stays within the solver's 64 by 64
    // tables.
    if (gridSize != (A - 1) * R + 1) Fail(Kind::GridSize, window + ".GridSize");
    CheckSize(grid, gridSize, gridSize, window + "." + puzzle::keys::LogicGrid);
    CheckSize(labels1, A - 1, R, window + "." + puzzle::keys::ColumnLabels);
    CheckSize(labels2, 1, gridSize - 1, window + "." + puzzle::keys::RowLabels);
    for (int c = 1; c < gridSize; ++c)
        for (int r = 1; r < gridSize; ++r)
            if (!IsMark(grid.Cell(c, r))) Fail(Kind::NotAMark, window + "." + puzzle::keys::LogicGrid + " (" + std::to_string(c) + "," + std::to_string(r) + ")");
}

// Needs the main form as well, because the composer's comparisons use the numbers kept there.
// CheckLogicGrid comes before the arithmetic with A and R, which limits both to small values.
void ValidateComposer(const puzzle::ComposerForm& f, const puzzle::MainForm& main) {
    const int A = f.AttrCount, R = f.RecCount;
    if (A == 0 && R == 0 && !f.Relational.empty()) Fail(Kind::Inconsistent, "composer.Relational");
    CheckLogicGrid(f.AttrCount, f.RecCount, f.GridSize, f.LogicGrid(), f.ColumnLabels(), f.RowLabels(), "composer");
    // The limit is the number of cells in the triangle: one block of R * R for each pair of
    // attributes. For A = 4 and R = 5 this is 6 * 25 = 150. In a window that was not started it is
    // 0.
    if (f.OpenCount < 0 || f.OpenCount > (A - 1) * A / 2 * R * R) Fail(Kind::OutOfRange, "composer.OpenCount");
    if (f.StepCount < 0) Fail(Kind::OutOfRange, "composer.StepCount");
    // The relational clues are well formed for the composer's counts and the main window's numbers.
    engine::Puzzle shape;
    shape.attributes = A;
    shape.records = R;
    // The numbers are taken when there is one list for each of the composer's attributes.
    // Otherwise the shape stays without numbers, and CheckClue judges the clues on that basis.
    if (main.AttrNumbers.size() == static_cast<std::size_t>(A)) shape.numbers = main.AttrNumbers;
    // A clue of kind Cell is refused here even when it is well formed, since this list is for
    // relational clues.
    for (std::size_t i = 0; i < f.Relational.size(); ++i)
        if (f.Relational[i].kind == engine::ClueKind::Cell || engine::CheckClue(shape, f.Relational[i]).kind != engine::ClueFault::None)
            Fail(Kind::Inconsistent, "composer.Relational[" + std::to_string(i) + "]");
}

void ValidateSolver(const puzzle::SolverForm& f) {
    CheckLogicGrid(f.AttrCount, f.RecCount, f.GridSize, f.LogicGrid(), f.ColumnLabels(), f.RowLabels(), "solver");
    const int top = puzzle::SolverForm::MaxAssumptions;
    if (f.AssumeLevel < 0 || f.AssumeLevel > top) Fail(Kind::OutOfRange, "solver.AssumeLevel");
    // The file stores both counters, and they must be equal.
    if (f.AssumeTop != f.AssumeLevel) Fail(Kind::Inconsistent, "solver.AssumeTop");
    if (f.StepCount < 0) Fail(Kind::OutOfRange, "solver.StepCount");
    if (f.LevelStars.size() > 10 || f.LevelStars.find_first_not_of(" *") != std::string::npos)
        Fail(Kind::OutOfRange, "solver.LevelStars");
    if (f.FirstCol < 0 || f.FirstCol > 63) Fail(Kind::OutOfRange, "solver.FirstCol");
    if (f.FirstRow < 0 || f.FirstRow > 63) Fail(Kind::OutOfRange, "solver.FirstRow");
    // The tables have a slot for each level from 0 to `top`, both included, so the loop runs to
    // `top` itself.
    for (int i = 0; i <= top; ++i) {
        if (f.AssumeCols[i] > 63) Fail(Kind::OutOfRange, "solver.AssumeCols[" + std::to_string(i) + "]");
        if (f.AssumeRows[i] > 63) Fail(Kind::OutOfRange, "solver.AssumeRows[" + std::to_string(i) + "]");
    }
    // Goes through the whole 64 by 64 tables and not just the part that the current grid covers,
    // so entries outside the grid must be valid too.
    for (int c = 0; c < 64; ++c)
        for (int r = 0; r < 64; ++r) {
            if (f.MarkLevel[c][r] < -1 || f.MarkLevel[c][r] > top) Fail(Kind::OutOfRange, At("solver.MarkLevel", c, r));
            if (!IsMark(f.MarkCopy[c][r])) Fail(Kind::NotAMark, At("solver.MarkCopy", c, r));
        }
    // The transferred clues are cells of the solver's own triangle, the composition's clues fit its
    // counts and numbers, and a tick is on a clue of its list.
    for (std::size_t i = 0; i < f.Clues.size(); ++i)
        if (!engine::IsTriangleCell(f.AttrCount, f.RecCount, f.Clues[i].col, f.Clues[i].row))
            Fail(Kind::Inconsistent, "solver.Clues[" + std::to_string(i) + "]");
    if (!f.Composition.empty() || !f.AttrNames.empty() || !f.AttrNumbers.empty()) {
        // Names, numbers or composition clues make no sense without a started grid, so they are
        // refused when its size is 0. The names and numbers are checked next, before the frame
        // that CheckClue uses is built from the form.
        if (f.GridSize == 0) Fail(Kind::Inconsistent, "solver.Composition");
        CheckNamesAndNumbers(f.AttrNames, f.AttrNumbers, f.AttrCount, f.RecCount, "solver");
        const engine::Puzzle frame = puzzle::TransferredPuzzle(f);
        for (std::size_t i = 0; i < f.Composition.size(); ++i)
            if (engine::CheckClue(frame, f.Composition[i]).kind != engine::ClueFault::None)
                Fail(Kind::Inconsistent, "solver.Composition[" + std::to_string(i) + "]");
    }
    // The ticks are numbers into this list, counted from 1, and must rise strictly, which also
    // rules out duplicates. With 5 clues listed, 1, 3, 5 passes; 3, 3 fails at its second entry,
    // and so does 2, 6.
    const std::size_t listed = puzzle::TransferredClues(f).size();
    for (std::size_t i = 0; i < f.TickedClues.size(); ++i)
        if (f.TickedClues[i] > static_cast<int>(listed) || (i > 0 && f.TickedClues[i] <= f.TickedClues[i - 1]))
            Fail(Kind::Inconsistent, "solver.TickedClues[" + std::to_string(i) + "]");
}

} // namespace

// The version can be put into the file only after all three visits, since any of them may raise it
// from 1 to 2. Without a `check`, a default state is written, so the field is present in every
// file, as the reader requires.
std::string WriteWork(const puzzle::Program& p, const puzzle::ComposerCheckState* check) {
    json main = json::object(), composer = json::object(), solver = json::object();
    int version = 1;
    puzzle::VisitMainState(Writer<puzzle::MainForm>{p.Mainform, main, version});
    puzzle::VisitComposerState(Writer<puzzle::ComposerForm>{p.Form2, composer, version});
    puzzle::VisitSolverState(Writer<puzzle::SolverForm>{p.Form3, solver, version});
    const json file = {{"format", WorkFileFormat},
                       {"version", version},
                       {"main", std::move(main)},
                       {"composer", std::move(composer)},
                       {"solver", std::move(solver)},
                       {"composerCheck", CheckToJson(check ? *check : puzzle::ComposerCheckState{})}};
    return file.dump(1) + "\n";
}

namespace {

// Checks the format and version first, so that a newer file is reported as newer and not as one
// with strange fields. All windows are then read before any check across fields runs. On a throw,
// `into` may be partly filled, and `check` may already be overwritten.
void ReadFields(const json& file, puzzle::Program& into, puzzle::ComposerCheckState* check) {
    // The order matters: asking a constant JSON object for a key that it lacks is undefined, so
    // contains() must come before the comparison.
    if (!file.is_object() || !file.contains("format") || file["format"] != WorkFileFormat) Fail(Kind::NotWorkFile, "");
    // Any number above this program's version is a newer one, however it is written (2.0, 2^64-1).
    const json& version = Field(file, "version", "version");
    if (NumberAbove(version, WorkFileVersion)) throw WorkFileError(Kind::NewerVersion, "version", 0, version.dump());
    // The newer versions are gone by now, so this leaves the whole numbers from 1 to
    // WorkFileVersion. A version that is text, a fraction or below 1 means that this is no work
    // file.
    if (!version.is_number_integer() || version.get<long long>() < 1) Fail(Kind::NotWorkFile, "version");
    const long long v = version.get<long long>();
    puzzle::VisitMainState(Reader<puzzle::MainForm>{Object(Field(file, "main", "main"), "main"), into.Mainform, "main", v});
    puzzle::VisitComposerState(
        Reader<puzzle::ComposerForm>{Object(Field(file, "composer", "composer"), "composer"), into.Form2, "composer", v});
    puzzle::VisitSolverState(
        Reader<puzzle::SolverForm>{Object(Field(file, "solver", "solver"), "solver"), into.Form3, "solver", v});
    // Read into a local state even when the caller passes no `check`, so that a faulty
    // composerCheck is refused either way.
    puzzle::ComposerCheckState checkRead;
    FromJson(Field(file, "composerCheck", "composerCheck"), checkRead, "composerCheck");
    if (check) *check = std::move(checkRead);
    // The main form comes first because ValidateComposer relies on its numbers having been
    // checked.
    ValidateMain(into.Mainform);
    ValidateComposer(into.Form2, into.Mainform);
    ValidateSolver(into.Form3);
}

} // namespace

void ReadWork(const std::string& bytes, puzzle::Program& into, puzzle::ComposerCheckState* check) {
    // A file of nothing but spaces, tabs and line ends counts as empty too, and does not get as
    // far as the parser.
    if (bytes.find_first_not_of(" \t\r\n") == std::string::npos) Fail(Kind::Empty, "");
    json file;
    try {
        file = ParseJsonText(bytes);
    } catch (const JsonTextError& e) {
        using Text = JsonTextError::Kind;
        const Kind kind = e.kind == Text::CutShort ? Kind::CutShort
                          : e.kind == Text::Nul    ? Kind::NulByte
                          : e.kind == Text::TooDeep ? Kind::TooDeep
                                                    : Kind::NotJson;
        // The parser reports a byte offset; the user gets the line number that belongs to it.
        throw WorkFileError(kind, "", LineOfOffset(bytes, e.offset));
    }
    // The library's own exceptions (a value of an unexpected kind) end here too: not a work file.
    try {
        // A WorkFileError is not one of the library's exceptions, so it passes the handler below
        // with its kind and place intact.
        ReadFields(file, into, check);
    } catch (const json::exception&) {
        Fail(Kind::NotWorkFile, "");
    }
}

} // namespace files
