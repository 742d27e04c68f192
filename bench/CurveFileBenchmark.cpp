// Reading a 256-point ".crv3" file: every loader and the overseer do this for each monitor.

#include "CurveFile.h"
#include "TextFile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <unistd.h>

namespace {

// Writes a 256-row table to a .crv3 file whose name carries the process id, so benchmark processes
// running at once each get their own file; returns its path.
std::string writeSampleCurve()
{
    rampello::CurveTableText table{"Video card", "Monitor", {"Кр.", "Зел.", "Син."}, {}};
    for (int i = 0; i < 256; ++i)
        table.rows.push_back({std::to_string(i * 250), std::to_string(i * 256), std::to_string(i * 255)});
    const std::string path = "/tmp/rampello-bench-" + std::to_string(::getpid()) + ".crv3";
    rampello::writeFileAtomically(path, rampello::crv3FileText(table));
    return path;
}

void readCrv3(benchmark::State& state)
{
    const std::string path = writeSampleCurve();
    rampello::tramparray ramp{};
    for (auto _ : state) {
        // Each iteration reads the same file into one reused ramp.
        rampello::readCurveIntoRamp(path, ramp);
        benchmark::DoNotOptimize(ramp);
    }
    std::remove(path.c_str());
}
BENCHMARK(readCrv3)->Unit(benchmark::kMicrosecond);

void readCrv3Strict(benchmark::State& state)
{
    // The same file through readCurveStrict, so the two readers' times compare directly.
    const std::string path = writeSampleCurve();
    rampello::tramparray ramp{};
    for (auto _ : state) {
        rampello::readCurveStrict(path, ramp);
        benchmark::DoNotOptimize(ramp);
    }
    std::remove(path.c_str());
}
BENCHMARK(readCrv3Strict)->Unit(benchmark::kMicrosecond);

} // namespace
