#pragma once
// A built program running in the background while a test works with it, as a tray program or a
// server runs; it is ended with the test if it has not ended by then.

#include "ProgramRun.h"

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace rampello::test {

class RunningProgram
{
public:
    // Starts it as runProgram does; its output goes to files that out() and err() read.
    RunningProgram(const std::string& path, const std::vector<std::string>& arguments,
                   const std::map<std::string, std::string>& environment = {});
    // Terminates it (SIGTERM, then SIGKILL after two seconds) when still running.
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    // Its exit code once it has ended, waiting at most `timeout`; nothing while it runs on. A
    // program ended by a signal gives 128 + the signal number.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout);

    std::string out() const; // standard output so far
    std::string err() const; // standard error so far
    pid_t pid() const { return m_pid; }

private:
    TemporaryFolder m_output;
    pid_t m_pid = -1;
    std::optional<int> m_exitCode;
};

} // namespace rampello::test
