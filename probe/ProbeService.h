#pragma once
// Pixlupe on the session bus (io.rampello.Pixlupe): the name that makes it the one probe, and
// Quit(), the close request of the correction tool's pipette.

#include <QDBusConnection>
#include <QObject>

namespace rampello::probe {

class ProbeWindow;

class ProbeService : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "io.rampello.Pixlupe")

public:
    explicit ProbeService(ProbeWindow& window, QObject* parent = nullptr);

    // Puts the object on the bus whose name the program owns.
    void registerOn(QDBusConnection bus);

public slots:
    // Closes the probe as its close button does (settings written, pointer speed restored), with
    // no dialog.
    Q_SCRIPTABLE void Quit();

private:
    ProbeWindow& m_window;
};

} // namespace rampello::probe
