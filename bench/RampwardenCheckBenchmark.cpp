// One check of the overseer with two monitors: enumerate, read the start-up entry, read the two
// curve files, compare. The steady state of Rampwarden, which runs it every interval all day.
// On X the counters give the X requests one check sends and the X server's CPU time per check.

#include "Overseer.h"

#include "ProgramRun.h"
#include "SimulatedDisplays.h"
#include "X11DisplayGamma.h"
#include "XvfbServer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <thread>
#include <unistd.h>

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
        // Files changed a moment ago are read at every check (their time stamps could still be
        // shared with a coming write); Rampwarden's files are older than that all day.
        std::this_thread::sleep_for(std::chrono::milliseconds(2200));
    }
};

// User + system CPU seconds a process has used so far.
double processCpuSeconds(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string field;
    std::getline(stat, field, ')'); // pid and name, which may hold spaces
    unsigned long long user = 0, system = 0;
    for (int i = 3; i <= 15 && stat >> field; ++i) {
        if (i == 14)
            user = std::stoull(field);
        else if (i == 15)
            system = std::stoull(field);
    }
    return double(user + system) / double(sysconf(_SC_CLK_TCK));
}

void runChecks(benchmark::State& state, DisplayGamma& display, const TwoMonitorAutoload& autoload,
               pid_t server = 0)
{
    Overseer overseer(display, autoload.entry, OverseerTexts::english(), {}, autoload.folder.path());
    int notices = 0;
    overseer.onNotice = [&](const Notice&) { ++notices; };
    overseer.check(); // puts the files on the monitors
    notices = 0;
    const unsigned long requestsBefore = x11RequestsSent(display);
    const double serverCpuBefore = server ? processCpuSeconds(server) : 0;
    for (auto _ : state)
        overseer.check();
    if (notices != 0)
        state.SkipWithError("the check found differences where there were none");
    const double checks = double(state.iterations());
    state.counters["x_requests_per_check"] = double(x11RequestsSent(display) - requestsBefore) / checks;
    if (server)
        state.counters["x_server_cpu_us_per_check"] =
            (processCpuSeconds(server) - serverCpuBefore) * 1e6 / checks;
}

void checkTwoMonitorsOnX(benchmark::State& state)
{
    test::XvfbServer server({{1024, 768}, {800, 600}});
    const TwoMonitorAutoload autoload;
    const auto display = openX11DisplayGamma(server.display());
    runChecks(state, *display, autoload, server.pid());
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
