#pragma once
// Rampello on the session bus: the first main window owns the name io.rampello.Rampello and
// takes Rampwarden's state notices through the method OverseerState(int started, int paused).
// Later instances run without the name.

#include <QDBusAbstractAdaptor>
#include <QObject>

namespace rampello {

class RampelloService : public QObject
{
    Q_OBJECT

public:
    explicit RampelloService(QObject* parent = nullptr);

    // Registers the object and, when no other instance holds it, the name. False when the name
    // stays with another instance or there is no session bus.
    bool registerOnSessionBus();

signals:
    // started: 1 the overseer has started, 2 it has ended, 0 a state notice only; paused: non-zero
    // while the overseer is paused or has ended.
    void overseerState(int started, int paused);
};

// The exported interface of RampelloService.
class RampelloServiceAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "io.rampello.Rampello")

public:
    explicit RampelloServiceAdaptor(RampelloService* service);

public slots:
    void OverseerState(int started, int paused);

private:
    RampelloService* m_service;
};

} // namespace rampello
