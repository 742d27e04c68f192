#include "X11DisplayGamma.h"

#include "RampResampling.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

namespace rampello {
namespace {

using DisplayPtr = std::shared_ptr<Display>;

// Xlib reports protocol errors through a process-wide handler. Each call that may fail runs inside
// one of these scopes. A request that waits for its reply has had its error handled by the time
// it returns; a request without reply needs XSync (a round trip) before its error is known.
class XErrorTrap
{
public:
    explicit XErrorTrap(Display* display) : m_display(display)
    {
        s_lastError = 0;
        m_previous = XSetErrorHandler(&XErrorTrap::record);
    }
    ~XErrorTrap() { XSetErrorHandler(m_previous); }
    XErrorTrap(const XErrorTrap&) = delete;
    XErrorTrap& operator=(const XErrorTrap&) = delete;

    // The X error code raised since the trap was set, 0 when none.
    int error() const { return s_lastError; }
    // The same once the server has handled every request sent so far.
    int sync()
    {
        XSync(m_display, False);
        return s_lastError;
    }

private:
    static int record(Display*, XErrorEvent* event)
    {
        s_lastError = event->error_code;
        return 0;
    }

    static inline int s_lastError = 0;
    Display* m_display;
    int (*m_previous)(Display*, XErrorEvent*);
};

template <typename T, void (*Free)(T*)> struct XDeleter
{
    void operator()(T* p) const
    {
        if (p)
            Free(p);
    }
};
using ScreenResources =
    std::unique_ptr<XRRScreenResources, XDeleter<XRRScreenResources, XRRFreeScreenResources>>;
using OutputInfo = std::unique_ptr<XRROutputInfo, XDeleter<XRROutputInfo, XRRFreeOutputInfo>>;
using CrtcGamma = std::unique_ptr<XRRCrtcGamma, XDeleter<XRRCrtcGamma, XRRFreeGamma>>;
using CrtcInfo = std::unique_ptr<XRRCrtcInfo, XDeleter<XRRCrtcInfo, XRRFreeCrtcInfo>>;

// Error codes of our own for failures that are not X protocol errors.
constexpr int kNoGammaTable = 1000; // the CRTC reports a gamma size of 0
constexpr int kNoGammaReply = 1001; // the server sent no gamma table

class X11DeviceContext final : public DeviceContext
{
public:
    X11DeviceContext(DisplayPtr display, RRCrtc crtc) : m_display(std::move(display)), m_crtc(crtc) {}

    bool GetDeviceGammaRamp(tramparray& ramp) override
    {
        XErrorTrap trap(m_display.get());
        const int size = XRRGetCrtcGammaSize(m_display.get(), m_crtc);
        if (int error = trap.error(); error != 0 || size <= 0)
            return fail(error != 0 ? error : kNoGammaTable);
        CrtcGamma gamma(XRRGetCrtcGamma(m_display.get(), m_crtc));
        if (int error = trap.error(); error != 0 || !gamma || gamma->size != size)
            return fail(error != 0 ? error : kNoGammaReply);

        const auto count = static_cast<size_t>(size);
        const unsigned short* channels[3] = {gamma->red, gamma->green, gamma->blue};
        for (int c = 0; c < 3; ++c) {
            const std::span<const uint16_t> table(channels[c], count);
            const auto into = ramp.begin() + c * kRampPoints;
            if (count == kRampPoints)
                std::ranges::copy(table, into);
            else
                std::ranges::copy(resampleCurveFromSize(table), into);
        }
        m_lastError = 0;
        return true;
    }

    bool SetDeviceGammaRamp(const tramparray& ramp) override
    {
        XErrorTrap trap(m_display.get());
        const int size = XRRGetCrtcGammaSize(m_display.get(), m_crtc);
        if (int error = trap.error(); error != 0 || size <= 0)
            return fail(error != 0 ? error : kNoGammaTable);
        CrtcGamma gamma(XRRAllocGamma(size));
        if (!gamma)
            return fail(kNoGammaReply);

        const auto count = static_cast<size_t>(size);
        unsigned short* channels[3] = {gamma->red, gamma->green, gamma->blue};
        for (int c = 0; c < 3; ++c) {
            const std::span<const uint16_t, kRampPoints> curve(ramp.data() + c * kRampPoints, kRampPoints);
            if (count == kRampPoints)
                std::copy(curve.begin(), curve.end(), channels[c]);
            else
                std::ranges::copy(resampleCurveToSize(curve, count), channels[c]);
        }
        XRRSetCrtcGamma(m_display.get(), m_crtc, gamma.get());
        if (int error = trap.sync(); error != 0)
            return fail(error);
        m_lastError = 0;
        return true;
    }

    int lastError() const override { return m_lastError; }

private:
    bool fail(int error)
    {
        m_lastError = error;
        return false;
    }

    DisplayPtr m_display;
    RRCrtc m_crtc;
    int m_lastError = 0;
};

// A monitor: a connected output that drives a CRTC.
struct X11Monitor
{
    DisplayDevice device;
    RRCrtc crtc;
    // Where the CRTC's picture sits on its screen's root window.
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
};

// The monitor name the EDID carries in its display descriptor 0xFC, if any.
std::string edidMonitorName(const unsigned char* edid, size_t length)
{
    for (size_t block = 54; block + 18 <= std::min<size_t>(length, 126); block += 18) {
        const unsigned char* d = edid + block;
        if (d[0] != 0 || d[1] != 0 || d[2] != 0 || d[3] != 0xFC)
            continue;
        std::string name(reinterpret_cast<const char*>(d + 5), 13);
        name = name.substr(0, name.find('\n'));
        while (!name.empty() && (name.back() == ' ' || name.back() == '\0'))
            name.pop_back();
        return name;
    }
    return {};
}

class X11DisplayGamma final : public DisplayGamma
{
public:
    X11DisplayGamma(DisplayPtr display, int major, int minor, int eventBase)
        : m_display(std::move(display)), m_randrMajor(major), m_randrMinor(minor), m_eventBase(eventBase)
    {
        // The layout is kept between enumerations; RandR tells when it changes (an output plugged
        // in or out, a CRTC switched on or off or moved, the screen resized).
        Display* raw = m_display.get();
        for (int screen = 0; screen < ScreenCount(raw); ++screen)
            XRRSelectInput(raw, RootWindow(raw, screen),
                           RRScreenChangeNotifyMask | RROutputChangeNotifyMask | RRCrtcChangeNotifyMask);
    }

    std::optional<DisplayDevice> EnumDisplayDevices(int index) override
    {
        if (index == 0)
            dropLayoutIfChanged();
        if (index < 0 || index >= ScreenCount(m_display.get()))
            return std::nullopt;
        return screenLayout(index).adapter;
    }

    std::optional<DisplayDevice> EnumDisplayDevices(const std::string& adapterName, int index) override
    {
        const int screen = screenOf(adapterName);
        if (screen < 0 || index < 0)
            return std::nullopt;
        const auto& monitors = screenLayout(screen).monitors;
        if (size_t(index) >= monitors.size())
            return std::nullopt;
        return monitors[size_t(index)].device;
    }

    std::shared_ptr<DeviceContext> CreateDC(const DisplayDevice& adapter,
                                            const DisplayDevice& monitor) override
    {
        const int screen = screenOf(adapter.DeviceName);
        if (screen < 0)
            return nullptr;
        for (const auto& candidate : screenLayout(screen).monitors)
            if (candidate.device.DeviceName == monitor.DeviceName)
                return std::make_shared<X11DeviceContext>(m_display, candidate.crtc);
        return nullptr;
    }

    std::optional<DisplayDevice> MonitorAt(int x, int y) override
    {
        dropLayoutIfChanged();
        // Of outputs that show the same picture (a clone), the first in the server's order.
        for (const auto& monitor : placedMonitors(DefaultScreen(m_display.get())))
            if (x >= monitor.x && y >= monitor.y && x - monitor.x < int64_t(monitor.width) &&
                y - monitor.y < int64_t(monitor.height))
                return monitor.device;
        return std::nullopt;
    }

    int MonitorCount() override
    {
        dropLayoutIfChanged();
        int count = 0;
        for (int screen = 0; screen < ScreenCount(m_display.get()); ++screen)
            count += int(screenLayout(screen).monitors.size());
        return count;
    }

    void setNamesWanted(bool wanted) override
    {
        if (wanted != m_namesWanted)
            m_layouts.clear();
        m_namesWanted = wanted;
    }

    unsigned long requestsSent() const { return NextRequest(m_display.get()) - 1; }

private:
    // What one X screen holds, as found at its last query.
    struct ScreenLayout
    {
        DisplayDevice adapter;
        std::vector<X11Monitor> monitors;
        bool placed = false; // the monitors' positions have been read
    };

    int screenOf(const std::string& adapterName) const
    {
        for (int screen = 0; screen < ScreenCount(m_display.get()); ++screen)
            if (adapterName == "screen" + std::to_string(screen))
                return screen;
        return -1;
    }

    // Takes the events the server has sent so far, without a round trip; the kept layout is
    // dropped when one of them says it changed.
    void dropLayoutIfChanged()
    {
        Display* display = m_display.get();
        bool changed = false;
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == m_eventBase + RRScreenChangeNotify || event.type == m_eventBase + RRNotify) {
                XRRUpdateConfiguration(&event);
                changed = true;
            }
        }
        if (changed)
            m_layouts.clear();
    }

    ScreenLayout& screenLayout(int screen)
    {
        auto kept = m_layouts.find(screen);
        if (kept == m_layouts.end())
            kept = m_layouts.emplace(screen, queryLayout(screen)).first;
        return kept->second;
    }

    const std::vector<X11Monitor>& placedMonitors(int screen)
    {
        ScreenLayout& layout = screenLayout(screen);
        if (!layout.placed) {
            Display* display = m_display.get();
            XErrorTrap trap(display);
            ScreenResources resources(XRRGetScreenResourcesCurrent(display, RootWindow(display, screen)));
            for (X11Monitor& monitor : layout.monitors)
                if (CrtcInfo crtc{resources ? XRRGetCrtcInfo(display, resources.get(), monitor.crtc)
                                            : nullptr}) {
                    monitor.x = crtc->x;
                    monitor.y = crtc->y;
                    monitor.width = crtc->width;
                    monitor.height = crtc->height;
                }
            layout.placed = true;
        }
        return layout.monitors;
    }

    ScreenLayout queryLayout(int screen)
    {
        Display* display = m_display.get();
        ScreenLayout layout;
        layout.adapter.DeviceName = "screen" + std::to_string(screen);
        layout.adapter.StateFlags = DisplayState::AttachedToDesktop;
        if (screen == DefaultScreen(display))
            layout.adapter.StateFlags |= DisplayState::PrimaryDevice;

        XErrorTrap trap(display);
        const Window root = RootWindow(display, screen);
        ScreenResources resources(XRRGetScreenResourcesCurrent(display, root));
        if (m_namesWanted)
            layout.adapter.DeviceString = providerName(resources.get(), root);
        if (layout.adapter.DeviceString.empty())
            layout.adapter.DeviceString = "X screen " + std::to_string(screen);
        if (!resources)
            return layout;
        const RROutput primary = XRRGetOutputPrimary(display, root);
        for (int o = 0; o < resources->noutput; ++o) {
            const RROutput output = resources->outputs[o];
            OutputInfo info(XRRGetOutputInfo(display, resources.get(), output));
            if (!info || info->connection != RR_Connected || info->crtc == None)
                continue;
            X11Monitor monitor;
            monitor.crtc = info->crtc;
            const std::string outputName(info->name, size_t(info->nameLen));
            monitor.device.DeviceName = layout.adapter.DeviceName + "/" + outputName;
            if (m_namesWanted)
                monitor.device.DeviceString = edidName(output);
            if (monitor.device.DeviceString.empty())
                monitor.device.DeviceString = outputName;
            // Every output is its own display with its own gamma, so none closes its screen's list.
            monitor.device.StateFlags = DisplayState::AttachedToDesktop;
            if (output == primary)
                monitor.device.StateFlags |= DisplayState::PrimaryDevice;
            layout.monitors.push_back(std::move(monitor));
        }
        return layout;
    }

    std::string edidName(RROutput output)
    {
        Display* display = m_display.get();
        const Atom edidAtom = XInternAtom(display, RR_PROPERTY_RANDR_EDID, True);
        if (edidAtom == None)
            return {};
        Atom type = None;
        int format = 0;
        unsigned long items = 0, remaining = 0;
        unsigned char* data = nullptr;
        if (XRRGetOutputProperty(display, output, edidAtom, 0, 64, False, False, AnyPropertyType, &type,
                                 &format, &items, &remaining, &data) != Success)
            return {};
        std::string name;
        if (data && format == 8 && items >= 128)
            name = edidMonitorName(data, items);
        if (data)
            XFree(data);
        return name;
    }

    std::string providerName(XRRScreenResources* resources, Window root)
    {
        if (!resources || m_randrMajor < 1 || (m_randrMajor == 1 && m_randrMinor < 4))
            return {};
        Display* display = m_display.get();
        XErrorTrap trap(display);
        std::string name;
        if (XRRProviderResources* providers = XRRGetProviderResources(display, root)) {
            if (providers->nproviders > 0) {
                if (XRRProviderInfo* info = XRRGetProviderInfo(display, resources, providers->providers[0])) {
                    name.assign(info->name, size_t(std::max(info->nameLen, 0)));
                    XRRFreeProviderInfo(info);
                }
            }
            XRRFreeProviderResources(providers);
        }
        return name;
    }

    DisplayPtr m_display;
    int m_randrMajor;
    int m_randrMinor;
    int m_eventBase;
    bool m_namesWanted = true;
    std::map<int, ScreenLayout> m_layouts; // per screen, kept until RandR reports a change
};

} // namespace

std::unique_ptr<DisplayGamma> openX11DisplayGamma(const std::string& displayName, DisplayOpenFailure* failure)
{
    const char* name = displayName.empty() ? nullptr : displayName.c_str();
    const auto failed = [&](DisplayOpenFailure::Kind kind) {
        if (failure)
            *failure = {kind, XDisplayName(name)};
        return nullptr;
    };
    Display* raw = XOpenDisplay(name);
    if (!raw)
        return failed(DisplayOpenFailure::Kind::CannotConnect);
    DisplayPtr display(raw, XCloseDisplay);
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XRRQueryExtension(raw, &eventBase, &errorBase) || !XRRQueryVersion(raw, &major, &minor) ||
        (major == 1 && minor < 2) || major < 1)
        return failed(DisplayOpenFailure::Kind::NoRandr12);
    return std::make_unique<X11DisplayGamma>(std::move(display), major, minor, eventBase);
}

unsigned long x11RequestsSent(DisplayGamma& display)
{
    const auto* x11 = dynamic_cast<const X11DisplayGamma*>(&display);
    return x11 ? x11->requestsSent() : 0;
}

} // namespace rampello
