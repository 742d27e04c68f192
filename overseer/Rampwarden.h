#pragma once
// Rampwarden's program shell: the check timer, the tray icon and its menu, the hot key, power
// events and the session bus, each turned into a call of the Overseer.

#include "HotKey.h"
#include "NoticePresenter.h"
#include "Overseer.h"
#include "OverseerBusObject.h"
#include "OverseerTexts.h"

#include <QDBusConnection>
#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QSocketNotifier>
#include <QSystemTrayIcon>
#include <QTimer>

#include <memory>

class LogindManager;

class Rampwarden : public QObject
{
public:
    Rampwarden(rampello::Overseer& overseer, const rampello::OverseerTexts& texts,
               QDBusConnection sessionBus);
    ~Rampwarden() override;

    // Shows the tray icon, starts the check timer (the first check comes one interval later)
    // and tells Rampello that the overseer has started.
    void start();

private:
    void pausedChanged(bool paused);
    // OverseerState(started, paused) to Rampello; `wait` for its handling, as when ending.
    void tellRampello(int started, bool paused, const QString& destination, bool wait = false);
    void finish();

    rampello::Overseer& m_overseer;
    const rampello::OverseerTexts& m_texts;
    QDBusConnection m_bus;
    QIcon m_watchingIcon;
    QIcon m_pausedIcon;
    QMenu m_menu;
    QAction* m_pauseAction = nullptr;
    QSystemTrayIcon m_tray;
    NoticePresenter m_presenter;
    QTimer m_checkTimer;
    HotKey m_hotKey;
    OverseerBusObject m_busObject;
    std::unique_ptr<LogindManager> m_logind;
    std::unique_ptr<QSocketNotifier> m_displayNews; // the display says its monitors changed
    bool m_finished = false;
    bool m_startedUp = false; // the first check has run
};
