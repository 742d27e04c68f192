// The toolset in a Wayland session of a wlroots compositor, played by the tests' stand-in
// compositor: Rampwarden holds the outputs' gamma controls, the other programs reach them through
// it on the session bus, and the ramps stay for as long as it runs.

#include "AutostartEntry.h"
#include "BrokerDisplayGamma.h"
#include "LoaderTestText.h"
#include "OutputNews.h"
#include "ProgramRun.h"
#include "QtTestApplication.h"
#include "RampResampling.h"
#include "RowName.h"
#include "RunningProgram.h"
#include "SimulatedDisplays.h"
#include "StandInCompositor.h"
#include "WaylandDisplayGamma.h"
#include "XServer.h"

#include <QDBusConnection>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace rampello {
namespace {

using namespace std::chrono_literals;
using test::PrintTo;
using test::StandInCompositor;

class WaylandSession : public testing::Test
{
protected:
    explicit WaylandSession(bool withManager = true) : compositor(withManager)
    {
        compositor.addOutput("HDMI-A-1", "Maker Model (HDMI-A-1)", 256);
        compositor.addOutput("DP-1", "", 1024);
    }

    void SetUp() override
    {
        std::filesystem::create_directories(settingsFolder);
        writeFileAtomically(settingsFolder + "Rampello.ini", "[LOADER]\r\nIsDelay=0\r\n");
        writeFileAtomically(first, test::crv3Text(test::sampleRamp(1)));
        writeFileAtomically(second, test::crv3Text(test::sampleRamp(2)));
        // This process asks the compositor too, as a second gamma program would.
        ::setenv("XDG_RUNTIME_DIR", compositor.runtimeFolder().c_str(), 1);
        ::setenv("WAYLAND_DISPLAY", compositor.socketName().c_str(), 1);
    }

    void TearDown() override
    {
        if (overseerRunning())
            busCall("Quit");
    }

    std::map<std::string, std::string> environment() const
    {
        return {{"WAYLAND_DISPLAY", compositor.socketName()},
                {"XDG_RUNTIME_DIR", compositor.runtimeFolder()},
                {"XDG_SESSION_TYPE", "wayland"},
                {"DISPLAY", ""},
                {"RAMPELLO_DISPLAYS", ""},
                {"QT_QPA_PLATFORM", ""},
                {"XDG_CONFIG_HOME", home.file("config")},
                {"XDG_DATA_HOME", home.file("data")},
                {"LC_ALL", "C"}};
    }

    // A call of Rampwarden's object through dbus-send, as any program of the session may call.
    test::ProgramResult busCall(const std::string& method, const std::vector<std::string>& arguments = {})
    {
        std::vector<std::string> words{"--session", "--print-reply", "--dest=io.rampello.Rampwarden",
                                       "/io/rampello/Rampwarden", "io.rampello.Rampwarden." + method};
        words.insert(words.end(), arguments.begin(), arguments.end());
        return test::runProgram("/usr/bin/dbus-send", words, {}, 10s);
    }

    bool overseerRunning()
    {
        const test::ProgramResult run = test::runProgram(
            "/usr/bin/dbus-send",
            {"--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
             "org.freedesktop.DBus.NameHasOwner", "string:io.rampello.Rampwarden"},
            {}, 10s);
        return run.out.find("boolean true") != std::string::npos;
    }

    bool waitOverseerGone()
    {
        for (int i = 0; i < 200 && overseerRunning(); ++i)
            std::this_thread::sleep_for(25ms);
        return !overseerRunning();
    }

    StandInCompositor compositor;
    test::TemporaryFolder home;
    std::string settingsFolder = home.file("data/Vortanov/Rampello/");
    std::string first = home.file("first.crv3");
    std::string second = home.file("second.crv3");
};

TEST_F(WaylandSession, RampstarterLoadsTwoOutputsAndTheRampsStayAfterItEnds)
{
    const test::ProgramResult run =
        test::runProgram(test::programPath("Rampstarter"), {first, second}, environment(), 30s);
    EXPECT_EQ(run.exitCode, 0);
    // The outputs in their names' order: DP-1 is monitor 1.
    EXPECT_EQ(run.out, "Monitor: 1\nLUT-file for monitor 1: " + first +
                           "\nDone!\n"
                           "Monitor: 2\nLUT-file for monitor 2: " +
                           second + "\nDone!\n");
    EXPECT_TRUE(compositor.waitShown("DP-1", resampleRampToSize(test::sampleRamp(1), 1024)));
    EXPECT_TRUE(compositor.waitShown("HDMI-A-1", resampleRampToSize(test::sampleRamp(2), 256)));
    // Rampstarter has ended; Rampwarden, which it started, holds them.
    EXPECT_TRUE(overseerRunning());
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(compositor.shownRamp("DP-1"), resampleRampToSize(test::sampleRamp(1), 1024));
    EXPECT_TRUE(compositor.held("DP-1"));
    EXPECT_TRUE(compositor.held("HDMI-A-1"));
}

TEST_F(WaylandSession, HiddenLoaderLoadsTwoOutputsAndTheRampsStay)
{
    const test::ProgramResult run =
        test::runProgram(test::programPath("Rampello"), {first, second}, environment(), 30s);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(compositor.waitShown("DP-1", resampleRampToSize(test::sampleRamp(1), 1024)));
    EXPECT_TRUE(compositor.waitShown("HDMI-A-1", resampleRampToSize(test::sampleRamp(2), 256)));
    EXPECT_TRUE(overseerRunning());
    EXPECT_TRUE(test::errorLogEntries(settingsFolder + "RampelloErrorLog.txt").empty());
}

TEST_F(WaylandSession, RampwardenEndingPutsTheCompositorsRampsBack)
{
    ASSERT_EQ(
        test::runProgram(test::programPath("Rampstarter"), {first, second}, environment(), 30s).exitCode, 0);
    ASSERT_TRUE(compositor.waitShown("DP-1", resampleRampToSize(test::sampleRamp(1), 1024)));
    busCall("Quit");
    EXPECT_TRUE(waitOverseerGone());
    EXPECT_TRUE(compositor.waitShown("DP-1", StandInCompositor::identity(1024)));
    EXPECT_TRUE(compositor.waitShown("HDMI-A-1", StandInCompositor::identity(256)));
    EXPECT_FALSE(compositor.held("DP-1"));
}

TEST_F(WaylandSession, SecondGammaProgramIsRefusedWhileRampwardenHolds)
{
    test::RunningProgram rampwarden(test::programPath("Rampwarden"), {"/t200"}, environment());
    ASSERT_TRUE(compositor.waitHeld("DP-1", true));
    ASSERT_TRUE(compositor.waitHeld("HDMI-A-1", true));
    std::vector<std::string> refused;
    const auto other = openWaylandDisplayGamma();
    ASSERT_TRUE(other);
    listenToGammaControls(*other, [&](const std::string& output, GammaControlNews news) {
        if (news == GammaControlNews::Refused)
            refused.push_back(output);
    });
    EXPECT_EQ(refused, (std::vector<std::string>{"HDMI-A-1", "DP-1"}));
    EXPECT_FALSE(rampwarden.waitForExit(100ms));
}

TEST_F(WaylandSession, RampwardenSaysSoWhenAnotherProgramHoldsAnOutput)
{
    // Another gamma program (gammastep, say) came first and holds the outputs.
    const auto other = openWaylandDisplayGamma();
    ASSERT_TRUE(other);
    test::RunningProgram rampwarden(test::programPath("Rampwarden"), {"/t200"}, environment());
    for (int i = 0; i < 200 && rampwarden.err().find("\"DP-1\"") == std::string::npos; ++i)
        std::this_thread::sleep_for(25ms);
    EXPECT_NE(
        rampwarden.err().find("Rampwarden: the compositor refuses a gamma control of the output \"DP-1\": "
                              "another program (such as gammastep or wlsunset) holds it, or the output "
                              "cannot take a gamma ramp."),
        std::string::npos)
        << rampwarden.err();
    // Asked to set a ramp there, it refuses with the reason; and it keeps running.
    const test::ProgramResult run =
        test::runProgram(test::programPath("Rampstarter"), {"-m1", first}, environment(), 30s);
    EXPECT_EQ(run.out, "Monitor: 1\nLUT-file for monitor 1: " + first +
                           "\nThe LUT of monitor 1 was not written (error " + std::to_string(EBUSY) + ")!\n");
    EXPECT_EQ(compositor.setCount("DP-1"), 0);
    EXPECT_FALSE(rampwarden.waitForExit(100ms));
}

TEST_F(WaylandSession, OutputPluggedInAfterTheStartIsTaken)
{
    test::RunningProgram rampwarden(test::programPath("Rampwarden"), {"/t200"}, environment());
    ASSERT_TRUE(compositor.waitHeld("DP-1", true));
    compositor.addOutput("DP-2", "", 4096);
    EXPECT_TRUE(compositor.waitHeld("DP-2", true));
    const test::ProgramResult run =
        test::runProgram(test::programPath("Rampstarter"), {"-m2", second}, environment(), 30s);
    EXPECT_EQ(run.out, "Monitor: 2\nLUT-file for monitor 2: " + second + "\nDone!\n");
    EXPECT_TRUE(compositor.waitShown("DP-2", resampleRampToSize(test::sampleRamp(2), 4096)));
}

TEST_F(WaylandSession, BadCallsAreRefusedWithTheReasonAndRampwardenGoesOn)
{
    test::RunningProgram rampwarden(test::programPath("Rampwarden"), {"/t200"}, environment());
    ASSERT_TRUE(compositor.waitHeld("DP-1", true));
    const test::ProgramResult shortRamp = busCall("SetGammaRamp", {"string:DP-1", "array:uint16:1,2,3"});
    EXPECT_NE(shortRamp.err.find("BadRamp"), std::string::npos) << shortRamp.err;
    EXPECT_NE(shortRamp.err.find("this one has 3"), std::string::npos) << shortRamp.err;
    const test::ProgramResult unknown = busCall("GetGammaRamp", {"string:DP-7"});
    EXPECT_NE(unknown.err.find("There is no output \"DP-7\""), std::string::npos) << unknown.err;
    const test::ProgramResult wrongTypes = busCall("SetGammaRamp", {"int32:5"});
    EXPECT_NE(wrongTypes.exitCode, 0);
    EXPECT_EQ(compositor.setCount("DP-1"), 0);
    const test::ProgramResult outputs = busCall("Outputs");
    EXPECT_NE(outputs.out.find("\"DP-1\""), std::string::npos) << outputs.out;
    EXPECT_FALSE(rampwarden.waitForExit(100ms));
}

// A program that needed the ramps held (Rampstarter here) started Rampwarden with its defaults:
// checks once a second, comparing. The hidden loader at log-on then asks for forced loading, and
// Rampwarden writes the autoload file at every check from then on.
TEST_F(WaylandSession, HiddenLoadersParametersReachARampwardenStartedWithDefaults)
{
    const AutostartEntry entry(home.file("config/autostart/Rampello.desktop"));
    ASSERT_TRUE(entry.write(autoloadValue("/opt/rampello/Rampello", {{first, true}})));
    ASSERT_EQ(test::runProgram(test::programPath("Rampstarter"), {"-m1", first}, environment(), 30s).exitCode, 0);
    ASSERT_TRUE(compositor.waitShown("DP-1", resampleRampToSize(test::sampleRamp(1), 1024)));
    ASSERT_TRUE(overseerRunning());
    // Not forced: the output already shows the file, so Rampwarden writes nothing.
    const int loaded = compositor.setCount("DP-1");
    std::this_thread::sleep_for(2500ms);
    ASSERT_EQ(compositor.setCount("DP-1"), loaded);

    writeFileAtomically(settingsFolder + "Rampello.ini",
                        "[LOADER]\r\nIsDelay=0\r\nRampwarden=1\r\nRampwardenForceLoad=1\r\nTimerLoad=1\r\n");
    ASSERT_EQ(test::runProgram(test::programPath("Rampello"), {first}, environment(), 30s).exitCode, 0);
    const int afterLoader = compositor.setCount("DP-1");
    std::this_thread::sleep_for(2500ms);
    // Forced: the identity, then the file, at each check.
    EXPECT_GE(compositor.setCount("DP-1"), afterLoader + 2);
    EXPECT_TRUE(compositor.waitShown("DP-1", resampleRampToSize(test::sampleRamp(1), 1024)));
    EXPECT_TRUE(test::errorLogEntries(settingsFolder + "RampelloErrorLog.txt").empty());
}

// Started with parameters of its own (by the settings dialog, or the hidden loader itself), it
// keeps them, as a running Rampwarden does on X11; offered ones that do not parse are refused.
TEST_F(WaylandSession, RampwardenStartedWithParametersKeepsThem)
{
    test::RunningProgram rampwarden(test::programPath("Rampwarden"), {"/t200"}, environment());
    ASSERT_TRUE(compositor.waitHeld("DP-1", true));
    std::string detail;
    EXPECT_EQ(offerOverseerParameters({"/t1000", "/f"}, &detail), ParametersOffer::Kept) << detail;
    const test::ProgramResult bad = busCall("UseParameters", {"array:string:/tfast"});
    EXPECT_NE(bad.err.find("BadParameters"), std::string::npos) << bad.err;
    EXPECT_NE(bad.err.find("/tfast"), std::string::npos) << bad.err;
    EXPECT_FALSE(rampwarden.waitForExit(100ms));
}

TEST_F(WaylandSession, ParametersOfferedToARampwardenStartedWithoutAreTakenOnce)
{
    test::RunningProgram rampwarden(test::programPath("Rampwarden"), {}, environment());
    ASSERT_TRUE(compositor.waitHeld("DP-1", true));
    // Ones that do not parse leave it open to good ones.
    EXPECT_NE(busCall("UseParameters", {"array:string:/t-5"}).exitCode, 0);
    std::string detail;
    EXPECT_EQ(offerOverseerParameters({"/t1000", "/f"}, &detail), ParametersOffer::Taken) << detail;
    EXPECT_EQ(offerOverseerParameters({"/t5000"}, &detail), ParametersOffer::Kept) << detail;
    busCall("Quit");
    EXPECT_EQ(rampwarden.waitForExit(10s), 0);
    EXPECT_EQ(offerOverseerParameters({"/t5000"}, &detail), ParametersOffer::NotRunning) << detail;
}

// A Rampwarden a program started only to hold the ramps puts no autoload file back over a LUT
// the user loaded, until parameters are offered (the overseer asked for); then it does.
TEST_F(WaylandSession, RampwardenHoldingTheRampsOnlyChecksNothingUntilParametersAreOffered)
{
    const AutostartEntry entry(home.file("config/autostart/Rampello.desktop"));
    ASSERT_TRUE(entry.write(autoloadValue("/opt/rampello/Rampello", {{first, true}})));
    // Rampstarter loads the second file onto DP-1, starting Rampwarden without parameters.
    ASSERT_EQ(test::runProgram(test::programPath("Rampstarter"), {"-m1", second}, environment(), 30s).exitCode, 0);
    const std::vector<uint16_t> loaded = resampleRampToSize(test::sampleRamp(2), 1024);
    ASSERT_TRUE(compositor.waitShown("DP-1", loaded));
    ASSERT_TRUE(overseerRunning());
    std::this_thread::sleep_for(2500ms); // more than two checks at the default interval
    EXPECT_EQ(compositor.shownRamp("DP-1"), loaded) << "the autoload file was put back";

    std::string detail;
    ASSERT_EQ(offerOverseerParameters({"/t200"}, &detail), ParametersOffer::Taken) << detail;
    EXPECT_TRUE(compositor.waitShown("DP-1", resampleRampToSize(test::sampleRamp(1), 1024)));
}

// Outputs plugged in and out at the compositor: Rampwarden says so on the bus, and the other
// programs find the outputs as they are now.
TEST_F(WaylandSession, OutputsPluggedInOrOutAreAnnouncedOnTheBus)
{
    test::RunningProgram rampwarden(test::programPath("Rampwarden"), {"/t200"}, environment());
    ASSERT_TRUE(compositor.waitHeld("DP-1", true));
    test::RunningProgram monitor("/usr/bin/dbus-monitor",
                                 {"--session", "type='signal',interface='io.rampello.Rampwarden'"}, {});
    const auto announced = [&](size_t times) {
        for (int i = 0; i < 200; ++i) {
            size_t count = 0;
            for (size_t at = monitor.out().find("member=OutputsChanged"); at != std::string::npos;
                 at = monitor.out().find("member=OutputsChanged", at + 1))
                ++count;
            if (count >= times)
                return count == times;
            std::this_thread::sleep_for(25ms);
        }
        return false;
    };
    std::this_thread::sleep_for(300ms); // dbus-monitor's match in place
    const auto display = openBrokerDisplayGamma("", 1000);
    ASSERT_TRUE(display);
    EXPECT_EQ(display->MonitorCount(), 2);

    compositor.addOutput("DP-2", "", 256);
    EXPECT_TRUE(announced(1)) << monitor.out();
    EXPECT_EQ(display->MonitorCount(), 3);
    compositor.removeOutput("HDMI-A-1");
    EXPECT_TRUE(announced(2)) << monitor.out();
    EXPECT_EQ(display->MonitorCount(), 2);
    EXPECT_EQ(display->EnumDisplayDevices(compositor.socketName(), 1)->DeviceName, "DP-2");
    // Ramps asked for in between change nothing of the news.
    tramparray ramp{};
    display->CreateDC(*display->EnumDisplayDevices(0), *display->EnumDisplayDevices(compositor.socketName(), 0))
        ->GetDeviceGammaRamp(ramp);
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(announced(2)) << monitor.out();
}

// What the main window listens to: outputs plugged in or out reach it as one piece of news each.
TEST_F(WaylandSession, OutputNewsTellsOfOutputsPluggedInAndOut)
{
    test::RunningProgram rampwarden(test::programPath("Rampwarden"), {"/t200"}, environment());
    ASSERT_TRUE(compositor.waitHeld("DP-1", true));
    test::testApplication();
    OutputNews news(QDBusConnection::sessionBus());
    int heard = 0;
    QObject::connect(&news, &OutputNews::monitorsChanged, [&heard] { ++heard; });
    test::processEventsUntil([] { return false; }, 300ms); // its match rule in place

    compositor.addOutput("DP-2", "", 256);
    EXPECT_TRUE(test::processEventsUntil([&] { return heard == 1; }));
    compositor.removeOutput("DP-2");
    EXPECT_TRUE(test::processEventsUntil([&] { return heard == 2; }));
    test::processEventsUntil([] { return false; }, 300ms);
    EXPECT_EQ(heard, 2);
}

// A session with both an X server and a compositor reachable: the session type decides which one
// the ramps go to, and the other is left alone.
struct SessionTypeCase
{
    const char* name;
    const char* sessionType;
    bool toCompositor; // else to the X server's CRTC
};

class SessionTypeChoice : public WaylandSession, public testing::WithParamInterface<SessionTypeCase>
{
protected:
    const std::unique_ptr<test::XServer> server = test::startXServer(test::MonitorLayout::XScreens, {{800, 600}});
};

TEST_P(SessionTypeChoice, RampsGoWhereTheSessionTypeSays)
{
    server->setCrtcGamma(0, identityRamp());
    std::map<std::string, std::string> variables = environment();
    variables["DISPLAY"] = server->display();
    variables["XDG_SESSION_TYPE"] = GetParam().sessionType;
    const test::ProgramResult run = test::runProgram(test::programPath("Rampstarter"), {"-m1", first}, variables, 30s);
    EXPECT_EQ(run.out, "Monitor: 1\nLUT-file for monitor 1: " + first + "\nDone!\n") << run.err;
    if (GetParam().toCompositor) {
        EXPECT_TRUE(compositor.waitShown("DP-1", resampleRampToSize(test::sampleRamp(1), 1024)));
        EXPECT_EQ(server->crtcGamma(0), identityRamp()) << "XWayland's RandR reaches no output";
    } else {
        EXPECT_EQ(server->crtcGamma(0), test::sampleRamp(1));
        EXPECT_EQ(compositor.setCount("DP-1"), 0);
        EXPECT_FALSE(compositor.held("DP-1"));
        EXPECT_FALSE(overseerRunning());
    }
}

INSTANTIATE_TEST_SUITE_P(Sessions, SessionTypeChoice,
                         testing::Values(SessionTypeCase{"X11WithWaylandDisplayLeftOver", "x11", false},
                                         SessionTypeCase{"WaylandWithXWayland", "wayland", true}),
                         test::RowName());

class WaylandWithoutGammaControl : public WaylandSession
{
protected:
    WaylandWithoutGammaControl() : WaylandSession(false) {}
};

TEST_F(WaylandWithoutGammaControl, ProgramsSayTheOutputsCannotBeReachedAndChangeNothing)
{
    const test::ProgramResult run =
        test::runProgram(test::programPath("Rampstarter"), {first, second}, environment(), 30s);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out.rfind("Cannot reach the outputs of this desktop yet: its Wayland compositor (\"" +
                                compositor.socketName() + "\") lets no program set gamma ramps.",
                            0),
              0u)
        << run.out;
    EXPECT_NE(run.out.find("\nMonitors less than parameters!\n"), std::string::npos) << run.out;
    EXPECT_FALSE(overseerRunning());

    test::runProgram(test::programPath("Rampello"), {first, second}, environment(), 30s);
    const auto log = test::errorLogEntries(settingsFolder + "RampelloErrorLog.txt");
    ASSERT_FALSE(log.empty());
    // Worded in the program's language, as the rest of the log.
    EXPECT_NE(log.front().find("не даёт программам менять гамма-таблицы выходов"), std::string::npos) << log.front();
    EXPECT_EQ(compositor.setCount("DP-1"), 0);
}

} // namespace
} // namespace rampello
