#include "LutSource.h"

#include <algorithm>

namespace rampello::probe {

LutSource::LutSource(DisplayGamma& display) : m_display(display)
{
    refresh();
}

void LutSource::refresh()
{
    std::vector<FoundMonitor> monitors;
    try {
        const int count = enumerateMonitors(
            m_display,
            [&](int index, const FoundMonitor& found) {
                monitors.resize(size_t(index));
                monitors.push_back(found);
            },
            [](const DisplayDevice&, const std::exception&) {});
        monitors.resize(size_t(std::max(count, 0)));
    } catch (const std::exception&) {
        // A display that breaks down while it is walked shows no monitors; the ramp stays.
        monitors.clear();
    }
    m_monitors = std::move(monitors);
}

const FoundMonitor* LutSource::monitorFor(int x, int y, int screenIndex) const
{
    const auto usable = [](const FoundMonitor& monitor) { return monitor.dc != nullptr; };
    if (const auto shown = m_display.MonitorAt(x, y)) {
        for (const auto& monitor : m_monitors)
            if (monitor.monitor.DeviceName == shown->DeviceName && usable(monitor))
                return &monitor;
    }
    if (screenIndex >= 0 && size_t(screenIndex) < m_monitors.size() &&
        usable(m_monitors[size_t(screenIndex)]))
        return &m_monitors[size_t(screenIndex)];
    // The primary display: the monitor that says so, else the first one of the primary adapter.
    for (const bool ofAdapter : {false, true})
        for (const auto& monitor : m_monitors) {
            const auto& device = ofAdapter ? monitor.adapter : monitor.monitor;
            if ((device.StateFlags & DisplayState::PrimaryDevice) != 0 && usable(monitor))
                return &monitor;
        }
    const auto first = std::ranges::find_if(m_monitors, usable);
    return first != m_monitors.end() ? &*first : nullptr;
}

const tramparray& LutSource::read(int x, int y, int screenIndex)
{
    if (const FoundMonitor* monitor = monitorFor(x, y, screenIndex)) {
        tramparray ramp;
        try {
            if (monitor->dc->GetDeviceGammaRamp(ramp))
                m_ramp = ramp;
        } catch (const std::exception&) {
            // as a failed read: the last ramp stays
        }
    }
    return m_ramp;
}

} // namespace rampello::probe
