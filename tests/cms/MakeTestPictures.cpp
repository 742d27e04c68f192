// Makes the free test pictures shipped in the program folder's "External_Tests": a grey ramp, a
// near-black and near-white step chart, and a 16-bit RGB picture carrying an sRGB profile made by
// the colour engine. The files are written byte by byte (zlib at level 9), so the same tool makes
// the same files. Usage: make_test_pictures <folder>
#include "TestPngs.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <string>

using namespace rampello::test;

namespace {

bool save(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    return bool(out.flush());
}

// 256 grey levels from black at the left to white at the right, 4 pixels each.
std::string greyRamp()
{
    std::string row;
    for (int x = 0; x < 1024; ++x)
        row += char(x / 4);
    return pngPicture(1024, std::vector<std::string>(96, row), 8, 0);
}

// Two rows of 16 patches: levels 0..15 above and 240..255 below, each patch with a 2-pixel
// border of the row's end level so that neighbouring levels can be told apart.
std::string stepChart()
{
    constexpr int patch = 48;
    constexpr int width = 16 * patch;
    std::vector<std::string> rows;
    for (int band = 0; band < 2; ++band)
        for (int y = 0; y < patch; ++y) {
            std::string row;
            for (int x = 0; x < width; ++x) {
                const int index = x / patch;
                const int level = band == 0 ? index : 240 + index;
                const bool border = x % patch < 2 || y < 2;
                const char value = char(border ? (band == 0 ? 0 : 255) : level);
                row += std::string(3, value);
            }
            rows.push_back(row);
        }
    return pngPicture(width, rows, 8, 2);
}

// Smooth 16-bit ramps of red, green, blue and grey, in sRGB with its profile inside.
std::string deepRgb()
{
    const std::string profile = profileBytes(cmsCreate_sRGBProfile());
    return rgbPng(
        512, 128, 16,
        [](uint32_t x, uint32_t y) {
            const auto level = uint16_t(x * 65535 / 511);
            switch (y / 32) {
            case 0:
                return std::array<uint16_t, 3>{level, 0, 0};
            case 1:
                return std::array<uint16_t, 3>{0, level, 0};
            case 2:
                return std::array<uint16_t, 3>{0, 0, level};
            default:
                return std::array<uint16_t, 3>{level, level, level};
            }
        },
        iccpChunk(profile, "sRGB"));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    const bool saved = save(folder + "F1 grey ramp.png", greyRamp()) &&
                       save(folder + "F2 near black and near white.png", stepChart()) &&
                       save(folder + "F3 16-bit RGB with sRGB profile.png", deepRgb());
    if (!saved)
        std::fprintf(stderr, "cannot write the pictures into %s\n", folder.c_str());
    return saved ? 0 : 1;
}
