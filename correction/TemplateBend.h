#pragma once
// Bending the shadows or the highlights of working curves along a template, and the chart and
// slider settings a correction window takes for it. No window and no curve record here: the
// window passes its curves as spans of 256 points and its state as plain values.
//
// How a window uses it:
//   - Button "(" (Ctrl+Shift+B): run "BP", then apply ZoomBlackBend(TemplCurve.ParamTempl,
//     RateDark) to the chart axes and the vertical bending slider (at 0), show the template panel
//     and focus the slider. Button ")" (Ctrl+Shift+W): "WP" and ZoomWhiteBend with RateLight.
//   - Every change of the slider: enable "В LUT" and undo; at the first change of an edit cycle
//     copy Series into SeriesGamma; then
//         ApplyBend(TemplCurve, side, slider position, Mas,
//                   wholeCurveChannels(CurSeries, Reverse),
//                   {Series.R, Series.G, Series.B}, {SeriesGamma.R, SeriesGamma.G, SeriesGamma.B});
//     then recompute X, SyncTemp, ReanchorPoint, DrawLutVaGamma, FillCharts, PreviewToLUT.
//     Curves longer than 256 points are passed as std::span(curve).first<256>().
//   - The slider losing the focus ends the edit cycle: set NewEditGammaFlag and put the slider
//     back to 0 without applying it (the new base already equals the result).

#include "correction/TemplateCurve.h"

#include <cstdint>
#include <span>

namespace rampello {

// Which of the two bend buttons is down; at most one is.
enum class BendSide
{
    None,
    Shadows, // "(": the DARK curve bends points Begin_BP..End_BP
    Lights,  // ")": the LIGHT curve bends points Begin_WP..End_WP
};

// Chart axes and bending slider range for a bend.
struct BendZoom
{
    int32_t bottomMin = 0; // points axis
    int32_t bottomMax = 255;
    int32_t leftMin = 0; // values axis
    int32_t leftMax = 65535;
    int32_t sliderMin = 0; // the slider's position range; 0 is neutral
    int32_t sliderMax = 0;

    bool operator==(const BendZoom&) const = default;
};

// Zoom onto the dark end: points 0 .. End_BP + a tenth, values 0 .. MaxValue_BP + a tenth; the
// slider range ±MaxDelta_BP shifted by RateDark percent of MaxDelta_BP (RateDark -100..100), so
// that a positive RateDark leaves more room for raising the shadows.
BendZoom ZoomBlackBend(const TParamTempl& param, int32_t RateDark);
// Zoom onto the light end: points Begin_WP - a tenth .. 255, values MinValue_WP - a tenth ..
// 65535; slider range ±MaxDelta_WP shifted by RateLight percent (negative: more room for lowering
// the lights).
BendZoom ZoomWhiteBend(const TParamTempl& param, int32_t RateLight);

// The channels a whole-curve tool changes.
struct BendChannels
{
    bool R = false;
    bool G = false;
    bool B = false;

    bool operator==(const BendChannels&) const = default;
};

// `CurSeries` 0 red, 1 green, 2 blue, 3 brightness. Brightness: R, G, B; colour reverse: the two
// other channels; otherwise the selected channel.
BendChannels wholeCurveChannels(int CurSeries, bool Reverse);

// Bends one curve: the points of the side's range become the base plus the template's deviation
// from the straight line, scaled so that k = the largest delta moves the point of that delta by
// the whole deviation, divided by Mas (1..16; smaller values count as 1). Points outside the
// range are not touched; results are rounded (ties to even) and kept within 32 bits.
void BendChannel(std::span<int32_t, kTemplPoints> curve, std::span<const int32_t, kTemplPoints> base,
                 const TTemplCurve& TemplCurve, BendSide side, double k, int32_t Mas);

struct BendCurves
{
    std::span<int32_t, kTemplPoints> R, G, B;
};
struct BendBase
{
    std::span<const int32_t, kTemplPoints> R, G, B;
};

// The bending slider at `position` (k = -position, so moving the thumb up, towards the lower
// positions, gives a positive k and raises the curve): the affected channels of `Series` are
// bent from `SeriesGamma`. With BendSide::None nothing changes.
void ApplyBend(const TTemplCurve& TemplCurve, BendSide side, int32_t position, int32_t Mas,
               BendChannels channels, BendCurves Series, BendBase SeriesGamma);

} // namespace rampello
