/*
 * Tests the ramp helpers: the identity ramp's layout, half-even rounding, brightness as a weighted
 * sum of channels, and resampling between the 256-point curve and device tables of other sizes.
 * The round-trip cases cover sizes below, at and above 256. They expect the identity back exactly.
 * Writing is checked for linear interpolation rounded half-even, channel order in whole-ramp
 * tables, and reading for sampling at scaled positions.
 */
#include "Ramp.h"
#include "RampResampling.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rampello {
namespace {

TEST(Ramp, IdentityHolds256TimesThePointInEveryChannel)
{
    const tramparray ramp = identityRamp();
    for (int channel = 0; channel < 3; ++channel) {
        EXPECT_EQ(rampValue(ramp, Channel(channel), 0), 0);
        EXPECT_EQ(rampValue(ramp, Channel(channel), 1), 256);
        // The top point is 255·256 = 65280, not 65535: the identity scales by 256, it does not
        // stretch to the full range.
        EXPECT_EQ(rampValue(ramp, Channel(channel), 255), 65280);
    }
}

TEST(Ramp, RoundingTiesGoToEven)
{
    EXPECT_EQ(roundHalfEven(0.5), 0);
    EXPECT_EQ(roundHalfEven(1.5), 2);
    EXPECT_EQ(roundHalfEven(2.5), 2);
    // Just above the tie rounds up; only exact halves go to the even neighbour.
    EXPECT_EQ(roundHalfEven(2.5000001), 3);
    // Ties go to the even neighbour on the negative side too, so -1.5 becomes -2, not -1.
    EXPECT_EQ(roundHalfEven(-1.5), -2);
}

TEST(Ramp, BrightnessOfTheIdentityUsesTheFixedWeights)
{
    const tramparrayX curve = brightnessCurve(identityRamp(), kFixedBrightnessWeights);
    // The fixed weights sum to exactly 1, so the identity's brightness is the identity.
    for (int i = 0; i < kRampPoints; ++i)
        EXPECT_EQ(curve[size_t(i)], i * 256) << "point " << i;
}

TEST(Ramp, BrightnessWeighsTheChannels)
{
    // Zero-initialised; only point 10 of each channel is set.
    tramparray ramp{};
    rampValue(ramp, Channel::Red, 10) = 10000;
    rampValue(ramp, Channel::Green, 10) = 20000;
    rampValue(ramp, Channel::Blue, 10) = 30000;
    // 0.31111·10000 + 0.62567·20000 + 0.06322·30000 = 17521.1
    EXPECT_EQ(brightnessAt(ramp, 10, kFixedBrightnessWeights), 17521);
    // Weights {1, 0, 0} take the red value alone.
    EXPECT_EQ(brightnessAt(ramp, 10, {1.0, 0.0, 0.0}), 10000);
}

class ResamplingSizes : public testing::TestWithParam<size_t>
{
};

TEST_P(ResamplingSizes, IdentitySurvivesTheRoundTripExactly)
{
    const tramparray identity = identityRamp();
    // The first kRampPoints values of the ramp are its red channel, the same block order that
    // resampleRampToSize keeps.
    const std::span<const uint16_t, kRampPoints> red(identity.data(), kRampPoints);
    const auto table = resampleCurveToSize(red, GetParam());
    ASSERT_EQ(table.size(), GetParam());
    const tramparrayX back = resampleCurveFromSize(table);
    for (int i = 0; i < kRampPoints; ++i)
        EXPECT_EQ(back[size_t(i)], i * 256) << "point " << i;
}

// Covers the smallest table, sizes around 256, and the full 16-bit range of 65536.
INSTANTIATE_TEST_SUITE_P(Sizes, ResamplingSizes,
                         testing::Values(2, 16, 255, 256, 257, 1000, 1024, 2048, 4096, 65536));

TEST(Resampling, WritingInterpolatesLinearlyAndRounds)
{
    tramparrayX curve{};
    for (int i = 0; i < kRampPoints; ++i)
        curve[size_t(i)] = uint16_t(i % 2 == 0 ? 0 : 1000); // a saw tooth shows the interpolation
    const auto table = resampleCurveToSize(curve, 511);
    // Entry j sits at x = j·255/510 = j/2: even entries hit points, odd ones lie half-way.
    EXPECT_EQ(table[0], 0);
    // Half-way between 0 and 1000 is exactly 500, so no rounding applies.
    EXPECT_EQ(table[1], 500);
    EXPECT_EQ(table[2], 1000);
    // Entry 510 lands on point 255, which is odd and so 1000.
    EXPECT_EQ(table[510], 1000);
}

TEST(Resampling, WholeRampKeepsItsChannelsInOrder)
{
    tramparray ramp{};
    for (int i = 0; i < kRampPoints; ++i) {
        rampValue(ramp, Channel::Red, i) = uint16_t(i);
        rampValue(ramp, Channel::Green, i) = uint16_t(1000 + 2 * i);
        rampValue(ramp, Channel::Blue, i) = uint16_t(5000);
    }
    const auto table = resampleRampToSize(ramp, 511);
    ASSERT_EQ(table.size(), 3u * 511);
    EXPECT_EQ(table[1], 0);            // red, half-way between points 0 and 1, ties to even
    // Green at point 255 is 1000 + 2·255 = 1510.
    EXPECT_EQ(table[511 + 510], 1510); // green's last entry
    EXPECT_EQ(table[2 * 511 + 7], 5000);
    // At exactly 256 entries no interpolation happens, and the table equals the ramp in its own
    // storage order.
    EXPECT_EQ(resampleRampToSize(ramp, kRampPoints), std::vector<uint16_t>(ramp.begin(), ramp.end()));
}

TEST(Resampling, ReadingTakesTheTableAtScaledPositions)
{
    std::vector<uint16_t> table(1024);
    for (size_t j = 0; j < table.size(); ++j)
        table[j] = uint16_t(j * 64); // a straight line reads back as a straight line
    const tramparrayX curve = resampleCurveFromSize(table);
    EXPECT_EQ(curve[0], 0);
    // The last point reads the last entry, 1023·64 = 65472.
    EXPECT_EQ(curve[255], 1023 * 64);
    // Point 1 lies at x = 1023/255 ≈ 4.0118 → 256.75… → 257.
    EXPECT_EQ(curve[1], 257);
}

TEST(Resampling, ATableOfOneEntryIsAFlatCurve)
{
    // With one entry there is nothing to interpolate between, so every point takes that entry.
    const std::vector<uint16_t> table{1234};
    const tramparrayX curve = resampleCurveFromSize(table);
    EXPECT_EQ(curve[0], 1234);
    EXPECT_EQ(curve[255], 1234);
}

} // namespace
} // namespace rampello
