// The main window's work that must never make it stutter: switching to a monitor (table and four
// graphs refilled and painted) and one cyclic read of the current monitor from a real X server.

#include "ProgramRun.h"
#include "SimulatedDisplays.h"
#include "TRampelloForm1.h"
#include "XvfbServer.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace rampello;

// The application and a window on a private X server's two screens; settings in a fresh folder.
struct Window
{
    test::XvfbServer server{{{1024, 768}, {800, 600}}};
    test::TemporaryFolder home;
    test::TemporaryFolder program;
    std::unique_ptr<DisplayGamma> display;
    std::unique_ptr<TRampelloForm1> form;

    Window()
    {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::setenv("DISPLAY", server.display().c_str(), 1);
        ::unsetenv("RAMPELLO_DISPLAYS");
        ::setenv("XDG_DATA_HOME", home.file("data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", home.file("config").c_str(), 1);
        static int argc = 1;
        static char name[] = "bench_main_window";
        static char* argv[] = {name, nullptr};
        // Left to the end of the process: Qt tears itself down in its own order then.
        if (!QApplication::instance())
            new QApplication(argc, argv);
        server.setCrtcGamma(0, test::sampleRamp(1));
        server.setCrtcGamma(1, test::sampleRamp(2));
        display = openDisplayGamma();
        form = std::make_unique<TRampelloForm1>(*display, ProgramPaths{program.path() + "/", "Rampello"});
        form->FirstDisplay();
        form->show();
        QApplication::processEvents();
    }
};

void switchToAMonitor(benchmark::State& state)
{
    Window window;
    int tab = 0;
    for (auto _ : state) {
        tab = 1 - tab;
        window.form->SwitchToMonitor(tab);
        QApplication::processEvents(); // the table and the chart paint
    }
    if (window.form->MyMonitors()[0].origramparray != test::sampleRamp(1))
        state.SkipWithError("the window did not show monitor 1's LUT");
}
BENCHMARK(switchToAMonitor)->Unit(benchmark::kMillisecond);

void oneCyclicRead(benchmark::State& state)
{
    Window window;
    int seed = 3;
    for (auto _ : state) {
        state.PauseTiming();
        window.server.setCrtcGamma(0, test::sampleRamp(++seed % 50));
        state.ResumeTiming();
        window.form->ReadFromLUT(0);
        QApplication::processEvents();
    }
    if (window.form->MyMonitors()[0].origramparray != test::sampleRamp(seed % 50))
        state.SkipWithError("the read did not reach the video card's LUT");
}
BENCHMARK(oneCyclicRead)->Unit(benchmark::kMillisecond);

} // namespace
