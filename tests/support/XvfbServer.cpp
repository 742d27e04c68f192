#include "XvfbServer.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrandr.h>

#include <cerrno>
#include <csignal>
#include <memory>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace rampello::test {
namespace {

struct DisplayCloser
{
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayHandle = std::unique_ptr<Display, DisplayCloser>;

struct ResourcesFree
{
    void operator()(XRRScreenResources* resources) const { XRRFreeScreenResources(resources); }
};
struct GammaFree
{
    void operator()(XRRCrtcGamma* gamma) const { XRRFreeGamma(gamma); }
};
using GammaHandle = std::unique_ptr<XRRCrtcGamma, GammaFree>;

struct CrtcOfScreen
{
    DisplayHandle display;
    RRCrtc crtc = 0;
};

CrtcOfScreen openCrtc(const std::string& displayName, int screen)
{
    CrtcOfScreen result{DisplayHandle(XOpenDisplay(displayName.c_str()))};
    if (!result.display)
        throw std::runtime_error("cannot open X display " + displayName);
    const std::unique_ptr<XRRScreenResources, ResourcesFree> resources(
        XRRGetScreenResourcesCurrent(result.display.get(), RootWindow(result.display.get(), screen)));
    if (!resources || resources->ncrtc < 1)
        throw std::runtime_error("X screen " + std::to_string(screen) + " has no CRTC");
    result.crtc = resources->crtcs[0];
    return result;
}

} // namespace

XvfbServer::XvfbServer(const std::vector<ScreenSize>& screens, const std::vector<std::string>& options)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        throw std::runtime_error("pipe failed");
    std::vector<std::string> args = {"Xvfb",      "-displayfd", std::to_string(pipeFds[1]),
                                     "-noreset",  "+extension", "RANDR",
                                     "-nolisten", "tcp"};
    for (size_t i = 0; i < screens.size(); ++i) {
        args.insert(args.end(),
                    {"-screen", std::to_string(i),
                     std::to_string(screens[i].width) + "x" + std::to_string(screens[i].height) + "x24"});
    }
    args.insert(args.end(), options.begin(), options.end());
    m_pid = ::fork();
    if (m_pid == 0) {
        ::close(pipeFds[0]);
        std::vector<char*> argv;
        for (auto& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        // Xvfb's chatter would bury the test output.
        ::freopen("/dev/null", "w", stderr);
        ::execvp("Xvfb", argv.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    std::string number;
    pollfd readable{pipeFds[0], POLLIN, 0};
    while (::poll(&readable, 1, 10000) > 0) {
        char c = 0;
        if (::read(pipeFds[0], &c, 1) != 1 || c == '\n')
            break;
        number += c;
    }
    ::close(pipeFds[0]);
    if (number.empty()) {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
        throw std::runtime_error("Xvfb did not start");
    }
    m_display = ":" + number;
}

XvfbServer::~XvfbServer()
{
    if (m_pid > 0) {
        ::kill(m_pid, SIGTERM);
        ::waitpid(m_pid, nullptr, 0);
    }
}

int XvfbServer::crtcGammaSize(int screen) const
{
    const auto crtc = openCrtc(m_display, screen);
    return XRRGetCrtcGammaSize(crtc.display.get(), crtc.crtc);
}

tramparray XvfbServer::crtcGamma(int screen) const
{
    const auto crtc = openCrtc(m_display, screen);
    const GammaHandle gamma(XRRGetCrtcGamma(crtc.display.get(), crtc.crtc));
    if (!gamma || gamma->size != kRampPoints)
        throw std::runtime_error("unexpected gamma size on screen " + std::to_string(screen));
    tramparray ramp{};
    for (int i = 0; i < kRampPoints; ++i) {
        rampValue(ramp, Channel::Red, i) = gamma->red[i];
        rampValue(ramp, Channel::Green, i) = gamma->green[i];
        rampValue(ramp, Channel::Blue, i) = gamma->blue[i];
    }
    return ramp;
}

void XvfbServer::setCrtcGamma(int screen, const tramparray& ramp) const
{
    const auto crtc = openCrtc(m_display, screen);
    const GammaHandle gamma(XRRAllocGamma(kRampPoints));
    for (int i = 0; i < kRampPoints; ++i) {
        gamma->red[i] = rampValue(ramp, Channel::Red, i);
        gamma->green[i] = rampValue(ramp, Channel::Green, i);
        gamma->blue[i] = rampValue(ramp, Channel::Blue, i);
    }
    XRRSetCrtcGamma(crtc.display.get(), crtc.crtc, gamma.get());
    XSync(crtc.display.get(), False);
}

int XvfbServer::pixelsOfColour(int screen, uint32_t rgb) const
{
    DisplayHandle display(XOpenDisplay(m_display.c_str()));
    if (!display)
        throw std::runtime_error("cannot open X display " + m_display);
    const Window root = RootWindow(display.get(), screen);
    XWindowAttributes attributes{};
    XGetWindowAttributes(display.get(), root, &attributes);
    struct ImageFree
    {
        void operator()(XImage* image) const { XDestroyImage(image); }
    };
    const std::unique_ptr<XImage, ImageFree> image(
        XGetImage(display.get(), root, 0, 0, unsigned(attributes.width), unsigned(attributes.height),
                  AllPlanes, ZPixmap));
    if (!image)
        throw std::runtime_error("cannot read X screen " + std::to_string(screen));
    int count = 0;
    for (int y = 0; y < attributes.height; ++y)
        for (int x = 0; x < attributes.width; ++x)
            count += (uint32_t(XGetPixel(image.get(), x, y)) & 0xffffffu) == rgb;
    return count;
}

void XvfbServer::setOutputEnabled(int screen, bool enabled) const
{
    DisplayHandle display(XOpenDisplay(m_display.c_str()));
    if (!display)
        throw std::runtime_error("cannot open X display " + m_display);
    const std::unique_ptr<XRRScreenResources, ResourcesFree> resources(
        XRRGetScreenResourcesCurrent(display.get(), RootWindow(display.get(), screen)));
    if (!resources || resources->ncrtc < 1 || resources->noutput < 1 || resources->nmode < 1)
        throw std::runtime_error("X screen " + std::to_string(screen) + " has no output to switch");
    RROutput output = resources->outputs[0];
    const Status status =
        enabled ? XRRSetCrtcConfig(display.get(), resources.get(), resources->crtcs[0], CurrentTime, 0, 0,
                                   resources->modes[0].id, RR_Rotate_0, &output, 1)
                : XRRSetCrtcConfig(display.get(), resources.get(), resources->crtcs[0], CurrentTime, 0, 0,
                                   None, RR_Rotate_0, nullptr, 0);
    XSync(display.get(), False);
    if (status != Success)
        throw std::runtime_error("the X server did not switch the output of screen " +
                                 std::to_string(screen));
}

} // namespace rampello::test
