/*
 * Starts Xvfb with one X screen per requested size and records each screen as a monitor, and
 * switches a screen's output off or on again through RandR. The constructor builds the command
 * line and hands it to XServer::start. setOutputEnabled opens its own connection on each call.
 */
#include "XvfbServer.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <memory>
#include <stdexcept>

namespace rampello::test {

XvfbServer::XvfbServer(const std::vector<ScreenSize>& screens, const std::vector<std::string>& options)
{
    std::vector<std::string> args = {"Xvfb", "-noreset", "+extension", "RANDR", "-nolisten", "tcp"};
    for (size_t i = 0; i < screens.size(); ++i) {
        args.insert(args.end(),
                    {"-screen", std::to_string(i),
                     std::to_string(screens[i].width) + "x" + std::to_string(screens[i].height) + "x24"});
        // Monitor i is X screen i at CRTC index 0 and origin (0, 0), so monitor numbers and screen
        // numbers coincide.
        m_monitors.push_back({int(i), 0, 0, 0, screens[i].width, screens[i].height});
    }
    // Extra options follow all the screens, for example "-extension" "RECORD" at the very end.
    args.insert(args.end(), options.begin(), options.end());
    start(args, "Xvfb");
}

void XvfbServer::setOutputEnabled(int screen, bool enabled) const
{
    struct DisplayCloser
    {
        void operator()(Display* display) const { XCloseDisplay(display); }
    };
    struct ResourcesFree
    {
        void operator()(XRRScreenResources* resources) const { XRRFreeScreenResources(resources); }
    };
    const std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(this->display().c_str()));
    if (!display)
        throw std::runtime_error("cannot open X display " + this->display());
    const std::unique_ptr<XRRScreenResources, ResourcesFree> resources(
        XRRGetScreenResourcesCurrent(display.get(), RootWindow(display.get(), screen)));
    // Needs at least one CRTC, output and mode, and uses the first of each.
    if (!resources || resources->ncrtc < 1 || resources->noutput < 1 || resources->nmode < 1)
        throw std::runtime_error("X screen " + std::to_string(screen) + " has no output to switch");
    RROutput output = resources->outputs[0];
    // On: CRTC 0 drives output 0 at (0, 0) in the first listed mode, unrotated. Off: mode None
    // with no outputs, which leaves the CRTC driving nothing.
    const Status status =
        enabled ? XRRSetCrtcConfig(display.get(), resources.get(), resources->crtcs[0], CurrentTime, 0, 0,
                                   resources->modes[0].id, RR_Rotate_0, &output, 1)
                : XRRSetCrtcConfig(display.get(), resources.get(), resources->crtcs[0], CurrentTime, 0, 0,
                                   None, RR_Rotate_0, nullptr, 0);
    // Makes sure the server has handled the change before the status is checked and the connection
    // closes.
    XSync(display.get(), False);
    if (status != Success)
        throw std::runtime_error("the X server did not switch the output of screen " +
                                 std::to_string(screen));
}

} // namespace rampello::test
