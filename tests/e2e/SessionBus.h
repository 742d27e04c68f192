#pragma once
// The test's own connection to the private session bus of its case, and waiting for a program to
// take its name there.

#include "QtTestApplication.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

namespace rampello::test {

inline QDBusConnectionInterface& sessionBus()
{
    testApplication();
    return *QDBusConnection::sessionBus().interface();
}

// The process that owns `service`, once one does within `timeout`; 0 when none does.
inline uint serviceProcess(const char* service, std::chrono::milliseconds timeout)
{
    uint owner = 0;
    processEventsUntil(
        [&] {
            const QDBusReply<uint> pid = sessionBus().servicePid(service);
            owner = pid.isValid() ? pid.value() : 0;
            return owner != 0;
        },
        timeout);
    return owner;
}

} // namespace rampello::test
