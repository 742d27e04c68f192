// Pixlupe as a user runs it: on a private X server whose root window shows a known colour and
// whose CRTC holds a known ramp, inside the test's own session bus. What it shows is read the way
// a user takes it away, from the clipboard; its close request comes over the bus.

#include "BusNames.h"
#include "ProgramRun.h"
#include "QtTestApplication.h"
#include "RunningProgram.h"
#include "SessionBus.h"
#include "SimulatedDisplays.h"
#include "StandInCompositor.h"
#include "TextFile.h"
#include "XServer.h"

#include <QDBusConnection>
#include <QDBusMessage>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

// Last: Xlib's macros (None among them) clash with names in the headers above.
#include <X11/Xlib.h>

namespace rampello {
namespace {

using namespace std::chrono_literals;
using test::processEventsUntil;

struct Acceleration
{
    int numerator = 0;
    int denominator = 0;
    int threshold = 0;
    bool operator==(const Acceleration&) const = default;
};

// The test's own connection to the X server.
class XClient
{
public:
    explicit XClient(const std::string& display) : m_display(XOpenDisplay(display.c_str()))
    {
        if (!m_display)
            throw std::runtime_error("cannot open " + display);
    }
    ~XClient() { XCloseDisplay(m_display); }
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    // The root window painted in one colour (0xRRGGBB on the 24-bit screen).
    void paintRoot(unsigned long rgb)
    {
        const Window root = DefaultRootWindow(m_display);
        XSetWindowBackground(m_display, root, rgb);
        XClearWindow(m_display, root);
        XSync(m_display, False);
    }
    void warpPointer(int x, int y)
    {
        XWarpPointer(m_display, None, DefaultRootWindow(m_display), 0, 0, 0, 0, x, y);
        XSync(m_display, False);
    }
    Acceleration acceleration()
    {
        Acceleration a;
        XGetPointerControl(m_display, &a.numerator, &a.denominator, &a.threshold);
        return a;
    }
    void setAcceleration(const Acceleration& a)
    {
        XChangePointerControl(m_display, True, True, a.numerator, a.denominator, a.threshold);
        XSync(m_display, False);
    }

private:
    Display* m_display;
};

// Maps screen value v to entry (255 - v) * 256 in every channel: the LUT colour is the inverse.
tramparray invertingRamp()
{
    tramparray ramp{};
    for (int c = 0; c < 3; ++c)
        for (int v = 0; v < kRampPoints; ++v)
            ramp[size_t(c * kRampPoints + v)] = uint16_t((255 - v) * 256);
    return ramp;
}

constexpr Acceleration kUserSpeed{3, 1, 5};
constexpr Acceleration kSlowSpeed{1, 2, 1};

class PixlupeTest : public testing::Test
{
protected:
    // On Xvfb, one monitor; on one X screen of two CRTCs, the pointer is on the second monitor,
    // and the first keeps the identity: the colour after the LUT is the second one's.
    explicit PixlupeTest(test::MonitorLayout layout = test::MonitorLayout::XScreens)
        : PixlupeTest(layout, layout == test::MonitorLayout::XScreens
                                  ? std::vector<test::ScreenSize>{{800, 600}}
                                  : std::vector<test::ScreenSize>{{800, 600}, {800, 600}})
    {
    }
    PixlupeTest(test::MonitorLayout layout, const std::vector<test::ScreenSize>& monitors)
        : server(test::startXServer(layout, monitors))
    {
    }

    const std::unique_ptr<test::XServer> server;
    const int probed = server->monitorCount() - 1; // the monitor under the pointer
    XClient x{server->display()};
    // A program folder of its own, where Pixlupe keeps Pixlupe.ini.
    test::TemporaryFolder folder;
    std::string program = folder.file("Pixlupe");

    void SetUp() override
    {
        std::filesystem::copy_file(test::programPath("Pixlupe"), program);
        x.paintRoot(0x3080C0);
        for (int monitor = 0; monitor < probed; ++monitor)
            server->setCrtcGamma(monitor, identityRamp());
        server->setCrtcGamma(probed, invertingRamp());
        x.setAcceleration(kUserSpeed);
        x.warpPointer(server->monitor(probed).x + 100, server->monitor(probed).y + 100);
    }

    // The session's variables on top of the X server's.
    std::map<std::string, std::string> session;

    std::map<std::string, std::string> environment() const
    {
        std::map<std::string, std::string> variables{{"DISPLAY", server->display()},
                                                     {"RAMPELLO_DISPLAYS", ""},
                                                     {"QT_QPA_PLATFORM", "xcb"},
                                                     {"LC_ALL", "C"},
                                                     {"LANG", "C"}};
        for (const auto& [name, value] : session)
            variables[name] = value;
        return variables;
    }

    test::ProgramResult tool(const std::string& name, const std::vector<std::string>& arguments)
    {
        return test::runProgram("/usr/bin/" + name, arguments, environment(), 20s);
    }

    // Started as the pipette starts it, once it owns its bus name and its window has the keyboard.
    std::unique_ptr<test::RunningProgram> start()
    {
        auto probe = std::make_unique<test::RunningProgram>(
            program, std::vector<std::string>{"-x", "400", "-y", "300"}, environment());
        EXPECT_NE(test::serviceProcess(bus::kProbeService, 30s), 0u) << probe->err();
        const auto found = tool("xdotool", {"search", "--sync", "--onlyvisible", "--name", "^Pixlupe$"});
        const std::string window = found.out.substr(0, found.out.find('\n'));
        EXPECT_FALSE(window.empty()) << found.err;
        tool("xdotool", {"windowfocus", "--sync", window});
        return probe;
    }

    void press(const std::string& keys) { tool("xdotool", {"key", keys}); }

    // What the clipboard holds once `keys` put `expected` there; the last text seen otherwise.
    std::string copied(const std::string& keys, const std::string& expected)
    {
        std::string text;
        processEventsUntil(
            [&] {
                press(keys);
                text = tool("xclip", {"-o", "-selection", "clipboard"}).out;
                return text == expected;
            },
            30s);
        return text;
    }

    bool accelerationBecomes(const Acceleration& expected)
    {
        return processEventsUntil([&] { return x.acceleration() == expected; }, 20s);
    }

    QDBusMessage quit()
    {
        const QDBusMessage call = QDBusMessage::createMethodCall(
            QString::fromLatin1(bus::kProbeService), QString::fromLatin1(bus::kProbePath),
            QString::fromLatin1(bus::kProbeInterface), QStringLiteral("Quit"));
        return QDBusConnection::sessionBus().call(call, QDBus::Block, 15000);
    }
};

// The colour after the LUT is the one of the CRTC that shows the point, whether the monitors are
// X screens or outputs of one.
class PixlupeOnLayouts : public PixlupeTest, public testing::WithParamInterface<test::MonitorLayout>
{
protected:
    PixlupeOnLayouts() : PixlupeTest(GetParam()) {}
};

TEST_P(PixlupeOnLayouts, ShowsTheScreenValueAndWhatTheCrtcRampSendsAndQuitsOverTheBus)
{
    const auto probe = start();
    // Ctrl+C: the screen colour under the pointer; Ctrl+Alt+C: the colour after the LUT.
    EXPECT_EQ(copied("ctrl+c", "3080C0"), "3080C0") << probe->err();
    EXPECT_EQ(copied("ctrl+alt+c", "CF7F3F"), "CF7F3F") << probe->err();

    // Another colour under the pointer, another ramp in the card: the probe follows both.
    x.paintRoot(0xFF0010);
    tramparray ramp = invertingRamp();
    ramp[255] = 32768; // red 255 goes out as 128
    server->setCrtcGamma(probed, ramp);
    EXPECT_EQ(copied("ctrl+c", "FF0010"), "FF0010");
    EXPECT_EQ(copied("ctrl+alt+c", "80FFEF"), "80FFEF");

    // The magnifier slows the pointer; Quit() closes the probe and gives the user's speed back.
    press("Tab");
    EXPECT_TRUE(accelerationBecomes(kSlowSpeed));
    EXPECT_EQ(quit().type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(probe->waitForExit(30s), 0) << probe->err();
    EXPECT_EQ(x.acceleration(), kUserSpeed);
    const std::string settings = readFileBytes(folder.file("Pixlupe.ini"));
    EXPECT_NE(settings.find("ShowMag=1"), std::string::npos) << settings;
    EXPECT_FALSE(test::sessionBus().isServiceRegistered(QString::fromLatin1(bus::kProbeService)));
}

INSTANTIATE_TEST_SUITE_P(Layouts, PixlupeOnLayouts, testing::ValuesIn(test::kBothLayouts),
                         test::LayoutName());

// In a Wayland session Pixlupe probes XWayland's screen (the test's X server plays it, one screen
// over two outputs side by side) and takes the ramps from Rampwarden, which holds the outputs':
// the colour after the LUT is that of the output under the pointer. XWayland's own CRTC ramp
// (inverting, from SetUp) reaches no output and is never used.
class PixlupeInWayland : public PixlupeTest
{
protected:
    PixlupeInWayland() : PixlupeTest(test::MonitorLayout::XScreens, {{1600, 600}})
    {
        compositor.addOutput("DP-1", "", 1024, {0, 0, 800, 600});
        compositor.addOutput("HDMI-A-1", "", 256, {800, 0, 800, 600});
        // QT_QPA_PLATFORM as a Wayland desktop sets it for its programs: Pixlupe passes it over.
        session = {{"WAYLAND_DISPLAY", compositor.socketName()},
                   {"XDG_RUNTIME_DIR", compositor.runtimeFolder()},
                   {"XDG_SESSION_TYPE", "wayland"},
                   {"QT_QPA_PLATFORM", "wayland"}};
    }
    void TearDown() override
    {
        tool("dbus-send", {"--session", "--print-reply", "--dest=io.rampello.Rampwarden",
                           "/io/rampello/Rampwarden", "io.rampello.Rampwarden.Quit"});
    }

    test::StandInCompositor compositor;
};

TEST_F(PixlupeInWayland, TheColourAfterTheLutIsThatOfTheOutputUnderThePointer)
{
    // HDMI-A-1 (monitor 2) inverts; DP-1 keeps the compositor's identity.
    const std::string inverting = folder.file("inverting.crv3");
    writeFileAtomically(inverting, test::crv3Text(invertingRamp()));
    // Rampwarden, which it starts, on the platform it chooses for itself.
    std::map<std::string, std::string> loader = environment();
    loader["QT_QPA_PLATFORM"] = "";
    ASSERT_EQ(test::runProgram(test::programPath("Rampstarter"), {"-m2", inverting}, loader, 30s).exitCode, 0);
    ASSERT_TRUE(compositor.waitHeld("DP-1", true));

    x.warpPointer(900, 100);
    const auto probe = start();
    EXPECT_EQ(copied("ctrl+c", "3080C0"), "3080C0") << probe->err();
    EXPECT_EQ(copied("ctrl+alt+c", "CF7F3F"), "CF7F3F") << probe->err();
    x.warpPointer(100, 100);
    EXPECT_EQ(copied("ctrl+alt+c", "3080C0"), "3080C0") << probe->err();
    EXPECT_EQ(quit().type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(probe->waitForExit(30s), 0) << probe->err();
}

TEST_F(PixlupeInWayland, WithoutXWaylandItSaysThereIsNothingToProbe)
{
    session["DISPLAY"] = "";
    const auto result = test::runProgram(program, {}, environment(), 30s);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("Pixlupe: this Wayland session has no XWayland"), std::string::npos) << result.err;
}

TEST_F(PixlupeTest, TerminatedWithTheMagnifierOpenItPutsThePointerSpeedBack)
{
    const auto probe = start();
    press("Tab");
    EXPECT_TRUE(accelerationBecomes(kSlowSpeed)) << probe->err();
    ::kill(probe->pid(), SIGTERM);
    EXPECT_EQ(probe->waitForExit(30s), 0) << probe->err();
    EXPECT_EQ(x.acceleration(), kUserSpeed);
}

TEST_F(PixlupeTest, ASecondProbeLeavesTheFirstAlone)
{
    const auto first = start();
    const auto second = test::runProgram(program, {}, environment(), 30s);
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_EQ(test::serviceProcess(bus::kProbeService, 1s), uint(first->pid()));
    EXPECT_EQ(quit().type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(first->waitForExit(30s), 0);
}

TEST_F(PixlupeTest, WithoutADisplayItSaysSoAndEnds)
{
    const auto result = test::runProgram(
        program, {}, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}}, 30s);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("Pixlupe: no display to probe"), std::string::npos) << result.err;
    EXPECT_FALSE(fileExists(folder.file("Pixlupe.ini")));
}

} // namespace
} // namespace rampello
