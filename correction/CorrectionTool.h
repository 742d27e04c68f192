#pragma once
// The correction tool as the main window sees it. The tool's windows live in their own program
// part (librampello_correction.so), loaded the first time a correction window opens; the main
// window reaches an open tool only through this interface, which the part's window carries as its
// direct child, and makes tools through a CorrectionToolFactory.

#include "correction/CorrectionHost.h"

#include "ColorSpace.h"

#include <QObject>
#include <functional>

class QWidget;

namespace rampello {

class MonitorTable;
class MonitorWindows;
class SettingsModel;

class CorrectionTool : public QObject
{
    Q_OBJECT

public:
    // The tool of a monitor's correction window (MonitorWindows::correctionWindow), or null.
    static CorrectionTool* of(QWidget* window);

    // The tool's window; it deletes itself (and this tool) when it closes.
    virtual QWidget& window() = 0;

    // The restore point, which the main window shows for this monitor while the window is open.
    virtual tramparray restorePoint() const = 0;
    virtual tramparrayX restorePointBrightness() const = 0;

    // Commands of the main window's closing loop.
    virtual bool hasUncommittedChanges() const = 0; // "В LUT" is enabled
    virtual void commit() = 0;                      // "В LUT"
    virtual void setCloseFlag(bool on) = 0;
    // The confirmation of closing with uncommitted changes (CorrectionWindowClosing's answers).
    virtual int askBeforeClosing() = 0;
    // Closes without the confirmation: the main window has asked already.
    virtual void closeWithoutAsking() = 0;

    // The extra tools panel (">" / "<").
    virtual void setExtraPanelOpen(bool open) = 0;
    // The test tables the monitor's settings keep open with the tool.
    virtual void openTestTables() = 0;
    // Rampwarden's state: the tool warns while it watches.
    virtual void setOverseerWatching(bool watching) = 0;

protected:
    explicit CorrectionTool(QObject* parent) : QObject(parent) {}
};

// Opens no window yet: makes the correction window of monitor `Mon` over the main window's
// shared state, hidden. Throws std::exception when the window cannot be made.
using CorrectionToolFactory =
    std::function<CorrectionTool&(int Mon, MonitorTable& monitors, const TColorSpacesArr& colorSpaces,
                                  SettingsModel& settings, MonitorWindows& windows, CorrectionHost host)>;

// The correction part's entry (ProgramPart::kCorrectionEntry), with the factory's arguments.
using CorrectionToolEntry = CorrectionTool& (*)(int Mon, MonitorTable& monitors,
                                                const TColorSpacesArr& colorSpaces, SettingsModel& settings,
                                                MonitorWindows& windows, CorrectionHost host);

} // namespace rampello
