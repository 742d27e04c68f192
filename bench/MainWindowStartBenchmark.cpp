// Rampello's main window start as a whole process, from exec to the first map of its window on a
// private Xvfb, side by side with a ten-line Qt Widgets program (qt_window_floor). An X client of
// the benchmark's own watches the root windows for the MapNotify; the program is then stopped,
// the CPU time its threads have run so far is read (cpu_ratio: steadier than wall time on a busy
// machine), and it is ended.

#include "PairedRuns.h"
#include "ProgramRun.h"
#include "XvfbServer.h"

#include <X11/Xlib.h>
#include <benchmark/benchmark.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <poll.h>

namespace {

using namespace rampello;

// The time all threads of `pid` have spent on a CPU so far, from the scheduler's statistics.
double cpuMsSoFar(pid_t pid)
{
    double total = 0;
    std::error_code error;
    const std::filesystem::path tasks = std::filesystem::path("/proc") / std::to_string(pid) / "task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream stats(task.path() / "schedstat");
        unsigned long long runNs = 0;
        if (stats >> runNs)
            total += double(runNs) / 1e6;
    }
    return total;
}

// Starts `path` and waits for the first top-level window it maps. Wall and CPU time to that map;
// peak memory of the whole run up to its end (SIGTERM right after the map).
bench::RunCost timeToFirstMap(Display* display, const std::string& path,
                              const std::map<std::string, std::string>& environment)
{
    for (int screen = 0; screen < ScreenCount(display); ++screen)
        XSelectInput(display, RootWindow(display, screen), SubstructureNotifyMask);
    XSync(display, True);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = test::spawnProgram(path, {}, environment, STDERR_FILENO, STDERR_FILENO);
    bench::RunCost cost;
    bool mapped = false;
    while (!mapped && std::chrono::steady_clock::now() - start < std::chrono::seconds(30)) {
        while (!mapped && XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            mapped = event.type == MapNotify && !event.xmap.override_redirect;
        }
        if (!mapped) {
            pollfd connection{ConnectionNumber(display), POLLIN, 0};
            ::poll(&connection, 1, 100);
        }
    }
    cost.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (mapped) {
        ::kill(pid, SIGSTOP);
        int stopped = 0;
        ::waitpid(pid, &stopped, WUNTRACED);
        cost.cpuMs = cpuMsSoFar(pid);
        ::kill(pid, SIGCONT);
    }
    ::kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    cost.peakMiB = double(usage.ru_maxrss) / 1024.0;
    cost.exitCode = mapped ? 0 : -1;
    for (int screen = 0; screen < ScreenCount(display); ++screen)
        XSelectInput(display, RootWindow(display, screen), NoEventMask);
    return cost;
}

void mainWindowVersusTenLineQtProgram(benchmark::State& state)
{
    const test::XvfbServer server{{{1280, 1024}, {800, 600}}};
    const test::TemporaryFolder home;
    const std::map<std::string, std::string> environment{{"DISPLAY", server.display()},
                                                         {"RAMPELLO_DISPLAYS", ""},
                                                         {"QT_QPA_PLATFORM", ""},
                                                         {"XDG_DATA_HOME", home.file("data")},
                                                         {"XDG_CONFIG_HOME", home.file("config")}};
    Display* display = XOpenDisplay(server.display().c_str());
    if (!display) {
        state.SkipWithError("cannot open the X server");
        return;
    }
    const auto start = [&](const std::string& path, const char* name) {
        return [&, path, name] {
            const bench::RunCost cost = timeToFirstMap(display, path, environment);
            if (cost.exitCode != 0)
                state.SkipWithError((std::string(name) + " mapped no window").c_str());
            return cost;
        };
    };
    bench::pairedRuns(state, "rampello", start(test::programPath("Rampello"), "Rampello"), "qt_program",
                      start(QT_WINDOW_FLOOR, "the Qt program"));
    XCloseDisplay(display);
}
BENCHMARK(mainWindowVersusTenLineQtProgram)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);

} // namespace
