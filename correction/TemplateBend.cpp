/*
 * Works out the chart zoom and slider range for a shadow or highlight bend, picks the channels a
 * whole-curve tool changes, and bends curves along a template. ZoomBlackBend and ZoomWhiteBend
 * widen the template's bend range and value extreme by a tenth and shift the slider range by a
 * rate. ApplyBend turns a slider position into k and calls BendChannel for each selected channel.
 * BendChannel rewrites only the side's range, always starting from the base curve, so successive
 * slider positions replace one another instead of adding up.
 */
#include "correction/TemplateBend.h"

#include "Ramp.h"

#include <algorithm>
#include <limits>

namespace rampello {
namespace {

// A tenth of the value, rounded half to even: 58 gives 5.8, so 6; 25 gives 2.5, so 2.
int32_t roundedTenth(int32_t value)
{
    return int32_t(roundHalfEven(value / 10.0));
}

int32_t roundToInt32(double value)
{
    // The value is clamped to the 32-bit range before the conversion, because converting an
    // out-of-range double to int32_t is undefined.
    constexpr double low = std::numeric_limits<int32_t>::min();
    constexpr double high = std::numeric_limits<int32_t>::max();
    return int32_t(roundHalfEven(std::clamp(value, low, high)));
}

int32_t clampToInt32(int64_t value)
{
    return int32_t(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The slider range: ±MaxDelta shifted by Rate percent of MaxDelta.
void setSliderRange(BendZoom& zoom, int32_t MaxDelta, int32_t Rate)
{
    // Example: MaxDelta 3000 and Rate 20 give a shift of 600 and a slider range of -3600..2400.
    // Lower positions mean a positive k, so a positive rate leaves more room for raising.
    const int64_t shift = roundHalfEven(MaxDelta / 100.0 * Rate);
    // Uses 64 bits so that negating MaxDelta and subtracting the shift cannot overflow before the
    // clamp.
    zoom.sliderMin = clampToInt32(-int64_t(MaxDelta) - shift);
    zoom.sliderMax = clampToInt32(int64_t(MaxDelta) - shift);
}

} // namespace

BendZoom ZoomBlackBend(const TParamTempl& param, int32_t RateDark)
{
    BendZoom zoom;
    // Example: End_BP 59 gives 59 + 6 = 65. The result is capped at the last point, 255.
    zoom.bottomMax = std::min(255, param.End_BP + roundedTenth(param.End_BP));
    zoom.leftMax =
        int32_t(std::min<int64_t>(65535, int64_t(param.MaxValue_BP) + roundedTenth(param.MaxValue_BP)));
    setSliderRange(zoom, param.MaxDelta_BP, RateDark);
    return zoom;
}

BendZoom ZoomWhiteBend(const TParamTempl& param, int32_t RateLight)
{
    BendZoom zoom;
    // Example: Begin_WP 196 gives 196 - 20 = 176, because 19.6 rounds to 20.
    zoom.bottomMin = std::max(0, param.Begin_WP - roundedTenth(param.Begin_WP));
    zoom.leftMin =
        int32_t(std::max<int64_t>(0, int64_t(param.MinValue_WP) - roundedTenth(param.MinValue_WP)));
    setSliderRange(zoom, param.MaxDelta_WP, RateLight);
    return zoom;
}

BendChannels wholeCurveChannels(int CurSeries, bool Reverse)
{
    // Any other value, such as 3 for brightness, selects all three channels.
    if (CurSeries < 0 || CurSeries > 2)
        return {true, true, true};
    BendChannels channels;
    bool* flags[3] = {&channels.R, &channels.G, &channels.B};
    for (int c = 0; c < 3; ++c)
        *flags[c] = (c == CurSeries) != Reverse;
    return channels;
}

void BendChannel(std::span<int32_t, kTemplPoints> curve, std::span<const int32_t, kTemplPoints> base,
                 const TTemplCurve& TemplCurve, BendSide side, double k, int32_t Mas)
{
    // A Mas below 1 counts as 1, so the bend is never divided by zero and never changes sign.
    const double divisor = std::max(Mas, 1);
    const TParamTempl& param = TemplCurve.ParamTempl;
    // Loading refuses a template whose curve bends with a largest delta of 0; one made otherwise
    // has nothing to scale its bend by and bends nothing.
    if (side == BendSide::Shadows && param.MaxDelta_BP != 0) {
        // The bounds are clamped to 0..255 so the spans are never indexed outside the curve. The
        // empty range 255..0 runs zero times.
        for (int i = std::max(0, param.Begin_BP); i <= std::min(255, param.End_BP); ++i) {
            const double deviation = double(TemplCurve.GraphBPTempl[size_t(i)]) - templLine(i);
            // Example: at the point of the largest delta, the deviation equals MaxDelta_BP. With k
            // = MaxDelta_BP and Mas 1, that point becomes base + deviation.
            curve[size_t(i)] = roundToInt32(deviation / param.MaxDelta_BP * k / divisor + base[size_t(i)]);
        }
    } else if (side == BendSide::Lights && param.MaxDelta_WP != 0) {
        for (int i = std::max(0, param.Begin_WP); i <= std::min(255, param.End_WP); ++i) {
            const double deviation = double(TemplCurve.GraphWPTempl[size_t(i)]) - templLine(i);
            // Here the deviation is negative where LIGHT lies below the line, so subtracting it
            // means a positive k also raises the points of largest delta.
            curve[size_t(i)] = roundToInt32(base[size_t(i)] - k * (deviation / param.MaxDelta_WP) / divisor);
        }
    }
}

void ApplyBend(const TTemplCurve& TemplCurve, BendSide side, int32_t position, int32_t Mas,
               BendChannels channels, BendCurves Series, BendBase SeriesGamma)
{
    // The slider is inverted, so its top holds the lowest positions. Negating the position turns
    // moving the thumb up into a positive k.
    const double k = -double(position);
    // Each channel is bent from its own base; channels that are not selected keep their current
    // values.
    if (channels.R)
        BendChannel(Series.R, SeriesGamma.R, TemplCurve, side, k, Mas);
    if (channels.G)
        BendChannel(Series.G, SeriesGamma.G, TemplCurve, side, k, Mas);
    if (channels.B)
        BendChannel(Series.B, SeriesGamma.B, TemplCurve, side, k, Mas);
}

} // namespace rampello
