// A point step of a correction tool's test tables with the colour module on: nine 100 x 100
// table windows and the 50 x 50 table inside the tool, a chain of two transforms without
// optimisation (flags $100: sRGB to a display profile, then that display to a display of
// gamma 2.4), from the step to the converted tables: the colour table, the stripe pair, the
// drawing and the conversion. The same step with the module off gives the ratio.

#include "cms/ColourModule.h"
#include "cms/TTestImagePanel.h"
#include "cms/TestTableSet.h"
#include "cms/TestTableWindow.h"

#include "../tests/cms/TestProfiles.h"
#include "ProgramRun.h"

#include <QApplication>
#include <QMenu>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

using namespace rampello;

TestTableRequest requestFor(int step)
{
    const int s = step % 258;
    const int CurPoint = s == 256 ? 0 : s == 257 ? 255 : s;
    return {CurPoint, 255, 2.2, 5, TestChannel::Brightness, false, {}};
}

struct ModuleTables
{
    test::TemporaryFolder folder;
    std::unique_ptr<QWidget> tool;
    std::unique_ptr<QMenu> menu;
    TTestTables windowSlots{};
    std::unique_ptr<TestTableSet> set;
    ColourModule module;
    TCMM cmm;

    explicit ModuleTables(bool moduleOn)
    {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        static int argc = 1;
        static char name[] = "bench_colour_module";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance())
            new QApplication(argc, argv);
        test::makeSrgbProfile(folder.file("srgb.icc"));
        test::makeDisplayProfile(folder.file("display.icc"), 1.8);
        test::makeDisplayProfile(folder.file("display 2.4.icc"), 2.4);
        cmm.UseCMM = moduleOn;
        cmm.UseTransform1 = true;
        cmm.UseTransform2 = true;
        cmm.systemProfile1 = cmm.systemProfile2 = false;
        cmm.inProfileFilename1 = folder.file("srgb.icc");
        cmm.outProfileFilename1 = folder.file("display.icc");
        cmm.inProfileFilename2 = folder.file("display.icc");
        cmm.outProfileFilename2 = folder.file("display 2.4.icc");
        cmm.transformFlags1 = cmm.transformFlags2 = 0x100;

        tool = std::make_unique<QWidget>();
        tool->resize(800, 600);
        menu = std::make_unique<QMenu>();
        set = std::make_unique<TestTableSet>(tool.get(), menu.get(),
                                             [this]() -> TTestTables& { return windowSlots; });
        set->createInnerTable(tool.get());
        tool->show();
        for (int k = 0; k < kTestTableWindows; ++k)
            set->openTable(k, TestTableOpening{0, {0, 0, 1920, 1080}, {100, 100}, true, true});
        step(1);
        QApplication::processEvents();
    }

    // What the tool's FillScale does for one step, the message boxes left out.
    void step(int point)
    {
        std::vector<CmsNote> notes;
        const ColorTable colorTable = module.GenerateColorTable(cmm, "", notes);
        set->redraw(requestFor(point), colorTable);
        if (!cmm.UseCMM)
            return;
        const OpenedProfiles profiles = module.getProfilesFromFiles(cmm, "");
        set->convertTables(
            [&](QImage& picture) {
                const PixelView view{reinterpret_cast<uint32_t*>(picture.bits()), picture.width(),
                                     picture.height(), picture.bytesPerLine() / 4};
                return module.convertPicture(view, profiles.steps, notes);
            },
            true);
    }
};

void pointStepModuleOn(benchmark::State& state)
{
    ModuleTables tables(true);
    int point = 1;
    for (auto _ : state)
        tables.step(point++);
}
BENCHMARK(pointStepModuleOn)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

void pointStepModuleOff(benchmark::State& state)
{
    ModuleTables tables(false);
    int point = 1;
    for (auto _ : state)
        tables.step(point++);
}
BENCHMARK(pointStepModuleOff)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// The same chain built again at every step, as without the cache: what the cache saves.
void pointStepModuleOnUncached(benchmark::State& state)
{
    ModuleTables tables(true);
    int point = 1;
    for (auto _ : state) {
        tables.module.cache().clear();
        tables.step(point++);
    }
}
BENCHMARK(pointStepModuleOnUncached)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

} // namespace
