#include "Rampwarden.h"

#include "BusNames.h"
#include "LogindManager.h"
#include "RampBroker.h"

#include <QCoreApplication>
#include <QDBusMessage>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <utility>

using namespace rampello;

namespace {

constexpr int kFinalNoticeTimeoutMs = 2000;
// Checking on news, Rampwarden still checks at least this often: for a LUT changed where the X
// server does not see it as a request (a driver's own extension, say) and a file changed where
// inotify does not see it (a network file system).
constexpr int kQuietCheckMs = 60000;

} // namespace

Rampwarden::Rampwarden(Overseer& overseer, QDBusConnection sessionBus, std::unique_ptr<Tray> tray)
    : m_overseer(overseer), m_bus(std::move(sessionBus)), m_tray(std::move(tray)),
      m_presenter(m_tray.get(), m_bus)
{
    if (m_tray) {
        m_tray->onStartRampello = [this] { m_overseer.startRampello(); };
        m_tray->onTogglePause = [this] { m_overseer.togglePause(); };
        m_tray->onExit = [this] { finish(); };
    }

    m_overseer.onNotice = [this](const Notice& notice) { m_presenter.show(notice); };
    m_overseer.onPausedChanged = [this](bool paused) { pausedChanged(paused); };

    connect(&m_checkTimer, &QTimer::timeout, this, [this] {
        checkNow();
        if (!m_startedUp) {
            // Start-up (Qt, the tray, the bus, the first reads of the files) leaves freed memory
            // between the blocks in use; the rest of the day needs far less. Give it back once.
            m_startedUp = true;
            malloc_trim(0);
        }
    });
    connect(&m_hotKey, &HotKey::pressed, this, [this] {
        m_overseer.forceLoad();
        planNextCheck();
    });
    connect(&m_hotKey, &HotKey::displayLost, this, [this] { displayLost(); });
    // Monitors plugged in or out are dealt with as the display reports them, not at the next
    // interval. Between reports the descriptor is silent: watching it costs nothing.
    if (const int signal = m_overseer.displayChangeSignal(); signal >= 0) {
        m_displayNews = std::make_unique<QSocketNotifier>(signal, QSocketNotifier::Read);
        m_overseer.watchDisplayChanges();
        connect(m_displayNews.get(), &QSocketNotifier::activated, this, [this] {
            m_overseer.displayNews();
            announceOutputs();
            if (m_overseer.displayChangeSignal() < 0) {
                m_displayNews->setEnabled(false);
                displayLost(m_displayLostWords);
            }
        });
    }

    // Forced, every interval writes the files: there is no news to wait for.
    if (!m_overseer.parameters().forced)
        listenForNews();

    connect(&m_busObject, &OverseerBusObject::quitRequested, this, [this] {
        // After the reply to Quit() has gone out.
        QMetaObject::invokeMethod(
            this, [this] { finish(); }, Qt::QueuedConnection);
    });
    connect(&m_busObject, &OverseerBusObject::stateRequested, this,
            [this](const QString& caller) { tellRampello(0, m_overseer.paused(), caller); });
    m_busObject.onParameters = [this](const std::vector<std::string>& words, std::string& error) {
        return useParameters(words, error);
    };
    if (m_bus.isConnected())
        m_bus.registerObject(QString::fromLatin1(bus::kOverseerPath),
                             QString::fromLatin1(bus::kOverseerInterface), &m_busObject,
                             QDBusConnection::ExportScriptableSlots | QDBusConnection::ExportScriptableSignals);

    // Sleep and wake-up come from logind where the system has it.
    if (QDBusConnection system = QDBusConnection::systemBus(); system.isConnected()) {
        m_logind = std::make_unique<LogindManager>(system);
        connect(m_logind.get(), &LogindManager::PrepareForSleep, this, [this](bool start) {
            if (start)
                m_overseer.sleeping();
            else
                m_overseer.wokenUp();
        });
    }
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] { finish(); });
}

Rampwarden::~Rampwarden()
{
    finish();
}

void Rampwarden::start()
{
    if (m_tray)
        m_tray->show();
    // Ordinary scheduling, on purpose: at idle priority a restore waits behind every busy
    // thread of the machine, and Rampello started from the menu would inherit it for good
    // (a user's process cannot leave idle scheduling).
    m_hotKey.grab();
    if (checking())
        m_checkTimer.start(m_overseer.parameters().interval);
    tellRampello(1, false, QString::fromLatin1(bus::kRampelloService));
}

void Rampwarden::listenForNews()
{
    const int othersWrites = m_overseer.othersWriteSignal();
    if (othersWrites < 0 || m_fileWatch.signal() < 0)
        return;
    m_othersWrites = std::make_unique<QSocketNotifier>(othersWrites, QSocketNotifier::Read);
    connect(m_othersWrites.get(), &QSocketNotifier::activated, this, [this] {
        if (m_overseer.takeOthersWrites())
            newsCame();
        if (m_overseer.othersWriteSignal() < 0) {
            // No longer heard of: from now on only reading the LUTs finds such writes.
            m_othersWrites->setEnabled(false);
            checkAtEveryInterval();
        }
    });
    m_fileNews = std::make_unique<QSocketNotifier>(m_fileWatch.signal(), QSocketNotifier::Read);
    connect(m_fileNews.get(), &QSocketNotifier::activated, this, [this] {
        if (m_fileWatch.takeNews())
            newsCame();
    });
    // Each file is watched before a check reads it, the start-up entry from now on: a write
    // after the read is heard of, one before it is read.
    m_fileWatch.watch(m_overseer.filesRead());
    m_overseer.onFilesToRead = [this](const std::vector<std::string>& files) { m_fileWatch.watch(files); };
    m_checksOnNews = true;
    // What came before the descriptor was watched.
    if (m_overseer.takeOthersWrites())
        newsCame();
}

void Rampwarden::newsCame()
{
    // A check already due within the interval stays: news that keeps coming (a program that
    // writes its LUT over and over) is answered once per interval, as by checks at every interval.
    const int interval = m_overseer.parameters().interval;
    if (m_checksOnNews && m_checkTimer.isActive() && m_checkTimer.remainingTime() > interval)
        m_checkTimer.start(interval);
}

void Rampwarden::checkNow()
{
    m_overseer.check();
    planNextCheck();
}

void Rampwarden::planNextCheck()
{
    if (!m_checksOnNews || !checking())
        return;
    const int interval = m_overseer.parameters().interval;
    // Files whose changes would go unheard are looked at every interval.
    if (!m_fileWatch.watch(m_overseer.filesRead()))
        m_checkTimer.start(interval);
    else
        m_checkTimer.start(std::max(interval, kQuietCheckMs));
}

void Rampwarden::checkAtEveryInterval()
{
    m_checksOnNews = false;
    if (checking())
        m_checkTimer.start(m_overseer.parameters().interval);
}

void Rampwarden::pausedChanged(bool paused)
{
    if (m_tray)
        m_tray->setPaused(paused);
    if (!checking())
        m_checkTimer.stop();
    else
        m_checkTimer.start(m_overseer.parameters().interval);
    tellRampello(0, paused, QString::fromLatin1(bus::kRampelloService));
}

void Rampwarden::tellRampello(int started, bool paused, const QString& destination, bool wait)
{
    if (!m_bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(destination, QString::fromLatin1(bus::kRampelloPath),
                                                       QString::fromLatin1(bus::kRampelloInterface),
                                                       QStringLiteral("OverseerState"));
    call << started << int(paused);
    call.setAutoStartService(false); // only a Rampello that runs is told
    if (wait)
        m_bus.call(call, QDBus::Block, kFinalNoticeTimeoutMs);
    else
        m_bus.send(call);
}

void Rampwarden::serveRamps(RampBroker& broker)
{
    m_broker = &broker;
    m_busObject.setBroker(&broker);
    // A call served may have taken the compositor's news off its connection, which then no
    // longer wakes the display notifier: the outputs are looked at after each call too.
    m_busObject.onCallServed = [this] { announceOutputs(); };
    m_displayLostWords = "the connection to the Wayland compositor was lost";
}

void Rampwarden::announceOutputs()
{
    if (m_broker && m_broker->outputsChanged())
        emit m_busObject.OutputsChanged();
}

bool Rampwarden::useParameters(const std::vector<std::string>& words, std::string& error)
{
    const auto parameters = OverseerParameters::fromCommandLine(words, error);
    if (!parameters || !std::exchange(m_parametersOpen, false))
        return false;
    m_overseer.setParameters(*parameters);
    m_holdOnly = false;
    if (parameters->forced)
        checkAtEveryInterval(); // nothing to wait for: every interval writes the files
    else if (checking())
        m_checkTimer.start(parameters->interval);
    return true;
}

void Rampwarden::displayLost(const char* words)
{
    if (m_finished)
        return;
    std::fprintf(stderr, "Rampwarden: %s.\n", words);
    std::fflush(stderr);
    finish(1);
}

void Rampwarden::finish(int exitCode)
{
    if (m_finished)
        return;
    m_finished = true;
    m_checkTimer.stop();
    m_hotKey.release();
    if (m_tray)
        m_tray->hide();
    tellRampello(2, true, QString::fromLatin1(bus::kRampelloService), true);
    QCoreApplication::exit(exitCode);
}
