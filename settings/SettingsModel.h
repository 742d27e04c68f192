#pragma once
// Rampello's program-wide settings in memory: what the main window holds and what the settings
// dialog shows. Between reading the settings file and writing it, this object is the truth.
//
// Options that take effect at once (skins, language, curves of the main graph, axes, hints, the
// settings folder) change only through their setters. A setter stores the value and then calls
// its notification, changed or not, just as a click on the option does; the full read goes
// through the same setters, so after it every such option has been put into effect once. Any
// number of windows subscribe to the notifications they need and hold their Subscriptions.

#include "AutostartEntry.h"
#include "LanguageChoice.h"
#include "LoaderOptions.h"
#include "Notification.h"
#include "SettingsFolder.h"
#include "TableSize.h"
#include "WindowPlacement.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace rampello {

// The curves of the main window's graph, in the order of their check boxes.
enum class MainCurve
{
    Red,
    Green,
    Blue,
    Brightness
};

// Options of the correction windows and their test tables (section "ToolWindows").
struct ToolWindowOptions
{
    bool StayOnTop = true;      // test table windows stay above the program's other windows
    bool Open = true;           // test tables left open reopen with the correction window
    bool MemPos = true;         // correction windows reopen with their stored placement
    bool MemPosTests = false;   // test tables reopen where they were closed
    bool FrequentLabels = true; // point labels on the chart as dense as possible
    bool MainTestTable = true;  // the test table opens in a separate window (else inside the tool window)

    bool operator==(const ToolWindowOptions&) const = default;
};

class SettingsModel
{
public:
    // The model keeps `folder` (which must outlive it) as the settings folder of the run.
    explicit SettingsModel(SettingsFolder& folder) : m_folder(folder), m_iniDir(folder.inProgramFolder()) {}

    struct Notifications
    {
        Notification<bool> skinsChanged; // on: also enables the border and skin choices
        Notification<bool> extendedBordersChanged;
        Notification<LanguageChoice> languageChanged; // load the language file, reload the skin menu caption
        Notification<MainCurve, bool> curveShownChanged;
        Notification<bool> axesChanged;  // grid and axes of the main graph
        Notification<bool> hintsChanged; // pop-up hints of the whole program
        Notification<std::string> settingsFolderChanged;
        // The full read has set WinPlace and HelpPanelOpen: place the main window accordingly.
        Notification<> mainWindowPlacementRead;
        // The full write is about to store WinPlace and HelpPanelOpen: put the main window's
        // current placement and the state of its help button there.
        Notification<> captureMainWindowPlacement;
    };
    Notifications notify;

    // Options that take effect at once.
    bool Skins() const { return m_skins; }
    void setSkins(bool on);
    bool ExtendedBorders() const { return m_extendedBorders; }
    void setExtendedBorders(bool on);
    LanguageChoice language() const { return m_language; }
    void setLanguage(LanguageChoice choice);
    bool curveShown(MainCurve curve) const { return m_curvesShown[size_t(curve)]; }
    void setCurveShown(MainCurve curve, bool shown);
    bool Axes() const { return m_axes; }
    void setAxes(bool on);
    bool Hints() const { return m_hints; }
    void setHints(bool on);
    // The folder choice ("Хранить настройки и логи в папке программы"): applies it at once,
    // see SettingsFolder::applyChoice. Throws FileError when the per-user folder cannot be
    // created; the option is then still stored.
    bool IniDir() const { return m_iniDir; }
    void setIniDir(bool inProgramFolder);

    SettingsFolder& folder() { return m_folder; }
    const SettingsFolder& folder() const { return m_folder; }

    // Values without an immediate effect.
    std::string SkinName = "Cold (internal)";
    bool MemPos = true;         // remember the main window's size and place
    WindowPlacement WinPlace;   // the main window
    bool HelpPanelOpen = false; // the help window was open at close
    LoaderOptions loader = kDialogLoaderDefaults;
    std::vector<AutoloadLine> autoloadList; // line k: monitor k + 1; "Param" + k and "ParamCheck" + k
    TTableSize TableSize;
    double GammaScaleFactor = 0.02;   // step of the monitor LUT gamma field
    int32_t StepCtrlUpDown = 32;      // step of Shift+Up and Shift+Down on the current point
    int32_t BLScaleFactor = 16;       // step of the black level tool
    int32_t BrightScaleFactor = 32;   // step of the brightness tool
    int32_t ContrastScaleFactor = 64; // step of the contrast tool
    ToolWindowOptions toolWindows;
    std::string ListDirProfiles; // extra profile folders, separated by ";"

private:
    SettingsFolder& m_folder;
    bool m_iniDir;
    bool m_skins = true;
    bool m_extendedBorders = false;
    LanguageChoice m_language = LanguageChoice::Automatic;
    std::array<bool, 4> m_curvesShown{true, true, true, false};
    bool m_axes = true;
    bool m_hints = true;
};

} // namespace rampello
