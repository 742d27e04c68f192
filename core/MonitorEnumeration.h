#pragma once
// The walk over adapters and monitors that every program uses to number its monitors.
//
// Adapters count when attached to the desktop and not mirroring; monitors when active and not
// mirroring. Each counted monitor is added at the running index n. A monitor with the attached
// bit closes its adapter's list: it replaces every entry the adapter produced so far, and the
// adapter's remaining monitors are not looked at.

#include "DisplayGamma.h"

#include <functional>
#include <memory>

namespace rampello {

struct FoundMonitor
{
    DisplayDevice adapter;
    DisplayDevice monitor;
    std::shared_ptr<DeviceContext> dc; // null when the context cannot be created
};

using AddMonitor = std::function<void(int index, const FoundMonitor& found)>;
using AddMonitorFailed = std::function<void(const DisplayDevice& monitor, const std::exception& error)>;

// Calls `add` for each monitor added at index n; the caller keeps index n and drops entries past
// it. When creating the context or `add` throws, `failed` is called, the monitor is not counted
// and the walk goes on. Returns the number of entries the table holds at the end.
int enumerateMonitors(DisplayGamma& display, const AddMonitor& add, const AddMonitorFailed& failed);

} // namespace rampello
