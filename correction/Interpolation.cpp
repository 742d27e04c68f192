/*
 * Builds each channel's smoothed curve from its base. The spline's nodes are collected and
 * checked, and the node values are read from each base. They are fitted by ALGLIB (Akima or cubic)
 * or by PenalizedSpline, then sampled at every curve point. Results go to a buffer and reach the
 * channels' curves only after every channel has succeeded. Library errors become a status with a
 * message instead of escaping.
 */
#include "correction/Interpolation.h"

#include "Ramp.h"
#include "correction/PenalizedSpline.h"

#include <libalglib/interpolation.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <limits>

namespace rampello {
namespace {

using Curve = std::array<int32_t, kRampPoints>;

// Akima or cubic interpolation through (x, y) by ALGLIB. Throws alglib::ap_error.
Curve interpolatedCurve(TypeSpline spline, const std::vector<double>& x, const std::vector<double>& y)
{
    alglib::real_1d_array nodesX;
    alglib::real_1d_array nodesY;
    nodesX.setcontent(alglib::ae_int_t(x.size()), x.data());
    nodesY.setcontent(alglib::ae_int_t(y.size()), y.data());
    alglib::spline1dinterpolant interpolant;
    if (spline == TypeSpline::Akima)
        alglib::spline1dbuildakima(nodesX, nodesY, alglib::ae_int_t(x.size()), interpolant);
    else // parabolically terminated ends
        alglib::spline1dbuildcubic(nodesX, nodesY, alglib::ae_int_t(x.size()), 0, 0.0, 0, 0.0, interpolant);
    Curve curve{};
    for (int i = 0; i < kRampPoints; ++i)
        curve[size_t(i)] = roundCurveValue(alglib::spline1dcalc(interpolant, double(i)));
    return curve;
}

} // namespace

int32_t roundCurveValue(double value)
{
    constexpr double lowest = std::numeric_limits<int32_t>::min();
    constexpr double highest = std::numeric_limits<int32_t>::max();
    // NaN has no integer value, so it becomes 0. Clamping first keeps the conversion to int32_t
    // within range; for example, 3e10 becomes 2147483647.
    if (std::isnan(value))
        return 0;
    return int32_t(roundHalfEven(std::clamp(value, lowest, highest)));
}

std::vector<int32_t> splineNodes(TypeSpline spline, const TAutoPoints& AutoPoints)
{
    std::vector<int32_t> nodes;
    if (spline == TypeSpline::ApproximationAllPoints) {
        for (int32_t i = 0; i < kRampPoints; ++i)
            nodes.push_back(i);
        return nodes;
    }
    for (const AutoPoint& entry : AutoPoints)
        nodes.push_back(entry.Point);
    // The ends are appended after the autopoints, not sorted in, and a Point repeated in the list
    // stays repeated.
    if (std::find(nodes.begin(), nodes.end(), 0) == nodes.end())
        nodes.push_back(0);
    if (std::find(nodes.begin(), nodes.end(), kLastCurvePoint) == nodes.end())
        nodes.push_back(kLastCurvePoint);
    return nodes;
}

int32_t degreeFreedomLimit(TypeSpline spline, const TAutoPoints& AutoPoints)
{
    if (spline == TypeSpline::ApproximationAllPoints)
        return kMaximumDegreeFreedomAllPoints;
    // For the autopoint fit, the limit scales with GetCountAutopoint(AutoPoints, true): a count of
    // 7 gives 21.
    return 3 * GetCountAutopoint(AutoPoints, true);
}

InterpolationResult Interpolation(TypeSpline spline, double rho, int32_t M, const TAutoPoints& AutoPoints,
                                  std::span<const SplineChannel> channels)
{
    InterpolationResult result;
    const std::vector<int32_t> nodes = splineNodes(spline, AutoPoints);
    if (nodes.size() < size_t(kMinimumSplineNodes)) {
        result.status = InterpolationStatus::TooFewNodes;
        return result;
    }
    // Every node indexes each base below, so a node outside the curve ends the run before any
    // read.
    const auto outside =
        std::find_if(nodes.begin(), nodes.end(), [](int32_t node) { return !isCurvePoint(node); });
    if (outside != nodes.end()) {
        result.status = InterpolationStatus::NodeOutsideCurve;
        result.node = *outside;
        return result;
    }

    const std::vector<double> x(nodes.begin(), nodes.end());
    // One y buffer is refilled for each channel; x holds the same nodes for all of them.
    std::vector<double> y(nodes.size());
    std::vector<Curve> curves;
    curves.reserve(channels.size());
    try {
        for (const SplineChannel& channel : channels) {
            for (size_t i = 0; i < nodes.size(); ++i)
                y[i] = channel.base[size_t(nodes[i])];
            if (spline == TypeSpline::Akima || spline == TypeSpline::Cubic) {
                curves.push_back(interpolatedCurve(spline, x, y));
                continue;
            }
            // On failure, PenalizedSpline::fit has already written its message into result.error.
            const auto fitted = PenalizedSpline::fit(x, y, M, rho, result.error);
            if (!fitted) {
                result.status = InterpolationStatus::SplineError;
                return result;
            }
            Curve& curve = curves.emplace_back();
            for (int i = 0; i < kRampPoints; ++i)
                curve[size_t(i)] = roundCurveValue(fitted->value(double(i)));
        }
    } catch (const alglib::ap_error& error) {
        result.status = InterpolationStatus::SplineError;
        result.error = error.msg;
        return result;
    } catch (const std::exception& error) { // out of memory
        result.status = InterpolationStatus::SplineError;
        result.error = error.what();
        return result;
    }
    // Writing only after all bases were read matters, because a channel's curve may share storage
    // with its own base or with another channel's base.
    for (size_t c = 0; c < channels.size(); ++c)
        std::copy(curves[c].begin(), curves[c].end(), channels[c].curve.begin());
    return result;
}

} // namespace rampello
