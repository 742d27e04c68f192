#pragma once
// Rampwarden's program shell: the check timer, the tray icon and its menu, the hot key, power
// events and the session bus, each turned into a call of the Overseer.

#include "FileWatch.h"
#include "HotKey.h"
#include "NoticePresenter.h"
#include "Overseer.h"
#include "OverseerBusObject.h"
#include "RampBroker.h"
#include "Tray.h"

#include <QDBusConnection>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <memory>

class LogindManager;

class Rampwarden : public QObject
{
public:
    // `tray`: none where the desktop has no place for an icon.
    Rampwarden(rampello::Overseer& overseer, QDBusConnection sessionBus, std::unique_ptr<Tray> tray);
    ~Rampwarden() override;

    // Shows the tray icon, starts the check timer (the first check comes one interval later)
    // and tells Rampello that the overseer has started.
    void start();
    // Ends the overseer as Quit() on the bus does: Rampello told, the tray icon withdrawn, the
    // hot key released.
    void quit() { finish(); }
    // In a Wayland session: the outputs' ramps Rampwarden holds, served to the other programs on
    // the bus. Before start().
    void serveRamps(rampello::RampBroker& broker);
    // Started without parameters: the first parameters a program offers on the bus are taken, as
    // if Rampwarden had been started with them (a program that only needed the ramps held may
    // have started it before the hidden loader, whose settings would otherwise be lost).
    // `holdOnly`: until then it only holds the ramps and checks nothing, so that a Rampwarden a
    // program started for the ramps alone never puts back the autoload files over the user's
    // LUTs when the user has not asked for the overseer. Before start().
    void takeOfferedParameters(bool holdOnly)
    {
        m_parametersOpen = true;
        m_holdOnly = holdOnly;
    }

private:
    // Checks come at every interval, unless Rampwarden hears of everything a check could find
    // changed: other programs' LUT writes, the files it reads and the monitors' news. Then a
    // check comes one interval after such news, and otherwise once in a long while.
    void listenForNews();
    void newsCame();
    void checkNow();
    // After a check: the next one at the interval, or when news comes.
    void planNextCheck();
    void checkAtEveryInterval();
    // Checks run: neither paused nor holding the ramps only.
    bool checking() const { return !m_holdOnly && !m_overseer.paused(); }
    void pausedChanged(bool paused);
    // OverseerState(started, paused) to Rampello; `wait` for its handling, as when ending.
    void tellRampello(int started, bool paused, const QString& destination, bool wait = false);
    // The X server went away, as at the end of the session: Rampwarden ends with it, as its
    // other clients do, with exit code 1.
    void displayLost(const char* words = "the connection to the X display was lost");
    bool useParameters(const std::vector<std::string>& words, std::string& error);
    // Tells the bus when the outputs whose ramps Rampwarden serves were plugged in or out.
    void announceOutputs();
    void finish(int exitCode = 0);

    rampello::Overseer& m_overseer;
    QDBusConnection m_bus;
    std::unique_ptr<Tray> m_tray;
    NoticePresenter m_presenter;
    QTimer m_checkTimer;
    HotKey m_hotKey;
    OverseerBusObject m_busObject;
    std::unique_ptr<LogindManager> m_logind;
    std::unique_ptr<QSocketNotifier> m_displayNews;  // the display says its monitors changed
    std::unique_ptr<QSocketNotifier> m_othersWrites; // another program wrote a LUT
    rampello::FileWatch m_fileWatch;
    std::unique_ptr<QSocketNotifier> m_fileNews;
    bool m_checksOnNews = false;
    bool m_parametersOpen = false;
    bool m_holdOnly = false;
    rampello::RampBroker* m_broker = nullptr;
    bool m_finished = false;
    bool m_startedUp = false; // the first check has run
    const char* m_displayLostWords = "the connection to the X display was lost";
};
