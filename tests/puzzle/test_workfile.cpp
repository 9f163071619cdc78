// Work files and undo: random sessions saved and read back, every code page 1250 byte, files that
// must be refused, and undo and redo of the composer's and the solver's actions; then the same
// through the real windows in separate processes of the script driver.
#include "session_generator.h"

#include "files/Cp1250Utf8.h"
#include "dump/Dump.h"
#include "puzzle/Attributes.h"
#include "puzzle/State.h"
#include "puzzle/Undo.h"
#include "workfile/WorkFile.h"
#include "program_state.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>

using namespace session;
using test_support::Difference;
using test_support::DriverRun;
using test_support::Everything;
using test_support::TempDir;
using test_support::parts::Grid;
using test_support::parts::Pane;
using Problem = files::WorkFileError::Kind;

namespace {

// A small started puzzle: 3 x 3, the composer started with two picks, the solver started with the
// clues transferred.
std::unique_ptr<puzzle::Program> StartedPuzzle() {
    auto p = std::make_unique<puzzle::Program>();
    p->Mainform.Edit1.Text = "3";
    p->Mainform.Edit2.Text = "3";
    p->Mainform.dimenzijeClick();
    p->Form2.Button1Click();
    p->Form2.StringGrid3MouseUp(puzzle::MouseButton::Left, {}, 2, 1);
    p->Form2.StringGrid3MouseUp(puzzle::MouseButton::Left, {}, 3, 4);
    p->Form3.Button1Click();
    p->Form3.Button2Click();
    return p;
}

// The first cell of the composer's triangle that is still open, or (0, 0).
std::pair<int, int> OpenCell(const puzzle::TForm2& f) {
    for (int r = 1; r < f.GridSize; ++r)
        for (int c = 1; c < f.GridSize; ++c) {
            const std::string& m = f.StringGrid3.Cell(c, r);
            if ((m == " " || m == "Y") && (c - 1) / f.RecCount + (r - 1) / f.RecCount <= f.AttrCount - 2) return {c, r};
        }
    return {0, 0};
}

// The work file -----------------------------------------------------------------------------------

// Random sessions over all three windows: at many points the saved file, read into a fresh
// program and into one that holds other work, gives every member back.
TEST(WorkFile, RandomSessionsComeBackWhole) {
    const TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    PrepareFolder(dir.path());
    Options options;
    options.actions = 240;
    options.longBurst = 0;
    auto other = StartedPuzzle();
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        Runner runner(dir.path());
        const std::vector<Action> list = Generator(seed, options).Session();
        for (std::size_t i = 0; i < list.size(); ++i) {
            runner.Step(list[i]);
            if (i % 40 != 39) continue;
            const std::string bytes = files::WriteWork(runner.program());
            auto fresh = std::make_unique<puzzle::Program>();
            ASSERT_NO_THROW(files::ReadWork(bytes, *fresh)) << "seed " << seed << ", action " << i;
            ASSERT_EQ(Difference(Everything(*fresh), Everything(runner.program())), "") << "seed " << seed << ", action " << i;
            EXPECT_EQ(files::WriteWork(*fresh), bytes);
            puzzle::AssignState(*other, *fresh);
            ASSERT_EQ(Difference(Everything(*other), Everything(runner.program())), "") << "seed " << seed << ", action " << i;
        }
    }
}

// The composer window's last "preveri" goes with the work.
TEST(WorkFile, TheLastCheckComesBack) {
    auto p = StartedPuzzle();
    puzzle::ComposerCheckState check;
    check.Check(p->Form2);
    ASSERT_TRUE(check.checked);
    check.last.redundant = {{2, 1}, {3, 4}};
    check.last.differing = {{1, 2}};
    const std::string bytes = files::WriteWork(*p, &check);
    auto back = std::make_unique<puzzle::Program>();
    puzzle::ComposerCheckState read;
    files::ReadWork(bytes, *back, &read);
    EXPECT_TRUE(puzzle::SameCheck(read, check));
    files::ReadWork(files::WriteWork(*p), *back, &read);
    EXPECT_TRUE(puzzle::SameCheck(read, puzzle::ComposerCheckState{})) << "none given: none saved";
}

// The clues that "prenos" brought, which the solver's help judges the marks by, come back with the
// work and with an undo: the two "NE" picks of the small puzzle.
TEST(WorkFile, TheTransferredCluesComeBackAndUndoRestoresThem) {
    auto p = StartedPuzzle();
    const std::vector<engine::Clue> picks = {{2, 1, engine::Mark::No}, {3, 4, engine::Mark::No}};
    ASSERT_TRUE(p->Form3.CluesTransferred);
    ASSERT_EQ(p->Form3.Clues, picks);
    auto back = std::make_unique<puzzle::Program>();
    files::ReadWork(files::WriteWork(*p), *back);
    EXPECT_TRUE(back->Form3.CluesTransferred);
    EXPECT_EQ(back->Form3.Clues, picks);

    puzzle::UndoHistory history;
    history.Begin(*p);
    p->Form3.Button1Click(); // "zacni" drops them
    history.Commit(*p, puzzle::UndoHistory::Solver);
    ASSERT_FALSE(p->Form3.CluesTransferred);
    history.Undo(puzzle::UndoHistory::Solver);
    EXPECT_TRUE(p->Form3.CluesTransferred);
    EXPECT_EQ(p->Form3.Clues, picks);
}

// The attributes' names and numbers: a file that holds them is version 2 and gives them back, and
// an undo of the step that set them takes them back.
TEST(WorkFile, NamesAndNumbersComeBackInVersion2) {
    using nlohmann::json;
    auto p = StartedPuzzle();
    const std::vector<std::string> names = {"oseba", "\x8aport", ""}; // "Šport"; the third unnamed
    const std::vector<std::vector<std::int64_t>> numbers = {{}, {-1000000000, 0, 1000000000}, {}};
    puzzle::UndoHistory history;
    history.Begin(*p);
    p->Mainform.AttrNames = names;
    p->Mainform.AttrNumbers = numbers;
    ASSERT_TRUE(history.Commit(*p, puzzle::UndoHistory::Composer));

    const std::string bytes = files::WriteWork(*p);
    const json j = json::parse(bytes);
    EXPECT_EQ(j["version"], 2);
    EXPECT_EQ(j["main"]["AttrNames"], json({"oseba", "\xc5\xa0port", ""}));
    EXPECT_EQ(j["main"]["AttrNumbers"], json({json::array(), {-1000000000, 0, 1000000000}, json::array()}));
    auto back = std::make_unique<puzzle::Program>();
    files::ReadWork(bytes, *back);
    EXPECT_EQ(back->Mainform.AttrNames, names);
    EXPECT_EQ(back->Mainform.AttrNumbers, numbers);
    EXPECT_EQ(files::WriteWork(*back), bytes);

    // Names alone: no numbers in the file, still version 2.
    p->Mainform.AttrNumbers.clear();
    const json namesOnly = json::parse(files::WriteWork(*p));
    EXPECT_EQ(namesOnly["version"], 2);
    EXPECT_FALSE(namesOnly["main"].contains("AttrNumbers"));

    history.Undo(puzzle::UndoHistory::Composer);
    EXPECT_TRUE(p->Mainform.AttrNames.empty());
    EXPECT_TRUE(p->Mainform.AttrNumbers.empty());
    history.Redo(puzzle::UndoHistory::Composer);
    EXPECT_EQ(p->Mainform.AttrNames, names);
    EXPECT_EQ(p->Mainform.AttrNumbers, numbers);
}

// The attribute dialog's puzzle is the label table's, and "dimenzije" with other counts keeps
// only the names and numbers that still fit (names: the same A; numbers: the same A and R).
TEST(Attributes, OtherCountsDropWhatNoLongerFits) {
    auto p = StartedPuzzle(); // 3 x 3
    puzzle::MainForm& m = p->Mainform;
    m.LabelTable().SetCell(1, 2, "$35");
    const engine::Puzzle puzzle = puzzle::LabelledPuzzle(m);
    EXPECT_EQ(puzzle.attributes, 3);
    EXPECT_EQ(puzzle.records, 3);
    ASSERT_EQ(puzzle.labels.size(), 3u);
    EXPECT_EQ(puzzle.labels[1], (std::vector<std::string>{m.LabelTable().Cell(1, 0), m.LabelTable().Cell(1, 1), "$35"}));
    const std::vector<std::string> names = {"a", "b", "c"};
    const auto redo = [&](const char* a, const char* r) {
        m.AttrNames = names;
        m.AttrNumbers = {{}, {1, 2, 3}, {}};
        m.TypeCounts(a, r);
        m.dimenzijeClick();
        puzzle::DropUnfittingAttributes(m);
    };
    redo("3", "3");
    EXPECT_EQ(m.AttrNames, names);
    EXPECT_EQ(m.AttrNumbers.size(), 3u);
    redo("3", "4");
    EXPECT_EQ(m.AttrNames, names) << "the names still fit";
    EXPECT_TRUE(m.AttrNumbers.empty());
    redo("4", "3");
    EXPECT_TRUE(m.AttrNames.empty());
    EXPECT_TRUE(m.AttrNumbers.empty());
    m.AttrNumbers = {{}, {}, {}, {}};
    puzzle::DropUnfittingAttributes(m);
    EXPECT_EQ(m.AttrNumbers.size(), 4u) << "attributes without numbers fit any R";
}

// A work without names and numbers is the version 1 file it always was; a version 1 file opens as
// before, fields that only version 2 knows ignored, and saves again byte for byte.
TEST(WorkFile, WorkWithoutNamesStaysVersion1) {
    using nlohmann::json;
    auto p = StartedPuzzle();
    const std::string bytes = files::WriteWork(*p);
    json j = json::parse(bytes);
    EXPECT_EQ(j["version"], 1);
    EXPECT_FALSE(j["main"].contains("AttrNames"));
    EXPECT_FALSE(j["main"].contains("AttrNumbers"));
    auto back = std::make_unique<puzzle::Program>();
    files::ReadWork(bytes, *back);
    EXPECT_EQ(files::WriteWork(*back), bytes);

    j["main"]["AttrNames"] = {"a", "b", "c"};
    j["main"]["AttrNumbers"] = {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}};
    auto ignored = std::make_unique<puzzle::Program>();
    files::ReadWork(j.dump(), *ignored);
    EXPECT_TRUE(ignored->Mainform.AttrNames.empty());
    EXPECT_TRUE(ignored->Mainform.AttrNumbers.empty());
    EXPECT_EQ(files::WriteWork(*ignored), bytes);
}

// Every byte in every kind of text, the undefined ones and the controls too; the file itself is
// UTF-8 text, the undefined bytes as the characters of their numbers.
TEST(WorkFile, EveryCodePage1250ByteRoundTrips) {
    auto p = StartedPuzzle();
    std::string all;
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    all = std::string(1, '\0') + all;
    p->Mainform.Edit3.Text = all;
    p->Form3.LevelStars = " **";
    p->Mainform.StringGrid1.SetCell(1, 1, all.substr(0, 200));
    p->Mainform.StringGrid1.SetCell(1000, 3, all.substr(128)); // far outside the shown table
    p->Form2.Memo1.ReplaceTail(1, {all.substr(0, 13) + "x\r", "\nnext", all.substr(14), "unterminated"});
    const std::string bytes = files::WriteWork(*p);
    EXPECT_TRUE(nlohmann::json::accept(bytes));
    EXPECT_NE(bytes.find("\xc2\x81"), std::string::npos);
    EXPECT_NE(bytes.find("\xc5\xbe"), std::string::npos); // 0x9E, z with caron
    auto back = std::make_unique<puzzle::Program>();
    files::ReadWork(bytes, *back);
    EXPECT_EQ(back->Mainform.Edit3.Text, all);
    EXPECT_EQ(back->Mainform.StringGrid1.Cell(1000, 3), all.substr(128));
    EXPECT_EQ(back->Form2.Memo1.Lines(), p->Form2.Memo1.Lines());
    EXPECT_EQ(Difference(Everything(*back), Everything(*p)), "");
}

TEST(WorkFile, TextsOutsideTheCodePageAreRefused) {
    std::string bytes;
    EXPECT_TRUE(files::Utf8ToCp1250("\xc4\x8d\xe2\x82\xac\xc2\x81", bytes));
    EXPECT_EQ(bytes, "\xe8\x80\x81");
    for (const char* bad : {"\xe4\xb8\xad", "\xc2\x80", "\xc3", "\xc0\xaf", "\xf0\x9f\x98\x80", "\x80"})
        EXPECT_FALSE(files::Utf8ToCp1250(bad, bytes)) << dump::Escape(bad);
}

// Each row spoils a good file one way; reading it must name the problem and where it lies.
// Faults of the text itself: the kind, the line, and a newer version as the file writes it,
// however large or however written.
TEST(WorkFile, FaultsOfTheTextNameTheirLineAndNewerVersionsTheirNumber) {
    const std::string good = files::WriteWork(*StartedPuzzle());
    const int last = static_cast<int>(std::count(good.begin(), good.end(), '\n'));
    const std::string head = "{\n\"format\": \"logicgrid-work\",\n\"version\": ";
    const struct {
        const char* what;
        std::string bytes;
        Problem kind;
        int line;
        std::string version;
    } cases[] = {
        {"a number beyond a double in an ignored field", head + "1,\n\"x\": [1e400]}", Problem::NotJson, 4, ""},
        {"a negative one", head + "1,\n\n\"x\": -1e999}", Problem::NotJson, 5, ""},
        {"a NUL byte and garbage after a whole file", good + std::string("\0{}", 3), Problem::NulByte, last + 1, ""},
        {"a NUL byte inside", head + std::string("1,\n\0\"x\": 1}", 11), Problem::NulByte, 4, ""},
        {"the second half zeros", good.substr(0, good.size() / 2) + std::string(good.size() / 2 + 1, '\0'),
         Problem::CutShort, 0, ""},
        {"nesting 50000 deep", head + "1,\n\"x\": " + std::string(50000, '[') + std::string(50000, ']') + "}",
         Problem::TooDeep, 4, ""},
        {"version 2^63", head + "9223372036854775808}", Problem::NewerVersion, 0, "9223372036854775808"},
        {"version 2^64-1", head + "18446744073709551615}", Problem::NewerVersion, 0, "18446744073709551615"},
        {"version 3.0", head + "3.0}", Problem::NewerVersion, 0, "3.0"},
        {"version 1.0", head + "1.0}", Problem::NotWorkFile, 0, ""},
    };
    for (const auto& c : cases) {
        auto into = std::make_unique<puzzle::Program>();
        try {
            files::ReadWork(c.bytes, *into);
            ADD_FAILURE() << c.what << ": read without complaint";
        } catch (const files::WorkFileError& e) {
            EXPECT_EQ(static_cast<int>(e.kind), static_cast<int>(c.kind)) << c.what;
            if (c.line != 0) {
                EXPECT_EQ(e.line, c.line) << c.what;
            }
            EXPECT_EQ(e.version, c.version) << c.what;
        }
    }
}

TEST(WorkFile, BrokenFilesNameTheProblem) {
    using nlohmann::json;
    const std::string good = files::WriteWork(*StartedPuzzle());
    const auto edit = [&](const std::function<void(json&)>& change) {
        json j = json::parse(good);
        change(j);
        return j.dump();
    };
    // A version 2 file with names and numbers (the second attribute ordered), then the change.
    const auto version2 = [](std::function<void(json&)> change) {
        return [change](json& j) {
            j["version"] = 2;
            j["main"]["AttrNames"] = {"a", "b", "c"};
            j["main"]["AttrNumbers"] = {json::array(), {25, 30, 35}, json::array()};
            change(j);
        };
    };
    struct Case {
        const char* what;
        std::string bytes;
        Problem kind;
        std::string where;
    };
    const std::vector<Case> cases = {
        {"empty", "", Problem::Empty, ""},
        {"blank", " \r\n\t", Problem::Empty, ""},
        {"cut short", good.substr(0, good.size() / 2), Problem::CutShort, ""},
        {"cut at the last brace", good.substr(0, good.rfind('}')), Problem::CutShort, ""},
        {"noise", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), Problem::NotJson, ""},
        {"a log file", "RESITEV: \r\n1. A, D, G, \r\n", Problem::NotJson, ""},
        {"another JSON", "[1, 2, 3]", Problem::NotWorkFile, ""},
        {"another format", edit([](json& j) { j["format"] = "other"; }), Problem::NotWorkFile, ""},
        {"version as text", edit([](json& j) { j["version"] = "1"; }), Problem::NotWorkFile, "version"},
        {"newer version", edit([](json& j) { j["version"] = 3; }), Problem::NewerVersion, "version"},
        {"missing window", edit([](json& j) { j.erase("solver"); }), Problem::Missing, "solver"},
        {"missing counter", edit([](json& j) { j["solver"].erase("StepCount"); }), Problem::Missing, "solver.StepCount"},
        {"missing cell list", edit([](json& j) { j["main"]["StringGrid1"].erase("cells"); }), Problem::Missing,
         "main.StringGrid1.cells"},
        {"count as text", edit([](json& j) { j["main"]["AttrCount"] = "3"; }), Problem::WrongType, "main.AttrCount"},
        {"count beyond 16 bits", edit([](json& j) { j["main"]["AttrCount"] = 40000; }), Problem::OutOfRange, "main.AttrCount"},
        {"count beyond 64 bits", edit([](json& j) { j["main"]["RecCount"] = 18446744073709551615ull; }), Problem::OutOfRange,
         "main.RecCount"},
        {"too many attributes", edit([](json& j) { j["main"]["AttrCount"] = 8; }), Problem::OutOfRange, "main.AttrCount"},
        {"open count too high", edit([](json& j) { j["composer"]["OpenCount"] = 28; }), Problem::OutOfRange,
         "composer.OpenCount"},
        {"grid size against A and R", edit([](json& j) { j["composer"]["GridSize"] = 8; }), Problem::GridSize,
         "composer.GridSize"},
        {"logic grid too small", edit([](json& j) { j["solver"]["StringGrid3"]["cols"] = 6; }), Problem::GridSize,
         "solver.StringGrid3"},
        {"value table against A", edit([](json& j) { j["main"]["StringGrid1"]["cols"] = 5; }), Problem::GridSize,
         "main.StringGrid1"},
        {"PermTable row repeats", edit([](json& j) { j["main"]["PermTable"][1][2] = 0; }), Problem::Permutation,
         "main.PermTable[1]"},
        {"PermTable entry too big", edit([](json& j) { j["main"]["PermTable"][7][0] = 9; }), Problem::Permutation,
         "main.PermTable[7]"},
        {"PermTable row short", edit([](json& j) { j["main"]["PermTable"][0].erase(9); }), Problem::OutOfRange,
         "main.PermTable[0]"},
        {"cell holds no mark", edit([](json& j) { j["composer"]["StringGrid3"]["cells"].push_back({2, 2, "XX"}); }),
         Problem::NotAMark, "composer.StringGrid3 (2,2)"},
        {"MarkCopy holds no mark", edit([](json& j) { j["solver"]["MarkCopy"][3][4] = "zz"; }), Problem::NotAMark,
         "solver.MarkCopy[3][4]"},
        {"MarkLevel too deep", edit([](json& j) { j["solver"]["MarkLevel"][0][0] = 31; }), Problem::OutOfRange,
         "solver.MarkLevel[0][0]"},
        {"stack top against level", edit([](json& j) { j["solver"]["AssumeTop"] = 1; }), Problem::Inconsistent,
         "solver.AssumeTop"},
        {"cell beyond the grid", edit([](json& j) { j["main"]["StringGrid2"]["cells"].push_back({1024, 0, "a"}); }),
         Problem::OutOfRange, "main.StringGrid2.cells[" + std::to_string(json::parse(good)["main"]["StringGrid2"]["cells"].size()) + "]"},
        {"text outside the code page", edit([](json& j) { j["main"]["Edit1"]["text"] = "\xe4\xb8\xad"; }), Problem::BadText,
         "main.Edit1.text"},
        {"pane without lines", edit([](json& j) { j["main"]["Memo1"] = json::array(); }), Problem::OutOfRange, "main.Memo1"},
        {"pane line with a line break", edit([](json& j) { j["main"]["Memo1"][0] = "a\r\nb"; }), Problem::Inconsistent,
         "main.Memo1[0]"},
        {"main window hidden", edit([](json& j) { j["main"]["Form"]["visible"] = false; }), Problem::Inconsistent,
         "main.Form.visible"},
        {"live count beyond two", edit([](json& j) { j["composerCheck"]["liveCount"] = 3; }), Problem::OutOfRange,
         "composerCheck.liveCount"},
        {"check cell outside the grid", edit([](json& j) { j["composerCheck"]["redundant"].push_back({0, 5}); }),
         Problem::OutOfRange, "composerCheck.redundant[0]"},
        {"colour beyond RGB", edit([](json& j) { j["solver"]["Edit3"]["color"] = 0x1000000; }), Problem::OutOfRange,
         "solver.Edit3.color"},
        // Version 2's names and numbers, against the counts (3 x 3) and against each other.
        {"a name short", edit(version2([](json& j) { j["main"]["AttrNames"].erase(2); })), Problem::Inconsistent,
         "main.AttrNames"},
        {"numbers of two attributes only", edit(version2([](json& j) { j["main"]["AttrNumbers"].erase(2); })),
         Problem::Inconsistent, "main.AttrNumbers"},
        {"a value without a number", edit(version2([](json& j) { j["main"]["AttrNumbers"][1].erase(2); })),
         Problem::Inconsistent, "main.AttrNumbers[1]"},
        {"a number repeated", edit(version2([](json& j) { j["main"]["AttrNumbers"][1][2] = 25; })),
         Problem::Inconsistent, "main.AttrNumbers[1]"},
        {"a number beyond 10^9", edit(version2([](json& j) { j["main"]["AttrNumbers"][1][0] = 1000000001; })),
         Problem::OutOfRange, "main.AttrNumbers[1][0]"},
        {"a number as text", edit(version2([](json& j) { j["main"]["AttrNumbers"][1][0] = "25"; })),
         Problem::WrongType, "main.AttrNumbers[1][0]"},
        {"a name outside the code page", edit(version2([](json& j) { j["main"]["AttrNames"][0] = "\xe4\xb8\xad"; })),
         Problem::BadText, "main.AttrNames[0]"},
        {"names before the counts", edit(version2([](json& j) {
             j["main"]["AttrCount"] = 0;
             j["main"]["RecCount"] = 0;
         })),
         Problem::Inconsistent, "main.AttrNames"},
    };
    for (const Case& c : cases) {
        auto into = std::make_unique<puzzle::Program>();
        try {
            files::ReadWork(c.bytes, *into);
            ADD_FAILURE() << c.what << ": read without complaint";
        } catch (const files::WorkFileError& e) {
            EXPECT_EQ(static_cast<int>(e.kind), static_cast<int>(c.kind)) << c.what << " (" << e.where << ")";
            EXPECT_EQ(e.where, c.where) << c.what;
            if (c.kind == Problem::NewerVersion) {
                EXPECT_EQ(e.version, "3");
            }
        }
    }
    auto into = std::make_unique<puzzle::Program>();
    EXPECT_NO_THROW(files::ReadWork(good, *into));
}

// Undo ------------------------------------------------------------------------------------------------

// k picks undone one by one give the work before each pick, whole; k redos the work after each.
TEST(Undo, ComposerPicksBackAndForth) {
    auto p = std::make_unique<puzzle::Program>();
    p->Mainform.Edit1.Text = "4";
    p->Mainform.Edit2.Text = "4";
    p->Mainform.dimenzijeClick();
    p->Form2.Button1Click();
    p->Form3.Button1Click();
    puzzle::UndoHistory history;
    std::vector<std::string> states{Everything(*p)};
    const int before = p->Mainform.ComplementCount;
    for (int k = 0; k < 8; ++k) {
        const auto [c, r] = OpenCell(p->Form2);
        ASSERT_GT(c, 0);
        history.Begin(*p);
        p->Form2.StringGrid3MouseUp(puzzle::MouseButton::Left, {}, c, r);
        ASSERT_TRUE(history.Commit(*p, puzzle::UndoHistory::Composer));
        states.push_back(Everything(*p));
    }
    ASSERT_NE(p->Mainform.ComplementCount, before); // the picks reach the main window too
    for (int k = 8; k > 0; --k) {
        history.Undo(puzzle::UndoHistory::Composer);
        ASSERT_EQ(Difference(Everything(*p), states[k - 1]), "") << "after undo to pick " << k;
    }
    EXPECT_FALSE(history.CanUndo(puzzle::UndoHistory::Composer));
    for (int k = 1; k <= 8; ++k) {
        history.Redo(puzzle::UndoHistory::Composer);
        ASSERT_EQ(Difference(Everything(*p), states[k]), "") << "after redo of pick " << k;
    }
    // A new action after an undo clears what could be redone.
    history.Undo(puzzle::UndoHistory::Composer);
    ASSERT_TRUE(history.CanRedo(puzzle::UndoHistory::Composer));
    history.Begin(*p);
    const auto [c, r] = OpenCell(p->Form2);
    p->Form2.StringGrid3MouseUp(puzzle::MouseButton::Left, {}, c, r);
    ASSERT_TRUE(history.Commit(*p, puzzle::UndoHistory::Composer));
    EXPECT_FALSE(history.CanRedo(puzzle::UndoHistory::Composer));
    history.Undo(puzzle::UndoHistory::Composer);
    EXPECT_EQ(Difference(Everything(*p), states[7]), "");
}

TEST(Undo, AnActionThatChangesNothingMakesNoStep) {
    auto p = StartedPuzzle();
    puzzle::UndoHistory history;
    const auto solver = puzzle::UndoHistory::Solver;
    history.Begin(*p);
    p->Form3.Button4Click(); // "obnovi" with nothing to restore
    EXPECT_FALSE(history.Commit(*p, solver));
    EXPECT_FALSE(history.CanUndo(solver));

    // A release on a decided cell moves only the click position: no step of its own, and one undo
    // then gives the state before the mark.
    const std::string before = Everything(*p);
    history.Begin(*p);
    int col = 0, row = 0;
    for (int c = 1; c < p->Form3.GridSize && !col; ++c)
        for (int r = 1; r < p->Form3.GridSize && !col; ++r)
            if (p->Form3.StringGrid3.Cell(c, r) == " ") col = c, row = r;
    ASSERT_GT(col, 0);
    p->Form3.StringGrid3MouseUp(puzzle::MouseButton::Left, {false, true, false}, col, row);
    ASSERT_TRUE(history.Commit(*p, solver));
    ASSERT_EQ(p->Form3.StringGrid3.Cell(col, row), "NE");
    history.Begin(*p);
    p->Form3.StringGrid3MouseUp(puzzle::MouseButton::Left, {}, 0, 0);
    const std::string afterClicks = Everything(*p);
    ASSERT_TRUE(history.Commit(*p, solver));
    EXPECT_EQ(history.UndoCount(solver), 1u);
    history.Undo(solver);
    EXPECT_EQ(Difference(Everything(*p), before), "");
    history.Redo(solver);
    EXPECT_EQ(Difference(Everything(*p), afterClicks), "");
}

TEST(Undo, EachStackKeepsItsNewestSteps) {
    auto p = StartedPuzzle();
    puzzle::UndoHistory history(3);
    const auto composer = puzzle::UndoHistory::Composer;
    std::vector<std::string> states;
    for (int i = 0; i < 5; ++i) {
        states.push_back(Everything(*p));
        history.Begin(*p);
        p->Form2.Button3Click(); // "nova vrstica": one more line each time
        ASSERT_TRUE(history.Commit(*p, composer));
    }
    EXPECT_EQ(history.UndoCount(composer), 3u);
    for (int i = 0; i < 3; ++i) history.Undo(composer);
    EXPECT_FALSE(history.CanUndo(composer));
    EXPECT_EQ(Difference(Everything(*p), states[2]), "");
}

// Each window undoes its own actions: the composer's undo takes back what its pick changed and
// leaves the solver's later start as it is.
TEST(Undo, EachWindowUndoesItsOwnActions) {
    auto p = StartedPuzzle();
    puzzle::UndoHistory history;
    const std::string start = Everything(*p);
    const auto [c, r] = OpenCell(p->Form2);
    history.Begin(*p);
    p->Form2.StringGrid3MouseUp(puzzle::MouseButton::Left, {}, c, r);
    history.Commit(*p, puzzle::UndoHistory::Composer);
    history.Begin(*p);
    p->Form3.Button1Click();
    history.Commit(*p, puzzle::UndoHistory::Solver);
    const std::string solverGrid = Grid(p->Form3.StringGrid3), solverPane = Pane(p->Form3.Memo1);
    history.Undo(puzzle::UndoHistory::Composer);
    EXPECT_EQ(Grid(p->Form3.StringGrid3), solverGrid);
    EXPECT_EQ(Pane(p->Form3.Memo1), solverPane);
    history.Undo(puzzle::UndoHistory::Solver);
    EXPECT_EQ(Difference(Everything(*p), start), "");
    history.Redo(puzzle::UndoHistory::Composer);
    EXPECT_NE(Everything(*p), start);
}

// Random sessions of the composer and the solver: undoing every step in the reverse order gives
// back each state that came before it, and redoing them all the end.
TEST(Undo, RandomSessionsUndoneStepByStep) {
    const TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    PrepareFolder(dir.path());
    Options options;
    options.actions = 400;
    options.longBurst = 0;
    for (std::uint32_t seed = 21; seed <= 24; ++seed) {
        Runner runner(dir.path());
        puzzle::Program& p = runner.program();
        puzzle::UndoHistory history;
        std::vector<std::pair<puzzle::UndoHistory::Stack, std::string>> steps; // stack, state before
        for (const Action& a : Generator(seed, options).Session()) {
            const bool composer = a.op == Op::ComposerStart || a.op == Op::ComposerRelease || a.op == Op::ComposerShow ||
                                  a.op == Op::ComposerNewLine;
            const bool solver = a.op == Op::SolverStart || a.op == Op::SolverTransfer || a.op == Op::SolverRelease ||
                                a.op == Op::SolverRestore;
            if (!composer && !solver) {
                if (steps.empty()) runner.Step(a); // the work to start from
                continue;
            }
            const auto stack = composer ? puzzle::UndoHistory::Composer : puzzle::UndoHistory::Solver;
            const std::string before = Everything(p);
            const std::size_t count = history.UndoCount(stack);
            history.Begin(p);
            runner.Step(a);
            const bool changed = history.Commit(p, stack);
            if (history.UndoCount(stack) > count) steps.emplace_back(stack, before);
            else if (!changed) {
                ASSERT_EQ(Difference(Everything(p), before), "");
            }
        }
        EXPECT_GT(steps.size(), 30u) << "seed " << seed;
        const std::string end = Everything(p);
        for (std::size_t i = steps.size(); i-- > 0;) {
            history.Undo(steps[i].first);
            ASSERT_EQ(Difference(Everything(p), steps[i].second), "") << "seed " << seed << ", step " << i;
        }
        for (const auto& step : steps) history.Redo(step.first);
        ASSERT_EQ(Difference(Everything(p), end), "") << "seed " << seed;
    }
}

// Through the real windows ------------------------------------------------------------------------

#ifdef LOGICGRID_SCRIPT

// Every dump the driver has for the three windows.
std::string AllDumps() {
    std::string s;
    const auto dump = [&](const std::string& what) { s += "dump " + what + "\n"; };
    for (const char* w : {"main", "composer", "solver"}) dump(w);
    dump("composer.check");
    for (const char* c : {"state", "Edit1", "Edit2", "Edit3", "Edit4", "StringGrid1", "StringGrid2", "StringGrid3", "Memo1",
                          "dimenzije", "prin", "Button1", "Button2", "Button3", "Button4", "Button5"})
        dump(std::string("main.") + c);
    for (const char* c : {"state", "Edit1", "Edit2", "Edit3", "StringGrid1", "StringGrid2", "StringGrid3", "Memo1",
                          "Button1", "Button2", "Button3", "PRINT1", "SAVE1"})
        dump(std::string("composer.") + c);
    for (const char* c : {"state", "Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "StringGrid1",
                          "StringGrid2", "StringGrid3", "StringGrid4", "Memo1", "Button1", "Button2", "Button3",
                          "Button4", "PRINT1", "SAVE1"})
        dump(std::string("solver.") + c);
    return s;
}

DriverRun Drive(const std::string& dir, const std::string& name, const std::string& script) {
    const std::string path = dir + "/" + name + ".script", out = dir + "/" + name + ".out", err = dir + "/" + name + ".err";
    std::ofstream(path, std::ios::binary) << script;
    return test_support::RunDriver(LOGICGRID_SCRIPT, path, out, err, dir);
}

std::string Commands(const std::vector<Action>& list, std::size_t from, std::size_t to, Runner& runner) {
    std::string script;
    Outcome outcome;
    for (std::size_t i = from; i < to; ++i) {
        runner.Step(list[i], &outcome);
        for (const auto& line : outcome.script) script += line + "\n";
    }
    return script;
}

// A random session over all three windows, saved; a new process opens the file and goes on with
// the same actions as the first: both then show the same in every dump.
TEST(DriverWorkFile, SavedSessionGoesOnInANewProcess) {
    const TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    Options options;
    options.actions = 300;
    options.insidePanes = false;
    options.longBurst = 0;
    for (std::uint32_t seed = 201; seed <= 203; ++seed) {
        PrepareFolder(dir.path());
        const std::vector<Action> list = Generator(seed, options).Session();
        Runner shadow(dir.path());
        const std::string first = Commands(list, 0, 200, shadow);
        const std::string rest = Commands(list, 200, list.size(), shadow);
        // A "preveri" first (where the composer can be used), so that its result is saved too.
        const std::string save = "click composer.Check\nfile work.logicgrid\nclick main.SaveAs\n",
                          open = "file work.logicgrid\nclick main.Open\n";
        const DriverRun a = Drive(dir.path(), "a", first + save + AllDumps() + rest + AllDumps());
        ASSERT_EQ(a.status, 0) << a.err;
        const DriverRun b = Drive(dir.path(), "b", open + AllDumps() + rest + AllDumps());
        ASSERT_EQ(b.status, 0) << b.err;
        EXPECT_EQ(a.out.find("question:"), std::string::npos);
        ASSERT_GT(b.out.size(), 2000u);
        ASSERT_GE(a.out.size(), b.out.size());
        // The first process's output ends with all that the second one printed.
        const std::size_t tail = a.out.size() - b.out.size();
        EXPECT_EQ(a.out.substr(tail), b.out) << "seed " << seed;
        EXPECT_EQ(a.out.substr(tail, 8), "== main\n");
    }
}

// Files that cannot be opened: a message naming the problem, and the work, changed since it was
// saved and given up with "discard", stays as it is in every dump.
TEST(DriverWorkFile, BrokenFilesChangeNothing) {
    const TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    const std::string good = files::WriteWork(*StartedPuzzle());
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"empty.logicgrid", ""},
        {"cut.logicgrid", good.substr(0, good.size() * 2 / 3)},
        {"noise.logicgrid", "\x01\x02\xff\xfe noise"},
        {"newer.logicgrid", [&] {
             auto j = nlohmann::json::parse(good);
             j["version"] = 7;
             return j.dump();
         }()},
        {"altered.logicgrid", [&] {
             auto j = nlohmann::json::parse(good);
             j["main"]["PermTable"][0][0] = 1;
             return j.dump();
         }()},
        // Faults that once ended the program, and with it the unsaved work, or slipped through.
        {"overflow.logicgrid", good.substr(0, good.rfind('}')) + ",\n\"x\": 1e400}"},
        {"nul.logicgrid", good + std::string("\0garbage", 8)},
        {"zeros.logicgrid", good.substr(0, good.size() / 2) + std::string(good.size() - good.size() / 2, '\0')},
        {"huge-version.logicgrid", "{\"format\": \"logicgrid-work\", \"version\": 18446744073709551615}"},
        {"deep.logicgrid", std::string(50000, '[') + std::string(50000, ']')},
        {"folder.logicgrid", ""}, // made a folder below
    };
    for (const auto& [name, bytes] : bad) std::ofstream(dir.path() + "/" + name, std::ios::binary) << bytes;
    ASSERT_EQ(::unlink((dir.path() + "/folder.logicgrid").c_str()), 0);
    ASSERT_EQ(::mkdir((dir.path() + "/folder.logicgrid").c_str(), 0755), 0);
    std::string script = "set main.Edit1 3\nset main.Edit2 2\nclick main.dimenzije\nclick composer.Button1\n"
                         "release composer 2 1 left -\nfile mine.logicgrid\nclick main.SaveAs\nset main.Edit3 changed\n";
    script += AllDumps();
    for (const auto& [name, bytes] : bad) script += "answer discard\nfile " + name + "\nclick main.Open\n";
    script += "answer discard\nfile missing.logicgrid\nclick main.Open\n";
    script += AllDumps();
    const DriverRun r = Drive(dir.path(), "bad", script);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string marker = "== main\n";
    const std::size_t first = r.out.find(marker), second = r.out.find(marker, first + 1);
    ASSERT_NE(second, std::string::npos);
    const std::size_t messagesEnd = r.out.find(marker, r.out.find("message:", first));
    ASSERT_NE(messagesEnd, std::string::npos);
    const std::string before = r.out.substr(first, r.out.find("question:", first) - first);
    const std::string after = r.out.substr(messagesEnd);
    EXPECT_EQ(before, after);
    std::istringstream lines(r.out.substr(first + before.size(), messagesEnd - first - before.size()));
    std::vector<std::string> messages;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("message: ", 0) == 0) messages.push_back(line);
    ASSERT_EQ(messages.size(), bad.size() + 1) << r.out.substr(first + before.size(), 3000);
    const int goodLines = static_cast<int>(std::count(good.begin(), good.end(), '\n'));
    const std::string overflowLine = "v vrstici " + std::to_string(goodLines + 1) + " ni veljaven JSON";
    const std::string nulLine = "v vrstici " + std::to_string(goodLines + 1) + " je bajt 0";
    const char* expected[] = {"je prazna", "je odrezana", "ni delovna datoteka", "novej\\x9ae razli\\xe8ice programa (oblika 7)",
                              "main.PermTable[0] ni permutacija", overflowLine.c_str(), nulLine.c_str(), "je odrezana",
                              "(oblika 18446744073709551615)", "v vrstici 1 je gnezdenje pregloboko", "je mapa, ne datoteka",
                              "ne obstaja"};
    for (std::size_t i = 0; i < messages.size(); ++i) {
        EXPECT_NE(messages[i].find(i < bad.size() ? bad[i].first : "missing.logicgrid"), std::string::npos) << messages[i];
        EXPECT_NE(messages[i].find(expected[i]), std::string::npos) << messages[i];
        EXPECT_NE(messages[i].find("Delo je ostalo, kot je bilo."), std::string::npos) << messages[i];
    }
}

// A save that fails says so and why; the work keeps its file and stays changed, and the file
// saved before is as it was.
TEST(DriverWorkFile, AFailedSaveKeepsTheEarlierFile) {
    const TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    ASSERT_EQ(::mkdir((dir.path() + "/folder.logicgrid").c_str(), 0755), 0);
    const std::string script = "click main.dimenzije\nfile good.logicgrid\nclick main.SaveAs\n"
                               "set main.Edit3 changed\nfile folder.logicgrid\nclick main.SaveAs\n"
                               "file missing/x.logicgrid\nclick main.SaveAs\n"
                               "answer cancel\nclick main.New\ndump main.Edit3\n";
    const std::string saved = [&] {
        Drive(dir.path(), "first", "click main.dimenzije\nfile good.logicgrid\nclick main.SaveAs\n");
        return ReadFile(dir.path() + "/good.logicgrid");
    }();
    ASSERT_NE(saved.find("logicgrid-work"), std::string::npos);
    const DriverRun r = Drive(dir.path(), "save", script);
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream lines(r.out);
    std::vector<std::string> out;
    for (std::string line; std::getline(lines, line);) out.push_back(line);
    ASSERT_EQ(out.size(), 6u) << r.out;
    EXPECT_EQ(out[0], "message: Dela ni bilo mogo\\xe8e shraniti v folder.logicgrid: datoteke ni mogo\\xe8e ustvariti ("
                          "pot je mapa). Prej\\x9anja datoteka je ostala, kot je bila.");
    EXPECT_EQ(out[1], "message: Dela ni bilo mogo\\xe8e shraniti v x.logicgrid: datoteke ni mogo\\xe8e ustvariti ("
                          "mapa ne obstaja). Prej\\x9anja datoteka je ostala, kot je bila.");
    EXPECT_EQ(out[2], "question: Delo ima neshranjene spremembe. Jih \\x9eelite shraniti?") << "still changed";
    EXPECT_EQ(out[4], "text=changed");
    EXPECT_EQ(ReadFile(dir.path() + "/good.logicgrid"), saved);
    EXPECT_EQ(test_support::FolderListing(dir.path() + "/folder.logicgrid"), std::set<std::string>{});
}

// k picks in the composer, then k undos and k redos through its edit menu: every dump of every
// window after the j-th undo is the dump before the (k-j+1)-th pick, after the j-th redo the one
// after the j-th pick.
TEST(DriverUndo, ComposerPicksUndoneAndRedone) {
    const TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    auto shadow = std::make_unique<puzzle::Program>();
    shadow->Mainform.Edit1.Text = "4";
    shadow->Mainform.Edit2.Text = "3";
    shadow->Mainform.dimenzijeClick();
    shadow->Form2.Button1Click();
    std::string script = "set main.Edit1 4\nset main.Edit2 3\nclick main.dimenzije\nclick composer.Button1\n"
                         "click solver.Button1\n";
    const std::string dumps = "dump main\n" + AllDumps().substr(std::string("dump main\n").size());
    const int k = 6;
    script += "dump composer.Undo\n" + dumps;
    for (int i = 0; i < k; ++i) {
        const auto [c, r] = OpenCell(shadow->Form2);
        ASSERT_GT(c, 0);
        shadow->Form2.StringGrid3MouseUp(puzzle::MouseButton::Left, {}, c, r);
        script += "release composer " + std::to_string(c) + " " + std::to_string(r) + " left -\n" + dumps;
    }
    for (int i = 0; i < k; ++i) script += "click composer.Undo\n" + dumps;
    script += "dump composer.Undo\n";
    for (int i = 0; i < k; ++i) script += "click composer.Redo\n" + dumps;
    script += "dump composer.Redo\n";
    const DriverRun r = Drive(dir.path(), "undo", script);
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> blocks; // the output of each `dumps`
    for (std::size_t at = r.out.find("== main\n"); at != std::string::npos;) {
        const std::size_t next = r.out.find("== main\n", at + 1);
        std::string block = r.out.substr(at, next == std::string::npos ? std::string::npos : next - at);
        const std::size_t extra = block.find("== composer.Undo\n");
        if (extra != std::string::npos) block.erase(extra);
        const std::size_t extra2 = block.find("== composer.Redo\n");
        if (extra2 != std::string::npos) block.erase(extra2);
        blocks.push_back(block);
        at = next;
    }
    ASSERT_EQ(blocks.size(), static_cast<std::size_t>(3 * k + 1));
    for (int i = 0; i < k; ++i) EXPECT_NE(blocks[i], blocks[i + 1]) << "pick " << i + 1 << " changed nothing";
    for (int j = 1; j <= k; ++j) EXPECT_EQ(blocks[k + j], blocks[k - j]) << "undo " << j;
    for (int j = 1; j <= k; ++j) EXPECT_EQ(blocks[2 * k + j], blocks[j]) << "redo " << j;
    // "zacni" is an action of the composer too, and stays to be undone.
    EXPECT_EQ(r.out.substr(0, r.out.find("== main\n")), "== composer.Undo\nenabled=true\n");
    EXPECT_NE(r.out.find("== composer.Redo\nenabled=false\n"), std::string::npos);
}

#endif

} // namespace

namespace {

// The composer's relational clues: adding, changing and removing one are undo steps that give
// every member back, and a work file that holds them is version 2 and reads back byte for byte;
// clues the composer's counts or the main window's numbers do not fit are refused.
TEST(WorkFile, RelationalCluesComeBackInVersion2AndUndoRestoresThem) {
    using nlohmann::json;
    using engine::ClueKind;
    auto p = StartedPuzzle();
    const engine::PuzzleClue is{ClueKind::Is, {}, {{0, 0}, {1, 0}}, -1, 0};     // A with a
    const engine::PuzzleClue notClue{ClueKind::Not, {}, {{0, 1}, {2, 0}}, -1, 0}; // B not with 1
    const engine::PuzzleClue other{ClueKind::Is, {}, {{0, 2}, {2, 2}}, -1, 0};  // C with 3
    puzzle::UndoHistory history;
    std::vector<std::string> states{Everything(*p)};
    const std::vector<std::function<void()>> actions = {
        [&] { p->Form2.AddRelationalClue(is); },
        [&] { p->Form2.AddRelationalClue(notClue); },
        [&] { p->Form2.ChangeRelationalClue(1, other); },
        [&] { p->Form2.RemoveRelationalClue(0); },
    };
    for (const auto& action : actions) {
        history.Begin(*p);
        action();
        ASSERT_TRUE(history.Commit(*p, puzzle::UndoHistory::Composer));
        states.push_back(Everything(*p));
    }
    ASSERT_EQ(p->Form2.Relational, std::vector<engine::PuzzleClue>{other});
    for (std::size_t k = actions.size(); k > 0; --k) {
        history.Undo(puzzle::UndoHistory::Composer);
        ASSERT_EQ(Difference(Everything(*p), states[k - 1]), "") << "after undo of step " << k;
    }
    for (std::size_t k = 1; k <= actions.size(); ++k) {
        history.Redo(puzzle::UndoHistory::Composer);
        ASSERT_EQ(Difference(Everything(*p), states[k]), "") << "after redo of step " << k;
    }

    history.Undo(puzzle::UndoHistory::Composer); // two clues: "is" and "C with 3"
    const std::string bytes = files::WriteWork(*p);
    const json j = json::parse(bytes);
    EXPECT_EQ(j["version"], 2);
    EXPECT_EQ(j["composer"]["Relational"],
              json::parse(R"([{"kind":"is","a":[0,0],"b":[1,0]},{"kind":"is","a":[0,2],"b":[2,2]}])"));
    auto back = std::make_unique<puzzle::Program>();
    files::ReadWork(bytes, *back);
    EXPECT_EQ(back->Form2.Relational, p->Form2.Relational);
    EXPECT_EQ(files::WriteWork(*back), bytes);

    const auto refused = [&](const char* clue) {
        json broken = j;
        broken["composer"]["Relational"][1] = json::parse(clue);
        auto into = std::make_unique<puzzle::Program>();
        try {
            files::ReadWork(broken.dump(), *into);
        } catch (const files::WorkFileError& e) {
            return e.where;
        }
        return std::string("(read)");
    };
    EXPECT_EQ(refused(R"({"kind":"is","a":[0,0],"b":[0,1]})"), "composer.Relational[1]");       // one attribute
    EXPECT_EQ(refused(R"({"kind":"is","a":[0,0],"b":[5,1]})"), "composer.Relational[1]");       // no attribute 5 at A = 3
    EXPECT_EQ(refused(R"({"kind":"less","a":[0,0],"b":[0,1],"by":2})"), "composer.Relational[1]"); // no numbers
    EXPECT_EQ(refused(R"({"col":1,"row":1,"mark":"DA"})"), "composer.Relational[1]");          // a cell clue
}

} // namespace
