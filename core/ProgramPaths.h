#pragma once
// Where the running program lies: its folder (ending with '/'), which also holds the other
// programs of the toolset and the resource folders, and its file name.

#include <string>

namespace rampello {

// Rampwarden's file name in the program folder.
inline constexpr char kOverseerProgramName[] = "Rampwarden";

struct ProgramPaths
{
    std::string programFolder;   // ends with '/'
    std::string programFileName; // "Rampello"

    // The running executable's.
    static ProgramPaths ofRunningProgram();

    std::string programPath() const { return programFolder + programFileName; }
};

} // namespace rampello
