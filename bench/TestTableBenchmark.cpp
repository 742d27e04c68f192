// One redraw of a correction tool's test tables (its FillScale without colour management): the
// stripe pair and the drawing of nine 100 x 100 tables and the 50 x 50 table inside the tool.
// First the plain computation and drawing, then the same through the windows, and a point step
// with all of them open, painted before the next step.

#include "cms/TTestImagePanel.h"
#include "cms/TestTableDrawing.h"
#include "cms/TestTableSet.h"
#include "cms/TestTableWindow.h"

#include <QApplication>
#include <QMenu>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using namespace rampello;

// The points a user steps through: every inner point, then the black and white points.
TestTableRequest requestFor(int step)
{
    const int s = step % 258;
    const int CurPoint = s == 256 ? 0 : s == 257 ? 255 : s;
    return {CurPoint, 255, 2.2, 5, TestChannel::Brightness, false, {}};
}

void computeAndDrawTenTables(benchmark::State& state)
{
    std::vector<std::vector<uint32_t>> pictures(9, std::vector<uint32_t>(400 * 300));
    std::vector<uint32_t> inner(200 * 150);
    const ColorTable colorTable;
    int step = 1;
    for (auto _ : state) {
        const auto levels = computeTestTableLevels(requestFor(step++), colorTable);
        drawTestTable({inner.data(), 200, 150, 200}, 50, 50, *levels);
        for (auto& picture : pictures)
            drawTestTable({picture.data(), 400, 300, 400}, 100, 100, *levels);
        benchmark::DoNotOptimize(pictures.back().data());
    }
}
BENCHMARK(computeAndDrawTenTables)->Unit(benchmark::kMicrosecond);

// A tool window with its inner table and the nine table windows open, on the offscreen platform.
struct OpenTables
{
    std::unique_ptr<QWidget> tool;
    std::unique_ptr<QMenu> menu;
    TTestTables windowSlots{};
    std::unique_ptr<TestTableSet> set;

    OpenTables()
    {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        static int argc = 1;
        static char name[] = "bench_test_tables";
        static char* argv[] = {name, nullptr};
        // Left to the end of the process: Qt tears itself down in its own order then.
        if (!QApplication::instance())
            new QApplication(argc, argv);
        tool = std::make_unique<QWidget>();
        tool->resize(800, 600);
        menu = std::make_unique<QMenu>();
        set = std::make_unique<TestTableSet>(tool.get(), menu.get(),
                                             [this]() -> TTestTables& { return windowSlots; });
        set->createInnerTable(tool.get());
        tool->show();
        for (int k = 0; k < kTestTableWindows; ++k)
            set->openTable(k, TestTableOpening{0, {0, 0, 1920, 1080}, {100, 100}, true, true});
        set->redraw(requestFor(1), ColorTable());
        QApplication::processEvents();
    }
};

void fillScaleWithNineWindows(benchmark::State& state)
{
    OpenTables tables;
    const ColorTable colorTable;
    int step = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(tables.set->redraw(requestFor(step++), colorTable));
}
BENCHMARK(fillScaleWithNineWindows)->Unit(benchmark::kMicrosecond);

void pointStepPaintedWithNineWindows(benchmark::State& state)
{
    OpenTables tables;
    const ColorTable colorTable;
    int step = 1;
    for (auto _ : state) {
        tables.set->redraw(requestFor(step++), colorTable);
        // Every window paints its new picture before the next step.
        QApplication::processEvents();
    }
}
BENCHMARK(pointStepPaintedWithNineWindows)->Unit(benchmark::kMicrosecond);

} // namespace
