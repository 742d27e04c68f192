/*
 * Builds the identity ramp and derives a brightness curve from a ramp, with each point a weighted
 * sum of its red, green and blue values rounded half to even.
 */
#include "Ramp.h"

#include <cmath>

namespace rampello {

// Point p gets p * 256 in every channel, so point 255 is 65280; the channels are stored one after
// another.
tramparray identityRamp()
{
    tramparray ramp{};
    for (int channel = 0; channel < 3; ++channel)
        for (int point = 0; point < kRampPoints; ++point)
            ramp[static_cast<size_t>(channel * kRampPoints + point)] = static_cast<uint16_t>(point * 256);
    return ramp;
}

int64_t roundHalfEven(double value)
{
    // nearbyint follows the current rounding mode, which is to-nearest-even unless someone changed it.
    return static_cast<int64_t>(std::nearbyint(value));
}

uint16_t brightnessAt(const tramparray& ramp, int point, const BrightnessWeights& weights)
{
    const double value = weights.red * rampValue(ramp, Channel::Red, point) +
                         weights.green * rampValue(ramp, Channel::Green, point) +
                         weights.blue * rampValue(ramp, Channel::Blue, point);
    // Ties go to even: 2.5 rounds to 2 and 3.5 to 4.
    return static_cast<uint16_t>(roundHalfEven(value));
}

tramparrayX brightnessCurve(const tramparray& ramp, const BrightnessWeights& weights)
{
    tramparrayX curve{};
    for (int point = 0; point < kRampPoints; ++point)
        curve[static_cast<size_t>(point)] = brightnessAt(ramp, point, weights);
    return curve;
}

} // namespace rampello
