#pragma once
// The Qt screen a monitor of the table is shown on, so that its tool window opens where its
// test pattern will be.

#include <QList>
#include <string>

class QScreen;

namespace rampello {

// Screens grouped by X screen (each group one virtual desktop), in Qt's order of screens.
QList<QList<QScreen*>> screenGroups(const QList<QScreen*>& screens);

// The screen of the monitor with device name `DeviceName` and index `index`: on X11 the name is
// "screenN/OUTPUT", so the output OUTPUT of X screen N; otherwise the screen named after the
// name's last part, else the screen at the monitor's index, else the primary screen.
QScreen* screenOfMonitor(const std::string& DeviceName, int index);

} // namespace rampello
