#pragma once
// Makes a profile the calibration colour-managed desktops load for a monitor: colord (system bus
// org.freedesktop.ColorManager) imports the file, adds it to the monitor's device and makes it
// the device's default. GNOME applies the default profile's calibration on X11 and Wayland, and
// colord-aware loaders on X11 do too.

#include <string>

namespace rampello {

struct ColordOutcome
{
    enum class Status
    {
        Done,
        NoColord,   // no system bus, or colord is not on it
        NoDevice,   // colord has no device for the output
        Refused     // colord answered with an error (message)
    };
    Status status = Status::Done;
    std::string message; // colord's own words, for Refused

    bool done() const { return status == Status::Done; }
};

// How long colord may take for one call.
constexpr int kColordCallTimeoutMs = 5000;

// `outputName`: the RandR output ("HDMI-1"); `profilePath`: the profile's absolute path.
ColordOutcome makeColordCalibration(const std::string& outputName, const std::string& profilePath,
                                    int timeoutMs = kColordCallTimeoutMs);

} // namespace rampello
