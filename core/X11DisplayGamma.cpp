/*
 * Reads and writes RandR CRTC gamma tables over one shared XCB connection, serving each X screen
 * as an adapter and each of its outputs as a monitor. X11DisplayGamma takes the root windows at
 * construction and asks RandR to report layout changes. It builds each screen's ScreenLayout on
 * first use and keeps it in m_layouts until takeEvents sees a RandR notify and drops them all.
 * CreateDC hands out X11DeviceContext objects that share the connection through a shared_ptr, so
 * the connection lives as long as its last holder. Every request goes through X11Connection::sent,
 * whose highest sequence number is what x11RequestsSent reports, and writes by other clients are
 * watched through an X11RequestRecord opened on first ask.
 */
#include "X11DisplayGamma.h"

#include "RampResampling.h"
#include "X11RequestRecord.h"
#include "XcbReply.h"

#include <X11/extensions/xf86vmproto.h>

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

namespace rampello {
namespace {

// The connection speaks XCB, not Xlib: it asks only what it needs (no keyboard extension, no
// Xlib set-up), sends the requests of one step together and waits for their replies at once.

// The connection, shared by the display and the device contexts it hands out.
class X11Connection
{
public:
    // Takes ownership of the connection. openX11DisplayGamma wraps the result of xcb_connect here
    // before checking it for an error, so a failed connection is freed by this destructor too.
    explicit X11Connection(xcb_connection_t* connection) : m_connection(connection) {}
    ~X11Connection() { xcb_disconnect(m_connection); }
    X11Connection(const X11Connection&) = delete;
    X11Connection& operator=(const X11Connection&) = delete;

    xcb_connection_t* get() const { return m_connection; }

    // Every request goes through here, so that the requests sent can be counted.
    template <typename Cookie> Cookie sent(Cookie cookie)
    {
        // Keeps the highest sequence number seen. A connection's sequence numbers rise with each
        // request, so this tells how far the requests sent through here have gone, and a cookie
        // passed late cannot lower it.
        m_lastSequence = std::max<unsigned long>(m_lastSequence, cookie.sequence);
        return cookie;
    }
    unsigned long lastSequence() const { return m_lastSequence; }

private:
    xcb_connection_t* m_connection;
    unsigned long m_lastSequence = 0;
};
using ConnectionPtr = std::shared_ptr<X11Connection>;

// Error codes of our own for failures that are not X protocol errors.
constexpr int kNoGammaTable = 1000; // the CRTC reports a gamma size of 0
// Also returned when the reply's blue table does not hold as many entries as its size says.
constexpr int kNoGammaReply = 1001; // the server sent no gamma table

// The X error code of a failed reply, or ours when the server sent nothing.
int errorCode(const XcbReply<xcb_generic_error_t>& error, int otherwise)
{
    // An empty `error` means the server sent no X error with the missing reply, and `otherwise` is
    // returned.
    return error ? error->error_code : otherwise;
}

// One CRTC's gamma table, handed over as kRampPoints values per channel and resampled when the
// CRTC's own size differs. requestGammaRamp sends the read ahead, so several contexts can have
// reads in flight before any reply is awaited, and GetDeviceGammaRamp then collects it. lastError
// holds the X error code of the last failure, or one of the codes above, and each success clears
// it to 0.
class X11DeviceContext final : public DeviceContext
{
public:
    // `gammaSize`: the CRTC's gamma size as the layout found it, 0 when unknown.
    X11DeviceContext(ConnectionPtr connection, xcb_randr_crtc_t crtc, int gammaSize)
        : m_connection(std::move(connection)), m_crtc(crtc), m_gammaSize(gammaSize)
    {
    }
    // A read sent by requestGammaRamp but never collected has its reply discarded, so it does not
    // stay queued on the shared connection.
    ~X11DeviceContext() override
    {
        if (m_pending)
            xcb_discard_reply(m_connection->get(), m_pending->sequence);
    }
    X11DeviceContext(const X11DeviceContext&) = delete;
    X11DeviceContext& operator=(const X11DeviceContext&) = delete;

    // At most one read is in flight; a second call before collection sends nothing, so the first
    // reply is not left unread.
    void requestGammaRamp() override
    {
        if (!m_pending)
            m_pending = m_connection->sent(xcb_randr_get_crtc_gamma(m_connection->get(), m_crtc));
    }

    // Collects the pending read, sending it first when none is pending. A single call costs one
    // round trip, and after requestGammaRamp it only waits for a reply already on its way.
    // Example: a CRTC with 1024 entries per channel is brought to kRampPoints by
    // resampleCurveFromSize, while one with kRampPoints entries is copied as it is.
    bool GetDeviceGammaRamp(tramparray& ramp) override
    {
        requestGammaRamp();
        xcb_generic_error_t* rawError = nullptr;
        const XcbReply<xcb_randr_get_crtc_gamma_reply_t> gamma(
            xcb_randr_get_crtc_gamma_reply(m_connection->get(), *m_pending, &rawError));
        // Reset right after the reply is taken and before any failure return, so the destructor
        // never discards a reply already consumed and the next read sends a new request.
        m_pending.reset();
        const XcbReply<xcb_generic_error_t> error(rawError);
        if (!gamma)
            return fail(errorCode(error, kNoGammaReply));
        // A size of 0 leaves nothing to resample from.
        if (gamma->size == 0)
            return fail(kNoGammaTable);
        const auto count = size_t(gamma->size);
        const uint16_t* channels[3] = {xcb_randr_get_crtc_gamma_red(gamma.get()),
                                       xcb_randr_get_crtc_gamma_green(gamma.get()),
                                       xcb_randr_get_crtc_gamma_blue(gamma.get())};
        // The blue table, last of the three, must hold `count` entries; otherwise the reply is
        // treated as missing.
        if (size_t(xcb_randr_get_crtc_gamma_blue_length(gamma.get())) != count)
            return fail(kNoGammaReply);
        for (int c = 0; c < 3; ++c) {
            const std::span<const uint16_t> table(channels[c], count);
            // `ramp` holds red, green and blue one after another, each kRampPoints long.
            const auto into = ramp.begin() + c * kRampPoints;
            if (count == kRampPoints)
                std::ranges::copy(table, into);
            else
                std::ranges::copy(resampleCurveFromSize(table), into);
        }
        // The size is remembered, so a later SetDeviceGammaRamp need not ask for it.
        m_gammaSize = int(count);
        m_lastError = 0;
        return true;
    }

    // Writes the three curves, resampled to the CRTC's own size, and waits for the server's
    // answer, so true means the server took the table. When the size is unknown (0), it is asked
    // for first at the cost of one round trip and then kept. Example: with a size of 4096, each
    // curve is stretched to 4096 entries and the three land at offsets 0, 4096 and 8192 of
    // `channels`.
    bool SetDeviceGammaRamp(const tramparray& ramp) override
    {
        xcb_connection_t* connection = m_connection->get();
        if (m_gammaSize <= 0) {
            xcb_generic_error_t* rawError = nullptr;
            const XcbReply<xcb_randr_get_crtc_gamma_size_reply_t> size(xcb_randr_get_crtc_gamma_size_reply(
                connection, m_connection->sent(xcb_randr_get_crtc_gamma_size(connection, m_crtc)),
                &rawError));
            const XcbReply<xcb_generic_error_t> error(rawError);
            // A missing reply or a size of 0 fails with the X error if there was one, else
            // kNoGammaTable; m_gammaSize stays unknown, so the next write asks again.
            if (!size || size->size == 0)
                return fail(errorCode(error, kNoGammaTable));
            m_gammaSize = size->size;
        }
        const auto count = size_t(m_gammaSize);
        // The request takes the three channels as separate arrays, which here lie back to back in
        // one buffer of 3 × count entries.
        std::vector<uint16_t> channels(3 * count);
        for (size_t c = 0; c < 3; ++c) {
            const std::span<const uint16_t, kRampPoints> curve(ramp.data() + c * kRampPoints, kRampPoints);
            const auto into = channels.begin() + ptrdiff_t(c * count);
            if (count == kRampPoints)
                std::ranges::copy(curve, into);
            else
                std::ranges::copy(resampleCurveToSize(curve, count), into);
        }
        // Checked: whether the server took it is known once it answered.
        const XcbReply<xcb_generic_error_t> error(
            xcb_request_check(connection, m_connection->sent(xcb_randr_set_crtc_gamma_checked(
                                              connection, m_crtc, uint16_t(count), channels.data(),
                                              channels.data() + count, channels.data() + 2 * count))));
        if (error)
            return fail(error->error_code);
        m_lastError = 0;
        return true;
    }

    int lastError() const override { return m_lastError; }

private:
    // Records the code and returns false, so each failure path can return it directly.
    bool fail(int error)
    {
        m_lastError = error;
        return false;
    }

    ConnectionPtr m_connection;
    xcb_randr_crtc_t m_crtc;
    int m_gammaSize;
    // The read sent but not yet collected; empty when none is in flight.
    std::optional<xcb_randr_get_crtc_gamma_cookie_t> m_pending;
    int m_lastError = 0;
};

// A monitor: a connected output that drives a CRTC.
struct X11Monitor
{
    DisplayDevice device;
    xcb_randr_crtc_t crtc = 0;
    // 0 when the CRTC's gamma size query got no reply; the first write then asks for it.
    int gammaSize = 0;
    // Where the CRTC's picture sits on its screen's root window.
    int x = 0;
    int y = 0;
    // The position and size are filled only by placedMonitors and stay 0 until then. With a width
    // or height of 0 the half-open test in MonitorAt never matches.
    unsigned width = 0;
    unsigned height = 0;
};

// The monitor name the EDID carries in its display descriptor 0xFC, if any.
std::string edidMonitorName(const unsigned char* edid, size_t length)
{
    // The descriptors are 18-byte blocks from byte 54, and the bound of 126 allows the blocks at
    // 54, 72, 90 and 108 only, never reading past `length`. A block whose first three bytes are 0
    // and whose fourth is 0xFC carries the name in its last 13 bytes, from d + 5.
    for (size_t block = 54; block + 18 <= std::min<size_t>(length, 126); block += 18) {
        const unsigned char* d = edid + block;
        if (d[0] != 0 || d[1] != 0 || d[2] != 0 || d[3] != 0xFC)
            continue;
        std::string name(reinterpret_cast<const char*>(d + 5), 13);
        // The name ends at the first newline, and trailing spaces or NULs are trimmed: "Panel 27\n
        // " becomes "Panel 27".
        name = name.substr(0, name.find('\n'));
        while (!name.empty() && (name.back() == ' ' || name.back() == '\0'))
            name.pop_back();
        return name;
    }
    return {};
}

// Adapters are named "screen<N>" after their X screen index, and monitors "screen<N>/<output
// name>". screenOf and CreateDC find them again by these names, so the formats must stay in step
// with queryLayout.
class X11DisplayGamma final : public DisplayGamma
{
public:
    // `eventBase` is RandR's first event code; takeEvents adds the notify offsets to it.
    X11DisplayGamma(ConnectionPtr connection, std::string displayName, int defaultScreen, int major,
                    int minor, uint8_t eventBase)
        : m_connection(std::move(connection)), m_displayName(std::move(displayName)),
          m_defaultScreen(defaultScreen), m_randrMajor(major), m_randrMinor(minor), m_eventBase(eventBase)
    {
        xcb_connection_t* c = m_connection->get();
        // The roots are taken once, in screen order, and the screen count stays fixed for the
        // object's life.
        for (auto it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem; xcb_screen_next(&it))
            m_roots.push_back(it.data->root);
        // The layout is kept between enumerations; RandR tells when it changes (an output plugged
        // in or out, a CRTC switched on or off or moved, the screen resized). The selection goes
        // out with the first query.
        for (const xcb_window_t root : m_roots)
            m_connection->sent(xcb_randr_select_input(c, root,
                                                      XCB_RANDR_NOTIFY_MASK_SCREEN_CHANGE |
                                                          XCB_RANDR_NOTIFY_MASK_OUTPUT_CHANGE |
                                                          XCB_RANDR_NOTIFY_MASK_CRTC_CHANGE));
    }

    // Index 0 starts an enumeration, so events are taken only then; the rest of the walk sees the
    // same kept layouts.
    std::optional<DisplayDevice> EnumDisplayDevices(int index) override
    {
        if (index == 0)
            takeEvents();
        if (index < 0 || index >= screenCount())
            return std::nullopt;
        return screenLayout(index).adapter;
    }

    // Finds the screen by its "screen<N>" name. An unknown name, a negative index or an index past
    // the last monitor gives nothing.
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

    // The context gets the gamma size the layout found, so its first write need not ask again. A
    // monitor no longer in the current layout gives null.
    std::shared_ptr<DeviceContext> CreateDC(const DisplayDevice& adapter,
                                            const DisplayDevice& monitor) override
    {
        const int screen = screenOf(adapter.DeviceName);
        if (screen < 0)
            return nullptr;
        for (const auto& candidate : screenLayout(screen).monitors)
            if (candidate.device.DeviceName == monitor.DeviceName)
                return std::make_shared<X11DeviceContext>(m_connection, candidate.crtc, candidate.gammaSize);
        return nullptr;
    }

    // Only the default screen's monitors are searched. The bounds are half-open and compared in
    // int64_t, so a monitor at 1920,0 sized 2560×1440 holds x from 1920 to 4479, and x = 4480
    // falls outside it.
    std::optional<DisplayDevice> MonitorAt(int x, int y) override
    {
        takeEvents();
        // Of outputs that show the same picture (a clone), the first in the server's order.
        for (const auto& monitor : placedMonitors(m_defaultScreen))
            if (x >= monitor.x && y >= monitor.y && x - monitor.x < int64_t(monitor.width) &&
                y - monitor.y < int64_t(monitor.height))
                return monitor.device;
        return std::nullopt;
    }

    int MonitorCount() override
    {
        takeEvents();
        int count = 0;
        for (int screen = 0; screen < screenCount(); ++screen)
            count += int(screenLayout(screen).monitors.size());
        return count;
    }

    // The names change what queryLayout stores, so switching drops the kept layouts and bumps the
    // version. Setting the same value again keeps them.
    void setNamesWanted(bool wanted) override
    {
        if (wanted != m_namesWanted)
            dropLayouts();
        m_namesWanted = wanted;
    }

    // The descriptor turns readable when the server sends anything, RandR's reports included;
    // layoutChanged then takes them.
    int changeSignal() const override
    {
        // A broken connection stays readable for ever: it has no news to watch for.
        xcb_connection_t* c = m_connection->get();
        if (xcb_connection_has_error(c))
            return -1;
        xcb_flush(c); // the selection of RandR's reports, if no query has taken it out yet
        return xcb_get_file_descriptor(c);
    }

    // While the descriptor is watched, takeEvents takes only events already read off the socket,
    // and reading is left to layoutChanged when the descriptor wakes the program.
    void setChangeSignalWatched(bool watched) override { m_signalWatched = watched; }

    // Reads the socket as well, so the events that woke the program are seen; true when the
    // layouts were dropped.
    bool layoutChanged() override { return takeEvents(true); }

    // Null once the connection is broken. Otherwise it is the count of drops, which differs from
    // an earlier value whenever the layout may have changed since.
    std::optional<unsigned long> layoutVersion() override
    {
        takeEvents();
        if (xcb_connection_has_error(m_connection->get()))
            return std::nullopt;
        return m_layoutVersion;
    }

    // The record is opened on the first call only, so a failed open is not retried and -1 then
    // means there is nothing to watch. Each range names a single request, first and last minor
    // alike. Our connection's resource-ID base is passed as the client to ignore, matching the
    // xid_base that the record reports for each client.
    int othersWriteSignal() override
    {
        if (!m_othersWritesAsked) {
            m_othersWritesAsked = true;
            // Gamma is written through RandR per CRTC, or through VidMode for a whole screen,
            // either as a gamma value or as a ramp. Our own writes go out on our connection.
            m_othersWrites = X11RequestRecord::open(
                m_displayName,
                {{"RANDR", XCB_RANDR_SET_CRTC_GAMMA, XCB_RANDR_SET_CRTC_GAMMA},
                 {"XFree86-VidModeExtension", X_XF86VidModeSetGamma, X_XF86VidModeSetGamma},
                 {"XFree86-VidModeExtension", X_XF86VidModeSetGammaRamp, X_XF86VidModeSetGammaRamp}},
                {xcb_get_setup(m_connection->get())->resource_id_base});
        }
        return m_othersWrites ? m_othersWrites->signal() : -1;
    }

    // True when other clients wrote gamma since the last call, or when the record has stopped. A
    // stop drops the record, so later calls return false and othersWriteSignal gives -1.
    bool takeOthersWrites() override
    {
        if (!m_othersWrites)
            return false;
        const std::optional<int> writes = m_othersWrites->takeRequests();
        if (!writes)
            m_othersWrites.reset();
        return !writes || *writes > 0;
    }

    unsigned long requestsSent() const { return m_connection->lastSequence(); }

private:
    // What one X screen holds, as found at its last query.
    struct ScreenLayout
    {
        DisplayDevice adapter;
        std::vector<X11Monitor> monitors;
        bool placed = false; // the monitors' positions have been read
    };

    int screenCount() const { return int(m_roots.size()); }

    // Every screen's layout goes at once, since one RandR report can touch several screens. The
    // version bump is what layoutVersion's callers compare.
    void dropLayouts()
    {
        m_layouts.clear();
        ++m_layoutVersion;
    }

    // Matches against "screen0", "screen1" and so on, up to the screen count; -1 when none fits.
    int screenOf(const std::string& adapterName) const
    {
        for (int screen = 0; screen < screenCount(); ++screen)
            if (adapterName == "screen" + std::to_string(screen))
                return screen;
        return -1;
    }

    // Takes the events the server has sent so far, without a round trip; the kept layout is
    // dropped when one of them says it changed. True then. Events not yet read off the
    // connection are looked for unless the program watches the descriptor for them (`look`
    // false), which then wakes it.
    bool takeEvents() { return takeEvents(!m_signalWatched); }
    bool takeEvents(bool look)
    {
        xcb_connection_t* c = m_connection->get();
        bool changed = false;
        while (const XcbReply<xcb_generic_event_t> event{look ? xcb_poll_for_event(c)
                                                              : xcb_poll_for_queued_event(c)}) {
            // The top bit marks an event that another client sent with SendEvent, and masking it
            // lets such copies match too. Events of any other kind are read and dropped.
            const int type = event->response_type & 0x7f;
            if (type == m_eventBase + XCB_RANDR_SCREEN_CHANGE_NOTIFY ||
                type == m_eventBase + XCB_RANDR_NOTIFY)
                changed = true;
        }
        if (changed)
            dropLayouts();
        return changed;
    }

    // A screen is queried on first use after a drop and kept. The reference stays valid until
    // dropLayouts clears the map.
    ScreenLayout& screenLayout(int screen)
    {
        auto kept = m_layouts.find(screen);
        if (kept == m_layouts.end())
            kept = m_layouts.emplace(screen, queryLayout(screen)).first;
        return kept->second;
    }

    // One round trip; null when the server sent no reply.
    XcbReply<xcb_randr_get_screen_resources_current_reply_t> screenResources(int screen)
    {
        xcb_connection_t* c = m_connection->get();
        return XcbReply<xcb_randr_get_screen_resources_current_reply_t>(
            xcb_randr_get_screen_resources_current_reply(
                c, m_connection->sent(xcb_randr_get_screen_resources_current(c, m_roots[size_t(screen)])),
                nullptr));
    }

    // Positions are read only when MonitorAt asks, as one more batch: every CRTC info request goes
    // out before the first reply is awaited. A missing reply leaves that monitor at 0,0 with no
    // size, and `placed` is set even then, so nothing is asked again until the layout is dropped.
    const std::vector<X11Monitor>& placedMonitors(int screen)
    {
        ScreenLayout& layout = screenLayout(screen);
        if (!layout.placed) {
            xcb_connection_t* c = m_connection->get();
            if (const auto resources = screenResources(screen)) {
                std::vector<xcb_randr_get_crtc_info_cookie_t> cookies;
                for (const X11Monitor& monitor : layout.monitors)
                    cookies.push_back(m_connection->sent(
                        xcb_randr_get_crtc_info(c, monitor.crtc, resources->config_timestamp)));
                // The cookies were pushed in monitor order, so index i names the same monitor in
                // both vectors.
                for (size_t i = 0; i < cookies.size(); ++i)
                    if (const XcbReply<xcb_randr_get_crtc_info_reply_t> crtc{
                            xcb_randr_get_crtc_info_reply(c, cookies[i], nullptr)}) {
                        layout.monitors[i].x = crtc->x;
                        layout.monitors[i].y = crtc->y;
                        layout.monitors[i].width = crtc->width;
                        layout.monitors[i].height = crtc->height;
                    }
            }
            layout.placed = true;
        }
        return layout.monitors;
    }

    // Builds one screen's adapter and monitors. Without the resources reply the adapter still
    // comes back, with no monitors. The requests go out in batches: the resources and the provider
    // name first, then the primary output, every output's info and every CRTC's gamma size
    // together, then the EDIDs.
    ScreenLayout queryLayout(int screen)
    {
        xcb_connection_t* c = m_connection->get();
        const xcb_window_t root = m_roots[size_t(screen)];
        ScreenLayout layout;
        layout.adapter.DeviceName = "screen" + std::to_string(screen);
        layout.adapter.StateFlags = DisplayState::AttachedToDesktop;
        if (screen == m_defaultScreen)
            layout.adapter.StateFlags |= DisplayState::PrimaryDevice;

        const auto resources = screenResources(screen);
        if (m_namesWanted && resources)
            layout.adapter.DeviceString = providerName(root, resources->config_timestamp);
        // "X screen N" is used when names are off or the provider gave no name.
        if (layout.adapter.DeviceString.empty())
            layout.adapter.DeviceString = "X screen " + std::to_string(screen);
        if (!resources)
            return layout;

        // One round trip for the primary output, every output and every CRTC's gamma size.
        const xcb_timestamp_t timestamp = resources->config_timestamp;
        const auto primaryCookie = m_connection->sent(xcb_randr_get_output_primary(c, root));
        const xcb_randr_output_t* outputs = xcb_randr_get_screen_resources_current_outputs(resources.get());
        const int outputCount = xcb_randr_get_screen_resources_current_outputs_length(resources.get());
        std::vector<xcb_randr_get_output_info_cookie_t> outputCookies;
        for (int o = 0; o < outputCount; ++o)
            outputCookies.push_back(m_connection->sent(xcb_randr_get_output_info(c, outputs[o], timestamp)));
        const xcb_randr_crtc_t* crtcs = xcb_randr_get_screen_resources_current_crtcs(resources.get());
        const int crtcCount = xcb_randr_get_screen_resources_current_crtcs_length(resources.get());
        std::vector<xcb_randr_get_crtc_gamma_size_cookie_t> sizeCookies;
        for (int i = 0; i < crtcCount; ++i)
            sizeCookies.push_back(m_connection->sent(xcb_randr_get_crtc_gamma_size(c, crtcs[i])));

        const XcbReply<xcb_randr_get_output_primary_reply_t> primary(
            xcb_randr_get_output_primary_reply(c, primaryCookie, nullptr));
        // Keyed by CRTC id, since each output names its CRTC. A CRTC whose size reply is missing
        // is left out and gives 0 below.
        std::map<xcb_randr_crtc_t, int> gammaSizes;
        for (int i = 0; i < crtcCount; ++i)
            if (const XcbReply<xcb_randr_get_crtc_gamma_size_reply_t> size{
                    xcb_randr_get_crtc_gamma_size_reply(c, sizeCookies[size_t(i)], nullptr)})
                gammaSizes[crtcs[i]] = size->size;
        std::vector<xcb_randr_output_t> named;
        for (int o = 0; o < outputCount; ++o) {
            const XcbReply<xcb_randr_get_output_info_reply_t> info(
                xcb_randr_get_output_info_reply(c, outputCookies[size_t(o)], nullptr));
            // Disconnected outputs, and connected ones without a CRTC (switched off), are not
            // monitors.
            if (!info || info->connection != XCB_RANDR_CONNECTION_CONNECTED || info->crtc == XCB_NONE)
                continue;
            X11Monitor monitor;
            monitor.crtc = info->crtc;
            monitor.gammaSize = gammaSizes.contains(info->crtc) ? gammaSizes[info->crtc] : 0;
            const std::string outputName(
                reinterpret_cast<const char*>(xcb_randr_get_output_info_name(info.get())),
                size_t(xcb_randr_get_output_info_name_length(info.get())));
            // Example: output "DP-1" on screen 0 becomes "screen0/DP-1".
            monitor.device.DeviceName = layout.adapter.DeviceName + "/" + outputName;
            monitor.device.DeviceString = outputName;
            // Every output is its own display with its own gamma, so none closes its screen's list.
            monitor.device.StateFlags = DisplayState::AttachedToDesktop;
            if (primary && outputs[o] == primary->output)
                monitor.device.StateFlags |= DisplayState::PrimaryDevice;
            layout.monitors.push_back(std::move(monitor));
            // `named` keeps each monitor's output at the same index, which nameFromEdids relies
            // on.
            named.push_back(outputs[o]);
        }
        // Done after the loop, so every EDID is asked for in one batch.
        if (m_namesWanted)
            nameFromEdids(layout.monitors, named);
        return layout;
    }

    // The EDID monitor name of each output, where it has one, in place of the output's name.
    void nameFromEdids(std::vector<X11Monitor>& monitors, const std::vector<xcb_randr_output_t>& outputs)
    {
        xcb_connection_t* c = m_connection->get();
        static constexpr char kEdid[] = "EDID";
        // Interned with only-if-exists set, so on a server that never created the atom it is
        // XCB_NONE and no property is asked for.
        const XcbReply<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
            c, m_connection->sent(xcb_intern_atom(c, 1, uint16_t(std::strlen(kEdid)), kEdid)), nullptr));
        if (!atom || atom->atom == XCB_NONE)
            return;
        std::vector<xcb_randr_get_output_property_cookie_t> cookies;
        // Each read asks for 64 32-bit units from offset 0, up to 256 bytes, which covers the
        // 128-byte base block.
        for (const xcb_randr_output_t output : outputs)
            cookies.push_back(m_connection->sent(xcb_randr_get_output_property(
                c, output, atom->atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 64, 0, 0)));
        for (size_t i = 0; i < cookies.size(); ++i) {
            const XcbReply<xcb_randr_get_output_property_reply_t> property(
                xcb_randr_get_output_property_reply(c, cookies[i], nullptr));
            if (!property || property->format != 8)
                continue;
            const auto length = size_t(xcb_randr_get_output_property_data_length(property.get()));
            // Shorter data cannot hold the base block, whose descriptors edidMonitorName reads.
            if (length < 128)
                continue;
            if (std::string name =
                    edidMonitorName(xcb_randr_get_output_property_data(property.get()), length);
                !name.empty())
                monitors[i].device.DeviceString = std::move(name);
        }
    }

    // Provider names come with RandR 1.4, and older servers give an empty name. Only the first
    // provider is asked, and the adapter is named after it.
    std::string providerName(xcb_window_t root, xcb_timestamp_t timestamp)
    {
        if (m_randrMajor < 1 || (m_randrMajor == 1 && m_randrMinor < 4))
            return {};
        xcb_connection_t* c = m_connection->get();
        const XcbReply<xcb_randr_get_providers_reply_t> providers(
            xcb_randr_get_providers_reply(c, m_connection->sent(xcb_randr_get_providers(c, root)), nullptr));
        if (!providers || xcb_randr_get_providers_providers_length(providers.get()) < 1)
            return {};
        const XcbReply<xcb_randr_get_provider_info_reply_t> info(xcb_randr_get_provider_info_reply(
            c,
            m_connection->sent(xcb_randr_get_provider_info(
                c, xcb_randr_get_providers_providers(providers.get())[0], timestamp)),
            nullptr));
        if (!info)
            return {};
        // A negative name length is taken as 0.
        return std::string(xcb_randr_get_provider_info_name(info.get()),
                           size_t(std::max(xcb_randr_get_provider_info_name_length(info.get()), 0)));
    }

    ConnectionPtr m_connection;
    std::string m_displayName; // as opened; empty for $DISPLAY
    std::vector<xcb_window_t> m_roots;
    int m_defaultScreen;
    int m_randrMajor;
    int m_randrMinor;
    // RandR's first event code, from the extension data at opening.
    uint8_t m_eventBase;
    bool m_namesWanted = true;
    // Set by setChangeSignalWatched; it decides whether takeEvents reads the socket.
    bool m_signalWatched = false;
    std::map<int, ScreenLayout> m_layouts; // per screen, kept until RandR reports a change
    unsigned long m_layoutVersion = 0;     // counts the times the kept layouts were dropped
    // Set on the first othersWriteSignal, so a failed open is not repeated.
    bool m_othersWritesAsked = false;
    std::unique_ptr<X11RequestRecord> m_othersWrites; // null: not recorded (any more)
};

} // namespace

// Connects, checks that RandR is present and at least 1.2, and hands the connection to the
// display. `failure` names the display as given, else $DISPLAY, else an empty name.
std::unique_ptr<DisplayGamma> openX11DisplayGamma(const std::string& displayName, DisplayOpenFailure* failure)
{
    const char* name = displayName.empty() ? nullptr : displayName.c_str();
    const auto failed = [&](DisplayOpenFailure::Kind kind) {
        if (failure) {
            const char* shown = name ? name : std::getenv("DISPLAY");
            *failure = {kind, shown ? shown : "", {}};
        }
        return nullptr;
    };
    int defaultScreen = 0;
    xcb_connection_t* raw = xcb_connect(name, &defaultScreen);
    // Wrapped before any check, so every return path disconnects.
    auto connection = std::make_shared<X11Connection>(raw);
    if (xcb_connection_has_error(raw))
        return failed(DisplayOpenFailure::Kind::CannotConnect);
    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(raw, &xcb_randr_id);
    if (!randr || !randr->present)
        return failed(DisplayOpenFailure::Kind::NoRandr12);
    const XcbReply<xcb_randr_query_version_reply_t> version(xcb_randr_query_version_reply(
        raw, connection->sent(xcb_randr_query_version(raw, XCB_RANDR_MAJOR_VERSION, XCB_RANDR_MINOR_VERSION)),
        nullptr));
    // Example: 1.1 fails, while 1.2 and 1.6 pass.
    if (!version || version->major_version < 1 || (version->major_version == 1 && version->minor_version < 2))
        return failed(DisplayOpenFailure::Kind::NoRandr12);
    return std::make_unique<X11DisplayGamma>(std::move(connection), displayName, defaultScreen,
                                             int(version->major_version), int(version->minor_version),
                                             randr->first_event);
}

// dynamic_cast gives null for any other backend, and then 0.
unsigned long x11RequestsSent(DisplayGamma& display)
{
    const auto* x11 = dynamic_cast<const X11DisplayGamma*>(&display);
    return x11 ? x11->requestsSent() : 0;
}

} // namespace rampello
