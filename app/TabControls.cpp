/*
 * Derives a tab's control states: a tab missing from the monitor table keeps every flag false,
 * while a monitor enables the LUT buttons only with a device context and colour space only while
 * correction is up.
 */
#include "TabControls.h"

namespace rampello {

TabControls TabControls::forTab(const MonitorTable& MyMonitors, int tab)
{
    TabControls controls;
    if (!MyMonitors.contains(tab))
        return controls;
    const TMyMonitor& monitor = MyMonitors[tab];
    controls.monitor = true;
    controls.fromLutEnabled = controls.toLutEnabled = monitor.dc != nullptr;
    controls.resetEnabled = true;
    controls.fromLutDown = monitor.FromLUTButtonDown;
    controls.correctionShown = true;
    controls.correctionDown = monitor.ButtonDown;
    controls.colorSpaceEnabled = !monitor.ButtonDown;
    return controls;
}

} // namespace rampello
