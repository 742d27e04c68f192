#include "LutFileLoader.h"

#include "LutLoad.h"

namespace rampello {

bool LutFileLoader::SetLutFromFileToMonitor(const std::string& par, int num)
{
    const int m = num - 1;
    if (!m_monitors.contains(m))
        return false;
    TMyMonitor& monitor = m_monitors[m];
    const LutLoadOutcome outcome = loadCurveIntoLut({par, monitor.dc.get()}, monitor.origramparray);
    monitor.origramparrayX = brightnessCurve(monitor.origramparray, kFixedBrightnessWeights);

    using Status = LutLoadOutcome::Status;
    const QString index = QString::number(m);
    switch (outcome.status) {
    case Status::Loaded:
        return true;
    case Status::FileMissing: // an autoload file that is gone is passed over silently
    case Status::Unchanged:
        return false;
    case Status::FileUnreadable:
        m_log.append(tr("В функции \"OpenThisFile(%1,%2)\" произошло исключение: %3")
                         .arg(QString::fromStdString(par), index, QString::fromStdString(outcome.message))
                         .toStdString());
        return false;
    case Status::NoDevice:
    case Status::Refused:
        const QString failure = outcome.status == Status::NoDevice
                                    ? tr("у монитора нет контекста устройства")
                                    : tr("видеокарта не приняла LUT (код ошибки %1)").arg(outcome.errorCode);
        m_log.append(tr("В функции \"setdevicegammaramp(MyMonitors[%1].dc,MyMonitors[%1].origramparray)\" "
                        "произошло исключение: %2")
                         .arg(index, failure)
                         .toStdString());
        return false;
    }
    return false;
}

} // namespace rampello
