/*
 * Runs ALGLIB's penalized spline fit on the given points and evaluates the resulting interpolant
 * at each requested abscissa. A completion code of zero or below becomes an exception.
 */
#include "correction/PenalizedSplineReference.h"

#include <libalglib/interpolation.h>

#include <stdexcept>
#include <string>

namespace rampello {

std::vector<double> penalizedSplineReference(std::span<const double> x, std::span<const double> y, int M,
                                             double rho, std::span<const double> at)
{
    alglib::real_1d_array nodesX;
    alglib::real_1d_array nodesY;
    nodesX.setcontent(alglib::ae_int_t(x.size()), x.data());
    nodesY.setcontent(alglib::ae_int_t(y.size()), y.data());
    alglib::ae_int_t info = 0;
    alglib::spline1dinterpolant spline;
    alglib::spline1dfitreport report;
    // The point count passed is x.size(), so y must hold at least as many values.
    alglib::spline1dfitpenalized(nodesX, nodesY, alglib::ae_int_t(x.size()), M, rho, info, spline, report);
    // The completion code goes into the message so the caller can see which case ALGLIB reported.
    if (info <= 0)
        throw std::runtime_error("spline1dfitpenalized completion code " + std::to_string(info));
    std::vector<double> values;
    values.reserve(at.size());
    for (double point : at)
        values.push_back(alglib::spline1dcalc(spline, point));
    return values;
}

} // namespace rampello
