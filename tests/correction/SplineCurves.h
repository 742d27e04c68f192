#pragma once
// Curves the spline tests and benchmarks smooth: real LUT curves in 16-bit units.

#include <array>
#include <cmath>
#include <cstdint>

namespace rampello::test {

using TestCurve = std::array<int32_t, 256>;

inline TestCurve identityCurve()
{
    TestCurve curve{};
    for (int i = 0; i < 256; ++i)
        curve[size_t(i)] = 256 * i;
    return curve;
}

// A gamma correction: 65535 · (i/255)^(1/1.15), rounded.
inline TestCurve gammaCurve()
{
    TestCurve curve{};
    for (int i = 0; i < 256; ++i)
        curve[size_t(i)] = int32_t(std::nearbyint(65535.0 * std::pow(i / 255.0, 1 / 1.15)));
    return curve;
}

// A curve after point-by-point edits: raised and lowered points with straight shoulders, and a
// top clipped at full output.
inline TestCurve kinkedCurve()
{
    TestCurve curve{};
    for (int i = 0; i < 256; ++i)
        curve[size_t(i)] = 257 * i;
    const auto tent = [&](int point, int change, int width) {
        for (int i = point - width; i <= point + width; ++i)
            if (i >= 0 && i < 256)
                curve[size_t(i)] += change * (width + 1 - std::abs(i - point)) / (width + 1);
    };
    tent(20, 700, 4);
    tent(64, 1800, 16);
    tent(128, -2500, 8);
    tent(192, 900, 32);
    curve[100] += 333;
    for (int i = 246; i < 256; ++i)
        curve[size_t(i)] = 65535;
    return curve;
}

} // namespace rampello::test
