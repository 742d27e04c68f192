#pragma once
// The programs' words for a display that cannot be used and for the news of a Wayland output's
// gamma control. English, as the console loader and Rampwarden's standard error speak.

#include "DisplayGamma.h"
#include "WaylandDisplayGamma.h"

#include <string>

namespace rampello {

// Empty when nothing failed.
std::string displayFailureText(const DisplayOpenFailure& failure);

// The failures of a Wayland session, where the outputs of the desktop cannot be reached.
bool waylandFailure(const DisplayOpenFailure& failure);

std::string gammaControlNewsText(const std::string& output, GammaControlNews news);

} // namespace rampello
