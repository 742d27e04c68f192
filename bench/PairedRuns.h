#pragma once
// Two programs timed as whole processes in turn, pair by pair (A B, B A, A B ...), so that drift
// of a shared machine's speed moves both; the medians of each and of the pairwise ratios.

#include "ProgramRun.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace rampello::bench {

// One finished run: wall and CPU (user + system) time, peak resident memory, exit code.
struct RunCost
{
    double wallMs = 0;
    double cpuMs = 0;
    double peakMiB = 0;
    int exitCode = -1;
};

// Runs a program to its end with its output thrown away; its costs from the kernel's accounting.
inline RunCost measuredRun(const std::string& path, const std::vector<std::string>& arguments,
                           const std::map<std::string, std::string>& environment)
{
    const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = test::spawnProgram(path, arguments, environment, devNull, devNull);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    ::close(devNull);
    RunCost cost;
    cost.wallMs = std::chrono::duration<double, std::milli>(end - start).count();
    cost.cpuMs = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                 double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    cost.peakMiB = double(usage.ru_maxrss) / 1024.0;
    cost.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return cost;
}

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::ranges::nth_element(values, values.begin() + std::ptrdiff_t(values.size() / 2));
    return values[values.size() / 2];
}

// Runs `ours` and `reference` once per iteration, alternating which goes first, and sets the
// counters <ours>_ms, <reference>_ms, ratio (of wall times, pair by pair), cpu_ratio and, when
// the runs report it, the peak memory of each.
inline void pairedRuns(benchmark::State& state, const std::string& oursName,
                       const std::function<RunCost()>& ours, const std::string& referenceName,
                       const std::function<RunCost()>& reference)
{
    std::vector<double> ourWall, referenceWall, ratios, cpuRatios, ourPeak, referencePeak;
    bool oursFirst = true;
    for (auto _ : state) {
        RunCost a, b;
        if (oursFirst) {
            a = ours();
            b = reference();
        } else {
            b = reference();
            a = ours();
        }
        oursFirst = !oursFirst;
        ourWall.push_back(a.wallMs);
        referenceWall.push_back(b.wallMs);
        ratios.push_back(a.wallMs / b.wallMs);
        if (a.cpuMs > 0 && b.cpuMs > 0)
            cpuRatios.push_back(a.cpuMs / b.cpuMs);
        ourPeak.push_back(a.peakMiB);
        referencePeak.push_back(b.peakMiB);
    }
    state.counters[oursName + "_ms"] = median(ourWall);
    state.counters[referenceName + "_ms"] = median(referenceWall);
    state.counters["ratio"] = median(ratios);
    if (!cpuRatios.empty())
        state.counters["cpu_ratio"] = median(cpuRatios);
    if (median(ourPeak) > 0) {
        state.counters[oursName + "_peak_MiB"] = median(ourPeak);
        state.counters[referenceName + "_peak_MiB"] = median(referencePeak);
    }
}

} // namespace rampello::bench
