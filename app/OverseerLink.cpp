/*
 * Checks whether Rampwarden owns its service name on the session bus, and words a failed start
 * through ProgramStartText.
 */
#include "OverseerLink.h"

#include "BusNames.h"
#include "ProgramStartText.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

namespace rampello {

bool OverseerLink::isRunning()
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    const QDBusReply<bool> owned = bus.interface()->isServiceRegistered(bus::kOverseerService);
    // A failed bus call reads as not running, the same as an unowned name.
    return owned.isValid() && owned.value();
}

QString OverseerLink::startErrorText(const ProgramStartResult& result, const std::string& path)
{
    return ProgramStartText::failure(result, path);
}

} // namespace rampello
