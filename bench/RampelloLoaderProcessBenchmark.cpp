// Rampello's hidden loader as the session starts it at log-on, as a whole process: two curve
// files onto the two screens of a private Xvfb, with no delay; and side by side with Rampstarter
// doing the same job, with the ratio of their wall times and their peak memory.

#include "PairedRuns.h"
#include "ProgramRun.h"
#include "SimulatedDisplays.h"
#include "XvfbServer.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace rampello;

// Two screens, two curve files, Rampello's settings without the delay.
struct TwoScreens
{
    test::XvfbServer server{{{1024, 768}, {800, 600}}};
    test::TemporaryFolder home;
    std::string first = home.file("first.crv3");
    std::string second = home.file("second.crv3");
    std::map<std::string, std::string> environment{{"DISPLAY", server.display()},
                                                   {"RAMPELLO_DISPLAYS", ""},
                                                   {"XDG_DATA_HOME", home.file("data")},
                                                   {"XDG_CONFIG_HOME", home.file("config")}};

    TwoScreens()
    {
        std::filesystem::create_directories(home.file("data/Vortanov/Rampello"));
        writeFileAtomically(home.file("data/Vortanov/Rampello/Rampello.ini"), "[LOADER]\r\nIsDelay=0\r\n");
        writeFileAtomically(first, test::crv3Text(test::sampleRamp(1)));
        writeFileAtomically(second, test::crv3Text(test::sampleRamp(2)));
    }
    void resetScreens() const
    {
        server.setCrtcGamma(0, identityRamp());
        server.setCrtcGamma(1, identityRamp());
    }
    bool loaded() const
    {
        return server.crtcGamma(0) == test::sampleRamp(1) && server.crtcGamma(1) == test::sampleRamp(2);
    }
};

void rampelloLoadsTwoMonitors(benchmark::State& state)
{
    const TwoScreens screens;
    const std::string program = test::programPath("Rampello");
    for (auto _ : state) {
        state.PauseTiming();
        screens.resetScreens();
        state.ResumeTiming();
        const test::ProgramResult run =
            test::runProgram(program, {screens.first, screens.second}, screens.environment);
        if (run.exitCode != 0)
            state.SkipWithError("Rampello did not end cleanly");
    }
    if (!screens.loaded())
        state.SkipWithError("the screens do not hold the files");
}
BENCHMARK(rampelloLoadsTwoMonitors)->Unit(benchmark::kMillisecond)->UseRealTime();

// The hidden loader against Rampstarter on the same job. Counters: the medians of each, of the
// pairwise ratio of wall times (the goal: at most 1.5) and of CPU times, and the peak resident
// memory of each (the goal for the hidden loader: under 8 MB).
void rampelloVersusRampstarter(benchmark::State& state)
{
    const TwoScreens screens;
    const auto job = [&](const std::string& name) {
        return [&screens, &state, name] {
            screens.resetScreens();
            const bench::RunCost cost = bench::measuredRun(
                test::programPath(name), {screens.first, screens.second}, screens.environment);
            if (cost.exitCode != 0 || !screens.loaded())
                state.SkipWithError((name + " did not load the files").c_str());
            return cost;
        };
    };
    bench::pairedRuns(state, "rampello", job("Rampello"), "rampstarter", job("Rampstarter"));
}
BENCHMARK(rampelloVersusRampstarter)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(60);

} // namespace
