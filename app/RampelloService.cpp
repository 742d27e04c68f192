/*
 * Exports an adaptor on a QObject and registers the session-bus name and object path. A call to
 * the adaptor's OverseerState on the bus is passed on as the service's overseerState signal. The
 * adaptor is a child of the service, so it is made in the constructor before registerObject
 * exports it.
 */
#include "RampelloService.h"

#include "BusNames.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

namespace rampello {

// Q_CLASSINFO takes only a literal, so this compile-time check keeps it equal to the constant in
// BusNames.h.
static_assert(std::string_view(bus::kRampelloInterface) == "io.rampello.Rampello",
              "the adaptor's D-Bus Interface class info must name the interface of BusNames.h");

RampelloService::RampelloService(QObject* parent) : QObject(parent)
{
    new RampelloServiceAdaptor(this);
}

bool RampelloService::registerOnSessionBus()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    // The name goes to the first instance only; a later one neither queues for it nor takes it.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        bus.interface()->registerService(bus::kRampelloService, QDBusConnectionInterface::DontQueueService,
                                         QDBusConnectionInterface::DontAllowReplacement);
    // Any reply but ServiceRegistered, such as the name already held, counts as failure and the
    // object is not registered.
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered)
        return false;
    return bus.registerObject(bus::kRampelloPath, this);
}

RampelloServiceAdaptor::RampelloServiceAdaptor(RampelloService* service)
    : QDBusAbstractAdaptor(service), m_service(service)
{
}

void RampelloServiceAdaptor::OverseerState(int started, int paused)
{
    emit m_service->overseerState(started, paused);
}

} // namespace rampello
