#include "correction/TemplateCurve.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace rampello {
namespace {

// DARK values of the default template for points 0..58; above them DARK follows the line.
constexpr std::array<int32_t, 59> kDefaultDark = {
    0,     5968,  10264, 12618, 13882, 14666, 15115, 15355, 15486, 15499, 15444, 15329, 15185, 15026, 14862,
    14696, 14512, 14337, 14150, 13971, 13796, 13635, 13472, 13332, 13198, 13074, 12962, 12859, 12760, 12688,
    12624, 12572, 12530, 12498, 12474, 12454, 12442, 12433, 12433, 12439, 12456, 12487, 12526, 12574, 12625,
    12693, 12773, 12873, 12985, 13118, 13259, 13416, 13589, 13775, 13972, 14171, 14386, 14618, 14848};

// LIGHT values of the default template for points 197..255; below them LIGHT follows the line.
constexpr int kDefaultLightFirst = 197;
constexpr std::array<int32_t, 59> kDefaultLight = {
    50432, 50662, 50894, 51109, 51308, 51505, 51691, 51864, 52021, 52162, 52295, 52407, 52507, 52587, 52655,
    52706, 52754, 52793, 52824, 52841, 52847, 52847, 52838, 52826, 52806, 52782, 52750, 52708, 52656, 52592,
    52520, 52421, 52318, 52206, 52082, 51948, 51808, 51645, 51484, 51309, 51130, 50943, 50768, 50584, 50418,
    50254, 50095, 49951, 49836, 49781, 49794, 49925, 50165, 50614, 51398, 52662, 55016, 59312, 65280};

struct LargestDelta
{
    int32_t delta = 0;
    int32_t point = 0;
};

// The largest deviation over the data points in file order; only a strictly larger one replaces
// the one found, so the first of equal deltas stays. A deviation past the 32-bit range counts as
// the largest 32-bit value.
template <typename Deviation>
LargestDelta largestDelta(const std::vector<int>& dataPoints, Deviation deviation)
{
    LargestDelta largest;
    for (const int point : dataPoints) {
        const int64_t delta = std::min<int64_t>(deviation(point), std::numeric_limits<int32_t>::max());
        if (delta > largest.delta)
            largest = {int32_t(delta), point};
    }
    return largest;
}

struct BendRange
{
    int32_t begin;
    int32_t end;
};

BendRange bendRange(const TTemplGraph& graph)
{
    int first = -1;
    int last = -1;
    for (int i = 0; i < kTemplPoints; ++i) {
        if (graph[size_t(i)] != templLine(i)) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0)
        return {kTemplPoints - 1, 0}; // nothing to bend: the loops over the range run zero times
    // One unchanged point at each end; a curve that leaves the line at point 0 or 255 has none
    // there, and the range must not reach past the curve.
    return {std::max(0, first - 1), std::min(kTemplPoints - 1, last + 1)};
}

std::string bold(int32_t value)
{
    return "<b>" + std::to_string(value) + "</b>";
}

} // namespace

TParamTempl deriveParamTempl(const TTemplGraph& dark, const TTemplGraph& light,
                             const std::vector<int>& dataPoints)
{
    TParamTempl param;

    const LargestDelta darkDelta =
        largestDelta(dataPoints, [&](int i) { return int64_t(dark[size_t(i)]) - int64_t(templLine(i)); });
    const LargestDelta lightDelta =
        largestDelta(dataPoints, [&](int i) { return int64_t(templLine(i)) - int64_t(light[size_t(i)]); });
    param.MaxDelta_BP = darkDelta.delta;
    param.PointMaxDelta_BP = darkDelta.point;
    param.MaxDelta_WP = lightDelta.delta;
    param.PointMaxDelta_WP = lightDelta.point;

    const BendRange darkRange = bendRange(dark);
    const BendRange lightRange = bendRange(light);
    param.Begin_BP = darkRange.begin;
    param.End_BP = darkRange.end;
    param.Begin_WP = lightRange.begin;
    param.End_WP = lightRange.end;

    for (int i = 0; i <= param.End_BP; ++i) {
        if (dark[size_t(i)] > param.MaxValue_BP) {
            param.MaxValue_BP = dark[size_t(i)];
            param.PointMaxValue_BP = i;
        }
    }
    param.MinValue_WP = 65535;
    for (int i = param.Begin_WP; i < kTemplPoints; ++i) {
        if (light[size_t(i)] < param.MinValue_WP) {
            param.MinValue_WP = light[size_t(i)];
            param.PointMinValue_WP = i;
        }
    }
    return param;
}

std::string darkHintText(const TParamTempl& param)
{
    return "DARK: Range=" + bold(param.Begin_BP) + "-" + bold(param.End_BP) +
           ", MaxValuePoint=" + bold(param.PointMaxValue_BP) + " (" + bold(param.MaxValue_BP) +
           "), MaxDeltaPoint=" + bold(param.PointMaxDelta_BP) + " (" + bold(param.MaxDelta_BP) + ")";
}

std::string lightHintText(const TParamTempl& param)
{
    return "LIGHT: Range=" + bold(param.Begin_WP) + "-" + bold(param.End_WP) +
           ", MinValuePoint=" + bold(param.PointMinValue_WP) + " (" + bold(param.MinValue_WP) +
           "), MaxDeltaPoint=" + bold(param.PointMaxDelta_WP) + " (" + bold(param.MaxDelta_WP) + ")";
}

std::string builtTemplHint(const TParamTempl& param)
{
    return darkHintText(param) + "<br>" + lightHintText(param);
}

TTemplCurve defaultTemplCurve()
{
    TTemplCurve templ;
    templ.FileName = kDefaultTemplFileName;
    templ.CaptionTempl = kDefaultTemplCaption;
    for (int i = 0; i < kTemplPoints; ++i) {
        templ.GraphBPTempl[size_t(i)] = i < int(kDefaultDark.size()) ? kDefaultDark[size_t(i)] : templLine(i);
        templ.GraphWPTempl[size_t(i)] =
            i >= kDefaultLightFirst ? kDefaultLight[size_t(i - kDefaultLightFirst)] : templLine(i);
    }
    std::vector<int> points(kTemplPoints);
    std::iota(points.begin(), points.end(), 0);
    templ.ParamTempl = deriveParamTempl(templ.GraphBPTempl, templ.GraphWPTempl, points);
    templ.HintTempl = std::string(kDefaultTemplHeadline) + "<br> <br>" + builtTemplHint(templ.ParamTempl);
    return templ;
}

size_t chooseTemplCurve(int32_t CurrentTemplCurve, size_t count)
{
    return CurrentTemplCurve >= 0 && size_t(CurrentTemplCurve) < count ? size_t(CurrentTemplCurve) : 0;
}

} // namespace rampello
