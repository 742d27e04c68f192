#pragma once
// The correction window of the first monitor on a private real X server (Xvfb, the xcb platform),
// opened from the main window with its button, for the benchmarks of the window's work. The
// first CRTC holds sampleRamp(1); the settings live in a fresh home.

#include "ProgramRun.h"
#include "SimulatedDisplays.h"
#include "TRampelloForm1.h"
#include "XvfbServer.h"
#include "correction/TForm7.h"

#include <QApplication>
#include <QPushButton>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace rampello::bench {

struct CorrectionToolOnX
{
    test::XvfbServer server;
    test::TemporaryFolder home;
    test::TemporaryFolder program;
    std::unique_ptr<DisplayGamma> display;
    std::unique_ptr<TRampelloForm1> form;
    TForm7* tool = nullptr;

    // `prepare` sets the main window's settings once the monitors are read, before it shows.
    CorrectionToolOnX(const std::vector<test::ScreenSize>& screens,
                      const std::function<void(TRampelloForm1&)>& prepare = {})
        : server(screens)
    {
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        ::setenv("DISPLAY", server.display().c_str(), 1);
        ::unsetenv("RAMPELLO_DISPLAYS");
        ::setenv("XDG_DATA_HOME", home.file("data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", home.file("config").c_str(), 1);
        static int argc = 1;
        static char name[] = "bench_correction";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance())
            new QApplication(argc, argv);
        server.setCrtcGamma(0, test::sampleRamp(1));
        display = openDisplayGamma();
        form = std::make_unique<TRampelloForm1>(*display, ProgramPaths{program.path() + "/", "Rampello"});
        form->FirstDisplay();
        if (prepare)
            prepare(*form);
        form->show();
        form->findChild<QPushButton*>("ButtonCorrection")->click();
        tool = qobject_cast<TForm7*>(form->monitorWindows().correctionWindow(0));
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
    CorrectionToolOnX(const CorrectionToolOnX&) = delete;
    CorrectionToolOnX& operator=(const CorrectionToolOnX&) = delete;

    bool opened() const { return tool && tool->model().CurSeries(); }
};

} // namespace rampello::bench
