#pragma once
// Which of the main window's controls a tab enables: a monitor's tab offers what its display
// allows, a test tab (past the monitor table) offers no operation on a video card.

#include "MonitorTable.h"

namespace rampello {

struct TabControls
{
    bool monitor = false;        // the tab shows an entry of the monitor table
    bool fromLutEnabled = false; // "Из LUT" and "В LUT": the monitor has a device context
    bool toLutEnabled = false;
    bool resetEnabled = false;
    bool fromLutDown = false; // the monitor reads cyclically
    bool correctionShown = false; // "Визуальная коррекция LUT" and its panel: shown and enabled
    bool correctionDown = false;    // the monitor's correction window is open
    bool colorSpaceEnabled = false; // the colour-space box: only while the correction button is up

    static TabControls forTab(const MonitorTable& MyMonitors, int tab);
};

} // namespace rampello
