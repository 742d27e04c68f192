/*
 * Lists a Wayland compositor's output devices and sets an ICC profile on one of them through its
 * output-management protocol. Each public call opens its own Compositor, which connects, binds the
 * management global and every output device, and gathers the devices' first events. It then either
 * returns the named outputs or sends one configuration and waits for its answer. Device events
 * fill a Device's KdeOutput by name. The configuration's answer lands in a ConfigurationAnswer
 * that dispatchUntil watches. Destroying the Compositor releases modes, devices, management,
 * registry and connection.
 */
#include "KdeOutputProfile.h"

#include "kde-output-device-v2-client-protocol.h"
#include "kde-output-management-v2-client-protocol.h"

#include <wayland-client.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <poll.h>

namespace rampello {
namespace {

// The first version that sets an output's ICC profile, and the last whose additions are used:
// the colour profile source (8) and the reason of a failure (12).
constexpr uint32_t kFirstManagementVersion = KDE_OUTPUT_CONFIGURATION_V2_SET_ICC_PROFILE_PATH_SINCE_VERSION;
// The bind asks for at most this version. A compositor with a higher one is bound at this version,
// so later events never arrive.
constexpr uint32_t kManagementVersion = KDE_OUTPUT_CONFIGURATION_V2_FAILURE_REASON_SINCE_VERSION;
// An output device's name came with version 2; nothing later is needed.
constexpr uint32_t kDeviceVersion = KDE_OUTPUT_DEVICE_V2_NAME_SINCE_VERSION;

// One bound output device. The proxy and the mode proxies it announced are owned here and
// destroyed by ~Compositor.
struct Device
{
    kde_output_device_v2* proxy = nullptr;
    KdeOutput output;
    std::vector<kde_output_device_mode_v2*> modes; // announced with it, unused, let go with it
};

// One connection to the session's compositor, with the output devices and the management it
// offers; everything is let go when it goes.
class Compositor
{
public:
    // A null display, meaning no compositor on the default socket, makes start() fail, and the
    // destructor then skips every release.
    Compositor() : m_display(wl_display_connect(nullptr)) {}
    ~Compositor()
    {
        // Each mode proxy is destroyed before its device, and all proxies before the connection is
        // closed at the end.
        for (const auto& device : m_devices) {
            for (kde_output_device_mode_v2* mode : device->modes)
                kde_output_device_mode_v2_destroy(mode);
            kde_output_device_v2_destroy(device->proxy);
        }
        if (m_management)
            kde_output_management_v2_destroy(m_management);
        if (m_registry)
            wl_registry_destroy(m_registry);
        if (m_display)
            wl_display_disconnect(m_display);
    }
    Compositor(const Compositor&) = delete;
    Compositor& operator=(const Compositor&) = delete;

    // Whether the compositor answered and offers the management: the devices are then known.
    bool start()
    {
        // Guards against a failed connect, since the constructor does not check it.
        if (!m_display)
            return false;
        m_registry = wl_display_get_registry(m_display);
        static const wl_registry_listener listener{
            [](void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
                static_cast<Compositor*>(data)->globalAdded(registry, name, interface, version);
            },
            [](void*, wl_registry*, uint32_t) {}};
        // globalAdded binds while the first roundtrip runs. The second roundtrip then receives the
        // events those binds caused. It is skipped when no management was offered, but the bound
        // devices are still released on destruction.
        wl_registry_add_listener(m_registry, &listener, this);
        // The globals, then the devices' first events.
        return wl_display_roundtrip(m_display) >= 0 && m_management && wl_display_roundtrip(m_display) >= 0;
    }

    // Devices that sent no name are left out, because setProfile finds outputs only by name. The
    // list is sorted by name for a stable order.
    std::vector<KdeOutput> outputs() const
    {
        std::vector<KdeOutput> outputs;
        for (const auto& device : m_devices)
            if (!device->output.name.empty())
                outputs.push_back(device->output);
        std::sort(outputs.begin(), outputs.end(),
                  [](const KdeOutput& a, const KdeOutput& b) { return a.name < b.name; });
        return outputs;
    }

    KdeProfileOutcome setProfile(const std::string& outputName, const std::string& profilePath, int timeoutMs);

private:
    void globalAdded(wl_registry* registry, uint32_t name, const char* interface, uint32_t version);
    // Reads and handles the compositor's events until `finished` or the time is up.
    bool dispatchUntil(const bool& finished, int timeoutMs);

    wl_display* m_display;
    wl_registry* m_registry = nullptr;
    kde_output_management_v2* m_management = nullptr;
    uint32_t m_managementVersion = 0;
    std::vector<std::unique_ptr<Device>> m_devices;
};

// Static trampolines from libwayland's C callbacks to the Device passed as listener data.
struct DeviceEvents
{
    static Device& of(void* data) { return *static_cast<Device*>(data); }

    // Example: make "M" with model "X" gives "M X". A null make with model "X" gives "X". A null
    // or empty model leaves the make alone.
    static void geometry(void* data, kde_output_device_v2*, int32_t, int32_t, int32_t, int32_t, int32_t,
                         const char* make, const char* model, int32_t)
    {
        std::string description = make ? make : "";
        if (model && *model)
            description += (description.empty() ? "" : " ") + std::string(model);
        of(data).output.description = description;
    }
    static void name(void* data, kde_output_device_v2*, const char* text) { of(data).output.name = text ? text : ""; }
    // The announced mode proxies are created for this client, so they are kept only so that they
    // can be destroyed later.
    static void mode(void* data, kde_output_device_v2*, kde_output_device_mode_v2* announced)
    {
        of(data).modes.push_back(announced);
    }
    static void currentMode(void*, kde_output_device_v2*, kde_output_device_mode_v2*) {}
    static void done(void*, kde_output_device_v2*) {}
    static void fixed(void*, kde_output_device_v2*, wl_fixed_t) {}
    static void text(void*, kde_output_device_v2*, const char*) {}
    static void integer(void*, kde_output_device_v2*, int32_t) {}
    static void number(void*, kde_output_device_v2*, uint32_t) {}

    // Every event of the version bound has a handler: libwayland calls what it finds. Later
    // events never come, so their handlers stay empty.
    static kde_output_device_v2_listener listener()
    {
        // Zero-filled first, so that any member left unset is a null pointer rather than garbage.
        kde_output_device_v2_listener events{};
        events.geometry = geometry;
        events.current_mode = currentMode;
        events.mode = mode;
        events.done = done;
        events.scale = fixed;
        events.edid = text;
        events.enabled = integer;
        events.uuid = text;
        events.serial_number = text;
        events.eisa_id = text;
        events.capabilities = number;
        events.overscan = number;
        events.vrr_policy = number;
        events.rgb_range = number;
        events.name = name;
        return events;
    }
};

void Compositor::globalAdded(wl_registry* registry, uint32_t name, const char* interface, uint32_t version)
{
    // Only the first management global of at least kFirstManagementVersion is bound. Later ones
    // are ignored.
    if (std::strcmp(interface, kde_output_management_v2_interface.name) == 0 &&
        version >= kFirstManagementVersion && !m_management) {
        m_managementVersion = std::min(version, kManagementVersion);
        m_management = static_cast<kde_output_management_v2*>(
            wl_registry_bind(registry, name, &kde_output_management_v2_interface, m_managementVersion));
    } else if (std::strcmp(interface, kde_output_device_v2_interface.name) == 0 && version >= kDeviceVersion) {
        auto device = std::make_unique<Device>();
        device->proxy = static_cast<kde_output_device_v2*>(
            wl_registry_bind(registry, name, &kde_output_device_v2_interface, kDeviceVersion));
        // One listener table serves every device. The per-device state travels in the data
        // pointer.
        static const kde_output_device_v2_listener events = DeviceEvents::listener();
        kde_output_device_v2_add_listener(device->proxy, &events, device.get());
        // Devices are kept behind unique_ptr so the address given to the listener stays valid when
        // the vector grows.
        m_devices.push_back(std::move(device));
    }
}

// Uses libwayland's prepare_read, poll, read_events and dispatch_pending cycle, so events already
// queued are handled before the descriptor is waited on. It returns false on a connection error or
// when timeoutMs runs out before `finished` is set.
bool Compositor::dispatchUntil(const bool& finished, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!finished) {
        // prepare_read refuses while events wait in the queue, so those are dispatched first. Any
        // of them may set `finished`.
        while (wl_display_prepare_read(m_display) != 0)
            if (wl_display_dispatch_pending(m_display) < 0)
                return false;
        // A read that was prepared must be cancelled before leaving the loop.
        if (finished) {
            wl_display_cancel_read(m_display);
            break;
        }
        // Sends the pending requests, such as the configuration's apply, before waiting for an
        // answer.
        wl_display_flush(m_display);
        // Measured against one fixed deadline: with timeoutMs 500 and 200 ms spent, the next poll
        // waits at most 300 ms.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            wl_display_cancel_read(m_display);
            return false;
        }
        pollfd ready{wl_display_get_fd(m_display), POLLIN, 0};
        // A poll timeout (0) cancels the read and loops. The next pass then finds no time left and
        // returns false. EINTR retries with the time that remains.
        const int polled = ::poll(&ready, 1, int(left.count()));
        if (polled > 0) {
            if (wl_display_read_events(m_display) < 0)
                return false;
        } else {
            wl_display_cancel_read(m_display);
            if (polled < 0 && errno != EINTR)
                return false;
        }
        if (wl_display_dispatch_pending(m_display) < 0)
            return false;
    }
    return true;
}

// Written by the configuration's event handlers and read by setProfile. finished ends
// dispatchUntil, and applied tells success from failure.
struct ConfigurationAnswer
{
    bool finished = false;
    bool applied = false;
    std::string reason;
};

KdeProfileOutcome Compositor::setProfile(const std::string& outputName, const std::string& profilePath, int timeoutMs)
{
    // The first device with that exact name is used. Unnamed devices never match a non-empty name.
    const auto found = std::find_if(m_devices.begin(), m_devices.end(),
                                    [&](const auto& device) { return device->output.name == outputName; });
    if (found == m_devices.end())
        return {KdeProfileOutcome::Status::NoOutput, {}};
    kde_output_configuration_v2* configuration = kde_output_management_v2_create_configuration(m_management);
    ConfigurationAnswer answer;
    // Built once. Each call passes its own ConfigurationAnswer as data, so the shared table
    // carries no state.
    static const kde_output_configuration_v2_listener listener = [] {
        kde_output_configuration_v2_listener events{};
        events.applied = [](void* data, kde_output_configuration_v2*) {
            auto* heard = static_cast<ConfigurationAnswer*>(data);
            heard->finished = heard->applied = true;
        };
        // Sets only finished, so applied stays false and setProfile reports Failed with whatever
        // reason arrived first.
        events.failed = [](void* data, kde_output_configuration_v2*) {
            static_cast<ConfigurationAnswer*>(data)->finished = true;
        };
        events.failure_reason = [](void* data, kde_output_configuration_v2*, const char* reason) {
            static_cast<ConfigurationAnswer*>(data)->reason = reason ? reason : "";
        };
        return events;
    }();
    kde_output_configuration_v2_add_listener(configuration, &listener, &answer);
    kde_output_configuration_v2_set_icc_profile_path(configuration, (*found)->proxy, profilePath.c_str());
    // The colour profile source request is sent only when the bound version has it. On older
    // versions the ICC path alone is sent.
    if (m_managementVersion >= KDE_OUTPUT_CONFIGURATION_V2_SET_COLOR_PROFILE_SOURCE_SINCE_VERSION)
        kde_output_configuration_v2_set_color_profile_source(configuration, (*found)->proxy,
                                                             KDE_OUTPUT_CONFIGURATION_V2_COLOR_PROFILE_SOURCE_ICC);
    kde_output_configuration_v2_apply(configuration);
    const bool answered = dispatchUntil(answer.finished, timeoutMs);
    // Destroyed whether or not an answer came, and the flush sends that request before the
    // connection closes.
    kde_output_configuration_v2_destroy(configuration);
    wl_display_flush(m_display);
    // A timeout or connection error is reported as NoManagement, just like a compositor without
    // the management.
    if (!answered)
        return {KdeProfileOutcome::Status::NoManagement, {}};
    if (!answer.applied)
        return {KdeProfileOutcome::Status::Failed, answer.reason};
    // A default-constructed outcome stands for the applied case.
    return {};
}

} // namespace

// Opens a fresh connection per call. The result is empty when the compositor cannot be reached or
// lacks the management global.
std::vector<KdeOutput> kdeOutputsTakingProfiles()
{
    Compositor compositor;
    if (!compositor.start())
        return {};
    return compositor.outputs();
}

// Uses a new connection per call, so no device lookup carries over between calls. An unknown name
// gives NoOutput.
KdeProfileOutcome setKdeOutputProfile(const std::string& outputName, const std::string& profilePath, int timeoutMs)
{
    Compositor compositor;
    if (!compositor.start())
        return {KdeProfileOutcome::Status::NoManagement, {}};
    return compositor.setProfile(outputName, profilePath, timeoutMs);
}

} // namespace rampello
