#pragma once
// Which display server a program drives, from the session's environment.
//
// A Wayland session is never driven through XWayland's RandR: its ramps reach no real output.
// XDG_SESSION_TYPE, set by the login manager, decides when it says "x11" or "wayland"; a
// WAYLAND_DISPLAY left over in an X11 session's environment then changes nothing. Without a
// session type (a shell started outside any login manager), a WAYLAND_DISPLAY names the
// compositor the programs' windows go to, so that is the session; else DISPLAY, else none.

#include <string>

namespace rampello {

enum class DisplaySession
{
    Simulated, // RAMPELLO_DISPLAYS names a folder of simulated displays
    X11,
    Wayland,
    None
};

struct SessionEnvironment
{
    std::string simulatedDisplays; // RAMPELLO_DISPLAYS
    std::string display;           // DISPLAY
    std::string waylandDisplay;    // WAYLAND_DISPLAY
    std::string sessionType;       // XDG_SESSION_TYPE

    // The running process's environment.
    static SessionEnvironment ofProcess();
};

DisplaySession chooseDisplaySession(const SessionEnvironment& environment);

} // namespace rampello
