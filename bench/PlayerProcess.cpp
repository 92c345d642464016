#include "PlayerProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

extern char** environ;

namespace {

constexpr double kKibPerMib = 1024;
// The exit status of a child whose exec failed, as a shell has it.
constexpr int kCannotRun = 127;

// A pipe whose ends close on exec, so that the child gets only the copies put on its streams, and
// with this object at the latest.
class Pipe {
public:
    Pipe() {
        if (::pipe2(ends_.data(), O_CLOEXEC) != 0) ends_ = {-1, -1};
    }
    ~Pipe() {
        closeReadEnd();
        closeWriteEnd();
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    bool isOpen() const { return ends_[0] >= 0; }
    int readEnd() const { return ends_[0]; }
    int writeEnd() const { return ends_[1]; }
    void closeReadEnd() { closeEnd(ends_[0]); }
    void closeWriteEnd() { closeEnd(ends_[1]); }

private:
    static void closeEnd(int& end) {
        if (end < 0) return;
        ::close(end);
        end = -1;
    }

    std::array<int, 2> ends_{-1, -1};
};

void feed(int end, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t count = ::write(end, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;  // the player stopped reading
        written += static_cast<std::size_t>(count);
    }
}

void drain(int end) {
    std::array<char, 65536> buffer{};
    for (;;) {
        const ssize_t count = ::read(end, buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return;
    }
}

// The peak resident memory of a live process, in KiB; 0 when it cannot be read. The kernel's own
// count for a waited child would hold the memory of the process it was forked from.
double peakKiB(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) return std::strtod(line.c_str() + std::strlen("VmHWM:"), nullptr);
    }
    return 0;
}

bool isExitStop(int status) {
    return WIFSTOPPED(status) && (status >> 8) == (SIGTRAP | (PTRACE_EVENT_EXIT << 8));
}

int waitFor(pid_t child) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

// Runs the traced child from its exec to its end, reading its peak memory in the stop before it
// exits; any other stop passes its signal on. The last status.
int runTraced(pid_t child, double& peak) {
    ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL);
    ::ptrace(PTRACE_CONT, child, nullptr, nullptr);
    for (;;) {
        const int status = waitFor(child);
        if (!WIFSTOPPED(status)) return status;
        long signal = 0;
        if (isExitStop(status)) {
            peak = peakKiB(child);
        } else if (WSTOPSIG(status) != SIGTRAP) {
            signal = WSTOPSIG(status);
        }
        ::ptrace(PTRACE_CONT, child, nullptr, reinterpret_cast<void*>(signal));
    }
}

// Forks the child onto the streams, traced: it stops at its exec. -1 when it cannot fork.
pid_t startTraced(const std::vector<char*>& argv, int in, int out) {
    const pid_t child = ::fork();
    if (child != 0) return child;
    // Only what is safe between a fork and an exec.
    ::dup2(in, STDIN_FILENO);
    ::dup2(out, STDOUT_FILENO);
    ::dup2(out, STDERR_FILENO);
    ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    ::execve(argv[0], argv.data(), environ);
    ::_exit(kCannotRun);
}

// How the child's last status ends the run. A child that never stopped at its exec either could
// not run or was not traced: its time and memory were not measured.
void endOfRun(int status, bool traced, const char* player, PlayerProcess::Outcome& outcome) {
    if (!WIFEXITED(status)) {
        outcome.failure = "the player ended by signal " + std::to_string(WTERMSIG(status));
    } else if (!traced) {
        outcome.failure = WEXITSTATUS(status) == kCannotRun ? std::string("cannot run ") + player
                                                            : std::string("the player could not be traced");
    } else if (outcome.peakMiB <= 0) {
        outcome.failure = "the player's peak memory could not be read";
    } else {
        outcome.exitCode = WEXITSTATUS(status);
    }
}

}  // namespace

PlayerProcess::Outcome PlayerProcess::run(const std::vector<std::string>& arguments,
                                          const std::optional<std::string>& input) {
    // A player that ends before it has read all its input must not end the benchmarks too.
    ::signal(SIGPIPE, SIG_IGN);
    Outcome outcome;
    Pipe output;
    std::optional<Pipe> commands;
    if (input) commands.emplace();
    if (!output.isOpen() || (commands && !commands->isOpen())) {
        outcome.failure = std::string("no pipe: ") + std::strerror(errno);
        return outcome;
    }
    std::vector<std::string> words{SUMIRO_PLAYER};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    const int in = commands ? commands->readEnd() : ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    const pid_t child = startTraced(argv, in, output.writeEnd());
    if (!commands) ::close(in);
    output.closeWriteEnd();
    if (commands) commands->closeReadEnd();
    if (child < 0) {
        outcome.failure = std::string("cannot fork: ") + std::strerror(errno);
        return outcome;
    }
    // The exec stops the child: the clock starts there, without the copy of this process.
    int status = waitFor(child);
    const auto start = std::chrono::steady_clock::now();
    // The whole input, then its end, and the output read as it comes: neither side waits on a
    // full pipe.
    std::thread writer;
    if (commands) {
        writer = std::thread([&commands, &input] {
            feed(commands->writeEnd(), *input);
            commands->closeWriteEnd();
        });
    }
    std::thread reader(drain, output.readEnd());
    double peak = 0;
    const bool traced = WIFSTOPPED(status);
    if (traced) status = runTraced(child, peak);
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    reader.join();
    if (writer.joinable()) writer.join();
    outcome.wallSeconds = spent.count();
    outcome.peakMiB = peak / kKibPerMib;
    endOfRun(status, traced, argv[0], outcome);
    return outcome;
}
