// External test pictures in a real Rampello on a real X server: F1 in the correction tool opens
// the picture's viewer below the tool, and with the colour module on and a device link in
// transformation 1 the screen (the root window's pixels, read back from the server) shows the
// picture as the link converts it; F1 again closes the viewer; closing the tool closes every
// viewer it opened.

#include "BusNames.h"
#include "OnXServer.h"
#include "ProgramRun.h"
#include "RunningProgram.h"
#include "SessionBus.h"
#include "XvfbServer.h"
#include "cms/LcmsHandles.h"

#include "../cms/TestPngs.h"
#include "../cms/TestProfiles.h"

#include <gtest/gtest.h>
// After GoogleTest: Xlib's macros (None) would break its headers.
#include "ScreenCapture.h"

#include <X11/Xatom.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

namespace rampello {
namespace {

using namespace std::chrono_literals;

// Checks the correction tool's external test pictures in a real Rampello on an Xvfb server. Copies
// of the program and its two libraries sit in a temporary folder beside External_Tests with two
// generated PNGs. A settings file puts a device link in transformation 1. pictureLevel gives each
// picture pixel, and throughLink gives the colour the link should turn it into. The test reads the
// screen under the viewer and compares sampled pixels with throughLink. It drives windows with
// xdotool and closes the tool with a WM_DELETE_WINDOW message.
constexpr int kWidth = 64;
constexpr int kHeight = 40;

std::array<uint16_t, 3> pictureLevel(uint32_t x, uint32_t y)
{
    // Levels are 16-bit with the 8-bit value in the high byte. Red is x·4, up to 252 for x = 63,
    // green is y·6, up to 234 for y = 39, and blue is 200. So pixel (10, 10) is 40, 60, 200.
    return {uint16_t((x * 4) << 8), uint16_t((y * 6) << 8), uint16_t(200 << 8)};
}

uint32_t throughLink(cmsHTRANSFORM link, uint32_t x, uint32_t y)
{
    const std::array<uint16_t, 3> level = pictureLevel(x, y);
    // The transform takes 8-bit RGB, so only the high bytes go in.
    const uint8_t in[3] = {uint8_t(level[0] >> 8), uint8_t(level[1] >> 8), uint8_t(level[2] >> 8)};
    uint8_t out[3] = {};
    cmsDoTransform(link, in, out, 1);
    // Packs as 0xRRGGBB, the form the screen check compares against.
    return uint32_t(out[0]) << 16 | uint32_t(out[1]) << 8 | out[2];
}

std::map<std::string, int> geometryOf(const std::string& display, const std::string& window)
{
    // Reads the KEY=VALUE lines of xdotool's --shell output, skipping the line that starts with
    // WINDOW. A missing key later reads as 0 through operator[].
    std::map<std::string, int> fields;
    std::istringstream geometry(test::xdotool(display, {"getwindowgeometry", "--shell", window}));
    for (std::string line; std::getline(geometry, line);)
        if (const size_t equals = line.find('='); equals != std::string::npos && line.rfind("WINDOW", 0) != 0)
            fields[line.substr(0, equals)] = std::stoi(line.substr(equals + 1));
    return fields;
}

// Asks a window to close as a window manager's close box does (WM_DELETE_WINDOW).
void askToClose(const std::string& display, const std::string& window)
{
    std::unique_ptr<Display, int (*)(Display*)> connection(XOpenDisplay(display.c_str()), XCloseDisplay);
    ASSERT_TRUE(connection);
    XEvent event{};
    event.xclient.type = ClientMessage;
    // xdotool prints window ids in decimal, hence stoul.
    event.xclient.window = Window(std::stoul(window));
    event.xclient.message_type = XInternAtom(connection.get(), "WM_PROTOCOLS", False);
    // Format 32 is required for the atom and time to be carried in data.l.
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(connection.get(), "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(connection.get(), event.xclient.window, False, NoEventMask, &event);
    XFlush(connection.get());
}

// Whether no visible window matches, waiting up to 10 s for the last to go.
bool goneWithin(const std::string& display, const std::string& name)
{
    // Up to 100 searches 100 ms apart. An empty xdotool output means no visible window matches.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const test::ProgramResult found = test::runProgram("/usr/bin/xdotool", {"search", "--onlyvisible", "--name", name},
                                                           {{"DISPLAY", display}}, 20s);
        if (found.out.empty())
            return true;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

TEST(TestPicturesOnX, F1ShowsThePictureThroughTheDeviceLinkBelowTheToolAndClosesAgain)
{
    namespace fs = std::filesystem;
    test::XvfbServer server{{{1280, 1024}}};
    const std::string display = server.display();
    test::TemporaryFolder home;
    test::TemporaryFolder program;
    // The program and its libraries are copied into a fresh folder, so External_Tests holds only
    // this test's two pictures.
    for (const char* name : {"Rampello", "librampello_window.so", "librampello_correction.so"})
        fs::copy_file(test::programPath(name), program.file(name));
    fs::create_directories(program.file("External_Tests"));
    test::writeBytes(program.file("External_Tests/F1 e2e.png"), test::rgbPng(kWidth, kHeight, 8, pictureLevel));
    test::writeBytes(program.file("External_Tests/F2 e2e.png"), test::rgbPng(8, 8, 8, pictureLevel));
    const std::string link = home.file("link to 2.6.icc");
    ASSERT_TRUE(test::makeDeviceLink(link, 2.6));
    const std::string settings = home.file("data") + "/Vortanov/Rampello";
    fs::create_directories(settings);
    // Turns the colour module on with transformation 1 using the link and transformation 2 off,
    // with CRLF line ends.
    std::ofstream(settings + "/Rampello.ini")
        << "[CMM]\r\nUseCMM_0=1\r\nUseTransform1_0=1\r\nUseTransform2_0=0\r\npriorInnerProfile1_0=0\r\n"
        << "inProfileFilename1_0=" << link << "\r\n";
    LcmsProfile linkProfile(cmsOpenProfileFromFile(link.c_str(), "r"));
    // A transform built from the link profile alone, with no output profile, so every expected
    // colour comes from the link.
    LcmsTransform transform(
        cmsCreateTransform(linkProfile.get(), TYPE_RGB_8, nullptr, TYPE_RGB_8, 0, cmsFLAGS_NOOPTIMIZE));
    // 0x28, 0x3c and 200 are pixel (10, 10) unchanged. If the link left it as is, the screen check
    // would pass without any conversion.
    ASSERT_NE(throughLink(transform.get(), 10, 10), 0x28 << 16 | 0x3c << 8 | 200) << "the link changes the picture";

    test::RunningProgram rampello(program.file("Rampello"), {}, test::onServer(server, home));
    // Waits until Rampello owns its bus name, and checks that the owner is the process started
    // here.
    ASSERT_EQ(test::serviceProcess(bus::kRampelloService, 30s), uint(rampello.pid())) << rampello.err();
    const std::string main = test::visibleWindow(display, "^Rampello v");
    ASSERT_FALSE(main.empty()) << rampello.err();
    test::xdotool(display, {"mousemove", "--window", main, "120",
                            std::to_string(geometryOf(display, main)["HEIGHT"] - 18), "click", "1"});
    const std::string tool = test::visibleWindow(display, " \\| X screen 0$");
    ASSERT_FALSE(tool.empty()) << rampello.err();

    // Focuses the tool, waiting until it has focus, before each key. This is because an open
    // viewer may hold the focus.
    const auto key = [&](const char* name) {
        test::xdotool(display, {"windowfocus", "--sync", tool});
        test::xdotool(display, {"key", name});
    };
    key("F1");
    const std::string viewer = test::visibleWindow(display, "^F1 e2e\\.png$");
    ASSERT_FALSE(viewer.empty()) << rampello.err();
    std::map<std::string, int> toolPlace = geometryOf(display, tool);
    std::map<std::string, int> viewerPlace = geometryOf(display, viewer);
    // The viewer sits right below the tool, at the same X and at the tool's Y plus its height, and
    // is as wide as the 64-pixel picture.
    EXPECT_EQ(viewerPlace["X"], toolPlace["X"]);
    EXPECT_EQ(viewerPlace["Y"], toolPlace["Y"] + toolPlace["HEIGHT"]);
    EXPECT_EQ(viewerPlace["WIDTH"], kWidth);

    const int left = viewerPlace["X"];
    const int top = viewerPlace["Y"];
    std::string mismatch;
    // Samples every third pixel of the picture's left half, 11 columns by 14 rows. On the first
    // mismatch it records both colours in hex and returns false.
    const auto converted = [&](const test::ScreenCapture& screen) {
        for (uint32_t y = 0; y < kHeight; y += 3)
            for (uint32_t x = 0; x < kWidth / 2; x += 3)
                if (const uint32_t seen = screen.at(left + int(x), top + int(y));
                    seen != throughLink(transform.get(), x, y)) {
                    std::ostringstream text;
                    text << std::hex << "at " << x << "," << y << " the screen shows " << seen << ", the link gives "
                         << throughLink(transform.get(), x, y);
                    mismatch = text.str();
                    return false;
                }
        return true;
    };
    std::system(("import -window root -display " + display + " /tmp/pic-e2e.png").c_str());
    EXPECT_TRUE(test::captureWhen(display, converted)) << mismatch << "\n" << rampello.err();

    key("F1");
    EXPECT_TRUE(goneWithin(display, "^F1 e2e\\.png$")) << "F1 again closes the viewer";

    // Reopens the first viewer, then opens a second one while the first stays. This way closing
    // the tool must close both.
    key("F1");
    ASSERT_FALSE(test::visibleWindow(display, "^F1 e2e\\.png$").empty());
    key("F2");
    ASSERT_FALSE(test::visibleWindow(display, "^F1 e2e\\.png$").empty());
    ASSERT_FALSE(test::visibleWindow(display, "^F2 e2e\\.png$").empty());
    askToClose(display, tool);
    EXPECT_TRUE(goneWithin(display, " \\| X screen 0$")) << rampello.err();
    EXPECT_TRUE(goneWithin(display, "^F1 e2e\\.png$"));
    EXPECT_TRUE(goneWithin(display, "^F2 e2e\\.png$"));
}

} // namespace
} // namespace rampello
