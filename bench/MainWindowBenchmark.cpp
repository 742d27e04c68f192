// The main window's work that must never make it stutter: switching to a monitor (table and four
// graphs refilled and painted) and one cyclic read of the current monitor from a real X server.

#include "MainWindowOnX.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

using namespace rampello;

// The window on a private X server's two screens, drawn offscreen; settings in a fresh folder.
struct Window : bench::MainWindowOnX
{
    Window() : MainWindowOnX({{1024, 768}, {800, 600}}, "offscreen") {}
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
