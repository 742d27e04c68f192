/*
 * Picks and opens the gamma backend for the running session. openDisplayGamma reads the process
 * environment, lets chooseDisplaySession choose simulated, X11, Wayland or none, and opens the
 * matching backend. On Wayland, a broker process opens the compositor's gamma controls itself. Any
 * other program first asks whether the compositor offers them, then starts or reaches the broker.
 * When the compositor has no gamma control, both paths try openMutterDisplayGamma. Failures go to
 * the optional DisplayOpenFailure, and apart from the simulated case they end in a NoDisplay.
 */
#include "DisplayGamma.h"

#include "BrokerDisplayGamma.h"
#include "DisplaySession.h"
#include "MutterDisplayGamma.h"
#include "ProgramPaths.h"
#include "SimulatedDisplayGamma.h"
#include "WaylandDisplayGamma.h"
#include "X11DisplayGamma.h"

#include <cstdlib>

namespace rampello {
namespace {

// A backend with nothing behind it: every enumeration ends at index 0, CreateDC gives null and
// MonitorCount 0; the other members keep the base class's do-nothing defaults.
class NoDisplay final : public DisplayGamma
{
public:
    std::optional<DisplayDevice> EnumDisplayDevices(int) override { return std::nullopt; }
    std::optional<DisplayDevice> EnumDisplayDevices(const std::string&, int) override { return std::nullopt; }
    std::shared_ptr<DeviceContext> CreateDC(const DisplayDevice&, const DisplayDevice&) override
    {
        return nullptr;
    }
    int MonitorCount() override { return 0; }
};

std::unique_ptr<DisplayGamma> openWayland(DisplayOpenFailure* failure, const DisplayOpenOptions& options)
{
    // GNOME's compositor offers programs no gamma control, but Mutter sets a CRTC's ramp for
    // whoever asks on the session bus, and keeps it without a holder: every program goes there.
    if (options.broker) {
        // The failure is caught in a local first, so its kind can pick the next step before the
        // caller sees it.
        DisplayOpenFailure wayland;
        if (auto display = openWaylandDisplayGamma(&wayland))
            return display;
        // Only a missing gamma control tries openMutterDisplayGamma. A compositor that cannot be
        // reached is reported as it is.
        if (wayland.kind == DisplayOpenFailure::Kind::WaylandNoGammaControl)
            if (auto mutter = openMutterDisplayGamma())
                return mutter;
        if (failure)
            *failure = wayland;
        return nullptr;
    }
    // Only a compositor that offers gamma control is worth starting Rampwarden for.
    const char* socket = std::getenv("WAYLAND_DISPLAY");
    // Used only to word failures: an unset or empty WAYLAND_DISPLAY is reported as the default
    // socket name.
    const std::string socketName = socket && *socket ? socket : "wayland-0";
    // Checked before any broker process is started, so a compositor without gamma control never
    // causes one to be launched.
    switch (askWaylandGammaOffer()) {
    case WaylandGammaOffer::CannotConnect:
        if (failure)
            *failure = {DisplayOpenFailure::Kind::WaylandCannotConnect, socketName, {}};
        return nullptr;
    case WaylandGammaOffer::NoGammaControl:
        if (auto mutter = openMutterDisplayGamma())
            return mutter;
        if (failure)
            *failure = {DisplayOpenFailure::Kind::WaylandNoGammaControl, socketName, {}};
        return nullptr;
    case WaylandGammaOffer::Offered:
        break;
    }
    // A given brokerProgram wins even when empty. Otherwise kOverseerProgramName is looked up in
    // the running program's own folder.
    const std::string broker = options.brokerProgram
                                   ? *options.brokerProgram
                                   : ProgramPaths::ofRunningProgram().programFolder + kOverseerProgramName;
    auto display = openBrokerDisplayGamma(broker, options.brokerWaitMs, failure);
    // openBrokerDisplayGamma fills in kind and detail. The socket name is added here so the text
    // can name the compositor.
    if (!display && failure)
        failure->display = socketName;
    return display;
}

} // namespace

std::unique_ptr<DisplayGamma> openNoDisplay()
{
    return std::make_unique<NoDisplay>();
}

// On success, `failure` is left untouched. X11, Wayland and None all fall through to openNoDisplay
// when nothing opened, so those sessions never return null.
std::unique_ptr<DisplayGamma> openDisplayGamma(DisplayOpenFailure* failure, const DisplayOpenOptions& options)
{
    const SessionEnvironment environment = SessionEnvironment::ofProcess();
    switch (chooseDisplaySession(environment)) {
    case DisplaySession::Simulated:
        return openSimulatedDisplayGamma(environment.simulatedDisplays);
    case DisplaySession::X11:
        if (auto x11 = openX11DisplayGamma({}, failure))
            return x11;
        break;
    case DisplaySession::Wayland:
        if (auto wayland = openWayland(failure, options))
            return wayland;
        break;
    case DisplaySession::None:
        if (failure)
            *failure = {DisplayOpenFailure::Kind::NoDisplaySet, {}, {}};
        break;
    }
    return openNoDisplay();
}

} // namespace rampello
