// Which display server the programs drive, from the session's environment.

#include "DisplaySession.h"

#include "RowName.h"

#include <gtest/gtest.h>

namespace rampello {
namespace {

using test::PrintTo;

// One row: its gtest name (through RowName), the environment handed to chooseDisplaySession, and
// the server expected.
struct SessionCase
{
    const char* name;
    // The rows fill four strings: a folder such as /tmp/displays, a display such as :0, a socket
    // name such as wayland-1, and a session type such as x11.
    SessionEnvironment environment;
    DisplaySession expected;
};

class DisplaySessionRule : public testing::TestWithParam<SessionCase>
{
};

TEST_P(DisplaySessionRule, ChoosesTheServer)
{
    EXPECT_EQ(chooseDisplaySession(GetParam().environment), GetParam().expected);
}

// A non-empty first string gives Simulated whatever else is set. Type x11 gives X11 only with a
// display, else None, ignoring the socket name. Type wayland gives Wayland. With no type or tty, a
// socket name gives Wayland, else a display gives X11, else None.
INSTANTIATE_TEST_SUITE_P(
    Environments, DisplaySessionRule,
    testing::Values(
        SessionCase{"X11Session", {"", ":0", "", "x11"}, DisplaySession::X11},
        // A compositor's socket name left over from an earlier session changes nothing.
        SessionCase{
            "X11SessionWithWaylandDisplayLeftOver", {"", ":0", "wayland-1", "x11"}, DisplaySession::X11},
        SessionCase{"X11SessionWithoutDisplay", {"", "", "wayland-1", "x11"}, DisplaySession::None},
        // XWayland's DISPLAY reaches no real output.
        SessionCase{
            "WaylandSessionWithXWayland", {"", ":0", "wayland-1", "wayland"}, DisplaySession::Wayland},
        SessionCase{"WaylandSessionTypeAlone", {"", ":0", "", "wayland"}, DisplaySession::Wayland},
        SessionCase{"NoSessionTypeWithWaylandDisplay", {"", ":0", "wayland-1", ""}, DisplaySession::Wayland},
        SessionCase{"TtySessionWithWaylandDisplay", {"", "", "wayland-1", "tty"}, DisplaySession::Wayland},
        SessionCase{"NoSessionTypeWithDisplayOnly", {"", ":1", "", ""}, DisplaySession::X11},
        SessionCase{"NothingSet", {"", "", "", ""}, DisplaySession::None},
        SessionCase{"SimulatedDisplaysComeFirst",
                    {"/tmp/displays", ":0", "wayland-1", "wayland"},
                    DisplaySession::Simulated}),
    test::RowName());

} // namespace
} // namespace rampello
