/*
 * Starts a program in the background with its standard output and standard error going to the
 * files "out" and "err" in a folder of its own, so both can be read at any time while it runs.
 * waitForExit polls without blocking and keeps the exit code once the program has been reaped. The
 * destructor uses that kept code to tell whether the program still has to be ended.
 */
#include "RunningProgram.h"

#include "TextFile.h"

#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace rampello::test {

RunningProgram::RunningProgram(const std::string& path, const std::vector<std::string>& arguments,
                               const std::map<std::string, std::string>& environment)
{
    // O_CLOEXEC keeps these descriptors out of any other program started later; this process
    // closes its own copies once spawnProgram has returned.
    const int out = ::open(m_output.file("out").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const int err = ::open(m_output.file("err").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (out < 0 || err < 0)
        throw std::runtime_error("cannot create the output files of " + path);
    m_pid = spawnProgram(path, arguments, environment, out, err);
    ::close(out);
    ::close(err);
}

RunningProgram::~RunningProgram()
{
    // Once waitForExit has reaped the program its pid may belong to another process, so no signal
    // is sent.
    if (m_exitCode)
        return;
    ::kill(m_pid, SIGTERM);
    if (!waitForExit(std::chrono::seconds(2))) {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }
}

std::optional<int> RunningProgram::waitForExit(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!m_exitCode) {
        int status = 0;
        // A program killed by SIGTERM (15) gives 128 + 15 = 143.
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid)
            m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        else if (std::chrono::steady_clock::now() >= deadline)
            break;
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return m_exitCode;
}

std::string RunningProgram::out() const
{
    return readFileBytes(m_output.file("out"));
}

std::string RunningProgram::err() const
{
    return readFileBytes(m_output.file("err"));
}

} // namespace rampello::test
