// One preview step of the correction tool in a Wayland session: the LUT set on an output through
// Rampwarden on the session bus (the program's side, Rampwarden's service, the compositor's
// set_gamma and the answer back), and one read of the ramp Rampwarden holds. The compositor is
// the tests' stand-in, with an output of 1024 entries. Needs a session bus:
//   dbus-run-session -- build/bench/bench_wayland_preview
// Goal: a step under 2 ms of wall time.

#include "BrokerDisplayGamma.h"
#include "ProgramRun.h"
#include "StandInCompositor.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace rampello;

struct Session
{
    test::StandInCompositor compositor;
    test::TemporaryFolder home;
    std::unique_ptr<DisplayGamma> display;
    std::shared_ptr<DeviceContext> output;

    Session()
    {
        compositor.addOutput("DP-1", "", 1024);
        // Rampwarden, started by the program's first call, inherits this session.
        ::setenv("XDG_RUNTIME_DIR", compositor.runtimeFolder().c_str(), 1);
        ::setenv("WAYLAND_DISPLAY", compositor.socketName().c_str(), 1);
        ::setenv("XDG_SESSION_TYPE", "wayland", 1);
        ::setenv("XDG_CONFIG_HOME", home.file("config").c_str(), 1);
        ::unsetenv("DISPLAY");
        ::unsetenv("RAMPELLO_DISPLAYS");
        display = openBrokerDisplayGamma(test::programPath("Rampwarden"), 10000);
        if (!display)
            return;
        const auto adapter = display->EnumDisplayDevices(0);
        const auto monitor = adapter ? display->EnumDisplayDevices(adapter->DeviceName, 0) : std::nullopt;
        if (monitor)
            output = display->CreateDC(*adapter, *monitor);
    }
    ~Session()
    {
        test::runProgram("/usr/bin/dbus-send", {"--session", "--dest=io.rampello.Rampwarden",
                                                "/io/rampello/Rampwarden", "io.rampello.Rampwarden.Quit"});
    }
};

Session& session()
{
    static Session instance;
    return instance;
}

void BM_PreviewStepOnTheBus(benchmark::State& state)
{
    auto& dc = session().output;
    if (!dc) {
        state.SkipWithError("no Rampwarden on a session bus: run under dbus-run-session");
        return;
    }
    tramparray ramp = identityRamp();
    uint16_t step = 0;
    for (auto _ : state) {
        ramp[128] = ++step; // each step a ramp of its own, as dragging a point gives
        if (!dc->SetDeviceGammaRamp(ramp)) {
            state.SkipWithError("the set was refused");
            return;
        }
    }
}
BENCHMARK(BM_PreviewStepOnTheBus)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_ReadOnTheBus(benchmark::State& state)
{
    auto& dc = session().output;
    if (!dc) {
        state.SkipWithError("no Rampwarden on a session bus: run under dbus-run-session");
        return;
    }
    tramparray ramp{};
    for (auto _ : state)
        benchmark::DoNotOptimize(dc->GetDeviceGammaRamp(ramp));
}
BENCHMARK(BM_ReadOnTheBus)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
