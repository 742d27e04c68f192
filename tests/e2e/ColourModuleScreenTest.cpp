// The colour module in a real Rampello on a real X server: with the module on and a device link
// in transformation 1, test table 1 on the screen (the root window's pixels, read back from the
// server) shows the drawing as the link converts it.

#include "BusNames.h"
#include "ColorSpace.h"
#include "OnXServer.h"
#include "ProgramRun.h"
#include "RunningProgram.h"
#include "SessionBus.h"
#include "XvfbServer.h"
#include "cms/ColourTransforms.h"
#include "cms/ProfileCache.h"
#include "cms/StripePair.h"

#include "../cms/TestProfiles.h"

#include <gtest/gtest.h>
// After GoogleTest: Xlib's macros (None) would break its headers.
#include "ScreenCapture.h"

#include <filesystem>
#include <fstream>

namespace rampello {
namespace {

using namespace std::chrono_literals;
using test::ScreenCapture;

// The colour the link gives a pixel, from the engine directly.
uint32_t throughLink(cmsHTRANSFORM link, int red, int green, int blue)
{
    const uint8_t in[3] = {uint8_t(red), uint8_t(green), uint8_t(blue)};
    uint8_t out[3] = {};
    cmsDoTransform(link, in, out, 1);
    return uint32_t(out[0]) << 16 | uint32_t(out[1]) << 8 | out[2];
}

TEST(ColourModuleOnX, TableOneOnTheScreenIsTheDrawingThroughTheDeviceLink)
{
    namespace fs = std::filesystem;
    test::XvfbServer server{{{1024, 768}}};
    test::TemporaryFolder home;
    test::TemporaryFolder program;
    for (const char* name : {"Rampello", "librampello_window.so", "librampello_correction.so"})
        fs::copy_file(test::programPath(name), program.file(name));
    const fs::path colourSpaces = fs::path(test::programPath("Rampello")).parent_path() / "ColorSpaces";
    if (fs::exists(colourSpaces))
        fs::copy(colourSpaces, program.file("ColorSpaces"), fs::copy_options::recursive);
    const std::string link = home.file("link to 2.6.icc");
    ASSERT_TRUE(test::makeDeviceLink(link, 2.6));
    const std::string settings = home.file("data") + "/Vortanov/Rampello";
    fs::create_directories(settings);
    std::ofstream(settings + "/Rampello.ini")
        << "[CMM]\r\nUseCMM_0=1\r\nUseTransform1_0=1\r\nUseTransform2_0=0\r\n"
        << "inProfileFilename1_0=" << link << "\r\n";

    const ColorSpacesLoad spaces = LoadColorSpaces(program.path() + "/");
    const TColorSpace* adobe = nullptr;
    for (const TColorSpace& space : spaces.ColorSpacesArr)
        if (space.Caption == "Adobe RGB")
            adobe = &space;
    ASSERT_TRUE(adobe);

    // What the table should show: the grey looked up in the link's colour table, its stripes, and
    // every level through the link.
    ProfileCache cache;
    std::vector<CmsNote> notes;
    const std::optional<ColorTable> table =
        GenerateColorTable({{cache.open(link), nullptr, {}}}, &cache, notes);
    ASSERT_TRUE(table);
    const int G = table->GetColorCMM(128);
    ASSERT_NE(G, 128);
    const StripePair pair = computeStripePair(G, adobe->GraphGamma[128], StripeParameters{});
    LcmsProfile linkProfile(cmsOpenProfileFromFile(link.c_str(), "r"));
    LcmsTransform transform(
        cmsCreateTransform(linkProfile.get(), TYPE_RGB_8, nullptr, TYPE_RGB_8, 0, cmsFLAGS_NOOPTIMIZE));
    const auto grey = [&](int level) { return throughLink(transform.get(), level, level, level); };

    test::RunningProgram rampello(program.file("Rampello"), {}, test::onServer(server, home));
    ASSERT_EQ(test::serviceProcess(bus::kRampelloService, 30s), uint(rampello.pid())) << rampello.err();
    const std::string main = test::visibleWindow(server.display(), "^Rampello v");
    ASSERT_FALSE(main.empty()) << rampello.err();
    std::istringstream shell(test::xdotool(server.display(), {"getwindowgeometry", "--shell", main}));
    int height = 0;
    for (std::string line; std::getline(shell, line);)
        if (line.rfind("HEIGHT=", 0) == 0)
            height = std::stoi(line.substr(7));
    test::xdotool(server.display(),
                  {"mousemove", "--window", main, "120", std::to_string(height - 18), "click", "1"});
    ASSERT_FALSE(test::visibleWindow(server.display(), "^Тестовая таблица 1$").empty()) << rampello.err();

    constexpr int kSquare = 50;
    constexpr int kTop = 20 + kSquare;
    const auto converted = [&](const ScreenCapture& screen) {
        for (int r = 0; r < kSquare; ++r)
            if (screen.at(3 * kSquare + 7, kTop + r) != grey(r % 2 ? pair.roundedX1 : pair.roundedX2))
                return false;
        return screen.at(2 * kSquare + 7, kTop + 7) == grey(G) &&
               screen.at(2 * kSquare + 7, 20 + 7) == grey(G - 3) &&
               screen.at(2 * kSquare + 7, kTop + kSquare + 7) == grey(G + 3);
    };
    EXPECT_TRUE(test::captureWhen(server.display(), converted))
        << "G " << G << ", X1 " << pair.roundedX1 << ", X2 " << pair.roundedX2 << "\n"
        << rampello.err();
}

} // namespace
} // namespace rampello
