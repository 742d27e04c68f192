#pragma once
// Where the correction tool's previews go: the monitor's working ramp and its video card. The
// write is synchronous, so each edit's preview is on the display before the next input event is
// handled. A refused write is reported once when it starts failing and once when it works again.

#include "MonitorTable.h"

#include <functional>

namespace rampello {

class PreviewSink
{
public:
    PreviewSink(MonitorTable& monitors, int Mon) : m_monitors(monitors), m_mon(Mon) {}

    // BuildRamp's result into the monitor's origramparray, then SetDeviceGammaRamp. False when
    // the monitor has no context or the display refused the ramp.
    bool write(const tramparray& ramp);

    bool refused() const { return m_refused; }
    // The refusal started (true) or ended (false).
    std::function<void(bool refused)> refusalChanged;

private:
    MonitorTable& m_monitors;
    int m_mon;
    bool m_refused = false;
};

} // namespace rampello
