// Small helpers that the logic's tests share.
#pragma once

#include "../files/scratch.h"
#include "forms/Text.h"

#include <sys/wait.h>

#include <cstdlib>
#include <functional>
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

} // namespace test_support
