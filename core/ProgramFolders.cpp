#include "ProgramFolders.h"

#include "TextFile.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace rampello {
namespace {

constexpr char kPerUserSubfolder[] = "/Vortanov/Rampello/";

// Whether this process may create and replace files in the folder, or, when it does not exist
// yet, create it in the nearest folder that does.
bool folderWritable(std::string folder)
{
    while (!folder.empty() && !directoryExists(folder)) {
        while (folder.ends_with('/'))
            folder.pop_back();
        folder = folder.substr(0, folder.rfind('/') + 1);
    }
    return !folder.empty() && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

bool holdsAFile(const std::string& folder)
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file(error))
            return true;
    return false;
}

} // namespace

std::string withTrailingSlash(std::string folder)
{
    if (!folder.ends_with('/'))
        folder += '/';
    return folder;
}

std::string writableProgramFolder(const std::string& programFolder, const std::string& perUserFolder)
{
    const std::string folder = withTrailingSlash(programFolder);
    return folderWritable(folder) ? folder : withTrailingSlash(perUserFolder);
}

std::string resourceFolderBase(const std::string& programFolder, std::string_view name,
                               const std::string& perUserFolder)
{
    const std::string folder = withTrailingSlash(programFolder);
    const std::string resources = folder + std::string(name);
    return holdsAFile(resources) || folderWritable(resources) ? folder : withTrailingSlash(perUserFolder);
}

std::string perUserSettingsFolder()
{
    // The XDG rule: a relative XDG_DATA_HOME is to be ignored.
    std::string base;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        base = data;
    else if (const char* home = std::getenv("HOME"); home && home[0] != '\0')
        base = std::string(home) + "/.local/share";
    while (base.ends_with('/'))
        base.pop_back();
    return base + kPerUserSubfolder;
}

} // namespace rampello
