// The smoothing commands on a correction tool's curve model: which channels they rebuild, the
// edit base they compute from, failures that leave the curves alone, and autopoint stepping.

#include "correction/CurveSmoothing.h"

#include "RowName.h"
#include "SplineCurves.h"

#include <gtest/gtest.h>

namespace rampello {
namespace {

using test::PrintTo;

// A tool opened on red = a kinked hand-edited curve, green = a gamma curve, blue = identity.
CurveModel openedModel()
{
    CurveModel model;
    // The table holds the three channels back to back, kRampPoints entries each, so point i of
    // channel c sits at c * kRampPoints + i; green's point 5, for one, is at kRampPoints + 5.
    std::array<int32_t, kRampWords> table{};
    const test::TestCurve curves[] = {test::kinkedCurve(), test::gammaCurve(), test::identityCurve()};
    tramparray ramp{};
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < kRampPoints; ++i) {
            table[size_t(c * kRampPoints + i)] = curves[c][size_t(i)];
            // The ramp gets the same values narrowed to uint16_t, so ramp and table describe one
            // set of curves.
            ramp[size_t(c * kRampPoints + i)] = uint16_t(curves[c][size_t(i)]);
        }
    // Passing the same ramp twice makes both ramp arguments start out equal.
    model.open(ramp, ramp, table);
    return model;
}

// `curve` smoothed on its own, as the plain routine gives it.
IntCurve smoothedAlone(const IntCurve& curve, TypeSpline spline, double rho, int M)
{
    // The routine runs on a copy, so `curve` stays the input it was given; the channel names that
    // copy for both of its curves.
    IntCurve result = curve;
    const SplineChannel channel{result, result};
    // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions that
    // return void.
    EXPECT_TRUE(Interpolation(spline, rho, M, builtInAutopoints(), {&channel, 1}).done());
    return result;
}

// One row per selection: the channel chosen, the reverse flag, and which of red, green and blue
// must come out rebuilt; `changed` is read at size_t(tag), so the three colour tags index it in
// the order the field lists.
struct AffectedRow
{
    const char* name;
    CurveTag selected;
    bool reverse;
    std::array<bool, 3> changed; // red, green, blue
};

class SmoothedChannels : public testing::TestWithParam<AffectedRow>
{
};

TEST_P(SmoothedChannels, areThoseOfTheWholeCurveTools)
{
    const AffectedRow& row = GetParam();
    CurveModel model = openedModel();
    // Reverse is set before the channel is selected, in the same order for every row.
    model.setColorReverse(row.reverse);
    model.SelectChannel(row.selected);
    const Coordin before = model.Series();

    // Whole-curve smoothing with rho 3 and M 100; each rebuilt channel is checked against
    // smoothedAlone given those same arguments.
    ASSERT_TRUE(Interpolation(model, TypeSpline::ApproximationAllPoints, 3, 100, builtInAutopoints()).done());
    for (const CurveTag tag : {CurveTag::Red, CurveTag::Green, CurveTag::Blue}) {
        SCOPED_TRACE(int(tag));
        const IntCurve& now = curveOf(model.Series(), tag);
        // A rebuilt channel must equal its own earlier curve smoothed alone, so the model smooths
        // each channel independently and from the curve it held before the command.
        if (row.changed[size_t(tag)])
            EXPECT_EQ(now, smoothedAlone(curveOf(before, tag), TypeSpline::ApproximationAllPoints, 3, 100));
        else
            EXPECT_EQ(now, curveOf(before, tag));
    }
    // Recomputing brightness from the new series must give the X the model already holds, so the
    // command updates brightness together with the colours.
    Coordin recomputed = model.Series();
    model.RecalcBrightness(recomputed);
    EXPECT_EQ(model.Series().X, recomputed.X) << "brightness follows";
    // The temporary series follows too, and the command leaves the model marked changed and
    // undoable.
    EXPECT_EQ(model.SeriesTemp().R, model.Series().R);
    EXPECT_TRUE(model.dirty());
    EXPECT_TRUE(model.undoEnabled());
}

// Brightness rebuilds all three channels whether or not reverse is on; a colour without reverse
// rebuilds only itself, and with reverse only the other two.
INSTANTIATE_TEST_SUITE_P(
    Rows, SmoothedChannels,
    testing::Values(
        AffectedRow{"brightness_smooths_all_three", CurveTag::Brightness, false, {true, true, true}},
        AffectedRow{"brightness_ignores_reverse", CurveTag::Brightness, true, {true, true, true}},
        AffectedRow{"red_alone", CurveTag::Red, false, {true, false, false}},
        AffectedRow{"green_alone", CurveTag::Green, false, {false, true, false}},
        AffectedRow{"red_reversed_smooths_green_and_blue", CurveTag::Red, true, {false, true, true}},
        AffectedRow{"blue_reversed_smooths_red_and_green", CurveTag::Blue, true, {true, true, false}}),
    test::RowName());

TEST(FitSteps, computeFromOneBaseSoReturningToAPositionGivesItsCurveAgain)
{
    CurveModel model = openedModel();
    model.SelectChannel(CurveTag::Red);
    const Coordin start = model.Series();
    // The undo point is saved before the first step, so the undo at the end returns to `start`.
    model.SaveUndo();
    ASSERT_TRUE(Interpolation(model, TypeSpline::Approximation, 3, 60, builtInAutopoints()).done());
    const Coordin first = model.Series();
    EXPECT_NE(first.R, start.R);
    // Different parameters (rho 0, M 4) must give a different red curve.
    ASSERT_TRUE(Interpolation(model, TypeSpline::Approximation, 0, 4, builtInAutopoints()).done());
    EXPECT_NE(model.Series().R, first.R);
    // Going back to rho 3, M 60 must give `first` exactly, which holds only if each step computes
    // from the base taken at the start of the edit and not from the previous step's result.
    ASSERT_TRUE(Interpolation(model, TypeSpline::Approximation, 3, 60, builtInAutopoints()).done());
    EXPECT_EQ(model.Series(), first) << "the steps do not accumulate";

    // The relative edit is ended before undo, which then restores the curve from before the first
    // step.
    model.endRelativeEdit(); // the fit window closes
    model.undo();
    EXPECT_EQ(model.Series().R, start.R) << "undo goes back to before the command";
}

TEST(OneShotSmoothing, becomesTheBaseOfTheNextEdit)
{
    CurveModel model = openedModel();
    model.SelectChannel(CurveTag::Red);
    ASSERT_TRUE(smoothOnce(model, TypeSpline::Akima, builtInAutopoints()).done());
    // smoothOnce matches smoothedAlone with rho 3 and M 100, the arguments it is compared with
    // throughout this test.
    EXPECT_EQ(model.Series().R, smoothedAlone(test::kinkedCurve(), TypeSpline::Akima, 3, 100));

    // Point edits are taken after a smoothing, and the next smoothing starts from them.
    ASSERT_TRUE(model.ChangePointValue(model.value() + 1000));
    const IntCurve edited = model.Series().R;
    ASSERT_TRUE(smoothOnce(model, TypeSpline::Akima, builtInAutopoints()).done());
    EXPECT_EQ(model.Series().R, smoothedAlone(edited, TypeSpline::Akima, 3, 100));

    // A relative tool starts from the smoothed curve.
    const IntCurve twice = model.Series().R;
    // A brightness of 100 adds exactly 100 to the smoothed value at point 50, so the relative
    // tool's base is the smoothed curve.
    model.applyBrightness(100);
    EXPECT_EQ(model.Series().R[50], twice[50] + 100);
    model.endRelativeEdit();

    const IntCurve beforeCubic = model.Series().R;
    // The cubic spline must change the Akima result, or the undo check below would prove nothing.
    ASSERT_TRUE(smoothOnce(model, TypeSpline::Cubic, builtInAutopoints()).done());
    EXPECT_NE(model.Series().R, beforeCubic);
    model.undo();
    EXPECT_EQ(model.Series().R, beforeCubic) << "undo gives back the curve before the smoothing";
}

// One failing smoothing: the spline, the autopoints handed to it and the status it must report.
struct FailureRow
{
    const char* name;
    TypeSpline spline;
    TAutoPoints list;
    InterpolationStatus status;
};

class FailedSmoothing : public testing::TestWithParam<FailureRow>
{
};

TEST_P(FailedSmoothing, leavesTheCurvesButEnablesCommitAndUndo)
{
    CurveModel model = openedModel();
    // Brightness is selected so the smoothing would cover all three channels; whatever the status,
    // the series must stay as it was while the model is still marked changed and undoable.
    model.SelectChannel(CurveTag::Brightness);
    const Coordin before = model.Series();
    const InterpolationResult result = smoothOnce(model, GetParam().spline, GetParam().list);
    EXPECT_EQ(result.status, GetParam().status);
    EXPECT_EQ(model.Series(), before);
    EXPECT_TRUE(model.dirty());
    EXPECT_TRUE(model.undoEnabled());
    // Only a SplineError carries text to check.
    if (result.status == InterpolationStatus::SplineError) {
        EXPECT_FALSE(result.error.empty()) << "the library's words are shown";
    }
}

// The row names count the curve's two ends as nodes, so a single autopoint makes three and is too
// few; a position listed twice (64 for Akima, 128 for the cubic spline) makes the spline itself
// fail.
INSTANTIATE_TEST_SUITE_P(Rows, FailedSmoothing,
                         testing::Values(FailureRow{"three_nodes_with_the_ends",
                                                    TypeSpline::Akima,
                                                    {{64, 8, 8}},
                                                    InterpolationStatus::TooFewNodes},
                                         FailureRow{"a_repeated_point_for_akima",
                                                    TypeSpline::Akima,
                                                    {{64, 8, 8}, {128, 8, 8}, {64, 4, 4}, {192, 8, 8}},
                                                    InterpolationStatus::SplineError},
                                         FailureRow{"a_repeated_point_for_the_cubic_spline",
                                                    TypeSpline::Cubic,
                                                    {{64, 8, 8}, {128, 8, 8}, {128, 4, 4}, {192, 8, 8}},
                                                    InterpolationStatus::SplineError}),
                         test::RowName());

TEST(AutopointStepping, setsThePointAndBothShouldersWithoutLinkingThem)
{
    CurveModel model = openedModel();
    model.SelectChannel(CurveTag::Brightness);
    model.setLink(true);
    model.SelectPoint2(100); // no autopoint
    // Each entry is a point with its left and right shoulder values, as the checks below read
    // them: point 128 brings shoulders 128 and 127.
    const TAutoPoints list{{128, 128, 127}, {64, 20, 30}, {192, 5, 6}};

    // Stepping backwards from point 100, which is in no entry, lands on the list's first entry;
    // the shoulders take their two different values even though linking was on, and linking is on
    // again afterwards.
    ASSERT_TRUE(stepAutopoint(model, list, false));
    EXPECT_EQ(model.currentPoint(), 128) << "backwards from no autopoint goes to the first";
    EXPECT_EQ(model.leftShoulder(), 128);
    EXPECT_EQ(model.rightShoulder(), 127);
    EXPECT_TRUE(model.link()) << "linking is back on";

    // Backwards from the first entry wraps round to the last.
    ASSERT_TRUE(stepAutopoint(model, list, false));
    EXPECT_EQ(model.currentPoint(), 192) << "before the first: the last";
    EXPECT_EQ(model.leftShoulder(), 5);
    EXPECT_EQ(model.rightShoulder(), 6);
    // Two forward steps from the last entry go 192 → 128 → 64, so stepping follows list order, not
    // position order.
    ASSERT_TRUE(stepAutopoint(model, list, true));
    ASSERT_TRUE(stepAutopoint(model, list, true));
    EXPECT_EQ(model.currentPoint(), 64);
    EXPECT_EQ(model.leftShoulder(), 20);
    EXPECT_EQ(model.rightShoulder(), 30);

    // An empty list returns false and leaves the current point where it was.
    EXPECT_FALSE(stepAutopoint(model, {}, true));
    EXPECT_EQ(model.currentPoint(), 64);
}

} // namespace
} // namespace rampello
