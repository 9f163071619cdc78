// Long random sessions over the program's three windows, without Qt.
//
// A Generator draws a list of Actions from a seed: what a person does with the mouse and the
// keyboard (counts, labels, "permutiraj", composer starts and picks, listing, solver starts,
// transfers, releases with every button and modifier on every kind of cell, restores, saves,
// typing into the log panes). The actions name cells only by kind ("an open cell", "any cell"),
// so that a shortened list still means something: a Runner resolves each action against the
// state it finds, carries it out through the session's one path of every action
// (session::Session::Run, as the windows do: undo, check, modified state; a disabled window or
// button does not react, a grid that is not editable takes no typing), writes the commands of
// the script driver that do the same, and checks the program's invariants after it.
// Shrink reduces a failing list to a short one that still fails the same way.
#pragma once

#include "dump/Dump.h"
#include "scripted_draws.h"
#include "forms/Layout.h"
#include "forms/LogPane.h"
#include "forms/Program.h"
#include "forms/StringGrid.h"
#include "forms/Text.h"
#include "session/Session.h"
#include "test_support.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace session {

// Texts --------------------------------------------------------------------------------------------

// A text as a person types it (UTF-8, what a script holds) and as the program receives it (the
// code page 1250 bytes that the windows make of it; "?" for a character the code page lacks).
struct Typed {
    std::string utf8;
    std::string bytes;

    static Typed Ascii(const std::string& s) { return {s, s}; }
    Typed& operator+=(const Typed& t) {
        utf8 += t.utf8;
        bytes += t.bytes;
        return *this;
    }
};

// Characters the generator types: ASCII, characters of code page 1250 beyond ASCII, and
// characters that code page 1250 does not have.
inline const std::vector<Typed>& Alphabet() {
    static const std::vector<Typed> glyphs = [] {
        std::vector<Typed> g;
        for (char c = ' '; c <= '~'; ++c)
            if (c != '\\') g.push_back(Typed::Ascii(std::string(1, c)));
        const std::pair<const char*, unsigned char> cp1250[] = {
            {"\u010d", 0xE8}, {"\u0161", 0x9A}, {"\u017e", 0x9E}, {"\u010c", 0xC8}, {"\u0160", 0x8A},
            {"\u017d", 0x8E}, {"\u0107", 0xE6}, {"\u0111", 0xF0}, {"\u0159", 0xF8}, {"\u0151", 0xF5},
            {"\u20ac", 0x80}, {"\u201e", 0x84}, {"\u00df", 0xDF}, {"\u00e4", 0xE4}, {"\u00a7", 0xA7},
        };
        for (const auto& [utf8, byte] : cp1250) g.push_back({utf8, std::string(1, static_cast<char>(byte))});
        for (const char* outside : {"\u03a9", "\u4e2d", "\u0663", "\U0001f600", "\u00f1"}) g.push_back({outside, "?"});
        // Bytes that the windows show as stand-ins and take back from them when typed: controls,
        // CR and LF among them, 127 (the outside mark) and a code that code page 1250 leaves out.
        for (const char* control : {"\t", "\r", "\n", "\x01", "\x7f"}) g.push_back(Typed::Ascii(control));
        g.push_back(Typed::Ascii(std::string(1, '\0')));
        g.push_back({"\u0081", "\x81"});
        return g;
    }();
    return glyphs;
}

// A text argument of the script driver, and the escaping of what its dumps print.
using dump::ScriptText;

inline std::string ButtonWord(puzzle::MouseButton b) {
    return b == puzzle::MouseButton::Left ? "left" : b == puzzle::MouseButton::Right ? "right" : "middle";
}

inline std::string ModsWord(puzzle::ShiftState s) {
    std::string w;
    if (s.Shift) w += "shift";
    if (s.Ctrl) w += std::string(w.empty() ? "" : "+") + "ctrl";
    if (s.Alt) w += std::string(w.empty() ? "" : "+") + "alt";
    return w.empty() ? "-" : w;
}

// Actions ------------------------------------------------------------------------------------------

enum class Op {
    Counts,          // main: Edit1 := text1, Edit2 := text2, "dimenzije"
    Permute,         // main: "permutiraj" with draws made from `pick`
    GenericLabels,   // main: "XY"
    OpenLabels,      // main: "resevanje"
    TypeLabel,       // main: text1 typed into a cell of the value-label grid
    TypeValue,       // main: text1 typed into a cell of the value table
    MainTransfer,    // main: "prenos"
    MainSave,        // main: Edit3 := a path chosen by `pick`, "shrani"
    ComposerStart,   // composer: "zacni"
    ComposerRelease, // composer: a release on a cell of kind `target`
    ComposerShow,    // composer: "prik. NE-DA"
    ComposerNewLine, // composer: "nova vrstica", `repeat` times
    ComposerCount,   // composer: text1 typed into Edit3, the clue countdown
    SolverStart,     // solver: "zacni"
    SolverTransfer,  // solver: "prenos"
    SolverRelease,   // solver: a release on a cell of kind `target`
    SolverRestore,   // solver: "obnovi"
    SolverSave,      // solver: Edit6 := a path chosen by `pick`, "shrani"
    TypePane,        // text1 typed at the end of a window's log pane (CR LF types a line break)
    TypeInsidePane,  // text1 typed at a place inside a window's log pane
    ErasePane,       // a stretch of a window's log pane deleted
};

// The cell a release falls on, resolved against the grid as it stands.
enum class Target {
    NoCell,    // pressed on the grid, released outside every cell
    AnyCell,   // any cell the grid shows: headers, outside, decided, open
    OpenCell,  // a body cell holding " " (the composer: also "Y"), else any cell
    MarkedCell // the composer: a clue "NE" or "DA"; the solver: a yes- or no-mark; else any cell
};

struct Action {
    Op op = Op::Counts;
    Typed text1, text2;
    std::vector<Typed> lines; // typed into a pane, a line break between each two
    int window = 0;           // panes: 0 main, 1 composer, 2 solver
    puzzle::MouseButton button = puzzle::MouseButton::Left;
    puzzle::ShiftState shift;
    Target target = Target::AnyCell;
    std::uint32_t pick = 0;
    int repeat = 1;
};

// What the test can see of one action: the driver commands that do the same (logic-only actions
// as comments) and the messages the program showed.
struct Outcome {
    std::vector<std::string> script;
    std::vector<std::string> messages;
};

// Paths -------------------------------------------------------------------------------------------

// The save paths a person might type: mostly one of three files in the scratch folder, sometimes
// (pick mod 16 from 9 on) a path that makes no file.
inline std::string SavePath(const std::string& dir, std::uint32_t pick) {
    switch (pick % 16) {
    case 9: return dir + "/missing/n1.txt";
    case 10: return dir;
    case 11: return "";
    case 12: return dir + "/readonly.txt";
    case 13: {
        struct stat st {};
        return ::stat("/dev/full", &st) == 0 && S_ISCHR(st.st_mode) ? "/dev/full" : dir + "/missing/full.txt";
    }
    case 14: return dir + "/line\nbreak.txt";
    case 15: return dir + "/" + std::string(4096 - dir.size() - 1, 'p');
    default: return dir + "/saved" + std::to_string(pick % 3) + ".txt";
    }
}

using test_support::ReadFile;

// The scratch folder's fixed contents: a read-only file that no save may change.
inline void PrepareFolder(const std::string& dir) {
    const std::string ro = dir + "/readonly.txt";
    ::chmod(ro.c_str(), 0644);
    std::ofstream(ro, std::ios::binary | std::ios::trunc) << "read-only\r\n";
    ::chmod(ro.c_str(), 0444);
}

// The runner ------------------------------------------------------------------------------------

class Runner {
public:
    // Saves go to `dir`, which must exist and hold what PrepareFolder puts there.
    explicit Runner(std::string dir)
        : dir_(std::move(dir)), session_(std::make_unique<Session>()), p_(&session_->program()) {
        files_[dir_ + "/readonly.txt"] = ReadFile(dir_ + "/readonly.txt");
    }

    puzzle::Program& program() { return *p_; }
    Session& whole() { return *session_; }
    const puzzle::Program& program() const { return *p_; }
    bool typed(int window) const { return typed_[window]; }

    // Carries the action out; returns what a failed invariant says, "" when all hold.
    std::string Step(const Action& a, Outcome* outcome = nullptr) {
        Outcome local;
        out_ = outcome ? outcome : &local;
        out_->script.clear();
        out_->messages.clear();
        failure_.clear();
        TakeSnapshots();
        Execute(a);
        if (failure_.empty()) failure_ = Check();
        if (failure_.empty()) failure_ = CheckOutside();
        if (failure_.empty() && (a.op == Op::MainSave || a.op == Op::SolverSave)) failure_ = CheckFiles();
        out_ = nullptr;
        return failure_;
    }

    // The invariants of the program's state.
    std::string Check() const {
        std::string f = CheckComposer();
        if (f.empty()) f = CheckSolver();
        for (int w = 0; w < 3 && f.empty(); ++w) f = CheckPane(w);
        return f;
    }

    // The files the saves wrote hold what was saved; a failed save left every file as it was.
    std::string CheckFiles() const {
        for (const auto& [path, bytes] : files_)
            if (ReadFile(path) != bytes) return "file: " + path + " does not hold what was last saved to it";
        return "";
    }

private:
    // Carrying actions out ---------------------------------------------------------------------

    void Fail(const std::string& what) {
        if (failure_.empty()) failure_ = what;
    }

    void Script(const std::string& line) { out_->script.push_back(line); }

    // Runs a handler as a window does, through the session: a failure shows its message and the
    // program goes on. `window` as in WindowName: its undo stack takes the step.
    bool Run(int window, const std::function<void()>& handler) {
        const Stack stack = window == 1 ? Stack::Composer : window == 2 ? Stack::Solver : Stack::None;
        const RunResult result = session_->Run(stack, handler);
        if (result.failure == RunResult::Failure::Handler) {
            Message(result.message);
        } else if (result.failure == RunResult::Failure::System) {
            Fail("exception: " + result.message);
        }
        return result.failure == RunResult::Failure::None;
    }
    // A message the program shows.
    void Message(const std::string& m) {
        out_->messages.push_back(m);
        if (!AllowedMessage(m)) Fail("message: unexpected text \"" + m + "\"");
    }
    // What a person types makes the work modified while it differs from its file.
    void AfterTyping() { session_->WorkChanged(); }

    static bool EndsWith(const std::string& s, const std::string& tail) {
        return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
    }
    static bool AllowedMessage(const std::string& m) {
        return (m.size() >= 2 && m[0] == '\'' && EndsWith(m, "' is not a valid integer value")) ||
               m.rfind("Cannot create file ", 0) == 0 || m.rfind("Cannot write file ", 0) == 0 ||
               m == "Unable to insert a line";
    }

    puzzle::LogPane& Pane(int w) {
        return w == 0 ? p_->Mainform.Memo1 : w == 1 ? p_->Form2.Memo1 : p_->Form3.Memo1;
    }
    const puzzle::LogPane& Pane(int w) const {
        return w == 0 ? p_->Mainform.Memo1 : w == 1 ? p_->Form2.Memo1 : p_->Form3.Memo1;
    }
    bool WindowEnabled(int w) const {
        return w == 0 || (w == 1 ? p_->Form2.Form.Enabled : p_->Form3.Form.Enabled);
    }
    static const char* WindowName(int w) { return w == 0 ? "main" : w == 1 ? "composer" : "solver"; }

    // The cell a release falls on: -1 -1 for none.
    std::pair<int, int> Resolve(const puzzle::StringGrid& g, int gridSize, Target t, std::uint32_t pick, bool composer) {
        if (t == Target::NoCell) return {-1, -1};
        if (t != Target::AnyCell) {
            std::vector<std::pair<int, int>> cells;
            for (int c = 1; c < std::min(gridSize, g.ColCount()); ++c)
                for (int r = 1; r < std::min(gridSize, g.RowCount()); ++r) {
                    const std::string& m = g.Cell(c, r);
                    const bool open = m == " " || (composer && m == "Y");
                    const bool marked = composer ? (m == "NE" || m == "DA") : (puzzle::IsYesMark(m) || puzzle::IsNoMark(m));
                    if (t == Target::OpenCell ? open : marked) cells.emplace_back(c, r);
                }
            if (!cells.empty()) return cells[pick % cells.size()];
        }
        const int cols = g.ColCount(), rows = g.RowCount();
        return {static_cast<int>(pick % cols), static_cast<int>(pick / cols % rows)};
    }

    void Release(int w, const Action& a) {
        if (!WindowEnabled(w)) return;
        const bool composer = w == 1;
        const puzzle::StringGrid& g = composer ? p_->Form2.StringGrid3 : p_->Form3.StringGrid3;
        const int gridSize = composer ? p_->Form2.GridSize : p_->Form3.GridSize;
        const auto [col, row] = Resolve(g, gridSize, a.target, a.pick, composer);
        Script(std::string("release ") + WindowName(w) + " " +
               (col < 0 ? std::string("none none") : std::to_string(col) + " " + std::to_string(row)) + " " +
               ButtonWord(a.button) + " " + ModsWord(a.shift));
        if (composer)
            Run(w, [&] { session_->ComposerRelease(a.button, a.shift, col, row); });
        else
            Run(w, [&] { session_->SolverRelease({a.button, a.shift}, col, row); });
    }

    void Save(bool solver, const Action& a) {
        const std::string path = SavePath(dir_, a.pick);
        puzzle::EditBox& edit = solver ? p_->Form3.Edit6 : p_->Mainform.Edit3;
        if (solver && !p_->Form3.Form.Enabled) return;
        edit.Text = path;
        AfterTyping();
        Script(std::string(solver ? "set solver.Edit6 " : "set main.Edit3 ") + ScriptText(path));
        Script(solver ? "click solver.Button3" : "click main.Button1");
        const puzzle::LogPane& pane = Pane(solver ? 2 : 0);
        const std::size_t messages = out_->messages.size();
        const bool saved = Run(solver ? 2 : 0, [&] { solver ? p_->Form3.Button3Click() : p_->Mainform.Button1Click(); });
        const bool regular = path.rfind(dir_ + "/saved", 0) == 0;
        if (saved) {
            // Nothing to write makes no failure, not even on a full device.
            if (!regular && !(path == "/dev/full" && pane.Text().empty())) Fail("save: \"" + path + "\" was saved without a message");
            if (regular) files_[path] = pane.Text();
        } else if (out_->messages.size() > messages) {
            const std::string& m = out_->messages.back();
            if (m != "Cannot create file " + path && m != "Cannot write file " + path && m != "Unable to insert a line")
                Fail("save: message \"" + m + "\" does not name the path \"" + path + "\"");
            if (regular && m != "Unable to insert a line") Fail("save: a plain file in the folder could not be saved");
        }
    }

    // Types lines at the end of a pane, as a person does, with a line break between each two. A
    // typed line is kept within 255 characters, so that the length check sees only the program's
    // lines.
    void TypeAtEnd(int w, const std::vector<Typed>& typedLines) {
        if (!WindowEnabled(w)) return;
        puzzle::LogPane& pane = Pane(w);
        const std::vector<std::string>& lines = pane.Lines();
        const int last = static_cast<int>(lines.size()) - 1;
        std::vector<std::string> replaced;
        std::string script;
        for (std::size_t i = 0; i < typedLines.size(); ++i) {
            const std::size_t room = puzzle::MaxTextLength - (i == 0 ? std::min(lines.back().size(), puzzle::MaxTextLength) : 0);
            // Cut whole characters: the bytes and the UTF-8 text shrink together.
            std::string bytes = typedLines[i].bytes, chars = typedLines[i].utf8;
            while (bytes.size() > room) {
                bytes.pop_back();
                std::size_t cut = chars.size() - 1;
                while (cut > 0 && (static_cast<unsigned char>(chars[cut]) & 0xC0) == 0x80) --cut;
                chars.erase(cut);
            }
            replaced.push_back(i == 0 ? lines.back() + bytes : bytes);
            script += (i == 0 ? "" : "\r\n") + chars;
        }
        if (script.empty()) return;
        Script(std::string("type ") + WindowName(w) + ".Memo1 " + ScriptText(script));
        pane.ReplaceLines(last, last, replaced);
        typed_[w] = true;
        AfterTyping();
    }

    void TypeInside(int w, const Action& a) {
        if (!WindowEnabled(w)) return;
        puzzle::LogPane& pane = Pane(w);
        const std::vector<std::string>& lines = pane.Lines();
        const int line = static_cast<int>(a.pick % lines.size());
        const std::string& old = lines[line];
        const std::size_t at = a.pick / 7 % (old.size() + 1);
        std::vector<std::string> replaced;
        std::string text = old.substr(0, at), shown;
        for (std::size_t i = 0; i < a.lines.size(); ++i) {
            if (i > 0) {
                replaced.push_back(text.substr(0, puzzle::MaxTextLength));
                text.clear();
            }
            text += a.lines[i].bytes;
            shown += (i > 0 ? "\r\n" : "") + a.lines[i].utf8;
        }
        text += old.substr(at);
        replaced.push_back(text.substr(0, puzzle::MaxTextLength));
        Script(std::string("# typed into line ") + std::to_string(line) + " of the " + WindowName(w) + " pane at " +
               std::to_string(at) + ": " + ScriptText(shown));
        pane.ReplaceLines(line, line, replaced);
        typed_[w] = true;
        AfterTyping();
    }

    void Erase(int w, const Action& a) {
        if (!WindowEnabled(w)) return;
        puzzle::LogPane& pane = Pane(w);
        const int size = static_cast<int>(pane.Lines().size());
        const int first = static_cast<int>(a.pick % size);
        const int last = first + static_cast<int>(a.pick / 5 % (size - first));
        Script(std::string("# lines ") + std::to_string(first) + " to " + std::to_string(last) + " of the " +
               WindowName(w) + " pane deleted");
        pane.ReplaceLines(first, last, {std::string()});
        typed_[w] = true;
        AfterTyping();
    }

    void TypeCell(puzzle::StringGrid& g, const char* name, const Action& a) {
        if (!g.Editing || !g.Enabled) return;
        const int col = static_cast<int>(a.pick % g.ColCount());
        const int row = static_cast<int>(a.pick / g.ColCount() % g.RowCount());
        Script(std::string("type main.") + name + " " + std::to_string(col) + " " + std::to_string(row) + " " +
               ScriptText(a.text1.utf8));
        g.SetCell(col, row, a.text1.bytes);
        AfterTyping();
    }

    // The draws of one "permutiraj": a below A-1, x and y below R, 1001 times.
    void Permute(const Action& a) {
        puzzle::TMainform& m = p_->Mainform;
        if (!m.Button3.Enabled) return;
        std::mt19937 g(a.pick);
        const auto draw = [&](int n) { return n <= 0 ? 0 : static_cast<int>(g() % static_cast<unsigned>(n)); };
        std::string line = "random";
        for (int pass = 0; pass <= 1000; ++pass)
            for (int n : {m.AttrCount - 1, static_cast<int>(m.RecCount), static_cast<int>(m.RecCount)}) {
                const int v = draw(n);
                test_support::Draws(m).Queue(v);
                line += " " + std::to_string(v);
            }
        Script(line);
        Script("click main.Button3");
        Run(0, [&] { m.Button3Click(); });
        if (!test_support::Draws(m).fault.empty()) Fail("permute: " + test_support::Draws(m).fault);
        typed_[0] = false; // the report starts with a cleared pane
    }

    void Counts(const Action& a) {
        puzzle::TMainform& m = p_->Mainform;
        m.Edit1.Text = a.text1.bytes;
        m.Edit2.Text = a.text2.bytes;
        AfterTyping();
        Script("set main.Edit1 " + ScriptText(a.text1.utf8));
        Script("set main.Edit2 " + ScriptText(a.text2.utf8));
        Script("click main.dimenzije");
        const auto a0 = m.AttrCount, r0 = m.RecCount, c0 = m.ComplementCount;
        std::int16_t perm0[10][10];
        std::copy(&m.PermTable[0][0], &m.PermTable[0][0] + 100, &perm0[0][0]);
        const int cols0 = m.StringGrid1.ColCount(), rows0 = m.StringGrid1.RowCount();
        if (Run(0, [&] { session_->Dimensions(); })) {
            dimensionsDone_ = true;
            if (m.AttrCount < 2 || m.AttrCount > 7 || m.RecCount < 1 || m.RecCount > 9)
                Fail("counts: \"dimenzije\" left A = " + std::to_string(m.AttrCount) + ", R = " + std::to_string(m.RecCount));
        } else if (m.AttrCount != a0 || m.RecCount != r0 || m.ComplementCount != c0 ||
                   !std::equal(&m.PermTable[0][0], &m.PermTable[0][0] + 100, &perm0[0][0]) ||
                   m.StringGrid1.ColCount() != cols0 || m.StringGrid1.RowCount() != rows0) {
            Fail("counts: a refused count text changed the main window's state");
        }
        if (!m.Button3.Enabled || !p_->Form2.Form.Enabled || !p_->Form3.Form.Enabled)
            Fail("counts: \"dimenzije\" did not enable \"permutiraj\" and the other windows");
    }

    void ComposerStart() {
        puzzle::TForm2& f = p_->Form2;
        if (!f.Form.Enabled) return;
        Script("click composer.Button1");
        Run(1, [&] { session_->ComposerStart(); });
        typed_[1] = false;
        sound_ = dimensionsDone_;
        std::copy(&p_->Mainform.PermTable[0][0], &p_->Mainform.PermTable[0][0] + 100, &hidden_[0][0]);
        if (sound_) {
            const int A = f.AttrCount, R = f.RecCount;
            for (int c = 1; c <= (A - 1) * R; ++c)
                for (int r = 1; r <= (A - 1) * R; ++r)
                    if (Inside(c, r, A, R) && (f.StringGrid3.Cell(c, r) == "Y") != Solution(c, r, A, R))
                        Fail("composer: after the start the \"Y\" cells are not the hidden solution at " + Where(c, r));
        }
    }

    void Execute(const Action& a) {
        puzzle::TMainform& m = p_->Mainform;
        puzzle::TForm2& f2 = p_->Form2;
        puzzle::TForm3& f3 = p_->Form3;
        switch (a.op) {
        case Op::Counts: return Counts(a);
        case Op::Permute: return Permute(a);
        case Op::GenericLabels:
            Script("click main.Button5");
            Run(0, [&] { m.Button5Click(); });
            return;
        case Op::OpenLabels:
            Script("click main.Button2");
            Run(0, [&] { m.Button2Click(); });
            return;
        case Op::TypeLabel: return TypeCell(m.StringGrid2, "StringGrid2", a);
        case Op::TypeValue: return TypeCell(m.StringGrid1, "StringGrid1", a);
        case Op::MainTransfer:
            Script("click main.Button4");
            Run(0, [&] { m.Button4Click(); });
            return;
        case Op::MainSave: return Save(false, a);
        case Op::ComposerStart: return ComposerStart();
        case Op::ComposerRelease: return Release(1, a);
        case Op::ComposerShow:
            if (!f2.Form.Enabled) return;
            Script("click composer.Button2");
            Run(1, [&] { f2.Button2Click(); });
            return;
        case Op::ComposerNewLine:
            if (!f2.Form.Enabled) return;
            for (int i = 0; i < a.repeat; ++i) Script("click composer.Button3");
            if (a.repeat <= 3) {
                for (int i = 0; i < a.repeat; ++i) Run(1, [&] { f2.Button3Click(); });
                return;
            }
            // A long burst is one run of the session: each run copies the whole state for undo,
            // which with a pane of tens of thousands of lines would make the burst's time grow
            // with the square of its length. Each press still tells its own failure.
            Run(1, [&] {
                for (int i = 0; i < a.repeat; ++i) {
                    try {
                        f2.Button3Click();
                    } catch (const puzzle::HandlerError& e) {
                        Message(e.Message());
                    }
                }
            });
            return;
        case Op::ComposerCount:
            if (!f2.Form.Enabled) return;
            Script("set composer.Edit3 " + ScriptText(a.text1.utf8));
            f2.Edit3.Text = a.text1.bytes;
            AfterTyping();
            return;
        case Op::SolverStart:
            if (!f3.Form.Enabled) return;
            Script("click solver.Button1");
            Run(2, [&] { f3.Button1Click(); });
            typed_[2] = false;
            transferred_ = false;
            return;
        case Op::SolverTransfer:
            if (!f3.Form.Enabled) return;
            Script("click solver.Button2");
            Run(2, [&] { session_->SolverTransfer(); });
            transferred_ = true;
            return;
        case Op::SolverRelease: return Release(2, a);
        case Op::SolverRestore:
            if (!f3.Form.Enabled) return;
            Script("click solver.Button4");
            Run(2, [&] { f3.Button4Click(); });
            return;
        case Op::SolverSave: return Save(true, a);
        case Op::TypePane: return TypeAtEnd(a.window, a.lines);
        case Op::TypeInsidePane: return TypeInside(a.window, a);
        case Op::ErasePane: return Erase(a.window, a);
        }
    }

    // Invariants -------------------------------------------------------------------------------

    static std::string Where(int c, int r) { return "cell " + std::to_string(c) + " " + std::to_string(r); }

    static bool Inside(int c, int r, int A, int R) {
        return puzzle::IsInsideBlock(puzzle::ColumnBlock(c, R), puzzle::RowBlock(r, R), A);
    }

    // Whether the two values of a triangle cell belong to one record of the hidden solution the
    // composer was started with.
    bool Solution(int c, int r, int A, int R) const {
        const auto record = [&](int attribute, int value) { return attribute == 0 ? value : hidden_[attribute - 1][value]; };
        return record(puzzle::ColumnAttribute(c, R), puzzle::ColumnValue(c, R)) ==
               record(puzzle::RowAttribute(r, A, R), puzzle::RowValue(r, R));
    }

    std::string CheckComposer() const {
        const puzzle::TForm2& f = p_->Form2;
        const int A = f.AttrCount, R = f.RecCount;
        if (f.GridSize == 0) { // never started
            if (f.OpenCount != 0) return "composer: OpenCount " + std::to_string(f.OpenCount) + " before any start";
        } else {
            if (A < 2 || A > 7 || R < 1 || R > 9 || f.GridSize != (A - 1) * R + 1)
                return "composer: counts A = " + std::to_string(A) + ", R = " + std::to_string(R) + " out of range";
            int open = 0;
            bool allDecided = true;
            for (int c = 1; c < f.GridSize; ++c)
                for (int r = 1; r < f.GridSize; ++r) {
                    const std::string& m = f.StringGrid3.Cell(c, r);
                    if (!Inside(c, r, A, R)) {
                        if (m != puzzle::OutsideMark) return "composer: " + Where(c, r) + " outside the triangle holds \"" + m + "\"";
                        continue;
                    }
                    const bool listingMark = m == " " || m == "NE" || m == "DA";
                    const bool mark = listingMark || m == "ne" || m == "da" || m == "Y";
                    if (!mark || (f.ListingMode && !listingMark))
                        return "composer: " + Where(c, r) + " holds \"" + m + "\"";
                    if (m == " " || m == "Y") ++open;
                    if (!sound_) continue;
                    const bool solution = Solution(c, r, A, R);
                    const bool yes = m == "DA" || m == "da" || m == "Y";
                    const bool no = m == "NE" || m == "ne";
                    if ((solution && no) || (!solution && yes))
                        return "composer: " + Where(c, r) + (solution ? " of" : " outside") + " the hidden solution holds \"" + m + "\"";
                    if (solution != (m == "DA" || m == "da")) allDecided = false;
                }
            if (!f.ListingMode && f.OpenCount != open)
                return "composer: OpenCount " + std::to_string(f.OpenCount) + " but " + std::to_string(open) + " open cells";
            if (f.ListingMode && f.OpenCount != 0) return "composer: listing while OpenCount is " + std::to_string(f.OpenCount);
            if (sound_ && !f.ListingMode && f.OpenCount == 0 && !allDecided)
                return "composer: all cells decided, but the yes-marks are not the hidden solution";
        }
        if (!typed_[1] && f.StepCount != f.Memo1.Count() - 1)
            return "composer: StepCount " + std::to_string(f.StepCount) + " but the last line is " + std::to_string(f.Memo1.Count() - 1);
        return "";
    }

    std::string CheckSolver() const {
        const puzzle::TForm3& f = p_->Form3;
        if (f.AssumeTop != f.AssumeLevel || f.AssumeLevel < 0 || f.AssumeLevel > puzzle::TForm3::MaxAssumptions)
            return "solver: AssumeTop " + std::to_string(f.AssumeTop) + ", AssumeLevel " + std::to_string(f.AssumeLevel);
        if (f.LevelStars.size() > 10) return "solver: LevelStars holds " + std::to_string(f.LevelStars.size()) + " characters";
        if (!typed_[2] && f.StepCount != f.Memo1.Count() - 1)
            return "solver: StepCount " + std::to_string(f.StepCount) + " but the last line is " + std::to_string(f.Memo1.Count() - 1);
        if (f.GridSize == 0) return "";
        const int A = f.AttrCount, R = f.RecCount;
        if (A < 2 || A > 7 || R < 1 || R > 9 || f.GridSize != (A - 1) * R + 1)
            return "solver: counts A = " + std::to_string(A) + ", R = " + std::to_string(R) + " out of range";
        if (f.Edit7.Text != std::to_string(f.AssumeLevel)) return "solver: Edit7 shows \"" + f.Edit7.Text + "\"";
        for (int c = 1; c < f.GridSize; ++c)
            for (int r = 1; r < f.GridSize; ++r) {
                const std::string& m = f.StringGrid3.Cell(c, r);
                const bool own = m == " " || puzzle::IsNoMark(m) || puzzle::IsYesMark(m) || m == puzzle::OutsideMark;
                // A transfer also brings the composer's "Y" and, from cells the composer never
                // wrote, the empty text.
                if (!own && !(transferred_ && (m == "Y" || m.empty())))
                    return "solver: " + Where(c, r) + " holds \"" + m + "\"";
                if (!transferred_ && (m == puzzle::OutsideMark) == Inside(c, r, A, R))
                    return "solver: " + Where(c, r) + " holds \"" + m + "\" against the triangle";
            }
        return "";
    }

    std::string CheckPane(int w) const {
        const puzzle::LogPane& pane = Pane(w);
        const std::string name = std::string(WindowName(w)) + " pane: ";
        // The program adds no line beyond the limit; a person may still type line breaks into a
        // full pane.
        if (!typed_[w] && pane.Count() > puzzle::LogPane::MaxLines) return name + std::to_string(pane.Count()) + " lines";
        const auto& lines = pane.Lines();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].size() > puzzle::MaxTextLength)
                return name + "line " + std::to_string(i) + " holds " + std::to_string(lines[i].size()) + " characters";
            if (lines[i].find("\r\n") != std::string::npos)
                return name + "line " + std::to_string(i) + " holds a line break";
        }
        return "";
    }

    // No handler writes outside the columns and rows that a grid shows ----------------------------

    struct Watched {
        const puzzle::StringGrid* grid;
        int cols, rows; // the part of the grid that is watched
        std::vector<std::string> cells;
        const char* name;
    };

    void TakeSnapshots() {
        if (watched_.empty()) {
            const puzzle::TMainform& m = p_->Mainform;
            const puzzle::TForm2& f2 = p_->Form2;
            const puzzle::TForm3& f3 = p_->Form3;
            watched_ = {
                {&m.StringGrid1, 16, 16, {}, "value table"},          {&m.StringGrid2, 16, 16, {}, "value-label grid"},
                {&m.StringGrid3, 16, 16, {}, "permutation grid"},     {&f2.StringGrid1, 16, 16, {}, "composer StringGrid1"},
                {&f2.StringGrid2, 4, 64, {}, "composer StringGrid2"}, {&f2.StringGrid3, 64, 64, {}, "composer grid"},
                {&f3.StringGrid1, 16, 16, {}, "solver StringGrid1"},  {&f3.StringGrid2, 4, 64, {}, "solver StringGrid2"},
                {&f3.StringGrid3, 64, 64, {}, "solver grid"},         {&f3.StringGrid4, 16, 16, {}, "solver StringGrid4"},
            };
        }
        for (Watched& w : watched_) {
            w.cells.resize(static_cast<std::size_t>(w.cols) * w.rows);
            for (int c = 0; c < w.cols; ++c)
                for (int r = 0; r < w.rows; ++r) w.cells[static_cast<std::size_t>(c) * w.rows + r] = w.grid->Cell(c, r);
        }
    }

    std::string CheckOutside() const {
        for (const Watched& w : watched_)
            for (int c = 0; c < w.cols; ++c)
                for (int r = 0; r < w.rows; ++r) {
                    if (c < w.grid->ColCount() && r < w.grid->RowCount()) continue;
                    if (w.grid->Cell(c, r) != w.cells[static_cast<std::size_t>(c) * w.rows + r])
                        return std::string("bounds: ") + w.name + " " + Where(c, r) + " outside its " +
                               std::to_string(w.grid->ColCount()) + " x " + std::to_string(w.grid->RowCount()) + " cells was written";
                }
        return "";
    }

    std::string dir_;
    std::unique_ptr<Session> session_;
    puzzle::Program* p_;
    Outcome* out_ = nullptr;
    std::string failure_;
    bool dimensionsDone_ = false; // a "dimenzije" has succeeded
    bool sound_ = false;          // the composer was started after a "dimenzije" that succeeded
    std::int16_t hidden_[10][10] = {};
    bool typed_[3] = {};          // a person typed into the pane since the program last cleared it
    bool transferred_ = false;    // a clue transfer since the solver's start
    std::map<std::string, std::string> files_;
    std::vector<Watched> watched_;
};

// The generator ------------------------------------------------------------------------------------

struct Options {
    int actions = 1000;
    bool insidePanes = true;  // typing inside a pane and deleting from it (only the logic session)
    int longBurst = 32800;    // "nova vrstica" pressed this often in a burst, 0 for none
};

class Generator {
public:
    Generator(std::uint32_t seed, Options options) : g_(seed), o_(options) {}

    std::vector<Action> Session() {
        std::vector<Action> list;
        while (static_cast<int>(list.size()) < o_.actions) Next(list);
        list.resize(static_cast<std::size_t>(o_.actions));
        return list;
    }

private:
    std::uint32_t U() { return static_cast<std::uint32_t>(g_()); }
    int Below(int n) { return static_cast<int>(U() % static_cast<unsigned>(n)); }
    bool Chance(int percent) { return Below(100) < percent; }

    Typed Text(int length) {
        Typed t;
        const auto& alphabet = Alphabet();
        for (int i = 0; i < length; ++i) t += alphabet[static_cast<std::size_t>(Below(static_cast<int>(alphabet.size())))];
        return t;
    }
    Typed Label() {
        const int kind = Below(20);
        if (kind == 0) return Text(256 + Below(60)); // longer than a cell holds
        if (kind == 1) return Typed();
        return Text(1 + Below(kind < 8 ? 3 : 12));
    }
    Typed CountText(bool attributes) {
        static const std::vector<Typed> odd = {
            Typed::Ascii(""),      Typed::Ascii(" 3"),  Typed::Ascii("3 "), Typed::Ascii("+3"),  Typed::Ascii("-0"),
            Typed::Ascii("99999"), Typed::Ascii("0x10"), Typed::Ascii("3a"), {"\u0663", "?"},    Typed::Ascii("0"),
            Typed::Ascii("8"),     Typed::Ascii("12"),  Typed::Ascii("-3"), Typed::Ascii("65538"), Typed::Ascii("2147483648"),
        };
        if (Chance(20)) return odd[static_cast<std::size_t>(Below(static_cast<int>(odd.size())))];
        // Mostly small puzzles, which the composer decides in a few picks.
        static const int a[] = {2, 3, 3, 3, 4, 4, 5, 6, 7};
        static const int r[] = {1, 2, 2, 3, 3, 3, 4, 4, 5, 6, 7, 8, 9};
        return Typed::Ascii(std::to_string(attributes ? a[Below(9)] : r[Below(13)]));
    }
    std::vector<Typed> PaneLines() {
        std::vector<Typed> lines{Text(Below(30))};
        while (Chance(30)) lines.push_back(Text(Below(20)));
        return lines;
    }

    void Release(std::vector<Action>& list, Op op) {
        Action a;
        a.op = op;
        a.button = static_cast<puzzle::MouseButton>(Below(3));
        const int mods = Below(8);
        a.shift = {(mods & 1) != 0, (mods & 2) != 0, (mods & 4) != 0};
        const int t = Below(20);
        a.target = t == 0 ? Target::NoCell : t < 6 ? Target::AnyCell : t < 15 ? Target::OpenCell : Target::MarkedCell;
        a.pick = U();
        list.push_back(a);
    }

    void Next(std::vector<Action>& list) {
        Action a;
        a.pick = U();
        const int roll = Below(1000);
        if (roll < 40) {
            a.op = Op::Counts;
            a.text1 = CountText(true);
            a.text2 = CountText(false);
        } else if (roll < 80) {
            a.op = Op::Permute;
        } else if (roll < 95) {
            a.op = Op::GenericLabels;
        } else if (roll < 105) {
            a.op = Op::OpenLabels;
        } else if (roll < 135) {
            a.op = Op::TypeLabel;
            a.text1 = Label();
        } else if (roll < 150) {
            a.op = Op::TypeValue;
            a.text1 = Label();
        } else if (roll < 170) {
            a.op = Op::MainTransfer;
        } else if (roll < 185) {
            a.op = Op::MainSave;
        } else if (roll < 225) {
            a.op = Op::ComposerStart;
        } else if (roll < 500) {
            return Release(list, Op::ComposerRelease);
        } else if (roll < 530) {
            a.op = Op::ComposerShow;
        } else if (roll < 545) {
            a.op = Op::ComposerNewLine;
            a.repeat = o_.longBurst > 0 && Chance(3) ? o_.longBurst : 1 + Below(3);
        } else if (roll < 555) {
            a.op = Op::ComposerCount;
            a.text1 = Chance(50) ? CountText(false) : Text(Below(4));
        } else if (roll < 585) {
            a.op = Op::SolverStart;
        } else if (roll < 615) {
            a.op = Op::SolverTransfer;
        } else if (roll < 880) {
            return Release(list, Op::SolverRelease);
        } else if (roll < 900) {
            // A run of assumptions on open cells, deep enough to meet the stack's limit.
            const int n = 20 + Below(20);
            for (int i = 0; i < n; ++i) {
                Action s;
                s.op = Op::SolverRelease;
                s.button = puzzle::MouseButton::Right;
                s.shift = {Chance(20), Chance(80), Chance(30)};
                s.target = Target::OpenCell;
                s.pick = U();
                list.push_back(s);
            }
            return;
        } else if (roll < 930) {
            a.op = Op::SolverRestore;
        } else if (roll < 945) {
            a.op = Op::SolverSave;
        } else if (roll < 975 || !o_.insidePanes) {
            a.op = Op::TypePane;
            a.window = Below(3);
            a.lines = PaneLines();
        } else if (roll < 992) {
            a.op = Op::TypeInsidePane;
            a.window = Below(3);
            a.lines = PaneLines();
        } else {
            a.op = Op::ErasePane;
            a.window = Below(3);
        }
        list.push_back(a);
    }

    std::mt19937 g_;
    Options o_;
};

// Shrinking ----------------------------------------------------------------------------------------

// A shorter list for which `fails` still holds: chunks and then single actions are left out as
// long as the list keeps failing, within `budget` calls of `fails`.
template <class T>
std::vector<T> Shrink(std::vector<T> items, const std::function<bool(const std::vector<T>&)>& fails, int budget = 400) {
    std::size_t parts = 2;
    while (items.size() >= 2 && budget > 0) {
        const std::size_t chunk = (items.size() + parts - 1) / parts;
        bool removed = false;
        for (std::size_t start = 0; start < items.size() && budget > 0; start += chunk) {
            std::vector<T> rest(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(start));
            rest.insert(rest.end(), items.begin() + static_cast<std::ptrdiff_t>(std::min(items.size(), start + chunk)), items.end());
            --budget;
            if (fails(rest)) {
                items = std::move(rest);
                parts = std::max<std::size_t>(parts - 1, 2);
                removed = true;
                break;
            }
        }
        if (removed) continue;
        if (chunk == 1) break;
        parts = std::min(items.size(), parts * 2);
    }
    return items;
}

// Replays a list on a fresh program: the index of the first action after which an invariant
// failed (or the list's length) and what failed.
struct Replay {
    std::size_t failedAt;
    std::string failure;
};

inline Replay Play(const std::vector<Action>& list, const std::string& dir, std::vector<std::string>* script = nullptr) {
    PrepareFolder(dir);
    for (const char* name : {"/saved0.txt", "/saved1.txt", "/saved2.txt"}) std::remove((dir + name).c_str());
    Runner runner(dir);
    Outcome outcome;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string failure = runner.Step(list[i], &outcome);
        if (script)
            for (const std::string& line : outcome.script) script->push_back(line);
        if (!failure.empty()) return {i, failure};
    }
    return {list.size(), ""};
}

// The kind of a failure: its text up to the first colon.
inline std::string Kind(const std::string& failure) { return failure.substr(0, failure.find(':')); }

} // namespace session
