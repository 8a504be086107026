/*
 * Starts a program with fork and exec, gathers its output through a pipe and waits for its end.
 * The parent reads until the pipe closes or the deadline passes, then reaps the child and turns
 * its status into a CommandResult. A failure before the fork is told through `output`, with
 * exitCode left at -1.
 */
#include "Command.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bake {

namespace {

// The code shells use for a command that was not found.
constexpr int NotStartedExitCode = 127;

/// Closes a descriptor when it goes out of scope.
class FileDescriptor {
public:
    // A negative descriptor means nothing is held. Copying is deleted because two owners would
    // close the same number twice.
    explicit FileDescriptor(int fd = -1) : m_fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { reset(); }
    int get() const { return m_fd; }
    void reset() {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd;
};

} // namespace

CommandResult runCommand(const std::vector<std::string>& arguments, std::chrono::seconds timeout) {
    CommandResult result;
    if (arguments.empty()) {
        result.output = "no program given";
        return result;
    }
    // Everything the child needs is prepared before fork: between fork and exec only
    // async-signal-safe calls are allowed, since other threads may hold the allocator's lock.
    std::vector<char*> argv;
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    // execvp finds the end of the list by this null pointer.
    argv.push_back(nullptr);

    // Close-on-exec, so that programs started at the same time by other threads do not inherit
    // this pipe and keep it open after our child is done.
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        result.output = std::string("cannot make a pipe: ") + std::strerror(errno);
        return result;
    }
    FileDescriptor readEnd(ends[0]);
    FileDescriptor writeEnd(ends[1]);

    const pid_t pid = ::fork();
    if (pid < 0) {
        result.output = std::string("cannot fork: ") + std::strerror(errno);
        return result;
    }
    if (pid == 0) {
        // With an empty standard input, a program that reads from it gets end of file instead of
        // waiting for a terminal. The copies dup2 makes do not carry the close-on-exec flag, so
        // they survive exec while the pipe's own descriptors close.
        const int nothing = ::open("/dev/null", O_RDONLY);
        if (nothing >= 0) ::dup2(nothing, STDIN_FILENO);
        ::dup2(writeEnd.get(), STDOUT_FILENO);
        ::dup2(writeEnd.get(), STDERR_FILENO);
        ::execvp(argv[0], argv.data());
        // Reached only when execvp failed. The text travels through the pipe and is recognised by
        // the parent below.
        static const char message[] = "cannot start the program\n";
        [[maybe_unused]] auto written = ::write(STDERR_FILENO, message, sizeof message - 1);
        ::_exit(NotStartedExitCode);
    }
    // The parent's own write end must go, or read would never report end of file.
    writeEnd.reset();

    const auto deadline = std::chrono::steady_clock::now() + timeout;
    char buffer[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            result.timedOut = true;
            ::kill(pid, SIGKILL);
            break;
        }
        pollfd waiting{readEnd.get(), POLLIN, 0};
        const int ready = ::poll(&waiting, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        // On a poll timeout the loop goes round once more, and the deadline test at its top kills
        // the child.
        if (ready <= 0) continue;
        const ssize_t count = ::read(readEnd.get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        // Zero is end of file: no process holds the write end any more.
        if (count <= 0) break;
        result.output.append(buffer, static_cast<size_t>(count));
    }

    int status = 0;
    // Also needed after a kill, or the child would remain as a zombie.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!result.timedOut && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    // The text is tested along with the code, since a program that did start may itself exit with
    // 127.
    if (result.exitCode == NotStartedExitCode && result.output.starts_with("cannot start"))
        result.output = "cannot start " + arguments.front() + " (is it installed?)";
    return result;
}

std::string commandLine(const std::vector<std::string>& arguments) {
    std::string line;
    for (const auto& argument : arguments) {
        if (!line.empty()) line += ' ';
        line += argument;
    }
    return line;
}

} // namespace bake
