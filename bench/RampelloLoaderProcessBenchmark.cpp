// Rampello's hidden loader as the session starts it at log-on, as a whole process: two curve
// files onto the two screens of a private Xvfb, with no delay.

#include "ProgramRun.h"
#include "SimulatedDisplays.h"
#include "XvfbServer.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

void rampelloLoadsTwoMonitors(benchmark::State& state)
{
    using namespace rampello;
    test::XvfbServer server{{{1024, 768}, {800, 600}}};
    test::TemporaryFolder home;
    std::filesystem::create_directories(home.file("data/Vortanov/Rampello"));
    writeFileAtomically(home.file("data/Vortanov/Rampello/Rampello.ini"), "[LOADER]\r\nIsDelay=0\r\n");
    const std::string first = home.file("first.crv3");
    const std::string second = home.file("second.crv3");
    writeFileAtomically(first, test::crv3Text(test::sampleRamp(1)));
    writeFileAtomically(second, test::crv3Text(test::sampleRamp(2)));
    const std::map<std::string, std::string> environment{{"DISPLAY", server.display()},
                                                         {"RAMPELLO_DISPLAYS", ""},
                                                         {"XDG_DATA_HOME", home.file("data")},
                                                         {"XDG_CONFIG_HOME", home.file("config")}};
    const std::string program = test::programPath("Rampello");
    for (auto _ : state) {
        state.PauseTiming();
        server.setCrtcGamma(0, identityRamp());
        server.setCrtcGamma(1, identityRamp());
        state.ResumeTiming();
        const test::ProgramResult run = test::runProgram(program, {first, second}, environment);
        if (run.exitCode != 0)
            state.SkipWithError("Rampello did not end cleanly");
    }
    if (server.crtcGamma(0) != test::sampleRamp(1) || server.crtcGamma(1) != test::sampleRamp(2))
        state.SkipWithError("the screens do not hold the files");
}
BENCHMARK(rampelloLoadsTwoMonitors)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
