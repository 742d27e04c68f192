#pragma once
// Starting another program of the toolset, detached from the caller: it keeps running when the
// caller ends, and its end is never waited for.

#include <string>
#include <vector>

namespace rampello {

// How a start ended, numbered as the shell's start call numbers it, so that the programs' texts
// can tell the cases apart: any code above 32 is success; 2 no such file, 3 no such folder,
// 5 not permitted, and kOtherFailure any other failure.
struct ProgramStartResult
{
    static constexpr int kStarted = 42;
    static constexpr int kFileNotFound = 2;
    static constexpr int kPathNotFound = 3;
    static constexpr int kAccessDenied = 5;
    static constexpr int kOtherFailure = 0;

    int code = kOtherFailure;
    std::string reason; // the system's words for a failure; empty after success

    bool started() const { return code > 32; }
};

// Runs `program` (a path, taken as it stands: no search along PATH) with `arguments` as its
// parameters, one word each, never through a shell. The program inherits the caller's
// environment and current folder, and runs in a session of its own. Returns once the program
// has been executed or has failed to be.
ProgramStartResult startProgram(const std::string& program, const std::vector<std::string>& arguments = {});

} // namespace rampello
