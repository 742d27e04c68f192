/*
 * Starts an X server as a child process and queries it through Xlib and XRandR, opening a fresh
 * connection for each query. start forks and execs the server with -displayfd, then reads back the
 * display number it writes. stop ends and reaps that child, and the destructor calls it. The gamma
 * methods find a monitor's CRTC through openCrtc, using the place the derived server recorded in
 * m_monitors, and then read, write or size its ramp. startXServer picks the derived server for a
 * layout.
 */
#include "XServer.h"

#include "XorgDummyServer.h"
#include "XvfbServer.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrandr.h>

#include <csignal>
#include <fstream>
#include <poll.h>
#include <sstream>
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

struct OpenCrtc
{
    DisplayHandle display;
    RRCrtc crtc = 0;
};

// The connection opened here belongs to the returned OpenCrtc and closes when it goes out of
// scope. place.crtc indexes the screen's current resources, so crtc 1 needs ncrtc of at least 2.
OpenCrtc openCrtc(const std::string& displayName, const MonitorPlace& place)
{
    OpenCrtc result{DisplayHandle(XOpenDisplay(displayName.c_str()))};
    if (!result.display)
        throw std::runtime_error("cannot open X display " + displayName);
    const std::unique_ptr<XRRScreenResources, ResourcesFree> resources(
        XRRGetScreenResourcesCurrent(result.display.get(), RootWindow(result.display.get(), place.screen)));
    if (!resources || resources->ncrtc <= place.crtc)
        throw std::runtime_error("X screen " + std::to_string(place.screen) + " has no CRTC " +
                                 std::to_string(place.crtc));
    result.crtc = resources->crtcs[place.crtc];
    return result;
}

// The end of a server's log, for the error that says it did not start.
std::string tail(const std::string& path)
{
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    std::string text;
    // Keeps at most the last 20 lines: with 25 lines read, i starts at 5.
    for (size_t i = lines.size() > 20 ? lines.size() - 20 : 0; i < lines.size(); ++i)
        text += "\n  " + lines[i];
    return text;
}

} // namespace

XServer::~XServer()
{
    stop();
}

void XServer::stop()
{
    // A pid of -1 means no server runs, so a second call, or the destructor after an earlier stop,
    // does nothing.
    if (m_pid > 0) {
        ::kill(m_pid, SIGTERM);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }
}

void XServer::start(std::vector<std::string> arguments, const std::string& what, const std::string& log)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        throw std::runtime_error("pipe failed");
    // Goes right after the program name, so the server writes its display number to the pipe's
    // write end, which the child inherits across exec.
    arguments.insert(arguments.begin() + 1, {"-displayfd", std::to_string(pipeFds[1])});
    m_pid = ::fork();
    if (m_pid == 0) {
        ::close(pipeFds[0]);
        std::vector<char*> argv;
        for (auto& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        // The server's chatter would bury the test output.
        ::freopen("/dev/null", "w", stderr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    std::string number;
    pollfd readable{pipeFds[0], POLLIN, 0};
    // Reads one byte at a time until a newline, end of file, a read error, or 20 seconds with no
    // new byte. The wait restarts with each byte because poll is called again every time.
    while (::poll(&readable, 1, 20000) > 0) {
        char c = 0;
        if (::read(pipeFds[0], &c, 1) != 1 || c == '\n')
            break;
        number += c;
    }
    ::close(pipeFds[0]);
    // Empty when the server wrote nothing before closing the pipe or timing out; stop kills and
    // reaps the child before the throw.
    if (number.empty()) {
        stop();
        throw std::runtime_error(what + " did not start" +
                                 (log.empty() ? "" : "; the end of its log:" + tail(log)));
    }
    // A "1" read from the pipe gives ":1".
    m_display = ":" + number;
}

int XServer::crtcGammaSize(int monitor) const
{
    const auto crtc = openCrtc(m_display, this->monitor(monitor));
    return XRRGetCrtcGammaSize(crtc.display.get(), crtc.crtc);
}

tramparray XServer::crtcGamma(int monitor) const
{
    const auto crtc = openCrtc(m_display, this->monitor(monitor));
    const GammaHandle gamma(XRRGetCrtcGamma(crtc.display.get(), crtc.crtc));
    // Only a table of exactly kRampPoints entries is copied; any other size throws, and the
    // message counts monitors from 1.
    if (!gamma || gamma->size != kRampPoints)
        throw std::runtime_error("unexpected gamma size of monitor " + std::to_string(monitor + 1));
    tramparray ramp{};
    for (int i = 0; i < kRampPoints; ++i) {
        rampValue(ramp, Channel::Red, i) = gamma->red[i];
        rampValue(ramp, Channel::Green, i) = gamma->green[i];
        rampValue(ramp, Channel::Blue, i) = gamma->blue[i];
    }
    return ramp;
}

void XServer::setCrtcGamma(int monitor, const tramparray& ramp) const
{
    const auto crtc = openCrtc(m_display, this->monitor(monitor));
    const GammaHandle gamma(XRRAllocGamma(kRampPoints));
    for (int i = 0; i < kRampPoints; ++i) {
        gamma->red[i] = rampValue(ramp, Channel::Red, i);
        gamma->green[i] = rampValue(ramp, Channel::Green, i);
        gamma->blue[i] = rampValue(ramp, Channel::Blue, i);
    }
    // XSync waits until the server has handled the request, so a crtcGamma call straight after
    // sees the new ramp.
    XRRSetCrtcGamma(crtc.display.get(), crtc.crtc, gamma.get());
    XSync(crtc.display.get(), False);
}

int XServer::pixelsOfColour(int screen, uint32_t rgb) const
{
    DisplayHandle display(XOpenDisplay(m_display.c_str()));
    if (!display)
        throw std::runtime_error("cannot open X display " + m_display);
    const Window root = RootWindow(display.get(), screen);
    XWindowAttributes attributes{};
    // The root window's size gives the area of the whole screen to read.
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

std::unique_ptr<XServer> startXServer(MonitorLayout layout, const std::vector<ScreenSize>& monitors)
{
    // Any other layout gets Xvfb.
    if (layout == MonitorLayout::CrtcsOfScreen)
        return std::make_unique<XorgDummyServer>(monitors);
    return std::make_unique<XvfbServer>(monitors);
}

std::string layoutName(MonitorLayout layout)
{
    return layout == MonitorLayout::CrtcsOfScreen ? "CrtcsOfScreen" : "XScreens";
}

} // namespace rampello::test
