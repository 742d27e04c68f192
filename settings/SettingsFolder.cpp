#include "SettingsFolder.h"

#include "IniFile.h"
#include "TextFile.h"

namespace rampello {
namespace {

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
