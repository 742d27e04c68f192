#pragma once
// systemd-logind's manager on the system bus, as far as Rampwarden listens to it: the signal sent
// before the machine sleeps (true) and after it wakes up (false).

#include <QDBusAbstractInterface>

class LogindManager : public QDBusAbstractInterface
{
    Q_OBJECT

public:
    explicit LogindManager(const QDBusConnection& systemBus, QObject* parent = nullptr);

signals:
    // Named as on the bus: connecting to it subscribes to the bus signal.
    void PrepareForSleep(bool start);
};
