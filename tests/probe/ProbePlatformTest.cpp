// The window system Pixlupe probes: XWayland's screen in a Wayland session.

#include "ProbePlatform.h"

#include "RowName.h"

#include <gtest/gtest.h>

namespace rampello::probe {
namespace {

using test::PrintTo;

struct PlatformCase
{
    const char* name;
    SessionEnvironment session; // simulated displays, DISPLAY, WAYLAND_DISPLAY, XDG_SESSION_TYPE
    // The Qt platform already asked for; empty means none was asked for.
    std::string qpaPlatform;
    // The platform the probe must force, or nullopt to leave the choice as it stands.
    std::optional<std::string> platform;
    // Whether probing can work at all; only the row with WAYLAND_DISPLAY but no DISPLAY expects
    // false.
    bool probable;
};

class ProbePlatformRule : public testing::TestWithParam<PlatformCase>
{
};

TEST_P(ProbePlatformRule, ChoosesThePlatform)
{
    // Both fields are checked separately, so a row can expect no forced platform and still be
    // probable.
    const ProbePlatform chosen = chooseProbePlatform(GetParam().session, GetParam().qpaPlatform);
    EXPECT_EQ(chosen.platform, GetParam().platform);
    EXPECT_EQ(chosen.probable, GetParam().probable);
}

// Reading the rows: "xcb" is forced only when DISPLAY is set in a Wayland session. This covers
// XDG_SESSION_TYPE=wayland, and also an empty session type when "wayland-egl" is asked. A
// "wayland" or "wayland-egl" request is overridden, while "offscreen" is kept. An x11 session type
// keeps its choice even with a WAYLAND_DISPLAY left over, and a simulated displays path leaves the
// choice alone.
INSTANTIATE_TEST_SUITE_P(
    Sessions, ProbePlatformRule,
    testing::Values(
        PlatformCase{"X11SessionAsItIs", {"", ":0", "", "x11"}, "", std::nullopt, true},
        PlatformCase{"X11SessionWithWaylandLeftOver", {"", ":0", "wayland-1", "x11"}, "", std::nullopt, true},
        PlatformCase{"WaylandSessionProbesXWayland", {"", ":0", "wayland-1", "wayland"}, "", "xcb", true},
        // Set for the desktop's ordinary programs, it would leave the probe blind.
        PlatformCase{"WaylandPlatformAskedIsPassedOver", {"", ":0", "wayland-1", "wayland"}, "wayland", "xcb", true},
        PlatformCase{"WaylandEglAskedIsPassedOver", {"", ":0", "wayland-1", ""}, "wayland-egl", "xcb", true},
        PlatformCase{"OtherPlatformStays", {"", ":0", "wayland-1", "wayland"}, "offscreen", std::nullopt, true},
        PlatformCase{"WaylandWithoutXWaylandCannotProbe", {"", "", "wayland-1", "wayland"}, "", std::nullopt, false},
        PlatformCase{"SimulatedDisplaysAsTheyAre", {"/tmp/d", "", "wayland-1", "wayland"}, "", std::nullopt, true}),
    test::RowName());

} // namespace
} // namespace rampello::probe
