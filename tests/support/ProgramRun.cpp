/*
 * Starts built programs as separate processes and collects what they print. spawnProgram forks,
 * points the child's standard streams at /dev/null and the given descriptors, applies the
 * environment changes and execs the path. runProgram builds on it with two pipes and a pidfd,
 * reading both pipes until the process ends or the timeout kills it. TemporaryFolder makes a
 * unique folder under the system temporary folder and removes it with everything inside on
 * destruction.
 */
#include "ProgramRun.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <stdexcept>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#ifndef RAMPELLO_PROGRAM_DIR
#error "RAMPELLO_PROGRAM_DIR must name the build's program folder"
#endif

namespace rampello::test {

std::string programPath(const std::string& name)
{
    return std::string(RAMPELLO_PROGRAM_DIR) + "/" + name;
}

pid_t spawnProgram(const std::string& path, const std::vector<std::string>& arguments,
                   const std::map<std::string, std::string>& environment, int outFd, int errFd)
{
    const pid_t pid = ::fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        // This runs in the child only. Descriptors duplicated with dup2 lose close-on-exec, so
        // outFd and errFd survive into the new program as streams 1 and 2, while the O_CLOEXEC
        // pipe originals close.
        const int devNull = ::open("/dev/null", O_RDONLY);
        ::dup2(devNull, STDIN_FILENO);
        ::dup2(outFd, STDOUT_FILENO);
        ::dup2(errFd, STDERR_FILENO);
        // An empty value unsets the name rather than setting it to an empty string.
        for (const auto& [name, value] : environment) {
            if (value.empty())
                ::unsetenv(name.c_str());
            else
                ::setenv(name.c_str(), value.c_str(), 1);
        }
        std::vector<std::string> args = arguments;
        // The program's own path becomes argv[0], and the list ends with the null pointer that
        // execv requires.
        args.insert(args.begin(), path);
        std::vector<char*> argv;
        for (auto& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        ::execv(path.c_str(), argv.data());
        ::_exit(127);
    }
    return pid;
}

ProgramResult runProgram(const std::string& path, const std::vector<std::string>& arguments,
                         const std::map<std::string, std::string>& environment,
                         std::chrono::milliseconds timeout)
{
    int outPipe[2], errPipe[2];
    if (::pipe2(outPipe, O_CLOEXEC) != 0 || ::pipe2(errPipe, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    // The parent closes its write ends right after spawning; otherwise its reads would never see
    // end of file.
    const pid_t pid = spawnProgram(path, arguments, environment, outPipe[1], errPipe[1]);
    ::close(outPipe[1]);
    ::close(errPipe[1]);

    ProgramResult result;
    // The program may start others that inherit its output (a loader starting the overseer), so
    // the end of the process, not the end of its output, ends the run: its pidfd tells.
    const int processFd = int(::syscall(SYS_pidfd_open, pid, 0));
    // poll watches both pipes and, third, the pidfd, which becomes readable when the process ends.
    pollfd fds[3] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}, {processFd, POLLIN, 0}};
    std::string* sinks[2] = {&result.out, &result.err};
    const auto readAvailable = [&](int waitMs) {
        if (::poll(fds, 3, waitMs) <= 0)
            return false;
        bool got = false;
        for (int i = 0; i < 2; ++i) {
            // A closed pipe has fd -1, which poll skips, and it is not read again.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP)))
                continue;
            char buffer[4096];
            const ssize_t count = ::read(fds[i].fd, buffer, sizeof buffer);
            // A read of 0 bytes is end of file; it and a failed read close that pipe.
            if (count > 0) {
                sinks[i]->append(buffer, size_t(count));
                got = true;
            } else {
                ::close(fds[i].fd);
                fds[i].fd = -1;
            }
        }
        return got;
    };

    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    bool ended = false;
    while (!ended) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // Once the deadline passes, the program is killed and reaped. ended stays false, so the
        // exit code comes out -1.
        if (left.count() <= 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            break;
        }
        // Without a pidfd (old kernels) fall back to looking every 10 ms.
        readAvailable(processFd >= 0 ? int(left.count()) : 10);
        // Arriving output wakes poll early, so every wake checks for the end with WNOHANG and
        // recomputes the time left.
        ended = ::waitpid(pid, &status, WNOHANG) == pid;
    }
    // An ended process's pidfd stays readable, so it is dropped from the poll set. The drain below
    // then reads with no wait until a pass gets nothing, leaving unread any output a surviving
    // child writes later.
    fds[2].fd = -1;
    while (readAvailable(0)) {
    }
    for (int i = 0; i < 3; ++i)
        if (fds[i].fd >= 0)
            ::close(fds[i].fd);
    // fds[2] was cleared above, so the pidfd is closed here rather than in the loop.
    if (processFd >= 0)
        ::close(processFd);
    // Only a normal exit gives a status, for example 127 when execv failed in the child. A kill by
    // signal or by the timeout gives -1.
    result.exitCode = ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

TemporaryFolder::TemporaryFolder()
{
    // mkdtemp replaces the XXXXXX in place, hence the writable copy.
    std::string pattern = (std::filesystem::temp_directory_path() / "rampello-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    // A test may leave the folder without write permission. Giving the owner all rights first lets
    // remove_all delete its content. Errors go into ignored rather than being thrown.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace rampello::test
