/*
 * Checks the template bend. ZoomBlackBend and ZoomWhiteBend give the chart's zoomed axes around a
 * template's shadow or light range. ApplyBend moves the chosen working curves away from their base
 * by the template's deviation from the straight line, scaled by the slider position against
 * MaxDelta and divided by Mas. Each ApplyBend call writes the curves from the base alone, so
 * successive calls replace one another rather than add up. wholeCurveChannels maps the selected
 * series and the reverse flag to the channels a bend changes.
 */
#include "correction/TemplateBend.h"

#include "correction/TemplateFile.h"

#include "RowName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace rampello {
namespace {

using Curve = std::array<int32_t, 256>;

// Working curves and their edit base, as a correction window holds them.
struct Curves
{
    // spans() hands ApplyBend views of these three arrays, so the bend writes into this object's
    // curves.
    Curve R{}, G{}, B{};
    BendCurves spans() { return {R, G, B}; }
};

// A base that is not the straight line, so that a bend that ignored the base would show.
Curves baseCurves()
{
    Curves base;
    // Red is offset by 100, green follows a power of 1.1 and blue rises by 250 per point, so each
    // channel differs from the line and from the others.
    for (int i = 0; i < 256; ++i) {
        base.R[size_t(i)] = 256 * i + 100;
        base.G[size_t(i)] = int32_t(std::lround(65535 * std::pow(i / 255.0, 1.1)));
        base.B[size_t(i)] = 250 * i;
    }
    return base;
}

BendBase baseSpans(const Curves& base)
{
    return {base.R, base.G, base.B};
}

// All three channels, for the tests in which the channel choice is not the subject.
const BendChannels kAll{true, true, true};

TEST(BendZoom, ShadowsAndLightsOfTheDefaultTemplate)
{
    const TParamTempl param = defaultTemplCurve().ParamTempl;
    // Points 0..58 + 6, values 0..15499 + 1550; the slider ±13579 shifted by round(135.79·33).
    EXPECT_EQ(ZoomBlackBend(param, 33), (BendZoom{0, 64, 0, 17049, -18060, 9098}));
    // Points 197 - 20..255, values 49781 - 4978..65535; shifted by round(135.79·(-33)).
    EXPECT_EQ(ZoomWhiteBend(param, -33), (BendZoom{177, 255, 44803, 65535, -9098, 18060}));
    // At 0 the value axis is ±13579, unshifted; at -100 it shifts by round(135.79·100) = 13579 to
    // 0..27158, so each slider unit shifts it by a hundredth of MaxDelta.
    EXPECT_EQ(ZoomBlackBend(param, 0), (BendZoom{0, 64, 0, 17049, -13579, 13579}));
    EXPECT_EQ(ZoomBlackBend(param, -100), (BendZoom{0, 64, 0, 17049, 0, 27158}));
}

TEST(BendZoom, AxesStayWithinTheChart)
{
    TParamTempl param;
    param.End_BP = 240;
    param.MaxValue_BP = 65000;
    param.Begin_WP = 5;
    param.MinValue_WP = 100;
    // End_BP 240 plus its margin would pass 255, so the point axis stops at 255; the value axis
    // likewise stops at 65535.
    EXPECT_EQ(ZoomBlackBend(param, 33).bottomMax, 255);
    EXPECT_EQ(ZoomBlackBend(param, 33).leftMax, 65535);
    EXPECT_EQ(ZoomWhiteBend(param, 33).bottomMin, 5) << "5 - round(0.5), ties to even";
    // Each margin is a tenth of its bound: 100 - round(10) gives 90, as 197 - 20 and 49781 - 4978
    // do for the default template.
    EXPECT_EQ(ZoomWhiteBend(param, 33).leftMin, 90);
    param.Begin_WP = 15;
    EXPECT_EQ(ZoomWhiteBend(param, 33).bottomMin, 13) << "15 - round(1.5)";
    param.Begin_WP = 2;
    param.MinValue_WP = -4000;
    EXPECT_EQ(ZoomWhiteBend(param, 33).bottomMin, 2);
    // -4000 less its margin stays below zero and is held at 0, while 2 less round(0.2) stays 2.
    EXPECT_EQ(ZoomWhiteBend(param, 33).leftMin, 0);
}

TEST(Bend, TheLargestSlipRaisesTheDarkEndByTheTemplatesDeviation)
{
    const TTemplCurve templ = defaultTemplCurve();
    const Curves base = baseCurves();
    Curves series = base;
    // k = MaxDelta_BP, Mas 1: every point of the range moves by the template's own deviation.
    ApplyBend(templ, BendSide::Shadows, -13579, 1, kAll, series.spans(), baseSpans(base));
    // At point 6, the template's largest deviation, the shift is the whole 13579.
    EXPECT_EQ(series.R[6], base.R[6] + 13579);
    EXPECT_EQ(series.G[6], base.G[6] + 13579);
    for (int i = 0; i < 256; ++i) {
        const int32_t deviation = i <= 58 ? templ.GraphBPTempl[size_t(i)] - 256 * i : 0;
        EXPECT_EQ(series.B[size_t(i)], base.B[size_t(i)] + deviation) << "point " << i;
    }

    // Mas divides the effect; the result is rounded, ties to even.
    ApplyBend(templ, BendSide::Shadows, -13579, 8, kAll, series.spans(), baseSpans(base));
    // This is applied to series after the full bend, yet the result is the base plus an eighth,
    // which shows the bend starts again from the base.
    EXPECT_EQ(series.R[6], base.R[6] + 1697) << "13579 / 8 = 1697.375";
    EXPECT_EQ(series.R[1], base.R[1] + 714) << "5712 / 8 = 714";
    // The thumb moved down lowers the shadows.
    ApplyBend(templ, BendSide::Shadows, 13579, 1, kAll, series.spans(), baseSpans(base));
    EXPECT_EQ(series.R[6], base.R[6] - 13579);
}

TEST(Bend, TheLargestSlipRaisesTheLightEndByTheTemplatesDeviation)
{
    const TTemplCurve templ = defaultTemplCurve();
    const Curves base = baseCurves();
    Curves series = base;
    ApplyBend(templ, BendSide::Lights, -13579, 1, kAll, series.spans(), baseSpans(base));
    EXPECT_EQ(series.R[249], base.R[249] + 13579) << "kept above 65535 inside the tool";
    for (int i = 0; i < 256; ++i) {
        // In the lights the deviation is the line minus the template's LIGHT value, because the
        // template lies below the line there; below Begin_WP 197 it is 0.
        const int32_t deviation = i >= 197 ? 256 * i - templ.GraphWPTempl[size_t(i)] : 0;
        EXPECT_EQ(series.G[size_t(i)], base.G[size_t(i)] + deviation) << "point " << i;
    }
    // The usual direction in the lights: the thumb down lowers them.
    ApplyBend(templ, BendSide::Lights, 13579, 1, kAll, series.spans(), baseSpans(base));
    EXPECT_EQ(series.B[249], base.B[249] - 13579);
}

TEST(Bend, TheSliderBackAtZeroReturnsTheBase)
{
    const TTemplCurve templ = defaultTemplCurve();
    const Curves base = baseCurves();
    for (const BendSide side : {BendSide::Shadows, BendSide::Lights}) {
        Curves series = base;
        // Several positions in a row end at 0; since each call starts from the base, no rounding
        // is left over.
        for (const int32_t position : {-9000, -4500, 3000, 17000, 0})
            ApplyBend(templ, side, position, 3, kAll, series.spans(), baseSpans(base));
        EXPECT_EQ(series.R, base.R);
        EXPECT_EQ(series.G, base.G);
        EXPECT_EQ(series.B, base.B);
    }
}

TEST(Bend, NothingBendsWithoutASideOrWithTheStraightLine)
{
    const Curves base = baseCurves();
    Curves series = base;
    // BendSide::None changes no curve, whatever the position.
    ApplyBend(defaultTemplCurve(), BendSide::None, -13579, 1, kAll, series.spans(), baseSpans(base));
    EXPECT_EQ(series.R, base.R);

    std::string text;
    for (int i = 0; i < 256; ++i)
        text += std::to_string(i) + "\t" + std::to_string(256 * i) + "\t" + std::to_string(256 * i) + "\r\n";
    // 256 data lines with DARK and LIGHT on the line leave no deviation anywhere, so even -20000
    // changes nothing.
    const TemplFileResult line = readTemplText(text, "line.dlp");
    ASSERT_TRUE(std::holds_alternative<TTemplCurve>(line));
    for (const BendSide side : {BendSide::Shadows, BendSide::Lights}) {
        ApplyBend(std::get<TTemplCurve>(line), side, -20000, 1, kAll, series.spans(), baseSpans(base));
        EXPECT_EQ(series.R, base.R);
        EXPECT_EQ(series.G, base.G);
        EXPECT_EQ(series.B, base.B);
    }
}

TEST(Bend, ATemplateMadeWithoutDeltaBendsNothing)
{
    // Loading refuses such a template; one built in code must still not divide by zero.
    TTemplCurve templ = defaultTemplCurve();
    templ.ParamTempl.MaxDelta_BP = 0;
    const Curves base = baseCurves();
    Curves series = base;
    ApplyBend(templ, BendSide::Shadows, -13579, 1, kAll, series.spans(), baseSpans(base));
    EXPECT_EQ(series.R, base.R);
}

TEST(Bend, ResultsStayWithin32Bits)
{
    TTemplCurve templ = defaultTemplCurve();
    // Deviations near the 32-bit limits with an extreme position; the results saturate at the
    // int32 minimum and maximum instead of wrapping.
    templ.GraphBPTempl[3] = -2'000'000'000;
    templ.GraphBPTempl[4] = 2'000'000'000;
    const Curves base = baseCurves();
    Curves series = base;
    ApplyBend(templ, BendSide::Shadows, -2'000'000'000, 1, kAll, series.spans(), baseSpans(base));
    EXPECT_EQ(series.R[3], std::numeric_limits<int32_t>::min());
    EXPECT_EQ(series.R[4], std::numeric_limits<int32_t>::max());
}

using test::PrintTo;

struct ChannelRow
{
    const char* name;
    // 0, 1 and 2 stand for red, green and blue, and 3 for brightness, as the rows below use them.
    int CurSeries;
    bool Reverse;
    BendChannels channels;
};

class BendAffectedChannels : public testing::TestWithParam<ChannelRow>
{
};

TEST_P(BendAffectedChannels, AreThoseOfTheWholeCurveTools)
{
    const ChannelRow& row = GetParam();
    // The table is checked first, then a real bend is checked to change point 6 in exactly those
    // channels.
    ASSERT_EQ(wholeCurveChannels(row.CurSeries, row.Reverse), row.channels);

    const Curves base = baseCurves();
    Curves series = base;
    ApplyBend(defaultTemplCurve(), BendSide::Shadows, -13579, 1, row.channels, series.spans(),
              baseSpans(base));
    EXPECT_EQ(series.R[6] != base.R[6], row.channels.R);
    EXPECT_EQ(series.G[6] != base.G[6], row.channels.G);
    EXPECT_EQ(series.B[6] != base.B[6], row.channels.B);
}

INSTANTIATE_TEST_SUITE_P(Rows, BendAffectedChannels,
                         testing::Values(ChannelRow{"red", 0, false, {true, false, false}},
                                         ChannelRow{"green", 1, false, {false, true, false}},
                                         ChannelRow{"blue", 2, false, {false, false, true}},
                                         ChannelRow{"brightness", 3, false, {true, true, true}},
                                         ChannelRow{"red_reversed", 0, true, {false, true, true}},
                                         ChannelRow{"green_reversed", 1, true, {true, false, true}},
                                         ChannelRow{"blue_reversed", 2, true, {true, true, false}},
                                         ChannelRow{"brightness_reversed", 3, true, {true, true, true}}),
                         test::RowName());

} // namespace
} // namespace rampello
