#pragma once
// Shows Rampwarden's notices: as balloons of its tray icon where it has them, else as desktop
// notifications, and on standard error where there is no notification service.

#include "Notice.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>

class Tray;

class NoticePresenter : public QObject
{
public:
    // `tray`: none when there is no icon.
    NoticePresenter(Tray* tray, QDBusConnection sessionBus, QObject* parent = nullptr);

    void show(const rampello::Notice& notice);

private:
    void notifyDesktop(const rampello::Notice& notice, const QString& text);
    static void print(const rampello::Notice& notice, const QString& text);

    Tray* m_tray;
    QDBusConnection m_bus;
    uint m_lastNotification = 0; // replaced by the next one, as a tray icon has one balloon
};
