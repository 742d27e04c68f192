/*
 * Points a D-Bus proxy at logind's manager object and interface on the given system bus.
 */
#include "LogindManager.h"

LogindManager::LogindManager(const QDBusConnection& systemBus, QObject* parent)
    : QDBusAbstractInterface(QStringLiteral("org.freedesktop.login1"),
                             QStringLiteral("/org/freedesktop/login1"), "org.freedesktop.login1.Manager",
                             systemBus, parent)
{
}
