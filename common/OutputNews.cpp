/*
 * Turns the overseer's OutputsChanged bus signal into monitorsChanged. A single-shot zero-interval
 * timer folds a burst of bus signals into one emission once the event loop is idle.
 */
#include "OutputNews.h"

#include "BusNames.h"

namespace rampello {

OutputNews::OutputNews(QDBusConnection bus, QObject* parent) : QObject(parent), m_bus(std::move(bus))
{
    // A zero-interval single-shot timer fires once control returns to the event loop. Restarting
    // it for each arriving signal yields one emission per burst.
    m_coalesce.setSingleShot(true);
    m_coalesce.setInterval(0);
    connect(&m_coalesce, &QTimer::timeout, this, &OutputNews::monitorsChanged);
    // Without a connected bus, m_listening stays false and the object never emits.
    if (m_bus.isConnected())
        m_listening = m_bus.connect(QString::fromLatin1(bus::kOverseerService), QString::fromLatin1(bus::kOverseerPath),
                                    QString::fromLatin1(bus::kOverseerInterface),
                                    QString::fromLatin1(bus::kBrokerOutputsChanged), this, SLOT(outputsChanged()));
}

OutputNews::~OutputNews()
{
    // Only a subscription that actually succeeded is undone, using the same service, path,
    // interface, name and slot it was made with.
    if (m_listening)
        m_bus.disconnect(QString::fromLatin1(bus::kOverseerService), QString::fromLatin1(bus::kOverseerPath),
                         QString::fromLatin1(bus::kOverseerInterface),
                         QString::fromLatin1(bus::kBrokerOutputsChanged), this, SLOT(outputsChanged()));
}

void OutputNews::outputsChanged()
{
    // Restarts the timer rather than emitting directly, so three signals in a row give one
    // monitorsChanged.
    m_coalesce.start();
}

} // namespace rampello
