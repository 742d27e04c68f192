/*
 * Reads and writes gamma ramps through Mutter's DisplayConfig interface on the session bus. A
 * shared MutterLink holds a private bus connection and the serial and CRTC-driven outputs from the
 * last GetResources. MutterDisplayGamma refreshes these at each enumeration and turns the outputs
 * into monitors. Each MutterContext looks up its CRTC by output name in the link's latest list on
 * every call. Reads and writes name the stored serial; when a call fails, the context refetches
 * the resources once and retries. Ramps are resampled between the program's fixed point count and
 * the CRTC's own gamma size.
 */
#include "MutterDisplayGamma.h"

#include "LibdbusHandles.h"
#include "RampResampling.h"

#include <dbus/dbus.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <vector>

namespace rampello {
namespace {

constexpr char kService[] = "org.gnome.Mutter.DisplayConfig";
constexpr char kPath[] = "/org/gnome/Mutter/DisplayConfig";
constexpr char kInterface[] = "org.gnome.Mutter.DisplayConfig";
// Each blocking call waits at most this long for Mutter's reply; past it, send returns a null
// Message like any other failure.
constexpr int kCallTimeoutMs = 2000;

struct Crtc
{
    uint32_t id = 0;
};

// One output that a CRTC drives; crtc holds the CRTC's id, already resolved from the index
// GetResources gives.
struct Output
{
    uint32_t crtc = 0;
    std::string name;        // "HDMI-1"
    std::string displayName; // "Dell Inc. 24\""
};

// The private connection to the session bus and Mutter's last resources.
class MutterLink
{
public:
    // The link owns the connection: a private libdbus connection must be closed before its last
    // reference is dropped, hence both calls in the destructor.
    explicit MutterLink(DBusConnection* connection) : m_connection(connection) {}
    ~MutterLink()
    {
        dbus_connection_close(m_connection);
        dbus_connection_unref(m_connection);
    }
    MutterLink(const MutterLink&) = delete;
    MutterLink& operator=(const MutterLink&) = delete;

    // True only when some client owns Mutter's service name; a bus error counts as absent.
    bool present()
    {
        BusError error;
        return dbus_bus_name_has_owner(m_connection, kService, error.get()) != 0;
    }

    static Message call(const char* method)
    {
        return Message(dbus_message_new_method_call(kService, kPath, kInterface, method));
    }

    // Blocks up to kCallTimeoutMs; on failure the reply is null and, when asked for, errorName
    // gets the D-Bus error name.
    Message send(const Message& message, std::string* errorName = nullptr)
    {
        BusError error;
        Message reply(dbus_connection_send_with_reply_and_block(m_connection, message.get(), kCallTimeoutMs, error.get()));
        if (!reply && errorName)
            *errorName = error.name();
        return reply;
    }

    // GetResources: the serial and the outputs driven by a CRTC, in Mutter's order.
    bool fetch()
    {
        const Message call = MutterLink::call("GetResources");
        const Message reply = call ? send(call) : nullptr;
        // The outputs are cleared before the reply is checked, so a failed fetch leaves none and
        // every later crtcOf yields ENODEV; m_serial keeps its old value.
        m_outputs.clear();
        if (!reply)
            return false;
        DBusMessageIter iter;
        if (!dbus_message_iter_init(reply.get(), &iter) || dbus_message_iter_get_arg_type(&iter) != DBUS_TYPE_UINT32)
            return false;
        dbus_message_iter_get_basic(&iter, &m_serial);
        // The CRTCs: (u id, x winsys id, i x, i y, i width, i height, i current mode, ...).
        std::vector<uint32_t> crtcs;
        if (!dbus_message_iter_next(&iter) || dbus_message_iter_get_arg_type(&iter) != DBUS_TYPE_ARRAY)
            return false;
        DBusMessageIter array;
        dbus_message_iter_recurse(&iter, &array);
        // Only each struct's first field, the CRTC id, is read; its position in crtcs is the index
        // that outputs refer to.
        for (; dbus_message_iter_get_arg_type(&array) == DBUS_TYPE_STRUCT; dbus_message_iter_next(&array)) {
            DBusMessageIter fields;
            dbus_message_iter_recurse(&array, &fields);
            if (dbus_message_iter_get_arg_type(&fields) != DBUS_TYPE_UINT32)
                return false;
            uint32_t id = 0;
            dbus_message_iter_get_basic(&fields, &id);
            crtcs.push_back(id);
        }
        // The outputs: (u id, x winsys id, i current crtc, au possible crtcs, s name, au modes,
        // au clones, a{sv} properties). The current CRTC is an index into the CRTCs, -1 for none.
        if (!dbus_message_iter_next(&iter) || dbus_message_iter_get_arg_type(&iter) != DBUS_TYPE_ARRAY)
            return false;
        dbus_message_iter_recurse(&iter, &array);
        for (; dbus_message_iter_get_arg_type(&array) == DBUS_TYPE_STRUCT; dbus_message_iter_next(&array)) {
            DBusMessageIter fields;
            dbus_message_iter_recurse(&array, &fields);
            int32_t crtc = -1;
            const char* name = nullptr;
            // Two steps skip the output's id and winsys id to reach its current CRTC index.
            if (!dbus_message_iter_next(&fields) || !dbus_message_iter_next(&fields) ||
                dbus_message_iter_get_arg_type(&fields) != DBUS_TYPE_INT32)
                return false;
            dbus_message_iter_get_basic(&fields, &crtc);
            // Two more steps skip the possible-CRTCs array to reach the output's name.
            if (!dbus_message_iter_next(&fields) || !dbus_message_iter_next(&fields) ||
                dbus_message_iter_get_arg_type(&fields) != DBUS_TYPE_STRING)
                return false;
            dbus_message_iter_get_basic(&fields, &name);
            Output output;
            output.name = name;
            // displayName gets a copy of the iterator, so this loop's position is unaffected.
            output.displayName = displayName(fields);
            // Outputs with no CRTC (-1) or an index outside the list are dropped and never become
            // monitors; with crtcs {45, 46}, an index of 1 gives output.crtc 46.
            if (crtc < 0 || size_t(crtc) >= crtcs.size())
                continue;
            output.crtc = crtcs[size_t(crtc)];
            m_outputs.push_back(std::move(output));
        }
        return true;
    }

    uint32_t serial() const { return m_serial; }
    const std::vector<Output>& outputs() const { return m_outputs; }

private:
    // The "display-name" of the output's properties, the fields' iterator standing on its name.
    static std::string displayName(DBusMessageIter fields)
    {
        // Three steps from the name pass modes and clones to land on the properties dictionary.
        for (int skip = 0; skip < 3; ++skip)
            if (!dbus_message_iter_next(&fields))
                return {};
        if (dbus_message_iter_get_arg_type(&fields) != DBUS_TYPE_ARRAY)
            return {};
        DBusMessageIter entries;
        dbus_message_iter_recurse(&fields, &entries);
        // Returns the first "display-name" entry whose variant holds a string, skipping other keys
        // and types; empty when there is none.
        for (; dbus_message_iter_get_arg_type(&entries) == DBUS_TYPE_DICT_ENTRY; dbus_message_iter_next(&entries)) {
            DBusMessageIter entry;
            dbus_message_iter_recurse(&entries, &entry);
            const char* key = nullptr;
            if (dbus_message_iter_get_arg_type(&entry) != DBUS_TYPE_STRING)
                continue;
            dbus_message_iter_get_basic(&entry, &key);
            if (std::strcmp(key, "display-name") != 0 || !dbus_message_iter_next(&entry))
                continue;
            DBusMessageIter variant;
            dbus_message_iter_recurse(&entry, &variant);
            if (dbus_message_iter_get_arg_type(&variant) != DBUS_TYPE_STRING)
                continue;
            const char* value = nullptr;
            dbus_message_iter_get_basic(&variant, &value);
            // The string is copied into the returned std::string while the reply that owns it is
            // still alive.
            return value;
        }
        return {};
    }

    DBusConnection* m_connection;
    uint32_t m_serial = 0;
    std::vector<Output> m_outputs;
};

// Appends one array of `count` 16-bit words; the container is closed even when the append failed,
// and the result is true only when both succeed. libdbus takes the address of the data pointer,
// hence &words.
bool appendCurve(DBusMessageIter& iter, const uint16_t* words, int count)
{
    DBusMessageIter array;
    if (!dbus_message_iter_open_container(&iter, DBUS_TYPE_ARRAY, DBUS_TYPE_UINT16_AS_STRING, &array))
        return false;
    const bool appended = dbus_message_iter_append_fixed_array(&array, DBUS_TYPE_UINT16, &words, count);
    return dbus_message_iter_close_container(&iter, &array) && appended;
}

class MutterContext final : public DeviceContext
{
public:
    // The context keeps only the output's name, not a CRTC id, so a refetched link can move it to
    // another CRTC.
    MutterContext(std::shared_ptr<MutterLink> link, std::string output)
        : m_link(std::move(link)), m_output(std::move(output))
    {
    }

    bool GetDeviceGammaRamp(tramparray& ramp) override
    {
        std::vector<uint16_t> curves[3];
        if (!read(curves))
            return false;
        // m_size records the CRTC's own gamma size for later writes.
        m_size = curves[0].size();
        for (int c = 0; c < 3; ++c) {
            const tramparrayX curve = resampleCurveFromSize(curves[c]);
            // Channel c fills its block of kRampPoints words starting at c * kRampPoints.
            std::copy(curve.begin(), curve.end(), ramp.begin() + c * kRampPoints);
        }
        return true;
    }

    bool SetDeviceGammaRamp(const tramparray& ramp) override
    {
        // A size of zero means no read has succeeded yet; one read learns the size before anything
        // is written.
        if (m_size == 0) {
            // The CRTC's size is what it gives: asked once.
            std::vector<uint16_t> curves[3];
            if (!read(curves))
                return false;
            m_size = curves[0].size();
        }
        // The table holds the three channels one after another, each m_size words long, which is
        // the layout the loop below slices.
        const std::vector<uint16_t> table = resampleRampToSize(ramp, m_size);
        // A serial gone stale (the monitors changed) is refused: asked anew once.
        for (int attempt = 0; attempt < 2; ++attempt) {
            const auto crtc = crtcOf();
            if (!crtc)
                return failed(ENODEV);
            const Message call = MutterLink::call("SetCrtcGamma");
            if (!call)
                return failed(ENOMEM);
            DBusMessageIter iter;
            dbus_message_iter_init_append(call.get(), &iter);
            // The serial is read on each attempt so that a retry picks up the refreshed one.
            const uint32_t serial = m_link->serial();
            if (!dbus_message_iter_append_basic(&iter, DBUS_TYPE_UINT32, &serial) ||
                !dbus_message_iter_append_basic(&iter, DBUS_TYPE_UINT32, &*crtc))
                return failed(ENOMEM);
            for (size_t c = 0; c < 3; ++c)
                if (!appendCurve(iter, table.data() + c * m_size, int(m_size)))
                    return failed(ENOMEM);
            std::string error;
            // Any reply counts as success; its contents are not read.
            if (m_link->send(call, &error))
                return true;
            if (attempt == 0 && m_link->fetch())
                continue;
            return failed(EPIPE);
        }
        return failed(EPIPE);
    }

    // The errno-style code of the latest failure; a later success does not clear it.
    int lastError() const override { return m_lastError; }

private:
    // Searches the link's latest outputs by name; nullopt when the output is gone or has lost its
    // CRTC.
    std::optional<uint32_t> crtcOf() const
    {
        for (const Output& output : m_link->outputs())
            if (output.name == m_output)
                return output.crtc;
        return std::nullopt;
    }

    bool read(std::vector<uint16_t> (&curves)[3])
    {
        for (int attempt = 0; attempt < 2; ++attempt) {
            const auto crtc = crtcOf();
            if (!crtc)
                return failed(ENODEV);
            const Message call = MutterLink::call("GetCrtcGamma");
            const uint32_t serial = m_link->serial();
            if (!call || !dbus_message_append_args(call.get(), DBUS_TYPE_UINT32, &serial, DBUS_TYPE_UINT32, &*crtc,
                                                   DBUS_TYPE_INVALID))
                return failed(ENOMEM);
            const Message reply = m_link->send(call);
            if (!reply) {
                // A failed call is retried once after refetching the resources, as in
                // SetDeviceGammaRamp.
                if (attempt == 0 && m_link->fetch())
                    continue;
                return failed(EPIPE);
            }
            DBusMessageIter iter;
            if (!dbus_message_iter_init(reply.get(), &iter))
                return failed(EPROTO);
            // The reply carries three arrays of 16-bit words, one per channel; each is copied out
            // before the reply is freed.
            for (int c = 0; c < 3; ++c) {
                if (dbus_message_iter_get_arg_type(&iter) != DBUS_TYPE_ARRAY ||
                    dbus_message_iter_get_element_type(&iter) != DBUS_TYPE_UINT16)
                    return failed(EPROTO);
                DBusMessageIter array;
                dbus_message_iter_recurse(&iter, &array);
                const uint16_t* words = nullptr;
                int count = 0;
                dbus_message_iter_get_fixed_array(&array, &words, &count);
                curves[c].assign(words, words + count);
                dbus_message_iter_next(&iter);
            }
            // At least two entries and equal lengths are required: replies of 256 words for each
            // channel pass, while a single-entry curve gives EPROTO.
            if (curves[0].size() < 2 || curves[1].size() != curves[0].size() || curves[2].size() != curves[0].size())
                return failed(EPROTO);
            return true;
        }
        return failed(EPIPE);
    }

    // Records the code and returns false so callers can write `return failed(code)`.
    bool failed(int code)
    {
        m_lastError = code;
        return false;
    }

    std::shared_ptr<MutterLink> m_link;
    std::string m_output;
    size_t m_size = 0;
    int m_lastError = 0;
};

class MutterDisplayGamma final : public DisplayGamma
{
public:
    // One adapter named "mutter" stands for the whole session; every CRTC-driven output is listed
    // as its monitor.
    explicit MutterDisplayGamma(std::shared_ptr<MutterLink> link) : m_link(std::move(link))
    {
        m_adapter.DeviceName = "mutter";
        m_adapter.DeviceString = "GNOME (Mutter)";
        m_adapter.StateFlags = DisplayState::AttachedToDesktop | DisplayState::PrimaryDevice;
    }

    std::optional<DisplayDevice> EnumDisplayDevices(int index) override
    {
        // Each enumeration asks once.
        if (index != 0 || !m_link->fetch())
            return std::nullopt;
        return m_adapter;
    }
    std::optional<DisplayDevice> EnumDisplayDevices(const std::string& adapterName, int index) override
    {
        const auto& outputs = m_link->outputs();
        // The index runs over the outputs from the last fetch, and the adapter name must match.
        if (adapterName != m_adapter.DeviceName || index < 0 || size_t(index) >= outputs.size())
            return std::nullopt;
        const Output& output = outputs[size_t(index)];
        DisplayDevice monitor;
        // For example "mutter/HDMI-1"; CreateDC strips everything through the slash to recover the
        // output name.
        monitor.DeviceName = "mutter/" + output.name;
        monitor.DeviceString = output.displayName.empty() ? output.name : output.displayName;
        monitor.StateFlags = DisplayState::AttachedToDesktop | DisplayState::Attached;
        return monitor;
    }
    std::shared_ptr<DeviceContext> CreateDC(const DisplayDevice&, const DisplayDevice& monitor) override
    {
        // Without a slash, find returns npos and npos + 1 wraps to 0, so the whole name is used.
        const size_t slash = monitor.DeviceName.find('/');
        return std::make_shared<MutterContext>(m_link, monitor.DeviceName.substr(slash + 1));
    }
    // Refetches the resources; 0 when the fetch fails.
    int MonitorCount() override { return m_link->fetch() ? int(m_link->outputs().size()) : 0; }

private:
    std::shared_ptr<MutterLink> m_link;
    DisplayDevice m_adapter;
};

std::shared_ptr<MutterLink> connectToMutter()
{
    static std::once_flag threads;
    // libdbus's thread support is initialised once per process, before any connection exists.
    std::call_once(threads, [] { dbus_threads_init_default(); });
    BusError error;
    // A private connection, so closing it in MutterLink never touches the shared session
    // connection other code may use.
    DBusConnection* connection = dbus_bus_get_private(DBUS_BUS_SESSION, error.get());
    if (!connection)
        return nullptr;
    // The programs end on their own terms, never because the bus went away.
    dbus_connection_set_exit_on_disconnect(connection, false);
    auto link = std::make_shared<MutterLink>(connection);
    // When Mutter is absent, the link is dropped here, which closes the connection.
    return link->present() ? link : nullptr;
}

} // namespace

bool mutterDisplayConfigPresent()
{
    // Opens a full connection only to test for Mutter; it is closed again when the result goes out
    // of scope.
    return connectToMutter() != nullptr;
}

std::unique_ptr<DisplayGamma> openMutterDisplayGamma()
{
    auto link = connectToMutter();
    if (!link)
        return nullptr;
    return std::make_unique<MutterDisplayGamma>(std::move(link));
}

} // namespace rampello
