// External test pictures of 24 megapixels (6000 x 4000, 8-bit RGB PNG) through the colour module
// (sRGB to a display of gamma 1.8): what a test-table redraw, so every point step, costs with four
// such pictures open (each asks whether its file, the settings or a profile changed, and nothing
// else), the first showing of one picture (decoding, transform, 8 bits for the screen), and its
// showing again after a setting changed (the transform alone).

#include "cms/ProfileCache.h"
#include "cms/TestPicture.h"

#include "../tests/cms/TestProfiles.h"
#include "ProgramRun.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

using namespace rampello;

struct Pictures
{
    test::TemporaryFolder folder;
    std::string srgb = folder.file("sRGB.icc");
    std::string display = folder.file("display.icc");
    std::array<std::string, 4> paths;
    TCMM cmm;
    ProfileCache cache;
    bool made = false;

    Pictures()
    {
        if (!test::makeSrgbProfile(srgb) || !test::makeDisplayProfile(display))
            return;
        FreeImageBitmap bitmap(FreeImage_Allocate(6000, 4000, 24));
        if (!bitmap)
            return;
        for (unsigned y = 0; y < 4000; ++y) {
            BYTE* row = FreeImage_GetScanLine(bitmap.get(), int(y));
            for (unsigned x = 0; x < 6000; ++x, row += 3) {
                row[FI_RGBA_RED] = BYTE(x * 255 / 5999);
                row[FI_RGBA_GREEN] = BYTE(y * 255 / 3999);
                row[FI_RGBA_BLUE] = BYTE((x + y) & 0xff);
            }
        }
        for (std::size_t i = 0; i < paths.size(); ++i) {
            paths[i] = folder.file("F" + std::to_string(i + 1) + " large.png");
            if (!FreeImage_Save(FIF_PNG, bitmap.get(), paths[i].c_str(), PNG_Z_BEST_SPEED))
                return;
        }
        cmm.UseCMM = true;
        cmm.UseTransform1 = true;
        cmm.inProfileFilename1 = srgb;
        cmm.outProfileFilename1 = display;
        cmm.systemProfile1 = false;
        cmm.priorInnerProfile1 = false;
        made = true;
    }
};

Pictures& pictures()
{
    static Pictures shared;
    return shared;
}

void redrawWithFourPicturesOpen(benchmark::State& state)
{
    Pictures& shared = pictures();
    std::vector<std::unique_ptr<TestPicture>> open;
    for (const std::string& path : shared.paths) {
        open.push_back(std::make_unique<TestPicture>(path));
        if (!shared.made || !open.back()->LoadImageCMS(shared.cmm, "", shared.cache) ||
            !open.back()->showing().isUseCMS) {
            state.SkipWithError("the pictures could not be made or shown");
            return;
        }
    }
    for (auto _ : state)
        for (const auto& picture : open)
            benchmark::DoNotOptimize(picture->LoadImageCMS(shared.cmm, "", shared.cache));
}
BENCHMARK(redrawWithFourPicturesOpen)->Unit(benchmark::kMicrosecond);

void firstShowingOfOnePicture(benchmark::State& state)
{
    Pictures& shared = pictures();
    if (!shared.made) {
        state.SkipWithError("the pictures could not be made");
        return;
    }
    for (auto _ : state) {
        TestPicture picture(shared.paths[0]);
        benchmark::DoNotOptimize(picture.LoadImageCMS(shared.cmm, "", shared.cache));
    }
}
BENCHMARK(firstShowingOfOnePicture)->Unit(benchmark::kMillisecond)->Iterations(3);

void showingAgainAfterASettingChanged(benchmark::State& state)
{
    Pictures& shared = pictures();
    TestPicture picture(shared.paths[0]);
    if (!shared.made || !picture.LoadImageCMS(shared.cmm, "", shared.cache)) {
        state.SkipWithError("the picture could not be made or shown");
        return;
    }
    TCMM cmm = shared.cmm;
    for (auto _ : state) {
        cmm.renderingMode1 = cmm.renderingMode1 == 0 ? 1 : 0;
        benchmark::DoNotOptimize(picture.LoadImageCMS(cmm, "", shared.cache));
    }
}
BENCHMARK(showingAgainAfterASettingChanged)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
