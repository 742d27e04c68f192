#pragma once
// The penalized regression spline that smooths a curve: the same spline as ALGLIB's
// spline1dfitpenalized(x, y, n, M, rho), computed in time linear in the number of points and of
// basis functions, so that it can follow a slider. The mathematics is in PenalizedSpline.cpp.

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace rampello {

class PenalizedSpline
{
public:
    // Fits a natural cubic spline with M equidistant knots over [min x, max x] to the points
    // (x[i], y[i]) (any order, repeated x allowed), penalizing its curvature by rho (a decimal
    // logarithm: 0 is little smoothing, 6 a nearly straight line). x and y have the same size.
    // On failure `error` says why in ALGLIB's words (fewer than one point, M < 4, a value that
    // is not finite, or a system that is not positive definite) and nothing is returned.
    static std::optional<PenalizedSpline> fit(std::span<const double> x, std::span<const double> y, int M,
                                              double rho, std::string& error);

    // The spline's value at x; a straight line continues it outside the fitted interval.
    double value(double x) const;

private:
    PenalizedSpline() = default;

    int m_knots = 0;
    double m_step = 0;   // distance of the knots in the scaled coordinate t ∈ [-1, 1]
    double m_scaleX = 0; // t = m_scaleX · x + m_shiftX
    double m_shiftX = 0;
    double m_scaleY = 0; // value = m_scaleY · s(t) + m_shiftY
    double m_shiftY = 0;
    std::vector<double> m_beta; // B-spline coefficients β₋₁ … β_M
};

} // namespace rampello
