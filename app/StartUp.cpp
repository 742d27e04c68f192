#include "StartUp.h"

#include "DisplayGamma.h"
#include "CoreTexts.h"
#include "DisplayOpenTexts.h"
#include "DisplaySession.h"
#include "MainWindow.h"
#include "OutputNews.h"
#include "OwnerScreens.h"
#include "ProgramPaths.h"
#include "ProgramVersion.h"
#include "RampelloService.h"
#include "TerminationSignals.h"

#include <QApplication>
#include <QDBusConnection>
#include <QIcon>
#include <QMessageBox>
#include <QSessionManager>
#include <QStyleFactory>
#include <QThread>
#include <QTimer>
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

// Runs `work` once, as soon as the event loop is free after the window's first paint (the window
// is then mapped and drawn), or after a second when the window is not painted (minimized).
class AfterFirstPaint : public QObject
{
public:
    AfterFirstPaint(QWidget& window, std::function<void()> work) : m_window(window), m_work(std::move(work))
    {
        window.installEventFilter(this);
        QTimer::singleShot(kLatestMs, this, &AfterFirstPaint::runOnce);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_window && event->type() == QEvent::Paint)
            QTimer::singleShot(0, this, &AfterFirstPaint::runOnce);
        return false;
    }

private:
    static constexpr int kLatestMs = 1000;

    void runOnce()
    {
        if (!m_work)
            return;
        m_window.removeEventFilter(this);
        const std::function<void()> work = std::move(m_work);
        m_work = nullptr;
        work();
    }

    QWidget& m_window;
    std::function<void()> m_work;
};

void describeApplication()
{
    const ProgramVersion version = ProgramVersion::current();
    QCoreApplication::setApplicationName("Rampello");
    QCoreApplication::setApplicationVersion(
        QString("%1.%2.%3.%4").arg(version.major).arg(version.minor).arg(version.release).arg(version.build));
}

// A message box or menu waiting for the user runs its own event loop inside the window that opened
// it, and the box is often a local of that window's code. Closing the windows from inside such a
// loop deletes the box under its own loop (a double free). So open boxes and menus are closed
// first, and the window closes once their loops have returned; a loop that will not end is given
// two seconds. Nobody is left to answer a question at the session's end, so none is asked.
void closeOnceLoopsReturn(MainWindow& form, int triesLeft = 200)
{
    if (QThread::currentThread()->loopLevel() > 1 && triesLeft > 0) {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        else if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
        QTimer::singleShot(10, &form, [&form, triesLeft] { closeOnceLoopsReturn(form, triesLeft - 1); });
        return;
    }
    form.closeWithoutAsking();
}

} // namespace

int StartUp::runInteractive(int argc, char* argv[], const Companions& companions,
                            CorrectionToolFactory correctionTools, const std::function<void()>& awaitFonts)
{
    if (!displayAvailable()) {
        std::fputs("Rampello: нет дисплея, на котором можно показать окно программы (не задана переменная "
                   "DISPLAY).\n",
                   stderr);
        return 1;
    }
    QApplication application(argc, argv);
    const OwnerScreens ownerScreens(application);
    describeApplication();
    // Fusion draws what a skin leaves to the style alike on every desktop.
    if (QStyle* fusion = QStyleFactory::create("Fusion"))
        QApplication::setStyle(fusion);

    DisplayOpenFailure failure;
    const std::unique_ptr<DisplayGamma> display = openDisplayGamma(&failure);
    // Qt's font list starts from fontconfig's configuration, and the window's first text asks for it.
    if (awaitFonts)
        awaitFonts();
    MainWindow form(*display, ProgramPaths::ofRunningProgram());
    form.setCorrectionTools(std::move(correctionTools));
    // Terminated by the session or the user, Rampello ends as its window's close ends it: with the
    // settings written. A session that ends asks for them to be kept without closing anything.
    // In place before the name is taken, so whoever sees the name may already terminate it.
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::terminationRequested, &form,
                     [&form] { closeOnceLoopsReturn(form); });
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &form,
                     [&form](QSessionManager&) { form.SaveSettings(); });
    RampelloService service;
    QObject::connect(&service, &RampelloService::overseerState, &form, &MainWindow::OverseerState);
    // In a Wayland session outputs plugged in or out at the compositor reach the monitor list
    // through Rampwarden, which holds them: no other news of them comes.
    std::unique_ptr<OutputNews> outputNews;
    if (chooseDisplaySession(SessionEnvironment::ofProcess()) == DisplaySession::Wayland) {
        outputNews = std::make_unique<OutputNews>(QDBusConnection::sessionBus());
        QObject::connect(outputNews.get(), &OutputNews::monitorsChanged, &form,
                         [&form] { form.refreshMonitorList(false); });
    }

    form.FirstDisplay();
    form.showInPlacement();
    // A Wayland desktop whose outputs cannot be reached: the window shows no monitors, and says why.
    if (waylandFailure(failure)) {
        const QString why = CoreTexts::displayFailure(failure);
        std::fprintf(stderr, "Rampello: %s\n", qPrintable(why));
        auto* box =
            new QMessageBox(QMessageBox::Warning, QCoreApplication::applicationName(),
                            QCoreApplication::translate("StartUp", "Выходы этого рабочего стола недоступны."),
                            QMessageBox::Ok, &form);
        box->setInformativeText(why);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    }

    // What the first screen does not show waits for the window's first paint: the icon (its SVG
    // engine and image plug-ins), the settings dialog, the name on the session bus.
    std::unique_ptr<QObject> companionWindows;
    AfterFirstPaint afterFirstPaint(form, [&] {
        QApplication::setWindowIcon(programIcon());
        // Made before the name is taken on the bus: whoever sees the name finds the whole program.
        companionWindows = companions ? companions(form) : nullptr;
        service.registerOnSessionBus();
    });
    return application.exec();
}

} // namespace rampello
