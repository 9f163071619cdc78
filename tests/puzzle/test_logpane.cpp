// The log pane: a text of CR LF separated lines that the windows address by index, and its saving
// to a file.
#include "forms/StringGrid.h"
#include "forms/Program.h"
#include "puzzle/Undo.h"
#include "forms/LogPane.h"
#include "forms/LogFile.h"
#include "../files/limited_child.h"
#include "test_support.h"
#include "forms/Text.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <iterator>
#include <random>
#include <set>
#include <string>

using puzzle::HandlerError;
using puzzle::LogPane;

namespace {

using test_support::ErrorOf;
using test_support::ReadFile;

const std::string CRLF = "\r\n";

// The message of the HandlerError that f throws, or "(no error)".

// Counting and reading ---------------------------------------------------------------------------

TEST(LogPaneLines, CountAndGetFollowTheLineBreaks) {
    const struct {
        std::string text;
        int count;
        std::vector<std::string> lines; // Get(0), Get(1), ...
    } cases[] = {
        {"", 0, {""}},
        {"x", 1, {"x", ""}},
        {"x\r\n", 1, {"x", ""}},
        {"x\r\n\r\n", 2, {"x", "", ""}},
        {"\r\n", 1, {"", ""}},
        {"a\r\nb", 2, {"a", "b", ""}},
        {"a\r\n\r\nb\r\n", 3, {"a", "", "b", ""}},
        // A lone CR or LF is no line break.
        {"a\nb\rc", 1, {"a\nb\rc", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        const LogPane pane(c.text);
        EXPECT_EQ(pane.Count(), c.count);
        for (std::size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(pane.Get(static_cast<int>(i)), c.lines[i]) << i;
        EXPECT_EQ(pane.Get(-1), "");
        EXPECT_EQ(pane.Get(100), "");
        EXPECT_EQ(pane.Text(), c.text);
    }
}

TEST(LogPaneLines, ClearEmptiesAnyText) {
    LogPane pane("a\r\nb\r\nc");
    pane.Clear();
    EXPECT_EQ(pane.Text(), "");
    EXPECT_EQ(pane.Count(), 0);
    EXPECT_EQ(pane.Get(0), "");
}

// Add ---------------------------------------------------------------------------------------------

TEST(LogPaneAdd, EndsAnUnterminatedLineOrAppendsANewOne) {
    const struct {
        std::string before, added, after;
        int count;
    } cases[] = {
        {"", "", "\r\n", 1},               // an empty pane gets one empty line
        {"", "y", "y\r\n", 1},
        {"x", "", "x\r\n", 1},             // only ends the unterminated line
        {"x", "y", "x\r\ny", 2},           // a line break, then y without one
        {"x\r\n", "y", "x\r\ny\r\n", 2},
        {"x\r\n", "", "x\r\n\r\n", 2},     // an empty line after a terminated one
        {"\r\n", "", "\r\n\r\n", 2},
        {"x\r\n", "p\r\nq", "x\r\np\r\nq\r\n", 3}, // a line break inside the text makes two lines
        {"x", "p\r\nq", "x\r\np\r\nq", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.before) + " + " + testing::PrintToString(c.added));
        LogPane pane(c.before);
        pane.Add(c.added);
        EXPECT_EQ(pane.Text(), c.after);
        EXPECT_EQ(pane.Count(), c.count);
    }
}

TEST(LogPaneAdd, LineAfterEndedUnterminatedLineGetsNextIndex) {
    LogPane pane("x");
    pane.Add("");
    EXPECT_EQ(pane.Count(), 1);
    pane.Add("y");
    EXPECT_EQ(pane.Get(1), "y");
    EXPECT_EQ(pane.Count(), 2);
    EXPECT_EQ(pane.Text(), "x\r\ny\r\n");
}

TEST(LogPaneAdd, AddedLineCanBeExtendedInPlace) {
    LogPane pane("RESITEV: \r\n");
    pane.Add("1. ");
    const int i = pane.Count() - 1;
    ASSERT_EQ(i, 1);
    pane.Put(i, pane.Get(i) + "A, ");
    pane.Put(i, pane.Get(i) + "B, ");
    EXPECT_EQ(pane.Text(), "RESITEV: \r\n1. A, B, \r\n");
}

// Put ---------------------------------------------------------------------------------------------

TEST(LogPanePut, ReplacesOneLineAndKeepsItsLineBreak) {
    const struct {
        std::string before;
        int index;
        std::string put, after;
        int count;
    } cases[] = {
        {"", 0, "x", "x", 1},                          // an empty pane: line 0 without a line break
        {"a\r\nb\r\nc\r\n", 1, "zz", "a\r\nzz\r\nc\r\n", 3},
        {"a\r\nb\r\nc\r\n", 0, "", "\r\nb\r\nc\r\n", 3},
        {"a\r\nb", 1, "y", "a\r\ny", 2},
        {"a\r\nb\r\n", 2, "t", "a\r\nb\r\nt", 3},      // the empty line after the last line break
        {"a\r\nb\r\nc\r\n", 5, "x", "a\r\nb\r\nc\r\n", 3}, // beyond the last line: dropped
        {"a\r\nb\r\n", 3, "x", "a\r\nb\r\n", 2},
        {"a\r\nb\r\n", -1, "x", "a\r\nb\r\n", 2},
        {"", 1, "x", "", 0},
        // A line break inside the text splits the line.
        {"a\r\nb\r\n", 0, "x\r\ny", "x\r\ny\r\nb\r\n", 3},
        {"a\r\nb\r\n", 1, "x\r\n", "a\r\nx\r\n\r\n", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.before) + " Put " + std::to_string(c.index));
        LogPane pane(c.before);
        pane.Put(c.index, c.put);
        EXPECT_EQ(pane.Text(), c.after);
        EXPECT_EQ(pane.Count(), c.count);
    }
}

TEST(LogPanePut, LinesAfterASplitLineMoveDown) {
    LogPane pane("a\r\nb\r\nc\r\n");
    pane.Put(0, "x\r\ny");
    EXPECT_EQ(pane.Get(0), "x");
    EXPECT_EQ(pane.Get(1), "y");
    EXPECT_EQ(pane.Get(2), "b");
    EXPECT_EQ(pane.Get(3), "c");
    pane.Put(3, pane.Get(3) + "!");
    EXPECT_EQ(pane.Text(), "x\r\ny\r\nb\r\nc!\r\n");
}

// The 255-character cut ----------------------------------------------------------------------------

TEST(LogPaneLength, LinesAreReadAndExtendedToTheir255FirstCharacters) {
    const std::string long300 = std::string(200, 'a') + std::string(100, 'b');
    const std::string first255 = long300.substr(0, 255);
    LogPane pane("head\r\n" + long300 + "\r\ntail\r\n");
    EXPECT_EQ(pane.Get(1), first255);
    pane.Put(1, pane.Get(1) + "z");
    EXPECT_EQ(pane.Get(1), first255);
    EXPECT_EQ(pane.Text(), "head\r\n" + first255 + "\r\ntail\r\n");

    // Extending a line just below the limit keeps the characters that fit.
    pane.Put(0, std::string(254, 'c'));
    pane.Put(0, pane.Get(0) + "yz");
    EXPECT_EQ(pane.Get(0), std::string(254, 'c') + "y");
    EXPECT_EQ(pane.Get(2), "tail");
    EXPECT_EQ(pane.Count(), 3);
}

// The worked example of the solution report -----------------------------------------------------

TEST(LogPaneReport, WorkedExampleBuildsSevenLines) {
    // A = 3, R = 2: records (A, C, E) and (B, D, F); labels (A, B), (D, C), (E, F).
    const char* records[2][3] = {{"A", "C", "E"}, {"B", "D", "F"}};
    const char* labels[3][2] = {{"A", "B"}, {"D", "C"}, {"E", "F"}};
    LogPane pane("old text\r\nthat goes");
    const auto step = [&](const std::string& text, int count) {
        EXPECT_EQ(pane.Text(), text);
        EXPECT_EQ(pane.Count(), count);
    };
    pane.Clear();
    step("", 0);
    pane.Put(0, "RESITEV: ");
    step("RESITEV: ", 1);
    pane.Add("");
    step("RESITEV: \r\n", 1);
    pane.Add("1. ");
    step("RESITEV: \r\n1. \r\n", 2);
    for (int k = 0; k < 3; ++k) pane.Put(1, pane.Get(1) + records[0][k] + ", ");
    step("RESITEV: \r\n1. A, C, E, \r\n", 2);
    pane.Add("2. ");
    for (int k = 0; k < 3; ++k) pane.Put(2, pane.Get(2) + records[1][k] + ", ");
    step("RESITEV: \r\n1. A, C, E, \r\n2. B, D, F, \r\n", 3);
    pane.Add("PODATKI: ");
    EXPECT_EQ(pane.Count(), 4);
    for (int k = 1; k <= 3; ++k) pane.Add(std::to_string(k) + ". lastnost: ");
    EXPECT_EQ(pane.Count(), 7);
    for (int k = 0; k < 3; ++k)
        for (int j = 0; j < 2; ++j) pane.Put(4 + k, pane.Get(4 + k) + labels[k][j] + ", ");
    step("RESITEV: \r\n1. A, C, E, \r\n2. B, D, F, \r\nPODATKI: \r\n1. lastnost: A, B, \r\n"
         "2. lastnost: D, C, \r\n3. lastnost: E, F, \r\n",
         7);
}

// The line limit -----------------------------------------------------------------------------------

// A pane of n lines, each ended by a line break.
LogPane PaneOfLines(int n) {
    LogPane pane;
    for (int i = 0; i < n; ++i) pane.Add("line " + std::to_string(i));
    return pane;
}

TEST(LogPaneLimit, AddBeyond32767LinesFailsAndChangesNothing) {
    LogPane pane = PaneOfLines(32766);
    pane.Add("last");
    ASSERT_EQ(pane.Count(), 32767);
    const std::string full = pane.Text();

    for (const std::string added : {"x", "", "a\r\nb"}) {
        SCOPED_TRACE(testing::PrintToString(added));
        EXPECT_EQ(ErrorOf([&] { pane.Add(added); }), "Unable to insert a line");
        EXPECT_EQ(pane.Text(), full);
        EXPECT_EQ(pane.Count(), 32767);
    }
}

TEST(LogPaneLimit, TwoLinesThatDoNotBothFitAreNotAddedAtAll) {
    LogPane pane = PaneOfLines(32766);
    const std::string before = pane.Text();
    EXPECT_EQ(ErrorOf([&] { pane.Add("a\r\nb"); }), "Unable to insert a line");
    EXPECT_EQ(pane.Text(), before);
}

TEST(LogPaneLimit, EndingTheUnterminatedLastLineOfAFullPaneStillWorks) {
    LogPane pane = PaneOfLines(32766);
    pane.Put(32766, "open"); // the 32767th line, without a line break
    ASSERT_EQ(pane.Count(), 32767);
    pane.Add(""); // only ends the line: Count stays
    EXPECT_EQ(pane.Count(), 32767);
    EXPECT_EQ(pane.Get(32766), "open");
    EXPECT_EQ(pane.Text().substr(pane.Text().size() - 6), "open\r\n");
    EXPECT_EQ(ErrorOf([&] { pane.Add("y"); }), "Unable to insert a line");
}

// Saving -------------------------------------------------------------------------------------------

class LogPaneSave : public testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(dir_.empty()); }

    std::string path(const std::string& name) const { return dir_ + "/" + name; }

    static void Write(const std::string& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }
    static bool Exists(const std::string& file) {
        struct stat st {};
        return ::lstat(file.c_str(), &st) == 0;
    }
    // Names in the folder, so that a test can see that no temporary file was left behind.
    std::set<std::string> Listing() const { return test_support::FolderListing(dir_); }

    test_support::TempDir temp_;
    const std::string dir_ = temp_.path();
};

TEST_F(LogPaneSave, WritesTheTextByteForByte) {
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"terminated", "RESITEV: \r\n1. A, E, I, \r\n"},
        {"unterminated", "a\r\nb"},
        {"one-break", "\r\n"},
        {"lone-lf-cr", "a\nb\rc\r\n"},
        {"high-codes", std::string("\x8a\xe8\x9e\xff\x81\r\n\x01z", 10)},
        {"nul-byte", std::string("a\0b\r\n", 5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LogPane pane(c.text);
        SaveToFile(pane, path(c.name));
        EXPECT_EQ(ReadFile(path(c.name)), c.text);
        EXPECT_EQ(pane.Text(), c.text);
    }
    EXPECT_EQ(Listing().size(), std::size(cases)); // no temporary files left
}

TEST_F(LogPaneSave, ReplacesALongerFileOfTheSameName) {
    Write(path("n1.txt"), std::string(5000, 'o'));
    LogPane pane("new\r\n");
    SaveToFile(pane, path("n1.txt"));
    EXPECT_EQ(ReadFile(path("n1.txt")), "new\r\n");
    pane.Add("more");
    SaveToFile(pane, path("n1.txt"));
    EXPECT_EQ(ReadFile(path("n1.txt")), "new\r\nmore\r\n");
    EXPECT_EQ(Listing(), std::set<std::string>{"n1.txt"});
}

TEST_F(LogPaneSave, NewFileGetsTheUsualModeAndAReplacedFileKeepsItsOwn) {
    const mode_t mask = ::umask(022);
    SaveToFile(LogPane("x"), path("new.txt"));
    Write(path("own.txt"), "old");
    ASSERT_EQ(::chmod(path("own.txt").c_str(), 0640), 0);
    SaveToFile(LogPane("y"), path("own.txt"));
    ::umask(mask);
    struct stat st {};
    ASSERT_EQ(::stat(path("new.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
    ASSERT_EQ(::stat(path("own.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadFile(path("own.txt")), "y");
}

TEST_F(LogPaneSave, BackslashSeparatesFolders) {
    ASSERT_EQ(::mkdir(path("sub").c_str(), 0700), 0);
    const LogPane pane("x\r\n");
    SaveToFile(pane, dir_ + "\\sub\\out.txt");
    EXPECT_EQ(ReadFile(path("sub/out.txt")), "x\r\n");
}

TEST_F(LogPaneSave, ATypedNameBecomesTheFileSystemsUtf8Name) {
    LogPane pane("x\r\n");
    // "\x9eaba \x8a.txt" is the name "žaba Š.txt" as the program holds it (code page 1250).
    SaveToFile(pane, path("\x9e" "aba \x8a.txt"));
    EXPECT_EQ(ReadFile(path("\xc5\xbe" "aba \xc5\xa0.txt")), "x\r\n");
    EXPECT_FALSE(Exists(path("\x9e" "aba \x8a.txt")));
}

TEST_F(LogPaneSave, ThroughASymbolicLinkWritesItsTargetAndKeepsTheLink) {
    Write(path("target.txt"), "old");
    ASSERT_EQ(::symlink("target.txt", path("link.txt").c_str()), 0);
    SaveToFile(LogPane("new\r\n"), path("link.txt"));
    EXPECT_EQ(ReadFile(path("target.txt")), "new\r\n");
    struct stat st {};
    ASSERT_EQ(::lstat(path("link.txt").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
}

TEST_F(LogPaneSave, PathsThatMakeNoFileFailWithCannotCreate) {
    ASSERT_EQ(::mkdir(path("folder").c_str(), 0700), 0);
    Write(path("plain.txt"), "plain");
    Write(path("readonly.txt"), "kept");
    ASSERT_EQ(::chmod(path("readonly.txt").c_str(), 0444), 0);
    const std::string cases[] = {
        "",
        path("folder"),
        path("folder/"),
        path("missing/out.txt"),
        path("missing\\out.txt"),
        path("c:\\ormelt\\vendrapo\\n1.txt"),
        path("plain.txt/out.txt"), // a file used as a folder
        path("readonly.txt"),      // no write bits: refused even where the user could write
        path("line\nbreak.txt"),
        path("tab\there.txt"),
        path(std::string(300, 'n')), // a name too long
        dir_ + std::string(5000, '/') + "x", // a path too long
    };
    const LogPane pane("text\r\n");
    for (const auto& p : cases) {
        SCOPED_TRACE(testing::PrintToString(p));
        EXPECT_EQ(ErrorOf([&] { SaveToFile(pane, p); }), "Cannot create file " + p);
    }
    EXPECT_EQ(pane.Text(), "text\r\n");
    EXPECT_EQ(ReadFile(path("readonly.txt")), "kept");
    EXPECT_EQ(ReadFile(path("plain.txt")), "plain");
    EXPECT_EQ(Listing(), (std::set<std::string>{"folder", "plain.txt", "readonly.txt"}));
}

TEST_F(LogPaneSave, AFullDeviceFailsWithCannotWrite) {
    if (!Exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    EXPECT_EQ(ErrorOf([] { SaveToFile(LogPane("text\r\n"), "/dev/full"); }), "Cannot write file /dev/full");
    // An empty text needs no write at all.
    EXPECT_EQ(ErrorOf([] { SaveToFile(LogPane(""), "/dev/full"); }), "(no error)");
}

TEST_F(LogPaneSave, AWriteCutShortLeavesTheEarlierFileWhole) {
    // A file size limit stands in for a full disk: the write stops after 16 bytes.
    const std::string target = path("n1.txt");
    Write(target, "earlier\r\n");
    const std::string ended = limited_child::Run(
        [&] {
            ::signal(SIGXFSZ, SIG_IGN);
            const std::string error = ErrorOf([&] { SaveToFile(LogPane(std::string(100, 'x') + "\r\n"), target); });
            return error == "Cannot write file " + target ? 0 : 1;
        },
        {.fileSize = 16});
    EXPECT_EQ(ended, "exit 0") << "the save did not fail with \"Cannot write file\"";
    EXPECT_EQ(ReadFile(target), "earlier\r\n");
    EXPECT_EQ(Listing(), std::set<std::string>{"n1.txt"});
}

// Undo's copy skips a grid or pane whose content it already holds: every way of changing one must
// make a copy assigned over it bring the old content back, and an assignment from a changed
// original must bring the change.
TEST(CopiedContent, AssignmentRestoresAfterEveryKindOfChange) {
    const std::vector<std::function<void(LogPane&)>> paneChanges = {
        [](LogPane& p) { p.Add("novo"); },
        [](LogPane& p) { p.Put(0, "drugo"); },
        [](LogPane& p) { p.Clear(); },
        [](LogPane& p) { p.SetText("x\r\ny"); },
        [](LogPane& p) { p.ReplaceLines(0, 0, {"tipkano"}); },
        [](LogPane& p) { p.ReplaceTail(1, {"rep", ""}); },
    };
    for (std::size_t k = 0; k < paneChanges.size(); ++k) {
        LogPane original("1. ne;\r\n2. da;\r\n");
        LogPane copy = original;
        paneChanges[k](original);
        ASSERT_NE(original.Lines(), copy.Lines()) << k;
        LogPane back = copy;
        back = original;
        EXPECT_EQ(back.Lines(), original.Lines()) << k;
        original = copy;
        EXPECT_EQ(original.Lines(), copy.Lines()) << k;
    }
    const std::vector<std::function<void(puzzle::StringGrid&)>> gridChanges = {
        [](puzzle::StringGrid& g) { g.SetCell(1, 1, "ne"); },
        [](puzzle::StringGrid& g) { g.SetCell(40, 3, "zunaj"); }, // grows the stored cells
        [](puzzle::StringGrid& g) { g.SetCell(0, 0, ""); },
    };
    const auto sameCells = [](const puzzle::StringGrid& a, const puzzle::StringGrid& b) {
        for (int c = 0; c < 41; ++c)
            for (int r = 0; r < 4; ++r)
                if (a.Cell(c, r) != b.Cell(c, r)) return false;
        return true;
    };
    for (std::size_t k = 0; k < gridChanges.size(); ++k) {
        puzzle::StringGrid original(4, 4);
        original.SetCell(0, 0, "A");
        const puzzle::StringGrid copy = original;
        gridChanges[k](original);
        ASSERT_FALSE(sameCells(original, copy)) << k;
        puzzle::StringGrid back = copy;
        back = original;
        EXPECT_TRUE(sameCells(back, original)) << k;
        original = copy;
        EXPECT_TRUE(sameCells(original, copy)) << k;
    }
    // Grids made apart hold different stamps even when their content happens to agree.
    EXPECT_NE(puzzle::StringGrid(2, 2).CellsStamp(), puzzle::StringGrid(2, 2).CellsStamp());
}

// Undo gives a pane back its lines with their stamp only while nothing changed the pane since the
// step (typing makes no step); otherwise it puts the old tail back as new content.
TEST(CopiedContent, UndoGivesAPaneItsStampBackOnlyWhenUntouched) {
    auto p = std::make_unique<puzzle::Program>();
    LogPane& pane = p->Form3.Memo1;
    pane.SetText("DOKAZ\r\n1. ne;\r\n2. da;\r\n");
    puzzle::UndoHistory history;
    const std::uint64_t before = pane.LinesStamp();
    const std::vector<std::string> beforeLines = pane.Lines();
    history.Begin(*p);
    pane.Clear();
    pane.Add("1. START");
    ASSERT_TRUE(history.Commit(*p, puzzle::UndoHistory::Solver));
    const std::uint64_t after = pane.LinesStamp();
    const std::vector<std::string> afterLines = pane.Lines();

    history.Undo(puzzle::UndoHistory::Solver);
    EXPECT_EQ(pane.Lines(), beforeLines);
    EXPECT_EQ(pane.LinesStamp(), before);
    history.Redo(puzzle::UndoHistory::Solver);
    EXPECT_EQ(pane.Lines(), afterLines);
    EXPECT_EQ(pane.LinesStamp(), after);

    pane.ReplaceLines(0, 0, {"x1. START"}); // typed
    history.Undo(puzzle::UndoHistory::Solver);
    EXPECT_NE(pane.LinesStamp(), before);
    EXPECT_NE(pane.LinesStamp(), after);
    history.Redo(puzzle::UndoHistory::Solver);
    EXPECT_NE(pane.LinesStamp(), after);
    EXPECT_EQ(pane.Lines(), afterLines); // the step's tail, as undo always put it
}

// A pane remembers the lines its last changes could reach, so that a copy of an earlier version
// takes only the rest and undo compares only the rest. Random changes, with copies taken now and
// then (some more than the remembered changes ago): what the pane says it shares with a copy must
// be shared, and each copy assigned over, or undone to, must end as the real pane.
TEST(CopiedContent, CopiesOfEarlierVersionsTakeEveryChange) {
    std::mt19937 random(7);
    const auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const auto line = [&] { return std::string(below(3) == 0 ? "" : "v") + std::to_string(below(50)); };
    const std::vector<std::function<void(LogPane&)>> changes = {
        [&](LogPane& p) { p.Add(line()); },
        [&](LogPane& p) { p.Add(line() + "\r\n" + line()); },
        [&](LogPane& p) { p.Put(below(p.Count() + 1), line()); },
        [&](LogPane& p) { p.Put(below(p.Count() + 1), line() + "\r\n" + line()); }, // splits
        [&](LogPane& p) { p.ReplaceLines(below(p.Count() + 1), below(p.Count() + 1), {line(), line() + "\r\nx"}); },
        [&](LogPane& p) { p.ReplaceTail(below(p.Count() + 1), {line(), ""}); },
        [&](LogPane& p) { if (below(8) == 0) p.Clear(); },
        [&](LogPane& p) { if (below(8) == 0) p.SetText("a\r\nb\r\n"); },
    };
    const auto sharedLines = [](const LogPane& a, const LogPane& b) {
        const auto& x = a.Lines();
        const auto& y = b.Lines();
        return static_cast<int>(std::mismatch(x.begin(), x.end(), y.begin(), y.end()).first - x.begin());
    };
    for (int round = 0; round < 40; ++round) {
        LogPane pane("DOKAZ\r\n1. ne;\r\n");
        std::vector<LogPane> copies(4, pane), undoCopies;
        std::vector<std::vector<std::string>> versions{pane.Lines()};
        auto program = std::make_unique<puzzle::Program>();
        puzzle::UndoHistory history;
        program->Form3.Memo1 = pane;
        for (int step = 0; step < 60; ++step) {
            history.Begin(*program);
            const int n = 1 + below(3);
            for (int k = 0; k < n; ++k) changes[static_cast<std::size_t>(below(static_cast<int>(changes.size())))](program->Form3.Memo1);
            if (history.Commit(*program, puzzle::UndoHistory::Solver)) versions.push_back(program->Form3.Memo1.Lines());
            const LogPane& now = program->Form3.Memo1;
            for (LogPane& copy : copies) {
                const int said = now.SameLinesAs(copy.LinesStamp());
                if (said >= 0) {
                    ASSERT_LE(said, sharedLines(copy, now)) << round << " " << step;
                }
                if (below(3) == 0) {
                    copy = now;
                    ASSERT_EQ(copy.Lines(), now.Lines()) << round << " " << step;
                }
            }
        }
        // Undone step by step, the pane goes back through every version it had.
        for (std::size_t v = versions.size() - 1; v > 0; --v) {
            ASSERT_TRUE(history.CanUndo(puzzle::UndoHistory::Solver)) << round;
            history.Undo(puzzle::UndoHistory::Solver);
            ASSERT_EQ(program->Form3.Memo1.Lines(), versions[v - 1]) << round << " " << v;
        }
        while (history.CanRedo(puzzle::UndoHistory::Solver)) history.Redo(puzzle::UndoHistory::Solver);
        EXPECT_EQ(program->Form3.Memo1.Lines(), versions.back()) << round;
    }
}

// The same for a grid, which remembers the cells its last writes reached: random writes (the same
// text again, "", cells beyond the stored ones that make it grow), copies taken now and then, and
// undo of every step, which compares only the cells written.
TEST(CopiedContent, CopiesOfEarlierGridsTakeEveryWrite) {
    std::mt19937 random(11);
    const auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const auto cells = [](const puzzle::StringGrid& g) {
        std::vector<std::string> all;
        for (int c = 0; c < 12; ++c)
            for (int r = 0; r < 12; ++r) all.push_back(g.Cell(c, r));
        return all;
    };
    for (int round = 0; round < 40; ++round) {
        auto program = std::make_unique<puzzle::Program>();
        puzzle::StringGrid& grid = program->Form3.StringGrid3;
        std::vector<puzzle::StringGrid> copies(3, grid);
        std::vector<std::vector<std::string>> versions{cells(grid)};
        puzzle::UndoHistory history;
        for (int step = 0; step < 80; ++step) {
            history.Begin(*program);
            // Mostly a few writes, now and then more than the grid remembers.
            const int writes = below(10) == 0 ? 70 + below(30) : 1 + below(4);
            for (int k = 0; k < writes; ++k) {
                const int reach = below(20) == 0 ? 12 : 8; // beyond 8 x 8 the store may grow
                static const char* texts[] = {"", "ne", "da", "ne"};
                grid.SetCell(below(reach), below(reach), texts[below(4)]);
            }
            if (history.Commit(*program, puzzle::UndoHistory::Solver)) versions.push_back(cells(grid));
            for (puzzle::StringGrid& copy : copies)
                if (below(3) == 0) {
                    copy = grid;
                    ASSERT_EQ(cells(copy), cells(grid)) << round << " " << step;
                    ASSERT_EQ(copy.CellsStamp(), grid.CellsStamp());
                }
        }
        for (std::size_t v = versions.size() - 1; v > 0; --v) {
            history.Undo(puzzle::UndoHistory::Solver);
            ASSERT_EQ(cells(grid), versions[v - 1]) << round << " " << v;
        }
        while (history.CanRedo(puzzle::UndoHistory::Solver)) history.Redo(puzzle::UndoHistory::Solver);
        EXPECT_EQ(cells(grid), versions.back()) << round;
    }
}

} // namespace
