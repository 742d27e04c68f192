// One point edit through the correction tool's model: the taper on R, G, B and X (brightness
// channel), the narrowed copies, the ramp build and its hand-over to the preview. Also one step
// of the gamma tool, which recomputes every point of three curves.

#include "correction/CurveModel.h"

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

} // namespace
