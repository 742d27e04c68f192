#pragma once
// The gamma ramp the probe passes the screen colour through: that of the monitor showing the
// pointer.

#include "DisplayGamma.h"
#include "MonitorEnumeration.h"

#include <vector>

namespace rampello::probe {

class LutSource
{
public:
    // `display` must outlive this object. Enumerates the monitors.
    explicit LutSource(DisplayGamma& display);

    // Enumerates the monitors again (after the screens changed).
    void refresh();

    // Reads the ramp of the monitor that shows the device pixel (x, y). Where the display cannot
    // tell, the monitor numbered like the screen `screenIndex` of the window system, else the
    // primary monitor (or the first of the primary adapter), else the first. A failed read keeps the last
    // ramp read (zeros before the first). Returns ramp().
    const tramparray& read(int x, int y, int screenIndex);

    const tramparray& ramp() const { return m_ramp; }
    const std::vector<FoundMonitor>& monitors() const { return m_monitors; }

private:
    const FoundMonitor* monitorFor(int x, int y, int screenIndex) const;

    DisplayGamma& m_display;
    std::vector<FoundMonitor> m_monitors;
    tramparray m_ramp{};
};

} // namespace rampello::probe
