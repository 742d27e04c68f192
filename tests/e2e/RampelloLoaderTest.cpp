// Rampello started with parameters, as the session starts it at log-on: it loads the curve files
// onto the monitors, logs what went wrong, starts Rampwarden when asked and ends without a window.

#include "BusNames.h"
#include "LoaderTestText.h"
#include "ProgramRun.h"
#include "RowName.h"
#include "RunningProgram.h"
#include "SimulatedDisplays.h"
#include "TextFile.h"
#include "XServer.h"
#include "XvfbServer.h"

#include "SessionBus.h"

#include <QDBusMessage>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>

namespace rampello {
namespace {

using test::sampleRamp;
using namespace std::chrono_literals;

// The process that owns Rampwarden's name, once one does within `timeout`; 0 when none does.
uint overseerProcess(std::chrono::milliseconds timeout = 10s)
{
    return test::serviceProcess(bus::kOverseerService, timeout);
}

void quitOverseer()
{
    if (!test::sessionBus().isServiceRegistered(bus::kOverseerService).value())
        return;
    const QDBusMessage call = QDBusMessage::createMethodCall(bus::kOverseerService, bus::kOverseerPath,
                                                             bus::kOverseerInterface, "Quit");
    QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
    test::processEventsUntil(
        [] { return !test::sessionBus().isServiceRegistered(bus::kOverseerService).value(); }, 5s);
}

// The words of a process's command line.
std::vector<std::string> commandLine(uint pid)
{
    const std::string bytes = readFileBytes("/proc/" + std::to_string(pid) + "/cmdline");
    std::vector<std::string> words;
    for (size_t start = 0; start < bytes.size();) {
        const size_t end = bytes.find('\0', start);
        words.push_back(bytes.substr(start, end - start));
        start = end == std::string::npos ? bytes.size() : end + 1;
    }
    return words;
}

class RampelloLoader : public testing::Test
{
protected:
    test::TemporaryFolder home;
    test::SimulatedDisplays displays{test::SimulatedDisplays::kTwoMonitors};
    std::string settingsFolder = home.file("data/Vortanov/Rampello/");
    std::map<std::string, std::string> files{{"FIRST", home.file("first monitor.crv3")},
                                             {"SECOND", home.file("second.crv3")},
                                             {"MISSING", home.file("missing.crv3")},
                                             {"BROKEN", home.file("broken.crv3")}};

    void SetUp() override
    {
        std::filesystem::create_directories(settingsFolder);
        writeSettings("IsDelay=0\r\n");
        writeFileAtomically(files["FIRST"], test::crv3Text(sampleRamp(1), "Card", "Monitor «1»"));
        writeFileAtomically(files["SECOND"], test::crv3Text(sampleRamp(2)));
        writeFileAtomically(files["BROKEN"], "Card\r\nMonitor\r\n\r\n0\t0\t0\t0\r\n1\t1,5\t256\t256\r\n");
        displays.setRamp("one", sampleRamp(7));
        displays.setRamp("two", sampleRamp(8));
    }
    void TearDown() override { quitOverseer(); }

    void writeSettings(const std::string& loaderKeys) const
    {
        writeFileAtomically(settingsFolder + "Rampello.ini", "[LOADER]\r\n" + loaderKeys);
    }

    std::map<std::string, std::string> environment() const
    {
        return {{"RAMPELLO_DISPLAYS", displays.folder()},
                {"DISPLAY", ""},
                {"QT_QPA_PLATFORM", ""},
                {"XDG_DATA_HOME", home.file("data")},
                {"XDG_CONFIG_HOME", home.file("config")}};
    }

    std::map<std::string, std::string>
    environmentWith(const std::map<std::string, std::string>& changes) const
    {
        std::map<std::string, std::string> env = environment();
        for (const auto& [name, value] : changes)
            env[name] = value;
        return env;
    }
    test::ProgramResult rampello(const std::vector<std::string>& parameters)
    {
        return test::runProgram(test::programPath("Rampello"), test::withFiles(parameters, files),
                                environment());
    }

    // Runs Rampello with its output going to files, as the session runs it: a Rampwarden it
    // starts inherits that output and must outlive the run. The exit code, -1 when it hangs.
    int rampelloAsTheSessionRunsIt(const std::vector<std::string>& parameters,
                                   const std::map<std::string, std::string>& changes,
                                   const std::string& program = test::programPath("Rampello"))
    {
        test::RunningProgram run(program, test::withFiles(parameters, files), environmentWith(changes));
        return run.waitForExit(20s).value_or(-1);
    }

    std::vector<std::string> logEntries() const
    {
        return test::errorLogEntries(settingsFolder + "RampelloErrorLog.txt");
    }
};

// What a monitor holds after the run.
enum class Holds
{
    Before,
    Identity,
    First,
    Second
};

struct LoaderCase
{
    const char* name;
    std::vector<std::string> parameters;
    Holds one;
    Holds two;
    std::vector<std::string> log; // beginnings of the entries

    friend std::ostream& operator<<(std::ostream& out, const LoaderCase& row) { return out << row.name; }
};

class LoaderRuns : public RampelloLoader, public testing::WithParamInterface<LoaderCase>
{
protected:
    tramparray expected(Holds holds, int before) const
    {
        return holds == Holds::Identity ? identityRamp()
               : holds == Holds::First  ? sampleRamp(1)
               : holds == Holds::Second ? sampleRamp(2)
                                        : sampleRamp(before);
    }
};

TEST_P(LoaderRuns, LoadsTheFilesAndEndsWithoutAWindow)
{
    const test::ProgramResult run = rampello(GetParam().parameters);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(displays.ramp("one"), expected(GetParam().one, 7));
    EXPECT_EQ(displays.ramp("two"), expected(GetParam().two, 8));
    const std::vector<std::string> entries = logEntries();
    ASSERT_EQ(entries.size(), GetParam().log.size());
    for (size_t i = 0; i < entries.size(); ++i)
        EXPECT_TRUE(entries[i].starts_with(test::withFiles(GetParam().log[i], files))) << entries[i];
    // The hidden loader writes no settings.
    EXPECT_EQ(readFileBytes(settingsFolder + "Rampello.ini"), "[LOADER]\r\nIsDelay=0\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, LoaderRuns,
    testing::Values(
        LoaderCase{"positional_form", {"FIRST", "SECOND"}, Holds::First, Holds::Second, {}},
        LoaderCase{"dash_leaves_monitor_1_alone", {"-", "SECOND"}, Holds::Before, Holds::Second, {}},
        LoaderCase{"numbered_form", {"-m2", "FIRST"}, Holds::Before, Holds::First, {}},
        LoaderCase{"numbered_monitor_not_present", {"-m3", "FIRST"}, Holds::Before, Holds::Before, {}},
        LoaderCase{
            "missing_file_is_skipped_silently", {"MISSING", "SECOND"}, Holds::Before, Holds::Second, {}},
        LoaderCase{"file_that_fails_to_read_leaves_the_identity",
                   {"BROKEN", "SECOND"},
                   Holds::Identity,
                   Holds::Second,
                   {"В функции \"OpenThisFile(BROKEN,0)\" произошло исключение: "}},
        LoaderCase{"three_files_for_two_monitors",
                   {"FIRST", "SECOND", "FIRST"},
                   Holds::First,
                   Holds::Second,
                   {"Внимание! Количество мониторов со времени настройки автозагрузки LUT уменьшилось."}}),
    test::RowName());

TEST_F(RampelloLoader, WaitsTheDelayOfTheSettingsBeforeTouchingALut)
{
    writeSettings("IsDelay=1\r\nDelay=1\r\n");
    QElapsedTimer clock;
    clock.start();
    const test::ProgramResult run = rampello({"FIRST"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_GE(clock.elapsed(), 1000);
    // The loader's own ten seconds would take at least that long; anything shorter, however slow
    // the machine, shows that the settings' delay was used.
    EXPECT_LT(clock.elapsed(), 10000) << "the loader's own ten seconds are not used";
    EXPECT_EQ(displays.ramp("one"), sampleRamp(1));
}

// Each monitor's CRTC gets its file, whether the monitors are X screens or outputs of one.
class RampelloLoaderOnX : public RampelloLoader, public testing::WithParamInterface<test::MonitorLayout>
{
};

TEST_P(RampelloLoaderOnX, LoadsEachMonitorAndStartsRampwardenWithItsIntervalWhenAsked)
{
    writeSettings("IsDelay=0\r\nRampwarden=1\r\nTimerLoad=3\r\nRampwardenForceLoad=1\r\n");
    const std::unique_ptr<test::XServer> server = test::startXServer(GetParam(), {{1024, 768}, {800, 600}});
    server->setCrtcGamma(0, identityRamp());
    server->setCrtcGamma(1, identityRamp());
    ASSERT_EQ(overseerProcess(0ms), 0u);

    EXPECT_EQ(rampelloAsTheSessionRunsIt({"SECOND", "FIRST"},
                                         {{"RAMPELLO_DISPLAYS", ""}, {"DISPLAY", server->display()}}),
              0);
    EXPECT_EQ(server->crtcGamma(0), sampleRamp(2));
    EXPECT_EQ(server->crtcGamma(1), sampleRamp(1));

    const uint overseer = overseerProcess();
    ASSERT_NE(overseer, 0u) << "Rampwarden did not start";
    EXPECT_EQ(commandLine(overseer),
              (std::vector<std::string>{test::programPath("Rampwarden"), "/t3000", "/f"}));
    EXPECT_TRUE(logEntries().empty());
}

INSTANTIATE_TEST_SUITE_P(Layouts, RampelloLoaderOnX, testing::ValuesIn(test::kBothLayouts),
                         test::LayoutName());

TEST_F(RampelloLoader, LeavesARunningRampwardenAloneAndLogsAMissingOne)
{
    writeSettings("IsDelay=0\r\nRampwarden=1\r\n");
    // A copy of Rampello and its loader part in a folder without Rampwarden: any start attempt
    // would be logged.
    test::TemporaryFolder programFolder;
    const std::string copy = programFolder.file("Rampello");
    std::filesystem::copy_file(test::programPath("Rampello"), copy);
    std::filesystem::copy_file(test::programPath("librampello_loader_qt.so"),
                               programFolder.file("librampello_loader_qt.so"));
    std::filesystem::permissions(copy, std::filesystem::perms::owner_all);
    test::XvfbServer server;
    const std::map<std::string, std::string> onX{{"DISPLAY", server.display()}};

    EXPECT_EQ(rampelloAsTheSessionRunsIt({"FIRST"}, onX, copy), 0);
    EXPECT_EQ(logEntries(), std::vector<std::string>{"Файл не найден: " + programFolder.file("Rampwarden")});

    const test::RunningProgram running(test::programPath("Rampwarden"), {"/t5000"}, environmentWith(onX));
    const uint overseer = overseerProcess();
    ASSERT_EQ(overseer, uint(running.pid()));

    EXPECT_EQ(rampelloAsTheSessionRunsIt({"-", "SECOND"}, onX, copy), 0);
    EXPECT_EQ(displays.ramp("two"), sampleRamp(2));
    EXPECT_EQ(logEntries().size(), 1u) << "no second start was tried";
    EXPECT_EQ(overseerProcess(0ms), overseer);
}

} // namespace
} // namespace rampello

namespace rampello {
namespace {

// The shared libraries the dynamic loader loaded into a run, from its own account (LD_DEBUG).
std::vector<std::string> loadedLibraries(const std::string& debugOutput)
{
    std::vector<std::string> libraries;
    const std::string mark = "file=";
    for (size_t at = debugOutput.find(mark); at != std::string::npos; at = debugOutput.find(mark, at + 1)) {
        const size_t end = debugOutput.find_first_of(" \t\n[", at);
        libraries.push_back(debugOutput.substr(at + mark.size(), end - at - mark.size()));
    }
    return libraries;
}

bool anyStartsWith(const std::vector<std::string>& libraries, const std::string& prefix)
{
    return std::ranges::any_of(libraries, [&](const std::string& name) { return name.starts_with(prefix); });
}

struct LibraryCase
{
    const char* name;
    std::vector<std::string> parameters;
    bool qtCore; // the loader's Qt part, to word a problem
    friend std::ostream& operator<<(std::ostream& out, const LibraryCase& row) { return out << row.name; }
};

class LoaderLibraries : public RampelloLoader, public testing::WithParamInterface<LibraryCase>
{
};

// The log-on load must stay cheap: no window library at all, and Qt only to word a problem.
TEST_P(LoaderLibraries, LoaderModeLoadsNoGuiLibrary)
{
    const test::ProgramResult run =
        test::runProgram(test::programPath("Rampello"), test::withFiles(GetParam().parameters, files),
                         environmentWith({{"LD_DEBUG", "files"}}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(displays.ramp("two"), sampleRamp(2));
    const std::vector<std::string> libraries = loadedLibraries(run.err);
    ASSERT_TRUE(anyStartsWith(libraries, "libxcb")) << run.err; // the trace works: the gamma library shows
    for (const char* gui : {"libQt6Gui", "libQt6Widgets", "libQt6Charts", "libGL", "librampello_window",
                            "librampello_correction", "libalglib"})
        EXPECT_FALSE(anyStartsWith(libraries, gui)) << gui;
    EXPECT_EQ(anyStartsWith(libraries, "libQt6Core"), GetParam().qtCore);
    EXPECT_EQ(logEntries().size(), GetParam().qtCore ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Runs, LoaderLibraries,
                         testing::Values(LibraryCase{"clean_load_without_qt", {"FIRST", "SECOND"}, false},
                                         LibraryCase{
                                             "a_problem_worded_with_qt_core", {"BROKEN", "SECOND"}, true}),
                         test::RowName());

// The names `nm` lists as defined in `file` (with `options`), of the symbol types in `types`.
std::set<std::string> definedSymbols(const std::string& file, std::vector<std::string> options,
                                     const std::string& types)
{
    options.insert(options.end(), {"--defined-only", file});
    const test::ProgramResult run = test::runProgram("/usr/bin/nm", options);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::set<std::string> names;
    std::istringstream lines(run.out);
    for (std::string address, type, name; lines >> address >> type >> name;)
        if (types.find(type) != std::string::npos)
            names.insert(name);
    return names;
}

// The correction part is loaded over the window part and takes from it all it holds: one copy of
// the core, the settings and the main window's objects in the process (their static state, their
// meta-objects, the addresses of their signals). A copy of its own in the part would leave the two
// parts disagreeing, silently.
TEST(ProgramParts, TheCorrectionPartTakesWhatTheWindowPartHoldsFromThere)
{
    const std::string window = test::programPath("librampello_window.so");
    const std::string correction = test::programPath("librampello_correction.so");
    const test::ProgramResult dynamic = test::runProgram("/usr/bin/readelf", {"-d", correction});
    EXPECT_NE(dynamic.out.find("[librampello_window.so]"), std::string::npos) << dynamic.out;

    // The window part's own functions and data (not the inline copies every user of a header has).
    const std::set<std::string> exported = definedSymbols(window, {"-D"}, "TDBR");
    ASSERT_TRUE(exported.count("_ZN8rampello14MonitorWindowsixEi")) << "MonitorWindows::operator[]";
    ASSERT_TRUE(exported.count("_ZN8rampello14CorrectionTool16staticMetaObjectE"));
    const std::set<std::string> own = definedSymbols(correction, {}, "TtDdBbRr");
    ASSERT_FALSE(own.empty()) << "the part has its symbol table";
    std::vector<std::string> copies;
    for (const std::string& name : own)
        if (exported.count(name) && name != "__bss_start" && name != "_edata" && name != "_end")
            copies.push_back(name);
    EXPECT_EQ(copies, std::vector<std::string>{});
}

// Rampello copied into a folder of its own, without the parts it loads from its program folder.
class RampelloWithoutParts : public RampelloLoader
{
protected:
    test::TemporaryFolder programs;
    std::string program = programs.file("Rampello");

    void SetUp() override
    {
        RampelloLoader::SetUp();
        std::filesystem::copy_file(test::programPath("Rampello"), program);
    }
};

TEST_F(RampelloWithoutParts, TheWindowModeSaysWhichFileIsMissingAndEnds)
{
    test::XvfbServer server;
    const test::ProgramResult run = test::runProgram(
        program, {}, environmentWith({{"DISPLAY", server.display()}, {"RAMPELLO_DISPLAYS", ""}}));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("Rampello: не удалось загрузить окно программы \"" +
                           programs.file("librampello_window.so")),
              std::string::npos)
        << run.err;
}

TEST_F(RampelloWithoutParts, TheLoaderStillLoadsAndLogsAProblemWithItsCodes)
{
    const test::ProgramResult run = test::runProgram(
        program, test::withFiles(std::vector<std::string>{"BROKEN", "SECOND"}, files), environment());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(displays.ramp("one"), identityRamp());
    EXPECT_EQ(displays.ramp("two"), sampleRamp(2));
    EXPECT_NE(run.err.find(programs.file("librampello_loader_qt.so")), std::string::npos) << run.err;
    const std::vector<std::string> entries = logEntries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_NE(entries[0].find(files["BROKEN"]), std::string::npos) << entries[0];
}

} // namespace
} // namespace rampello
