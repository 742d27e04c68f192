#include "StartUp.h"

#include "CoreTexts.h"
#include "DisplayGamma.h"
#include "ErrorLog.h"
#include "HiddenLoader.h"
#include "ProgramPaths.h"
#include "ProgramVersion.h"
#include "RampelloService.h"
#include "SettingsFile.h"
#include "SettingsFolder.h"
#include "SettingsModel.h"
#include "TRampelloForm1.h"
#include "TerminationSignals.h"

#include <QApplication>
#include <QIcon>
#include <QSessionManager>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>

// The program's icon lives in this static library's resources, which the program must register.
static QIcon programIcon()
{
    Q_INIT_RESOURCE(icons);
    QIcon icon(":/icons/Rampello.svg");
    for (const int size : {16, 32, 48, 64})
        icon.addFile(QString(":/icons/Rampello-%1.png").arg(size), QSize(size, size));
    return icon;
}

namespace rampello {
namespace {

bool displayAvailable()
{
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(variable);
        if (value && *value)
            return true;
    }
    return false;
}

void describeApplication()
{
    const ProgramVersion version = ProgramVersion::current();
    QCoreApplication::setApplicationName("Rampello");
    QCoreApplication::setApplicationVersion(
        QString("%1.%2.%3.%4").arg(version.major).arg(version.minor).arg(version.release).arg(version.build));
}

} // namespace

int StartUp::run(int argc, char* argv[], const Companions& companions)
{
    return argc > 1 ? runHiddenLoader(argc, argv) : runInteractive(argc, argv, companions);
}

int StartUp::runInteractive(int argc, char* argv[], const Companions& companions)
{
    if (!displayAvailable()) {
        std::fputs("Rampello: нет дисплея, на котором можно показать окно программы (не задана переменная "
                   "DISPLAY).\n",
                   stderr);
        return 1;
    }
    QApplication application(argc, argv);
    describeApplication();
    QApplication::setWindowIcon(programIcon());
    // Fusion draws what a skin leaves to the style alike on every desktop.
    if (QStyle* fusion = QStyleFactory::create("Fusion"))
        QApplication::setStyle(fusion);

    const std::unique_ptr<DisplayGamma> display = openDisplayGamma();
    TRampelloForm1 form(*display, ProgramPaths::ofRunningProgram());
    // Made before the name is taken on the bus: whoever sees the name finds the whole program.
    const std::unique_ptr<QObject> companionWindows = companions ? companions(form) : nullptr;
    // Terminated by the session or the user, Rampello ends as its window's close ends it: with the
    // settings written. A session that ends asks for them to be kept without closing anything.
    // In place before the name is taken, so whoever sees the name may already terminate it.
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::terminationRequested, &form, &QWidget::close);
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &form,
                     [&form](QSessionManager&) { form.SaveSettings(); });

    RampelloService service;
    QObject::connect(&service, &RampelloService::overseerState, &form, &TRampelloForm1::OverseerState);
    service.registerOnSessionBus();

    form.FirstDisplay();
    form.showInPlacement();
    return application.exec();
}

int StartUp::runHiddenLoader(int argc, char* argv[])
{
    // No window at all: the loader needs the application object only for the session bus.
    QCoreApplication application(argc, argv);
    describeApplication();
    const ProgramPaths paths = ProgramPaths::ofRunningProgram();
    SettingsFolder folder(paths.programFolder);
    const ErrorLog log(folder.path());

    const std::unique_ptr<DisplayGamma> display = openDisplayGamma();
    MonitorTable monitors(*display);
    monitors.onMonitorFailed = [&log](const DisplayDevice& monitor, const std::string& reason) {
        log.append(CoreTexts::monitorContextError(monitor, reason).toStdString());
    };
    monitors.FindMonitors();

    SettingsModel settings(folder);
    const LoaderOptions options = SettingsFile(settings).readLoaderOptions();
    HiddenLoader(monitors, log, paths.programFolder)
        .run(std::vector<std::string>(argv + 1, argv + argc), options);
    // Nothing is written to the settings file in this mode.
    return 0;
}

} // namespace rampello
