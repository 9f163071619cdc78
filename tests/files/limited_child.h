// Runs a piece of a test in a child process with limits, so that a call that waits for ever, or
// a signal that ends the process, shows as a failure of the test instead of stopping the tests.
#pragma once

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <string>

#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace limited_child {

struct Limits {
    rlim_t fileSize = RLIM_INFINITY; // the child's RLIMIT_FSIZE (SIGXFSZ keeps its default action)
    bool unprivileged = false;       // when the tests run as root, the child runs as nobody
    unsigned seconds = 30;           // the alarm that ends a child that waits
};

inline constexpr uid_t kNobody = 65534;

// Sets the limits in the child; false when they cannot be had.
inline bool Apply(const Limits& limits) {
    ::alarm(limits.seconds);
    if (limits.fileSize != RLIM_INFINITY) {
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = limits.fileSize;
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
    }
    if (limits.unprivileged && ::geteuid() == 0)
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) return false;
    return true;
}

// How a child ended: "exit N", "hung" (its alarm ended it) or "signal N".
inline std::string Ended(int status) {
    if (WIFEXITED(status)) return "exit " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) return "hung";
    if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
    return "status " + std::to_string(status);
}

// Runs f in a child under the limits and tells how the child ended; f's result (0 to 99) is its
// exit status, 100 means the limits could not be set.
inline std::string Run(const std::function<int()>& f, const Limits& limits = {}) {
    const pid_t child = ::fork();
    if (child < 0) return "fork failed";
    if (child == 0) ::_exit(Apply(limits) ? f() : 100);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return "wait failed";
    return Ended(status);
}

} // namespace limited_child
