#pragma once
// The curve records of the correction tool: red, green, blue, brightness and the reference curve
// of the selected channel, in 16-bit LUT units but free to leave 0..65535 while being edited.

#include "Ramp.h"

#include <array>
#include <cstdint>

namespace rampello {

// Index of the last point of every curve.
constexpr int LUTdepth = kRampPoints - 1;

using IntCurve = std::array<int32_t, kRampPoints>;

struct Coordin
{
    IntCurve R{};
    IntCurve G{};
    IntCurve B{};
    IntCurve X{}; // brightness: round(kR·R + kG·G + kB·B)
    IntCurve V{}; // the selected channel as it was when its point was anchored

    bool operator==(const Coordin&) const = default;
};

// The channels of the tool, numbered as the tags of their graph lines.
enum class CurveTag
{
    Red = 0,
    Green = 1,
    Blue = 2,
    Brightness = 3
};

inline IntCurve& curveOf(Coordin& curves, CurveTag tag)
{
    switch (tag) {
    case CurveTag::Red:
        return curves.R;
    case CurveTag::Green:
        return curves.G;
    case CurveTag::Blue:
        return curves.B;
    case CurveTag::Brightness:
        break;
    }
    return curves.X;
}
inline const IntCurve& curveOf(const Coordin& curves, CurveTag tag)
{
    return curveOf(const_cast<Coordin&>(curves), tag);
}

// R, G, B and X of points 0..255.
inline void CopyRGBArrToArr(const Coordin& source, Coordin& destination)
{
    destination.R = source.R;
    destination.G = source.G;
    destination.B = source.B;
    destination.X = source.X;
}

} // namespace rampello
