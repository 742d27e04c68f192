/*
 * Keeps the table of monitor entries and moves each entry's ramp between the table and its
 * display. FindMonitors rebuilds the table from the enumeration, and ReadFromLUT and WriteToLUT
 * copy origramparray from and to the display. ResetLUT changes only the table, so a WriteToLUT
 * must follow it before the display changes.
 */
#include "MonitorTable.h"

#include <algorithm>
#include <cerrno>

namespace rampello {

void MonitorTable::FindMonitors()
{
    // The previous entries, by index, so that those which remain keep their own fields.
    const TMyMonitors previous = m_monitors;
    const int entries = enumerateMonitors(
        m_display,
        [&](int n, const FoundMonitor& found) {
            // The entry is taken from the copy, not from m_monitors, because a closing adapter may
            // already have cut the table below this index.
            TMyMonitor entry = size_t(n) < previous.size() ? previous[size_t(n)] : TMyMonitor{};
            entry.dc = found.dc;
            entry.DDCard = found.adapter;
            entry.DDMon = found.monitor;
            entry.NameVideocard = found.adapter.DeviceString;
            entry.NameMonitor = found.monitor.DeviceString;
            entry.LUTdepth = 255;
            entry.origramparray = {};
            entry.origramparrayX = {};
            if (entry.dc)
                entry.dc->GetDeviceGammaRamp(
                    entry.origramparray); // not tested, as the table is filled anyway
            // Resizing to n+1 also drops any entries past n, as the enumeration asks after an
            // adapter's list closes.
            m_monitors.resize(size_t(n) + 1);
            m_monitors[size_t(n)] = std::move(entry);
            if (onMonitorAdded)
                onMonitorAdded(n);
        },
        [&](const DisplayDevice& monitor, const std::exception& error) {
            if (onMonitorFailed)
                onMonitorFailed(monitor, error.what());
        });
    // Entries past the last one added are cut off, for example when fewer monitors are found than
    // before.
    m_monitors.resize(size_t(entries));
    m_displayCount = entries;
}

bool MonitorTable::ReadFromLUT(int Monit, int* errorCode)
{
    if (errorCode)
        *errorCode = 0;
    // Both an index outside the table and a missing context give ENODEV and leave the entry
    // untouched.
    if (!contains(Monit) || !m_monitors[size_t(Monit)].dc) {
        if (errorCode)
            *errorCode = ENODEV; // a tab without a display behind it
        return false;
    }
    TMyMonitor& monitor = m_monitors[size_t(Monit)];
    if (!monitor.dc->GetDeviceGammaRamp(monitor.origramparray)) {
        if (errorCode)
            *errorCode = monitor.dc->lastError();
        return false;
    }
    // Only the points up to LUTdepth get a brightness value; FindMonitors sets LUTdepth to 255.
    for (int i = 0; i <= std::min(monitor.LUTdepth, kRampPoints - 1); ++i)
        monitor.origramparrayX[size_t(i)] = brightnessAt(monitor.origramparray, i, kFixedBrightnessWeights);
    return true;
}

void MonitorTable::ResetLUT(int Monit)
{
    if (!contains(Monit))
        return;
    TMyMonitor& monitor = m_monitors[size_t(Monit)];
    monitor.origramparray = identityRamp();
    monitor.origramparrayX = brightnessCurve(monitor.origramparray, kFixedBrightnessWeights);
}

bool MonitorTable::WriteToLUT(int Monit, int* errorCode)
{
    if (errorCode)
        *errorCode = 0;
    if (!contains(Monit) || !m_monitors[size_t(Monit)].dc) {
        if (errorCode)
            *errorCode = ENODEV; // a tab without a display behind it
        return false;
    }
    TMyMonitor& monitor = m_monitors[size_t(Monit)];
    const bool written = monitor.dc->SetDeviceGammaRamp(monitor.origramparray);
    if (!written && errorCode)
        *errorCode = monitor.dc->lastError();
    return written;
}

void MonitorTable::extendTo(int index)
{
    // The table only ever grows: an index already inside it changes nothing, and any added entries
    // are default ones.
    if (index >= count())
        m_monitors.resize(size_t(index) + 1);
}

} // namespace rampello
