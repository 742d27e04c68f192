#include "SettingsFolder.h"

#include "IniFile.h"
#include "TextFile.h"

#include <cstdlib>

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

} // namespace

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
