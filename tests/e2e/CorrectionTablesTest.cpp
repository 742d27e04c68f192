// The correction tool's test tables and pipette in a real Rampello on a real X server: the table
// the tool opens is read back from the screen (the root window's pixels, as the monitor shows
// them) before and after a point step, and the pipette starts and ends a real Pixlupe.

#include "BusNames.h"
#include "ColorSpace.h"
#include "OnXServer.h"
#include "ProgramRun.h"
#include "RunningProgram.h"
#include "SessionBus.h"
#include "XvfbServer.h"
#include "cms/StripePair.h"
#include "correction/TestTableTool.h"

#include <gtest/gtest.h>
// After GoogleTest: Xlib's macros (None) would break its headers.
#include "ScreenCapture.h"

#include <filesystem>
#include <sstream>
#include <thread>

namespace rampello {
namespace {

using namespace std::chrono_literals;
using test::grey;
using test::ScreenCapture;

class CorrectionTablesOnX : public testing::Test
{
protected:
    test::XvfbServer server{{{1024, 768}}};
    test::TemporaryFolder home;
    // A program folder of its own: Pixlupe keeps its settings there.
    test::TemporaryFolder program;

    void SetUp() override
    {
        namespace fs = std::filesystem;
        for (const char* name : {"Rampello", "librampello_window.so", "librampello_correction.so", "Pixlupe"})
            fs::copy_file(test::programPath(name), program.file(name));
        const fs::path colourSpaces = fs::path(test::programPath("Rampello")).parent_path() / "ColorSpaces";
        if (fs::exists(colourSpaces))
            fs::copy(colourSpaces, program.file("ColorSpaces"), fs::copy_options::recursive);
    }

    std::string xdotool(const std::vector<std::string>& arguments) const
    {
        return test::xdotool(server.display(), arguments);
    }
    // The first visible window whose name matches, waiting for it to appear.
    std::string window(const std::string& name) const { return test::visibleWindow(server.display(), name); }
    // X, Y, WIDTH, HEIGHT of a window.
    ScreenRect geometry(const std::string& id) const
    {
        std::istringstream lines(xdotool({"getwindowgeometry", "--shell", id}));
        ScreenRect rect;
        for (std::string line; std::getline(lines, line);) {
            const auto value = [&](const char* key) {
                return std::stoi(line.substr(std::string(key).size()));
            };
            if (line.rfind("X=", 0) == 0)
                rect.left = value("X=");
            else if (line.rfind("Y=", 0) == 0)
                rect.top = value("Y=");
            else if (line.rfind("WIDTH=", 0) == 0)
                rect.width = value("WIDTH=");
            else if (line.rfind("HEIGHT=", 0) == 0)
                rect.height = value("HEIGHT=");
        }
        return rect;
    }
    bool probeRunning() const
    {
        const QDBusReply<bool> owned = test::sessionBus().isServiceRegistered(bus::kProbeService);
        return owned.isValid() && owned.value();
    }
};

// The grey stripe square in the middle of column 4 of a table at the screen's top left corner
// (no window manager, so no frame): row r of the square is X2 on even r, X1 on odd r.
bool showsStripes(const ScreenCapture& screen, int G, const StripePair& pair)
{
    constexpr int kSquare = 50;
    constexpr int kTop = 20 + kSquare; // below the caption row, second row of squares
    constexpr int kColumn4 = 3 * kSquare;
    for (int r = 0; r < kSquare; ++r)
        if (screen.at(kColumn4 + 7, kTop + r) != grey(r % 2 ? pair.roundedX1 : pair.roundedX2))
            return false;
    // Column 3: the solid grey G between G - ΔY and G + ΔY (ΔY 3).
    return screen.at(2 * kSquare + 7, kTop + 7) == grey(G) &&
           screen.at(2 * kSquare + 7, 20 + 7) == grey(G - 3) &&
           screen.at(2 * kSquare + 7, kTop + kSquare + 7) == grey(G + 3);
}

TEST_F(CorrectionTablesOnX, TableOneFollowsThePointOnTheScreenAndThePipetteTogglesPixlupe)
{
    const ColorSpacesLoad spaces = LoadColorSpaces(program.path() + "/");
    const TColorSpace* adobe = nullptr;
    for (const TColorSpace& space : spaces.ColorSpacesArr)
        if (space.Caption == "Adobe RGB")
            adobe = &space;
    ASSERT_TRUE(adobe) << "the default colour space of a new monitor";

    test::RunningProgram rampello(program.file("Rampello"), {}, test::onServer(server, home));
    ASSERT_EQ(test::serviceProcess(bus::kRampelloService, 30s), uint(rampello.pid())) << rampello.err();
    const std::string main = window("^Rampello v");
    ASSERT_FALSE(main.empty()) << rampello.err();
    const ScreenRect mainWindow = geometry(main);
    xdotool({"mousemove", "--window", main, "120", std::to_string(mainWindow.height - 18), "click", "1"});

    // A new monitor opens its tool with table 1, top left on the monitor, at point 128.
    ASSERT_FALSE(window("^Тестовая таблица 1$").empty()) << rampello.err();
    const std::string tool = window(" \\| ");
    ASSERT_FALSE(tool.empty()) << rampello.err();
    const StripePair at128 = computeStripePair(128, adobe->GraphGamma[128], StripeParameters{});
    ASSERT_TRUE(test::captureWhen(
        server.display(), [&](const ScreenCapture& screen) { return showsStripes(screen, 128, at128); }))
        << "X1 " << at128.roundedX1 << ", X2 " << at128.roundedX2 << "\n"
        << rampello.err();

    std::this_thread::sleep_for(500ms); // the brightness channel is selected 100 ms after showing
    xdotool({"windowfocus", "--sync", tool});
    xdotool({"key", "--clearmodifiers", "period"});
    const StripePair at129 = computeStripePair(129, adobe->GraphGamma[129], StripeParameters{});
    EXPECT_TRUE(test::captureWhen(
        server.display(), [&](const ScreenCapture& screen) { return showsStripes(screen, 129, at129); }))
        << "X1 " << at129.roundedX1 << ", X2 " << at129.roundedX2 << "\n"
        << rampello.err();

    // "I" starts Pixlupe beside the tool; "I" again ends it through its Quit().
    xdotool({"key", "--clearmodifiers", "i"});
    ASSERT_NE(test::serviceProcess(bus::kProbeService, 30s), 0u) << rampello.err();
    const std::string probe = window("^Pixlupe$");
    ASSERT_FALSE(probe.empty());
    const ScreenRect probeWindow = geometry(probe);
    const ScreenPoint expected = probePosition(geometry(tool), {0, 0, 1024, 768});
    EXPECT_EQ(probeWindow.left, expected.x);
    EXPECT_EQ(probeWindow.top, expected.y);

    xdotool({"windowfocus", "--sync", tool});
    xdotool({"key", "--clearmodifiers", "i"});
    EXPECT_TRUE(test::processEventsUntil([&] { return !probeRunning(); }, 30s)) << "Pixlupe did not end";
}

} // namespace
} // namespace rampello
