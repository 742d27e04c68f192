// Pixlupe's steady state on a real X server: the 50 ms tick (pixel, ramp, labels, swatch), the
// magnifier's repaint at 32x, and the whole program left running: CPU per minute and memory.

#include "LutSource.h"
#include "MagnifierWindow.h"
#include "ProbeWindow.h"
#include "ProgramRun.h"
#include "RunningProgram.h"
#include "ScreenSampler.h"
#include "TextFile.h"
#include "X11DisplayGamma.h"
#include "XvfbServer.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace {

using namespace rampello;
using namespace rampello::probe;

// One X server and one application for the benchmarks in this program.
struct ProbeOnXvfb
{
    test::XvfbServer server{{{1280, 1024}}};
    std::unique_ptr<QApplication> application;
    std::unique_ptr<DisplayGamma> gamma;
    std::unique_ptr<LutSource> lut;
    QtScreenSampler screen;
    test::TemporaryFolder folder;
    std::unique_ptr<ProbeWindow> window;

    ProbeOnXvfb()
    {
        qputenv("DISPLAY", QByteArray::fromStdString(server.display()));
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("RAMPELLO_DISPLAYS", "");
        static int argc = 1;
        static char name[] = "bench_pixlupe";
        static char* argv[] = {name, nullptr};
        application = std::make_unique<QApplication>(argc, argv);
        server.setCrtcGamma(0, identityRamp());
        gamma = openX11DisplayGamma(server.display());
        lut = std::make_unique<LutSource>(*gamma);
        window = std::make_unique<ProbeWindow>(PixlupeParts{screen, *lut, nullptr, folder.path() + "/"},
                                               WindowPosition{600, 600});
        window->show();
        QApplication::processEvents();
    }

    static ProbeOnXvfb& instance()
    {
        static ProbeOnXvfb probe;
        return probe;
    }
};

void tick(benchmark::State& state)
{
    ProbeOnXvfb& probe = ProbeOnXvfb::instance();
    for (auto _ : state) {
        probe.window->tick();
        // The labels and the swatch are drawn as the event loop would draw them.
        probe.window->repaint();
    }
}
BENCHMARK(tick)->Unit(benchmark::kMicrosecond);

void magnifierRepaintAt32x(benchmark::State& state)
{
    ProbeOnXvfb& probe = ProbeOnXvfb::instance();
    MagnifierWindow& magnifier = *probe.window->magnifier();
    magnifier.show();
    for (auto _ : state) {
        magnifier.repaintAround(QPoint(300, 300), 32);
        magnifier.repaint();
    }
    magnifier.hide();
}
BENCHMARK(magnifierRepaintAt32x)->Unit(benchmark::kMicrosecond);

// Clock ticks of CPU (user + system) the process has used, and its resident memory in kB.
std::pair<long, long> processUsage(pid_t pid)
{
    std::ifstream statFile("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    long ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i)
        if (i == 14 || i == 15)
            ticks += std::stol(field);
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    long rss = 0;
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            rss = std::stol(line.substr(6));
    return {ticks, rss};
}

// The program as a user leaves it running, with and without the magnifier: CPU seconds per
// minute of running, and resident memory.
void runningProgram(benchmark::State& state)
{
    const bool magnifier = state.range(0) != 0;
    test::XvfbServer server{{{1280, 1024}}};
    test::TemporaryFolder folder;
    if (magnifier)
        writeFileAtomically(folder.file("Pixlupe.ini"), "[MAGNIFIER]\nShowMag=1\nZoom=32\n");
    std::filesystem::copy_file(test::programPath("Pixlupe"), folder.file("Pixlupe"));
    constexpr auto kMeasured = std::chrono::seconds(15);
    for (auto _ : state) {
        test::RunningProgram probe(folder.file("Pixlupe"), {},
                                   {{"DISPLAY", server.display()},
                                    {"QT_QPA_PLATFORM", "xcb"},
                                    {"RAMPELLO_DISPLAYS", ""},
                                    {"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent"}});
        std::this_thread::sleep_for(std::chrono::seconds(3)); // started and settled
        const auto before = processUsage(probe.pid());
        std::this_thread::sleep_for(kMeasured);
        const auto after = processUsage(probe.pid());
        const double cpuSeconds = double(after.first - before.first) / double(::sysconf(_SC_CLK_TCK));
        state.counters["cpu_s_per_minute"] = cpuSeconds * 60.0 / double(kMeasured.count());
        state.counters["rss_MB"] = double(after.second) / 1024.0;
    }
}
BENCHMARK(runningProgram)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
