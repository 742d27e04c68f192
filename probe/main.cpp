// Pixlupe: the pixel probe. Shows the colour under the pointer before and after the video card's
// LUT, with a magnifier.

#include "BusNames.h"
#include "DisplayGamma.h"
#include "LanguageFiles.h"
#include "LanguageIdentifier.h"
#include "LutSource.h"
#include "OwnerScreens.h"
#include "PointerSpeed.h"
#include "ProbeCommandLine.h"
#include "ProbePlatform.h"
#include "ProbeService.h"
#include "ProbeWindow.h"
#include "ScreenSampler.h"
#include "TerminationSignals.h"

#include <QApplication>
#include <QDBusConnection>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#include <cstdio>

int main(int argc, char* argv[])
{
    using namespace rampello;
    using namespace rampello::probe;
    // A probe of the screen needs a screen; Qt would end the program with a crash of its own.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "Pixlupe: no display to probe (DISPLAY is not set).\n");
        return 1;
    }
    // In a Wayland session it probes XWayland's screen (ProbePlatform.h).
    const ProbePlatform platform =
        chooseProbePlatform(SessionEnvironment::ofProcess(), qEnvironmentVariable("QT_QPA_PLATFORM").toStdString());
    if (!platform.probable) {
        std::fprintf(stderr, "Pixlupe: this Wayland session has no XWayland (DISPLAY is not set): a Wayland "
                             "program can neither follow the pointer nor read the screen, so there is "
                             "nothing to probe.\n");
        return 1;
    }
    if (platform.platform)
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*platform.platform));
    QApplication application(argc, argv);
    const OwnerScreens ownerScreens(application);
    QApplication::setApplicationName(QStringLiteral("Pixlupe"));
    QApplication::setQuitOnLastWindowClosed(false);

    // Russian for the Russian group of languages, else English, as the system's locale says.
    LanguageFiles::load(isRussianGroupLanguage(environmentMessagesLanguage()),
                        QApplication::applicationDirPath() + QLatin1Char('/'));
    loadProbeResources();
    // The built-in skin, always on.
    QFile skin(QStringLiteral(":/skins/Cold (internal).qss"));
    if (skin.open(QIODevice::ReadOnly))
        application.setStyleSheet(QString::fromUtf8(skin.readAll()));

    std::vector<std::string> parameters;
    for (const QString& argument : QApplication::arguments().mid(1))
        parameters.push_back(argument.toStdString());

    // Owning the name is being the one probe; without a session bus there is no one to ask.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected() && !bus.registerService(QString::fromLatin1(bus::kProbeService)))
        return 0;

    const auto display = openDisplayGamma();
    LutSource lut(*display);
    // New, removed or rearranged monitors: the ramps come from the monitors as they are now.
    const auto watchScreen = [&lut](QScreen* screen) {
        QObject::connect(screen, &QScreen::geometryChanged, [&lut] { lut.refresh(); });
    };
    for (QScreen* screen : QGuiApplication::screens())
        watchScreen(screen);
    QObject::connect(&application, &QGuiApplication::screenAdded, [&](QScreen* screen) {
        watchScreen(screen);
        lut.refresh();
    });
    QObject::connect(&application, &QGuiApplication::screenRemoved, [&lut] { lut.refresh(); });

    QtScreenSampler screen;
    const auto pointer = openX11PointerControl();
    ProbeWindow window({screen, lut, pointer.get(), QApplication::applicationDirPath().toStdString() + "/"},
                       parseProbeCommandLine(parameters));

    ProbeService service(window);
    service.registerOn(bus);

    // Ended by the session or the user: closed as by its close button, pointer speed back.
    TerminationSignals terminationSignals;
    QObject::connect(&terminationSignals, &TerminationSignals::terminationRequested, &window,
                     [&window](int) { window.closeOnRequest(); });
    QObject::connect(&window, &ProbeWindow::closed, &application, &QApplication::quit, Qt::QueuedConnection);

    window.show();
    return QApplication::exec();
}
