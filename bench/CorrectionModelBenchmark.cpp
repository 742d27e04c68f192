// One point edit through the correction tool's model: the taper on R, G, B and X (brightness
// channel), the narrowed copies, the ramp build and its hand-over to the preview. Also one step
// of the gamma tool, which recomputes every point of three curves, and the expert window's preview
// (the stripe pair of every level for its chart), which every redraw of the tables repeats while
// that window is open: a point step must not wait for it.

#include "correction/CurveModel.h"
#include "correction/ExpertSettings.h"

#include <benchmark/benchmark.h>

namespace {

using namespace rampello;

std::array<int32_t, kRampWords> identityTable()
{
    std::array<int32_t, kRampWords> table{};
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < kRampPoints; ++i)
            table[size_t(c * kRampPoints + i)] = 256 * i;
    return table;
}

CurveModel openedModel(tramparray& sink)
{
    CurveModel model({0.2126, 0.7152, 0.0722});
    model.preview = [&sink](const tramparray& ramp) {
        sink = ramp;
        return true;
    };
    model.setShoulderEdits(32, 32);
    model.setNarrowing(true);
    model.open(identityRamp(), identityRamp(), identityTable());
    model.SelectChannel(CurveTag::Brightness);
    return model;
}

void PointEdit(benchmark::State& state)
{
    tramparray sink{};
    CurveModel model = openedModel(sink);
    int32_t value = model.value();
    int32_t step = 1;
    for (auto _ : state) {
        value += step;
        step = -step;
        model.ChangePointValue(value);
        benchmark::DoNotOptimize(sink);
    }
}
BENCHMARK(PointEdit);

void GammaStep(benchmark::State& state)
{
    tramparray sink{};
    CurveModel model = openedModel(sink);
    int slider = 10000;
    for (auto _ : state) {
        slider = slider == 10000 ? 10100 : 10000;
        model.applyGamma(slider);
        benchmark::DoNotOptimize(sink);
    }
}
BENCHMARK(GammaStep);

// Argument: "Δ уточн." (the refinement's candidates), 20 by default and 256 at most.
void ExpertPreviewOfAPoint(benchmark::State& state)
{
    TestTableRequest request;
    request.gamma = 2.2;
    request.parameters.DeltaX1 = int32_t(state.range(0));
    const ColorTable table;
    int point = 100;
    for (auto _ : state) {
        request.CurPoint = point;
        point = point == 100 ? 101 : 100;
        benchmark::DoNotOptimize(computeExpertPreview(request, table));
    }
}
BENCHMARK(ExpertPreviewOfAPoint)->Arg(20)->Arg(256)->Unit(benchmark::kMicrosecond);

} // namespace
