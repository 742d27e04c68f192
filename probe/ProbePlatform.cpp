/*
 * Chooses the probe's Qt platform: outside a Wayland session, or when another platform is set,
 * nothing changes; in Wayland, xcb if a display is set, otherwise the probe cannot run.
 */
#include "ProbePlatform.h"

namespace rampello::probe {

ProbePlatform chooseProbePlatform(const SessionEnvironment& session, const std::string& qpaPlatform)
{
    const bool waylandAsked = qpaPlatform.empty() || qpaPlatform.starts_with("wayland");
    if (chooseDisplaySession(session) != DisplaySession::Wayland || !waylandAsked)
        return {};
    if (session.display.empty())
        return {std::nullopt, false};
    return {std::string("xcb"), true};
}

} // namespace rampello::probe
