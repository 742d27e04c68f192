/*
 * Numbers the monitors by walking the display's adapters, and each adapter's monitors, until the
 * enumeration returns nothing. Each counted monitor is handed to the caller together with the
 * context created for it.
 */
#include "MonitorEnumeration.h"

namespace rampello {
namespace {

bool counts(const DisplayDevice& device)
{
    // Adapters and monitors are judged by the same two flags.
    return (device.StateFlags & DisplayState::AttachedToDesktop) != 0 &&
           (device.StateFlags & DisplayState::MirroringDriver) == 0;
}

} // namespace

int enumerateMonitors(DisplayGamma& display, const AddMonitor& add, const AddMonitorFailed& failed)
{
    int n = 0;
    int entries = 0;
    for (int a = 0;; ++a) {
        const auto adapter = display.EnumDisplayDevices(a);
        if (!adapter)
            break;
        if (!counts(*adapter))
            continue;
        const int start = n;
        bool closing = false;
        for (int m = 0; !closing; ++m) {
            const auto monitor = display.EnumDisplayDevices(adapter->DeviceName, m);
            if (!monitor)
                break;
            if (!counts(*monitor))
                continue;
            if ((monitor->StateFlags & DisplayState::Attached) != 0)
                closing = true;
            // Example: an adapter whose monitors went to 2 and 3 meets the attached bit on its
            // third. That monitor is added at 2, entries becomes 3, and the next adapter starts at
            // 3.
            if (closing)
                n = start;
            try {
                const FoundMonitor found{*adapter, *monitor, display.CreateDC(*adapter, *monitor)};
                add(n, found);
            } catch (const std::exception& error) {
                failed(*monitor, error);
                continue;
            }
            entries = n + 1;
            ++n;
        }
    }
    return entries;
}

} // namespace rampello
