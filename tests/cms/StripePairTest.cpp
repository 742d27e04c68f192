/*
 * Checks the grey-stripe arithmetic in two stages. In the first, computeStripePair takes a grey G,
 * a gamma and StripeParameters and gives a dark level X1 and a light level X2, whose gamma powers
 * average to G's, with their rounded values and the branch and refinement that produced them. The
 * auxiliary levels MidLevel, MidPartner and UpperStart, and MyPower, are checked alone, then
 * across whole ranges of grey, gamma and parameters. In the second, computeTestTableLevels maps a
 * TestTableRequest through a ColorTable to the grey G (via GrayLevel), its pair, DeltaY and the
 * layout from chooseTestLayout. The ColorTable inverse lookup and DeltaYMaximum close the file.
 */
#include "cms/StripePair.h"
#include "cms/TestTableLevels.h"

#include "RowName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

namespace rampello {
namespace {

using test::PrintTo;

// Expected pairs: printed by stripe_pair_table.py beside this file, a separate implementation of
// the rules; the gamma 1 rows are also worked by hand (X2 = 2G - X1 there).
struct PairRow
{
    // operator<< prints only this, so a failing row is named by it in the test output, and it
    // labels each instantiated case through RowName.
    const char* name;
    int G;
    double gamma;
    // Aggregate in field order: the first two ints sum to the bound UpperStart uses (12 + 8 = 20
    // by default), the third is the candidate delta the row names call DeltaX1, the fourth picks
    // the Linear rule and the fifth turns refinement on, as the linear_ and tune_off rows read.
    StripeParameters parameters;
    // Unrounded levels, compared to 1e-9. For gamma 1 they satisfy X1 + X2 = 2G: upper_gamma_one
    // has 145 + 255 = 400 for G = 200.
    double X1;
    double X2;
    // Rounding is to nearest with halves to even: offset_half_rounds_to_even has 10.5 going to 10,
    // while 27.5 goes to 28.
    int roundedX1;
    int roundedX2;
    StripeBranch branch;
    StripeRefinement refinement;

    friend std::ostream& operator<<(std::ostream& out, const PairRow& row) { return out << row.name; }
};

class StripePairTable : public testing::TestWithParam<PairRow>
{
};

TEST_P(StripePairTable, MatchesTheIndependentlyWorkedPair)
{
    const PairRow& row = GetParam();
    const StripePair pair = computeStripePair(row.G, row.gamma, row.parameters);
    EXPECT_EQ(pair.branch, row.branch);
    EXPECT_EQ(pair.refinement, row.refinement);
    EXPECT_NEAR(pair.X1, row.X1, 1e-9);
    EXPECT_NEAR(pair.X2, row.X2, 1e-9);
    EXPECT_EQ(pair.roundedX1, row.roundedX1);
    EXPECT_EQ(pair.roundedX2, row.roundedX2);
    // Only inner greys are checked for the defining property, X1^g + X2^g = 2 G^g. The tolerance
    // scales with 255^g, about 0.2 for gamma 2.2, so steep gammas, whose powers are huge, are not
    // held to an absolute bound.
    if (row.G > 0 && row.G < 255) {
        EXPECT_NEAR(MyPower(pair.X1, row.gamma) + MyPower(pair.X2, row.gamma), 2 * std::pow(row.G, row.gamma),
                    1e-6 * std::pow(255, row.gamma))
            << "the pair averages to G";
    }
}

// clang-format off
const PairRow kPairs[] = {
    {"black", 0, 2.2, {12, 8, 20, false, true}, 0, 0, 0, 0, StripeBranch::Black, StripeRefinement::None},
    {"white", 255, 2.2, {12, 8, 20, false, true}, 255, 255, 255, 255, StripeBranch::White, StripeRefinement::None},
    {"dark_first_candidate_is_X1_as_SZ_covers_it", 20, 2.2, {12, 8, 20, false, true}, 10, 26.008726480811195, 10, 26, StripeBranch::Dark, StripeRefinement::FromBelow},
    {"dark_tune_off_keeps_X1_zero", 39, 2.2, {12, 8, 20, false, false}, 0, 53.443688404084831, 0, 53, StripeBranch::Dark, StripeRefinement::None},
    {"dark_delta_below_two_keeps_X1_zero", 30, 2.2, {12, 8, 1, false, true}, 0, 41.110529541603718, 0, 41, StripeBranch::Dark, StripeRefinement::None},
    {"dark_gamma_one_keeps_first_candidate_on_equal_remainders", 30, 1.0, {12, 8, 20, false, true}, 0, 60, 0, 60, StripeBranch::Dark, StripeRefinement::FromBelow},
    {"offset_first_candidate_is_X1_as_SZ_covers_it", 45, 2.2, {12, 8, 20, false, true}, 17, 59.992283536253815, 17, 60, StripeBranch::Offset, StripeRefinement::FromBelow},
    {"offset_first_candidate_is_SZ", 55, 2.2, {12, 8, 20, false, true}, 26, 71.983070372830298, 26, 72, StripeBranch::Offset, StripeRefinement::FromBelow},
    {"offset_first_candidate_is_X1_minus_half_delta", 40, 2.2, {2, 4, 20, false, true}, 20, 52.017452961622389, 20, 52, StripeBranch::Offset, StripeRefinement::FromBelow},
    {"offset_fractional_first_candidate_odd_delta", 40, 2.2, {2, 4, 7, false, true}, 27.5, 48.981236968292571, 28, 49, StripeBranch::Offset, StripeRefinement::FromBelow},
    {"offset_half_rounds_to_even", 13, 2.2, {0, 1, 3, false, true}, 10.5, 15.024346707228636, 10, 15, StripeBranch::Offset, StripeRefinement::FromBelow},
    {"offset_search_stops_above_G_minus_MinDY", 45, 2.2, {12, 8, 256, false, true}, 17, 59.992283536253815, 17, 60, StripeBranch::Offset, StripeRefinement::FromBelow},
    {"below_middle", 150, 2.2, {2, 4, 20, false, true}, 32, 203.98448519100984, 32, 204, StripeBranch::BelowMiddle, StripeRefinement::FromBelow},
    {"below_middle_gamma_one", 120, 1.0, {2, 4, 20, false, false}, 0, 240, 0, 240, StripeBranch::BelowMiddle, StripeRefinement::None},
    {"grown_to_fit", 190, 2.2, {50, 16, 20, false, false}, 64, 254.89688043600839, 64, 255, StripeBranch::GrownToFit, StripeRefinement::None},
    {"grown_to_fit_refined", 190, 2.2, {50, 16, 20, false, true}, 58, 255.97298049260104, 58, 256, StripeBranch::GrownToFit, StripeRefinement::FromBelow},
    {"grown_to_fit_gamma_one", 130, 1.0, {12, 8, 20, false, true}, 6, 254, 6, 254, StripeBranch::GrownToFit, StripeRefinement::FromBelow},
    {"upper_refined_from_above", 230, 2.2, {12, 8, 20, false, true}, 216, 243.04519600566556, 216, 243, StripeBranch::Upper, StripeRefinement::FromAbove},
    {"upper_tune_off", 230, 2.2, {12, 8, 20, false, false}, 201.21500238201742, 255, 201, 255, StripeBranch::Upper, StripeRefinement::None},
    {"upper_gamma_one", 200, 1.0, {12, 8, 20, false, true}, 145, 255, 145, 255, StripeBranch::Upper, StripeRefinement::FromAbove},
    {"upper_search_stops_below_G_plus_MinDY", 211, 2.2, {12, 8, 60, false, true}, 157, 252.01435677152551, 157, 252, StripeBranch::Upper, StripeRefinement::FromAbove},
    {"upper_first_candidate_too_close_keeps_X1", 250, 2.2, {12, 8, 256, false, true}, 244.87701887708025, 255, 245, 255, StripeBranch::Upper, StripeRefinement::None},
    {"upper_at_most_DeltaX1_candidates", 190, 2.2, {12, 8, 3, false, true}, 64, 254.89688043600839, 64, 255, StripeBranch::Upper, StripeRefinement::FromAbove},
    {"upper_more_candidates_find_another", 190, 2.2, {12, 8, 60, false, true}, 112, 241.0081739168472, 112, 241, StripeBranch::Upper, StripeRefinement::FromAbove},
    {"linear_refined_from_below", 100, 2.2, {12, 8, 20, true, true}, 5, 136.99232303116838, 5, 137, StripeBranch::Linear, StripeRefinement::FromBelow},
    {"linear_tune_off", 100, 2.2, {12, 8, 20, true, false}, 0, 137.03509847201241, 0, 137, StripeBranch::Linear, StripeRefinement::None},
    {"linear_overflow_takes_upper_branch", 200, 2.2, {12, 8, 20, true, true}, 122, 252.01520485525046, 122, 252, StripeBranch::Upper, StripeRefinement::FromAbove},
    {"linear_overflow_gamma_one", 128, 1.0, {12, 8, 20, true, false}, 1, 255, 1, 255, StripeBranch::Upper, StripeRefinement::None},
    {"linear_rounding_to_255_stays_linear", 180, 2.0, {12, 8, 20, true, false}, 0, 254.55844122715712, 0, 255, StripeBranch::Linear, StripeRefinement::None},
    {"steep_gamma", 128, 4.0, {12, 8, 20, false, true}, 87, 147.98426043713911, 87, 148, StripeBranch::BelowMiddle, StripeRefinement::FromBelow},
    {"shallow_gamma", 128, 1.5, {12, 8, 20, false, true}, 23, 197.99518113080526, 23, 198, StripeBranch::BelowMiddle, StripeRefinement::FromBelow}
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Pairs, StripePairTable, testing::ValuesIn(kPairs), test::RowName());

// MidLevel is the grey whose light partner is white, MidPartner its dark partner, and UpperStart
// the first grey whose partner clears the parameter bound.
TEST(StripePair, AuxiliaryLevels)
{
    // Gamma 1 by hand: half of white is 127.5, so MidLevel 128; its partner 2 * 128 - 255 = 1; the
    // first q with 2q - 255 >= 20 is 138.
    EXPECT_EQ(MidLevel(1.0), 128);
    EXPECT_EQ(MidPartner(1.0), 1);
    EXPECT_EQ(UpperStart(1.0, {}), 138);
    // The others from stripe_pair_table.py.
    EXPECT_EQ(MidLevel(2.2), 187);
    EXPECT_EQ(MidPartner(2.2), 33);
    EXPECT_EQ(UpperStart(2.2, {}), 187) << "MidLevel's own partner already lies above SZ + MinDY";
    // The parameter bound grows to 50 + 16 = 66, so the start moves from 187 up to 191.
    EXPECT_EQ(UpperStart(2.2, StripeParameters{50, 16, 20, false, true}), 191);
    EXPECT_EQ(MidLevel(4.0), 215);
    EXPECT_EQ(MidPartner(4.0), 83);
    EXPECT_EQ(MidLevel(1.5), 161);
    EXPECT_EQ(MidPartner(1.5), 6);
    EXPECT_EQ(UpperStart(1.5, {}), 163);
    // With gamma 1 and a bound of 84 + 16 = 100, the first q with 2q - 255 >= 100 is q >= 177.5,
    // that is 178.
    EXPECT_EQ(UpperStart(1.0, StripeParameters{84, 16, 20, false, true}), 178);
}

// A non-positive base gives 0 where std::pow(-8, 1/3) would give NaN, so a negative candidate
// level cannot poison the power sums.
TEST(StripePair, MyPowerOfAZeroOrNegativeBaseIsZero)
{
    EXPECT_EQ(MyPower(0, 2.2), 0);
    EXPECT_EQ(MyPower(-8, 1.0 / 3), 0);
    EXPECT_EQ(MyPower(2, 3), 8);
    EXPECT_NEAR(MyPower(255, 1 / 2.2), std::pow(255, 1 / 2.2), 1e-12);
}

// With X1 = 0, the rule X2^g = 2 G^g gives X2 = G * 2^(1/g): G 39 at gamma 2.2 gives 53.44,
// rounded 53, as row dark_tune_off has.
TEST(StripePair, WithDefaultZonesAndNoTuningEveryGreyBelow40HasABlackStripe)
{
    for (const double gamma : {1.0, 1.8, 2.2, 2.4, 3.0})
        for (int G = 1; G <= 39; ++G) {
            const StripePair pair = computeStripePair(G, gamma, StripeParameters{12, 8, 20, false, false});
            EXPECT_EQ(pair.roundedX1, 0) << "G " << G << ", gamma " << gamma;
            // nearbyint in the default rounding mode sends halves to even, matching the rounding
            // of the pair; lround then only converts the whole value.
            EXPECT_EQ(pair.roundedX2, std::lround(std::nearbyint(G * std::pow(2, 1 / gamma))))
                << "G " << G << ", gamma " << gamma;
        }
}

TEST(StripePair, ExtremeGammasEndWithLevelsInRange)
{
    // 255^500 overflows to infinity; a gamma of 0.001 makes every level look alike. The search
    // loops end and no infinity or NaN reaches an integer.
    for (const double gamma : {500.0, 1e-3})
        for (const bool line : {false, true})
            for (int G = 0; G <= 255; G += 15) {
                const StripePair pair = computeStripePair(G, gamma, StripeParameters{12, 8, 20, line, true});
                // MidPartner - 1 is -1 when the partner is 0; the drawing clamps every level.
                EXPECT_GE(pair.roundedX1, -1);
                EXPECT_LE(pair.roundedX1, 255);
                EXPECT_GE(pair.roundedX2, 0);
                // The light level is allowed past 255 because rounding and growing may overshoot.
                // 1024 is only a sanity bound against an infinity turned into an integer.
                EXPECT_LE(pair.roundedX2, 1024);
            }
    EXPECT_EQ(MidLevel(500.0), 255);
    EXPECT_EQ(UpperStart(500.0, {}), 255);
}

// Black and white stay single-coloured stripes in both line modes and at every tested gamma, and a
// negative grey is treated as black.
TEST(StripePair, TheEndsAreStripesOfOneColour)
{
    for (const bool line : {false, true})
        for (const double gamma : {0.5, 1.0, 2.2, 5.0}) {
            const StripeParameters parameters{12, 8, 20, line, true};
            EXPECT_EQ(computeStripePair(0, gamma, parameters).roundedX2, 0);
            EXPECT_EQ(computeStripePair(-3, gamma, parameters).roundedX1, 0);
            const StripePair white = computeStripePair(255, gamma, parameters);
            EXPECT_EQ(white.roundedX1, 255);
            EXPECT_EQ(white.roundedX2, 255);
        }
}

TEST(StripePair, EveryGreyOfEveryParameterSetGivesAPairAroundIt)
{
    // Whatever the branch, the dark stripe stays at or below G and the light one at or above it.
    for (const double gamma : {0.3, 1.0, 1.8, 2.2, 2.6, 4.0, 10.0})
        for (const StripeParameters parameters :
             {StripeParameters{}, StripeParameters{0, 1, 256, false, true},
              StripeParameters{84, 16, 3, false, true}, StripeParameters{12, 8, 20, true, true},
              StripeParameters{12, 8, 0, true, true}})
            for (int G = 0; G <= 255; ++G) {
                const StripePair pair = computeStripePair(G, gamma, parameters);
                EXPECT_LE(pair.X1, G + 1e-9) << "G " << G << ", gamma " << gamma;
                EXPECT_GE(pair.X2, G - 1e-9) << "G " << G << ", gamma " << gamma;
                // The unrounded dark level is never negative, even where its rounded form may be
                // -1.
                EXPECT_GE(pair.X1, 0);
            }
}

// Builds a request for one point with DeltaY 3 and the Brightness channel unless given; other
// fields keep their defaults.
TestTableRequest pointRequest(int CurPoint, double gamma, int DeltaY = 3,
                              TestChannel channel = TestChannel::Brightness)
{
    TestTableRequest request;
    request.CurPoint = CurPoint;
    request.gamma = gamma;
    request.DeltaY = DeltaY;
    request.channel = channel;
    return request;
}

struct LayoutRow
{
    const char* name;
    int CurPoint;
    TestChannel channel;
    bool FixTables;
    TestLayout layout;
};

class TestLayoutChoice : public testing::TestWithParam<LayoutRow>
{
};

// The maximum is fixed at 255, so 0 and 255 are the black and white points that draw bars.
TEST_P(TestLayoutChoice, FollowsThePointAndTheChannelButton)
{
    const LayoutRow& row = GetParam();
    EXPECT_EQ(chooseTestLayout(row.CurPoint, 255, row.channel, row.FixTables), row.layout);
}

// FixTables turns an inner point's channel into Brightness but keeps the chosen channel on the
// end-point bars. With no channel button down, the layout is the value-initialised one.
INSTANTIATE_TEST_SUITE_P(
    Layouts, TestLayoutChoice,
    testing::Values(
        LayoutRow{
            "inner_point_red", 128, TestChannel::Red, false, {TestLayoutKind::Stripes, TestChannel::Red}},
        LayoutRow{"inner_point_red_fixed_takes_brightness",
                  128,
                  TestChannel::Red,
                  true,
                  {TestLayoutKind::Stripes, TestChannel::Brightness}},
        LayoutRow{"inner_point_brightness",
                  1,
                  TestChannel::Brightness,
                  false,
                  {TestLayoutKind::Stripes, TestChannel::Brightness}},
        LayoutRow{"black_point_fixed_keeps_the_channel_bars",
                  0,
                  TestChannel::Green,
                  true,
                  {TestLayoutKind::BlackPointBars, TestChannel::Green}},
        LayoutRow{"white_point_fixed_keeps_the_channel_bars",
                  255,
                  TestChannel::Blue,
                  true,
                  {TestLayoutKind::WhitePointBars, TestChannel::Blue}},
        LayoutRow{"white_point_brightness",
                  255,
                  TestChannel::Brightness,
                  false,
                  {TestLayoutKind::WhitePointBars, TestChannel::Brightness}},
        LayoutRow{"no_channel_button_down", 128, TestChannel::None, true, {}}),
    test::RowName());

TEST(TestTableLevels, NoGammaForThePointDrawsNothing)
{
    const ColorTable identity;
    for (const double gamma :
         {0.0, -2.2, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        EXPECT_FALSE(computeTestTableLevels(pointRequest(100, gamma), identity)) << gamma;
    ASSERT_TRUE(computeTestTableLevels(pointRequest(100, 2.2), identity));
}

TEST(TestTableLevels, TheGreyLevelIsThePointThroughTheColourTable)
{
    const ColorTable identity;
    const auto levels = computeTestTableLevels(pointRequest(230, 2.2, 5, TestChannel::Green), identity);
    ASSERT_TRUE(levels);
    EXPECT_EQ(levels->G, 230);
    EXPECT_EQ(levels->pair.roundedX1, 216) << "row upper_refined_from_above";
    EXPECT_EQ(levels->pair.roundedX2, 243);
    EXPECT_EQ(levels->DeltaY, 5);
    EXPECT_EQ(levels->layout, (TestLayout{TestLayoutKind::Stripes, TestChannel::Green}));

    // A table whose greys look one step darker: the input grey that shows 100 is 101.
    std::array<uint8_t, 256> darker{};
    for (int i = 0; i < 256; ++i)
        darker[std::size_t(i)] = uint8_t(std::max(i - 1, 0));
    // darker[101] is exactly 100, so the inverse lookup answers 101.
    EXPECT_EQ(GrayLevel(100, 255, ColorTable(darker)), 101);
    // No entry is 255: entry 255 holds 254 and entry 254 holds 253, so the nearer one, 255, is
    // taken.
    EXPECT_EQ(GrayLevel(255, 255, ColorTable(darker)), 255);
    // A LUT of another depth is scaled to 0..255 first: 2048 * 256 / 4096.
    EXPECT_EQ(GrayLevel(2048, 4095, identity), 128);
}

// The ends (0 and 255) allow DeltaY up to 36, and the inner points up to 128.
TEST(TestTableLevels, TheDeltaYSpinReachesAt36WhereBarsAreDrawn)
{
    EXPECT_EQ(DeltaYMaximum(0, 255), 36);
    EXPECT_EQ(DeltaYMaximum(255, 255), 36);
    EXPECT_EQ(DeltaYMaximum(1, 255), 128);
    EXPECT_EQ(DeltaYMaximum(254, 255), 128);
}

TEST(ColorTable, WithoutColourManagementEveryGreyIsItself)
{
    const ColorTable identity;
    for (int level = 0; level < 256; ++level)
        EXPECT_EQ(identity.GetColorCMM(uint8_t(level)), level);
}

TEST(ColorTable, TheInverseLookupTakesTheNearerNeighbourAndTheHigherOnATie)
{
    std::array<uint8_t, 256> levels{};
    for (int i = 0; i < 256; ++i)
        levels[std::size_t(i)] = uint8_t(i * 200 / 255); // the brightest input looks like 200
    const ColorTable table(levels);
    EXPECT_EQ(table.GetColorCMM(0), 0);
    // 100 is first reached at i = 128 (entry 100); entry 127 is 99.
    EXPECT_EQ(table.GetColorCMM(100), 128);
    // Nothing reaches 250: i = 255 (entry 200) against entry 254 (199): 255 is nearer.
    EXPECT_EQ(table.GetColorCMM(250), 255);

    // Now 250 is 1 from entry 254 (249) and 2 from entry 255 (248).
    levels[254] = 249;
    levels[255] = 248;
    EXPECT_EQ(ColorTable(levels).GetColorCMM(250), 254) << "254 is strictly nearer";
    for (int i = 0; i < 256; ++i)
        levels[std::size_t(i)] = uint8_t(std::min(2 * i, 255));
    // 11 lies between entry 5 (10) and entry 6 (12).
    EXPECT_EQ(ColorTable(levels).GetColorCMM(11), 6) << "a tie takes the higher one";
}

} // namespace
} // namespace rampello
