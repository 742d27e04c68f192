#pragma once
// Reading curve files straight into a monitor's LUT, without dialogs: the hidden loader's and the
// autoload list's way. Problems go to the error log, never to a message box.

#include "ErrorLog.h"
#include "MonitorTable.h"

#include <QCoreApplication>
#include <string>

namespace rampello {

class LutFileLoader
{
    Q_DECLARE_TR_FUNCTIONS(LutFileLoader)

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
