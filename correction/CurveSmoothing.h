#pragma once
// The smoothing commands and autopoint stepping on a correction tool's curves: what the window's
// smoothing menu, fit window and autopoint buttons run, without a window.

#include "correction/Autopoints.h"
#include "correction/CurveModel.h"
#include "correction/Interpolation.h"

#include <optional>

namespace rampello {

// Rebuilds the affected channels (as for the whole-curve tools: R, G, B for brightness, the two
// others with colour reverse, else the selected one) from the edit base, as a relative edit: the
// first run after the base was released takes Series as the new base, and every further run (a
// slider step of the fit window) computes from that same base. "В LUT" and undo are enabled
// whatever the outcome; on failure the curves stay as they were.
InterpolationResult Interpolation(CurveModel& model, TypeSpline spline, double rho, int32_t M,
                                  const TAutoPoints& AutoPoints);

// The same from a given base: the fit window's, the curves as they were when it opened, which
// no release of the model's edit base while it is open can move.
InterpolationResult Interpolation(CurveModel& model, const Coordin& base, TypeSpline spline, double rho,
                                  int32_t M, const TAutoPoints& AutoPoints);

// A one-shot smoothing (Akima or cubic from the menu): the undo snapshot is taken, the curves
// are rebuilt and the result becomes the base of the next edit, so that point edits and the
// relative tools go on from the smoothed curve.
InterpolationResult smoothOnce(CurveModel& model, TypeSpline spline, const TAutoPoints& AutoPoints);

// Autopoint stepping: the current point and both shoulders are set from the next (forward) or
// previous autopoint, with linked shoulders unlinked meanwhile. False for an empty list.
bool stepAutopoint(CurveModel& model, const TAutoPoints& AutoPoints, bool forward);

// The image of the smoothing menu for a selection (the tool's image list: 0 red, 1 green,
// 2 blue, 3 brightness, 6 cyan, 7 magenta, 8 yellow); nothing without a channel.
std::optional<int> smoothingImage(std::optional<CurveTag> channel, bool colorReverse);

} // namespace rampello
