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
    // Starts Xvfb with one X screen per size. Throws std::runtime_error when it cannot start.
    explicit XvfbServer(const std::vector<ScreenSize>& screens = {{1024, 768}});
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // ":N", the value for DISPLAY.
    const std::string& display() const { return m_display; }

    // The gamma ramp the server holds for the first CRTC of an X screen, read through XRandR.
    tramparray crtcGamma(int screen) const;
    // Sets it behind every program's back. The CRTC's gamma size must be 256.
    void setCrtcGamma(int screen, const tramparray& ramp) const;
    // The CRTC's gamma table size.
    int crtcGammaSize(int screen) const;

private:
    pid_t m_pid = -1;
    std::string m_display;
};

} // namespace rampello::test
