// Bad input, case by case: count texts that are no integers or out of range, labels that are too
// long or hold unusual bytes, text typed into the log panes between moves, and save paths that
// make no file. Each gets the message the program names, the program goes on, and no earlier
// file is lost.
#include "forms/Layout.h"
#include "scripted_draws.h"
#include "../files/limited_child.h"
#include "test_support.h"
#include "forms/LogPane.h"
#include "forms/Program.h"
#include "forms/Text.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace puzzle;

namespace {

using test_support::ErrorOf;
using test_support::ReadFile;



// The program and what a person does with it, in a few words each.
struct Session {
    std::unique_ptr<Program> owned = std::make_unique<Program>();
    Program& p = *owned;
    TMainform& m = p.Mainform;
    TForm2& composer = p.Form2;
    TForm3& solver = p.Form3;

    void Dimensions(const std::string& a, const std::string& r) {
        m.Edit1.Text = a;
        m.Edit2.Text = r;
        m.dimenzijeClick();
    }
    // "permutiraj" with a fixed draw: pass k exchanges positions k and k+1 of every other row.
    void Permute() {
        for (int pass = 0; pass <= 1000; ++pass) {
            test_support::Draws(m).Queue(pass % std::max(1, m.AttrCount - 1));
            test_support::Draws(m).Queue(pass % 2 == 0 && m.RecCount > 1 ? 1 : 0);
            test_support::Draws(m).Queue(0);
        }
        m.Button3Click();
        ASSERT_EQ(test_support::Draws(m).fault, "");
    }
    // Picks every yes-cell of the hidden solution that is still open, until the grid is decided.
    void Compose() {
        for (int c = 1; c < composer.GridSize && composer.OpenCount > 0; ++c)
            for (int r = 1; r < composer.GridSize && composer.OpenCount > 0; ++r)
                if (composer.StringGrid3.Cell(c, r) == "Y") composer.StringGrid3MouseUp(MouseButton::Left, {}, c, r);
    }
    // The first body cell of a grid that holds `mark`.
    std::pair<int, int> Find(const StringGrid& g, int gridSize, const std::string& mark) const {
        for (int c = 1; c < gridSize; ++c)
            for (int r = 1; r < gridSize; ++r)
                if (g.Cell(c, r) == mark) return {c, r};
        return {-1, -1};
    }
    // A small puzzle composed to its end, listed into one condition line, and the solver working
    // on its clues.
    void WholeRoad() {
        Dimensions("3", "3");
        Permute();
        composer.Button1Click();
        Compose();
        composer.Button2Click();
        composer.Button3Click();
        const auto clue = Find(composer.StringGrid3, composer.GridSize, "DA");
        composer.StringGrid3MouseUp(MouseButton::Right, {}, clue.first, clue.second);
        solver.Button1Click();
        solver.Button2Click();
        const auto yes = Find(solver.StringGrid3, solver.GridSize, "DA");
        solver.StringGrid3MouseUp(MouseButton::Left, {}, yes.first, yes.second);
        const auto open = Find(solver.StringGrid3, solver.GridSize, " ");
        solver.StringGrid3MouseUp(MouseButton::Right, {false, true, false}, open.first, open.second);
        m.Button4Click();
    }

    // What must hold whatever the person did: the counters against the panes and the grid, no
    // line the program built beyond 255 characters, no line holding a line break.
    std::string Consistent(bool composerTyped = false, bool solverTyped = false) const {
        if (!composerTyped && composer.StepCount != composer.Memo1.Count() - 1) return "composer StepCount";
        if (!solverTyped && solver.StepCount != solver.Memo1.Count() - 1) return "solver StepCount";
        if (solver.AssumeTop != solver.AssumeLevel) return "solver stack";
        if (composer.GridSize > 0 && !composer.ListingMode) {
            int open = 0;
            const int A = composer.AttrCount, R = composer.RecCount;
            for (int c = 1; c < composer.GridSize; ++c)
                for (int r = 1; r < composer.GridSize; ++r) {
                    const std::string& mark = composer.StringGrid3.Cell(c, r);
                    open += IsInsideBlock(ColumnBlock(c, R), RowBlock(r, R), A) && (mark == " " || mark == "Y");
                }
            if (open != composer.OpenCount) return "composer OpenCount";
        }
        for (const LogPane* pane : {&m.Memo1, &composer.Memo1, &solver.Memo1})
            for (const std::string& line : pane->Lines())
                if (line.size() > MaxTextLength || line.find("\r\n") != std::string::npos) return "a pane line";
        return "";
    }
};

// Count texts --------------------------------------------------------------------------------------

// A count text and what "dimenzije" makes of it in Edit1 and in Edit2: the clamped count, or 0
// when the text is refused. "?" is what the windows make of "٣", a digit code page 1250 lacks.
struct CountCase {
    const char* text;
    int attributes;
    int records;
};
const CountCase kCountCases[] = {
    {"", 0, 0},       {" 3", 3, 3},    {"3 ", 0, 0},     {"+3", 3, 3},          {"-0", 2, 1},
    {"99999", 2, 1},  {"0x10", 0, 0},  {"3a", 0, 0},     {"?", 0, 0},           {"65539", 3, 3},
    {"8", 7, 8},      {"12", 7, 9},    {"-3", 2, 1},     {"2147483648", 0, 0},  {"-2147483648", 2, 1},
};

TEST(BadCounts, DimensionsReadOrRefuseEachTextAndTheProgramGoesOn) {
    for (const CountCase& c : kCountCases)
        for (int field = 1; field <= 2; ++field) {
            SCOPED_TRACE(testing::Message() << "Edit" << field << " = \"" << c.text << "\"");
            Session s;
            s.Dimensions("5", "5");
            s.Permute();
            s.m.StringGrid1.SetCell(0, 0, "Ana");
            const std::string report = s.m.Memo1.Text();
            std::int16_t perm[10][10];
            std::copy(&s.m.PermTable[0][0], &s.m.PermTable[0][0] + 100, &perm[0][0]);

            const std::string error = ErrorOf([&] { field == 1 ? s.Dimensions(c.text, "4") : s.Dimensions("3", c.text); });
            const int expected = field == 1 ? c.attributes : c.records;
            if (expected == 0) {
                EXPECT_EQ(error, std::string("'") + c.text + "' is not a valid integer value");
                EXPECT_EQ(s.m.AttrCount, 5);
                EXPECT_EQ(s.m.RecCount, 5);
                EXPECT_TRUE(std::equal(&perm[0][0], &perm[0][0] + 100, &s.m.PermTable[0][0]));
                EXPECT_EQ(s.m.StringGrid1.Cell(0, 0), "Ana");
                EXPECT_EQ(s.m.StringGrid1.ColCount(), 5);
                EXPECT_EQ(s.m.Memo1.Text(), report);
            } else {
                EXPECT_EQ(error, "(no error)");
                EXPECT_EQ(field == 1 ? s.m.AttrCount : s.m.RecCount, expected);
                EXPECT_EQ(field == 1 ? s.m.RecCount : s.m.AttrCount, field == 1 ? 4 : 3);
            }
            // The program goes on: a puzzle can be set up and composed to its end.
            s.Dimensions("3", "4");
            s.Permute();
            s.composer.Button1Click();
            s.Compose();
            EXPECT_EQ(s.composer.OpenCount, 0);
            EXPECT_EQ(s.Consistent(), "");
        }
}

TEST(BadCounts, TheClueCountdownReadsOrRefusesEachText) {
    for (const CountCase& c : kCountCases) {
        SCOPED_TRACE(testing::Message() << "Edit3 = \"" << c.text << "\"");
        Session s;
        s.Dimensions("3", "2");
        s.Permute();
        s.composer.Button1Click();
        s.Compose();
        s.composer.Button2Click();
        const auto [col, row] = s.Find(s.composer.StringGrid3, s.composer.GridSize, "DA");
        ASSERT_GE(col, 1);
        s.composer.Edit3.Text = c.text;
        const std::string line = s.composer.Memo1.Get(s.composer.StepCount);
        const std::string error = ErrorOf([&, col = col, row = row] { s.composer.StringGrid3MouseUp(MouseButton::Left, {}, col, row); });
        if (c.records == 0) {
            EXPECT_EQ(error, std::string("'") + c.text + "' is not a valid integer value");
            EXPECT_EQ(s.composer.Edit3.Text, c.text);
        } else {
            EXPECT_EQ(error, "(no error)");
            EXPECT_EQ(s.composer.Edit3.Text, std::to_string(StrToInt(c.text) - 1LL));
        }
        // The clue is listed either way; a second release on it finds nothing.
        EXPECT_EQ(s.composer.StringGrid3.Cell(col, row), " ");
        EXPECT_GT(s.composer.Memo1.Get(s.composer.StepCount).size(), line.size());
        EXPECT_EQ(ErrorOf([&, col = col, row = row] { s.composer.StringGrid3MouseUp(MouseButton::Left, {}, col, row); }), "(no error)");
        EXPECT_EQ(s.Consistent(), "");
    }
}

// Labels -------------------------------------------------------------------------------------------

// Names typed into every cell of the value table, which "permutiraj" makes the labels of the
// logic grids; then the whole road of a puzzle.
TEST(BadLabels, EveryLineStaysWithinItsLengthAndItsNumber) {
    std::string allHigh;
    for (int b = 128; b < 256; ++b) allHigh += static_cast<char>(b);
    const struct {
        const char* name;
        std::string label;
        std::string stored; // what the cell keeps
    } cases[] = {
        {"300 characters", std::string(300, 'n'), std::string(255, 'n')},
        {"every code above 127", allHigh, allHigh},
        {"the bytes CR LF side by side", "a\r\nb", "ab"},
        {"CR LF twice over", "\r\r\n\nx", "x"},
        {"a lone CR and a lone LF", "a\rb\nc", "a\rb\nc"},
        {"empty", "", ""},
        {"a bar and a backslash", "|\\", "|\\"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Session s;
        s.Dimensions("3", "3");
        for (int col = 0; col < 3; ++col)
            for (int row = 0; row < 3; ++row) s.m.StringGrid1.SetCell(col, row, c.label);
        EXPECT_EQ(s.m.StringGrid1.Cell(1, 1), c.stored);
        s.Permute();
        EXPECT_EQ(s.m.StringGrid2.Cell(2, 2), c.stored);
        s.composer.Button1Click();
        s.Compose();
        EXPECT_EQ(s.composer.OpenCount, 0);
        EXPECT_EQ(s.Consistent(), "");
        // The proof's numbers are the lines' indices.
        for (int i = 1; i <= s.composer.StepCount; ++i) EXPECT_EQ(s.composer.Memo1.Get(i).rfind(std::to_string(i) + ".", 0), 0u);
        s.composer.Button2Click();
        s.composer.Button3Click();
        for (int col = 1; col < s.composer.GridSize; ++col)
            for (int row = 1; row < s.composer.GridSize; ++row) s.composer.StringGrid3MouseUp(MouseButton::Left, {}, col, row);
        EXPECT_EQ(s.composer.Edit3.Text, "0");
        EXPECT_EQ(s.Consistent(), "");
        s.solver.Button1Click();
        s.solver.StringGrid3MouseUp(MouseButton::Left, {false, false, true}, 1, 1);
        s.solver.StringGrid3MouseUp(MouseButton::Left, {}, 1, 1);
        s.solver.Edit6.Text = "";
        EXPECT_EQ(ErrorOf([&] { s.solver.Button3Click(); }), "Cannot create file ");
        s.m.Button4Click();
        EXPECT_EQ(s.Consistent(), "");
        for (int i = 1; i <= s.solver.StepCount - 4; ++i) EXPECT_EQ(s.solver.Memo1.Get(i).rfind(std::to_string(i) + ".", 0), 0u);
    }
}

// Typing into the log panes between moves -----------------------------------------------------------

TEST(TypedPaneText, MovesGoOnAndAStartPutsThePaneRight) {
    // What a person does to a pane, as the view hands it on: lines first..last replaced.
    using Edit = std::function<void(LogPane&)>;
    const auto atEnd = [](std::vector<std::string> typed) {
        return [typed](LogPane& pane) {
            const int last = static_cast<int>(pane.Lines().size()) - 1;
            std::vector<std::string> lines = typed;
            lines[0] = pane.Lines().back() + lines[0];
            pane.ReplaceLines(last, last, lines);
        };
    };
    const struct {
        const char* name;
        Edit edit;
    } cases[] = {
        {"a note at the end", atEnd({"note"})},
        {"a note and a line break at the end", atEnd({"note", ""})},
        {"line breaks only", atEnd({"", "", ""})},
        {"a line of 300 characters", atEnd({std::string(300, 'w'), ""})},
        {"the bytes CR LF", atEnd({"x\r\ny"})},
        {"a lone CR", atEnd({"\r"})},
        {"inside the first line", [](LogPane& pane) { pane.ReplaceLines(0, 0, {"in" + pane.Lines()[0]}); }},
        {"a line break inside the first line", [](LogPane& pane) { pane.ReplaceLines(0, 0, {"", pane.Lines()[0]}); }},
        {"everything deleted",
         [](LogPane& pane) { pane.ReplaceLines(0, static_cast<int>(pane.Lines().size()) - 1, {""}); }},
    };
    for (const auto& c : cases)
        for (int window = 0; window < 3; ++window) {
            SCOPED_TRACE(testing::Message() << c.name << " in pane " << window);
            Session s;
            s.Dimensions("4", "3");
            s.Permute();
            s.composer.Button1Click();
            s.solver.Button1Click();
            LogPane& pane = window == 0 ? s.m.Memo1 : window == 1 ? s.composer.Memo1 : s.solver.Memo1;
            c.edit(pane);
            // Moves on every window, each of them after another bit of typing.
            const std::vector<std::function<void()>> moves = {
                [&] { s.Compose(); },
                [&] { s.composer.Button3Click(); },
                [&] { s.composer.Button2Click(); },
                [&] { s.solver.StringGrid3MouseUp(MouseButton::Left, {false, false, true}, 1, 1); },
                [&] { s.solver.StringGrid3MouseUp(MouseButton::Left, {}, 1, 1); },
                [&] { s.solver.StringGrid3MouseUp(MouseButton::Right, {false, true, false}, 2, 2); },
                [&] { s.m.Button4Click(); },
            };
            for (const auto& move : moves) {
                EXPECT_EQ(ErrorOf(move), "(no error)");
                c.edit(pane);
            }
            // Lines longer than 255 characters are the person's own, never the program's.
            for (const std::string& line : pane.Lines()) {
                if (line.size() > MaxTextLength) {
                    EXPECT_EQ(line, std::string(300, 'w'));
                }
            }
            EXPECT_EQ(s.composer.OpenCount, 0);
            // A start clears the pane and numbers from 1 again.
            s.composer.Button1Click();
            s.solver.Button1Click();
            s.Permute();
            EXPECT_EQ(s.m.Memo1.Count(), 4 + 3 + 2);
            EXPECT_EQ(s.composer.Memo1.Text(), "  \r\n");
            EXPECT_EQ(s.solver.Memo1.Text(), "DOKAZ\r\n");
            s.Compose();
            s.solver.StringGrid3MouseUp(MouseButton::Left, {false, true, false}, 1, 1);
            EXPECT_EQ(s.solver.Memo1.Get(1).rfind("1. ", 0), 0u);
            EXPECT_EQ(s.Consistent(), "");
        }
}

// Save paths -------------------------------------------------------------------------------------

class BadSavePaths : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir_.empty());
        ASSERT_EQ(::mkdir((dir_ + "/folder").c_str(), 0700), 0);
        std::ofstream(dir_ + "/readonly.txt", std::ios::binary) << "kept\r\n";
        ASSERT_EQ(::chmod((dir_ + "/readonly.txt").c_str(), 0444), 0);
    }
    std::set<std::string> Listing() const { return test_support::FolderListing(dir_); }

    test_support::TempDir temp_;
    const std::string dir_ = temp_.path();
};

TEST_F(BadSavePaths, EachGetsItsMessageAndNoEarlierFileIsLost) {
    const struct {
        const char* name;
        std::string path;
        const char* message; // followed by the path
    } cases[] = {
        {"empty", "", "Cannot create file "},
        {"a folder", dir_ + "/folder", "Cannot create file "},
        {"in a missing folder", dir_ + "/missing/n1.txt", "Cannot create file "},
        {"in a missing folder, backslashes", dir_ + "\\missing\\n1.txt", "Cannot create file "},
        {"a read-only file", dir_ + "/readonly.txt", "Cannot create file "},
        {"a full device", "/dev/full", "Cannot write file "},
        {"4096 characters", dir_ + "/" + std::string(4096 - dir_.size() - 1, 'p'), "Cannot create file "},
        {"a line break", dir_ + "/line\nbreak.txt", "Cannot create file "},
    };
    const std::string earlier = dir_ + "/earlier.txt";
    struct stat st {};
    const bool deviceFull = ::stat("/dev/full", &st) == 0 && S_ISCHR(st.st_mode);
    for (const auto& c : cases)
        for (const bool solverSave : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (solverSave ? ", solver" : ", main window"));
            if (c.path == "/dev/full" && !deviceFull) continue;
            Session s;
            s.WholeRoad();
            LogPane& pane = solverSave ? s.solver.Memo1 : s.m.Memo1;
            std::string& path = solverSave ? s.solver.Edit6.Text : s.m.Edit3.Text;
            const auto save = [&] { solverSave ? s.solver.Button3Click() : s.m.Button1Click(); };
            path = earlier;
            save();
            const std::string saved = ReadFile(earlier);
            ASSERT_EQ(saved, pane.Text());
            const std::set<std::string> before = Listing();

            path = c.path;
            const std::string kept = pane.Text();
            EXPECT_EQ(ErrorOf(save), c.message + c.path);
            // The main pane is unchanged; the solver's keeps the listing it added before saving.
            if (solverSave) {
                EXPECT_EQ(pane.Text().substr(0, kept.size()), kept);
            } else {
                EXPECT_EQ(pane.Text(), kept);
            }
            EXPECT_EQ(ReadFile(earlier), saved);
            EXPECT_EQ(ReadFile(dir_ + "/readonly.txt"), "kept\r\n");
            EXPECT_EQ(Listing(), before);
            EXPECT_EQ(s.Consistent(), "");

            // The program goes on: the next save replaces the earlier file.
            path = earlier;
            EXPECT_EQ(ErrorOf(save), "(no error)");
            EXPECT_EQ(ReadFile(earlier), pane.Text());
        }
}

// A disk that fills up while the report is written: the save fails with "Cannot write file"
// and the earlier file stays whole. The full disk is a limit on the size of files written, set
// in a child process.
TEST_F(BadSavePaths, ADiskThatFillsUpLeavesTheEarlierFileWhole) {
    const std::string earlier = dir_ + "/n1.txt";
    std::ofstream(earlier, std::ios::binary) << "the earlier report\r\n";
    const std::string ended = limited_child::Run(
        [&] {
            ::signal(SIGXFSZ, SIG_IGN);
            Session s;
            s.WholeRoad();
            for (int i = 0; i < 10; ++i) s.m.Button4Click(); // a report longer than the disk takes
            s.m.Edit3.Text = earlier;
            const std::string error = ErrorOf([&] { s.m.Button1Click(); });
            return error == "Cannot write file " + earlier && s.Consistent().empty() ? 0 : 1;
        },
        {.fileSize = 1000});
    EXPECT_EQ(ended, "exit 0") << "the save did not fail with \"Cannot write file\"";
    EXPECT_EQ(ReadFile(earlier), "the earlier report\r\n");
    EXPECT_EQ(Listing(), (std::set<std::string>{"folder", "n1.txt", "readonly.txt"}));
}

// Through the real windows ------------------------------------------------------------------------

#ifdef LOGICGRID_SCRIPT

// What only the windows can show: a digit and labels that code page 1250 lacks, the stand-ins of
// the bytes CR and LF typed into a label and into a log pane, and save paths typed with them.
TEST_F(BadSavePaths, TheWindowsTakeTheSameBadInput) {
    struct stat st {};
    if (::stat("/dev/full", &st) != 0) GTEST_SKIP() << "no /dev/full";
    const std::string longPath = dir_ + "/" + std::string(4096 - dir_.size() - 1, 'p');
    const std::string script =
        "set main.Edit1 \u0663\n"
        "click main.dimenzije\n"
        "set main.Edit1 3\n"
        "set main.Edit2 2\n"
        "click main.dimenzije\n"
        "click main.Button2\n"
        "type main.StringGrid2 0 0 \u03a9\u4e2d\U0001f600\u010d\n"
        "type main.StringGrid2 0 1 a\\x0d\\x0ab\n"
        "dump main.StringGrid2\n"
        "click composer.Button1\n"
        "release composer 1 2 left -\n"
        "dump composer.state\n"
        "type composer.Memo1 \\x0d\n"
        "type composer.Memo1 \\x0a\n"
        "release composer 3 1 left -\n"
        "dump composer.Memo1\n"
        "set main.Edit3 " + dir_ + "/line\\x0abreak.txt\n"
        "click main.Button1\n"
        "set main.Edit3 " + longPath + "\n"
        "click main.Button1\n"
        "set main.Edit3 /dev/full\n"
        "click main.Button1\n"
        "set main.Edit3 " + dir_ + "/readonly.txt\n"
        "click main.Button1\n";
    std::ofstream(dir_ + "/bad.script", std::ios::binary) << script;
    const test_support::DriverRun run =
        test_support::RunDriver(LOGICGRID_SCRIPT, dir_ + "/bad.script", dir_ + "/bad.out", dir_ + "/bad.err");
    const std::string& out = run.out;
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string expected =
        "message: '?' is not a valid integer value\n"
        "== main.StringGrid2\n"
        "cols=3 rows=2 enabled=true editable=true\n"
        "0:???\\xe8||\n"
        "1:ab||\n"
        "== composer.state\n"
        "AttrCount=3\nRecCount=2\nGridSize=5\nCellHeight=54\nCellWidth=92\nOpenCount=8\nStepCount=4\nListNo=0\n"
        "GridChanged=false\nListingMode=false\nClickCol=1\nClickRow=2\n"
        "== composer.Memo1\n"
        "|  \n"
        "|1.  NE(ab,)- IZBRANO;\n"
        "|2.  da(ab,)- IZPELJAVA da;\n"
        "|3.  ne(???\\xe8,)- IZPELJAVA ne;\n"
        "|4.  da(???\\xe8,)- IZPELJAVA da;\n";
    EXPECT_EQ(out.substr(0, expected.size()), expected);
    // The typed stand-ins of CR and LF made one more line break: the next pick's text fills the
    // line it made, and every later number stands one line below its text, as typing does.
    const std::string after = "| DA(???\\xe8,)- IZBRANO;\n|5.  ne(ab,)- izpel. ne;\n";
    EXPECT_EQ(out.substr(expected.size(), after.size()), after) << out;
    for (const std::string& message :
         {"message: Cannot create file " + dir_ + "/line\\x0abreak.txt\n", "message: Cannot create file " + longPath + "\n",
          std::string("message: Cannot write file /dev/full\n"), "message: Cannot create file " + dir_ + "/readonly.txt\n"})
        EXPECT_NE(out.find(message), std::string::npos) << message;
    EXPECT_EQ(ReadFile(dir_ + "/readonly.txt"), "kept\r\n");
}

#endif

} // namespace
