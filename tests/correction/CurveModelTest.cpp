/*
 * Tests the curve-editing model and the free helpers around it: shoulder widths, the tapered
 * spread of a point change, point stepping, the gamma helpers, and CurveModel's point edits,
 * whole-curve tools, undo, commit and restore. Parameterised suites feed tables of rows into the
 * free functions. The Model fixture opens a CurveModel on identity curves and copies every ramp
 * handed to its preview callback, so a test can compare the stored series with what the display
 * was last shown. Identity values are 256 per point, so point i holds 256*i and point 255 holds
 * 65280; most checks subtract that to read an edit's offset.
 */
#include "correction/CurveModel.h"

#include "correction/GammaReference.h"

#include "RowName.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rampello {
namespace {

using test::RowName;

// The identity curves as the main table holds them.
std::array<int32_t, kRampWords> identityTable()
{
    // The braces zero-fill the array; the loops then write three consecutive blocks of kRampPoints
    // words, one per channel, at index c * kRampPoints + i.
    std::array<int32_t, kRampWords> table{};
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < kRampPoints; ++i)
            table[size_t(c * kRampPoints + i)] = 256 * i;
    return table;
}

// One channel's identity, for example point 128 holds 32768; tests compare against it to show a
// channel was left untouched.
IntCurve identityCurve()
{
    IntCurve curve{};
    for (int i = 0; i < kRampPoints; ++i)
        curve[size_t(i)] = 256 * i;
    return curve;
}

// ---- Shoulders ---------------------------------------------------------------------------

using test::PrintTo;

struct ShoulderRow
{
    const char* name;
    int point, narrowed, left, right;
    // The rows below show that the first two fields are the left and right widths and the next two
    // the narrowed ones; in every row the flag is false exactly when the narrowed widths equal the
    // full ones.
    ShoulderWidths expected;
};

class Shoulders : public testing::TestWithParam<ShoulderRow>
{
};

TEST_P(Shoulders, WidthsFollowThePointAndTheEdits)
{
    const ShoulderRow& row = GetParam();
    // Comparing whole ShoulderWidths needs its operator==; the PrintTo brought in above lets gtest
    // print a failing value.
    EXPECT_EQ(CalcShoulders(row.point, row.narrowed, row.left, row.right), row.expected);
}

// The narrowed width goes to the smaller shoulder and the larger is scaled in proportion: left 20,
// right 10, narrowed 4 gives 4 * 20 / 10 = 8 on the left; left 4, right 10, narrowed 3 gives 7.5,
// expected as 8. At point 3 the left shoulder is cut to the 3 points before the end, so narrowed 2
// gives 2 * 10 / 3, about 6.67, expected as 7 on the right.
INSTANTIATE_TEST_SUITE_P(
    Cases, Shoulders,
    testing::Values(
        ShoulderRow{"point_0_tapers_only_right", 0, 4, 10, 10, {0, 10, 0, 10, false}},
        ShoulderRow{"point_255_tapers_only_left", 255, 4, 10, 10, {10, 0, 10, 0, false}},
        ShoulderRow{"near_the_end_the_shoulder_is_cut", 3, 2, 10, 10, {3, 10, 2, 7, true}},
        ShoulderRow{"equal_shoulders_both_narrow", 128, 4, 10, 10, {10, 10, 4, 4, true}},
        ShoulderRow{"left_20_right_10_narrow_8_and_4", 128, 4, 20, 10, {20, 10, 8, 4, true}},
        ShoulderRow{"right_larger_narrows_proportionally", 128, 3, 4, 10, {4, 10, 3, 8, true}},
        ShoulderRow{"narrowed_wider_than_a_shoulder_is_refused", 128, 12, 20, 10, {20, 10, 20, 10, false}},
        ShoulderRow{"width_1_is_too_small_to_narrow", 128, 1, 1, 1, {1, 1, 1, 1, false}}),
    RowName());

// ---- Tapered write -----------------------------------------------------------------------

struct TaperRow
{
    const char* name;
    int point, left, right, change;
    std::vector<std::pair<int, int>> expected; // point, change from the identity
};

class Taper : public testing::TestWithParam<TaperRow>
{
};

TEST_P(Taper, ChangeFallsOffLinearlyToZeroAtTheShoulderEnds)
{
    const TaperRow& row = GetParam();
    IntCurve curve = identityCurve();
    // Rows store left before right, but both calls take the right width first; the point_0 row
    // (left 0, right 3) passes only with this order. The anchor is saved from the curve before
    // SpreadChange writes to it.
    const PointAnchor anchor = SaveNeighbours(curve, row.point, row.right, row.left);
    // The target is absolute: the identity value of the point plus the row's change.
    SpreadChange(curve, row.point, anchor, row.right, row.left, 256 * row.point + row.change);
    for (const auto& [point, change] : row.expected)
        EXPECT_EQ(curve[size_t(point)] - 256 * point, change) << "at point " << point;
}

// A neighbour d points away gets change * (width - d) / width: width 4 and change 100 give 75, 50,
// 25, then 0 at d = 4. With change 10, 7.5 becomes 8 and 2.5 becomes 2, which is rounding half to
// even. Width 1 leaves every neighbour at 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, Taper,
    testing::Values(
        TaperRow{"width_1_changes_no_neighbour", 100, 1, 1, 90, {{99, 0}, {100, 90}, {101, 0}}},
        TaperRow{"width_2_gives_one_neighbour_half",
                 100,
                 2,
                 2,
                 90,
                 {{98, 0}, {99, 45}, {100, 90}, {101, 45}, {102, 0}}},
        TaperRow{"width_4_quarters",
                 100,
                 4,
                 4,
                 100,
                 {{96, 0}, {97, 25}, {98, 50}, {99, 75}, {101, 75}, {103, 25}, {104, 0}}},
        TaperRow{"ties_round_to_even", 100, 4, 4, 10, {{97, 2}, {99, 8}, {98, 5}}},
        TaperRow{"point_0_has_no_left_side", 0, 0, 3, 300, {{0, 300}, {1, 200}, {2, 100}, {3, 0}}},
        TaperRow{"point_255_has_no_right_side", 255, 2, 0, -100, {{255, -100}, {254, -50}, {253, 0}}}),
    RowName());

// ---- The model ----------------------------------------------------------------------------

// A model opened on identity curves, recording every preview the display would get.
class Model : public testing::Test
{
protected:
    // Every setting is made before open, so the model starts on point 128 with 10-point shoulders,
    // a narrowed width of 4 and narrowing off.
    void SetUp() override
    {
        // Each ramp passed to preview is copied into previews, so previews.back() is the last ramp
        // the display received.
        model.preview = [this](const tramparray& ramp) {
            previews.push_back(ramp);
            return true;
        };
        model.setShoulderEdits(10, 10);
        model.setNarrowedWidthSilently(4);
        model.setNarrowing(false);
        model.setInitialPoint(128);
        model.open(identityRamp(), identityRamp(), identityTable());
    }

    // Distance from the identity value, for example 32968 at point 128 gives 200.
    int32_t offset(const IntCurve& curve, int point) const { return curve[size_t(point)] - 256 * point; }

    // The constructor takes three weights; the colour-channel test expects an X offset of 200 from
    // a green offset of 400, which is 0.5 * 400 with red and blue at 0.
    CurveModel model{{0.25, 0.5, 0.25}};
    std::vector<tramparray> previews;
};

TEST_F(Model, NothingIsEditedBeforeAChannelIsSelected)
{
    // With no channel selected, an edit is refused, sends no preview and leaves the model clean.
    EXPECT_FALSE(model.ChangePointValue(1000));
    EXPECT_TRUE(previews.empty());
    EXPECT_FALSE(model.dirty());
}

TEST_F(Model, ColourChannelEditTapersThatChannelAndRecomputesBrightness)
{
    model.SelectChannel(CurveTag::Green);
    EXPECT_EQ(model.value(), 256 * 128);
    // Point 123 is 5 points into the 10-point left shoulder, so it gets 400 * 5 / 10 = 200; point
    // 138 is 10 points away and gets 0.
    ASSERT_TRUE(model.ChangePointValue(256 * 128 + 400));
    const Coordin& s = model.Series();
    EXPECT_EQ(offset(s.G, 128), 400);
    EXPECT_EQ(offset(s.G, 123), 200);
    EXPECT_EQ(offset(s.G, 138), 0);
    EXPECT_EQ(offset(s.R, 128), 0);
    EXPECT_EQ(offset(s.X, 128), 200) << "X = 0.25 R + 0.5 G + 0.25 B";
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(rampValue(previews.back(), Channel::Green, 128), 256 * 128 + 400);
    EXPECT_TRUE(model.dirty());
    EXPECT_TRUE(model.undoEnabled());
}

TEST_F(Model, BrightnessEditMovesAllColoursAndXDirectly)
{
    model.SelectChannel(CurveTag::Brightness);
    // A brightness edit gives every curve the same taper: 100 at the point and 100 * 5 / 10 = 50
    // at point 123.
    ASSERT_TRUE(model.ChangePointValue(256 * 128 + 100));
    const Coordin& s = model.Series();
    for (const IntCurve* curve : {&s.R, &s.G, &s.B, &s.X}) {
        EXPECT_EQ(offset(*curve, 128), 100);
        EXPECT_EQ(offset(*curve, 123), 50);
    }
}

TEST_F(Model, ColourReverseMovesTheTwoOtherChannels)
{
    // With colour reverse, an edit of Red adds 300 to Green and Blue and leaves Red at identity,
    // while the V curve at 128 holds the requested value.
    model.setColorReverse(true);
    model.SelectChannel(CurveTag::Red);
    ASSERT_TRUE(model.ChangePointValue(256 * 128 + 300));
    const Coordin& s = model.Series();
    EXPECT_EQ(offset(s.R, 128), 0) << "the selected channel stays";
    EXPECT_EQ(offset(s.G, 128), 300);
    EXPECT_EQ(offset(s.B, 128), 300);
    EXPECT_EQ(s.V[128], 256 * 128 + 300);
    EXPECT_EQ(model.affectedChannels(), (std::vector<CurveTag>{CurveTag::Green, CurveTag::Blue}));
}

TEST_F(Model, NarrowingPreviewsTheNarrowedCurveWhileSeriesHoldsTheFullChange)
{
    model.setShoulderEdits(20, 10);
    model.setNarrowing(true);
    model.SelectChannel(CurveTag::Red);
    // Left 20, right 10 and narrowed 4 give 8 and 4, as in the shoulder table.
    ASSERT_EQ(model.widths(), (ShoulderWidths{20, 10, 8, 4, true}));
    ASSERT_TRUE(model.ChangePointValue(256 * 128 + 800));
    // Point 118 is 10 points left of 128: on the full 20-point shoulder it gets 800 * 10 / 20 =
    // 400, on the narrowed 8-point shoulder nothing. Point 124 is 4 away, so the narrowed curve
    // gives it 800 * 4 / 8 = 400.
    EXPECT_EQ(offset(model.Series().R, 118), 400) << "full width: half way down the left shoulder";
    EXPECT_EQ(offset(model.SeriesTemp().R, 118), 0) << "narrowed: beyond the 8-point shoulder";
    EXPECT_EQ(offset(model.SeriesTemp().R, 124), 400);
    EXPECT_EQ(rampValue(previews.back(), Channel::Red, 118), 256 * 118)
        << "the display shows the narrowed curve";
    EXPECT_EQ(rampValue(previews.back(), Channel::Red, 124), 256 * 124 + 400);
}

TEST_F(Model, RepeatedEditsOfOnePointNeverDrift)
{
    // Uneven shoulders and 501 edits in both directions; returning to the identity value must
    // restore all four curves exactly, so rounding in the taper must not build up from one edit to
    // the next.
    model.setShoulderEdits(7, 13);
    model.SelectChannel(CurveTag::Brightness);
    const Coordin before = model.Series();
    for (int step = 0; step < 500; ++step)
        model.ChangePointValue(256 * 128 + (step % 2 ? 333 : -77) + step % 17);
    model.ChangePointValue(256 * 128);
    EXPECT_EQ(model.Series().R, before.R);
    EXPECT_EQ(model.Series().G, before.G);
    EXPECT_EQ(model.Series().B, before.B);
    EXPECT_EQ(model.Series().X, before.X);
}

TEST_F(Model, ShoulderChangeReanchorsAtTheNextEdit)
{
    model.SelectChannel(CurveTag::Red);
    model.ChangePointValue(256 * 128 + 100);
    // Unlinked, so the left shoulder can drop to 2 while the right stays at 10.
    model.setLink(false);
    model.setLeftShoulder(2);
    model.ChangePointValue(256 * 128 + 200);
    // The first edit's taper stays; the second adds 100 tapered over the new left shoulder.
    EXPECT_EQ(offset(model.Series().R, 127), 90 + 50);
    // The second edit adds 100 over a 2-point shoulder: 50 at point 127 and 0 at point 126, 2
    // away. The first edit left 100 * 9 / 10 = 90 at 127 and 100 * 8 / 10 = 80 at 126.
    EXPECT_EQ(offset(model.Series().R, 126), 80);
}

TEST_F(Model, LinkedShouldersMoveTogetherAndRefuseToLeaveTheRange)
{
    model.setLink(true);
    // While linked, setting one shoulder moves the other by the same amount: left 10 to 15 takes
    // right 10 to 15, and right 15 to 250 takes left 15 to 250.
    model.setLeftShoulder(15);
    EXPECT_EQ(model.rightShoulder(), 15);
    model.setRightShoulder(250);
    EXPECT_EQ(model.leftShoulder(), 250);
    model.setLink(false);
    model.setLeftShoulder(10);
    model.setLink(true);
    model.setLeftShoulder(20); // the right one would reach 260: refused
    EXPECT_EQ(model.leftShoulder(), 10);
    EXPECT_EQ(model.rightShoulder(), 250);
    model.setRightShoulder(0); // the left one would reach −240: refused
    EXPECT_EQ(model.leftShoulder(), 10);
    EXPECT_EQ(model.rightShoulder(), 250);
    // Right 250 to 245 is a step of -5, so the left moves from 10 to 5: the link keeps the
    // difference rather than copying the value.
    model.setRightShoulder(245);
    EXPECT_EQ(model.leftShoulder(), 5);
}

TEST_F(Model, BlackWhiteAndGreyPresetsSetShouldersAndPoint)
{
    model.setLink(true);
    // The black preset picks point 0 with a 255-point right shoulder, selecting Brightness first
    // when no channel is selected.
    model.presetBlackPoint();
    EXPECT_EQ(model.CurSeries(), CurveTag::Brightness) << "no channel: brightness is selected first";
    EXPECT_EQ(model.currentPoint(), 0);
    EXPECT_EQ(model.widths().r_diap, 255);
    EXPECT_TRUE(model.link()) << "the link comes back afterwards";
    // 2550 at point 0 falls off over 255 points: point 1 gets 2550 * 254 / 255 = 2540 and point
    // 255 gets nothing.
    model.ChangePointValue(2550);
    EXPECT_EQ(model.Series().R[255], 65280) << "tilted about point 255";
    EXPECT_EQ(model.Series().R[1], 256 + 2540);

    model.presetWhitePoint();
    EXPECT_EQ(model.currentPoint(), 255);
    EXPECT_EQ(model.widths().l_diap, 255);
    model.presetGrayPoint();
    EXPECT_EQ(model.currentPoint(), 128);
    // The grey point 128 has 128 points to its left and 127 to its right; narrowed width 4 applies
    // to both.
    EXPECT_EQ(model.widths(), (ShoulderWidths{128, 127, 4, 4, true}));
}

struct StepRow
{
    const char* name;
    bool forward;
    int step, from, to;
};

class Stepping : public testing::TestWithParam<StepRow>
{
};

TEST_P(Stepping, CyclesThroughMultiplesOfTheStep)
{
    const StepRow& row = GetParam();
    EXPECT_EQ(row.forward ? NextStep(row.from, row.step) : PrevStep(row.from, row.step), row.to);
}

// Only multiples 64, 128 and 192 are visited for step 64, never 0, and each end wraps to the
// other. A point that is not a multiple goes to the first multiple going forward (100 to 64) or to
// the last going back (3 to 240 for step 16).
INSTANTIATE_TEST_SUITE_P(Cases, Stepping,
                         testing::Values(StepRow{"next_64_from_64", true, 64, 64, 128},
                                         StepRow{"next_64_from_192_wraps", true, 64, 192, 64},
                                         StepRow{"next_64_from_other_point", true, 64, 100, 64},
                                         StepRow{"next_8_from_248_wraps_to_8", true, 8, 248, 8},
                                         StepRow{"next_8_from_240", true, 8, 240, 248},
                                         StepRow{"prev_64_from_192", false, 64, 192, 128},
                                         StepRow{"prev_64_from_64_wraps", false, 64, 64, 192},
                                         StepRow{"prev_8_from_8_wraps_to_248", false, 8, 8, 248},
                                         StepRow{"prev_16_from_other_point", false, 16, 3, 240}),
                         RowName());

// ---- Whole-curve tools ------------------------------------------------------------------------

TEST_F(Model, BrightnessContrastAndBlackLevelComputeFromTheEditBase)
{
    model.SelectChannel(CurveTag::Blue);
    // Both brightness calls start from the base of one relative edit, so the second gives 300, not
    // 400.
    model.applyBrightness(100);
    model.applyBrightness(300); // the same cycle: from the base, not from +100
    EXPECT_EQ(offset(model.Series().B, 0), 300);
    EXPECT_EQ(offset(model.Series().R, 0), 0);
    EXPECT_FALSE(model.ChangePointValue(5)) << "point edits wait while a relative edit runs";
    model.endRelativeEdit();
    // Contrast k adds k * i / 255 at point i: 0 at point 0, 255 at point 255 and 1 at point 1, on
    // top of the earlier 300.
    model.applyContrast(255);
    EXPECT_EQ(offset(model.Series().B, 0), 300) << "the left end stays";
    EXPECT_EQ(offset(model.Series().B, 255), 555) << "the right end moves by k";
    EXPECT_EQ(offset(model.Series().B, 1), 301);
    model.endRelativeEdit();
    // Black level 510 falls off linearly to 0 at point 255 on every channel: point 128 gets 510 *
    // 127 / 255 = 254.
    ASSERT_TRUE(model.applyBlackLevel(510));
    EXPECT_EQ(offset(model.Series().R, 0), 510) << "black level moves every channel";
    EXPECT_EQ(offset(model.Series().R, 255), 0);
    EXPECT_EQ(offset(model.Series().G, 128), 254);
    EXPECT_EQ(model.value(), model.Series().B[128]) << "the point is re-anchored";
}

TEST_F(Model, BlackLevelThatWouldMakeBlackNegativeChangesNothing)
{
    model.SelectChannel(CurveTag::Brightness);
    const Coordin before = model.Series();
    previews.clear();
    // A level below zero is refused and leaves the series equal to the snapshot, yet the model
    // still reports itself dirty.
    EXPECT_FALSE(model.applyBlackLevel(-1));
    EXPECT_EQ(model.Series(), before);
    EXPECT_TRUE(model.dirty()) << "\"В LUT\" is enabled all the same";
}

struct GammaRow
{
    const char* name;
    int slider;
    double exponent;
};

class GammaBend : public testing::TestWithParam<GammaRow>
{
};

TEST_P(GammaBend, SliderValueGivesTheExponent)
{
    // A local model with no preview callback set; a slider value s gives the exponent s / 10000
    // above 10000 and its reciprocal below, so 9000 means 1 / 1.1, not 0.9.
    CurveModel model({0.25, 0.5, 0.25});
    model.open(identityRamp(), identityRamp(), identityTable());
    model.SelectChannel(CurveTag::Red);
    model.applyGamma(GetParam().slider);
    const IntCurve& red = model.Series().R;
    EXPECT_EQ(red[0], 0);
    EXPECT_EQ(red[255], 65280);
    // The end points stay at 0 and 65280 and each point between follows 65280 * (i / 255) ^
    // exponent, rounded half to even.
    for (const int i : {32, 128, 200})
        EXPECT_EQ(red[size_t(i)], int32_t(roundHalfEven(65280 * std::pow(i / 255.0, GetParam().exponent))))
            << "at " << i;
    EXPECT_EQ(model.Series().G, identityCurve());
}

INSTANTIATE_TEST_SUITE_P(Cases, GammaBend,
                         testing::Values(GammaRow{"slider_9000_inverse_of_1_1", 9000, 1 / 1.1},
                                         GammaRow{"slider_11000_is_1_1", 11000, 1.1},
                                         GammaRow{"slider_10000_is_neutral", 10000, 1.0}),
                         RowName());

TEST_F(Model, GammaLeavesAFlatChannelAlone)
{
    auto table = identityTable();
    // Only the first block, the red channel, is flattened to 5000; a brightness gamma leaves that
    // flat channel as it is but still bends green.
    for (int i = 0; i < kRampPoints; ++i)
        table[size_t(i)] = 5000;
    model.open(identityRamp(), identityRamp(), table);
    model.SelectChannel(CurveTag::Brightness);
    model.applyGamma(12000);
    EXPECT_EQ(model.Series().R[100], 5000);
    EXPECT_NE(model.Series().G[100], 25600);
}

TEST(GammaReference, ChannelGammaLutVaAndReferenceCurve)
{
    IntCurve curve = identityCurve();
    // For the identity, the value matches the exponent that takes point 128 from 128 / 255 of the
    // range to 32768 / 65280; equal end points give 0.
    EXPECT_NEAR(channelGamma(curve), std::log(32768.0 / 65280) / std::log(128.0 / 255), 1e-12);
    IntCurve flat{};
    EXPECT_EQ(channelGamma(flat), 0) << "equal end points";

    EXPECT_DOUBLE_EQ(lutVaGamma(2.2, 2.5), 0.88);
    EXPECT_EQ(lutVaGamma(0, 2.5), 0);

    // With the flag set the curve is bent by 1 / 0.88; a flat curve gives an empty result.
    const auto mirrored = lutVaCurve(curve, 0.88, true);
    ASSERT_TRUE(mirrored);
    EXPECT_EQ((*mirrored)[100], int32_t(roundHalfEven(65280 * std::pow(100 / 255.0, 1 / 0.88))));
    EXPECT_FALSE(lutVaCurve(flat, 0.88, false));

    std::string error;
    // With these arguments Log returns 0 and passes "-4 2" to the callback; roundGamma with -4
    // keeps four decimals.
    EXPECT_EQ(Log(2, -4, [&](const std::string& text) { error = text; }), 0);
    EXPECT_EQ(error, "-4 2");
    EXPECT_DOUBLE_EQ(roundGamma(2.123456, -4), 2.1235);
}

// ---- Undo, commit, restore ---------------------------------------------------------------------

TEST_F(Model, UndoAfterAChannelSwitchRestoresNothingOlderThanTheSwitch)
{
    model.SelectChannel(CurveTag::Red);
    model.ChangePointValue(256 * 128 + 500);
    // Selecting another channel and coming back refreshes the undo snapshot, so undo keeps the 500
    // and undo is then disabled.
    model.SelectChannel(CurveTag::Green);
    model.SelectChannel(CurveTag::Red);
    model.undo();
    EXPECT_EQ(offset(model.Series().R, 128), 500) << "the switch refreshed the snapshot";
    EXPECT_FALSE(model.undoEnabled());
}

TEST_F(Model, UndoRestoresTheSelectedChannelOnly)
{
    model.SelectChannel(CurveTag::Red);
    model.SelectChannel(CurveTag::Green);
    model.ChangePointValue(256 * 128 + 500);
    // Undo restores Green, the current value and the previewed ramp, and later edits are accepted.
    model.undo();
    EXPECT_EQ(model.Series().G, identityCurve());
    EXPECT_EQ(model.value(), 256 * 128);
    EXPECT_EQ(rampValue(previews.back(), Channel::Green, 128), 256 * 128);
    EXPECT_TRUE(model.ChangePointValue(256 * 128 + 10)) << "editing goes on after undo";
}

TEST_F(Model, ValuesAboveTheRangeStayInTheCurvesButAreClampedInTheRamp)
{
    model.SelectChannel(CurveTag::Brightness);
    // The curve keeps 65280 + 2000 = 67280 while the ramp is clamped to 65535.
    model.applyBrightness(2000);
    EXPECT_EQ(model.Series().R[255], 65280 + 2000);
    EXPECT_EQ(rampValue(previews.back(), Channel::Red, 255), 65535);
    // Still in the same relative edit, so -300 applies to the base and gives 64980.
    model.applyBrightness(-300);
    EXPECT_EQ(model.Series().R[255], 65280 - 300) << "a later decrease brings them back";
    model.endRelativeEdit();
    // After ending the cycle the base already holds -300, so -1000 makes the curve -1300 while the
    // ramp is clamped to 0.
    model.applyBrightness(-1000);
    EXPECT_EQ(rampValue(previews.back(), Channel::Red, 0), 0);
    EXPECT_EQ(model.Series().R[0], -1300);
}

TEST_F(Model, RestoreGoesBackToTheLastCommit)
{
    tramparray device = identityRamp();
    // A device value that differs from the identity table shows which source restore uses.
    rampValue(device, Channel::Blue, 10) = 1234;
    model.open(device, identityRamp(), identityTable());
    model.SelectChannel(CurveTag::Red);
    model.ChangePointValue(256 * 128 + 600);
    model.restore();
    EXPECT_EQ(rampValue(previews.back(), Channel::Blue, 10), 1234)
        << "the card's LUT at opening, not the table";
    EXPECT_EQ(model.Series().R, identityCurve());

    model.ChangePointValue(256 * 128 + 600);
    // After commit the model is clean, and the committed ramp becomes the next restore point.
    const tramparray committed = model.commit();
    EXPECT_FALSE(model.dirty());
    EXPECT_EQ(rampValue(committed, Channel::Red, 128), 256 * 128 + 600);
    model.ChangePointValue(256 * 128 - 600);
    model.restore();
    EXPECT_EQ(previews.back(), committed);
}

TEST_F(Model, AnUnreadableCardLeavesTheWorkingRampAsRestorePoint)
{
    tramparray working = identityRamp();
    rampValue(working, Channel::Red, 1) = 77;
    // With no card ramp the working ramp becomes the restore point.
    model.open(std::nullopt, working, identityTable());
    model.restore();
    EXPECT_EQ(previews.back(), working);
}

TEST_F(Model, PointOutOfRangeIsAnError)
{
    model.SelectChannel(CurveTag::Red);
    // Point 256 throws and the current point stays 128.
    EXPECT_THROW(model.SelectPoint2(256), std::out_of_range);
    EXPECT_EQ(model.currentPoint(), 128);
}

TEST_F(Model, MovingThePointTakesTheNarrowedPreviewAsBase)
{
    // With narrowing on, moving the point makes the narrowed curve the base: the series, gamma and
    // undo copies all match it.
    model.setNarrowing(true);
    model.SelectChannel(CurveTag::Red);
    model.ChangePointValue(256 * 128 + 800);
    model.SelectPoint2(129);
    EXPECT_EQ(model.SeriesTemp().R, model.Series().R);
    EXPECT_EQ(model.SeriesGamma().R, model.Series().R);
    EXPECT_EQ(model.SeriesUndo().R, model.Series().R);
    EXPECT_EQ(model.value(), model.Series().R[129]);
}

// ---- The guarded parts of a point selection -------------------------------------------------------

struct PartRow
{
    const char* name;
    int failing; // the part that throws, 0 for none
    std::vector<int> ran;
    bool valueFollows; // the value of the new point was taken
};

class SelectPointParts : public testing::TestWithParam<PartRow>
{
};

TEST_P(SelectPointParts, AFailedPartIsReportedAndOnlyTheFirstThreeStopTheSelection)
{
    const PartRow& row = GetParam();
    CurveModel model({0.25, 0.5, 0.25});
    model.open(identityRamp(), identityRamp(), identityTable());
    model.SelectChannel(CurveTag::Red); // at point 128, before any part is made to fail
    std::vector<int> ran;
    std::vector<std::pair<int, int>> failures;
    // Each part is recorded before it may throw, so a failing part still appears in ran.
    const auto run = [&](int part) {
        ran.push_back(part);
        if (part == row.failing)
            throw std::runtime_error("broken");
    };
    model.selectPointPart = [&](int part, int) { run(part); };
    model.fillScale = [&] { run(5); };
    model.selectPointFailed = [&](int part, int index, const std::exception& error) {
        EXPECT_STREQ(error.what(), "broken");
        failures.emplace_back(part, index);
    };

    // Parts 1, 4 and 6 go through selectPointPart and 5 through fillScale; a failure in part 1
    // stops the selection before the new point's value is taken, while a failure in any later part
    // is reported with the point and the rest still run.
    model.SelectPoint2(130);
    EXPECT_EQ(ran, row.ran);
    if (row.failing)
        EXPECT_EQ(failures, (std::vector<std::pair<int, int>>{{row.failing, 130}}));
    else
        EXPECT_TRUE(failures.empty());
    EXPECT_EQ(model.value(), row.valueFollows ? 256 * 130 : 256 * 128);
}

INSTANTIATE_TEST_SUITE_P(Cases, SelectPointParts,
                         testing::Values(PartRow{"all_parts_run", 0, {1, 4, 5, 6}, true},
                                         PartRow{"part_1_stops_the_selection", 1, {1}, false},
                                         PartRow{"part_4_goes_on", 4, {1, 4, 5, 6}, true},
                                         PartRow{"fill_scale_goes_on", 5, {1, 4, 5, 6}, true},
                                         PartRow{"part_6_is_the_last", 6, {1, 4, 5, 6}, true}),
                         RowName());

TEST_F(Model, APointPastTheLastRunsNoPartAndWithoutAHandlerAPartsErrorReachesTheCaller)
{
    model.SelectChannel(CurveTag::Red);
    std::vector<int> ran;
    model.selectPointPart = [&](int part, int) { ran.push_back(part); };
    // Point 300 throws before any part runs.
    EXPECT_THROW(model.SelectPoint2(300), std::out_of_range);
    EXPECT_TRUE(ran.empty());

    // With no selectPointFailed handler, the exception from fillScale reaches the caller.
    model.fillScale = [] { throw std::runtime_error("no tables"); };
    EXPECT_THROW(model.SelectPoint2(129), std::runtime_error);
}

TEST(GammaReference, SliderRangeFollowsTheWorkingRangeAndRefusesOneOutsideZeroToOne)
{
    const auto range = [](double R) {
        const GammaSliderRange result = gammaSliderRange(R);
        return std::array<int, 3>{result.minimum, result.maximum, result.step};
    };
    // For a working range R the slider spans 10000 * (1 - R) to 10000 * (1 + R) with step 100 * R
    // rounded half to even, at least 1: 0.1 gives 9000 to 11000 with step 10.
    EXPECT_EQ(range(0.1), (std::array<int, 3>{9000, 11000, 10}));
    EXPECT_EQ(range(0.125), (std::array<int, 3>{8750, 11250, 12})) << "12.5 rounds to even";
    EXPECT_EQ(range(1), (std::array<int, 3>{0, 20000, 100}));
    EXPECT_EQ(range(0), (std::array<int, 3>{10000, 10000, 1})) << "no range, the step stays 1";
    // Values below 0, above 1, huge, or NaN all throw.
    for (const double bad : {-0.05, 1.5, 1e300, std::nan("")})
        EXPECT_THROW(gammaSliderRange(bad), std::out_of_range) << bad;
}

} // namespace
} // namespace rampello
