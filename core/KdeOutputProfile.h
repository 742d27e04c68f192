#pragma once
// An output's ICC profile on KDE Plasma 6, through KWin's output management
// (kde_output_management_v2, version 6 and later): KWin applies the calibration of the profile
// set for an output, and keeps the setting itself, so the desktop loads it at every log-on.
// From version 8 on, KWin uses the profile only when the output's colour profile source is the
// ICC profile: both are set in one configuration.
//
// The outputs are KWin's output devices (kde_output_device_v2 globals), named as KWin names them
// ("DP-1", "HDMI-A-1"). Everything happens on a connection of its own to the session's compositor
// (WAYLAND_DISPLAY, else the default socket), closed before the call returns.

#include <string>
#include <vector>

namespace rampello {

struct KdeOutput
{
    std::string name;        // "DP-1"
    std::string description; // maker and model, as the output reports them
};

// The outputs of the session's compositor when it offers KDE's output management with ICC
// profiles; nothing when it does not, or no compositor answers.
std::vector<KdeOutput> kdeOutputsTakingProfiles();

struct KdeProfileOutcome
{
    enum class Status
    {
        Done,
        NoManagement, // no compositor answers, or it offers no output management with ICC profiles
        NoOutput,     // the compositor has no output of that name
        Failed        // the compositor refused the configuration (`message`: its reason, if it gave one)
    };
    Status status = Status::Done;
    std::string message;

    bool done() const { return status == Status::Done; }
};

// How long the compositor may take to apply a configuration.
constexpr int kKdeApplyTimeoutMs = 5000;

// Sets `profilePath` (absolute) as the ICC profile of the output named `outputName`.
KdeProfileOutcome setKdeOutputProfile(const std::string& outputName, const std::string& profilePath,
                                      int timeoutMs = kKdeApplyTimeoutMs);

} // namespace rampello
