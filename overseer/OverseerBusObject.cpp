/*
 * Serves Rampwarden's session-bus calls. Quit and RequestState become Qt signals. The four ramp
 * methods go to the RampBroker when one is set, else they answer with a D-Bus error. UseParameters
 * hands its words to onParameters. Each ramp call that is served queues onCallServed to run after
 * the reply.
 */
#include "OverseerBusObject.h"

#include "BusNames.h"
#include "RampBroker.h"

#include <QDBusMessage>
#include <QDBusMetaType>

using namespace rampello;

// Marshals an entry as a struct of two strings and a uint; operator>> reads the same fields in the
// same order.
QDBusArgument& operator<<(QDBusArgument& argument, const BrokerOutputEntry& entry)
{
    argument.beginStructure();
    argument << entry.name << entry.shown << entry.flags;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, BrokerOutputEntry& entry)
{
    argument.beginStructure();
    argument >> entry.name >> entry.shown >> entry.flags;
    argument.endStructure();
    return argument;
}

OverseerBusObject::OverseerBusObject(QObject* parent) : QObject(parent)
{
    // Registering the struct and its list lets Outputs send them as an out-argument.
    qDBusRegisterMetaType<BrokerOutputEntry>();
    qDBusRegisterMetaType<QList<BrokerOutputEntry>>();
    // Qt knows the ramp's type by the name the slots spell it with.
    qDBusRegisterMetaType<QList<ushort>>();
}

void OverseerBusObject::Quit()
{
    emit quitRequested();
}

void OverseerBusObject::RequestState()
{
    // Only a bus call has a sender; its unique name is where the state answer goes.
    if (calledFromDBus())
        emit stateRequested(message().service());
}

bool OverseerBusObject::brokerPresent()
{
    if (m_broker)
        return true;
    // The error reply replaces the slot's return value, so callers get the error, not the empty
    // result.
    sendErrorReply(
        QString::fromLatin1(bus::kBrokerNoOutputs),
        QStringLiteral("Rampwarden holds no outputs' ramps: this session is not a Wayland session whose "
                       "compositor lets programs set them."));
    return false;
}

void OverseerBusObject::callServed()
{
    // Queued, so the callback runs on a later turn of the event loop, after the slot has returned
    // and its reply is sent.
    if (onCallServed)
        QMetaObject::invokeMethod(this, onCallServed, Qt::QueuedConnection);
}

QString OverseerBusObject::Outputs(QString& adapterString, QList<BrokerOutputEntry>& monitors)
{
    if (!brokerPresent())
        return {};
    callServed();
    const RampBroker::Outputs outputs = m_broker->outputs();
    adapterString = QString::fromStdString(outputs.adapter.DeviceString);
    for (const DisplayDevice& monitor : outputs.monitors)
        monitors.append({QString::fromStdString(monitor.DeviceName),
                         QString::fromStdString(monitor.DeviceString), monitor.StateFlags});
    // The return value is the adapter's DeviceName; adapterString and monitors are the other
    // out-arguments.
    return QString::fromStdString(outputs.adapter.DeviceName);
}

QList<quint16> OverseerBusObject::GetGammaRamp(const QString& output)
{
    if (!brokerPresent())
        return {};
    callServed();
    BrokerRefusal refusal;
    const auto ramp = m_broker->get(output.toStdString(), refusal);
    // A refused read answers with the broker's error name and message.
    if (!ramp) {
        sendErrorReply(QString::fromLatin1(refusal.error), QString::fromStdString(refusal.message));
        return {};
    }
    return QList<ushort>(ramp->begin(), ramp->end());
}

QString OverseerBusObject::OutputAt(int x, int y)
{
    if (!brokerPresent())
        return {};
    callServed();
    return QString::fromStdString(m_broker->outputAt(x, y));
}

void OverseerBusObject::SetGammaRamp(const QString& output, const QList<quint16>& ramp)
{
    if (!brokerPresent())
        return;
    callServed();
    BrokerRefusal refusal;
    if (!m_broker->set(output.toStdString(), std::span<const uint16_t>(ramp.constData(), size_t(ramp.size())),
                       refusal))
        sendErrorReply(QString::fromLatin1(refusal.error), QString::fromStdString(refusal.message));
}

bool OverseerBusObject::UseParameters(const QStringList& parameters)
{
    std::vector<std::string> words;
    for (const QString& parameter : parameters)
        words.push_back(parameter.toStdString());
    std::string error;
    // Without onParameters the answer is false with no error; an error the callback sets is sent
    // even when it returned true.
    const bool taken = onParameters && onParameters(words, error);
    if (!error.empty())
        sendErrorReply(QString::fromLatin1(bus::kOverseerBadParameters), QString::fromStdString(error));
    return taken;
}
