#pragma once
// Reading curve files straight into a monitor's LUT, without dialogs: the hidden loader's and the
// settings dialog's way. Problems go to the error log in Rampello's words, never to a message box.

#include "ErrorLog.h"
#include "MonitorTable.h"

#include <string>

namespace rampello {

class LutFileLoader
{
public:
    LutFileLoader(MonitorTable& MyMonitors, const ErrorLog& log) : m_monitors(MyMonitors), m_log(log) {}

    // Loads the file `par` onto monitor `num` (from 1) as loadCurveIntoLut does, into its
    // origramparray. False when the file does not exist (nothing happens), cannot be read (the
    // monitor keeps the identity ramp; logged) or the display refuses the LUT (logged).
    bool SetLutFromFileToMonitor(const std::string& par, int num);

private:
    MonitorTable& m_monitors;
    const ErrorLog& m_log;
};

} // namespace rampello
