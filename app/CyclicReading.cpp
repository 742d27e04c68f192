/*
 * Keeps the cyclic-reading state in each monitor's FromLUTButtonDown flag: press toggles it, and
 * timerNeeded and monitorsToRead scan every monitor for it, so the timer and the read list follow
 * the same flags.
 */
#include "CyclicReading.h"

#include <algorithm>

namespace rampello {

CyclicReading::Press CyclicReading::press(TMyMonitor& monitor, bool altHeld)
{
    // A press on a monitor already reading cyclically stops it, whether or not Alt is held.
    if (monitor.FromLUTButtonDown) {
        monitor.FromLUTButtonDown = false;
        return Press::Stopped;
    }
    if (altHeld) {
        monitor.FromLUTButtonDown = true;
        return Press::Started;
    }
    return Press::ReadOnce;
}

bool CyclicReading::timerNeeded(const TMyMonitors& monitors)
{
    return std::any_of(monitors.begin(), monitors.end(),
                       [](const TMyMonitor& m) { return m.FromLUTButtonDown; });
}

std::vector<int> CyclicReading::monitorsToRead(const TMyMonitors& monitors)
{
    std::vector<int> due;
    for (size_t i = 0; i < monitors.size(); ++i)
        if (monitors[i].FromLUTButtonDown)
            due.push_back(int(i));
    return due;
}

} // namespace rampello
