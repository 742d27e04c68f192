// One point edit in the correction window on a real X server (Xvfb, the xcb platform): from the
// key event to the ramp written into the CRTC, and to the graphs refilled and painted too. The
// chart's share is measured alone: it runs after the preview, once the input waiting is handled.
// Also one step of the bending slider to the CRTC.

#include "MainWindowOnX.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSlider>
#include <QSpinBox>
#include <benchmark/benchmark.h>

namespace {

using namespace rampello;

struct Tool : bench::CorrectionToolOnX
{
    Tool() : CorrectionToolOnX({{1024, 768}, {1024, 768}}) {}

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
    if (!window.opened()) {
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
    if (!window.opened()) {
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
    if (!window.opened()) {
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
