// "shrani" against unusual targets, through the log pane and through the real windows: no save
// waits (each runs in a child process that an alarm ends), each gets the message with the path
// as typed, and the earlier file is byte for byte what it was after every failed save.
#include "../files/limited_child.h"
#include "forms/LogFile.h"
#include "forms/LogPane.h"
#include "forms/Program.h"
#include "forms/Text.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>
#include <string>

using namespace puzzle;
using limited_child::Limits;
using test_support::ErrorOf;
using test_support::ReadFile;
using namespace std::string_literals;

namespace {

const std::string kEarlier = "earlier\r\n";
constexpr rlim_t kSmallLimit = 40; // bytes: more than kEarlier, less than the texts saved

void Write(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Reads what is left in a pipe.
std::string Drain(int fd) {
    std::string bytes;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
}

// The message of save() run in a child process under the limits ("(no error)" when there is
// none), or how the child ended otherwise ("hung" when its alarm ended it).
std::string MessageInChild(const std::function<void()>& save, const Limits& limits = {}) {
    int fds[2];
    if (::pipe(fds) != 0) return "no pipe";
    const std::string ended = limited_child::Run(
        [&] {
            ::close(fds[0]);
            const std::string message = ErrorOf(save);
            return ::write(fds[1], message.data(), message.size()) == static_cast<ssize_t>(message.size()) ? 0 : 1;
        },
        limits);
    ::close(fds[1]);
    const std::string message = Drain(fds[0]);
    ::close(fds[0]);
    return ended == "exit 0" ? message : ended;
}

class SaveSafety : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir_.empty());
        ASSERT_EQ(::chmod(dir_.c_str(), 0755), 0); // nobody reaches the cases' folders
    }

    test_support::TempDir temp_;
    const std::string dir_ = temp_.path();
};

// The pane's own path handling in front of the safe writing: typed paths (code page 1250,
// backslashes) and the messages that name them as typed.
TEST_F(SaveSafety, EachTypedTargetGetsItsMessageAndTheEarlierFileStays) {
    const bool dropping = limited_child::Run([] { return 0; }, {.unprivileged = true}) == "exit 0";
    if (!dropping) std::printf("note: the cases for an unprivileged user are skipped: no child can run as nobody\n");
    const std::string text = "RESITEV:\r\n" + std::string(100, 'r') + "\r\n";
    const std::string n248(248, 'n'), n255(255, 'n');
    // 127 times "\x9e" (z-caron) is a name of 254 bytes in UTF-8.
    const std::string zcaron127(127, '\x9e'), zcaron127Utf8 = [] {
        std::string s;
        for (int i = 0; i < 127; ++i) s += "\xc5\xbe";
        return s;
    }();
    const Limits small{.fileSize = kSmallLimit};
    const struct {
        const char* name;
        std::function<void(const std::string& folder)> make; // the files of the case
        std::string typed;                                   // the path typed, after the case's folder
        Limits limits;
        std::string message; // followed by the typed path; "" for none
        std::string file;    // the file read after the save, in the case's folder
        bool replaced;       // it holds the pane's text; otherwise kEarlier
    } cases[] = {
        {"a FIFO", [](const std::string& f) { ASSERT_EQ(::mkfifo((f + "/fifo").c_str(), 0666), 0); }, "/fifo", {},
         "Cannot create file ", "", false},
        {"a FIFO, typed with a backslash", [](const std::string& f) { ASSERT_EQ(::mkfifo((f + "/fifo").c_str(), 0666), 0); },
         "\\fifo", {}, "Cannot create file ", "", false},
        {"a name of 248 characters", [&](const std::string& f) { Write(f + "/" + n248, kEarlier); }, "\\" + n248, {}, "",
         n248, true},
        {"a name of 248 characters over the size limit", [&](const std::string& f) { Write(f + "/" + n248, kEarlier); },
         "/" + n248, small, "Cannot write file ", n248, false},
        {"a name of 255 characters over the size limit", [&](const std::string& f) { Write(f + "/" + n255, kEarlier); },
         "/" + n255, small, "Cannot write file ", n255, false},
        {"127 typed z-carons, 254 bytes in UTF-8", [&](const std::string& f) { Write(f + "/" + zcaron127Utf8, kEarlier); },
         "/" + zcaron127, {}, "", zcaron127Utf8, true},
        {"127 typed z-carons over the size limit", [&](const std::string& f) { Write(f + "/" + zcaron127Utf8, kEarlier); },
         "/" + zcaron127, small, "Cannot write file ", zcaron127Utf8, false},
        {"a folder that takes no new file",
         [](const std::string& f) {
             Write(f + "/n1.txt", kEarlier);
             ASSERT_EQ(::chmod((f + "/n1.txt").c_str(), 0666), 0);
             ASSERT_EQ(::chmod(f.c_str(), 0555), 0);
         },
         "/n1.txt", {.unprivileged = true}, "Cannot create file ", "n1.txt", false}, // never written in place
        {"a folder that takes no new file, over the size limit",
         [](const std::string& f) {
             Write(f + "/n1.txt", kEarlier);
             ASSERT_EQ(::chmod((f + "/n1.txt").c_str(), 0666), 0);
             ASSERT_EQ(::chmod(f.c_str(), 0555), 0);
         },
         "/n1.txt", {.fileSize = kSmallLimit, .unprivileged = true}, "Cannot write file ", "n1.txt", false},
        {"a byte 0 in the path", [](const std::string& f) { Write(f + "/a", kEarlier); }, std::string("/a\0b", 4), {},
         "Cannot create file ", "a", false},
        {"a dangling link", [](const std::string& f) { ASSERT_EQ(::symlink("made.txt", (f + "/link").c_str()), 0); },
         "/link", {}, "", "made.txt", true},
        {"a link to a FIFO",
         [](const std::string& f) {
             ASSERT_EQ(::mkfifo((f + "/fifo").c_str(), 0666), 0);
             ASSERT_EQ(::symlink("fifo", (f + "/link").c_str()), 0);
         },
         "/link", {}, "Cannot create file ", "", false},
    };
    int number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.limits.unprivileged && !dropping) continue;
        const std::string folder = dir_ + "/" + std::to_string(number++);
        ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
        c.make(folder);
        const std::string typed = folder + c.typed;
        const LogPane pane(text);
        const std::string message = MessageInChild([&] { SaveToFile(pane, typed); }, c.limits);
        EXPECT_EQ(message, c.message.empty() ? "(no error)" : c.message + typed);
        if (!c.file.empty()) {
            EXPECT_EQ(ReadFile(folder + "/" + c.file), c.replaced ? text : kEarlier);
        }
        // No temporary file stays behind.
        for (const std::string& name : test_support::FolderListing(folder)) EXPECT_NE(name.rfind(".lg-", 0), 0u) << name;
    }
}

// A message holds every byte of the text it names, a byte 0 too.
TEST(WholeMessages, AByteZeroDoesNotEndTheMessage) {
    Program p;
    p.Mainform.Edit1.Text = "3\0" "4"s;
    p.Mainform.Edit2.Text = "2";
    EXPECT_EQ(ErrorOf([&] { p.Mainform.dimenzijeClick(); }), "'3\0" "4' is not a valid integer value"s);
    p.Mainform.Edit3.Text = "x\0y"s;
    EXPECT_EQ(ErrorOf([&] { p.Mainform.Button1Click(); }), "Cannot create file x\0y"s);
    EXPECT_EQ(HandlerError("a\0b"s).Message(), "a\0b"s);
}

// Through the real windows -----------------------------------------------------------------------

#ifdef LOGICGRID_SCRIPT

// The driver's output for a script, run in a child process under the limits; ended tells how
// the child ended ("exit 0", or "hung" when its alarm ended it).
std::string RunDriver(const std::string& script, const Limits& limits, std::string& ended) {
    int fds[2];
    if (::pipe(fds) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child < 0) return "no child";
    if (child == 0) {
        ::close(fds[0]);
        ::dup2(fds[1], 1);
        ::dup2(fds[1], 2);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        if (!limited_child::Apply(limits)) ::_exit(100);
        ::execl(LOGICGRID_SCRIPT, LOGICGRID_SCRIPT, script.c_str(), static_cast<char*>(nullptr));
        ::_exit(101);
    }
    ::close(fds[1]);
    const std::string out = Drain(fds[0]);
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    ended = limited_child::Ended(status);
    return out;
}

// Under a size limit (ulimit -f) in the child: FIFOs named in the main window's and the solver's
// path, names of 248 and 255 characters, a byte 0 in a count and in a path. The driver neither
// waits nor dies of SIGXFSZ, and every earlier file stays.
TEST_F(SaveSafety, TheWindowsNeitherWaitNorLoseAnEarlierFile) {
    const std::string n248(248, 'n'), n255(255, 'n');
    ASSERT_EQ(::mkfifo((dir_ + "/fifo").c_str(), 0666), 0);
    ASSERT_EQ(::symlink("fifo", (dir_ + "/link").c_str()), 0);
    for (const std::string& name : {n248, n255, std::string("a")}) Write(dir_ + "/" + name, kEarlier);
    const std::string script =
        "set main.Edit1 3\\x004\n"
        "click main.dimenzije\n"
        "set main.Edit1 7\n"
        "set main.Edit2 9\n"
        "click main.dimenzije\n"
        "click main.Button3\n"
        "set main.Edit3 " + dir_ + "/fifo\n"
        "click main.Button1\n"
        "dump-file " + dir_ + "/fifo\n"
        "set main.Edit3 " + dir_ + "\\link\n"
        "click main.Button1\n"
        "set main.Edit3 " + dir_ + "/" + n248 + "\n"
        "click main.Button1\n"
        "set main.Edit3 " + dir_ + "/a\\x00b\n"
        "click main.Button1\n"
        // The solver's pane: "\r\nRESITEV:\r\n" (12 bytes) fits the limit; each save adds
        // "RESITEV:\r\n", so the fifth holds 52 bytes.
        "set solver.Edit6 " + dir_ + "/small.txt\n"
        "click solver.Button3\n"
        "set solver.Edit6 " + dir_ + "/fifo\n"
        "click solver.Button3\n"
        "click solver.Button3\n"
        "click solver.Button3\n"
        "set solver.Edit6 " + dir_ + "/" + n255 + "\n"
        "click solver.Button3\n"
        // The work has changed: closing asks first, and discard lets it end.
        "answer discard\n"
        "close main\n";
    Write(dir_ + "/safety.script", script);
    std::string ended;
    const std::string out = RunDriver(dir_ + "/safety.script", {.fileSize = kSmallLimit, .seconds = 60}, ended);
    EXPECT_EQ(ended, "exit 0") << out;
    const std::string expected = "message: '3\\x004' is not a valid integer value\n"
                                 "message: Cannot create file " + dir_ + "/fifo\n"
                                 "== " + dir_ + "/fifo\n|\n" // nothing reached it, and the dump does not wait
                                 "message: Cannot create file " + dir_ + "\\x5clink\n"
                                 "message: Cannot write file " + dir_ + "/" + n248 + "\n"
                                 "message: Cannot create file " + dir_ + "/a\\x00b\n"
                                 "message: Cannot create file " + dir_ + "/fifo\n"
                                 "message: Cannot create file " + dir_ + "/fifo\n"
                                 "message: Cannot create file " + dir_ + "/fifo\n"
                                 "message: Cannot write file " + dir_ + "/" + n255 + "\n"
                                 "question: Delo ima neshranjene spremembe. Jih \\x9eelite shraniti?\n"
                                 "exit 0\n";
    EXPECT_EQ(out, expected);
    for (const std::string& name : {n248, n255, std::string("a")}) EXPECT_EQ(ReadFile(dir_ + "/" + name), kEarlier) << name;
    EXPECT_EQ(ReadFile(dir_ + "/small.txt"), "\r\nRESITEV:\r\n");
    struct stat st {};
    EXPECT_TRUE(::lstat((dir_ + "/fifo").c_str(), &st) == 0 && S_ISFIFO(st.st_mode));
    EXPECT_EQ(test_support::FolderListing(dir_),
              (std::set<std::string>{"fifo", "link", n248, n255, "a", "small.txt", "safety.script"}));
}

#endif

} // namespace
