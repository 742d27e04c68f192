#pragma once
// Cyclic reading of LUTs from the video cards: which monitors read every second, and whether the
// one timer they share runs. The state lives in each monitor's FromLUTButtonDown, so that
// switching tabs brings the "Из LUT" button back to the monitor's own state.

#include "MonitorTable.h"

#include <vector>

namespace rampello {

class CyclicReading
{
public:
    static constexpr int kIntervalMs = 1000;

    // What a press of "Из LUT" does.
    enum class Press
    {
        ReadOnce, // read the LUT now
        Started,  // with Alt held: the monitor reads cyclically from now on
        Stopped,  // the monitor read cyclically: it stops
    };

    // Applies a press of "Из LUT" on `monitor` to its FromLUTButtonDown.
    static Press press(TMyMonitor& monitor, bool altHeld);

    // The timer runs while at least one monitor reads cyclically.
    static bool timerNeeded(const TMyMonitors& monitors);

    // The monitors a tick of the timer reads, in index order.
    static std::vector<int> monitorsToRead(const TMyMonitors& monitors);
};

} // namespace rampello
