#pragma once
// Where Rampello keeps "Rampello.ini" and its error log: the program folder or the per-user
// folder. The marker, key "IniDir" of section "APP" in the program folder's "Rampello.ini",
// chooses; without it the per-user folder is used. Settings are never moved or copied when the
// choice changes: the next write simply goes to the newly chosen folder.

#include "ProgramFolders.h"

#include <string>
#include <string_view>

namespace rampello {

inline constexpr char kSettingsFileName[] = "Rampello.ini";

class SettingsFolder
{
public:
    // Resolves the settings folder from the marker; both folders end with '/'. Creates nothing.
    explicit SettingsFolder(std::string programFolder, std::string perUserFolder = perUserSettingsFolder());

    // The settings folder, ending with '/'.
    const std::string& path() const { return m_path; }
    // A file in the settings folder.
    std::string file(std::string_view name = kSettingsFileName) const { return m_path + std::string(name); }
    bool inProgramFolder() const { return m_path == m_programFolder; }

    const std::string& programFolder() const { return m_programFolder; }
    const std::string& perUserFolder() const { return m_perUserFolder; }

    // Applies the option "Хранить настройки и логи в папке программы (нужны права на запись)".
    // On: the program folder; the marker is set in the program folder's file, and a failure to
    // write it is ignored. Off: the per-user folder, created with its missing parents (throws
    // FileError "Unable to create directory <folder>" when that fails); the marker is cleared when
    // the program folder's file exists.
    void applyChoice(bool inProgramFolder);

private:
    std::string m_programFolder;
    std::string m_perUserFolder;
    std::string m_path;
};

} // namespace rampello
