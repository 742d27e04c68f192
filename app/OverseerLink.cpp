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
    return owned.isValid() && owned.value();
}

std::vector<std::string> OverseerLink::parameters(int intervalSeconds, bool forced, bool differences)
{
    std::vector<std::string> words{"/t" + std::to_string(int64_t(intervalSeconds) * 1000)};
    if (forced)
        words.push_back("/f");
    if (differences)
        words.push_back("/d");
    return words;
}

QString OverseerLink::startErrorText(const ProgramStartResult& result, const std::string& path)
{
    return ProgramStartText::failure(result, path);
}

} // namespace rampello
