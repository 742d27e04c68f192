// Reading and writing "Rampello.ini" with the keys of four monitors: Rampello does each once, the
// read at its first display and the write at its close, so both should take well under 5 ms.

#include "SettingsFile.h"
#include "TextFile.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {

using namespace rampello;

// A program folder and a per-user folder holding a settings file with four monitors' keys.
class SettingsOfFourMonitors
{
public:
    SettingsOfFourMonitors()
        : m_root("/tmp/rampello-bench-settings-" + std::to_string(::getpid())),
          m_folder(m_root + "/program", m_root + "/user"), m_model(m_folder), m_file(m_model, ",")
    {
        createFolders(m_root + "/program");
        read();
        for (size_t n = 0; n < monitors.size(); ++n) {
            monitors[n].VisCalVal.ColorSpaceName = "Монитор " + std::to_string(n);
            monitors[n].CMM.inProfileFilename1 = "/usr/share/color/icc/colord/sRGB.icc";
        }
        m_model.autoloadList = {
            {"/home/user/curves/left.crv3", true}, {"-", false}, {"/c.crv3", true}, {"-", false}};
        save();
    }
    ~SettingsOfFourMonitors() { std::filesystem::remove_all(m_root); }

    void read() { m_file.ReadIniFile(kSettingsFileName, monitors, screens); }
    void save() { m_file.SaveIniFile(kSettingsFileName, monitors); }

    TMyMonitors monitors = TMyMonitors(4);
    ScreenGeometry screens{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}, {}};

private:
    std::string m_root;
    SettingsFolder m_folder;
    SettingsModel m_model;
    SettingsFile m_file;
};

void readIniFile(benchmark::State& state)
{
    SettingsOfFourMonitors settings;
    for (auto _ : state) {
        settings.read();
        benchmark::DoNotOptimize(settings.monitors);
    }
}
BENCHMARK(readIniFile)->Unit(benchmark::kMicrosecond);

void saveIniFile(benchmark::State& state)
{
    SettingsOfFourMonitors settings;
    for (auto _ : state)
        settings.save();
}
BENCHMARK(saveIniFile)->Unit(benchmark::kMicrosecond);

} // namespace
