#pragma once
// A monitor's LUT as a display profile, the form in which colour-managed desktops (colord,
// GNOME, KDE) and calibration tools keep and load calibrations: the calibration tag ("vcgt")
// holds the 256 points of each channel exactly. The profile's colorimetry is sRGB's, as the
// monitor's own is not known; what the desktops take from it is the calibration.

#include "core/Ramp.h"

#include <string>

namespace rampello {

// The bytes of an ICC v2.4 display profile carrying `ramp` and the description `description`
// (ASCII; other characters become "?").
// Throws std::runtime_error when the colour engine fails.
std::string calibrationProfileBytes(const tramparray& ramp, const std::wstring& description);

// Writes that profile to `path` atomically (FileError when it cannot).
void writeCalibrationProfile(const std::string& path, const tramparray& ramp, const std::wstring& description);

} // namespace rampello
