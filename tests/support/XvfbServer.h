#pragma once
// A private X server for end-to-end tests: Xvfb with RandR, kept from resetting (so gamma ramps
// survive clients disconnecting), on a display number it picks itself.

#include "Ramp.h"

#include <string>
#include <sys/types.h>
#include <vector>

namespace rampello::test {

struct ScreenSize
{
    int width;
    int height;
};

class XvfbServer
{
public:
    // Starts Xvfb with one X screen per size, and `options` besides ("-extension", "RECORD"
    // say). Throws std::runtime_error when it cannot start.
    explicit XvfbServer(const std::vector<ScreenSize>& screens = {{1024, 768}},
                        const std::vector<std::string>& options = {});
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // ":N", the value for DISPLAY.
    const std::string& display() const { return m_display; }
    // The server's process, for measuring what it spends.
    pid_t pid() const { return m_pid; }

    // The gamma ramp the server holds for the first CRTC of an X screen, read through XRandR.
    tramparray crtcGamma(int screen) const;
    // Sets it behind every program's back. The CRTC's gamma size must be 256.
    void setCrtcGamma(int screen, const tramparray& ramp) const;
    // The CRTC's gamma table size.
    int crtcGammaSize(int screen) const;
    // How many pixels of an X screen show the colour 0xRRGGBB now (the server's own picture of
    // the screen, without a compositor in between).
    int pixelsOfColour(int screen, uint32_t rgb) const;
    // Switches an X screen's output off (its CRTC then drives nothing: the monitor is gone, as
    // when unplugged) or on again in the screen's first mode, the way `xrandr --output --off` and
    // `--auto` do. Xvfb cannot plug outputs in or out, so this is its hotplug.
    void setOutputEnabled(int screen, bool enabled) const;

private:
    pid_t m_pid = -1;
    std::string m_display;
};

} // namespace rampello::test
