// WriteFileSafely against every kind of target: each gets its outcome, no call waits (each runs
// in a child process that an alarm ends), and after every failure the earlier file is byte for
// byte what it was, with no temporary file left beside it.
#include "files/SafeWrite.h"
#include "limited_child.h"
#include "scratch.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

using files::WriteError;
using limited_child::Limits;

namespace {

const std::string kEarlier = "the earlier file\r\n";
// The new text: longer than every size limit below, with bytes 0 and codes above 127.
const std::string kNew = [] {
    std::string s;
    for (int i = 0; i < 200; ++i) s += "line " + std::to_string(i) + std::string("\0\x8a\r\n", 4);
    return s;
}();
constexpr rlim_t kSmallLimit = 100; // bytes: more than kEarlier, less than kNew

const char* Name(WriteError e) {
    switch (e) {
    case WriteError::None: return "None";
    case WriteError::CannotCreate: return "CannotCreate";
    case WriteError::CannotWrite: return "CannotWrite";
    }
    return "?";
}

// The outcome of WriteFileSafely(path, bytes) in a child process under the limits, or how the
// child ended otherwise ("hung" when its alarm ended it).
std::string Save(const std::string& path, const std::string& bytes, const Limits& limits = {}) {
    const std::string ended = limited_child::Run([&] { return static_cast<int>(files::WriteFileSafely(path, bytes)); }, limits);
    for (WriteError e : {WriteError::None, WriteError::CannotCreate, WriteError::CannotWrite})
        if (ended == "exit " + std::to_string(static_cast<int>(e))) return Name(e);
    return ended;
}

void Write(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Each name in a folder with the type of its entry ('f' file, 'l' link, 'p' FIFO, ...).
std::map<std::string, char> Listing(const std::string& dir) {
    std::map<std::string, char> names;
    if (DIR* d = ::opendir(dir.c_str())) {
        while (const dirent* e = ::readdir(d)) {
            const std::string name = e->d_name;
            if (name == "." || name == "..") continue;
            struct stat st {};
            ::lstat((dir + "/" + name).c_str(), &st);
            names[name] = S_ISREG(st.st_mode) ? 'f' : S_ISLNK(st.st_mode) ? 'l' : S_ISDIR(st.st_mode) ? 'd'
                        : S_ISFIFO(st.st_mode) ? 'p' : S_ISSOCK(st.st_mode) ? 's' : S_ISCHR(st.st_mode) ? 'c' : 'b';
        }
        ::closedir(d);
    }
    return names;
}

std::set<std::string> Temporaries(const std::string& dir) {
    std::set<std::string> found;
    for (const auto& [name, type] : Listing(dir))
        if (files::IsTemporaryName(name)) found.insert(name);
    return found;
}

class SafeWrite : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir_.empty());
        ASSERT_EQ(::chmod(dir_.c_str(), 0755), 0); // nobody reaches the cases' folders
    }
    void TearDown() override {
        for (int fd : held_) ::close(fd);
    }

    // A new folder in the test's folder.
    std::string Folder(const std::string& name) const {
        const std::string folder = dir_ + "/" + name;
        EXPECT_EQ(::mkdir(folder.c_str(), 0755), 0);
        return folder;
    }

    test_support::TempDir temp_;
    const std::string dir_ = temp_.path();
    std::vector<int> held_; // descriptors that stay open until the test ends
};

// Folders nested under base so that base + folders + "/" + name is exactly `total` characters.
std::string LongPath(const std::string& base, std::size_t total, const std::string& name) {
    std::string path = base;
    while (path.size() + 1 + name.size() < total) {
        const std::size_t room = total - path.size() - 1 - name.size(); // for "/" and folder names
        const std::size_t length = room <= 256 ? room - 1 : 200;
        path += "/" + std::string(length, 'd');
        if (::mkdir(path.c_str(), 0755) != 0) return "";
    }
    return path + "/" + name;
}

// Whether a child can run as nobody here (the tests run as root) or runs unprivileged anyway.
bool CanDropPrivileges() { return limited_child::Run([] { return 0; }, {.unprivileged = true}) == "exit 0"; }

struct TargetCase {
    const char* name;
    // Makes the target in the case's folder and returns the path to save to ("" skips the case).
    std::function<std::string(const std::string& folder)> make;
    Limits limits = {};
    const char* outcome = "None";
    const char* file = nullptr;     // a file in the folder read after the save
    bool replaced = false;          // it holds the new text; otherwise the earlier one
    std::string earlier = kEarlier; // what the case's file holds before ("(missing)": none)
};

TEST_F(SafeWrite, EachTargetGetsItsOutcomeAndTheEarlierFileStaysWhole) {
    const bool root = ::geteuid() == 0;
    const bool dropping = CanDropPrivileges();
    if (!dropping) std::printf("note: the cases for an unprivileged user are skipped: no child can run as nobody\n");
    const Limits small{.fileSize = kSmallLimit};
    const Limits unprivileged{.unprivileged = true};
    const Limits unprivilegedSmall{.fileSize = kSmallLimit, .unprivileged = true};
    const auto earlierFile = [](const std::string& name, const std::string& text = kEarlier) {
        return [name, text](const std::string& folder) {
            Write(folder + "/" + name, text);
            return folder + "/" + name;
        };
    };
    const auto device = [root](const char* name, mode_t type, dev_t numbers) {
        return [=](const std::string& folder) {
            const std::string path = folder + "/" + name;
            return root && ::mknod(path.c_str(), type | 0666, numbers) == 0 ? path : std::string();
        };
    };
    const auto existing = [](const char* path) {
        return [path](const std::string&) {
            struct stat st {};
            return ::stat(path, &st) == 0 && S_ISCHR(st.st_mode) ? std::string(path) : std::string();
        };
    };
    const auto link = [](const std::string& name, const std::string& to, bool makeEarlier = true) {
        return [=](const std::string& folder) {
            if (makeEarlier) Write(folder + "/earlier.txt", kEarlier);
            EXPECT_EQ(::symlink(to.c_str(), (folder + "/" + name).c_str()), 0);
            return folder + "/" + name;
        };
    };
    // A folder whose owner is not the saving user (or that nobody may add to), with a file in it
    // that the user may write.
    const auto noCreate = [](const std::string& text) {
        return [text](const std::string& folder) {
            Write(folder + "/earlier.txt", text);
            EXPECT_EQ(::chmod((folder + "/earlier.txt").c_str(), 0666), 0);
            EXPECT_EQ(::chmod(folder.c_str(), 0555), 0);
            return folder + "/earlier.txt";
        };
    };
    const std::string name247(247, 'n'), name248(248, 'n'), name255(255, 'n');
    const std::string longEarlier = std::string(5000, 'o') + "\r\n";

    const TargetCase cases[] = {
        // Not a regular file: refused without waiting, or, for the three devices, written.
        {.name = "a FIFO", .make = [](const std::string& f) {
             EXPECT_EQ(::mkfifo((f + "/fifo").c_str(), 0666), 0);
             return f + "/fifo";
         }, .outcome = "CannotCreate"},
        {.name = "a symbolic link to a FIFO", .make = [](const std::string& f) {
             EXPECT_EQ(::mkfifo((f + "/fifo").c_str(), 0666), 0);
             EXPECT_EQ(::symlink("fifo", (f + "/link").c_str()), 0);
             return f + "/link";
         }, .outcome = "CannotCreate"},
        {.name = "a socket", .make = [](const std::string& f) {
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             const std::string path = f + "/socket";
             std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
             const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
             EXPECT_EQ(::bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
             ::close(s);
             return path;
         }, .outcome = "CannotCreate"},
        {.name = "a folder", .make = [](const std::string& f) {
             EXPECT_EQ(::mkdir((f + "/sub").c_str(), 0755), 0);
             return f + "/sub";
         }, .outcome = "CannotCreate"},
        {.name = "/dev/null", .make = existing("/dev/null")},
        {.name = "/dev/zero", .make = existing("/dev/zero")},
        {.name = "/dev/full", .make = existing("/dev/full"), .outcome = "CannotWrite"},
        {.name = "a node with the numbers of /dev/null", .make = device("null", S_IFCHR, makedev(1, 3))},
        {.name = "a node with the numbers of /dev/tty", .make = device("tty", S_IFCHR, makedev(5, 0)), .outcome = "CannotCreate"},
        {.name = "a block device", .make = device("loop", S_IFBLK, makedev(7, 0)), .outcome = "CannotCreate"},
        // Long names and paths: the temporary name always fits.
        {.name = "a name of 247 characters", .make = earlierFile(name247), .file = name247.c_str(), .replaced = true},
        {.name = "a name of 248 characters", .make = earlierFile(name248), .file = name248.c_str(), .replaced = true},
        {.name = "a name of 255 characters", .make = earlierFile(name255), .file = name255.c_str(), .replaced = true},
        {.name = "a name of 256 characters", .make = [](const std::string& f) { return f + "/" + std::string(256, 'n'); },
         .outcome = "CannotCreate"},
        {.name = "a name of 248 characters over the size limit", .make = earlierFile(name248), .limits = small,
         .outcome = "CannotWrite", .file = name248.c_str()},
        {.name = "a name of 255 characters over the size limit", .make = earlierFile(name255), .limits = small,
         .outcome = "CannotWrite", .file = name255.c_str()},
        {.name = "a path of 4087 characters", .make = [](const std::string& f) {
             const std::string path = LongPath(f, 4087, "earlier.txt");
             Write(path, kEarlier);
             EXPECT_EQ(test_support::ReadFile(path), kEarlier);
             ::symlink(path.c_str(), (f + "/at").c_str()); // to read it back
             return path;
         }, .file = "at", .replaced = true},
        {.name = "a path of 4087 characters over the size limit", .make = [](const std::string& f) {
             const std::string path = LongPath(f, 4087, "earlier.txt");
             Write(path, kEarlier);
             ::symlink(path.c_str(), (f + "/at").c_str());
             return path;
         }, .limits = small, .outcome = "CannotWrite", .file = "at"},
        {.name = "a path of 4096 characters", .make = [](const std::string& f) { return LongPath(f, 4096, "new.txt"); },
         .outcome = "CannotCreate"},
        // The size limit (ulimit -f): SIGXFSZ is never raised, the earlier file stays.
        {.name = "over the size limit", .make = earlierFile("earlier.txt"), .limits = small, .outcome = "CannotWrite",
         .file = "earlier.txt"},
        {.name = "a new file over the size limit", .make = [](const std::string& f) { return f + "/new.txt"; },
         .limits = small, .outcome = "CannotWrite"},
        {.name = "exactly at the size limit", .make = earlierFile("earlier.txt"), .limits = {.fileSize = kNew.size()},
         .file = "earlier.txt", .replaced = true},
        // A folder that takes no new file: writing the earlier file in place could be torn by a
        // kill, so the save is refused and the earlier file stays.
        {.name = "a folder that takes no new file", .make = noCreate(kEarlier), .limits = unprivileged,
         .outcome = "CannotCreate", .file = "earlier.txt"},
        {.name = "a folder that takes no new file, a longer earlier file", .make = noCreate(longEarlier),
         .limits = unprivileged, .outcome = "CannotCreate", .file = "earlier.txt", .earlier = longEarlier},
        {.name = "a folder that takes no new file, over the size limit", .make = noCreate(kEarlier),
         .limits = unprivilegedSmall, .outcome = "CannotWrite", .file = "earlier.txt"},
        {.name = "a folder that takes no new file, a new name", .make = [](const std::string& f) {
             EXPECT_EQ(::chmod(f.c_str(), 0555), 0);
             return f + "/new.txt";
         }, .limits = unprivileged, .outcome = "CannotCreate"},
        {.name = "another user's file in a folder open to all", .make = [root](const std::string& f) {
             if (!root) return std::string();
             Write(f + "/earlier.txt", kEarlier);
             EXPECT_EQ(::chmod(f.c_str(), 0777), 0);
             return f + "/earlier.txt";
         }, .limits = unprivileged, .outcome = "CannotCreate", .file = "earlier.txt"},
        {.name = "a read-only file", .make = [](const std::string& f) {
             Write(f + "/earlier.txt", kEarlier);
             EXPECT_EQ(::chmod((f + "/earlier.txt").c_str(), 0444), 0);
             return f + "/earlier.txt";
         }, .outcome = "CannotCreate", .file = "earlier.txt"},
        // Paths that name no file.
        {.name = "a byte 0 in the path", .make = [](const std::string& f) {
             Write(f + "/a", kEarlier);
             return f + "/a" + std::string(1, '\0') + "b";
         }, .outcome = "CannotCreate", .file = "a"},
        {.name = "empty", .make = [](const std::string&) { return std::string(); }, .outcome = "CannotCreate"},
        {.name = "ending in a slash", .make = [](const std::string& f) { return f + "/"; }, .outcome = "CannotCreate"},
        {.name = "a name \"..\"", .make = [](const std::string& f) { return f + "/.."; }, .outcome = "CannotCreate"},
        {.name = "in a missing folder", .make = [](const std::string& f) { return f + "/missing/new.txt"; },
         .outcome = "CannotCreate"},
        {.name = "a file used as a folder", .make = [](const std::string& f) {
             Write(f + "/earlier.txt", kEarlier);
             return f + "/earlier.txt/new.txt";
         }, .outcome = "CannotCreate", .file = "earlier.txt"},
        // Symbolic links: the file the link names is written; the link stays.
        {.name = "a link to the file", .make = link("link", "earlier.txt"), .file = "earlier.txt", .replaced = true},
        {.name = "a chain of links", .make = [](const std::string& f) {
             Write(f + "/earlier.txt", kEarlier);
             EXPECT_EQ(::symlink("earlier.txt", (f + "/one").c_str()), 0);
             EXPECT_EQ(::symlink("one", (f + "/two").c_str()), 0);
             return f + "/two";
         }, .file = "earlier.txt", .replaced = true},
        {.name = "a link in a subfolder to ../earlier.txt", .make = [](const std::string& f) {
             Write(f + "/earlier.txt", kEarlier);
             EXPECT_EQ(::mkdir((f + "/sub").c_str(), 0755), 0);
             EXPECT_EQ(::symlink("../earlier.txt", (f + "/sub/link").c_str()), 0);
             return f + "/sub/link";
         }, .file = "earlier.txt", .replaced = true},
        {.name = "an absolute link", .make = [](const std::string& f) {
             Write(f + "/earlier.txt", kEarlier);
             EXPECT_EQ(::symlink((f + "/earlier.txt").c_str(), (f + "/link").c_str()), 0);
             return f + "/link";
         }, .file = "earlier.txt", .replaced = true},
        {.name = "a dangling link", .make = link("link", "new.txt", false), .file = "new.txt", .replaced = true,
         .earlier = "(missing)"},
        {.name = "a dangling link into a missing folder", .make = link("link", "missing/new.txt", false),
         .outcome = "CannotCreate"},
        {.name = "a link to a folder", .make = link("link", "."), .outcome = "CannotCreate", .file = "earlier.txt"},
        {.name = "a link ending in a slash", .make = link("link", "earlier.txt/"), .outcome = "CannotCreate",
         .file = "earlier.txt"},
        {.name = "a loop of links", .make = [](const std::string& f) {
             EXPECT_EQ(::symlink("b", (f + "/a").c_str()), 0);
             EXPECT_EQ(::symlink("a", (f + "/b").c_str()), 0);
             return f + "/a";
         }, .outcome = "CannotCreate"},
        {.name = "a link to /dev/null", .make = link("link", "/dev/null", false)},
        {.name = "a link to a 255-character name over the size limit", .make = [&](const std::string& f) {
             Write(f + "/" + name255, kEarlier);
             EXPECT_EQ(::symlink(name255.c_str(), (f + "/link").c_str()), 0);
             return f + "/link";
         }, .limits = small, .outcome = "CannotWrite", .file = name255.c_str()},
    };
    int number = 0;
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = Folder(std::to_string(number++));
        const std::string path = c.make(folder);
        if (path.empty() && std::string(c.name) != "empty") {
            std::printf("note: case \"%s\" is skipped: it cannot be set up here\n", c.name);
            continue;
        }
        if (c.limits.unprivileged && !dropping) continue;
        if (c.file != nullptr) {
            EXPECT_EQ(test_support::ReadFile(folder + "/" + c.file), c.earlier);
        }
        const auto before = Listing(folder);

        Limits limits = c.limits;
        limits.seconds = 30;
        EXPECT_EQ(Save(path, kNew, limits), c.outcome);

        if (c.file != nullptr) {
            EXPECT_EQ(test_support::ReadFile(folder + "/" + c.file), c.replaced ? kNew : c.earlier);
        }
        const auto after = Listing(folder);
        EXPECT_EQ(Temporaries(folder), std::set<std::string>{});
        // Every entry stays what it was (a link a link, a FIFO a FIFO); a save adds only its file.
        for (const auto& [name, type] : before) {
            EXPECT_TRUE(after.count(name) && after.at(name) == type) << name;
        }
        for (const auto& [name, type] : after)
            if (!before.count(name)) {
                EXPECT_EQ(std::string(c.outcome), "None") << name;
                EXPECT_EQ(name, c.file == nullptr ? "" : c.file);
            }
    }
}

// A reader on a FIFO or a terminal gets nothing: the save refuses them without writing.
TEST_F(SafeWrite, NothingReachesAFifoOrATerminalThatIsRead) {
    const std::string fifo = dir_ + "/fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    held_.push_back(reader);
    EXPECT_EQ(Save(fifo, kNew), "CannotCreate");
    char byte = 0;
    EXPECT_LE(::read(reader, &byte, 1), 0);

    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0 || ::ptsname(master) == nullptr)
        GTEST_SKIP() << "no terminal to be had here";
    held_.push_back(master);
    const std::string terminal = ::ptsname(master);
    EXPECT_EQ(Save(terminal, kNew), "CannotCreate");
    pollfd p{master, POLLIN, 0};
    EXPECT_EQ(::poll(&p, 1, 0), 0);
}

// The other names of a hard-linked file keep the earlier content; owner and mode carry over.
TEST_F(SafeWrite, AReplacedFileKeepsOwnerAndModeAndItsOtherNamesTheEarlierText) {
    const std::string target = dir_ + "/earlier.txt", other = dir_ + "/other.txt";
    Write(target, kEarlier);
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(target.c_str(), limited_child::kNobody, limited_child::kNobody), 0);
    }
    ASSERT_EQ(::link(target.c_str(), other.c_str()), 0);
    EXPECT_EQ(files::WriteFileSafely(target, kNew), WriteError::None);
    EXPECT_EQ(test_support::ReadFile(target), kNew);
    EXPECT_EQ(test_support::ReadFile(other), kEarlier);
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(st.st_nlink, 1u);
    if (root) {
        EXPECT_EQ(st.st_uid, limited_child::kNobody);
    }
}

// Leftovers of killed saves ----------------------------------------------------------------------

TEST_F(SafeWrite, TheNextSaveRemovesOnlyStaleTemporariesOfItsOwnNaming) {
    const std::string target = dir_ + "/earlier.txt";
    Write(target, kEarlier);
    const std::set<std::string> stale = {".lg-abc123.tmp", ".lg-ZZZZZZ.tmp", ".lg-000000.tmp"};
    for (const std::string& name : stale) Write(dir_ + "/" + name, "left by a killed save");
    // What is not ours, or not stale, stays.
    std::set<std::string> kept = {"earlier.txt", ".lg-abc12.tmp", ".lg-abc1234.tmp", ".lg-abc123.tmpx", "lg-abc123.tmp",
                                  ".lg-abc_12.tmp", ".lg-abc123.TMP", ".LG-abc123.tmp", "x.lg-abc123.tmp"};
    for (const std::string& name : kept)
        if (name != "earlier.txt") Write(dir_ + "/" + name, "not ours");
    // A save in progress holds its file locked.
    kept.insert(".lg-locked.tmp");
    Write(dir_ + "/.lg-locked.tmp", "being written");
    const int lock = ::open((dir_ + "/.lg-locked.tmp").c_str(), O_RDONLY);
    ASSERT_GE(lock, 0);
    held_.push_back(lock);
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);
    // Our naming on what is no plain file of ours.
    kept.insert(".lg-folder.tmp");
    ASSERT_EQ(::mkdir((dir_ + "/.lg-folder.tmp").c_str(), 0755), 0);
    kept.insert(".lg-symlnk.tmp");
    ASSERT_EQ(::symlink("earlier.txt", (dir_ + "/.lg-symlnk.tmp").c_str()), 0);
    kept.insert(".lg-linked.tmp");
    kept.insert("hardlink");
    Write(dir_ + "/.lg-linked.tmp", "two names");
    ASSERT_EQ(::link((dir_ + "/.lg-linked.tmp").c_str(), (dir_ + "/hardlink").c_str()), 0);
    kept.insert(".lg-fifo00.tmp");
    ASSERT_EQ(::mkfifo((dir_ + "/.lg-fifo00.tmp").c_str(), 0666), 0);
    if (::geteuid() == 0) {
        kept.insert(".lg-nobody.tmp");
        Write(dir_ + "/.lg-nobody.tmp", "another user's");
        ASSERT_EQ(::chown((dir_ + "/.lg-nobody.tmp").c_str(), limited_child::kNobody, limited_child::kNobody), 0);
    }
    // A stale file in another folder belongs to saves there.
    const std::string sub = Folder("sub");
    Write(sub + "/.lg-abc123.tmp", "elsewhere");

    EXPECT_EQ(Save(target, kNew), "None");
    std::set<std::string> names;
    for (const auto& [name, type] : Listing(dir_)) names.insert(name);
    kept.insert("sub");
    EXPECT_EQ(names, kept);
    EXPECT_EQ(test_support::ReadFile(target), kNew);
    EXPECT_EQ(test_support::ReadFile(dir_ + "/.lg-locked.tmp"), "being written");
    EXPECT_EQ(test_support::ReadFile(sub + "/.lg-abc123.tmp"), "elsewhere");
}

// kill -9 in the middle of saves: the target is always the earlier or the whole new text, and
// whatever the killed save left is gone after the next one.
TEST_F(SafeWrite, ASaveKilledMidwayLeavesTheEarlierOrTheNewFileAndNothingAfterTheNextSave) {
    const std::string target = dir_ + "/earlier.txt";
    const std::string big(4 << 20, 'b');
    int leftovers = 0;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        Write(target, kEarlier);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::alarm(30);
            for (;;) (void)files::WriteFileSafely(target, big);
        }
        // Killed as soon as a temporary file is seen (or after enough looking, whatever it does).
        for (int look = 0; look < 200000 && Temporaries(dir_).empty(); ++look) {
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << limited_child::Ended(status);
        const std::string now = test_support::ReadFile(target);
        EXPECT_TRUE(now == kEarlier || now == big) << now.size() << " bytes";
        leftovers += !Temporaries(dir_).empty();
        EXPECT_EQ(Save(target, kNew), "None");
        EXPECT_EQ(test_support::ReadFile(target), kNew);
        EXPECT_EQ(Temporaries(dir_), std::set<std::string>{});
    }
    std::printf("note: %d of 6 killed saves left a temporary file, removed by the next save\n", leftovers);
}

// Two saves at once into one folder: each one's clean-up leaves the other's file alone.
TEST_F(SafeWrite, TwoSavesAtOnceBothSucceed) {
    const std::string one = dir_ + "/one.txt", two = dir_ + "/two.txt";
    std::vector<std::string> texts;
    for (char c : {'x', 'y'}) texts.emplace_back(256 << 10, c);
    std::vector<pid_t> children;
    for (int k = 0; k < 2; ++k) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::alarm(60);
            int failures = 0;
            for (int i = 0; i < 20; ++i) {
                failures += files::WriteFileSafely(one, texts[k]) != WriteError::None;
                failures += files::WriteFileSafely(k == 0 ? one : two, texts[k]) != WriteError::None;
            }
            ::_exit(failures);
        }
        children.push_back(child);
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_EQ(limited_child::Ended(status), "exit 0");
    }
    EXPECT_TRUE(test_support::ReadFile(one) == texts[0] || test_support::ReadFile(one) == texts[1]);
    EXPECT_EQ(test_support::ReadFile(two), texts[1]);
    EXPECT_EQ(Temporaries(dir_), std::set<std::string>{});
}

// A full disk: a small file system of its own, mounted in a mount namespace of a child process
// (where the machine allows it). The text does not fit in a temporary file, and is never written in place.
TEST_F(SafeWrite, AFullDiskLeavesTheEarlierFileWhole) {
    const std::string disk = dir_ + "/disk";
    ASSERT_EQ(::mkdir(disk.c_str(), 0755), 0);
    const bool dropping = CanDropPrivileges();
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const std::string ended = limited_child::Run([&] {
        ::close(fds[0]);
        std::string report;
        const auto note = [&](const std::string& what) { report += what + "\n"; };
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0) {
            report = "skip";
        } else {
            const std::string big(256 << 10, 'b'), earlier = disk + "/earlier.txt";
            Write(earlier, kEarlier);
            if (Save(earlier, big) != "CannotWrite") note("the temporary file: no CannotWrite");
            if (test_support::ReadFile(earlier) != kEarlier) note("the temporary file: the earlier file changed");
            // As a user who may write the file but add none to the folder: refused, never in place.
            if (dropping && ::chmod(earlier.c_str(), 0666) == 0 && ::chmod(disk.c_str(), 0555) == 0) {
                if (Save(earlier, big, {.unprivileged = true}) != "CannotCreate") note("no new file: no CannotCreate");
                if (Save(earlier, kNew, {.unprivileged = true}) != "CannotCreate") note("no new file: written in place");
                if (test_support::ReadFile(earlier) != kEarlier) note("no new file: the earlier file changed");
            }
            if (!Temporaries(disk).empty()) note("a temporary file stayed");
        }
        return ::write(fds[1], report.data(), report.size()) == static_cast<ssize_t>(report.size()) ? 0 : 1;
    });
    ::close(fds[1]);
    std::string report;
    char buffer[256];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);
    ASSERT_EQ(ended, "exit 0");
    if (report == "skip") GTEST_SKIP() << "no small file system can be mounted here (needs root and mount rights)";
    EXPECT_EQ(report, "");
}

// What a caller that says why gets.
TEST_F(SafeWrite, AFailureTellsItsStep) {
    ASSERT_EQ(::mkfifo((dir_ + "/fifo").c_str(), 0666), 0);
    files::WriteFailure why;
    EXPECT_EQ(files::WriteFileSafely(dir_ + "/fifo", "x", &why), WriteError::CannotCreate);
    EXPECT_EQ(why.reason, "not a regular file");
    EXPECT_EQ(files::WriteFileSafely(dir_ + "/missing/x", "x", &why), WriteError::CannotCreate);
    EXPECT_EQ(why.errnum, ENOENT);
    EXPECT_EQ(why.reason, "opening the folder");
}

TEST(TemporaryName, IsTheFixedShortForm) {
    EXPECT_TRUE(files::IsTemporaryName(".lg-aZ09xy.tmp"));
    for (const char* name : {".lg-aZ09x.tmp", ".lg-aZ09xyz.tmp", ".lg-aZ09x-.tmp", ".lg-aZ09xy.tm", "lg-aZ09xy.tmp", ""})
        EXPECT_FALSE(files::IsTemporaryName(name)) << name;
}

} // namespace
