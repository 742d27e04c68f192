// Smoothing one channel of 256 points: the penalized fit of the fit window (ours and ALGLIB's
// spline1dfitpenalized side by side) at the basis sizes its slider reaches, and Akima and cubic
// interpolation through the built-in autopoints. A slider step of the fit window costs one fit
// per affected channel (three with the brightness channel selected).

#include "SplineCurves.h"
#include "correction/CurveSmoothing.h"
#include "correction/Interpolation.h"
#include "correction/PenalizedSpline.h"
#include "correction/PenalizedSplineReference.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace rampello;

struct AllPoints
{
    std::vector<double> x;
    std::vector<double> y;
    std::vector<double> at;
    AllPoints()
    {
        const test::TestCurve curve = test::kinkedCurve();
        for (int i = 0; i < 256; ++i) {
            x.push_back(i);
            y.push_back(curve[size_t(i)]);
            at.push_back(i);
        }
    }
};

// Fit and the 256 rounded values, as a slider step does for one channel.
void penalizedFitOurs(benchmark::State& state)
{
    const AllPoints points;
    const int M = int(state.range(0));
    test::TestCurve curve{};
    for (auto _ : state) {
        std::string error;
        const auto spline = PenalizedSpline::fit(points.x, points.y, M, 3.0, error);
        for (int i = 0; i < 256; ++i)
            curve[size_t(i)] = roundCurveValue(spline->value(points.at[size_t(i)]));
        benchmark::DoNotOptimize(curve);
    }
}
BENCHMARK(penalizedFitOurs)->Arg(4)->Arg(100)->Arg(256)->Arg(768)->Unit(benchmark::kMillisecond);

void penalizedFitAlglib(benchmark::State& state)
{
    const AllPoints points;
    const int M = int(state.range(0));
    test::TestCurve curve{};
    for (auto _ : state) {
        const std::vector<double> values = penalizedSplineReference(points.x, points.y, M, 3.0, points.at);
        for (int i = 0; i < 256; ++i)
            curve[size_t(i)] = roundCurveValue(values[size_t(i)]);
        benchmark::DoNotOptimize(curve);
    }
}
BENCHMARK(penalizedFitAlglib)->Arg(4)->Arg(100)->Arg(256)->Arg(768)->Unit(benchmark::kMillisecond);

// One slider step with the brightness channel selected: R, G and B refitted at the slider's maximum.
void penalizedSliderStepThreeChannels(benchmark::State& state)
{
    const test::TestCurve bases[3] = {test::kinkedCurve(), test::gammaCurve(), test::identityCurve()};
    test::TestCurve curves[3]{};
    const SplineChannel channels[3] = {{bases[0], curves[0]}, {bases[1], curves[1]}, {bases[2], curves[2]}};
    for (auto _ : state) {
        Interpolation(TypeSpline::ApproximationAllPoints, 3.0, 768, {}, channels);
        benchmark::DoNotOptimize(curves);
    }
}
BENCHMARK(penalizedSliderStepThreeChannels)->Unit(benchmark::kMillisecond);

// The whole slider step on a correction tool's curve model, brightness selected: the three fits
// from the edit base, brightness, the narrowed copy, the anchor and the ramp handed to the display
// (here to a sink that keeps it). Argument: M.
void sliderStepOnTheCurveModel(benchmark::State& state)
{
    CurveModel model;
    tramparray shown{};
    model.preview = [&shown](const tramparray& ramp) {
        shown = ramp;
        return true;
    };
    std::array<int32_t, kRampWords> table{};
    const test::TestCurve curves[3] = {test::kinkedCurve(), test::gammaCurve(), test::identityCurve()};
    for (size_t c = 0; c < 3; ++c)
        std::copy(curves[c].begin(), curves[c].end(), table.begin() + std::ptrdiff_t(c * kRampPoints));
    model.open(std::nullopt, tramparray{}, table);
    model.SelectChannel(CurveTag::Brightness);
    double rho = 0;
    for (auto _ : state) {
        rho = rho >= 6 ? 0 : rho + 0.1; // a drag of the smoothing slider
        Interpolation(model, TypeSpline::ApproximationAllPoints, rho, int(state.range(0)), {});
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(sliderStepOnTheCurveModel)->Arg(256)->Arg(768)->Unit(benchmark::kMillisecond);

void interpolateOneChannel(benchmark::State& state, TypeSpline kind)
{
    const test::TestCurve base = test::kinkedCurve();
    test::TestCurve curve{};
    const SplineChannel channels[1] = {{base, curve}};
    const TAutoPoints list = builtInAutopoints();
    for (auto _ : state) {
        Interpolation(kind, 3.0, 100, list, channels);
        benchmark::DoNotOptimize(curve);
    }
}
BENCHMARK_CAPTURE(interpolateOneChannel, Akima, TypeSpline::Akima)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(interpolateOneChannel, Cubic, TypeSpline::Cubic)->Unit(benchmark::kMicrosecond);

} // namespace
