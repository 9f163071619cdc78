// Long seeded random sessions over the three windows: after every action the program's
// invariants must hold. A failure prints the seed and the shortest list of actions found that
// still fails, as commands of the script driver. The same generator also writes a driver script
// for a shorter session on the real windows, whose dumps must show the same invariants.
#include "session_generator.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

using namespace session;

namespace {

// A scratch folder, removed with everything in it.
class TempDir {
public:
    TempDir() {
        char pattern[] = "/tmp/logicgrid-session-XXXXXX";
        if (::mkdtemp(pattern)) path_ = pattern;
    }
    ~TempDir() {
        if (!path_.empty()) std::system(("chmod -R u+w '" + path_ + "'; rm -rf '" + path_ + "'").c_str());
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// The lines of a script, a run of equal lines as one line with its count.
std::string Join(const std::vector<std::string>& lines) {
    std::string s;
    for (std::size_t i = 0; i < lines.size();) {
        std::size_t j = i;
        while (j < lines.size() && lines[j] == lines[i]) ++j;
        s += lines[i].size() > 300 ? lines[i].substr(0, 300) + " ..." : lines[i];
        s += j - i > 1 ? "    # " + std::to_string(j - i) + " times\n" : "\n";
        i = j;
    }
    return s;
}

// Runs one seeded session; on a failure shrinks the list and reports it.
void RunSession(std::uint32_t seed, const Options& options) {
    const TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    std::vector<Action> list = Generator(seed, options).Session();
    const Replay first = Play(list, dir.path());
    if (first.failure.empty()) return;

    list.resize(first.failedAt + 1);
    const std::string kind = Kind(first.failure);
    const std::function<bool(const std::vector<Action>&)> fails = [&](const std::vector<Action>& l) {
        const Replay r = Play(l, dir.path());
        return !r.failure.empty() && Kind(r.failure) == kind;
    };
    const std::vector<Action> minimal = Shrink(list, fails);
    std::vector<std::string> script;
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
    options.actions = 1500;
    RunSession(GetParam(), options);
}

INSTANTIATE_TEST_SUITE_P(Seeds, LogicSession, testing::Range<std::uint32_t>(1, 9));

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
             for (int c = 1; c < p.Form2.GridSize; ++c)
                 for (int r = 1; r < p.Form2.GridSize; ++r)
                     if (p.Form2.StringGrid3.Cell(c, r) == "Y") {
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
        Runner runner(dir.path());
        const auto step = [&](Op op, auto&&... set) {
            Action a;
            a.op = op;
            (set(a), ...);
            ASSERT_EQ(runner.Step(a), "");
        };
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
        ASSERT_EQ(runner.Check(), "");
        c.corrupt(runner.program());
        EXPECT_EQ(Kind(runner.Check()), c.kind) << runner.Check();
    }
}

// The shrinking: a list that fails when it holds 3 and later 7 shrinks to those two.
TEST(SessionShrinking, KeepsOnlyWhatTheFailureNeeds) {
    std::vector<int> items;
    for (int i = 0; i < 200; ++i) items.push_back(i % 50);
    int calls = 0;
    const std::function<bool(const std::vector<int>&)> fails = [&](const std::vector<int>& l) {
        ++calls;
        const auto three = std::find(l.begin(), l.end(), 3);
        return three != l.end() && std::find(three, l.end(), 7) != l.end();
    };
    EXPECT_EQ(Shrink(items, fails), (std::vector<int>{3, 7}));
    EXPECT_LE(calls, 400);
}

// The same session replays the same way: a failure can be reproduced from its seed.
TEST(SessionReplay, SameSeedSameScript) {
    const TempDir dir;
    Options options;
    options.actions = 300;
    const auto list = Generator(42, options).Session();
    std::vector<std::string> once, twice;
    Play(list, dir.path(), &once);
    Play(list, dir.path(), &twice);
    EXPECT_EQ(once, twice);
    EXPECT_GT(once.size(), 100u);
}

} // namespace
