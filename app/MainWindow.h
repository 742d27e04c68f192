#pragma once
// MainWindow: Rampello's main window. It shows the LUT of one monitor at a time as a table
// and as graphs, reads it from and writes it to the video card, resets it, reads and saves curve
// files and reads cyclically; a vertical strip of tabs selects the monitor.

#include "ColorSpace.h"
#include "CorrectionWindowClosing.h"
#include "CurveFile.h"
#include "DisplayGamma.h"
#include "ErrorLog.h"
#include "LutTableModel.h"
#include "MonitorTable.h"
#include "ProgramPaths.h"
#include "SettingsFile.h"
#include "SettingsFolder.h"
#include "SettingsModel.h"
#include "correction/CorrectionTool.h"
#include "correction/MonitorWindows.h"

#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

namespace Ui {
class MainWindow;
}

namespace rampello {

class HelpWindow;

class MainWindow : public QWidget
{
    Q_OBJECT

public:
    // Creates the window: caption, paths, settings folder, monitor table and skin. Nothing is
    // shown until FirstDisplay() and showInPlacement().
    MainWindow(DisplayGamma& display, ProgramPaths paths, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The first display: settings, colour spaces, monitor 0, the colour-space box, the table's
    // cursor, the autoload warning, then (after 1 ms) the help window if it was open at the last
    // close.
    void FirstDisplay();
    // Shows the window where and how the settings placed it.
    void showInPlacement();
    // Where the correction button gets its tools: the program's correction part, or the tool
    // linked in. Without a factory the button says that there is no tool.
    void setCorrectionTools(CorrectionToolFactory factory) { m_correctionTools = std::move(factory); }

    void WriteMainFormCaption();
    // Writes "Rampello.ini" as the close does; a failure is shown to the user.
    void SaveSettings();
    // The close at the session's end, when nobody is left to answer: every correction window
    // closes as "Нет" closes it (its LUT back to the last commit), then this window.
    void closeWithoutAsking();

    // Rebuilds the monitor table and the tabs, with the three test tabs after the monitors when
    // asked, and shows tab 0.
    void FindMonitors(bool testTabs = false);
    // The switch to the monitor of tab `NewTab`; the colour-space box passes itself as the cause.
    void SwitchToMonitor(int NewTab, bool causedByColorSpaceBox = false);

    // Names, hints and table of monitor `NewTab`.
    void LoadMonFromArr(int NewTab);
    // The series g1..g4 get the red, brightness, blue and green curves of monitor `Mon`. False
    // when the chart could not take them.
    bool FillGraphFromArr(int Mon, int g1, int g2, int g3, int g4);
    // Takes the table over into the current monitor's LUT; shows "Некорректное значение в
    // таблице!" and returns false at the first cell that is not an integer.
    bool TableToArr();
    void ClearTable();

    // Reads the video card into monitor `Monit`; the window follows when it is the current one.
    void ReadFromLUT(int Monit);

    // The commands of the buttons and keys.
    void fromLutPressed(bool altHeld);
    // Shows cyclic reading on or off on the button, without pressing it.
    void showFromLutDown(bool down);
    void toLutPressed();
    void resetPressed();
    void fromFilePressed();
    void toFilePressed();
    void refreshMonitorList(bool testTabs);

    // Reads a curve file into the current tab's table through the open dialog; false when
    // cancelled or failed. readCurveFileIntoTable does the same for a file already chosen.
    bool ReadFromFile();
    bool readCurveFileIntoTable(const QString& path);
    // Saves the table through the save dialog; false when cancelled or failed.
    // saveTableToCurveFile does the same for a name and kind already chosen.
    bool WriteFile();
    bool saveTableToCurveFile(const CurveSaveTarget& target);
    // The calibration buttons: the table exported as a display profile or ".cal" file (false
    // when cancelled or failed, or a cell is not a number), a profile's calibration or a ".cal"
    // file read into the current tab. The ...File forms take a file already chosen.
    bool exportCalibration();
    bool exportCalibrationFile(const QString& path);
    bool importCalibration();
    bool importCalibrationFile(const QString& path);
    // The current tab's output ("HDMI-1"), empty for a tab without a monitor.
    QString currentOutputName() const;
    // The file name of the last curve-file dialog: the file read or saved.
    const QString& dialogFileName() const { return m_dialogFileName; }

    // Shows the autoload warning when the start-up entry names another program path.
    void TestWarningRegPath();

    // Rampwarden's notice: started 1 (it started), 2 (it ended), 0 (state only); paused non-zero
    // while it is paused or has ended.
    void OverseerState(int started, int paused);

    // For the settings dialog: the program's paths, the number of monitor tabs, the settings
    // button's state, the shown monitor refilled after its LUT was loaded, and the reset of every
    // setting to its default (false when a correction window stays open or the file stays).
    const ProgramPaths& paths() const { return m_paths; }
    int monitorTabCount() const;
    void setSettingsButtonPressed(bool pressed);
    // Presses the settings button and shows the settings dialog on `page` (0-based).
    void openSettingsPage(int page);
    void refillCurrentMonitor();
    bool resetSettingsToDefaults();

    MonitorTable& MyMonitors() { return m_monitors; }
    const TColorSpacesArr& ColorSpacesArr() const { return m_colorSpaces; }
    // The open windows of every monitor, correction windows first among them.
    MonitorWindows& monitorWindows() { return m_windows; }
    SettingsModel& settings() { return m_settings; }
    const ErrorLog& errorLog() const { return m_errorLog; }
    int NewTabGlobal() const { return m_newTab; }
    bool colorSpaceBoxInError() const { return m_colorSpaceError; }
    const QString& curveStartFolder() const { return m_curveStartFolder; }

signals:
    // A curve file was read or saved: the settings dialog's autoload file field takes its path.
    void curveFileChosen(const QString& path);
    // The settings dialog's overseer button: pressed ("Остановить") or released ("Запустить сейчас").
    void overseerButtonChanged(bool pressed);
    // The correction windows show their overseer warning while the overseer watches.
    void overseerWatchingChanged(bool watching);
    // The settings button was pressed (open the dialog) or released (close it).
    void settingsButtonToggled(bool pressed);
    // Ctrl+Alt+W: the settings dialog loads the registered autoload files now.
    void loadAutoloadFilesRequested();
    // The settings dialog, shown, turns to `page` (0-based).
    void settingsPageRequested(int page);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Loads the language file of the choice; the windows then retranslate themselves.
    void applyLanguage(LanguageChoice choice);
    // The texts this window builds itself (caption, monitor tabs, hints with names in them).
    void retranslateUi();
    // The help button: pressed opens the help window (where it was last in this run, else below
    // this window), released closes it.
    void helpButtonPressed(bool pressed);
    // Ctrl+F1: the versions box.
    void showVersions();

    void setUpTable();
    void setUpActions();
    void connectControls();
    void subscribeToSettings();
    void showMessages(const std::vector<std::string>& messages);
    void showMessage(const QString& text);
    // The cell that is not a number made current and shown, then said so.
    void showBadCell(const QModelIndex& bad);

    void cellSelected();
    void applyTabControls();
    void fillColorSpaceBox();
    void colorSpaceTextEdited(const QString& text);
    void colorSpaceEntryChosen(int index);
    void setColorSpaceError(bool error);
    void setColorSpaceSelection(int index);
    void showCaptionStart();
    void correctionToggled(bool pressed);
    void openCorrectionWindow();
    void placeCorrectionWindow(QWidget& form, int Mon);
    void cyclicTick();
    void updateCyclicTimer();
    void applyPlacement();
    void keepLayoutMinimum();
    void capturePlacement();
    void setAutoloadWarningShown(bool shown);
    CurveTableText tableText() const;
    CorrectionWindowClosing::Windows correctionWindows();

    std::unique_ptr<Ui::MainWindow> m_ui;
    ProgramPaths m_paths;
    SettingsFolder m_folder;
    SettingsModel m_settings;
    SettingsFile m_settingsFile;
    ErrorLog m_errorLog;
    MonitorTable m_monitors;
    TColorSpacesArr m_colorSpaces;
    MonitorWindows m_windows;
    CorrectionToolFactory m_correctionTools;
    LutTableModel m_table;
    QTimer m_cyclicTimer;
    QSize m_designMinimum; // the window's least size as designed, before the skin and the fonts

    int m_newTab = 0;           // NewTabGlobal: the tab shown
    int m_kanal = 0;            // kanal: the channel of a one-channel curve file, 0 none
    int m_colorSpaceEntry = -1; // the entry selected in the colour-space box; -1 for free text
    bool m_colorSpaceError = false;
    bool m_hints = true;
    bool m_selectingBadCell = false; // the table is being moved to a cell that is not a number
    QString m_curveStartFolder;      // where the open dialog starts: the folder of the last file read
    QString m_curveSaveFolder;       // where the save dialog starts: the folder of the last file saved
    QString m_dialogFileName;        // the file last read or saved
    QString m_calibrationFolder;     // where the calibration dialogs start; at first the desktop's
    QString m_calibrationFile;       // the calibration last exported
    std::vector<std::string> m_creationMessages;
    QPointer<HelpWindow> m_help; // FormHelp
    QRect m_helpGeometry;        // where the help window was when it last closed in this run
    std::vector<Subscription> m_settingsSubscriptions; // ended before the widgets they touch go
};

} // namespace rampello
