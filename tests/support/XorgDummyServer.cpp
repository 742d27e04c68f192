#include "XorgDummyServer.h"

#include "ProgramRun.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace rampello::test {
namespace {

// `xrandr` on the server; throws with its words when it fails.
void xrandr(const std::string& display, const std::vector<std::string>& arguments)
{
    const ProgramResult result =
        runProgram("/usr/bin/xrandr", arguments, {{"DISPLAY", display}}, std::chrono::seconds(20));
    if (result.exitCode != 0) {
        std::string command = "xrandr";
        for (const std::string& argument : arguments)
            command += " " + argument;
        throw std::runtime_error(command + " failed: " + result.err);
    }
}

// A mode line of that size at about 60 Hz, with the shortest blanking the server takes.
std::vector<std::string> modeLine(const std::string& name, const ScreenSize& size)
{
    const int width = size.width, height = size.height;
    const int horizontalTotal = width + 32, verticalTotal = height + 10;
    const double megahertz = double(horizontalTotal) * verticalTotal * 60 / 1e6;
    return {name,
            std::to_string(megahertz),
            std::to_string(width),
            std::to_string(width + 8),
            std::to_string(width + 16),
            std::to_string(horizontalTotal),
            std::to_string(height),
            std::to_string(height + 1),
            std::to_string(height + 2),
            std::to_string(verticalTotal)};
}

// The monitors as the programs find them: the connected outputs with a CRTC, in the order of
// the screen's outputs.
std::vector<MonitorPlace> monitorsOf(const std::string& displayName)
{
    struct DisplayCloser
    {
        void operator()(Display* display) const { XCloseDisplay(display); }
    };
    struct ResourcesFree
    {
        void operator()(XRRScreenResources* resources) const { XRRFreeScreenResources(resources); }
    };
    const std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(displayName.c_str()));
    if (!display)
        throw std::runtime_error("cannot open X display " + displayName);
    // A probe of the outputs, as a desktop's display settings make after turning one on: the
    // dummy driver says an output with a mode is connected only when asked again.
    const std::unique_ptr<XRRScreenResources, ResourcesFree> resources(
        XRRGetScreenResources(display.get(), DefaultRootWindow(display.get())));
    if (!resources)
        throw std::runtime_error("no RandR resources on " + displayName);
    std::vector<MonitorPlace> monitors;
    for (int o = 0; o < resources->noutput; ++o) {
        XRROutputInfo* output = XRRGetOutputInfo(display.get(), resources.get(), resources->outputs[o]);
        if (output && output->connection == RR_Connected && output->crtc != 0) {
            for (int c = 0; c < resources->ncrtc; ++c) {
                if (resources->crtcs[c] != output->crtc)
                    continue;
                XRRCrtcInfo* crtc = XRRGetCrtcInfo(display.get(), resources.get(), output->crtc);
                if (crtc)
                    monitors.push_back({0, c, crtc->x, crtc->y, int(crtc->width), int(crtc->height)});
                XRRFreeCrtcInfo(crtc);
            }
        }
        XRRFreeOutputInfo(output);
    }
    return monitors;
}

} // namespace

XorgDummyServer::XorgDummyServer(const std::vector<ScreenSize>& monitors)
{
    std::string folder = (std::filesystem::temp_directory_path() / "rampello-xorg-XXXXXX").string();
    if (!::mkdtemp(folder.data()))
        throw std::runtime_error("cannot make a folder for Xorg");
    m_folder = folder;
    std::filesystem::create_directory(m_folder + "/xorg.conf.d");
    const std::string log = m_folder + "/Xorg.log";
    try {
        // -sharevts and -novtswitch: the console stays as it is, whichever terminal the server
        // finds; without a terminal it needs none.
        start({"Xorg", "-config", RAMPELLO_XORG_DUMMY_CONFIG, "-configdir", m_folder + "/xorg.conf.d",
               "-noreset", "-nolisten", "tcp", "-logfile", log, "+extension", "RANDR", "-sharevts",
               "-novtswitch"},
              "Xorg with the dummy driver", log);

        std::vector<std::string> layout;
        for (size_t i = 0; i < monitors.size(); ++i) {
            const std::string output = "DUMMY" + std::to_string(i);
            const std::string mode = "rampello-" + std::to_string(i);
            std::vector<std::string> newMode = modeLine(mode, monitors[i]);
            newMode.insert(newMode.begin(), "--newmode");
            xrandr(display(), newMode);
            xrandr(display(), {"--addmode", output, mode});
            layout.insert(layout.end(), {"--output", output, "--mode", mode});
            if (i == 0)
                layout.insert(layout.end(), {"--pos", "0x0"});
            else
                layout.insert(layout.end(), {"--right-of", "DUMMY" + std::to_string(i - 1)});
        }
        xrandr(display(), layout);
        m_monitors = monitorsOf(display());
        if (m_monitors.size() != monitors.size())
            throw std::runtime_error("Xorg with the dummy driver shows " + std::to_string(m_monitors.size()) +
                                     " monitors, not " + std::to_string(monitors.size()));
    } catch (...) {
        stop();
        std::filesystem::remove_all(m_folder);
        throw;
    }
}

XorgDummyServer::~XorgDummyServer()
{
    stop();
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

} // namespace rampello::test
