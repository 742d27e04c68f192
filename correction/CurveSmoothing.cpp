/*
 * Runs the curve smoothing commands and autopoint stepping on a CurveModel. Both Interpolation
 * overloads go through interpolateFrom, which runs the spline inside the model's relative edit
 * over every affected channel. It pairs each channel's base curve with the series curve that the
 * spline rewrites. smoothOnce brackets one such run with SaveUndo and endRelativeEdit.
 */
#include "correction/CurveSmoothing.h"

#include <vector>

namespace rampello {

namespace {

InterpolationResult interpolateFrom(CurveModel& model, const Coordin* fixedBase, TypeSpline spline,
                                    double rho, int32_t M, const TAutoPoints& AutoPoints)
{
    InterpolationResult result;
    const std::vector<CurveTag> affected = model.affectedChannels();
    model.applyRelativeEdit([&](Coordin& series, const Coordin& editBase) {
        // A null fixedBase takes the edit base that the model hands to the callback; the fit
        // window's overload passes its own base instead.
        const Coordin& base = fixedBase ? *fixedBase : editBase;
        std::vector<SplineChannel> channels;
        for (const CurveTag tag : affected)
            channels.push_back({curveOf(base, tag), curveOf(series, tag)});
        // result is assigned only inside the callback, so if the callback does not run, the
        // default-constructed InterpolationResult is returned.
        result = Interpolation(spline, rho, M, AutoPoints, channels);
    });
    return result;
}

} // namespace

InterpolationResult Interpolation(CurveModel& model, TypeSpline spline, double rho, int32_t M,
                                  const TAutoPoints& AutoPoints)
{
    return interpolateFrom(model, nullptr, spline, rho, M, AutoPoints);
}

InterpolationResult Interpolation(CurveModel& model, const Coordin& base, TypeSpline spline, double rho,
                                  int32_t M, const TAutoPoints& AutoPoints)
{
    return interpolateFrom(model, &base, spline, rho, M, AutoPoints);
}

InterpolationResult smoothOnce(CurveModel& model, TypeSpline spline, const TAutoPoints& AutoPoints)
{
    model.SaveUndo();
    // rho and M play no part in Akima and cubic interpolation.
    const InterpolationResult result = Interpolation(model, spline, 3, 100, AutoPoints);
    model.endRelativeEdit();
    return result;
}

bool stepAutopoint(CurveModel& model, const TAutoPoints& AutoPoints, bool forward)
{
    const int32_t index = steppedAutopoint(AutoPoints, model.currentPoint(), forward);
    if (index < 0)
        return false;
    const AutoPoint to = AutoPoints[size_t(index)];
    const bool link = model.link();
    // The link flag is put back on both paths: the catch restores it before rethrowing, so a
    // throwing setter leaves it as it was.
    model.setLink(false);
    try {
        model.SelectPoint2(to.Point);
        model.setLeftShoulder(to.Left);
        model.setRightShoulder(to.Right);
    } catch (...) {
        model.setLink(link);
        throw;
    }
    model.setLink(link);
    return true;
}

std::optional<int> smoothingImage(std::optional<CurveTag> channel, bool colorReverse)
{
    if (!channel)
        return std::nullopt;
    if (*channel == CurveTag::Brightness)
        return 3;
    // Example: a channel whose enum value is 2 gives image 2 without colorReverse and 8 with it.
    return int(*channel) + (colorReverse ? 6 : 0);
}

} // namespace rampello
