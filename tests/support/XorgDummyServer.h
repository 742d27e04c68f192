#pragma once
// Xorg with Debian's dummy video driver (xserver-xorg-video-dummy): one X screen with several
// outputs, each on a CRTC of its own that keeps its gamma ramp. The configuration
// (tests/support/xorg-dummy.conf) leaves input devices and virtual terminals alone, so it runs
// beside a desktop without taking its keyboard, and needs no privileges Xvfb does not.

#include "XServer.h"

#include <string>
#include <vector>

namespace rampello::test {

class XorgDummyServer : public XServer
{
public:
    // Starts Xorg and turns one output on per size, each right of the one before, through RandR
    // (a new mode of that size added to the output), as `xrandr --newmode`, `--addmode` and
    // `--output … --right-of …` do. Throws std::runtime_error when it cannot.
    explicit XorgDummyServer(const std::vector<ScreenSize>& monitors = {{1024, 768}, {1024, 768}});
    ~XorgDummyServer() override;

private:
    std::string m_folder; // the server's log and its empty configuration folder
};

} // namespace rampello::test
