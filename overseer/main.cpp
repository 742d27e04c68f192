// Rampwarden: keeps the monitors' LUTs as the autoload value's curve files have them.

#include "AutostartEntry.h"
#include "BusNames.h"
#include "DisplayGamma.h"
#include "DisplayOpenTexts.h"
#include "DisplaySession.h"
#include "LanguageIdentifier.h"
#include "Overseer.h"
#include "OverseerParameters.h"
#include "OverseerTexts.h"
#include "PartLibrary.h"
#include "ProgramPaths.h"
#include "RampBroker.h"
#include "Rampwarden.h"
#include "StatusNotifierTray.h"
#include "TerminationSignals.h"
#include "TrayPart.h"
#include "WaylandDisplayGamma.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QLocale>

#include <csignal>
#include <cstdio>
#include <initializer_list>
#include <malloc.h>
#include <utility>
#include <vector>

namespace {

// Sets environment variables for the program's own start-up and puts back what was there before.
class ScopedEnvironment
{
public:
    ScopedEnvironment(std::initializer_list<std::pair<const char*, QByteArray>> values)
    {
        for (const auto& [name, value] : values) {
            m_before.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
            qputenv(name, value);
        }
    }
    ~ScopedEnvironment() { restore(); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

    void restore() const
    {
        for (const Before& before : m_before)
            if (before.set)
                qputenv(before.name, before.value);
            else
                qunsetenv(before.name);
    }

private:
    struct Before
    {
        const char* name;
        bool set;
        QByteArray value;
    };
    std::vector<Before> m_before;
};

// The language identifier of the user's locale.
int systemLanguageIdentifier()
{
    const QLocale locale = QLocale::system();
    return rampello::languageIdentifier(QLocale::languageToCode(locale.language()).toStdString(),
                                        QLocale::scriptToCode(locale.script()).toStdString(),
                                        QLocale::territoryToCode(locale.territory()).toStdString());
}

constexpr char kToolTip[] = "Rampwarden v.4.0";

TrayTexts trayTexts(const rampello::OverseerTexts& texts)
{
    return {QString::fromUtf8(texts.startRampello), QString::fromUtf8(texts.pause),
            QString::fromUtf8(texts.resume), QString::fromUtf8(texts.exit), QString::fromLatin1(kToolTip)};
}

// Qt Widgets' tray icon from the tray part in the program folder; null, said on standard error,
// when the part cannot be loaded.
const TrayPart* widgetsTrayPart()
{
    static rampello::PartLibrary part(rampello::ProgramPaths::ofRunningProgram().programFolder,
                                      TrayPart::kFileName);
    if (const auto entry = reinterpret_cast<TrayPart::Entry>(part.entry(TrayPart::kEntry)))
        return entry();
    std::fprintf(stderr, "Rampwarden: the tray icon is missing, \"%s\" cannot be loaded: %s\n",
                 part.path().c_str(), part.error().c_str());
    return nullptr;
}

} // namespace

int main(int argc, char* argv[])
{
    using namespace rampello;
    // Started detached, Rampwarden keeps the standard output of whoever started it; when that was
    // a pipe that has since closed, a notice on stderr must not end the overseer.
    std::signal(SIGPIPE, SIG_IGN);
    // The overseer works on X11. Where no X server can be reached it still runs, with no monitors
    // to watch, and says so.
    // Rampwarden stays all day and mostly sleeps; what it keeps is what counts. Its threads (X
    // events, the session bus) allocate little and seldom: one malloc arena for all of them keeps
    // each thread from dirtying an arena of its own. And Qt's own event dispatcher does what it
    // needs (timers, a few descriptors) without setting up a GLib main context.
    mallopt(M_ARENA_MAX, 1);
    // Both settings are Rampwarden's own: the programs it starts (Rampello from its menu) get the
    // environment it was given.
    const ScopedEnvironment own(
        {{"QT_NO_GLIB", "1"},
         {"QT_QPA_PLATFORM",
          qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
              ? QByteArray(qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb;offscreen")
              : qgetenv("QT_QPA_PLATFORM")}});
    // Where the desktop has a status notifier watcher, the panel draws the icon and its menu from
    // what Rampwarden says on the bus: Qt Core and Qt D-Bus are all it needs. Only without one,
    // on X11, where a tray may dock X windows, Qt Widgets' tray icon is loaded from the tray part,
    // whose application object then takes the place of a QCoreApplication.
    const bool statusNotifier = StatusNotifierTray::watcherPresent();
    const TrayPart* widgets =
        !statusNotifier && !qEnvironmentVariableIsEmpty("DISPLAY") ? widgetsTrayPart() : nullptr;
    const std::unique_ptr<QCoreApplication> application(widgets ? widgets->application(argc, argv)
                                                                : new QCoreApplication(argc, argv));
    QCoreApplication::setApplicationName(QString::fromLatin1(kNoticeTitle));
    const OverseerTexts& texts = OverseerTexts::forLanguage(systemLanguageIdentifier());

    // Owning the name is being the one overseer; without a session bus there is no one to ask.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected() && !bus.registerService(QString::fromLatin1(bus::kOverseerService)))
        return 0;

    std::vector<std::string> parameters;
    for (const QString& argument : QCoreApplication::arguments().mid(1))
        parameters.push_back(argument.toStdString());
    std::string error;
    const auto overseerParameters = OverseerParameters::fromCommandLine(parameters, error);
    if (!overseerParameters) {
        std::fprintf(stderr, "Rampwarden: %s\n", error.c_str());
        return 2;
    }

    // In a Wayland session Rampwarden holds the outputs' gamma controls itself.
    DisplayOpenOptions displayOptions;
    displayOptions.broker = true;
    DisplayOpenFailure failure;
    const auto display = openDisplayGamma(&failure, displayOptions);
    if (waylandFailure(failure))
        std::fprintf(stderr, "Rampwarden: %s\n", displayFailureText(failure).c_str());
    std::unique_ptr<RampBroker> broker;
    if (chooseDisplaySession(SessionEnvironment::ofProcess()) == DisplaySession::Wayland &&
        failure.kind == DisplayOpenFailure::Kind::None) {
        broker = std::make_unique<RampBroker>(*display);
        listenToGammaControls(*display, [](const std::string& output, GammaControlNews news) {
            std::fprintf(stderr, "Rampwarden: %s\n", gammaControlNewsText(output, news).c_str());
            std::fflush(stderr);
        });
    }
    Overseer overseer(*display, AutostartEntry(), texts, *overseerParameters,
                      QCoreApplication::applicationDirPath().toStdString());
    std::unique_ptr<Tray> tray;
    if (statusNotifier)
        tray = std::make_unique<StatusNotifierTray>(bus, trayTexts(texts));
    else if (widgets)
        tray.reset(widgets->tray(trayTexts(texts)));
    Rampwarden rampwarden(overseer, bus, std::move(tray));
    if (broker)
        rampwarden.serveRamps(*broker);
    // Started with none, as a program that needed the ramps held starts it: parameters offered
    // later (the hidden loader's, when the user asked for the overseer) are taken. In a Wayland
    // session it holds the ramps and checks nothing until then.
    if (parameters.empty())
        rampwarden.takeOfferedParameters(broker != nullptr);
    // A session ends its programs with SIGTERM at log-out (so does `systemctl --user stop`), a
    // terminal with SIGINT or SIGHUP: Rampwarden then ends as on Quit(), and Rampello hears of it.
    // Caught before start() tells Rampello it runs: whoever hears that may end it at once.
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::terminationRequested, &rampwarden,
                     [&rampwarden] { rampwarden.quit(); });
    rampwarden.start();
    own.restore(); // every thread that reads them has started
    return widgets ? widgets->exec() : QCoreApplication::exec();
}
