#pragma once
// The windows each monitor has open: its correction window, its colour-management window, its
// test tables and auxiliary windows, and its external test image viewers. The main window owns
// the registry and hands it to the windows it opens; a slot is a guarded pointer, so a window
// that goes away, however it goes, leaves an empty slot and never a dangling one. The monitor
// records keep only data (positions, button states).

#include <QPointer>
#include <QWidget>

#include <array>
#include <vector>

namespace rampello {

struct MonitorWindowSlots
{
    QPointer<QWidget> Form;                       // the correction window
    QPointer<QWidget> FormCMM;                    // the colour-management window
    std::array<QPointer<QWidget>, 11> TestTables; // test tables 1..9, expert settings, smoothing
    std::array<QPointer<QWidget>, 48> TestImages; // external test image viewers
};

class MonitorWindows
{
public:
    // The slots of a monitor; they are made on first use.
    MonitorWindowSlots& operator[](int monitor);
    // The monitor's correction window, or null.
    QWidget* correctionWindow(int monitor) const;
    // Every window of the monitor that is open, the correction window last.
    std::vector<QWidget*> openWindows(int monitor) const;

private:
    std::vector<MonitorWindowSlots> m_slots;
};

} // namespace rampello
