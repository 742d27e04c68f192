// Rampwarden: keeps the monitors' LUTs as the autoload value's curve files have them.

#include "AutostartEntry.h"
#include "BusNames.h"
#include "DisplayGamma.h"
#include "LanguageIdentifier.h"
#include "Overseer.h"
#include "OverseerParameters.h"
#include "OverseerTexts.h"
#include "Rampwarden.h"

#include <QApplication>
#include <QDBusConnection>
#include <QLocale>

#include <csignal>
#include <cstdio>
#include <malloc.h>

namespace {

// The language identifier of the user's locale.
int systemLanguageIdentifier()
{
    const QLocale locale = QLocale::system();
    return rampello::languageIdentifier(QLocale::languageToCode(locale.language()).toStdString(),
                                        QLocale::scriptToCode(locale.script()).toStdString(),
                                        QLocale::territoryToCode(locale.territory()).toStdString());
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
    qputenv("QT_NO_GLIB", "1");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb;offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(kNoticeTitle));
    QApplication::setQuitOnLastWindowClosed(false);
    const OverseerTexts& texts = OverseerTexts::forLanguage(systemLanguageIdentifier());

    // Owning the name is being the one overseer; without a session bus there is no one to ask.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected() && !bus.registerService(QString::fromLatin1(bus::kOverseerService)))
        return 0;

    std::vector<std::string> parameters;
    for (const QString& argument : QApplication::arguments().mid(1))
        parameters.push_back(argument.toStdString());
    std::string error;
    const auto overseerParameters = OverseerParameters::fromCommandLine(parameters, error);
    if (!overseerParameters) {
        std::fprintf(stderr, "Rampwarden: %s\n", error.c_str());
        return 2;
    }

    const auto display = openDisplayGamma();
    Overseer overseer(*display, AutostartEntry(), texts, *overseerParameters,
                      QApplication::applicationDirPath().toStdString());
    Rampwarden rampwarden(overseer, texts, bus);
    rampwarden.start();
    return QApplication::exec();
}
