#pragma once

// Runs test steps in a forked child: for a full disk, for permissions that root would write through,
// and for kills at random moments. Header-only, so that the engine's tests can use it too.

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <functional>

namespace sumiro::test {

/// Runs the body in a forked child and answers its exit code, or -1 when it did not exit.
inline int runInChild(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(body());
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// In a child: every write that would grow a file beyond the bytes fails, as on a full disk.
inline void limitFileSize(std::size_t bytes) {
    ::signal(SIGXFSZ, SIG_IGN);  // the write then fails with EFBIG instead of ending the process
    const rlimit limit{bytes, bytes};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

/// In a child: gives up root, so that file permissions hold; false when that is not possible.
inline bool dropPrivileges() {
    constexpr uid_t kNobody = 65534;
    if (::geteuid() != 0) return true;
    return ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
}

}  // namespace sumiro::test
