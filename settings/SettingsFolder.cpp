#include "SettingsFolder.h"

#include "IniFile.h"
#include "TextFile.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace rampello {
namespace {

constexpr char kPerUserSubfolder[] = "/Vortanov/Rampello/";

std::string withTrailingSlash(std::string folder)
{
    if (!folder.ends_with('/'))
        folder += '/';
    return folder;
}

// The marker in the program folder's file; a file that cannot be read holds none.
bool markerSet(const std::string& programFolder)
{
    try {
        return IniFile(programFolder + kSettingsFileName).readBool("APP", "IniDir", false);
    } catch (const FileError&) {
        return false;
    }
}

// Writes the marker; every failure is ignored, as the choice itself stands without it.
void writeMarker(const std::string& programFolder, bool set)
{
    try {
        IniFile file(programFolder + kSettingsFileName);
        file.writeBool("APP", "IniDir", set);
        file.save();
    } catch (const FileError&) {
    }
}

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

SettingsFolder::SettingsFolder(std::string programFolder, std::string perUserFolder)
    : m_programFolder(withTrailingSlash(std::move(programFolder))),
      m_perUserFolder(withTrailingSlash(std::move(perUserFolder))),
      m_path(markerSet(m_programFolder) ? m_programFolder : m_perUserFolder)
{
}

void SettingsFolder::applyChoice(bool inProgramFolder)
{
    if (inProgramFolder) {
        m_path = m_programFolder;
        writeMarker(m_programFolder, true);
        return;
    }
    m_path = m_perUserFolder;
    if (!directoryExists(m_perUserFolder))
        createFolders(m_perUserFolder);
    if (fileExists(m_programFolder + kSettingsFileName))
        writeMarker(m_programFolder, false);
}

} // namespace rampello
