#pragma once
// Gamma arithmetic of the correction tool: the power and logarithm helpers, the gamma of a
// channel, the gamma the video-card LUT must have ("LUT VA") and the reference curve drawn from it.

#include "correction/Coordin.h"

#include "cms/StripePair.h"

#include <functional>
#include <optional>
#include <string>

namespace rampello {

// ln x / ln base; 0 when base is 1 or 0 or x is 0. A negative x cannot be taken: `onError` gets
// the text of x and of base (what the user is shown) and the result is 0.
double Log(double base, double x, const std::function<void(const std::string&)>& onError = {});

// The gamma of a curve at its middle point: Log(128/255, C[128] / (C[255] − C[0])); 0 when the
// end points are equal or the quotient is not positive.
double channelGamma(const IntCurve& curve);

// "LUT VA": the target gamma over the monitor's gamma, rounded to 4 decimals; 0 when either is 0.
double lutVaGamma(double targetGamma, double monitorGamma);

// The reference curve "Y=f(x)^γ" over the brightness curve X, with the exponent γ, or 1/γ when
// mirrored. Nothing when X[255] is 0 or equals X[0], or γ is 0: the line then stays as it was.
std::optional<IntCurve> lutVaCurve(const IntCurve& X, double gamma, bool mirrored);

// The gamma slider for the working range `GammaRange` R (0..1): 10000 is neutral, the bounds
// round((1 − R)·10000) and 10000 + round(R·10000), the step round(R·100) but at least 1.
struct GammaSliderRange
{
    int minimum;
    int maximum;
    int step;
};
// Throws std::out_of_range for a range outside 0..1 (a settings file may hold anything).
GammaSliderRange gammaSliderRange(double GammaRange);

// A gamma shown with `GammaRoundTo` (minus the number of decimals).
double roundGamma(double gamma, int GammaRoundTo);

} // namespace rampello
