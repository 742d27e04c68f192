#include "ProgramPaths.h"

#include <climits>
#include <unistd.h>

namespace rampello {

ProgramPaths ProgramPaths::ofRunningProgram()
{
    // The kernel's own record of the executable, with every symbolic link resolved: the launcher
    // links in <prefix>/bin lead here to the program folder.
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    const std::string executable = length > 0 ? std::string(buffer, size_t(length)) : std::string();
    const size_t slash = executable.rfind('/');
    if (slash == std::string::npos)
        return {"./", executable};
    return {executable.substr(0, slash + 1), executable.substr(slash + 1)};
}

} // namespace rampello
