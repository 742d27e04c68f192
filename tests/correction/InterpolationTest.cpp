// Interpolation: the nodes, the four kinds over one or more channels, and every failure leaving
// the curves as they were.

#include "SplineCurves.h"

#include "RowName.h"
#include "correction/Interpolation.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <vector>

namespace rampello {
namespace {

using test::PrintTo;
using test::TestCurve;

// Channels whose bases and working curves are separate, as the edit base and the working curves.
class Channels
{
public:
    // m_curves is sized from m_bases, which is already filled because it is declared first;
    // swapping the two member declarations would read the size of an empty vector.
    explicit Channels(std::vector<TestCurve> bases) : m_bases(std::move(bases)), m_curves(m_bases.size())
    {
        // -1 marks every entry as unwritten, so untouched() can tell whether a run wrote anything
        // at all.
        for (TestCurve& curve : m_curves)
            curve.fill(-1);
        // Channel c pairs base c with working curve c. The tests read their results back from
        // m_curves, so a run is expected to write through these channels into that storage.
        for (size_t c = 0; c < m_bases.size(); ++c)
            m_channels.push_back({m_bases[c], m_curves[c]});
    }
    // rho defaults to 3 and M to 100, so tests of the pure interpolating kinds need not pass fit
    // settings.
    InterpolationResult run(TypeSpline kind, const TAutoPoints& list, double rho = 3, int32_t M = 100)
    {
        return Interpolation(kind, rho, M, list, m_channels);
    }
    const TestCurve& curve(size_t c) const { return m_curves[c]; }
    const TestCurve& base(size_t c) const { return m_bases[c]; }
    // This is true only if every value of every working curve is still -1; a single write by a
    // failed run makes it false.
    bool untouched() const
    {
        return std::all_of(m_curves.begin(), m_curves.end(), [](const TestCurve& curve) {
            return std::all_of(curve.begin(), curve.end(), [](int32_t v) { return v == -1; });
        });
    }

private:
    std::vector<TestCurve> m_bases;
    std::vector<TestCurve> m_curves;
    std::vector<SplineChannel> m_channels;
};

// The list order is kept and only the missing ends are appended, 0 before 255. For example, {128,
// 64} gives {128, 64, 0, 255}. A list that already holds 0 and 255 gets nothing added.
// ApproximationAllPoints ignores the list and always yields the 256 points 0 to 255.
TEST(SplineNodes, areTheAutopointsInListOrderWithTheMissingEnds)
{
    EXPECT_EQ(splineNodes(TypeSpline::Akima, {{128, 1, 1}, {64, 1, 1}}),
              (std::vector<int32_t>{128, 64, 0, 255}));
    EXPECT_EQ(splineNodes(TypeSpline::Cubic, {{255, 1, 1}, {64, 1, 1}, {0, 1, 1}}),
              (std::vector<int32_t>{255, 64, 0}));
    EXPECT_EQ(splineNodes(TypeSpline::Approximation, builtInAutopoints()).size(), 33u);
    const std::vector<int32_t> all = splineNodes(TypeSpline::ApproximationAllPoints, {{128, 1, 1}});
    ASSERT_EQ(all.size(), 256u);
    EXPECT_EQ(all.front(), 0);
    EXPECT_EQ(all.back(), 255);
}

// The limit is three per node: 33 built-in nodes give 99, and 3 nodes give 9. The all-points kind
// uses 3 × 256 = 768 whatever the list holds.
TEST(DegreeFreedomLimit, isThreeNodesPerAutopointOr768ForAllPoints)
{
    EXPECT_EQ(degreeFreedomLimit(TypeSpline::Approximation, builtInAutopoints()), 99);
    EXPECT_EQ(degreeFreedomLimit(TypeSpline::Approximation, {{0, 1, 1}, {128, 1, 1}, {255, 1, 1}}), 9);
    EXPECT_EQ(degreeFreedomLimit(TypeSpline::ApproximationAllPoints, builtInAutopoints()), 768);
}

// The name field only labels each instantiation through RowName; the kind field is the one the
// tests use.
struct KindRow
{
    const char* name;
    TypeSpline kind;
};

class EveryKind : public testing::TestWithParam<KindRow>
{
};

// Every kind must reproduce a straight base exactly at all 256 entries, not just at the nodes.
TEST_P(EveryKind, keepsAStraightCurveStraight)
{
    Channels channels({test::identityCurve()});
    ASSERT_TRUE(channels.run(GetParam().kind, builtInAutopoints()).done());
    EXPECT_EQ(channels.curve(0), test::identityCurve());
}

// Single-channel runs serve as the reference, so any leak between channels in the two-channel run
// would show up as a mismatch.
TEST_P(EveryKind, rebuildsEachChannelFromItsOwnBase)
{
    Channels both({test::gammaCurve(), test::kinkedCurve()});
    Channels gammaOnly({test::gammaCurve()});
    Channels kinkedOnly({test::kinkedCurve()});
    ASSERT_TRUE(both.run(GetParam().kind, builtInAutopoints()).done());
    ASSERT_TRUE(gammaOnly.run(GetParam().kind, builtInAutopoints()).done());
    ASSERT_TRUE(kinkedOnly.run(GetParam().kind, builtInAutopoints()).done());
    EXPECT_EQ(both.curve(0), gammaOnly.curve(0));
    EXPECT_EQ(both.curve(1), kinkedOnly.curve(0));
    EXPECT_NE(both.curve(1), test::kinkedCurve()); // smoothed
    EXPECT_EQ(both.base(1), test::kinkedCurve());  // the base is only read
}

TEST_P(EveryKind, needsFiveNodes)
{
    // Two inner points and the two ends: 4 nodes.
    Channels four({test::kinkedCurve()});
    // With 0 and 255 appended, this list has 4 nodes, one short of the minimum of five.
    const InterpolationResult result = four.run(GetParam().kind, {{64, 1, 1}, {192, 1, 1}});
    // The all-points kind ignores the list and has 256 nodes, so the node minimum never applies to
    // it.
    if (GetParam().kind == TypeSpline::ApproximationAllPoints) {
        EXPECT_TRUE(result.done()); // all points are always enough
        return;
    }
    // The run must fail before any channel is written, so the working curve still holds its -1
    // fill.
    EXPECT_EQ(result.status, InterpolationStatus::TooFewNodes);
    EXPECT_TRUE(four.untouched());

    // Three inner points and neither end: exactly 5 nodes.
    Channels five({test::kinkedCurve()});
    // 64, 128 and 192 plus the appended ends make exactly 5 nodes, the smallest count that is
    // accepted.
    EXPECT_TRUE(five.run(GetParam().kind, {{64, 1, 1}, {128, 1, 1}, {192, 1, 1}}).done());
    // With both ends in the list, none is added: 4 nodes again.
    EXPECT_EQ(five.run(GetParam().kind, {{0, 1, 1}, {128, 1, 1}, {192, 1, 1}, {255, 1, 1}}).status,
              InterpolationStatus::TooFewNodes);
}

TEST_P(EveryKind, refusesANodeOutsideTheCurve)
{
    // -5 lies below index 0, 256 lies one past the last index 255, and 5000 lies far outside the
    // curve.
    for (int32_t outside : {-5, 256, 5000}) {
        Channels channels({test::kinkedCurve()});
        TAutoPoints list = builtInAutopoints();
        list.push_back({outside, 1, 1}); // as a list not made by AddAutopoint could hold
        const InterpolationResult result = channels.run(GetParam().kind, list);
        if (GetParam().kind == TypeSpline::ApproximationAllPoints) {
            EXPECT_TRUE(result.done()); // the list is not used
            continue;
        }
        EXPECT_EQ(result.status, InterpolationStatus::NodeOutsideCurve);
        // The result reports the offending point itself, so a caller can name it.
        EXPECT_EQ(result.node, outside);
        EXPECT_TRUE(channels.untouched());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, EveryKind,
    testing::Values(KindRow{"Akima", TypeSpline::Akima}, KindRow{"Cubic", TypeSpline::Cubic},
                    KindRow{"Approximation", TypeSpline::Approximation},
                    KindRow{"ApproximationAllPoints", TypeSpline::ApproximationAllPoints}),
    test::RowName());

// Only Akima and Cubic are run here, because the tests require exact passage through the nodes and
// a clean failure on duplicates; the approximation kinds are fits and accept duplicates.
class Interpolating : public testing::TestWithParam<KindRow>
{
};

TEST_P(Interpolating, passesThroughEveryNode)
{
    Channels channels({test::kinkedCurve()});
    ASSERT_TRUE(channels.run(GetParam().kind, builtInAutopoints()).done());
    for (int32_t node : splineNodes(GetParam().kind, builtInAutopoints()))
        EXPECT_EQ(channels.curve(0)[size_t(node)], test::kinkedCurve()[size_t(node)]) << "node " << node;
}

TEST_P(Interpolating, givesTheSameCurveForNodesInAnyOrder)
{
    TAutoPoints sorted = builtInAutopoints();
    // Sorting by Point only changes the order, so both runs get the same node set and their
    // results must match.
    std::sort(sorted.begin(), sorted.end(),
              [](const AutoPoint& a, const AutoPoint& b) { return a.Point < b.Point; });
    Channels unsortedRun({test::kinkedCurve()});
    Channels sortedRun({test::kinkedCurve()});
    ASSERT_TRUE(unsortedRun.run(GetParam().kind, builtInAutopoints()).done());
    ASSERT_TRUE(sortedRun.run(GetParam().kind, sorted).done());
    EXPECT_EQ(unsortedRun.curve(0), sortedRun.curve(0));
}

TEST_P(Interpolating, reportsTwoNodesAtOnePointAndLeavesEveryCurve)
{
    Channels channels({test::gammaCurve(), test::kinkedCurve()});
    TAutoPoints list = builtInAutopoints();
    // Copying entry 3 puts two nodes at one point. The interpolating kinds must report this as
    // SplineError with a message and leave every channel unwritten.
    list.push_back(list[3]);
    const InterpolationResult result = channels.run(GetParam().kind, list);
    EXPECT_EQ(result.status, InterpolationStatus::SplineError);
    EXPECT_FALSE(result.error.empty());
    EXPECT_TRUE(channels.untouched());
}

INSTANTIATE_TEST_SUITE_P(Kinds, Interpolating,
                         testing::Values(KindRow{"Akima", TypeSpline::Akima},
                                         KindRow{"Cubic", TypeSpline::Cubic}),
                         test::RowName());

TEST(PenalizedInterpolation, takesRepeatedNodesAsPointsOfTheFit)
{
    Channels channels({test::kinkedCurve()});
    TAutoPoints list = builtInAutopoints();
    // The same duplicate that fails Akima and Cubic is only an extra data point for the fit.
    list.push_back(list[3]);
    EXPECT_TRUE(channels.run(TypeSpline::Approximation, list).done());
}

TEST(PenalizedInterpolation, givesTheFirstCurveAgainWhenTheSlidersReturn)
{
    Channels channels({test::kinkedCurve()});
    // The first result with rho 3 and M 256 is kept. After 12 runs with other settings, the same
    // settings must reproduce it exactly, which shows that no state carries over between runs.
    ASSERT_TRUE(channels.run(TypeSpline::ApproximationAllPoints, {}, 3.0, 256).done());
    const TestCurve first = channels.curve(0);
    for (double rho : {0.0, 0.1, 2.5, 6.0})
        for (int32_t M : {4, 100, 768})
            ASSERT_TRUE(channels.run(TypeSpline::ApproximationAllPoints, {}, rho, M).done());
    ASSERT_TRUE(channels.run(TypeSpline::ApproximationAllPoints, {}, 3.0, 256).done());
    EXPECT_EQ(channels.curve(0), first);
}

TEST(PenalizedInterpolation, smoothsMoreAsRhoGrows)
{
    // The sum of squared second differences of the result falls as rho grows.
    const auto roughness = [](const TestCurve& curve) {
        double sum = 0;
        for (size_t i = 1; i + 1 < curve.size(); ++i) {
            // The second difference is zero on a straight line, so the sum measures how far the
            // curve bends.
            const double d = double(curve[i - 1]) - 2.0 * curve[i] + curve[i + 1];
            sum += d * d;
        }
        return sum;
    };
    // The first bound is the unsmoothed base, so even rho 0 must come out smoother than the kinked
    // input.
    double previous = roughness(test::kinkedCurve());
    for (double rho : {0.0, 2.0, 4.0, 6.0}) {
        Channels channels({test::kinkedCurve()});
        ASSERT_TRUE(channels.run(TypeSpline::ApproximationAllPoints, {}, rho, 256).done());
        const double current = roughness(channels.curve(0));
        EXPECT_LT(current, previous) << "rho " << rho;
        previous = current;
    }
}

TEST(PenalizedInterpolation, refusesFewerThanFourBasisFunctions)
{
    Channels channels({test::kinkedCurve()});
    // M = 3 is one below the smallest basis accepted. The fit's own message is passed through
    // unchanged, and no curve is written.
    const InterpolationResult result = channels.run(TypeSpline::ApproximationAllPoints, {}, 3.0, 3);
    EXPECT_EQ(result.status, InterpolationStatus::SplineError);
    EXPECT_EQ(result.error, "Spline1DFitPenalized: M<4!");
    EXPECT_TRUE(channels.untouched());
}

// Exact .5 values go to the even neighbour. A value a hair above a tie (65535.5000001) rounds up
// to 65536. Values beyond the int32 range clamp to its limits.
TEST(RoundCurveValue, roundsHalfToEvenAndStaysInRange)
{
    EXPECT_EQ(roundCurveValue(2.5), 2);
    EXPECT_EQ(roundCurveValue(3.5), 4);
    EXPECT_EQ(roundCurveValue(-2.5), -2);
    EXPECT_EQ(roundCurveValue(65534.5), 65534);
    EXPECT_EQ(roundCurveValue(65535.5000001), 65536);
    EXPECT_EQ(roundCurveValue(1e12), 2147483647);
    EXPECT_EQ(roundCurveValue(-1e12), -2147483647 - 1);
}

} // namespace
} // namespace rampello
