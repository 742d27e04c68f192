// The toolset against a real wlroots compositor: sway, headless. Its gamma manager is there, and
// its headless outputs take no ramp, so every control is refused: the programs must find the
// manager, say the refusal in their own words and never hang. sway refuses to run as root: as
// root the case runs it as a system user of its own, made here when missing.

#include "LoaderTestText.h"
#include "ProgramRun.h"
#include "RunningProgram.h"
#include "SimulatedDisplays.h"
#include "WaylandDisplayGamma.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <thread>
#include <unistd.h>

namespace rampello {
namespace {

using namespace std::chrono_literals;

// Runs the toolset against sway started headless in a private runtime folder, with two configured
// outputs. The fixture starts sway, waits for its Wayland socket and points this process's
// environment at it. environment() gives the programs under test the same session. The first case
// checks that Rampwarden and Rampstarter report sway's refusal of gamma control and return in
// time. The second checks that the output under a layout point comes from the places sway reports.
constexpr char kSway[] = "/usr/bin/sway";
constexpr char kSwayUser[] = "rampello-sway";

class SwayHeadless : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!std::filesystem::exists(kSway))
            GTEST_SKIP() << "sway is not installed (scripts/install-deps installs it)";
        std::vector<std::string> command{kSway};
        // As root, sway runs as a system user, created with useradd if it is missing. The runtime
        // folder is given to that user, and setpriv switches the user and group ids and drops
        // supplementary groups. If no user can be made or the folder cannot be given to it, the
        // case is skipped instead of failing.
        if (::geteuid() == 0) {
            const passwd* user = ::getpwnam(kSwayUser);
            if (!user) {
                test::runProgram("/usr/sbin/useradd",
                                 {"--system", "--no-create-home", "--shell", "/usr/sbin/nologin", kSwayUser});
                user = ::getpwnam(kSwayUser);
            }
            if (!user)
                GTEST_SKIP() << "sway does not run as root, and no user \"" << kSwayUser
                             << "\" could be made";
            if (::chown(runtime.path().c_str(), user->pw_uid, user->pw_gid) != 0)
                GTEST_SKIP() << "the runtime folder cannot be given to \"" << kSwayUser << "\"";
            command = {"/usr/bin/setpriv", "--reuid=" + std::to_string(user->pw_uid),
                       "--regid=" + std::to_string(user->pw_gid), "--clear-groups", kSway};
        }
        // The runtime folder becomes owner-only (0700), the mode a Wayland runtime directory
        // needs.
        std::filesystem::permissions(runtime.path(), std::filesystem::perms::owner_all);
        // Two outputs side by side, the second smaller, at places sway tells only through xdg-output.
        writeFileAtomically(runtime.file("sway.conf"), "output HEADLESS-1 resolution 800x600 position 0 0\n"
                                                       "output HEADLESS-2 resolution 640x480 position 800 0\n");
        // The config file is written by this process, which may be root, so it is made readable by
        // all for a sway running as another user.
        std::filesystem::permissions(runtime.file("sway.conf"), std::filesystem::perms::owner_read |
                                                                    std::filesystem::perms::group_read |
                                                                    std::filesystem::perms::others_read);
        command.insert(command.end(), {"-c", runtime.file("sway.conf")});
        // The environment asks for the headless backend with two outputs, no input devices and the
        // software pixman renderer. DISPLAY and WAYLAND_DISPLAY are blanked so sway attaches to no
        // outer session.
        sway = std::make_unique<test::RunningProgram>(
            command.front(), std::vector<std::string>(command.begin() + 1, command.end()),
            std::map<std::string, std::string>{{"XDG_RUNTIME_DIR", runtime.path()},
                                               {"WLR_BACKENDS", "headless"},
                                               {"WLR_HEADLESS_OUTPUTS", "2"},
                                               {"WLR_LIBINPUT_NO_DEVICES", "1"},
                                               {"WLR_RENDERER", "pixman"},
                                               {"HOME", runtime.path()},
                                               {"DISPLAY", ""},
                                               {"WAYLAND_DISPLAY", ""}});
        // Polls up to 400 times at 25 ms, about 10 s, for sway's socket. A match is a socket named
        // "wayland-*" and not its ".lock" companion file.
        for (int i = 0; i < 400 && socket.empty(); ++i) {
            for (const auto& entry : std::filesystem::directory_iterator(runtime.path()))
                if (entry.path().filename().string().starts_with("wayland-") &&
                    entry.path().extension() != ".lock" && entry.is_socket())
                    socket = entry.path().filename().string();
            if (socket.empty())
                std::this_thread::sleep_for(25ms);
        }
        // On failure, sway's stderr shows why it did not start.
        ASSERT_FALSE(socket.empty()) << "sway did not start:\n" << sway->err();
        ::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
        ::setenv("WAYLAND_DISPLAY", socket.c_str(), 1);
        // The curve handed to Rampstarter in the first case.
        writeFileAtomically(curve, test::crv3Text(test::sampleRamp(1)));
    }

    // Sends Quit to Rampwarden's bus name, because the first case leaves Rampwarden running. The
    // result of dbus-send is ignored, so this does no harm when nothing owns the name.
    void TearDown() override
    {
        test::runProgram("/usr/bin/dbus-send", {"--session", "--dest=io.rampello.Rampwarden",
                                                "/io/rampello/Rampwarden", "io.rampello.Rampwarden.Quit"});
    }

    // The session for the programs under test: sway's socket and runtime folder, and a Wayland
    // session type. DISPLAY, RAMPELLO_DISPLAYS and QT_QPA_PLATFORM are blanked so no X server or
    // simulated displays are used. Settings and data go to the private home folder.
    std::map<std::string, std::string> environment() const
    {
        return {{"WAYLAND_DISPLAY", socket},
                {"XDG_RUNTIME_DIR", runtime.path()},
                {"XDG_SESSION_TYPE", "wayland"},
                {"DISPLAY", ""},
                {"RAMPELLO_DISPLAYS", ""},
                {"QT_QPA_PLATFORM", ""},
                {"XDG_CONFIG_HOME", home.file("config")},
                {"XDG_DATA_HOME", home.file("data")}};
    }

    test::TemporaryFolder runtime;
    test::TemporaryFolder home;
    // Must stay declared after home, because members are initialised in declaration order and this
    // uses home.
    std::string curve = home.file("curve.crv3");
    std::unique_ptr<test::RunningProgram> sway;
    std::string socket;
};

TEST_F(SwayHeadless, ManagerIsFoundAndTheRefusalIsSaidInOurWordsWithoutHanging)
{
    // sway offers the gamma manager even though its outputs will refuse control.
    EXPECT_EQ(askWaylandGammaOffer(), WaylandGammaOffer::Offered);

    test::RunningProgram rampwarden(test::programPath("Rampwarden"), {"/t200"}, environment());
    // Waits up to about 10 s for the refusal to appear on Rampwarden's stderr.
    for (int i = 0; i < 400 && rampwarden.err().find("refuses a gamma control") == std::string::npos; ++i)
        std::this_thread::sleep_for(25ms);
    EXPECT_NE(rampwarden.err().find("Rampwarden: the compositor refuses a gamma control of the output \""),
              std::string::npos)
        << rampwarden.err();
    EXPECT_NE(rampwarden.err().find("or the output cannot take a gamma ramp"), std::string::npos);

    // Rampstarter reaches the output through Rampwarden and is told no, in time.
    const test::ProgramResult run =
        test::runProgram(test::programPath("Rampstarter"), {"-m1", curve}, environment(), 30s);
    // Rampstarter exits with 0 even when the write is refused; the refusal appears only in its
    // output.
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "Monitor: 1\nLUT-file for monitor 1: " + curve +
                           "\nThe LUT of monitor 1 was not written (error " + std::to_string(EBUSY) + ")!\n");
    // The refusal does not end Rampwarden; it is still running 100 ms later.
    EXPECT_FALSE(rampwarden.waitForExit(100ms));
}

// Pixlupe's question in a Wayland session: which output shows a point of the layout.
TEST_F(SwayHeadless, TheOutputUnderAPointIsFoundFromThePlacesSwayTells)
{
    const std::unique_ptr<DisplayGamma> display = openWaylandDisplayGamma();
    ASSERT_TRUE(display);
    // The layout is sway's once both outputs are configured.
    for (int i = 0; i < 200 && !display->MonitorAt(1000, 10); ++i)
        std::this_thread::sleep_for(25ms);
    struct Case
    {
        int x;
        int y;
        const char* output; // null: none
    };
    // HEADLESS-1 covers x 0 to 799 and y 0 to 599; HEADLESS-2 covers x 800 to 1439 and y 0 to 479.
    // So (799, 599) and (1439, 479) are the last pixels of each output. (1000, 500) lies below the
    // smaller output, and (1440, 10) lies past the right edge.
    for (const Case& c : {Case{0, 0, "HEADLESS-1"}, Case{799, 599, "HEADLESS-1"}, Case{800, 0, "HEADLESS-2"},
                          Case{1439, 479, "HEADLESS-2"}, Case{1000, 500, nullptr}, Case{1440, 10, nullptr}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        const std::optional<DisplayDevice> shown = display->MonitorAt(c.x, c.y);
        if (c.output) {
            ASSERT_TRUE(shown);
            EXPECT_EQ(shown->DeviceName, c.output);
        } else {
            // GoogleTest evaluates the streamed name only when the expectation fails, that is,
            // only when an output was found.
            EXPECT_FALSE(shown) << shown->DeviceName;
        }
    }
}

} // namespace
} // namespace rampello
