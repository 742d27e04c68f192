#pragma once
// News of the monitors that the window system does not bring. In a Wayland session the outputs
// are the compositor's, and only Rampwarden, which holds their ramps, hears of outputs plugged in
// or out: it says so on the session bus (OutputsChanged, BusNames.h), and this object passes the
// news on. Signals that come in a row are passed on once, after the event loop has taken them all.

#include <QDBusConnection>
#include <QObject>
#include <QTimer>

namespace rampello {

class OutputNews : public QObject
{
    Q_OBJECT

public:
    // Listens on `bus`; without a session bus there is no news.
    explicit OutputNews(QDBusConnection bus, QObject* parent = nullptr);
    ~OutputNews() override;

signals:
    // The outputs may have changed: the monitor table is to be found anew.
    void monitorsChanged();

private slots:
    void outputsChanged();

private:
    QDBusConnection m_bus;
    bool m_listening = false;
    QTimer m_coalesce;
};

} // namespace rampello
