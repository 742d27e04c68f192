// The fast penalized fit against ALGLIB's spline1dfitpenalized over real curves, the all-points
// and the autopoint node sets, and a sweep of M and rho.

#include "SplineCurves.h"

#include "RowName.h"
#include "correction/Autopoints.h"
#include "correction/Interpolation.h"
#include "correction/PenalizedSpline.h"
#include "correction/PenalizedSplineReference.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace rampello {
namespace {

using test::PrintTo;
using test::TestCurve;

// ALGLIB solves dense normal equations in the cardinal basis, whose condition grows with 10^rho:
// its own values are off by up to about 1e-4 LUT units at rho = 6 (ours, banded in B-splines,
// stay within about 2e-6 of a long-double solution). So a rounded value may differ from the
// reference's only where the reference lies this close to a rounding tie (x.5), and never by
// more than 1; before rounding the two never differ by more than this either.
constexpr double kTieWidth = 1e-3;

std::vector<double> evaluationPoints()
{
    std::vector<double> points;
    for (int i = 0; i < 256; ++i)
        points.push_back(i);
    return points;
}

struct Nodes
{
    std::vector<double> x;
    std::vector<double> y;
};

Nodes nodesOf(const TestCurve& curve, TypeSpline kind, const TAutoPoints& list = builtInAutopoints())
{
    Nodes nodes;
    for (int32_t node : splineNodes(kind, list)) {
        nodes.x.push_back(node);
        nodes.y.push_back(curve[size_t(node)]);
    }
    return nodes;
}

struct SweepResult
{
    double largestDifference = 0; // before rounding, LUT units
    int roundedDifferences = 0;   // points whose rounded values differ (all on ties)
    int fits = 0;
};

// Compares ours with ALGLIB at all 256 points for every (M, rho); failures name M and rho.
void sweep(const Nodes& nodes, const std::vector<int>& Ms,
           const std::function<std::vector<double>(int)>& rhos, SweepResult& result)
{
    const std::vector<double> at = evaluationPoints();
    for (int M : Ms) {
        for (double rho : rhos(M)) {
            SCOPED_TRACE("M = " + std::to_string(M) + ", rho = " + std::to_string(rho));
            std::string error;
            const auto ours = PenalizedSpline::fit(nodes.x, nodes.y, M, rho, error);
            ASSERT_TRUE(ours) << error;
            const std::vector<double> reference = penalizedSplineReference(nodes.x, nodes.y, M, rho, at);
            ++result.fits;
            for (size_t i = 0; i < at.size(); ++i) {
                const double value = ours->value(at[i]);
                const double difference = std::abs(value - reference[i]);
                result.largestDifference = std::max(result.largestDifference, difference);
                const int32_t rounded = roundCurveValue(value);
                const int32_t expected = roundCurveValue(reference[i]);
                if (rounded == expected)
                    continue;
                ++result.roundedDifferences;
                const double fromTie = std::abs(reference[i] - std::floor(reference[i]) - 0.5);
                EXPECT_LE(std::abs(rounded - expected), 1) << "at point " << i;
                EXPECT_LT(fromTie, kTieWidth)
                    << "at point " << i << ": ours " << value << ", ALGLIB " << reference[i];
            }
        }
    }
}

std::vector<double> rhoSteps(double step)
{
    std::vector<double> rhos;
    for (int i = 0; i * step <= 6.0 + 1e-9; ++i)
        rhos.push_back(i * step); // slider positions: rho = position / 10
    return rhos;
}

struct SweepRow
{
    const char* name;
    TestCurve (*curve)();
    TypeSpline kind;
};

class PenalizedSplineSweep : public testing::TestWithParam<SweepRow>
{
};

// Set RAMPELLO_FULL_SPLINE_SWEEP=1 to sweep every M and every slider position of rho (minutes).
bool fullSweep()
{
    const char* value = std::getenv("RAMPELLO_FULL_SPLINE_SWEEP");
    return value && std::string(value) == "1";
}

// Under AddressSanitizer ALGLIB's dense fits take several times as long: the sanitizer build
// sweeps fewer values of M and rho, still the smallest and largest M and the band edges.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kShortSweep = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kShortSweep = true;
#else
constexpr bool kShortSweep = false;
#endif
#else
constexpr bool kShortSweep = false;
#endif

TEST_P(PenalizedSplineSweep, equalsAlglibAfterRounding)
{
    const SweepRow& row = GetParam();
    const Nodes nodes = nodesOf(row.curve(), row.kind);
    SweepResult result;
    std::vector<int> Ms;
    std::function<std::vector<double>(int)> rhos;
    if (row.kind == TypeSpline::Approximation) {
        // Slider 2 of a fit on autopoints reaches 3 × 33 = 99.
        const int largest = 3 * GetCountAutopoint(builtInAutopoints(), true);
        for (int M = 4; M <= largest; M += (kShortSweep && !fullSweep() && M + 5 < largest ? 5 : 1))
            Ms.push_back(M);
        rhos = [](int) { return rhoSteps(fullSweep() ? 0.1 : kShortSweep ? 1.0 : 0.5); };
    } else if (fullSweep()) {
        for (int M = 4; M <= 768; M += (M < 300 ? 1 : 7))
            Ms.push_back(M);
        Ms.push_back(768);
        rhos = [](int M) { return rhoSteps(M > 400 ? 1.0 : 0.1); };
    } else if (kShortSweep) {
        Ms = {4, 5, 8, 16, 32, 64, 100, 128, 255, 256, 257, 300, 768};
        rhos = [](int M) { return M > 300 ? std::vector<double>{3.0} : rhoSteps(2.0); };
    } else {
        Ms = {4,   5,   6,   7,   8,   10,  13,  16,  25,  32,  50,  64,
              100, 127, 128, 200, 255, 256, 257, 300, 383, 512, 767, 768};
        // ALGLIB takes about a second per fit at M = 768: fewer rho values there.
        rhos = [](int M) { return M > 300 ? std::vector<double>{0.0, 3.0, 6.0} : rhoSteps(1.0); };
    }
    sweep(nodes, Ms, rhos, result);
    EXPECT_LT(result.largestDifference, kTieWidth);
    std::cout << row.name << ": " << result.fits << " fits, largest difference before rounding "
              << result.largestDifference << " LUT units, " << result.roundedDifferences
              << " rounded values differ (ties)\n";
    RecordProperty("largest_difference", std::to_string(result.largestDifference));
}

INSTANTIATE_TEST_SUITE_P(
    Curves, PenalizedSplineSweep,
    testing::Values(SweepRow{"identity_all_points", test::identityCurve, TypeSpline::ApproximationAllPoints},
                    SweepRow{"gamma_all_points", test::gammaCurve, TypeSpline::ApproximationAllPoints},
                    SweepRow{"kinked_all_points", test::kinkedCurve, TypeSpline::ApproximationAllPoints},
                    SweepRow{"identity_autopoints", test::identityCurve, TypeSpline::Approximation},
                    SweepRow{"gamma_autopoints", test::gammaCurve, TypeSpline::Approximation},
                    SweepRow{"kinked_autopoints", test::kinkedCurve, TypeSpline::Approximation}),
    test::RowName());

// A list may name a point twice (a file can): the fit takes both as points.
TEST(PenalizedSplineRepeatedNodes, equalsAlglibAfterRounding)
{
    TAutoPoints list = builtInAutopoints();
    list.push_back(list[3]);
    list.push_back(list[3]);
    list.push_back({0, 4, 4});
    SweepResult result;
    std::vector<int> Ms;
    const int largest = 3 * GetCountAutopoint(list, true);
    for (int M = 4; M <= largest; M += kShortSweep ? 9 : 3)
        Ms.push_back(M);
    if (Ms.back() != largest)
        Ms.push_back(largest);
    sweep(
        nodesOf(test::kinkedCurve(), TypeSpline::Approximation, list), Ms,
        [](int) { return rhoSteps(kShortSweep ? 1.0 : 0.5); }, result);
    EXPECT_LT(result.largestDifference, kTieWidth);
}

} // namespace
} // namespace rampello
