#pragma once
// The monitor's own ICC profile as the desktop names it: colord's default profile of the
// monitor's device, else the ICC Profiles in X atom of the root window (_ICC_PROFILE for the
// first monitor, _ICC_PROFILE_n for monitor n + 1), whose bytes are kept in a private file so the
// engine opens every profile by path. Neither: no system profile.

#include <string>

namespace rampello {

struct SystemProfile
{
    enum class Source
    {
        NotDefined,
        Colord,
        XAtom,
    };
    Source source = Source::NotDefined;
    std::string path;
    std::string atom; // the atom's name when the profile came from one

    bool operator==(const SystemProfile&) const = default;
};

// How long colord may take to answer one call before it counts as absent.
constexpr int kColordTimeoutMs = 500;

// The profile colord has for the RandR output (system bus, FindDeviceByProperty "XRANDR_name"),
// or "" when colord has none, answers with an error or does not answer in time.
std::string colordProfile(const std::string& outputName, int timeoutMs = kColordTimeoutMs);

// The profile held by the atom for monitor `index` (0-based) on the root window of the display's
// first screen, written into `folder` under a name of its content (the same bytes are written
// once); "" when there is no atom or its bytes are not a profile.
std::string atomProfile(int index, const std::string& folder, std::string* atomName = nullptr);

// The private folder for the atom's profiles: the user's runtime folder.
std::string privateProfileFolder();

// colord first, then the atom. `DeviceName` is the monitor's device name ("screen0/HDMI-1").
SystemProfile findSystemProfile(const std::string& DeviceName, int index);

} // namespace rampello
