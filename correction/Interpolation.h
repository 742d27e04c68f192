#pragma once
// Smoothing of curves through their autopoints or all their points: Akima and cubic
// interpolation (ALGLIB) and the penalized regression spline (PenalizedSpline, the same curve
// as ALGLIB's spline1dfitpenalized).
//
// How the correction window uses it: with the edit base of each affected channel as `base` and
// the working curve as `curve`, every run (menu command or slider step) computes from the same
// base, so slider moves do not accumulate:
//
//     const SplineChannel channels[] = {{std::span<const int32_t, 256>(SeriesGamma.R.data(), 256),
//                                        std::span<int32_t, 256>(Series.R.data(), 256)}, ...};
//     const InterpolationResult result = Interpolation(kind, rho, M, AutoPoints, channels);
//
// On success every `curve` holds round(s(i)) for i = 0 … 255 (ties to even); on any failure no
// curve is touched and the result says why.

#include "Ramp.h"
#include "correction/Autopoints.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace rampello {

enum class TypeSpline
{
    Akima = 0,
    Cubic = 1,
    Approximation = 2,          // penalized fit through the autopoints
    ApproximationAllPoints = 3, // penalized fit through all 256 points
};

// A spline needs at least this many nodes.
inline constexpr int kMinimumSplineNodes = 5;

// One affected channel: the curve the nodes' values are read from and the curve written.
// They may be the same storage.
struct SplineChannel
{
    std::span<const int32_t, kRampPoints> base;
    std::span<int32_t, kRampPoints> curve;
};

enum class InterpolationStatus
{
    Done,
    // "Недостаточно автоточек для построения сплайна"
    TooFewNodes,
    // A node outside 0 … 255 (only possible for a list not built by LoadAutopoints/AddAutopoint);
    // `node` holds it.
    NodeOutsideCurve,
    // The spline could not be built (for example two nodes with the same x for Akima or cubic
    // interpolation); `error` holds the spline library's message.
    SplineError,
};

struct InterpolationResult
{
    InterpolationStatus status = InterpolationStatus::Done;
    int32_t node = 0;
    std::string error;

    bool done() const { return status == InterpolationStatus::Done; }
};

// The x nodes of a spline: 0 … 255 for ApproximationAllPoints; otherwise the autopoints' Points
// in list order, then 0 when no autopoint has Point 0, then 255 when none has Point 255.
std::vector<int32_t> splineNodes(TypeSpline spline, const TAutoPoints& AutoPoints);

// Upper limit of the fit window's second slider (M; the lower limit is 4): 768 for the fit on all
// points, three times the spline's node count for the fit on the autopoints.
inline constexpr int32_t kMaximumDegreeFreedomAllPoints = 768;
int32_t degreeFreedomLimit(TypeSpline spline, const TAutoPoints& AutoPoints);

// Rebuilds the channels from their bases. rho (0 … 6) and M (number of basis functions, at
// least 4) are used by the two penalized kinds only.
InterpolationResult Interpolation(TypeSpline spline, double rho, int32_t M, const TAutoPoints& AutoPoints,
                                  std::span<const SplineChannel> channels);

// round(value) with ties to even, kept within the range of a curve value.
int32_t roundCurveValue(double value);

} // namespace rampello
