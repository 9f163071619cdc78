// Long seeded random sessions over the three windows: after every action the program's
// invariants must hold. A failure prints the seed and the shortest list of actions found that
// still fails, as commands of the script driver. The same generator also writes a driver script
// for a shorter session on the real windows, whose dumps must show the same invariants.
#include "session_generator.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

using namespace session;

namespace {

using test_support::TempDir;

// The lines of a script, a run of equal lines as one line with its count.
std::string Join(const std::vector<std::string>& lines) {
    // Lines are compared in full, and the cut to 300 characters applies to the printed form alone,
    // so two long lines that differ near their end are not counted as one run. Three equal lines
    // "x" print once, with "# 3 times" behind.
    std::string s;
    for (std::size_t i = 0; i < lines.size();) {
        std::size_t j = i;
        while (j < lines.size() && lines[j] == lines[i]) ++j;
        s += lines[i].size() > 300 ? lines[i].substr(0, 300) + " ..." : lines[i];
        s += j - i > 1 ? "    # " + std::to_string(j - i) + " times\n" : "\n";
        // j stands on the first line after the run, so the outer loop needs no step of its own and
        // still moves on by at least one line each round.
        i = j;
    }
    return s;
}

// Runs one seeded session; on a failure shrinks the list and reports it.
void RunSession(std::uint32_t seed, const Options& options) {
    const TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    // The list is built completely before anything is played, so it can be cut and replayed
    // without asking the generator again.
    std::vector<Action> list = Generator(seed, options).Session();
    const Replay first = Play(list, dir.path());
    if (first.failure.empty()) return;

    // failedAt is the index of the failing action. Whatever comes after it cannot have
    // contributed, so dropping it gives the shrinking a shorter start.
    list.resize(first.failedAt + 1);
    // The shrinking compares the kind and not the whole text, since details such as numbers change
    // as actions are removed. Without this comparison it could wander off to a different failure
    // and report a list that does not explain the first one.
    const std::string kind = Kind(first.failure);
    const std::function<bool(const std::vector<Action>&)> fails = [&](const std::vector<Action>& l) {
        const Replay r = Play(l, dir.path());
        return !r.failure.empty() && Kind(r.failure) == kind;
    };
    const std::vector<Action> minimal = Shrink(list, fails);
    std::vector<std::string> script;
    // One more run of the shortest list collects its commands and its own message, which may
    // differ in detail from that of the full session.
    const Replay last = Play(minimal, dir.path(), &script);
    ADD_FAILURE() << "seed " << seed << ", action " << first.failedAt << ": " << first.failure << "\n"
                  << "shortest list found: " << minimal.size() << " actions, failing with: " << last.failure << "\n"
                  << "as driver commands (saves go to a scratch folder):\n"
                  << Join(script);
}

// Logic sessions -------------------------------------------------------------------------------

class LogicSession : public testing::TestWithParam<std::uint32_t> {};

TEST_P(LogicSession, EveryActionKeepsTheInvariants) {
    Options options;
    options.actions = 2000;
    RunSession(GetParam(), options);
}

// The end of the range is not included, so the seeds are 1 to 12.
INSTANTIATE_TEST_SUITE_P(Seeds, LogicSession, testing::Range<std::uint32_t>(1, 13));

// The checks must see a broken state: each row corrupts one thing after a session that went
// through a composed puzzle and solver moves.
TEST(SessionChecks, SeeEachKindOfCorruptedState) {
    const TempDir dir;
    PrepareFolder(dir.path());
    const struct {
        const char* name;
        std::function<void(puzzle::Program&)> corrupt;
        const char* kind;
    } cases[] = {
        {"OpenCount off by one", [](puzzle::Program& p) { p.Form2.OpenCount++; }, "composer"},
        {"a solution cell excluded",
         [](puzzle::Program& p) {
             // Looks for the first cell marked "Y" and stops after changing it, so exactly one
             // cell of the solution is lost.
             for (int c = 1; c < p.Form2.GridSize; ++c)
                 for (int r = 1; r < p.Form2.GridSize; ++r)
                     if (p.Form2.StringGrid3.Cell(c, r) == "Y") {
                         // OpenCount is lowered along with the mark. The count still agrees with
                         // the cells, and the check has to notice the missing solution cell
                         // itself.
                         p.Form2.StringGrid3.SetCell(c, r, "ne");
                         p.Form2.OpenCount--;
                         return;
                     }
         },
         "composer"},
        {"an unknown mark", [](puzzle::Program& p) { p.Form3.StringGrid3.SetCell(1, 1, "Da"); }, "solver"},
        {"StepCount behind the pane", [](puzzle::Program& p) { p.Form3.Memo1.Add("x"); }, "solver"},
        {"stack and level apart", [](puzzle::Program& p) { p.Form3.AssumeTop++; }, "solver"},
        {"level beyond the stack",
         [](puzzle::Program& p) {
             // Both values are raised together so that they still agree; what remains broken is
             // the limit of 30.
             p.Form3.AssumeTop = 31;
             p.Form3.AssumeLevel = 31;
         },
         "solver"},
        {"a line of 256 characters", [](puzzle::Program& p) { p.Mainform.Memo1.ReplaceLines(0, 0, {std::string(256, 'x')}); }, "main pane"},
        {"more lines than a pane holds",
         [](puzzle::Program& p) { p.Mainform.Memo1.ReplaceLines(0, 0, std::vector<std::string>(32769, "x")); },
         "main pane"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new Runner for every case keeps one corruption from reaching the next.
        Runner runner(dir.path());
        // Builds one action, lets the given setters fill in its fields in order, and requires the
        // step to succeed. The ASSERT leaves only this lambda, so the lines after a failed step
        // still run.
        const auto step = [&](Op op, auto&&... set) {
            Action a;
            a.op = op;
            (set(a), ...);
            ASSERT_EQ(runner.Step(a), "");
        };
        // The order matters: the counts come first, the shuffle uses them, and the composer and
        // the solver are each started before a release on one of their cells.
        step(Op::Counts, [](Action& a) {
            a.text1 = Typed::Ascii("3");
            a.text2 = Typed::Ascii("3");
        });
        step(Op::Permute, [](Action& a) { a.pick = 7; });
        step(Op::ComposerStart);
        step(Op::ComposerRelease, [](Action& a) { a.target = Target::OpenCell; });
        step(Op::SolverStart);
        step(Op::SolverRelease, [](Action& a) {
            a.target = Target::OpenCell;
            a.shift.Alt = true;
        });
        // The session has to pass before the corruption, otherwise the failure found afterwards
        // could not be traced to the one thing that was changed.
        ASSERT_EQ(runner.Check(), "");
        c.corrupt(runner.program());
        EXPECT_EQ(Kind(runner.Check()), c.kind) << runner.Check();
    }
}

// The shrinking: a list that fails when it holds 3 and later 7 shrinks to those two.
TEST(SessionShrinking, KeepsOnlyWhatTheFailureNeeds) {
    std::vector<int> items;
    // The numbers 0 to 49 appear four times over, so there are several ways to remove items and
    // still keep a 3 with a later 7.
    for (int i = 0; i < 200; ++i) items.push_back(i % 50);
    int calls = 0;
    const std::function<bool(const std::vector<int>&)> fails = [&](const std::vector<int>& l) {
        ++calls;
        const auto three = std::find(l.begin(), l.end(), 3);
        // The search for 7 starts at the first 3, so the order counts: a list 7, 3 does not fail,
        // and the shrinking must not return it.
        return three != l.end() && std::find(three, l.end(), 7) != l.end();
    };
    EXPECT_EQ(Shrink(items, fails), (std::vector<int>{3, 7}));
    // Bounds the cost as well as the result, because in real use every call of the predicate
    // replays a session.
    EXPECT_LE(calls, 400);
}

// The same session replays the same way: a failure can be reproduced from its seed.
TEST(SessionReplay, SameSeedSameScript) {
    const TempDir dir;
    Options options;
    options.actions = 300;
    const auto list = Generator(42, options).Session();
    // The action list is generated once and played twice, so the comparison is about the replay.
    // The check on the size makes sure that two empty scripts cannot pass as equal.
    std::vector<std::string> once, twice;
    Play(list, dir.path(), &once);
    Play(list, dir.path(), &twice);
    EXPECT_EQ(once, twice);
    EXPECT_GT(once.size(), 100u);
}


// Driver sessions ------------------------------------------------------------------------------
//
// The shadow: the same actions carried out on the logic give the driver's commands and what its
// dumps must print. The driver's own output is then checked twice: against the invariants that
// its dumps show, and line for line against the shadow.

#ifdef LOGICGRID_SCRIPT

// The script for a list of actions with its dumps, and the output that the shadow expects.
struct DriverPlan {
    std::string script;
    std::string expected;
    // The entries never decrease, which the binary search in RunDriver relies on to find the
    // action for a line.
    std::vector<std::size_t> firstLine; // per action: its first line in `expected`
    std::vector<std::string> commands;  // per action: its commands
    // The three places stand for the main window, the composer and the solver, in the order that
    // CheckDumps uses for its index.
    std::vector<std::array<bool, 3>> typed; // per action: which panes a person typed into
    std::string failure;                 // an invariant the shadow itself broke
};

// Carries out the list on the logic and writes two texts side by side: the commands for the driver
// and the output they should cause. Each dump must be added to both in the same order, or the
// later comparison would be shifted from that point on.
DriverPlan Plan(const std::vector<Action>& list, const std::string& dir) {
    PrepareFolder(dir);
    // The saved files of an earlier run are removed, so that a file dump cannot show content this
    // list did not write.
    for (const char* name : {"/saved0.txt", "/saved1.txt", "/saved2.txt"}) std::remove((dir + name).c_str());
    Runner shadow(dir);
    DriverPlan plan;
    std::size_t lines = 0;
    // Counts line breaks, not calls, since one piece of content may span many lines. Every piece
    // must therefore go through here for firstLine to stay right.
    const auto expect = [&](const std::string& text) {
        plan.expected += text;
        lines += static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    };
    const auto addDump = [&](const std::string& what, const std::string& content) {
        plan.script += "dump " + what + "\n";
        expect("== " + what + "\n" + content);
    };
    Outcome outcome;
    for (std::size_t i = 0; i < list.size(); ++i) {
        plan.firstLine.push_back(lines);
        const std::string failure = shadow.Step(list[i], &outcome);
        // The first broken invariant is kept, and later ones, which may merely follow from it, do
        // not replace it.
        if (!failure.empty() && plan.failure.empty()) plan.failure = "action " + std::to_string(i) + ": " + failure;
        std::string commands;
        for (const auto& line : outcome.script) commands += line + "\n";
        plan.commands.push_back(commands);
        plan.script += commands;
        // Messages belong to the action's own commands, so they are expected ahead of the dumps
        // that follow those commands.
        for (const auto& m : outcome.messages) expect(dump::Message(m));
        const puzzle::Program& p = shadow.program();
        plan.typed.push_back({shadow.typed(0), shadow.typed(1), shadow.typed(2)});
        // The two state dumps come after every action, and before the panes and grids, because
        // CheckDumps judges those against the counters it read last. The composer's state also
        // marks the start of a new action there.
        addDump("composer.state", dump::State(p, "composer"));
        addDump("solver.state", dump::State(p, "solver"));
        // The larger dumps are taken after actions 9, 19, 29 and so on, and after the last one, so
        // that the end of a short list is looked at too.
        if (i % 10 == 9 || i + 1 == list.size()) {
            addDump("main.state", dump::State(p, "main"));
            addDump("main.Memo1", dump::Pane(p.Mainform.Memo1));
            addDump("composer.Memo1", dump::Pane(p.Form2.Memo1));
            addDump("solver.Memo1", dump::Pane(p.Form3.Memo1));
            addDump("composer.StringGrid3", dump::Grid(p.Form2.StringGrid3));
            addDump("solver.StringGrid3", dump::Grid(p.Form3.StringGrid3));
        }
        // A save that led to no commands has nothing to show, so its file is not dumped.
        if ((list[i].op == Op::MainSave || list[i].op == Op::SolverSave) && !outcome.script.empty()) {
            const std::string path = SavePath(dir, list[i].pick);
            // Finding the text at position 0 is a test for a prefix. Only the files named saved in
            // the session's own folder are read back; other save paths are left to the messages.
            if (path.rfind(dir + "/saved", 0) == 0) {
                plan.script += "dump-file " + path + "\n";
                expect("== " + path + "\n" + dump::File(path));
            }
        }
    }
    return plan;
}

// What the driver's own dumps show must keep the invariants: the counters against the panes and
// the grids, the line limits, the stack and the messages.
std::string CheckDumps(const std::string& output, const DriverPlan& plan) {
    std::istringstream in(output);
    std::string line;
    // Holds the latest value of each key per window. It is not emptied between blocks, so a pane
    // or grid block can look up the counters printed before it.
    std::map<std::string, std::map<std::string, std::string>> state;
    std::size_t dumpPoint = 0; // counts "composer.state" dumps: one per action
    // Turns a backslash, an x and two hex digits back into one byte, so "\x7f" becomes character
    // 127. The index moves on by 3 here and by 1 in the loop, which skips all four characters.
    const auto unescape = [](const std::string& s) {
        std::string out;
        for (std::size_t i = 0; i < s.size(); ++i)
            if (s[i] == '\\' && i + 3 < s.size() + 0 && s[i + 1] == 'x') {
                out += static_cast<char>(std::stoi(s.substr(i + 2, 2), nullptr, 16));
                i += 3;
            } else {
                out += s[i];
            }
        return out;
    };
    std::vector<std::string> block;
    std::string name;
    // A key that was never dumped reads as an empty text, and stoi throws on it. The state block
    // of a window must therefore come before any block that uses its numbers.
    const auto number = [&](const std::string& window, const char* key) { return std::stoi(state[window][key]); };
    // Judges the block collected so far. It is called when the next heading or message arrives and
    // once more at the end, since a block has no closing line of its own.
    const auto finish = [&]() -> std::string {
        if (name.empty()) return "";
        const std::size_t action = dumpPoint == 0 ? 0 : dumpPoint - 1;
        const std::string where = "after action " + std::to_string(action) + ", " + name + ": ";
        if (name == "composer.state" || name == "solver.state") {
            auto& map = state[name.substr(0, name.find('.'))];
            // Splits at the first equals sign, so a value may contain further ones.
            for (const auto& l : block) map[l.substr(0, l.find('='))] = l.substr(l.find('=') + 1);
            if (name == "composer.state") ++dumpPoint;
            if (name == "solver.state" &&
                (number("solver", "AssumeTop") != number("solver", "AssumeLevel") || number("solver", "AssumeLevel") > 30 ||
                 number("solver", "AssumeLevel") < 0))
                return where + "AssumeTop " + state["solver"]["AssumeTop"] + ", AssumeLevel " + state["solver"]["AssumeLevel"];
        } else if (name.size() > 6 && name.compare(name.size() - 6, 6, ".Memo1") == 0) {
            const std::string window = name.substr(0, name.find('.'));
            const int w = window == "main" ? 0 : window == "composer" ? 1 : 2;
            // The first character of each line is the bar that marks it and is not counted. The
            // length is taken after unescaping, because an escaped byte is printed as four
            // characters but is one in the pane.
            for (const auto& l : block)
                if (unescape(l.substr(1)).size() > 255) return where + "a line of more than 255 characters";
            // Text that ends with a line break is printed with one more empty line at the end,
            // which is not a line of the pane.
            const bool lastEmpty = block.back() == "|";
            const int count = static_cast<int>(block.size()) - (lastEmpty ? 1 : 0);
            if (count > 32767 && !plan.typed[action][w]) return where + std::to_string(count) + " lines";
            if (w > 0 && !plan.typed[action][w] && number(window, "StepCount") != count - 1)
                return where + "StepCount " + state[window]["StepCount"] + " but the last line is " + std::to_string(count - 1);
        } else if (name == "composer.StringGrid3" || name == "solver.StringGrid3") {
            const std::string window = name.substr(0, name.find('.'));
            const int gridSize = number(window, "GridSize");
            // With a size of 0 there are no cells to judge.
            if (gridSize == 0) return "";
            const int A = number(window, "AttrCount"), R = number(window, "RecCount");
            int open = 0;
            for (int r = 1; r < gridSize && r + 1 < static_cast<int>(block.size()); ++r) {
                std::vector<std::string> cells;
                // One line stands in front of the rows, so grid row r is found at r + 1. The part
                // up to the colon is dropped before the cells are split.
                std::string row = block[static_cast<std::size_t>(r) + 1];
                row = row.substr(row.find(':') + 1);
                for (std::size_t start = 0;;) {
                    const std::size_t bar = row.find('|', start);
                    // The split at the bars comes before the unescaping, so a bar that was escaped
                    // inside a cell cannot be taken for a separator.
                    cells.push_back(unescape(row.substr(start, bar == std::string::npos ? std::string::npos : bar - start)));
                    if (bar == std::string::npos) break;
                    start = bar + 1;
                }
                for (int c = 1; c < gridSize && c < static_cast<int>(cells.size()); ++c) {
                    const std::string& m = cells[static_cast<std::size_t>(c)];
                    const bool known = m == " " || m == "NE" || m == "DA" || m == "ne" || m == "da" || m == "Y" ||
                                       m == puzzle::OutsideMark || (window == "solver" && m.empty());
                    if (!known) return where + "cell " + std::to_string(c) + " " + std::to_string(r) + " holds \"" + m + "\"";
                    // The blocks of R by R cells form a staircase. With A = 3 and R = 4, column 5
                    // and row 4 give 1 + 0, which is within A - 2 = 1, while column 5 and row 5
                    // give 1 + 1 and lie outside.
                    const bool inside = (c - 1) / R + (r - 1) / R <= A - 2;
                    // A "Y" counts as open just like a blank, so the sum can be compared with the
                    // composer's OpenCount below.
                    if (inside && (m == " " || m == "Y")) ++open;
                }
            }
            if (window == "composer" && state["composer"]["ListingMode"] == "false" && number("composer", "OpenCount") != open)
                return where + "OpenCount " + state["composer"]["OpenCount"] + " but " + std::to_string(open) + " open cells";
        }
        return "";
    };
    while (std::getline(in, line)) {
        if (line.rfind("== ", 0) == 0 || line.rfind("message: ", 0) == 0) {
            const std::string f = finish();
            if (!f.empty()) return f;
            // The old block must be finished before it is emptied here, so finish() runs first and
            // its failure, if there is one, ends the whole check.
            block.clear();
            name.clear();
            if (line.rfind("message: ", 0) == 0) {
                const std::string m = unescape(line.substr(9));
                // The conversion message has to end the text, and its fixed part is 30 characters
                // long. For "'3a' is not a valid integer value", 33 characters in all, the closing
                // quote must be found at 33 - 30 = 3.
                const bool allowed = (m.size() > 1 && m[0] == '\'' && m.find("' is not a valid integer value") == m.size() - 30) ||
                                     m.rfind("Cannot create file ", 0) == 0 || m.rfind("Cannot write file ", 0) == 0 ||
                                     m == "Unable to insert a line";
                if (!allowed) return "after action " + std::to_string(dumpPoint) + ": message \"" + m + "\"";
                // The name stays empty after a message, so lines up to the next heading belong to
                // no block and are not judged.
                continue;
            }
            name = line.substr(3);
            continue;
        }
        block.push_back(line);
    }
    return finish();
}

struct DriverRun {
    std::string failure; // "" when the driver kept every invariant and matched the shadow
    std::string output, errors;
};

// Makes the plan, runs the driver on its script, then judges in three stages: the exit status, the
// invariants in the dumps, and the line by line comparison. The first stage that fails decides the
// message, and its leading word tells them apart.
DriverRun RunDriver(const std::vector<Action>& list, const std::string& dir) {
    DriverRun run;
    const DriverPlan plan = Plan(list, dir);
    // If the logic itself breaks an invariant, its output is no measure for the driver, so the
    // driver is not started at all.
    if (!plan.failure.empty()) {
        run.failure = "shadow: " + plan.failure;
        return run;
    }
    // The driver starts from the same folder as the shadow did.
    PrepareFolder(dir);
    for (const char* name : {"/saved0.txt", "/saved1.txt", "/saved2.txt"}) std::remove((dir + name).c_str());
    const std::string script = dir + "/session.script", out = dir + "/session.out", err = dir + "/session.err";
    // The stream is a temporary, so it is closed at the end of this statement and the script is
    // completely written before the driver reads it.
    std::ofstream(script, std::ios::binary) << plan.script;
    const test_support::DriverRun driver = test_support::RunDriver(LOGICGRID_SCRIPT, script, out, err);
    run.output = driver.out;
    run.errors = driver.err;
    if (driver.status != 0) {
        run.failure = "exit: the driver ended with status " + std::to_string(driver.status);
        return run;
    }
    run.failure = CheckDumps(run.output, plan);
    if (!run.failure.empty()) {
        run.failure = "dumps: " + run.failure;
        return run;
    }
    if (run.output != plan.expected) {
        // The first line that differs, and the action whose output holds it.
        std::istringstream a(run.output), e(plan.expected);
        std::string al, el;
        std::size_t n = 0;
        while (std::getline(e, el)) {
            if (!std::getline(a, al)) al = "(end of output)";
            if (al != el) break;
            ++n;
        }
        const std::size_t action =
            static_cast<std::size_t>(std::upper_bound(plan.firstLine.begin(), plan.firstLine.end(), n) - plan.firstLine.begin()) - 1;
        run.failure = "shadow: output line " + std::to_string(n + 1) + " of action " + std::to_string(action) + " (" +
                      plan.commands[action].substr(0, plan.commands[action].find('\n')) + ") is \"" + al.substr(0, 200) +
                      "\", the logic gives \"" + el.substr(0, 200) + "\"";
    }
    return run;
}

class DriverSession : public testing::TestWithParam<std::uint32_t> {};

TEST_P(DriverSession, RealWindowsKeepTheInvariantsAndAgreeWithTheLogic) {
    const TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    Options options;
    options.actions = 500;
    options.insidePanes = false; // the driver types at the end of a pane only
    options.longBurst = 0;
    std::vector<Action> list = Generator(GetParam(), options).Session();
    const DriverRun first = RunDriver(list, dir.path());
    if (first.failure.empty()) return;

    const std::string kind = Kind(first.failure);
    // Each attempt here runs the driver on a new script, where RunSession only replays the logic.
    // The list is passed on in full because a driver run reports no index of the failing action to
    // cut at.
    const std::function<bool(const std::vector<Action>&)> fails = [&](const std::vector<Action>& l) {
        const DriverRun r = RunDriver(l, dir.path());
        return !r.failure.empty() && Kind(r.failure) == kind;
    };
    const std::vector<Action> minimal = Shrink(list, fails, 60);
    const DriverRun last = RunDriver(minimal, dir.path());
    std::vector<std::string> script;
    // The driver is not needed for this: Play gives the commands of the shortest list for the
    // report.
    Play(minimal, dir.path(), &script);
    ADD_FAILURE() << "seed " << GetParam() << ": " << first.failure << "\nstandard error:\n" << first.errors.substr(0, 2000)
                  << "\nshortest list found: " << minimal.size() << " actions, failing with: " << last.failure << "\n"
                  << "as driver commands (saves go to a scratch folder):\n"
                  << Join(script);
}

// Seeds 101 to 106, apart from those of the logic sessions.
INSTANTIATE_TEST_SUITE_P(Seeds, DriverSession, testing::Range<std::uint32_t>(101, 107));

// The checks of the driver's dumps must see a broken output: each row changes one thing in the
// output that a session's shadow expects.
TEST(DriverDumpChecks, SeeEachKindOfBrokenOutput) {
    const TempDir dir;
    Options options;
    options.actions = 120;
    options.insidePanes = false;
    options.longBurst = 0;
    // The output that the shadow expects takes the place of the driver's own, so these checks run
    // without starting the driver.
    const DriverPlan plan = Plan(Generator(7, options).Session(), dir.path());
    ASSERT_EQ(plan.failure, "");
    // The unchanged output must pass first; only then does a failure below come from the one
    // change made to it.
    ASSERT_EQ(CheckDumps(plan.expected, plan), "");
    // Changes the last occurrence. If the text is missing, the result is a line without a heading,
    // in which CheckDumps finds nothing wrong, so the case fails instead of passing unnoticed.
    const auto replaceLast = [](std::string text, const std::string& from, const std::string& to) {
        const std::size_t at = text.rfind(from);
        return at == std::string::npos ? std::string("(not found: ") + from + ")" : text.replace(at, from.size(), to);
    };
    // The edits put a digit in front of a number or insert a line, so the output keeps its form
    // and only its meaning breaks: a level of 2 with "AssumeTop=2" turns into "AssumeTop=12".
    const struct {
        const char* name;
        std::string output;
    } cases[] = {
        {"stack apart from level", replaceLast(plan.expected, "AssumeTop=", "AssumeTop=1")},
        {"an unknown message", plan.expected + "message: Access violation\n"},
        {"a line of 256 characters", replaceLast(plan.expected, "== main.Memo1\n", "== main.Memo1\n|" + std::string(256, 'x') + "\n")},
        {"StepCount off", replaceLast(plan.expected, "\nStepCount=", "\nStepCount=9")},
        {"a mark the program has not", replaceLast(plan.expected, "|\\x7f", "|XX")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NE(CheckDumps(c.output, plan), "");
    }
}

#endif

} // namespace
