#pragma once
// The display of a GNOME session through Mutter's org.gnome.Mutter.DisplayConfig on the session
// bus: GetResources for the CRTCs (and the serial every call names), GetCrtcGamma and
// SetCrtcGamma for their ramps, on Wayland and X11 alike. A monitor is an output driven by a
// CRTC; its name is the output's display name, its device name "mutter/<output>". Mutter
// recomputes a ramp when night light or the monitors change: what must last is the calibration
// of the monitor's profile in colord.

#include "DisplayGamma.h"

#include <memory>

namespace rampello {

// Is Mutter's DisplayConfig on the session bus?
bool mutterDisplayConfigPresent();

// Null when there is no session bus or Mutter is not on it.
std::unique_ptr<DisplayGamma> openMutterDisplayGamma();

} // namespace rampello
