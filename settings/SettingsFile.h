#pragma once
// Reading and writing "Rampello.ini" in the settings folder: the program-wide settings of the
// SettingsModel and the per-monitor records (TVisCalVal, TCMM) of the monitor table.
//
// Sections: "APP", "APP_WINDOW", "LOADER", "TABELS", "Shared", "ToolWindows", "VisCalVal" and
// "CMM"; keys of one monitor end in "_" and its index (k_Red_0). Missing keys and values that do
// not parse take their defaults. Keys nobody reads any more (monitors that are gone, lines of the
// autoload list past "Count", anything unknown) stay in the file through every write.
//
// Typical use by the main window:
//   SettingsFolder folder(programFolder);        // at creation, both modes
//   SettingsModel model(folder);                 // subscribe to model.notify.*
//   SettingsFile file(model);
//   file.ReadSkinKeys();                         // at creation, normal mode
//   auto problems = file.ReadIniFile(kSettingsFileName, monitors, screens);  // first display
//   ...
//   file.SaveIniFile(kSettingsFileName, monitors);                           // close, normal mode

#include "LoaderOptions.h"
#include "MonitorTable.h"
#include "SettingsModel.h"
#include "WindowPlacementRules.h"

#include <string>
#include <vector>

namespace rampello {

// The decimal separator of the user's locale, with which floats are stored.
std::string systemDecimalSeparator();

// More autoload lines than this are not read, whatever "Count" says.
constexpr int kMaxAutoloadLines = 256;

class SettingsFile
{
public:
    explicit SettingsFile(SettingsModel& model, std::string decimalSeparator = systemDecimalSeparator());

    // The skin keys read when the main window is created: "Skins", "ExtendedBorders", "SkinName".
    // A file that cannot be read leaves the defaults; the result then holds the reason.
    std::vector<std::string> ReadSkinKeys();

    // The full read: every setting into the model (through its setters, so every option is
    // applied) and into the records of `monitors` (their window slots are left alone).
    // `screens` gives the default window placements. Reads the autoload list ("Count", "Param",
    // "ParamCheck") as well, so that a run that never shows the settings dialog writes it back
    // unchanged. Never throws: what went wrong (the file cannot be read, the per-user folder
    // cannot be created) is returned as texts to show, and the rest of the read goes on.
    std::vector<std::string> ReadIniFile(const std::string& FileName, TMyMonitors& monitors,
                                         const ScreenGeometry& screens);

    // The full write at the main window's close in normal mode (the hidden loader writes
    // nothing). Calls notify.captureMainWindowPlacement first. The file is written once, with
    // the keys of a new file in the order the program has always written them. Throws
    // IniWriteError ("Unable to write to <file>": it cannot be written, or it exists and cannot
    // be read, or a value holds a line break); the previous file is then left as it was.
    void SaveIniFile(const std::string& FileName, const TMyMonitors& monitors);

    // Reset to defaults: deletes the settings file and runs ReadIniFile on the missing file. When
    // the settings folder was the program folder, the marker goes with the file, and the settings
    // folder becomes the per-user folder. Throws FileError when the file cannot be deleted.
    std::vector<std::string> ResetToDefaults(TMyMonitors& monitors, const ScreenGeometry& screens);

    // The hidden loader's read: "Rampwarden", "TimerLoad", "RampwardenForceLoad", "IsDelay" and
    // "Delay" with the loader's own defaults. A file that cannot be read gives the defaults.
    LoaderOptions readLoaderOptions() const;

    // For the settings dialog. The autoload list as "Count" lines "Param" + k, each ticked as
    // "ParamCheck" + k (default: ticked unless "-"); at most kMaxAutoloadLines lines.
    std::vector<AutoloadLine> readAutoloadList() const;
    // "Param" + line, default "-".
    std::string readParam(int line) const;
    // The dialog's write at its close: "Count", "IsDelay", "Delay", "Rampwarden",
    // "RampwardenForceLoad", "TimerLoad" and the autoload list. Throws as SaveIniFile does.
    void writeDialogKeys();

    const std::string& decimalSeparator() const { return m_decimalSeparator; }

private:
    SettingsModel& m_model;
    std::string m_decimalSeparator;
};

} // namespace rampello
