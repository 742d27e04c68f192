/*
 * Measures a curve's gamma at its midpoint, turns target and monitor gammas into the LUT gamma,
 * draws the power-law reference curve, and sizes and rounds the gamma slider, rounding half to
 * even.
 */
#include "correction/GammaReference.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace rampello {

double Log(double base, double x, const std::function<void(const std::string&)>& onError)
{
    // Returns 0 early, so log(0) and the zero divisor log(1) are never reached.
    if (base == 1 || x == 0 || base == 0)
        return 0;
    if (x < 0 || base < 0) {
        if (onError) {
            std::ostringstream text;
            text << x << ' ' << base;
            onError(text.str());
        }
        return 0;
    }
    return std::log(x) / std::log(base);
}

double channelGamma(const IntCurve& curve)
{
    const double span = double(curve[LUTdepth]) - double(curve[0]);
    if (span == 0)
        return 0;
    // Example: C[0]=0, span 1000 and C[128]=250 give 0.25, and Log(128/255, 0.25) ≈ 2.01.
    const double quotient = double(curve[128]) / span;
    if (!(quotient > 0))
        return 0;
    return Log(128.0 / 255.0, quotient);
}

double lutVaGamma(double targetGamma, double monitorGamma)
{
    if (targetGamma == 0 || monitorGamma == 0)
        return 0;
    // This is target/monitor scaled by 10000: target 2.2 and monitor 2.0 give 11000, so 1.1.
    return double(roundHalfEven(10000 / (monitorGamma * (1 / targetGamma)))) / 10000;
}

std::optional<IntCurve> lutVaCurve(const IntCurve& X, double gamma, bool mirrored)
{
    if (X[LUTdepth] == 0 || X[LUTdepth] == X[0] || gamma == 0)
        return std::nullopt;
    const double span = double(X[LUTdepth]) - double(X[0]);
    const double step = span / 255;
    const double exponent = mirrored ? 1 / gamma : gamma;
    IntCurve curve{};
    for (int i = 0; i <= LUTdepth; ++i)
        curve[size_t(i)] = int32_t(roundHalfEven(X[0] + span * MyPower((i * step) / span, exponent)));
    return curve;
}

GammaSliderRange gammaSliderRange(double GammaRange)
{
    if (!(GammaRange >= 0 && GammaRange <= 1)) {
        std::ostringstream text;
        text << "GammaRange = " << GammaRange << " is out of 0..1";
        throw std::out_of_range(text.str());
    }
    // R = 0.25 gives 7500, 12500 and step 25; R = 0.004 rounds the step to 0, which is lifted to
    // 1.
    return {int(roundHalfEven((1 - GammaRange) * 10000)), 10000 + int(roundHalfEven(GammaRange * 10000)),
            std::max(1, int(roundHalfEven(GammaRange * 100)))};
}

double roundGamma(double gamma, int GammaRoundTo)
{
    // GammaRoundTo −2 gives scale 100, so 2.3456 becomes 2.35.
    const double scale = std::pow(10.0, -GammaRoundTo);
    return double(roundHalfEven(gamma * scale)) / scale;
}

} // namespace rampello
