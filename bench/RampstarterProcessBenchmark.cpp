// Rampstarter loading one curve onto one display, as a whole process against a private Xvfb:
// start-up, enumeration, reading the file and the X round trips; and side by side with the floor,
// a program that only opens the display and sets one CRTC's gamma (gamma_floor).

#include "PairedRuns.h"
#include "ProgramRun.h"
#include "SimulatedDisplays.h"
#include "XvfbServer.h"

#include <benchmark/benchmark.h>

namespace {

using namespace rampello;

// The X server, also when the caller's environment names simulated displays.
std::map<std::string, std::string> onServer(const test::XvfbServer& server)
{
    return {{"DISPLAY", server.display()}, {"RAMPELLO_DISPLAYS", ""}};
}

struct OneCurve
{
    test::TemporaryFolder folder;
    std::string curve = folder.file("curve.crv3");
    OneCurve() { writeFileAtomically(curve, test::crv3Text(test::sampleRamp(1))); }
};

void rampstarterLoadsOneFile(benchmark::State& state)
{
    test::XvfbServer server;
    const OneCurve files;
    const std::string program = test::programPath("Rampstarter");
    for (auto _ : state) {
        const auto run = test::runProgram(program, {files.curve}, onServer(server));
        if (run.out.find("Done!") == std::string::npos)
            state.SkipWithError("Rampstarter did not load the file");
    }
}
BENCHMARK(rampstarterLoadsOneFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// Rampstarter and the floor in turn, pair by pair, so that drift of the machine's speed moves
// both. Counters: the medians of each and of the pairwise ratios (Rampstarter / floor).
void rampstarterVersusFloor(benchmark::State& state)
{
    test::XvfbServer server;
    const OneCurve files;
    const std::string program = test::programPath("Rampstarter");
    const auto rampstarter = [&] {
        bench::RunCost cost = bench::measuredRun(program, {files.curve}, onServer(server), true);
        if (cost.out.find("Done!") == std::string::npos)
            state.SkipWithError("Rampstarter did not load the file");
        return cost;
    };
    const auto floor = [&] {
        bench::RunCost cost = bench::measuredRun(GAMMA_FLOOR, {}, onServer(server));
        if (cost.exitCode != 0)
            state.SkipWithError("the floor program failed");
        return cost;
    };
    bench::pairedRuns(state, "rampstarter", rampstarter, "floor", floor);
}
BENCHMARK(rampstarterVersusFloor)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(60);

} // namespace
