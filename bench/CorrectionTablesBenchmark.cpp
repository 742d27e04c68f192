// The correction window's test tables on a real X server (Xvfb, the xcb platform), with the nine
// table windows of 100 x 100 squares and the 50 x 50 table inside the chart open: one FillScale
// (the stripe pair, the marks and the drawing of every table), the same painted on the screen,
// and one point step from the key to the ramp in the CRTC, the tables and the chart painted.

#include "ProgramRun.h"
#include "SimulatedDisplays.h"
#include "TRampelloForm1.h"
#include "XvfbServer.h"
#include "correction/TForm7.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QSpinBox>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <thread>

namespace {

using namespace rampello;

struct ToolWithTables
{
    test::XvfbServer server{{{1920, 1080}}};
    test::TemporaryFolder home;
    test::TemporaryFolder program;
    std::unique_ptr<DisplayGamma> display;
    std::unique_ptr<TRampelloForm1> form;
    TForm7* tool = nullptr;

    ToolWithTables()
    {
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        ::setenv("DISPLAY", server.display().c_str(), 1);
        ::unsetenv("RAMPELLO_DISPLAYS");
        ::setenv("XDG_DATA_HOME", home.file("data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", home.file("config").c_str(), 1);
        static int argc = 1;
        static char name[] = "bench_correction_tables";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance())
            new QApplication(argc, argv);
        server.setCrtcGamma(0, test::sampleRamp(1));
        display = openDisplayGamma();
        form = std::make_unique<TRampelloForm1>(*display, ProgramPaths{program.path() + "/", "Rampello"});
        form->FirstDisplay();
        form->settings().TableSize = {100, 100};
        form->settings().toolWindows.Open = true;
        form->settings().toolWindows.MainTestTable = false; // the table inside the chart too
        TVisCalVal& settings = form->MyMonitors()[0].VisCalVal;
        settings.ColorSpaceName = "Пользовательское";
        settings.CustomGamma = 2.2;
        settings.TestsShownig = 0x1ff; // all nine remembered as open
        form->show();
        form->findChild<QPushButton*>("ButtonCorrection")->click();
        tool = qobject_cast<TForm7*>(form->monitorWindows().correctionWindow(0));
        for (int wait = 0; tool && !tool->model().CurSeries() && wait < 500; ++wait) {
            QApplication::processEvents(QEventLoop::AllEvents, 10);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        QApplication::processEvents();
    }
    ~ToolWithTables()
    {
        if (tool)
            tool->closeWithoutAsking();
        form.reset();
    }

    bool ready() const
    {
        return tool && tool->model().CurSeries() && tool->testTables().tables().openTables() == 0x1ff &&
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
