#pragma once
// Rampwarden's object on the session bus (rampello::bus::kOverseerPath): the close message, the
// state request of Rampello's correction windows and, in a Wayland session, the outputs' ramps it
// holds for the other programs (BusNames.h).

#include <QDBusArgument>
#include <QDBusContext>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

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
    // The interface its signals go out with (rampello::bus::kOverseerInterface).
    Q_CLASSINFO("D-Bus Interface", "io.rampello.Rampwarden")

public:
    explicit OverseerBusObject(QObject* parent = nullptr);

    // The ramps served; none (the calls are refused) until set.
    void setBroker(rampello::RampBroker* broker) { m_broker = broker; }
    // Answers UseParameters: true when the parameters were taken, false when Rampwarden keeps its
    // own; false with `error` set when they do not parse.
    std::function<bool(const std::vector<std::string>& parameters, std::string& error)> onParameters;
    // After each call of the ramps' methods has been answered.
    std::function<void()> onCallServed;

public slots:
    Q_SCRIPTABLE void Quit();
    // Answered by OverseerState(0, paused) to the caller's Rampello object.
    Q_SCRIPTABLE void RequestState();
    Q_SCRIPTABLE QString Outputs(QString& adapterString, QList<BrokerOutputEntry>& monitors);
    Q_SCRIPTABLE QList<ushort> GetGammaRamp(const QString& output);
    // ushort: the name under which Qt D-Bus knows a list of 16-bit words.
    Q_SCRIPTABLE void SetGammaRamp(const QString& output, const QList<ushort>& ramp);
    // The output that shows the point (x, y) of XWayland's screen; empty when none does or the
    // compositor does not tell.
    Q_SCRIPTABLE QString OutputAt(int x, int y);
    // Command-line parameters ("/t5000", "/f") offered by a program that would have started
    // Rampwarden with them had it not been running (BrokerDisplayGamma.h).
    Q_SCRIPTABLE bool UseParameters(const QStringList& parameters);

signals:
    void quitRequested();
    // `caller`: the unique bus name of the connection that asked.
    void stateRequested(const QString& caller);
    // In a Wayland session: outputs were plugged in or out (bus::kBrokerOutputsChanged).
    Q_SCRIPTABLE void OutputsChanged();

private:
    bool brokerPresent();
    void callServed();

    rampello::RampBroker* m_broker = nullptr;
};
