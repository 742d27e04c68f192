#pragma once
// The ramps of a wlroots compositor's outputs, through its gamma manager
// (zwlr_gamma_control_manager_v1). A compositor keeps a ramp only while the control that set it
// stays, lets one control per output work at a time and lets nobody read a ramp: the object that
// openWaylandDisplayGamma gives holds one control per output for as long as it lives and keeps
// each output's ramp as its own record, which starts as the identity (what the compositor shows
// before any client). Rampwarden holds it and serves the other programs over the session bus.
//
// One adapter, the compositor; its monitors are the outputs, ordered by their names ("DP-1"),
// each named by its description when it has one. Outputs plugged in are taken at once; an output
// whose control is refused (another gamma program such as gammastep or wlsunset holds it, or it
// takes no ramp) is asked again when a ramp is next set on it, and then gets the record back.

#include "DisplayGamma.h"

#include <functional>
#include <memory>
#include <string>

namespace rampello {

// What the compositor of the session offers, found without holding anything.
enum class WaylandGammaOffer
{
    CannotConnect,  // no compositor answers on the session's socket
    NoGammaControl, // the registry has no gamma manager
    Offered
};
WaylandGammaOffer askWaylandGammaOffer();

// Null, with the reason in `failure`, when the compositor does not answer or offers no gamma
// manager. The session's socket: WAYLAND_DISPLAY, else the default one.
std::unique_ptr<DisplayGamma> openWaylandDisplayGamma(DisplayOpenFailure* failure = nullptr);

// What happened to an output's control, for the holder to word.
enum class GammaControlNews
{
    Refused, // the compositor refused a control: another gamma program holds the output, or the
             // output cannot take a ramp (the compositor does not say which)
    Lost,    // a control held until now was taken back (the output went away or failed)
    Taken    // a control refused or lost before is held again
};
using GammaControlListener = std::function<void(const std::string& output, GammaControlNews news)>;

// Hears the news of `display`'s controls as they come; nothing when `display` is no Wayland
// display. Refusals at the opening are told to the first listener set.
void listenToGammaControls(DisplayGamma& display, GammaControlListener listener);

} // namespace rampello
