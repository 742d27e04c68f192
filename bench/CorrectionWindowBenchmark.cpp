// One point edit in the correction window on a real X server (Xvfb, the xcb platform): from the
// key event to the ramp written into the CRTC, and to the graphs refilled and painted too. The
// chart's share is measured alone: it runs after the preview, once the input waiting is handled.
// Also one step of the bending slider to the CRTC.

#include "ProgramRun.h"
#include "SimulatedDisplays.h"
#include "TRampelloForm1.h"
#include "XvfbServer.h"
#include "correction/TForm7.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <thread>

namespace {

using namespace rampello;

struct Tool
{
    test::XvfbServer server{{{1024, 768}, {1024, 768}}};
    test::TemporaryFolder home;
    test::TemporaryFolder program;
    std::unique_ptr<DisplayGamma> display;
    std::unique_ptr<TRampelloForm1> form;
    TForm7* tool = nullptr;

    Tool()
    {
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        ::setenv("DISPLAY", server.display().c_str(), 1);
        ::unsetenv("RAMPELLO_DISPLAYS");
        ::setenv("XDG_DATA_HOME", home.file("data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", home.file("config").c_str(), 1);
        static int argc = 1;
        static char name[] = "bench_correction_window";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance())
            new QApplication(argc, argv);
        server.setCrtcGamma(0, test::sampleRamp(1));
        display = openDisplayGamma();
        form = std::make_unique<TRampelloForm1>(*display, ProgramPaths{program.path() + "/", "Rampello"});
        form->FirstDisplay();
        form->show();
        form->findChild<QPushButton*>("ButtonCorrection")->click();
        tool = qobject_cast<TForm7*>(form->monitorWindows().correctionWindow(0));
        for (int wait = 0; tool && !tool->model().CurSeries() && wait < 500; ++wait) {
            QApplication::processEvents(QEventLoop::AllEvents, 10);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    ~Tool()
    {
        if (tool)
            tool->closeWithoutAsking();
        form.reset();
    }

    void key(int step)
    {
        QKeyEvent press(QEvent::KeyPress, step > 0 ? Qt::Key_Up : Qt::Key_Down, Qt::ControlModifier);
        QApplication::sendEvent(tool->findChild<QSpinBox*>("EditPoint"), &press);
    }
};

// One window for the whole run: the application stays connected to its server until the end.
Tool& sharedTool()
{
    static Tool tool;
    return tool;
}

void keyToRamp(benchmark::State& state)
{
    Tool& window = sharedTool();
    if (!window.tool || !window.tool->model().CurSeries()) {
        state.SkipWithError("the tool did not open");
        return;
    }
    int step = 1;
    for (auto _ : state) {
        window.key(step);
        step = -step;
    }
    QApplication::processEvents();
}
BENCHMARK(keyToRamp)->Unit(benchmark::kMicrosecond);

void keyToRampAndChart(benchmark::State& state)
{
    Tool& window = sharedTool();
    if (!window.tool || !window.tool->model().CurSeries()) {
        state.SkipWithError("the tool did not open");
        return;
    }
    int step = 1;
    for (auto _ : state) {
        window.key(step);
        step = -step;
        QApplication::processEvents(); // the graphs refill and the window paints
    }
}
BENCHMARK(keyToRampAndChart)->Unit(benchmark::kMicrosecond);

// One step of the bending slider in the shadows (Ctrl+Shift+B first): from the key on the slider
// to the bent ramp in the CRTC. Runs last: the bend in progress holds the point edits.
void bendStepToRamp(benchmark::State& state)
{
    Tool& window = sharedTool();
    if (!window.tool || !window.tool->model().CurSeries()) {
        state.SkipWithError("the tool did not open");
        return;
    }
    QKeyEvent bend(QEvent::KeyPress, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::sendEvent(window.tool->findChild<QSpinBox*>("EditPoint"), &bend);
    auto* slider = window.tool->findChild<QSlider*>("BendSlider");
    int step = 1;
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, step > 0 ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(slider, &press);
        step = -step;
    }
    QApplication::processEvents();
}
BENCHMARK(bendStepToRamp)->Unit(benchmark::kMicrosecond);

} // namespace
