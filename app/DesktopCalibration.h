#pragma once
// A profile made the calibration a desktop loads for a monitor by itself, asked after the profile
// was exported: on KDE Plasma's Wayland sessions KWin's output management sets it as the output's
// ICC profile (the user picks the output: these sessions give the main window no monitors); on
// other desktops colord makes it the default of the monitor's device, which GNOME (X11 and
// Wayland) and colord-aware loaders on X11 apply. A refusal is told in a message box; the
// profile file stays either way.

#include <QCoreApplication>
#include <QString>

#include <optional>

class QWidget;

namespace rampello {

class DesktopCalibration
{
    Q_DECLARE_TR_FUNCTIONS(DesktopCalibration)

public:
    // `monitorName`: the monitor as the tab shows it; `outputName`: its output ("HDMI-1"), empty
    // for a tab without a monitor. Returns whether the profile became a monitor's calibration.
    static bool offer(QWidget* parent, const QString& profilePath, const QString& monitorName,
                      const QString& outputName);

private:
    static std::optional<bool> offerKde(QWidget* parent, const QString& profilePath, const QString& outputName);
    static bool makeColordCalibration(QWidget* parent, const QString& profilePath, const QString& monitorName,
                                      const QString& outputName);
};

} // namespace rampello
