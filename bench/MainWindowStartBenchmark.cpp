// Rampello's main window start as a whole process, side by side with a ten-line Qt Widgets program
// (qt_window_floor), on a private Xvfb, by two measures:
// - exec to the first map of its top-level window (ratio, cpu_ratio, rampello_ms ...): an X client
//   of the benchmark's own watches the root windows for the MapNotify;
// - exec to the first frame painted into that window (first_frame_ratio, first_frame_cpu_ratio,
//   rampello_frame_ms ...): what the user sees. The ten-line program maps before it has touched a
//   font, while Rampello lays out (measures its fonts) before its map, so the first measure alone
//   flatters the yardstick. Every top-level window gets a damage object (DAMAGE extension) as it is
//   created, so no paint slips by; the first DamageNotify of the mapped window after its map is
//   the frame.
// Run with the skin on (the settings' default, as a user first sees it) and off (Skins=0): the
// second shows what of the gap is the skin's style sheet.
// At each moment the program is stopped and the CPU time its threads have run so far is read
// (steadier than wall time on a busy machine); the wall time to the frame leaves out the stop at
// the map. The program is ended after its first frame.

#include "PairedRuns.h"
#include "ProgramRun.h"
#include "TextFile.h"
#include "XvfbServer.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <benchmark/benchmark.h>

#include <csignal>
#include <ctime>
#include <filesystem>
#include <map>
#include <poll.h>

namespace {

using namespace rampello;

// The time all threads of `pid` have spent on a CPU so far, those that have ended included (a
// thread that ends before the map still did its work at the program's cost): the process's CPU
// clock, the scheduler's sum of its threads' run times.
double cpuMsSoFar(pid_t pid)
{
    clockid_t clock{};
    timespec time{};
    if (::clock_getcpuclockid(pid, &clock) != 0 || ::clock_gettime(clock, &time) != 0)
        return 0;
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

// Windows may be gone before their damage object is made, or be input-only: such errors are
// expected here.
int ignoreXError(Display*, XErrorEvent*)
{
    return 0;
}

// Holds the program stopped while the CPU time of its threads is read; the wall time it was held.
double cpuMsStopped(pid_t pid, double& heldMs)
{
    const auto start = std::chrono::steady_clock::now();
    ::kill(pid, SIGSTOP);
    int stopped = 0;
    ::waitpid(pid, &stopped, WUNTRACED);
    const double cpuMs = cpuMsSoFar(pid);
    ::kill(pid, SIGCONT);
    heldMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return cpuMs;
}

// The two moments of one start: its first map and its first frame (0 when it painted none).
struct StartCost
{
    bench::RunCost map;
    double frameWallMs = 0;
    double frameCpuMs = 0;
};

// Starts `path` and waits for the first top-level window it maps, then for the first paint into
// that window. Wall and CPU time to each; peak memory of the whole run up to its end (SIGTERM
// right after the frame).
StartCost timeToFirstFrame(Display* display, int damageEventBase, const std::string& path,
                           const std::map<std::string, std::string>& environment)
{
    for (int screen = 0; screen < ScreenCount(display); ++screen)
        XSelectInput(display, RootWindow(display, screen), SubstructureNotifyMask);
    XSync(display, True);
    const auto start = std::chrono::steady_clock::now();
    const auto msSinceStart = [&] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    const pid_t pid = test::spawnProgram(path, {}, environment, STDERR_FILENO, STDERR_FILENO);
    StartCost cost;
    std::map<Window, Damage> damages;
    Window mappedWindow = None;
    bool painted = false;
    double heldMs = 0;
    while (!painted && std::chrono::steady_clock::now() - start < std::chrono::seconds(30)) {
        while (!painted && XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify && !damages.contains(event.xcreatewindow.window)) {
                damages[event.xcreatewindow.window] =
                    XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            } else if (event.type == MapNotify && !event.xmap.override_redirect && mappedWindow == None) {
                mappedWindow = event.xmap.window;
                cost.map.wallMs = msSinceStart();
                cost.map.cpuMs = cpuMsStopped(pid, heldMs);
            } else if (event.type == damageEventBase + XDamageNotify) {
                const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
                if (mappedWindow != None && damage.drawable == mappedWindow) {
                    painted = true;
                    cost.frameWallMs = msSinceStart() - heldMs;
                    cost.frameCpuMs = cpuMsStopped(pid, heldMs);
                } else {
                    XDamageSubtract(display, damage.damage, None, None);
                }
            }
        }
        if (!painted) {
            pollfd connection{ConnectionNumber(display), POLLIN, 0};
            ::poll(&connection, 1, 100);
        }
    }
    ::kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    cost.map.peakMiB = double(usage.ru_maxrss) / 1024.0;
    cost.map.exitCode = mappedWindow != None ? 0 : -1;
    for (const auto& [window, damage] : damages)
        XDamageDestroy(display, damage);
    for (int screen = 0; screen < ScreenCount(display); ++screen)
        XSelectInput(display, RootWindow(display, screen), NoEventMask);
    XSync(display, True);
    return cost;
}

void mainWindowVersusTenLineQtProgram(benchmark::State& state)
{
    const test::XvfbServer server{{{1280, 1024}, {800, 600}}};
    const test::TemporaryFolder home;
    if (state.range(0) == 0) {
        // The per-user settings folder, where Rampello looks when its program folder holds none.
        std::filesystem::create_directories(home.file("data/Vortanov/Rampello"));
        writeFileAtomically(home.file("data/Vortanov/Rampello/Rampello.ini"), "[APP_WINDOW]\nSkins=0\n");
    }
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
    int damageEventBase = 0, damageErrorBase = 0;
    if (!XDamageQueryExtension(display, &damageEventBase, &damageErrorBase)) {
        XCloseDisplay(display);
        state.SkipWithError("the X server has no DAMAGE extension");
        return;
    }
    XSetErrorHandler(ignoreXError);
    // The frame figures of each run, in run order (the n-th of each belong to one pair).
    std::map<std::string, std::vector<double>> frameWall, frameCpu;
    const auto start = [&](const std::string& path, const std::string& name, const char* title) {
        return [&, path, name, title] {
            const StartCost cost = timeToFirstFrame(display, damageEventBase, path, environment);
            if (cost.map.exitCode != 0)
                state.SkipWithError((std::string(title) + " mapped no window").c_str());
            else if (cost.frameWallMs <= 0)
                state.SkipWithError((std::string(title) + " painted no frame").c_str());
            frameWall[name].push_back(cost.frameWallMs);
            frameCpu[name].push_back(cost.frameCpuMs);
            return cost.map;
        };
    };
    bench::pairedRuns(state, "rampello", start(test::programPath("Rampello"), "rampello", "Rampello"),
                      "qt_program", start(QT_WINDOW_FLOOR, "qt_program", "the Qt program"));
    std::vector<double> wallRatios, cpuRatios;
    for (size_t run = 0; run < frameWall["rampello"].size() && run < frameWall["qt_program"].size(); ++run) {
        if (frameWall["qt_program"][run] > 0)
            wallRatios.push_back(frameWall["rampello"][run] / frameWall["qt_program"][run]);
        if (frameCpu["qt_program"][run] > 0)
            cpuRatios.push_back(frameCpu["rampello"][run] / frameCpu["qt_program"][run]);
    }
    for (const char* name : {"rampello", "qt_program"}) {
        state.counters[std::string(name) + "_frame_ms"] = bench::median(frameWall[name]);
        state.counters[std::string(name) + "_frame_cpu_ms"] = bench::median(frameCpu[name]);
    }
    state.counters["first_frame_ratio"] = bench::median(wallRatios);
    state.counters["first_frame_cpu_ratio"] = bench::median(cpuRatios);
    XCloseDisplay(display);
}
BENCHMARK(mainWindowVersusTenLineQtProgram)
    ->ArgName("skin")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(30);

} // namespace
