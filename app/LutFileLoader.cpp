#include "LutFileLoader.h"

#include "CurveFile.h"
#include "TextFile.h"

namespace rampello {

bool LutFileLoader::OpenThisFile(const std::string& NameThisFile, int Mon)
{
    try {
        readCurveIntoRamp(NameThisFile, m_monitors[Mon].origramparray);
        return true;
    } catch (const std::exception& error) {
        m_log.append(tr("В функции ").toStdString() + "\"OpenThisFile(" + NameThisFile + "," +
                     std::to_string(Mon) + ")\" " + tr("произошло исключение: ").toStdString() +
                     error.what());
        return false;
    }
}

bool LutFileLoader::SetLutFromFileToMonitor(const std::string& par, int num)
{
    const int m = num - 1;
    if (!fileExists(par) || !m_monitors.contains(m))
        return false;

    // The identity first, so that a file which fails to read leaves the monitor neutral. Whether
    // the display takes it does not matter here: the write that counts follows.
    m_monitors.ResetLUT(m);
    try {
        m_monitors.WriteToLUT(m);
    } catch (const std::exception&) {
    }

    if (!OpenThisFile(par, m))
        return false;

    // A display that refuses the LUT is a failure like an exception, not a success.
    std::string failure;
    try {
        int errorCode = 0;
        if (!m_monitors.WriteToLUT(m, &errorCode))
            failure = tr("видеокарта не приняла LUT (код ошибки %1)").arg(errorCode).toStdString();
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure.empty())
        return true;
    const std::string index = std::to_string(m);
    m_log.append(tr("В функции ").toStdString() + "\"setdevicegammaramp(MyMonitors[" + index +
                 "].dc,MyMonitors[" + index + "].origramparray)\" " +
                 tr("произошло исключение: ").toStdString() + failure);
    return false;
}

} // namespace rampello
