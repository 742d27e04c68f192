#pragma once
// The window system Pixlupe runs on. A Wayland compositor tells a program of its own neither
// where the pointer is over other programs' windows nor what the screen shows, so in a Wayland
// session Pixlupe runs on XWayland (Qt's xcb platform): its pointer and pixels are those of
// XWayland's screen, and the ramps come from Rampwarden, which holds the outputs'. A
// QT_QPA_PLATFORM set for ordinary programs ("wayland") is passed over; one naming another
// platform (offscreen, in tests) stays. Without XWayland there is nothing to probe.

#include "DisplaySession.h"

#include <optional>
#include <string>

namespace rampello::probe {

struct ProbePlatform
{
    std::optional<std::string> platform; // QT_QPA_PLATFORM to set; nothing: leave it as it is
    bool probable = true;                // false: say so and end
};

ProbePlatform chooseProbePlatform(const SessionEnvironment& session, const std::string& qpaPlatform);

} // namespace rampello::probe
