// Rampstarter loading one curve onto one display, as a whole process against a private Xvfb:
// start-up, enumeration, reading the file and the X round trips; and side by side with the floor,
// a program that only opens the display and sets one CRTC's gamma (gamma_floor).

#include "ProgramRun.h"
#include "SimulatedDisplays.h"
#include "XvfbServer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <sys/resource.h>
#include <vector>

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

// Wall and CPU (user + system) of one finished child run.
struct RunCost
{
    double wallMs = 0;
    double cpuMs = 0;
};

double childrenCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return (double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
            double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3);
}

template <typename Run> RunCost timed(Run run)
{
    const double cpuBefore = childrenCpuMs();
    const auto start = std::chrono::steady_clock::now();
    run();
    const auto end = std::chrono::steady_clock::now();
    return {std::chrono::duration<double, std::milli>(end - start).count(), childrenCpuMs() - cpuBefore};
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::ranges::nth_element(values, values.begin() + std::ptrdiff_t(values.size() / 2));
    return values[values.size() / 2];
}

// Rampstarter and the floor in turn, pair by pair, so that drift of the machine's speed moves
// both. Counters: the medians of each and of the pairwise ratios (Rampstarter / floor).
void rampstarterVersusFloor(benchmark::State& state)
{
    test::XvfbServer server;
    const OneCurve files;
    const std::string program = test::programPath("Rampstarter");
    std::vector<double> ours, floors, ratios, ourCpu, floorCpu;
    bool oursFirst = true;
    for (auto _ : state) {
        RunCost ourRun, floorRun;
        const auto runOurs = [&] {
            ourRun = timed([&] {
                if (test::runProgram(program, {files.curve}, onServer(server)).out.find("Done!") ==
                    std::string::npos)
                    state.SkipWithError("Rampstarter did not load the file");
            });
        };
        const auto runFloor = [&] {
            floorRun = timed([&] {
                if (test::runProgram(GAMMA_FLOOR, {}, onServer(server)).exitCode != 0)
                    state.SkipWithError("the floor program failed");
            });
        };
        if (oursFirst) {
            runOurs();
            runFloor();
        } else {
            runFloor();
            runOurs();
        }
        oursFirst = !oursFirst;
        ours.push_back(ourRun.wallMs);
        floors.push_back(floorRun.wallMs);
        ratios.push_back(ourRun.wallMs / floorRun.wallMs);
        ourCpu.push_back(ourRun.cpuMs);
        floorCpu.push_back(floorRun.cpuMs);
    }
    state.counters["rampstarter_ms"] = median(ours);
    state.counters["floor_ms"] = median(floors);
    state.counters["ratio"] = median(ratios);
    state.counters["rampstarter_cpu_ms"] = median(ourCpu);
    state.counters["floor_cpu_ms"] = median(floorCpu);
}
BENCHMARK(rampstarterVersusFloor)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(60);

} // namespace
