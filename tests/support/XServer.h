#pragma once
// A private X server for end-to-end tests, kept from resetting (so gamma ramps survive clients
// disconnecting), on a display number it picks itself. Its monitors are numbered as the programs
// number them: X screen by X screen, each screen's outputs in order. XvfbServer gives each monitor
// an X screen of its own; XorgDummyServer puts them all on one X screen, one CRTC each, as a
// desktop with several monitors has them.

#include "Ramp.h"

#include <memory>
#include <ostream>
#include <string>
#include <sys/types.h>
#include <vector>

namespace rampello::test {

struct ScreenSize
{
    int width;
    int height;
};

// Where a monitor is: its X screen, its CRTC's place in that screen's resources, and its
// rectangle on the screen.
struct MonitorPlace
{
    int screen = 0;
    int crtc = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class XServer
{
public:
    virtual ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // ":N", the value for DISPLAY.
    const std::string& display() const { return m_display; }
    // The server's process, for measuring what it spends.
    pid_t pid() const { return m_pid; }

    // Monitor n (counted from 0): where it is, and ":N.S" for its X screen.
    const MonitorPlace& monitor(int n) const { return m_monitors.at(size_t(n)); }
    int monitorCount() const { return int(m_monitors.size()); }
    std::string monitorDisplay(int n) const { return m_display + "." + std::to_string(monitor(n).screen); }

    // The gamma ramp the server holds for monitor n's CRTC, read through XRandR.
    tramparray crtcGamma(int monitor) const;
    // Sets it behind every program's back. The CRTC's gamma size must be 256.
    void setCrtcGamma(int monitor, const tramparray& ramp) const;
    // The CRTC's gamma table size.
    int crtcGammaSize(int monitor) const;
    // How many pixels of an X screen show the colour 0xRRGGBB now (the server's own picture of
    // the screen, without a compositor in between).
    int pixelsOfColour(int screen, uint32_t rgb) const;

protected:
    XServer() = default;
    // Runs the server `arguments` name (its command line but the display number, which it picks
    // and tells through -displayfd) and waits for it to take its display. Throws
    // std::runtime_error naming `what` when it does not; `log`, when given, is quoted then.
    void start(std::vector<std::string> arguments, const std::string& what, const std::string& log = {});

    // Ends the server; a derived server that cleans up after it stops it first.
    void stop();

    std::vector<MonitorPlace> m_monitors;

private:
    pid_t m_pid = -1;
    std::string m_display;
};

// The monitor layouts an end-to-end case can run on, for the cases that hold on both.
enum class MonitorLayout
{
    XScreens,      // Xvfb: an X screen per monitor
    CrtcsOfScreen, // Xorg's dummy driver: one X screen, a CRTC per monitor, side by side
};

// A server with these monitors in that layout.
std::unique_ptr<XServer> startXServer(MonitorLayout layout, const std::vector<ScreenSize>& monitors);

// For parameterised cases: "XScreens" or "CrtcsOfScreen".
std::string layoutName(MonitorLayout layout);

// GoogleTest shows a layout by its name.
inline void PrintTo(MonitorLayout layout, std::ostream* out)
{
    *out << layoutName(layout);
}

// Both layouts, named, for a case that must hold on each:
//   INSTANTIATE_TEST_SUITE_P(Layouts, Fixture, testing::ValuesIn(test::kBothLayouts), test::LayoutName());
inline constexpr MonitorLayout kBothLayouts[] = {MonitorLayout::XScreens, MonitorLayout::CrtcsOfScreen};
struct LayoutName
{
    template <typename ParamInfo> std::string operator()(const ParamInfo& row) const
    {
        return layoutName(row.param);
    }
};

} // namespace rampello::test
