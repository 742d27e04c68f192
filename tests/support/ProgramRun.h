#pragma once
// Running one of the built programs as a whole process, as a user or the session would.

#include <chrono>
#include <map>
#include <string>
#include <sys/types.h>
#include <vector>

namespace rampello::test {

struct ProgramResult
{
    int exitCode = -1; // -1 when it did not end in time and was killed
    std::string out;
    std::string err;
};

// Path of a program in the build's program folder.
std::string programPath(const std::string& name);

// Runs the program with `arguments`; `environment` entries are set (an empty value unsets).
// Standard input is /dev/null. Kills it after `timeout`.
ProgramResult runProgram(const std::string& path, const std::vector<std::string>& arguments,
                         const std::map<std::string, std::string>& environment = {},
                         std::chrono::milliseconds timeout = std::chrono::seconds(20));

// Starts the program as runProgram does, with its standard output and error going to the given
// descriptors, and returns its process id without waiting.
pid_t spawnProgram(const std::string& path, const std::vector<std::string>& arguments,
                   const std::map<std::string, std::string>& environment, int outFd, int errFd);

// A fresh empty folder under the system's temporary folder, removed with its content on destruction.
class TemporaryFolder
{
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

} // namespace rampello::test
