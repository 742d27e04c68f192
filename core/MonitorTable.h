#pragma once
// Rampello's table of monitors: names, device context, working LUT and brightness curve of each
// display it can drive, in the order that numbers the monitors everywhere.

#include "CMM.h"
#include "DisplayGamma.h"
#include "MonitorEnumeration.h"
#include "Ramp.h"
#include "TestTable.h"
#include "VisCalVal.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rampello {

struct TMyMonitor
{
    // Replaced at every enumeration.
    std::string NameVideocard;
    std::string NameMonitor;
    tramparray origramparray{};        // what was last read from, or is next written to, the video card
    tramparrayX origramparrayX{};      // brightness curve derived from origramparray
    std::shared_ptr<DeviceContext> dc; // null when the context could not be created
    DisplayDevice DDCard;
    DisplayDevice DDMon;
    int32_t LUTdepth = 0; // index of the last LUT point: 255 once enumerated

    // Kept across re-enumeration for indices that remain.
    bool ButtonDown = false;        // the monitor's correction window is open
    bool FromLUTButtonDown = false; // cyclic reading from the video card is on
    TVisCalVal VisCalVal;           // the correction tool's settings
    TCMM CMM;                       // the colour-management settings
};

using TMyMonitors = std::vector<TMyMonitor>;

class MonitorTable
{
public:
    explicit MonitorTable(DisplayGamma& display) : m_display(display) {}

    // Called when an entry is added at an index (a tab list shows it as "Монитор index+1").
    std::function<void(int index)> onMonitorAdded;
    // Called when a monitor cannot be added, with the reason (the platform's message).
    std::function<void(const DisplayDevice& monitor, const std::string& reason)> onMonitorFailed;

    // Rebuilds the table from the displays. Entries that remain keep the fields that live
    // across re-enumeration; the rest is replaced, and each display's current LUT is read.
    void FindMonitors();

    // Reads the video card into the monitor's origramparray; on success the brightness curve is
    // recomputed with the fixed weights. On failure the array is left as the call left it and
    // `errorCode` gets the platform's error code.
    bool ReadFromLUT(int Monit, int* errorCode = nullptr);
    // Identity ramp and its brightness curve; the video card is not written.
    void ResetLUT(int Monit);
    // Writes the monitor's origramparray to its video card. On failure `errorCode` gets the
    // platform's error code.
    bool WriteToLUT(int Monit, int* errorCode = nullptr);

    // Appends entries without a device (for test tabs past the last display) up to `index`.
    void extendTo(int index);

    int count() const { return int(m_monitors.size()); }
    // The displays the last enumeration found: the first entries, without the test tabs' ones.
    int displayCount() const { return m_displayCount; }
    bool contains(int index) const { return index >= 0 && index < count(); }
    TMyMonitor& operator[](int index) { return m_monitors[size_t(index)]; }
    const TMyMonitor& operator[](int index) const { return m_monitors[size_t(index)]; }
    TMyMonitors& monitors() { return m_monitors; }
    DisplayGamma& display() { return m_display; }

private:
    DisplayGamma& m_display;
    TMyMonitors m_monitors;
    int m_displayCount = 0;
};

} // namespace rampello
