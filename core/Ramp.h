#pragma once
// Gamma ramp types and the arithmetic every program shares.

#include <array>
#include <cstddef>
#include <cstdint>

namespace rampello {

constexpr int kRampPoints = 256;
constexpr int kRampWords = 3 * kRampPoints;

// One video-card LUT: red points 0..255, then green, then blue.
using tramparray = std::array<uint16_t, kRampWords>;
// One curve of 256 points.
using tramparrayX = std::array<uint16_t, kRampPoints>;

enum class Channel
{
    Red = 0,
    Green = 1,
    Blue = 2
};

inline uint16_t& rampValue(tramparray& ramp, Channel channel, int point)
{
    return ramp[static_cast<std::size_t>(static_cast<int>(channel) * kRampPoints + point)];
}
inline uint16_t rampValue(const tramparray& ramp, Channel channel, int point)
{
    return ramp[static_cast<std::size_t>(static_cast<int>(channel) * kRampPoints + point)];
}

// 256·i at point i of each channel.
tramparray identityRamp();

struct BrightnessWeights
{
    double red;
    double green;
    double blue;
};

// Weights used after reading, resetting or taking over a LUT.
constexpr BrightnessWeights kFixedBrightnessWeights{0.31111, 0.62567, 0.06322};

// Nearest integer, ties to even.
int64_t roundHalfEven(double value);

// Brightness of one point: kR·R + kG·G + kB·B, rounded, kept as 16 bits.
uint16_t brightnessAt(const tramparray& ramp, int point, const BrightnessWeights& weights);
tramparrayX brightnessCurve(const tramparray& ramp, const BrightnessWeights& weights);

} // namespace rampello
