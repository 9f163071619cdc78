// Small helpers that the logic's tests share.
#pragma once

#include "Text.h"

#include <dirent.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>

namespace test_support {

// The message of the HandlerError that f throws, or "(no error)".
inline std::string ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const puzzle::HandlerError& e) {
        return e.Message();
    }
    return "(no error)";
}

// The bytes of a file, or "(missing)".
inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "(missing)";
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The names in a folder (without "." and ".."), so that a test can see what a save left there.
inline std::set<std::string> FolderListing(const std::string& dir) {
    std::set<std::string> names;
    if (DIR* d = ::opendir(dir.c_str())) {
        while (const dirent* e = ::readdir(d))
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.insert(e->d_name);
        ::closedir(d);
    }
    return names;
}

// One run of the script driver: its exit status (-1 when a signal ended it) and what it wrote.
struct DriverRun {
    int status = -1;
    std::string out, err;
};

// Runs `driver` on the script file on the offscreen platform, from `workDir` when one is given,
// its standard output and error going to the files `out` and `err` (which the tests then read).
inline DriverRun RunDriver(const std::string& driver, const std::string& script, const std::string& out,
                           const std::string& err, const std::string& workDir = "") {
    const std::string command = (workDir.empty() ? "" : "cd '" + workDir + "' && ") + "QT_QPA_PLATFORM=offscreen '" +
                                driver + "' '" + script + "' > '" + out + "' 2> '" + err + "'";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err)};
}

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

} // namespace test_support
