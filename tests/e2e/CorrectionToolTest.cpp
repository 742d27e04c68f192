// The correction tool of a real Rampello on a real X server with two monitors (two X screens, or
// where said also one X screen with two CRTCs), driven with the mouse and keys as a user drives it
// (xdotool's XTest input). The server's CRTC gamma shows what each monitor got.

#include "AutostartEntry.h"
#include "BusNames.h"
#include "OnXServer.h"
#include "ProgramRun.h"
#include "RunningProgram.h"
#include "SimulatedDisplays.h"
#include "StandInCompositor.h"
#include "TextFile.h"
#include "XServer.h"

#include "SessionBus.h"

#include <gtest/gtest.h>

#include "ScreenCapture.h"

#include <csignal>
#include <filesystem>
#include <map>
#include <sstream>
#include <thread>
#include <tuple>
#include <unistd.h>

namespace rampello {
namespace {

using namespace std::chrono_literals;

class CorrectionToolOnX : public testing::Test
{
protected:
    explicit CorrectionToolOnX(test::MonitorLayout layout = test::MonitorLayout::XScreens)
        : m_server(test::startXServer(layout, {{1024, 768}, {1024, 768}}))
    {
    }

    const std::unique_ptr<test::XServer> m_server;
    const test::XServer& server = *m_server;
    test::TemporaryFolder home;

    // xdotool on the test's server, on X screen `screen`; its standard output.
    std::string xdotool(const std::vector<std::string>& arguments, int screen = 0) const
    {
        return test::xdotool(server.display() + "." + std::to_string(screen), arguments);
    }
    // The first window whose name matches, waiting for it to appear.
    std::string window(const std::string& name, int screen) const
    {
        return test::visibleWindow(server.display() + "." + std::to_string(screen), name);
    }
    // A window's place on its screen from xdotool: X, Y, WIDTH and HEIGHT.
    std::map<std::string, int> geometryOf(const std::string& window, int screen = 0) const
    {
        std::map<std::string, int> fields;
        std::istringstream geometry(xdotool({"getwindowgeometry", "--shell", window}, screen));
        for (std::string line; std::getline(geometry, line);)
            if (const size_t equals = line.find('=');
                equals != std::string::npos && line.rfind("WINDOW", 0) != 0)
                fields[line.substr(0, equals)] = std::stoi(line.substr(equals + 1));
        return fields;
    }
    // Buttons side by side as a user sees them in a window's rectangle of a screen capture: the
    // runs of at least 40 pixels that differ from the window's background (its commonest colour),
    // on the row that has the most of them in the lower half. Their centres, and that row.
    struct ButtonRow
    {
        std::vector<int> centres;
        int y = 0;
    };
    static ButtonRow buttonRowSeen(const test::ScreenCapture& capture, int left, int top, int width,
                                   int height)
    {
        std::map<uint32_t, int> colours;
        for (int y = top; y < top + height; ++y)
            for (int x = left; x < left + width; ++x)
                ++colours[capture.at(x, y)];
        uint32_t background = 0;
        int most = 0;
        for (const auto& [colour, count] : colours)
            if (count > most)
                std::tie(background, most) = std::tie(colour, count);
        ButtonRow best;
        for (int y = top + height / 2; y < top + height; ++y) {
            ButtonRow row{{}, y};
            for (int x = left, start = -1; x <= left + width; ++x) {
                const bool button = x < left + width && capture.at(x, y) != background;
                if (button && start < 0)
                    start = x;
                if (!button && start >= 0) {
                    if (x - start >= 40)
                        row.centres.push_back((start + x) / 2);
                    start = -1;
                }
            }
            if (row.centres.size() > best.centres.size())
                best = row;
        }
        return best;
    }
    // The height of a window, from xdotool.
    int heightOf(const std::string& window) const { return geometryOf(window)["HEIGHT"]; }
    // Clicks the main window's correction button, at the bottom of its left column.
    void clickCorrectionButton(const std::string& main) const
    {
        xdotool({"mousemove", "--window", main, "120", std::to_string(heightOf(main) - 18), "click", "1"});
    }
    // The X screen monitor 2 is part of.
    int secondScreen() const { return server.monitor(1).screen; }
    // Shows monitor 2 in the main window (its tab "Монитор 2" sits below the first at the
    // window's left edge) and opens its tool, which opens on monitor 2's X screen. The tool's
    // window, or empty.
    std::string openToolOfTheSecondMonitor(const std::string& main) const
    {
        xdotool({"mousemove", "--window", main, "14", "115", "click", "1"});
        clickCorrectionButton(main);
        return window(" \\| X screen " + std::to_string(secondScreen()) + "$", secondScreen());
    }
    // Whether a window's middle lies on that monitor.
    bool onMonitor(const std::string& window, int monitor) const
    {
        std::istringstream geometry(
            xdotool({"getwindowgeometry", "--shell", window}, server.monitor(monitor).screen));
        std::map<std::string, int> values;
        for (std::string line; std::getline(geometry, line);)
            if (const size_t equals = line.find('=');
                equals != std::string::npos && line.rfind("WINDOW", 0) != 0)
                values[line.substr(0, equals)] = std::stoi(line.substr(equals + 1));
        const test::MonitorPlace& place = server.monitor(monitor);
        const int middleX = values["X"] + values["WIDTH"] / 2, middleY = values["Y"] + values["HEIGHT"] / 2;
        return middleX >= place.x && middleX < place.x + place.width && middleY >= place.y &&
               middleY < place.y + place.height;
    }
    // Clicks "Нет", the second of the three buttons of the tool's closing question on X screen
    // `screen`, where the user sees it painted. False when no such row of buttons shows.
    bool answerNo(const std::string& question, int screen) const
    {
        std::map<std::string, int> place = geometryOf(question, screen);
        ButtonRow buttons;
        const auto seen = test::captureWhen(server.display() + "." + std::to_string(screen),
                                            [&](const test::ScreenCapture& capture) {
                                                buttons = buttonRowSeen(capture, place["X"], place["Y"],
                                                                        place["WIDTH"], place["HEIGHT"]);
                                                return buttons.centres.size() == 3;
                                            });
        if (!seen)
            return false;
        xdotool({"mousemove", "--screen", std::to_string(screen), std::to_string(buttons.centres[1]),
                 std::to_string(buttons.y), "click", "1"},
                screen);
        return true;
    }
    // Waits until the CRTC gamma of `screen` satisfies `condition`.
    bool waitForGamma(int screen, const std::function<bool(const tramparray&)>& condition) const
    {
        for (int attempt = 0; attempt < 300; ++attempt) {
            if (condition(server.crtcGamma(screen)))
                return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }
};

// Monitor 2's tool, whether the monitors are X screens or outputs of one.
class CorrectionToolOnLayouts : public CorrectionToolOnX,
                                public testing::WithParamInterface<test::MonitorLayout>
{
protected:
    CorrectionToolOnLayouts() : CorrectionToolOnX(GetParam()) {}
};

TEST_P(CorrectionToolOnLayouts, ToolOnTheSecondMonitorOpensAndPreviewsThereAloneAndNoRestoresIt)
{
    server.setCrtcGamma(0, test::sampleRamp(1));
    server.setCrtcGamma(1, test::sampleRamp(2));
    test::RunningProgram rampello(test::programPath("Rampello"), {}, test::onServer(server, home));
    ASSERT_EQ(test::serviceProcess(bus::kRampelloService, 30s), uint(rampello.pid())) << rampello.err();
    const std::string main = window("^Rampello v", 0);
    ASSERT_FALSE(main.empty()) << rampello.err();

    // The tool opens on monitor 2, where its test pattern will be.
    ASSERT_GT(heightOf(main), 0);
    const std::string tool = openToolOfTheSecondMonitor(main);
    ASSERT_FALSE(tool.empty()) << "no tool window on the second monitor's X screen\n" << rampello.err();
    EXPECT_TRUE(onMonitor(main, 0));
    EXPECT_TRUE(onMonitor(tool, 1)) << "the tool opens on the monitor it corrects";
    std::this_thread::sleep_for(500ms); // the brightness channel is selected 100 ms after showing
    xdotool({"windowfocus", "--sync", tool}, secondScreen());
    for (int press = 0; press < 3; ++press)
        xdotool({"key", "--clearmodifiers", "shift+Up"}, secondScreen());

    const tramparray original = test::sampleRamp(2);
    // Brightness channel at point 128, shoulders 16 narrowed to 4 on the display: +96 at the
    // point, tapering to nothing four points away.
    ASSERT_TRUE(waitForGamma(1, [&](const tramparray& ramp) {
        return rampValue(ramp, Channel::Green, 128) == rampValue(original, Channel::Green, 128) + 96;
    })) << rampello.err();
    const tramparray edited = server.crtcGamma(1);
    EXPECT_EQ(rampValue(edited, Channel::Red, 126), rampValue(original, Channel::Red, 126) + 48);
    EXPECT_EQ(rampValue(edited, Channel::Blue, 131), rampValue(original, Channel::Blue, 131) + 24);
    EXPECT_EQ(rampValue(edited, Channel::Red, 132), rampValue(original, Channel::Red, 132));
    EXPECT_EQ(rampValue(edited, Channel::Red, 124), rampValue(original, Channel::Red, 124));
    EXPECT_EQ(server.crtcGamma(0), test::sampleRamp(1)) << "the first monitor is left alone";

    // Releasing the main window's button asks, on monitor 2's screen over the tool, painted: its
    // three buttons show there. "Нет" is the second; the user clicks it where it is seen.
    clickCorrectionButton(main);
    const std::string question = window("^Закрытие инструмента монитора 2$", secondScreen());
    ASSERT_FALSE(question.empty()) << rampello.err();
    const int screen = secondScreen();
    std::map<std::string, int> place = geometryOf(question, screen), toolPlace = geometryOf(tool, screen);
    const int centreX = place["X"] + place["WIDTH"] / 2, centreY = place["Y"] + place["HEIGHT"] / 2;
    EXPECT_TRUE(centreX > toolPlace["X"] && centreX < toolPlace["X"] + toolPlace["WIDTH"] &&
                centreY > toolPlace["Y"] && centreY < toolPlace["Y"] + toolPlace["HEIGHT"])
        << "the question opens over the tool";
    ASSERT_TRUE(answerNo(question, screen)) << "no painted question with three buttons on the second monitor";
    EXPECT_TRUE(waitForGamma(1, [&](const tramparray& ramp) { return ramp == original; }))
        << "\"Нет\" puts the LUT read at opening back";
    EXPECT_EQ(server.crtcGamma(0), test::sampleRamp(1));
}

INSTANTIATE_TEST_SUITE_P(Layouts, CorrectionToolOnLayouts, testing::ValuesIn(test::kBothLayouts),
                         test::LayoutName());

// In a Wayland session of a wlroots compositor (the stand-in, whose windows XWayland shows: the
// test's X server plays it), the tool previews through Rampwarden on its own output alone.
class CorrectionToolInWayland : public CorrectionToolOnX
{
protected:
    CorrectionToolInWayland()
    {
        compositor.addOutput("DP-1", "", 256, {0, 0, 1024, 768});
        compositor.addOutput("HDMI-A-1", "Maker Model (HDMI-A-1)", 256, {1024, 0, 1024, 768});
    }

    std::map<std::string, std::string> environment() const
    {
        std::map<std::string, std::string> variables = test::onServer(server, home);
        variables["WAYLAND_DISPLAY"] = compositor.socketName();
        variables["XDG_RUNTIME_DIR"] = compositor.runtimeFolder();
        variables["XDG_SESSION_TYPE"] = "wayland";
        variables["QT_QPA_PLATFORM"] = "xcb";
        return variables;
    }
    void TearDown() override
    {
        // Rampwarden, which the loader started, lets the outputs go before the compositor ends.
        test::runProgram("/usr/bin/dbus-send",
                         {"--session", "--print-reply", "--dest=io.rampello.Rampwarden", "/io/rampello/Rampwarden",
                          "io.rampello.Rampwarden.Quit"},
                         {}, 10s);
    }
    // What the output shows, as a ramp (its gamma size is 256).
    tramparray shown(const std::string& output) const
    {
        tramparray ramp{};
        if (const auto words = compositor.shownRamp(output); words && words->size() == ramp.size())
            std::copy(words->begin(), words->end(), ramp.begin());
        return ramp;
    }
    bool waitShown(const std::string& output, const std::function<bool(const tramparray&)>& condition) const
    {
        for (int attempt = 0; attempt < 300; ++attempt) {
            if (condition(shown(output)))
                return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }
    // The first visible window whose name matches, on whichever X screen it shows, with that
    // screen; waits up to 20 s.
    std::pair<std::string, int> windowOnAnyScreen(const std::string& name) const
    {
        for (int attempt = 0; attempt < 100; ++attempt)
            for (int screen = 0; screen < 2; ++screen) {
                const test::ProgramResult found = test::runProgram(
                    "/usr/bin/xdotool", {"search", "--screen", std::to_string(screen), "--onlyvisible", "--name", name},
                    {{"DISPLAY", server.display() + "." + std::to_string(screen)}}, 20s);
                if (const std::string id = found.out.substr(0, found.out.find('\n')); !id.empty())
                    return {id, screen};
            }
        return {};
    }

    test::StandInCompositor compositor;
};

TEST_F(CorrectionToolInWayland, ToolOfTheSecondOutputPreviewsThereAloneAndNoPutsItBack)
{
    // Monitors in their outputs' names' order: DP-1 is monitor 1, HDMI-A-1 monitor 2.
    const std::string first = home.file("first.crv3"), second = home.file("second.crv3");
    writeFileAtomically(first, test::crv3Text(test::sampleRamp(1)));
    writeFileAtomically(second, test::crv3Text(test::sampleRamp(2)));
    ASSERT_EQ(test::runProgram(test::programPath("Rampstarter"), {first, second}, environment(), 30s).exitCode, 0);
    const tramparray original = test::sampleRamp(2);
    ASSERT_TRUE(waitShown("HDMI-A-1", [&](const tramparray& ramp) { return ramp == original; }));
    const int firstSets = compositor.setCount("DP-1");

    test::RunningProgram rampello(test::programPath("Rampello"), {}, environment());
    const std::string main = window("^Rampello v", 0);
    ASSERT_FALSE(main.empty()) << rampello.err();
    ASSERT_GT(heightOf(main), 0);
    xdotool({"mousemove", "--window", main, "14", "115", "click", "1"});
    clickCorrectionButton(main);
    const auto [tool, screen] = windowOnAnyScreen("^Maker Model \\(HDMI-A-1\\) \\| ");
    ASSERT_FALSE(tool.empty()) << "no tool window of monitor 2\n" << rampello.err();
    std::this_thread::sleep_for(500ms); // the brightness channel is selected 100 ms after showing
    xdotool({"windowfocus", "--sync", tool}, screen);
    for (int press = 0; press < 3; ++press)
        xdotool({"key", "--clearmodifiers", "shift+Up"}, screen);

    // Brightness channel at point 128, shoulders 16 narrowed to 4: +96 at the point, tapering.
    ASSERT_TRUE(waitShown("HDMI-A-1", [&](const tramparray& ramp) {
        return rampValue(ramp, Channel::Green, 128) == rampValue(original, Channel::Green, 128) + 96;
    })) << rampello.err();
    const tramparray edited = shown("HDMI-A-1");
    EXPECT_EQ(rampValue(edited, Channel::Red, 126), rampValue(original, Channel::Red, 126) + 48);
    EXPECT_EQ(rampValue(edited, Channel::Red, 132), rampValue(original, Channel::Red, 132));
    EXPECT_EQ(shown("DP-1"), test::sampleRamp(1)) << "the first output is left alone";
    EXPECT_EQ(compositor.setCount("DP-1"), firstSets);

    clickCorrectionButton(main);
    const auto [question, questionScreen] = windowOnAnyScreen("^Закрытие инструмента монитора 2$");
    ASSERT_FALSE(question.empty()) << rampello.err();
    ASSERT_TRUE(answerNo(question, questionScreen)) << "no painted question with three buttons";
    EXPECT_TRUE(waitShown("HDMI-A-1", [&](const tramparray& ramp) { return ramp == original; }))
        << "\"Нет\" puts the ramp read at opening back";
    EXPECT_EQ(shown("DP-1"), test::sampleRamp(1));
    EXPECT_EQ(compositor.setCount("DP-1"), firstSets);
}

// A menu of the tool on monitor 2 opens on X screen 2, painted over what was there.
TEST_F(CorrectionToolOnX, TheToolsMenuOnTheSecondMonitorOpensThereAndIsPainted)
{
    test::RunningProgram rampello(test::programPath("Rampello"), {}, test::onServer(server, home));
    const std::string main = window("^Rampello v", 0);
    ASSERT_FALSE(main.empty()) << rampello.err();
    ASSERT_GT(heightOf(main), 0);
    const std::string tool = openToolOfTheSecondMonitor(main);
    ASSERT_FALSE(tool.empty()) << rampello.err();
    std::this_thread::sleep_for(500ms);
    const auto shown = [&](int screen) {
        return xdotool({"search", "--screen", std::to_string(screen), "--onlyvisible", "--class", "Rampello"},
                       screen);
    };
    const std::string before = shown(1), beforeOnFirst = shown(0);
    const auto seenBefore =
        test::captureWhen(server.display() + ".1", [](const test::ScreenCapture&) { return true; });
    ASSERT_TRUE(seenBefore);

    // The right button on the test table buttons (table 5, in the middle of their grid) opens the
    // tables menu.
    std::map<std::string, int> place = geometryOf(tool, 1);
    xdotool({"mousemove", "--screen", "1", std::to_string(place["X"] + 446), std::to_string(place["Y"] + 122),
             "click", "3"},
            1);
    std::string menu;
    for (int attempt = 0; attempt < 100 && menu.empty(); ++attempt) {
        std::istringstream now(shown(1));
        for (std::string id; std::getline(now, id);)
            if (before.find(id) == std::string::npos)
                menu = id;
        std::this_thread::sleep_for(100ms);
    }
    ASSERT_FALSE(menu.empty()) << "no menu on the second X screen\n" << rampello.err();
    EXPECT_EQ(shown(0), beforeOnFirst) << "nothing new on the first X screen";
    const std::map<std::string, int> area = geometryOf(menu, 1);
    const auto painted = test::captureWhen(server.display() + ".1", [&](const test::ScreenCapture& capture) {
        int changed = 0;
        for (int y = area.at("Y"); y < area.at("Y") + area.at("HEIGHT"); ++y)
            for (int x = area.at("X"); x < area.at("X") + area.at("WIDTH"); ++x)
                changed += capture.at(x, y) != seenBefore->at(x, y);
        return changed > area.at("WIDTH") * area.at("HEIGHT") / 2;
    });
    EXPECT_TRUE(painted) << "the menu's inside shows what was beneath it";
}

// Under a window manager, the tool opens whole on its screen: its frame too, title bar and all.
TEST_F(CorrectionToolOnX, UnderAWindowManagerItsTitleBarOpensOnTheScreen)
{
    const std::string display = server.display() + ".0";
    test::RunningProgram windowManager("/usr/bin/openbox", {"--sm-disable"},
                                       {{"DISPLAY", display}, {"HOME", home.path()}});
    const auto managed = [&] {
        return test::runProgram("/usr/bin/xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"},
                                {{"DISPLAY", display}})
                   .out.find("window id") != std::string::npos;
    };
    for (int attempt = 0; attempt < 200 && !managed(); ++attempt)
        std::this_thread::sleep_for(50ms);
    ASSERT_TRUE(managed()) << windowManager.err();

    test::RunningProgram rampello(test::programPath("Rampello"), {}, test::onServer(server, home));
    const std::string main = window("^Rampello v", 0);
    ASSERT_FALSE(main.empty()) << rampello.err();
    clickCorrectionButton(main);
    const std::string tool = window(" \\| X screen 0$", 0);
    ASSERT_FALSE(tool.empty()) << rampello.err();

    // Where its inside lies on the screen, and within the frame around it.
    const std::string info = test::runProgram("/usr/bin/xwininfo", {"-id", tool}, {{"DISPLAY", display}}).out;
    const auto field = [&](const std::string& name) {
        const size_t at = info.find(name);
        return at == std::string::npos ? -1 : std::stoi(info.substr(at + name.size()));
    };
    const int insideTop = field("Absolute upper-left Y:");
    const int titleBar = field("Relative upper-left Y:");
    EXPECT_GT(titleBar, 0) << "framed by the window manager\n" << info;
    EXPECT_GE(insideTop - titleBar, 0) << "the frame's top edge is on the screen\n" << info;
}

// A program folder the user cannot write: the tool writes the default template into the per-user
// folder and bends with it, and the monitor follows the bending slider.
TEST_F(CorrectionToolOnX, ReadOnlyProgramFolderKeepsTheDefaultTemplateInThePerUserFolder)
{
    server.setCrtcGamma(0, test::sampleRamp(1));
    test::TemporaryFolder programFolder;
    const std::string copy = programFolder.file("Rampello");
    std::filesystem::copy_file(test::programPath("Rampello"), copy);
    for (const char* part : {"librampello_window.so", "librampello_correction.so"})
        std::filesystem::copy_file(test::programPath(part), programFolder.file(part));
    std::filesystem::permissions(programFolder.path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // Root writes anywhere: it runs the program without the capabilities that allow that.
    const bool root = ::geteuid() == 0;
    test::RunningProgram rampello(
        root ? "/usr/bin/setpriv" : copy,
        root ? std::vector<std::string>{"--bounding-set=-dac_override,-dac_read_search,-fowner", copy}
             : std::vector<std::string>{},
        {{"DISPLAY", server.display()},
         {"RAMPELLO_DISPLAYS", ""},
         {"QT_QPA_PLATFORM", ""},
         {"HOME", home.path()},
         {"XDG_DATA_HOME", home.file("data")},
         {"XDG_CONFIG_HOME", home.file("config")}});
    const std::string main = window("^Rampello v", 0);
    ASSERT_FALSE(main.empty()) << rampello.err();
    std::istringstream geometry(xdotool({"getwindowgeometry", "--shell", main}));
    int height = 0;
    for (std::string line; std::getline(geometry, line);)
        if (line.rfind("HEIGHT=", 0) == 0)
            height = std::stoi(line.substr(7));
    xdotool({"mousemove", "--window", main, "120", std::to_string(height - 18), "click", "1"});
    const std::string tool = window(" \\| X screen 0$", 0);
    ASSERT_FALSE(tool.empty()) << rampello.err();

    const std::string written =
        home.file("data/Vortanov/Rampello/Dark_&_Lite_Profiles/Dark_Lite_Profile.dlp");
    EXPECT_TRUE(test::processEventsUntil([&] { return fileExists(written); }, 20s)) << rampello.err();
    EXPECT_FALSE(std::filesystem::exists(programFolder.file("Dark_&_Lite_Profiles")));

    std::this_thread::sleep_for(500ms); // the brightness channel is selected 100 ms after showing
    xdotool({"windowfocus", "--sync", tool});
    xdotool({"key", "--clearmodifiers", "ctrl+shift+b"});
    xdotool({"key", "Prior", "Prior", "Prior"}); // the bending slider's thumb up: the shadows rise
    const tramparray original = test::sampleRamp(1);
    EXPECT_TRUE(waitForGamma(0, [&](const tramparray& ramp) {
        return rampValue(ramp, Channel::Red, 6) > rampValue(original, Channel::Red, 6);
    })) << rampello.err();
    const tramparray bent = server.crtcGamma(0);
    EXPECT_EQ(rampValue(bent, Channel::Green, 100), rampValue(original, Channel::Green, 100))
        << "only the dark end bends";
    std::filesystem::permissions(programFolder.path(), std::filesystem::perms::owner_all);
}

// The overseer warning's background, which nothing else in the tool shows.
constexpr uint32_t kWarningColour = 0xffe9a8;

TEST_F(CorrectionToolOnX, TheToolAsksTheRunningRampwardenAndItsWarningFollowsTheAnswer)
{
    // Rampwarden watches the autoload files of both monitors, started before Rampello: only the
    // tool's question can tell Rampello that it watches.
    const std::string first = home.file("first.crv3"), second = home.file("second.crv3");
    writeFileAtomically(first, test::crv3Text(test::sampleRamp(1)));
    writeFileAtomically(second, test::crv3Text(test::sampleRamp(2)));
    const AutostartEntry entry(home.file("config/autostart/Rampello.desktop"));
    ASSERT_TRUE(entry.write(autoloadValue("/opt/rampello/Rampello", {{first, true}, {second, true}})));
    const std::map<std::string, std::string> environment = test::onServer(server, home);
    test::RunningProgram rampwarden(test::programPath("Rampwarden"), {"/t200"}, environment);
    ASSERT_EQ(test::serviceProcess(bus::kOverseerService, 30s), uint(rampwarden.pid())) << rampwarden.err();
    test::RunningProgram rampello(test::programPath("Rampello"), {}, environment);
    ASSERT_EQ(test::serviceProcess(bus::kRampelloService, 30s), uint(rampello.pid())) << rampello.err();
    const std::string main = window("^Rampello v", 0);
    ASSERT_FALSE(main.empty()) << rampello.err();

    const std::string tool = openToolOfTheSecondMonitor(main);
    ASSERT_FALSE(tool.empty()) << rampello.err();
    const auto warningShown = [&](bool shown) {
        return test::processEventsUntil(
            [&] { return (server.pixelsOfColour(1, kWarningColour) > 2000) == shown; }, 20s);
    };
    EXPECT_TRUE(warningShown(true)) << "Rampwarden answered that it watches\n" << rampello.err();

    // Without an autoload value Rampwarden pauses at its next check and tells Rampello.
    ASSERT_TRUE(entry.remove());
    EXPECT_TRUE(warningShown(false)) << "paused: no warning\n" << rampwarden.err();
    EXPECT_EQ(server.pixelsOfColour(1, kWarningColour), 0);
}

// In a Russian layout, typed through the server's keymap: Ю and Б are the point keys, the layout's
// period (on the "/" key) is not one; Ш starts Pixlupe and Ctrl+Ш closes it again.
TEST_F(CorrectionToolOnX, InARussianLayoutThePointKeysAreTheirKeysAndShaTogglesThePixelProbe)
{
    server.setCrtcGamma(0, test::sampleRamp(1));
    const test::ProgramResult layout =
        test::runProgram("/usr/bin/setxkbmap", {"-layout", "ru"}, {{"DISPLAY", server.display()}}, 20s);
    ASSERT_EQ(layout.exitCode, 0) << layout.err;
    test::RunningProgram rampello(test::programPath("Rampello"), {}, test::onServer(server, home));
    ASSERT_EQ(test::serviceProcess(bus::kRampelloService, 30s), uint(rampello.pid())) << rampello.err();
    const std::string main = window("^Rampello v", 0);
    ASSERT_FALSE(main.empty()) << rampello.err();
    clickCorrectionButton(main);
    const std::string tool = window(" \\| X screen 0$", 0);
    ASSERT_FALSE(tool.empty()) << rampello.err();
    std::this_thread::sleep_for(500ms); // the brightness channel is selected 100 ms after showing
    xdotool({"windowfocus", "--sync", tool});

    // From point 128: Ю, then the layout's period twice, Б and Ю: point 129, raised by one step.
    xdotool({"key", "Cyrillic_yu", "period", "period", "Cyrillic_be", "Cyrillic_yu"});
    xdotool({"key", "--clearmodifiers", "shift+Up"});
    const tramparray original = test::sampleRamp(1);
    ASSERT_TRUE(waitForGamma(0, [&](const tramparray& ramp) {
        return rampValue(ramp, Channel::Green, 129) == rampValue(original, Channel::Green, 129) + 32;
    })) << rampello.err();
    EXPECT_EQ(rampValue(server.crtcGamma(0), Channel::Green, 128),
              rampValue(original, Channel::Green, 128) + 24);

    xdotool({"key", "Cyrillic_sha"});
    const uint probe = test::serviceProcess(bus::kProbeService, 30s);
    ASSERT_NE(probe, 0u) << "Ш starts Pixlupe\n" << rampello.err();
    xdotool({"windowfocus", "--sync", tool});
    xdotool({"key", "--clearmodifiers", "ctrl+Cyrillic_sha"});
    const bool closed = test::processEventsUntil(
        [] { return !test::sessionBus().isServiceRegistered(bus::kProbeService).value(); }, 20s);
    if (!closed)
        ::kill(pid_t(probe), SIGTERM);
    EXPECT_TRUE(closed) << "Ctrl+Ш closes Pixlupe";
}

// Log-out while the tool's close question waits for an answer: the question is a child of the
// tool and runs its own event loop, so the tool may only go once that loop has returned. Rampello
// ends as a close ends it, and the LUT goes back to the last commit.
TEST_F(CorrectionToolOnX, TerminatedWhileTheCloseQuestionWaitsEndsCleanlyAndPutsTheLutBack)
{
    server.setCrtcGamma(0, test::sampleRamp(1));
    test::RunningProgram rampello(test::programPath("Rampello"), {}, test::onServer(server, home));
    ASSERT_EQ(test::serviceProcess(bus::kRampelloService, 30s), uint(rampello.pid())) << rampello.err();
    const std::string main = window("^Rampello v", 0);
    ASSERT_FALSE(main.empty()) << rampello.err();
    ASSERT_GT(heightOf(main), 0);
    clickCorrectionButton(main);
    const std::string tool = window(" \\| X screen 0$", 0);
    ASSERT_FALSE(tool.empty()) << rampello.err();
    std::this_thread::sleep_for(500ms); // the brightness channel is selected 100 ms after showing
    xdotool({"windowfocus", "--sync", tool});
    xdotool({"key", "--clearmodifiers", "shift+Up"});
    const tramparray original = test::sampleRamp(1);
    ASSERT_TRUE(waitForGamma(0, [&](const tramparray& ramp) { return ramp != original; })) << rampello.err();

    clickCorrectionButton(main);
    ASSERT_FALSE(window("^Закрытие инструмента монитора 1$", 0).empty()) << rampello.err();
    ASSERT_EQ(::kill(rampello.pid(), SIGTERM), 0);
    EXPECT_EQ(rampello.waitForExit(30s), 0) << rampello.err();
    EXPECT_EQ(server.crtcGamma(0), original) << "the uncommitted edit is not left on the monitor";
    EXPECT_TRUE(std::filesystem::exists(home.file("data") + "/Vortanov/Rampello/Rampello.ini"))
        << "the settings are written as on a close";
}

} // namespace
} // namespace rampello
