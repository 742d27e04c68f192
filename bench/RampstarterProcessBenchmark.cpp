// Rampstarter loading one curve onto one display, as a whole process against a private Xvfb:
// start-up, enumeration, reading the file and the X round trips.

#include "ProgramRun.h"
#include "SimulatedDisplays.h"
#include "XvfbServer.h"

#include <benchmark/benchmark.h>

namespace {

void rampstarterLoadsOneFile(benchmark::State& state)
{
    rampello::test::XvfbServer server;
    rampello::test::TemporaryFolder folder;
    const std::string curve = folder.file("curve.crv3");
    rampello::writeFileAtomically(curve, rampello::test::crv3Text(rampello::test::sampleRamp(1)));
    const std::string program = rampello::test::programPath("Rampstarter");
    for (auto _ : state) {
        // The X server, also when the caller's environment names simulated displays.
        const auto run = rampello::test::runProgram(
            program, {curve}, {{"DISPLAY", server.display()}, {"RAMPELLO_DISPLAYS", ""}});
        if (run.out.find("Done!") == std::string::npos)
            state.SkipWithError("Rampstarter did not load the file");
    }
}
BENCHMARK(rampstarterLoadsOneFile)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
