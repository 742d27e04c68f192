#include "ProgramStart.h"

#include "TextFile.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <linux/close_range.h>
#include <sys/wait.h>
#include <unistd.h>

namespace rampello {
namespace {

// Writes the errno of a failed step to the parent; only async-signal-safe calls from here on.
[[noreturn]] void reportAndExit(int pipe, int error)
{
    while (::write(pipe, &error, sizeof error) < 0 && errno == EINTR) {
    }
    ::_exit(127);
}

ProgramStartResult failure(int code, int error)
{
    return {code, std::strerror(error)};
}

ProgramStartResult classify(const std::string& program, int error)
{
    switch (error) {
    case ENOENT: {
        // Missing either the file or a folder on its way; tell which, as the user must know.
        const size_t slash = program.rfind('/');
        const std::string folder = slash == std::string::npos ? "."
                                   : slash == 0               ? "/"
                                                              : program.substr(0, slash);
        return failure(directoryExists(folder) ? ProgramStartResult::kFileNotFound
                                               : ProgramStartResult::kPathNotFound,
                       error);
    }
    case ENOTDIR:
        return failure(ProgramStartResult::kPathNotFound, error);
    case EACCES:
    case EPERM:
        return failure(ProgramStartResult::kAccessDenied, error);
    default:
        return failure(ProgramStartResult::kOtherFailure, error);
    }
}

} // namespace

ProgramStartResult startProgram(const std::string& program, const std::vector<std::string>& arguments)
{
    // Everything the child needs is built before fork: after it, only async-signal-safe calls.
    std::vector<std::string> words;
    words.reserve(arguments.size() + 1);
    words.push_back(program);
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    // The child reports a failed step through this pipe; a successful exec closes it unwritten.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return failure(ProgramStartResult::kOtherFailure, errno);

    const pid_t child = ::fork();
    if (child < 0) {
        const int error = errno;
        ::close(report[0]);
        ::close(report[1]);
        return failure(ProgramStartResult::kOtherFailure, error);
    }
    if (child == 0) {
        // The middle process: a new session, then a grandchild that init adopts when we leave,
        // so the caller never has to reap the program.
        ::close(report[0]);
        ::setsid();
        const pid_t grandchild = ::fork();
        if (grandchild < 0)
            reportAndExit(report[1], errno);
        if (grandchild > 0)
            ::_exit(0);
        // Ignored signals and the blocked set survive exec; the program gets the defaults.
        struct sigaction defaults
        {
        };
        defaults.sa_handler = SIG_DFL;
        for (int number = 1; number < NSIG; ++number)
            ::sigaction(number, &defaults, nullptr);
        sigset_t none;
        ::sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        // Descriptors the caller opened without close-on-exec are not the program's business.
        ::close_range(3, ~0u, CLOSE_RANGE_CLOEXEC);
        ::execv(argv[0], argv.data());
        reportAndExit(report[1], errno);
    }

    ::close(report[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t got = 0;
    while ((got = ::read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    if (got == sizeof error)
        return classify(program, error);
    return {ProgramStartResult::kStarted, {}};
}

} // namespace rampello
