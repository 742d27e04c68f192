#pragma once
// Rampwarden's object on the session bus (rampello::bus::kOverseerPath): the close message, the
// state request of Rampello's correction windows and, in a Wayland session, the outputs' ramps it
// holds for the other programs (BusNames.h).

#include <QDBusArgument>
#include <QDBusContext>
#include <QList>
#include <QObject>
#include <QString>

namespace rampello {
class RampBroker;
}

// One output as Outputs() lists it: (DeviceName, DeviceString, StateFlags).
struct BrokerOutputEntry
{
    QString name;
    QString shown;
    uint flags = 0;
};
Q_DECLARE_METATYPE(BrokerOutputEntry)
QDBusArgument& operator<<(QDBusArgument& argument, const BrokerOutputEntry& entry);
const QDBusArgument& operator>>(const QDBusArgument& argument, BrokerOutputEntry& entry);

class OverseerBusObject : public QObject, protected QDBusContext
{
    Q_OBJECT

public:
    explicit OverseerBusObject(QObject* parent = nullptr);

    // The ramps served; none (the calls are refused) until set.
    void setBroker(rampello::RampBroker* broker) { m_broker = broker; }

public slots:
    Q_SCRIPTABLE void Quit();
    // Answered by OverseerState(0, paused) to the caller's Rampello object.
    Q_SCRIPTABLE void RequestState();
    Q_SCRIPTABLE QString Outputs(QString& adapterString, QList<BrokerOutputEntry>& monitors);
    Q_SCRIPTABLE QList<ushort> GetGammaRamp(const QString& output);
    // ushort: the name under which Qt D-Bus knows a list of 16-bit words.
    Q_SCRIPTABLE void SetGammaRamp(const QString& output, const QList<ushort>& ramp);

signals:
    void quitRequested();
    // `caller`: the unique bus name of the connection that asked.
    void stateRequested(const QString& caller);

private:
    bool brokerPresent();

    rampello::RampBroker* m_broker = nullptr;
};
