#include "DisplaySession.h"

#include <cstdlib>

namespace rampello {
namespace {

std::string variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

SessionEnvironment SessionEnvironment::ofProcess()
{
    return {variable("RAMPELLO_DISPLAYS"), variable("DISPLAY"), variable("WAYLAND_DISPLAY"),
            variable("XDG_SESSION_TYPE")};
}

DisplaySession chooseDisplaySession(const SessionEnvironment& environment)
{
    if (!environment.simulatedDisplays.empty())
        return DisplaySession::Simulated;
    if (environment.sessionType == "x11")
        return environment.display.empty() ? DisplaySession::None : DisplaySession::X11;
    // The session type alone makes a Wayland session: the compositor's socket may then still be
    // found under its default name.
    if (environment.sessionType == "wayland" || !environment.waylandDisplay.empty())
        return DisplaySession::Wayland;
    if (!environment.display.empty())
        return DisplaySession::X11;
    return DisplaySession::None;
}

} // namespace rampello
