#pragma once
// The main window on a private real X server (Xvfb) for the benchmarks of the windows' work, and
// the correction window of the first monitor opened from it with its button. The CRTC of X screen
// N holds sampleRamp(N + 1); the settings live in a fresh home.

#include "MainWindow.h"
#include "ProgramRun.h"
#include "SimulatedDisplays.h"
#include "XvfbServer.h"
#include "correction/CorrectionWindow.h"
#include "correction/CorrectionWindowTool.h"

#include <QApplication>
#include <QPushButton>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace rampello::bench {

struct MainWindowOnX
{
    test::XvfbServer server;
    test::TemporaryFolder home;
    test::TemporaryFolder program;
    std::unique_ptr<DisplayGamma> display;
    std::unique_ptr<MainWindow> form;

    // `platform`: Qt's platform plugin ("xcb" to paint on the server; the gamma ramps are the
    // server's either way). `prepare` sets the main window's settings once the monitors are read,
    // before it shows.
    MainWindowOnX(const std::vector<test::ScreenSize>& screens, const char* platform,
                  const std::function<void(MainWindow&)>& prepare = {})
        : server(screens)
    {
        ::setenv("QT_QPA_PLATFORM", platform, 1);
        ::setenv("DISPLAY", server.display().c_str(), 1);
        ::unsetenv("RAMPELLO_DISPLAYS");
        ::setenv("XDG_DATA_HOME", home.file("data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", home.file("config").c_str(), 1);
        static int argc = 1;
        static char name[] = "rampello_bench";
        static char* argv[] = {name, nullptr};
        // Left to the end of the process: Qt tears itself down in its own order then.
        if (!QApplication::instance())
            new QApplication(argc, argv);
        for (int screen = 0; screen < int(screens.size()); ++screen)
            server.setCrtcGamma(screen, test::sampleRamp(screen + 1));
        display = openDisplayGamma();
        form = std::make_unique<MainWindow>(*display, ProgramPaths{program.path() + "/", "Rampello"});
        form->setCorrectionTools(CorrectionWindowTool::open); // the tool linked in, not the program's part
        form->FirstDisplay();
        if (prepare)
            prepare(*form);
        form->show();
        QApplication::processEvents();
    }
    MainWindowOnX(const MainWindowOnX&) = delete;
    MainWindowOnX& operator=(const MainWindowOnX&) = delete;
};

// The correction window painting on the server (the xcb platform).
struct CorrectionToolOnX : MainWindowOnX
{
    CorrectionWindow* tool = nullptr;

    explicit CorrectionToolOnX(const std::vector<test::ScreenSize>& screens,
                               const std::function<void(MainWindow&)>& prepare = {})
        : MainWindowOnX(screens, "xcb", prepare)
    {
        form->findChild<QPushButton*>("ButtonCorrection")->click();
        tool = qobject_cast<CorrectionWindow*>(form->monitorWindows().correctionWindow(0));
        // The tool selects the brightness channel shortly after it shows.
        for (int wait = 0; tool && !tool->model().CurSeries() && wait < 500; ++wait) {
            QApplication::processEvents(QEventLoop::AllEvents, 10);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        QApplication::processEvents();
    }
    ~CorrectionToolOnX()
    {
        if (tool)
            tool->closeWithoutAsking();
        form.reset();
    }

    bool opened() const { return tool && tool->model().CurSeries(); }
};

} // namespace rampello::bench
