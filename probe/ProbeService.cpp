#include "ProbeService.h"

#include "BusNames.h"
#include "ProbeWindow.h"

#include <QTimer>

namespace rampello::probe {

ProbeService::ProbeService(ProbeWindow& window, QObject* parent) : QObject(parent), m_window(window) {}

void ProbeService::registerOn(QDBusConnection bus)
{
    if (bus.isConnected())
        bus.registerObject(QString::fromLatin1(bus::kProbePath), this,
                           QDBusConnection::ExportScriptableSlots);
}

void ProbeService::Quit()
{
    // After the reply has gone out: the caller hears that the request arrived.
    QTimer::singleShot(0, &m_window, [this] { m_window.closeOnRequest(); });
}

} // namespace rampello::probe
