#pragma once
// Xvfb with RandR: an X screen per monitor, each with one CRTC.

#include "XServer.h"

#include <string>
#include <vector>

namespace rampello::test {

class XvfbServer : public XServer
{
public:
    // Starts Xvfb with one X screen per size, and `options` besides ("-extension", "RECORD"
    // say). Throws std::runtime_error when it cannot start.
    explicit XvfbServer(const std::vector<ScreenSize>& screens = {{1024, 768}},
                        const std::vector<std::string>& options = {});

    // Switches an X screen's output off (its CRTC then drives nothing: the monitor is gone, as
    // when unplugged) or on again in the screen's first mode, the way `xrandr --output --off` and
    // `--auto` do. Xvfb cannot plug outputs in or out, so this is its hotplug.
    void setOutputEnabled(int screen, bool enabled) const;
};

} // namespace rampello::test
