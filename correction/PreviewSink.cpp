/*
 * Stores each ramp as the monitor's working ramp, then pushes it to the display.
 */
#include "correction/PreviewSink.h"

namespace rampello {

bool PreviewSink::write(const tramparray& ramp)
{
    if (!m_monitors.contains(m_mon))
        return false;
    TMyMonitor& monitor = m_monitors[m_mon];
    monitor.origramparray = ramp;
    const bool written = monitor.dc && monitor.dc->SetDeviceGammaRamp(ramp);
    // Equal values mean the outcome flipped: for example, success while refused.
    if (written == m_refused) {
        m_refused = !written;
        if (refusalChanged)
            refusalChanged(m_refused);
    }
    return written;
}

} // namespace rampello
