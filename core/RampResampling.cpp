/*
 * Converts a 256-point curve to or from a table of any length by linear interpolation between
 * neighbouring points. Each output entry maps its index onto the other curve's index range, and
 * interpolate blends the two points that straddle that position. The whole-ramp form resamples
 * red, green and blue in turn.
 */
#include "RampResampling.h"

#include <cmath>

namespace rampello {
namespace {

// The curve given by `values` at position x (0 ≤ x ≤ values.size()−1), linearly interpolated.
uint16_t interpolate(std::span<const uint16_t> values, double x)
{
    // A position at or past the last index returns the last value directly, so below + 1 is never
    // read out of range.
    const auto last = values.size() - 1;
    auto below = static_cast<size_t>(std::floor(x));
    if (below >= last)
        return values[last];
    const double fraction = x - static_cast<double>(below);
    const double value = values[below] + fraction * (double(values[below + 1]) - double(values[below]));
    return static_cast<uint16_t>(roundHalfEven(value));
}

} // namespace

std::vector<uint16_t> resampleCurveToSize(std::span<const uint16_t, kRampPoints> curve, size_t size)
{
    std::vector<uint16_t> table(size);
    // With one entry, size − 1 would be zero and divide by it, so the curve's first point is used.
    // Size 0 gives an empty table because the loop never runs.
    if (size == 1) {
        table[0] = curve[0];
        return table;
    }
    for (size_t j = 0; j < size; ++j)
        table[j] = interpolate(curve, double(j) * (kRampPoints - 1) / double(size - 1));
    return table;
}

std::vector<uint16_t> resampleRampToSize(const tramparray& ramp, size_t size)
{
    std::vector<uint16_t> table;
    table.reserve(3 * size);
    for (size_t channel = 0; channel < 3; ++channel) {
        const auto curve = resampleCurveToSize(
            std::span<const uint16_t, kRampPoints>(ramp.data() + channel * kRampPoints, kRampPoints), size);
        table.insert(table.end(), curve.begin(), curve.end());
    }
    return table;
}

tramparrayX resampleCurveFromSize(std::span<const uint16_t> table)
{
    tramparrayX curve{};
    // An empty table leaves every point 0. A one-entry table maps every point to x = 0, so all 256
    // points take that entry.
    if (table.empty())
        return curve;
    for (int i = 0; i < kRampPoints; ++i)
        curve[size_t(i)] = interpolate(table, double(i) * double(table.size() - 1) / (kRampPoints - 1));
    return curve;
}

} // namespace rampello
