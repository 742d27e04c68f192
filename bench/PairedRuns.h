#pragma once
// Two programs timed as whole processes in turn, pair by pair (A B, B A, A B ...), so that drift
// of a shared machine's speed moves both; the medians of each and of the pairwise ratios.

#include "ProgramRun.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <map>
#include <string>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace rampello::bench {

// One finished run: wall and CPU (user + system) time, peak resident memory, exit code, and the
// standard output when it was asked for.
struct RunCost
{
    double wallMs = 0;
    double cpuMs = 0;
    double peakMiB = 0;
    int exitCode = -1;
    std::string out;
};

// Runs a program to its end with its output thrown away, or kept in `out` with `keepOutput` (in
// memory, so that no reader runs beside the program); its costs from the kernel's accounting.
inline RunCost measuredRun(const std::string& path, const std::vector<std::string>& arguments,
                           const std::map<std::string, std::string>& environment, bool keepOutput = false)
{
    const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    const int output = keepOutput ? ::memfd_create("output", MFD_CLOEXEC) : devNull;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = test::spawnProgram(path, arguments, environment, output, devNull);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    RunCost cost;
    if (keepOutput) {
        ::lseek(output, 0, SEEK_SET);
        char buffer[4096];
        for (ssize_t count; (count = ::read(output, buffer, sizeof buffer)) > 0;)
            cost.out.append(buffer, size_t(count));
        ::close(output);
    }
    ::close(devNull);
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
// counters <ours>_ms, <reference>_ms, ratio (of wall times, pair by pair), <ours>_cpu_ms,
// <reference>_cpu_ms, cpu_ratio and, when the runs report it, the peak memory of each.
inline void pairedRuns(benchmark::State& state, const std::string& oursName,
                       const std::function<RunCost()>& ours, const std::string& referenceName,
                       const std::function<RunCost()>& reference)
{
    std::vector<double> ourWall, referenceWall, ratios, ourCpu, referenceCpu, cpuRatios, ourPeak,
        referencePeak;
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
        ourCpu.push_back(a.cpuMs);
        referenceCpu.push_back(b.cpuMs);
        if (a.cpuMs > 0 && b.cpuMs > 0)
            cpuRatios.push_back(a.cpuMs / b.cpuMs);
        ourPeak.push_back(a.peakMiB);
        referencePeak.push_back(b.peakMiB);
    }
    state.counters[oursName + "_ms"] = median(ourWall);
    state.counters[referenceName + "_ms"] = median(referenceWall);
    state.counters["ratio"] = median(ratios);
    state.counters[oursName + "_cpu_ms"] = median(ourCpu);
    state.counters[referenceName + "_cpu_ms"] = median(referenceCpu);
    if (!cpuRatios.empty())
        state.counters["cpu_ratio"] = median(cpuRatios);
    if (median(ourPeak) > 0) {
        state.counters[oursName + "_peak_MiB"] = median(ourPeak);
        state.counters[referenceName + "_peak_MiB"] = median(referencePeak);
    }
}

} // namespace rampello::bench
