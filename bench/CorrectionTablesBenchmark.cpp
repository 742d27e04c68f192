// The correction window's test tables on a real X server (Xvfb, the xcb platform), with the nine
// table windows of 100 x 100 squares and the 50 x 50 table inside the chart open: one FillScale
// (the stripe pair, the marks and the drawing of every table), the same painted on the screen,
// and one point step from the key to the ramp in the CRTC, the tables and the chart painted.

#include "MainWindowOnX.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSpinBox>
#include <benchmark/benchmark.h>

namespace {

using namespace rampello;

struct ToolWithTables : bench::CorrectionToolOnX
{
    ToolWithTables()
        : CorrectionToolOnX({{1920, 1080}}, [](MainWindow& main) {
              main.settings().TableSize = {100, 100};
              main.settings().toolWindows.Open = true;
              main.settings().toolWindows.MainTestTable = false; // the table inside the chart too
              TVisCalVal& settings = main.MyMonitors()[0].VisCalVal;
              settings.ColorSpaceName = "Пользовательское";
              settings.CustomGamma = 2.2;
              settings.TestsShownig = 0x1ff; // all nine remembered as open
          })
    {
    }

    bool ready() const
    {
        return opened() && tool->testTables().tables().openTables() == 0x1ff &&
               tool->testTables().tables().innerTable();
    }
    // "." and "," in turn: the point moves by one and back.
    void pointStep(int step)
    {
        QKeyEvent press(QEvent::KeyPress, step > 0 ? Qt::Key_Period : Qt::Key_Comma, Qt::NoModifier,
                        step > 0 ? "." : ",");
        QApplication::sendEvent(tool->findChild<QSpinBox*>("EditPoint"), &press);
    }
};

ToolWithTables& sharedTool()
{
    static ToolWithTables tool;
    return tool;
}

void fillScale(benchmark::State& state)
{
    ToolWithTables& window = sharedTool();
    if (!window.ready()) {
        state.SkipWithError("the tool or its tables did not open");
        return;
    }
    for (auto _ : state)
        window.tool->FillScale();
    QApplication::processEvents();
}
BENCHMARK(fillScale)->Unit(benchmark::kMicrosecond);

void fillScalePainted(benchmark::State& state)
{
    ToolWithTables& window = sharedTool();
    if (!window.ready()) {
        state.SkipWithError("the tool or its tables did not open");
        return;
    }
    for (auto _ : state) {
        window.tool->FillScale();
        QApplication::processEvents(); // every table paints its new picture
    }
}
BENCHMARK(fillScalePainted)->Unit(benchmark::kMicrosecond);

void pointStepPainted(benchmark::State& state)
{
    ToolWithTables& window = sharedTool();
    if (!window.ready()) {
        state.SkipWithError("the tool or its tables did not open");
        return;
    }
    int step = 1;
    for (auto _ : state) {
        window.pointStep(step);
        step = -step;
        QApplication::processEvents(); // the tables, the graphs and the marks paint
    }
}
BENCHMARK(pointStepPainted)->Unit(benchmark::kMicrosecond);

} // namespace
