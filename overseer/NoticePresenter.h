#pragma once
// Shows Rampwarden's notices: as balloons of its tray icon, as desktop notifications where there
// is no tray, and on standard error where there is neither.

#include "Notice.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>

class QSystemTrayIcon;

class NoticePresenter : public QObject
{
public:
    NoticePresenter(QSystemTrayIcon& tray, QDBusConnection sessionBus, QObject* parent = nullptr);

    void show(const rampello::Notice& notice);

private:
    void notifyDesktop(const rampello::Notice& notice, const QString& text);
    static void print(const rampello::Notice& notice, const QString& text);

    QSystemTrayIcon& m_tray;
    QDBusConnection m_bus;
    uint m_lastNotification = 0; // replaced by the next one, as a tray icon has one balloon
};
