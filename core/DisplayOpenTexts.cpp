/*
 * Turns display-open failures and Wayland gamma-control news into English messages for the
 * programs to print. displayFailureText and gammaControlNewsText each map one enum value to a
 * sentence that embeds the display or output name. waylandFailure groups the failure kinds that
 * belong to a Wayland session.
 */
#include "DisplayOpenTexts.h"

namespace rampello {

// Kind::None, and any value outside the enum, fall out of the switch into the empty string. So an
// empty result means nothing is to be reported.
std::string displayFailureText(const DisplayOpenFailure& failure)
{
    switch (failure.kind) {
    case DisplayOpenFailure::Kind::None:
        break;
    // This kind carries no display name, so the text names none.
    case DisplayOpenFailure::Kind::NoDisplaySet:
        return "Cannot open the display: DISPLAY is not set!";
    case DisplayOpenFailure::Kind::CannotConnect:
        return "Cannot open display \"" + failure.display +
               "\": the X server does not answer or refuses the connection!";
    case DisplayOpenFailure::Kind::NoRandr12:
        return "Cannot use display \"" + failure.display + "\": its X server lacks RandR 1.2!";
    case DisplayOpenFailure::Kind::WaylandCannotConnect:
        return "Cannot reach the Wayland compositor \"" + failure.display +
               "\": it does not answer or refuses the connection!";
    case DisplayOpenFailure::Kind::WaylandNoGammaControl:
        // failure.display is the socket name that openWayland recorded, such as the default used
        // when WAYLAND_DISPLAY is unset.
        return "Cannot reach the outputs of this desktop yet: its Wayland compositor (\"" + failure.display +
               "\") lets no program set gamma ramps. Sway, Hyprland, labwc, river, Wayfire and other wlroots "
               "compositors do; GNOME and KDE Plasma take colour profiles instead. Nothing was changed.";
    case DisplayOpenFailure::Kind::BrokerUnavailable:
        // failure.detail is placed inside the parentheses as the reason the broker gave.
        return "Cannot reach the outputs of the Wayland compositor \"" + failure.display +
               "\": Rampwarden, which holds their gamma ramps, is not available (" + failure.detail +
               "). Nothing was changed.";
    }
    return {};
}

// True for the three kinds that openWayland produces. NoDisplaySet, CannotConnect and NoRandr12
// belong to X11 or to no session.
bool waylandFailure(const DisplayOpenFailure& failure)
{
    return failure.kind == DisplayOpenFailure::Kind::WaylandCannotConnect ||
           failure.kind == DisplayOpenFailure::Kind::WaylandNoGammaControl ||
           failure.kind == DisplayOpenFailure::Kind::BrokerUnavailable;
}

// One sentence per kind of news, each quoting the output's name.
std::string gammaControlNewsText(const std::string& output, GammaControlNews news)
{
    switch (news) {
    case GammaControlNews::Refused:
        return "the compositor refuses a gamma control of the output \"" + output +
               "\": another program (such as gammastep or wlsunset) holds it, or the output cannot take a "
               "gamma ramp. Its ramp stays as the compositor has it.";
    case GammaControlNews::Lost:
        return "the compositor took back the gamma control of the output \"" + output +
               "\": the output went away or another program took it.";
    case GammaControlNews::Taken:
        return "the gamma control of the output \"" + output + "\" is held again.";
    }
    // Reached only for a value outside GammaControlNews, which yields an empty text.
    return {};
}

} // namespace rampello
