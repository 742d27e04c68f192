#pragma once
// Rampwarden's object on the session bus (rampello::bus::kOverseerPath): the close message and
// the state request of Rampello's correction windows.

#include <QDBusContext>
#include <QObject>
#include <QString>

class OverseerBusObject : public QObject, protected QDBusContext
{
    Q_OBJECT

public:
    explicit OverseerBusObject(QObject* parent = nullptr) : QObject(parent) {}

public slots:
    Q_SCRIPTABLE void Quit();
    // Answered by OverseerState(0, paused) to the caller's Rampello object.
    Q_SCRIPTABLE void RequestState();

signals:
    void quitRequested();
    // `caller`: the unique bus name of the connection that asked.
    void stateRequested(const QString& caller);
};
