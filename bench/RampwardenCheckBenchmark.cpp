// One check of the overseer with two monitors: enumerate, read the start-up entry, read the two
// curve files, compare. The steady state of Rampwarden, which runs it every interval all day.

#include "Overseer.h"

#include "ProgramRun.h"
#include "SimulatedDisplays.h"
#include "X11DisplayGamma.h"
#include "XvfbServer.h"

#include <benchmark/benchmark.h>

namespace {

using namespace rampello;

// Two curve files in a start-up entry, both already on their monitors.
struct TwoMonitorAutoload
{
    test::TemporaryFolder folder;
    AutostartEntry entry{folder.file("autostart/Rampello.desktop")};

    TwoMonitorAutoload()
    {
        const std::string first = folder.file("first.crv3");
        const std::string second = folder.file("second.crv3");
        writeFileAtomically(first, test::crv3Text(test::sampleRamp(1)));
        writeFileAtomically(second, test::crv3Text(test::sampleRamp(2)));
        entry.write(autoloadValue("/opt/rampello/Rampello", {{first, true}, {second, true}}));
    }
};

void runChecks(benchmark::State& state, DisplayGamma& display, const TwoMonitorAutoload& autoload)
{
    Overseer overseer(display, autoload.entry, OverseerTexts::english(), {}, autoload.folder.path());
    int notices = 0;
    overseer.onNotice = [&](const Notice&) { ++notices; };
    overseer.check(); // puts the files on the monitors
    notices = 0;
    for (auto _ : state)
        overseer.check();
    if (notices != 0)
        state.SkipWithError("the check found differences where there were none");
}

void checkTwoMonitorsOnX(benchmark::State& state)
{
    test::XvfbServer server({{1024, 768}, {800, 600}});
    const TwoMonitorAutoload autoload;
    const auto display = openX11DisplayGamma(server.display());
    runChecks(state, *display, autoload);
}
BENCHMARK(checkTwoMonitorsOnX)->Unit(benchmark::kMicrosecond);

void checkTwoSimulatedMonitors(benchmark::State& state)
{
    const test::SimulatedDisplays displays(test::SimulatedDisplays::kTwoMonitors);
    const TwoMonitorAutoload autoload;
    const auto display = openSimulatedDisplayGamma(displays.folder());
    runChecks(state, *display, autoload);
}
BENCHMARK(checkTwoSimulatedMonitors)->Unit(benchmark::kMicrosecond);

} // namespace
