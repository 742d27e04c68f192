#pragma once
// ALGLIB's own penalized regression spline, spline1dfitpenalized: the reference PenalizedSpline
// is held to by the tests and benchmarks. Far too slow for the program itself at large M.

#include <span>
#include <vector>

namespace rampello {

// The values at `at` of spline1dfitpenalized(x, y, n, M, rho). Throws alglib::ap_error, and
// std::runtime_error when ALGLIB reports no solution.
std::vector<double> penalizedSplineReference(std::span<const double> x, std::span<const double> y, int M,
                                             double rho, std::span<const double> at);

} // namespace rampello
