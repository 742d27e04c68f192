/*
 * Tests the hidden log-on loader against simulated displays: how its command-line words choose a
 * curve file for each monitor, what it logs, single file loads, and how it starts the Rampwarden
 * overseer or offers it parameters. Each fixture builds the simulated displays, then a gamma
 * backend on their folder, then a monitor table found through it, in that order, with the error
 * log in a temporary folder. test::withFiles swaps the words FIRST, SECOND, MISSING and BROKEN for
 * the paths in the fixture's map before the loader or the log check sees them.
 */
#include "HiddenLoader.h"

#include "LoaderTestText.h"
#include "LoaderTexts.h"
#include "LutFileLoader.h"
#include "OverseerLink.h"
#include "QtTestApplication.h"
#include "RowName.h"
#include "SimulatedDisplays.h"
#include "TextFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <sys/stat.h>
#include <thread>

namespace rampello {
namespace {

using test::sampleRamp;

// What a monitor holds after the walk.
enum class Holds
{
    // The ramp the monitor started with, sample 7 on monitor one and sample 8 on monitor two.
    Before,
    // The identity ramp, which is what remains after a named file fails to read.
    Identity,
    First,
    Second
};

struct WalkCase
{
    const char* name;
    std::vector<std::string> parameters; // FIRST, SECOND, MISSING and BROKEN name the test's files
    // The ramp expected on monitor one after the walk.
    Holds one;
    // The ramp expected on monitor two after the walk.
    Holds two;
    std::vector<std::string> log; // entries without their time stamps; BROKEN names the broken file

    // Prints only the row name when gtest shows a failing parameter.
    friend std::ostream& operator<<(std::ostream& out, const WalkCase& row) { return out << row.name; }
};

class HiddenLoading : public testing::TestWithParam<WalkCase>
{
protected:
    test::SimulatedDisplays displays{test::SimulatedDisplays::kTwoMonitors};
    // Members initialise in declaration order, so the backend opens on the displays' folder before
    // the table takes a reference to it.
    std::unique_ptr<DisplayGamma> backend = openSimulatedDisplayGamma(displays.folder());
    MonitorTable monitors{*backend};
    test::TemporaryFolder folder;
    ErrorLog log{folder.path() + "/", ":"};
    // MISSING is never written, and BROKEN is written with contents that fail to read.
    std::map<std::string, std::string> files{{"FIRST", folder.file("first.crv3")},
                                             {"SECOND", folder.file("second.crv3")},
                                             {"MISSING", folder.file("missing.crv3")},
                                             {"BROKEN", folder.file("broken.crv3")}};

    void SetUp() override
    {
        writeFileAtomically(files["FIRST"], test::crv3Text(sampleRamp(1)));
        writeFileAtomically(files["SECOND"], test::crv3Text(sampleRamp(2)));
        // The last row has "abc" where a number belongs, so reading this file fails.
        writeFileAtomically(files["BROKEN"], "Card\r\nMonitor\r\n\r\n0\t1\t2\t3\r\n1\t256\tabc\t256\r\n");
        // Distinct starting ramps, 7 and 8, show which monitor was left alone.
        displays.setRamp("one", sampleRamp(7));
        displays.setRamp("two", sampleRamp(8));
        // The monitors are found last, after both simulated ramps have been set.
        monitors.FindMonitors();
    }

    // before is the sample the monitor started with; Holds::Before reaches the default case and
    // gives it back.
    tramparray expected(Holds holds, int before) const
    {
        switch (holds) {
        case Holds::Identity:
            return identityRamp();
        case Holds::First:
            return sampleRamp(1);
        case Holds::Second:
            return sampleRamp(2);
        default:
            return sampleRamp(before);
        }
    }
};

TEST_P(HiddenLoading, LoadsTheNamedFilesAndLogsOnlyWhatWentWrong)
{
    // The settings folder given to the loader is the temporary folder with a trailing slash, the
    // same folder the error log writes into.
    HiddenLoader(monitors, log, folder.path() + "/", LoaderTexts::wording())
        .loadFiles(test::withFiles(GetParam().parameters, files));

    EXPECT_EQ(displays.ramp("one"), expected(GetParam().one, 7));
    EXPECT_EQ(displays.ramp("two"), expected(GetParam().two, 8));
    const std::vector<std::string> entries = test::errorLogEntries(log.path());
    ASSERT_EQ(entries.size(), GetParam().log.size());
    for (size_t i = 0; i < entries.size(); ++i)
        EXPECT_TRUE(entries[i].starts_with(test::withFiles(GetParam().log[i], files))) << entries[i];
}

// Logged once when more files are named than there are monitors.
const std::string kFewerMonitors =
    "Внимание! Количество мониторов со времени настройки автозагрузки LUT уменьшилось. "
    "Если системная нумерация оставшихся мониторов изменилась, LUT загрузились "
    "неправильно!";

// Rows: a dash skips a monitor, and spaces around a name still load it. "-mN" gives the next word
// to monitor N; a monitor that is not present, or a following "-m", leaves that monitor alone. A
// missing file is skipped without a log entry. An unreadable file leaves the identity ramp and is
// logged. Files beyond the last monitor are logged once, but a trailing dash is not.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, HiddenLoading,
    testing::Values(
        WalkCase{"positional_loads_each_monitor", {"FIRST", "SECOND"}, Holds::First, Holds::Second, {}},
        WalkCase{"dash_leaves_a_monitor_alone", {"-", " SECOND "}, Holds::Before, Holds::Second, {}},
        WalkCase{"numbered_pairs_in_any_order",
                 {"-m2", "FIRST", "-m1", "SECOND"},
                 Holds::Second,
                 Holds::First,
                 {}},
        WalkCase{"numbered_monitor_not_present_is_passed_over",
                 {"-m3", "FIRST", "-m0", "FIRST"},
                 Holds::Before,
                 Holds::Before,
                 {}},
        WalkCase{"numbered_without_a_file", {"-m1", "-m2", "SECOND"}, Holds::Before, Holds::Second, {}},
        WalkCase{"missing_file_is_skipped_silently", {"MISSING", "SECOND"}, Holds::Before, Holds::Second, {}},
        WalkCase{"file_that_fails_to_read_leaves_the_identity",
                 {"BROKEN", "SECOND"},
                 Holds::Identity,
                 Holds::Second,
                 {"В функции \"OpenThisFile(BROKEN,0)\" произошло исключение: "}},
        WalkCase{"three_files_for_two_monitors",
                 {"FIRST", "SECOND", "FIRST"},
                 Holds::First,
                 Holds::Second,
                 {kFewerMonitors}},
        WalkCase{"dash_past_the_last_monitor_is_no_file",
                 {"FIRST", "SECOND", "-"},
                 Holds::First,
                 Holds::Second,
                 {}}),
    test::RowName());

// Single loads onto simulated displays, with an error log and a curve file.
class LutFileLoading : public testing::Test
{
protected:
    test::TemporaryFolder folder;
    const ErrorLog log{folder.path() + "/", ":"};
    const std::string curve = folder.file("curve.crv3");
    std::unique_ptr<test::SimulatedDisplays> displays;
    std::unique_ptr<DisplayGamma> backend;
    std::unique_ptr<MonitorTable> monitors;

    // Builds the displays from the given layout text, then the backend and then the table, so each
    // test chooses its own display set. Monitor one starts at sample 7, and the curve file holds
    // curveRamp.
    void open(const std::string& layout, const tramparray& curveRamp)
    {
        displays = std::make_unique<test::SimulatedDisplays>(layout);
        displays->setRamp("one", sampleRamp(7));
        backend = openSimulatedDisplayGamma(displays->folder());
        monitors = std::make_unique<MonitorTable>(*backend);
        monitors->FindMonitors();
        writeFileAtomically(curve, test::crv3Text(curveRamp));
    }
};

TEST_F(LutFileLoading, ADisplayThatRefusesTheLutIsAFailureAndLogged)
{
    // A one-monitor layout whose display refuses the LUT, as the false result, the unchanged ramp
    // and the log entry below show.
    open("adapter\tA\t1\tCard\nmonitor\tone\t3\tMonitor\twrite\n", sampleRamp(1));
    // The loader numbers monitors from 1, while its log entry names index 0 of MyMonitors for the
    // same monitor.
    EXPECT_FALSE(LutFileLoader(*monitors, log).SetLutFromFileToMonitor(curve, 1));
    EXPECT_EQ(displays->ramp("one"), sampleRamp(7));
    const std::vector<std::string> entries = test::errorLogEntries(log.path());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(entries[0].starts_with("В функции \"setdevicegammaramp(MyMonitors[0].dc,MyMonitors[0]."
                                       "origramparray)\" произошло исключение: видеокарта не приняла LUT"))
        << entries[0];
}

TEST_F(LutFileLoading, ReportsSuccessOnlyWhenTheFileReachedTheDisplay)
{
    open(test::SimulatedDisplays::kTwoMonitors, sampleRamp(3));
    LutFileLoader loader(*monitors, log);
    EXPECT_TRUE(loader.SetLutFromFileToMonitor(curve, 2));
    EXPECT_EQ(displays->ramp("two"), sampleRamp(3));
    // A missing file also gives false but, unlike a refused LUT, writes nothing to the log.
    EXPECT_FALSE(loader.SetLutFromFileToMonitor(folder.file("none.crv3"), 1));
    EXPECT_FALSE(fileExists(log.path()));
}

// Starting the overseer, with no session bus: it reads as not running.
class OverseerStart : public testing::Test
{
protected:
    // Points the session bus at a path that cannot exist before the application starts, so the
    // overseer reads as not running.
    static void SetUpTestSuite()
    {
        ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/rampello-test-bus", 1);
        test::testApplication();
    }

    test::SimulatedDisplays displays{test::SimulatedDisplays::kTwoMonitors};
    std::unique_ptr<DisplayGamma> backend = openSimulatedDisplayGamma(displays.folder());
    MonitorTable monitors{*backend};
    test::TemporaryFolder settings;
    test::TemporaryFolder programs;
    ErrorLog log{settings.path() + "/", ":"};

    // Asks for the overseer with a 3 s check interval; forced sets the forced-load switch.
    LoaderOptions asked(bool forced) const
    {
        LoaderOptions options = kLoaderModeDefaults;
        options.Rampwarden = true;
        options.TimerLoad = 3;
        options.RampwardenForceLoad = forced;
        return options;
    }
    std::vector<std::string> logLines() const
    {
        // A log file that was never created counts as no lines.
        return fileExists(log.path()) ? readTextLines(log.path()) : std::vector<std::string>();
    }
};

TEST_F(OverseerStart, PassesTheIntervalInMillisecondsAndTheForcedSwitch)
{
    const std::string record = programs.file("arguments.txt");
    // The Rampwarden script writes its arguments one per line to a temporary file and then renames
    // it, so the record appears only once it is complete.
    writeFileAtomically(programs.file("Rampwarden"), "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + record +
                                                         ".tmp' && mv '" + record + ".tmp' '" + record +
                                                         "'\n");
    ASSERT_EQ(::chmod(programs.file("Rampwarden").c_str(), 0755), 0);

    HiddenLoader(monitors, log, programs.path() + "/", LoaderTexts::wording()).startOverseer(asked(true));
    // The script runs detached; a loaded CI machine may take seconds to start it.
    for (int i = 0; i < 3000 && !fileExists(record); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The earlier loop waits up to 3000 × 10 ms, about 30 s, for the record.
    ASSERT_TRUE(fileExists(record));
    // 3 s goes out as /t3000 in milliseconds, and the forced switch adds /f.
    EXPECT_EQ(readFileBytes(record), "/t3000\n/f\n");
    EXPECT_TRUE(logLines().empty());
    // 600 s becomes /t600000, and the third argument set to true gives /d.
    EXPECT_EQ(OverseerLink::parameters(600, false, true), (std::vector<std::string>{"/t600000", "/d"}));
}

TEST_F(OverseerStart, AnIntervalOutsideTheDialogsRangeIsKeptInItAndLogged)
{
    // Rampwarden refuses a /t outside 1..600 s and quits at once: nobody would watch the LUTs.
    const std::string record = programs.file("arguments.txt");
    writeFileAtomically(programs.file("Rampwarden"), "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + record +
                                                         ".tmp' && mv '" + record + ".tmp' '" + record +
                                                         "'\n");
    ASSERT_EQ(::chmod(programs.file("Rampwarden").c_str(), 0755), 0);
    LoaderOptions options = asked(false);
    // 3000000 s is above the 600 s limit, so /t600000 goes out and a log line records the change.
    options.TimerLoad = 3000000;

    HiddenLoader(monitors, log, programs.path() + "/", LoaderTexts::wording()).startOverseer(options);
    for (int i = 0; i < 3000 && !fileExists(record); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(fileExists(record));
    EXPECT_EQ(readFileBytes(record), "/t600000\n");

    const HiddenLoader loader(monitors, log, programs.path() + "/", LoaderTexts::wording());
    options.TimerLoad = -1;
    // An interval below 1 becomes 1. Both corrections are logged, while 600 itself is within range
    // and is not.
    EXPECT_EQ(loader.timerLoadSeconds(options), 1);
    options.TimerLoad = 600;
    EXPECT_EQ(loader.timerLoadSeconds(options), 600);
    const std::vector<std::string> lines = logLines();
    ASSERT_EQ(lines.size(), 2u);
    // substr(22) drops the stamp, since "YYYY.MM.DD - hh:mm:ss " is 22 characters.
    EXPECT_EQ(lines[0].substr(22),
              "Интервал проверки LUT 3000000 с вне допустимых пределов 1-600 с; использован интервал 600 с");
    EXPECT_EQ(lines[1].substr(22),
              "Интервал проверки LUT -1 с вне допустимых пределов 1-600 с; использован интервал 1 с");
}

TEST_F(OverseerStart, LogsWhyItCouldNotStart)
{
    const std::string folder = programs.path() + "/";
    // Three failures, logged in this order with their own wording: no file in the folder, no such
    // folder, and a file without permission to run.
    HiddenLoader(monitors, log, folder, LoaderTexts::wording()).startOverseer(asked(false));
    const std::string missingFolder = programs.file("gone") + "/";
    HiddenLoader(monitors, log, missingFolder, LoaderTexts::wording()).startOverseer(asked(false));
    writeFileAtomically(programs.file("Rampwarden"), "#!/bin/sh\n");
    // Mode 0644 gives the file no execute bit.
    ASSERT_EQ(::chmod(programs.file("Rampwarden").c_str(), 0644), 0);
    HiddenLoader(monitors, log, folder, LoaderTexts::wording()).startOverseer(asked(false));

    const std::vector<std::string> lines = logLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].substr(22), "Файл не найден: " + folder + "Rampwarden");
    EXPECT_EQ(lines[1].substr(22), "Путь не найден: " + missingFolder + "Rampwarden");
    EXPECT_EQ(lines[2].substr(22), "Доступ к файлу запрещён системой: " + folder + "Rampwarden");
}

TEST_F(OverseerStart, NothingHappensUnlessAsked)
{
    HiddenLoader loader(monitors, log, programs.path() + "/", LoaderTexts::wording());
    bool offered = false;
    // The hook only records whether any parameters were offered.
    loader.offerOverseerParameters = [&offered](const std::vector<std::string>&) { offered = true; };
    // The defaults do not ask for the overseer, so it is neither started nor offered anything, and
    // nothing is logged.
    loader.startOverseer(kLoaderModeDefaults);
    EXPECT_TRUE(logLines().empty());
    EXPECT_FALSE(offered);
}

// Running already (in a Wayland session, started by whichever program first needed the ramps
// held): it is not started again, and is offered what it would have been started with.
TEST_F(OverseerStart, ARunningOneIsOfferedTheParametersInstead)
{
    LoaderWording wording = LoaderTexts::wording();
    // The running check always answers true, so the overseer reads as already running.
    wording.overseerRunning = [] { return true; };
    HiddenLoader loader(monitors, log, programs.path() + "/", wording);
    std::vector<std::vector<std::string>> offers;
    loader.offerOverseerParameters = [&offers](const std::vector<std::string>& words) { offers.push_back(words); };
    loader.startOverseer(asked(true));
    // The single offer holds exactly the words a start would have passed.
    EXPECT_EQ(offers, (std::vector<std::vector<std::string>>{{"/t3000", "/f"}}));
    // Without the offer (an X11 session) a running one is left as it is.
    HiddenLoader(monitors, log, programs.path() + "/", wording).startOverseer(asked(true));
    EXPECT_TRUE(logLines().empty());
}

} // namespace
} // namespace rampello

namespace rampello {
namespace {

TEST(LoaderDelay, StaysWithinWhatTheSettingsDialogAllowsAndSaysWhenItDoesNot)
{
    test::SimulatedDisplays displays{test::SimulatedDisplays::kTwoMonitors};
    const auto backend = openSimulatedDisplayGamma(displays.folder());
    MonitorTable monitors{*backend};
    test::TemporaryFolder settings;
    const ErrorLog log{settings.path() + "/", ":"};
    const HiddenLoader loader(monitors, log, settings.path() + "/", LoaderTexts::wording());
    // Sets only the two delay fields; every other option keeps the loader-mode default.
    const auto delay = [&](bool isDelay, int seconds) {
        LoaderOptions options = kLoaderModeDefaults;
        options.IsDelay = isDelay;
        options.Delay = seconds;
        return loader.delaySeconds(options);
    };
    EXPECT_EQ(delay(true, 10), 10);
    EXPECT_EQ(delay(true, 600), 600);
    // With the delay switched off, the stored value is ignored: the result is 0 and nothing is
    // logged.
    EXPECT_EQ(delay(false, 99999), 0);
    EXPECT_FALSE(fileExists(log.path())) << "values in range are not logged";

    // A value over 600 gives 600 and a value below zero gives 0, each with its own log line.
    EXPECT_EQ(delay(true, 2000000000), 600)
        << "a hand-edited file must not hold the log-on load back for years";
    EXPECT_EQ(delay(true, -5), 0);
    const std::vector<std::string> lines = readTextLines(log.path());
    ASSERT_EQ(lines.size(), 2u);
    // The line names the delay that was asked for, the range 0-600 and the delay actually used.
    EXPECT_EQ(
        lines[0].substr(22),
        "Задержка автозагрузки 2000000000 с вне допустимых пределов 0-600 с; использована задержка 600 с");
}

} // namespace
} // namespace rampello
