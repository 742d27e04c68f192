/*
 * Lets programs other than Rampwarden read and set the outputs' gamma ramps by calling Rampwarden
 * over a private session-bus connection. openBrokerDisplayGamma connects and, when the overseer's
 * name has no owner, starts the given program and polls until the name appears. It then wraps the
 * connection in a shared BrokerLink that the display and every context it creates hold, so the
 * connection closes when the last of them is gone. The display caches the adapter and outputs from
 * one Outputs call; EnumDisplayDevices by adapter name and MonitorAt search that cache, so an
 * index-0 enumeration or MonitorCount must come first. offerOverseerParameters opens its own
 * short-lived connection to call UseParameters.
 */
#include "BrokerDisplayGamma.h"

#include "BusNames.h"
#include "LibdbusHandles.h"
#include "ProgramStart.h"

#include <dbus/dbus.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace rampello {
namespace {

// A call that takes longer has met a Rampwarden that hangs: the program goes on without it.
constexpr int kCallTimeoutMs = 2000;

// Error codes of the contexts, as errno names them.
int errorCode(const char* busError)
{
    if (std::strcmp(busError, bus::kBrokerNoSuchOutput) == 0)
        return ENODEV;
    if (std::strcmp(busError, bus::kBrokerOutputUnavailable) == 0)
        return EBUSY;
    if (std::strcmp(busError, bus::kBrokerBadRamp) == 0)
        return EINVAL;
    // Any other bus error, such as a timeout, a lost connection or an unknown method, is reported
    // as EPIPE.
    return EPIPE;
}

// The private connection to the session bus, shared by the display and its contexts.
class BrokerLink
{
public:
    // The link owns the connection: libdbus requires a private connection to be closed before its
    // last reference is dropped, which is why the destructor closes first and unrefs second.
    explicit BrokerLink(DBusConnection* connection) : m_connection(connection) {}
    ~BrokerLink()
    {
        dbus_connection_close(m_connection);
        dbus_connection_unref(m_connection);
    }
    // Not copyable, so the close and unref happen once; the link is shared through shared_ptr
    // instead.
    BrokerLink(const BrokerLink&) = delete;
    BrokerLink& operator=(const BrokerLink&) = delete;

    // Asks the bus daemon whether any connection owns the overseer's name; a failed query counts
    // as not running.
    bool brokerRunning()
    {
        BusError error;
        return dbus_bus_name_has_owner(m_connection, bus::kOverseerService, error.get()) != 0;
    }

    DBusConnection* connection() const { return m_connection; }

    // The message is null when libdbus cannot allocate it; every caller checks for that before
    // appending arguments.
    static Message call(const char* method)
    {
        return Message(dbus_message_new_method_call(bus::kOverseerService, bus::kOverseerPath,
                                                    bus::kOverseerInterface, method));
    }

    // The answer, or null with the error's code.
    Message send(const Message& message, int& code)
    {
        BusError error;
        // Blocks for at most kCallTimeoutMs. An error reply from Rampwarden also yields a null
        // reply, and its name picks the code; a real reply sets the code to 0.
        Message reply(dbus_connection_send_with_reply_and_block(m_connection, message.get(), kCallTimeoutMs,
                                                                error.get()));
        code = reply ? 0 : errorCode(error.name());
        return reply;
    }

private:
    DBusConnection* m_connection;
};

// Appends the ramp as one "aq" array of ramp.size() words. The container is closed whether or not
// the append worked, and the result is false if either step failed.
bool appendRamp(DBusMessageIter& iter, const tramparray& ramp)
{
    DBusMessageIter array;
    if (!dbus_message_iter_open_container(&iter, DBUS_TYPE_ARRAY, DBUS_TYPE_UINT16_AS_STRING, &array))
        return false;
    const uint16_t* words = ramp.data();
    const bool appended =
        dbus_message_iter_append_fixed_array(&array, DBUS_TYPE_UINT16, &words, int(ramp.size()));
    return dbus_message_iter_close_container(&iter, &array) && appended;
}

// One output's ramp, reached through Rampwarden by the output's name. m_lastError is whatever send
// last stored (0 after a reply), unless a later check replaced it with its own code.
class BrokerContext final : public DeviceContext
{
public:
    BrokerContext(std::shared_ptr<BrokerLink> link, std::string output)
        : m_link(std::move(link)), m_output(std::move(output))
    {
    }

    bool GetDeviceGammaRamp(tramparray& ramp) override
    {
        const Message call = BrokerLink::call("GetGammaRamp");
        const char* name = m_output.c_str();
        if (!call || !dbus_message_append_args(call.get(), DBUS_TYPE_STRING, &name, DBUS_TYPE_INVALID))
            return failed(ENOMEM);
        // send writes m_lastError directly, so a failed call leaves the broker's code there for
        // lastError.
        const Message reply = m_link->send(call, m_lastError);
        if (!reply)
            return false;
        DBusMessageIter iter;
        DBusMessageIter array;
        // The reply must begin with an array of 16-bit words; any other shape is a protocol error.
        if (!dbus_message_iter_init(reply.get(), &iter) ||
            dbus_message_iter_get_arg_type(&iter) != DBUS_TYPE_ARRAY ||
            dbus_message_iter_get_element_type(&iter) != DBUS_TYPE_UINT16)
            return failed(EPROTO);
        dbus_message_iter_recurse(&iter, &array);
        const uint16_t* words = nullptr;
        int count = 0;
        dbus_message_iter_get_fixed_array(&array, &words, &count);
        // Only a ramp of exactly kRampWords words is accepted, so a reply holding a single channel
        // is refused rather than copied short.
        if (count != kRampWords)
            return failed(EPROTO);
        std::memcpy(ramp.data(), words, sizeof ramp);
        return true;
    }

    bool SetDeviceGammaRamp(const tramparray& ramp) override
    {
        const Message call = BrokerLink::call("SetGammaRamp");
        if (!call)
            return failed(ENOMEM);
        DBusMessageIter iter;
        dbus_message_iter_init_append(call.get(), &iter);
        const char* name = m_output.c_str();
        if (!dbus_message_iter_append_basic(&iter, DBUS_TYPE_STRING, &name) || !appendRamp(iter, ramp))
            return failed(ENOMEM);
        // Any reply counts as success; its content is not read.
        return m_link->send(call, m_lastError) != nullptr;
    }

    int lastError() const override { return m_lastError; }

private:
    bool failed(int code)
    {
        m_lastError = code;
        return false;
    }

    std::shared_ptr<BrokerLink> m_link;
    std::string m_output;
    int m_lastError = 0;
};

// Presents the compositor as the one adapter and Rampwarden's outputs as its monitors, in the
// order Outputs lists them.
class BrokerDisplayGamma final : public DisplayGamma
{
public:
    explicit BrokerDisplayGamma(std::shared_ptr<BrokerLink> link) : m_link(std::move(link)) {}

    std::optional<DisplayDevice> EnumDisplayDevices(int index) override
    {
        // Each enumeration asks once: the outputs come with the compositor.
        if (index != 0 || !fetch())
            return std::nullopt;
        return m_adapter;
    }
    // Served from the cache of the last fetch: empty until a fetch has succeeded, and the name
    // must match the adapter that fetch read.
    std::optional<DisplayDevice> EnumDisplayDevices(const std::string& adapterName, int index) override
    {
        if (adapterName != m_adapter.DeviceName || index < 0 || size_t(index) >= m_outputs.size())
            return std::nullopt;
        return m_outputs[size_t(index)];
    }
    std::shared_ptr<DeviceContext> CreateDC(const DisplayDevice&, const DisplayDevice& monitor) override
    {
        // The adapter argument is not used; a context is keyed only by the monitor's DeviceName
        // and shares the display's link.
        return std::make_shared<BrokerContext>(m_link, monitor.DeviceName);
    }
    // Fetches afresh on every call, so the count follows outputs plugged in or out; it is 0 when
    // the call fails.
    int MonitorCount() override { return fetch() ? int(m_outputs.size()) : 0; }
    std::optional<DisplayDevice> MonitorAt(int x, int y) override
    {
        // Rampwarden names the output, and that name is matched against the cached outputs. An
        // empty name, or an output added after the last fetch, gives nothing.
        const Message call = BrokerLink::call("OutputAt");
        const dbus_int32_t pointX = x, pointY = y;
        if (!call || !dbus_message_append_args(call.get(), DBUS_TYPE_INT32, &pointX, DBUS_TYPE_INT32, &pointY,
                                               DBUS_TYPE_INVALID))
            return std::nullopt;
        int code = 0;
        const Message reply = m_link->send(call, code);
        DBusMessageIter iter;
        std::string name;
        if (!reply || !dbus_message_iter_init(reply.get(), &iter) || !readString(iter, name))
            return std::nullopt;
        for (const DisplayDevice& output : m_outputs)
            if (output.DeviceName == name)
                return output;
        return std::nullopt;
    }

private:
    bool fetch()
    {
        int code = 0;
        const Message call = BrokerLink::call("Outputs");
        const Message reply = call ? m_link->send(call, code) : nullptr;
        // Cleared before the reply is checked, so a failed call leaves no outputs. A reply that
        // breaks off part-way returns false but keeps the outputs read so far, and the adapter
        // fields it already overwrote.
        m_outputs.clear();
        if (!reply)
            return false;
        DBusMessageIter iter;
        if (!dbus_message_iter_init(reply.get(), &iter) || !readString(iter, m_adapter.DeviceName) ||
            !dbus_message_iter_next(&iter) || !readString(iter, m_adapter.DeviceString) ||
            !dbus_message_iter_next(&iter) || dbus_message_iter_get_arg_type(&iter) != DBUS_TYPE_ARRAY)
            return false;
        // The single adapter is always reported as attached to the desktop and primary.
        m_adapter.StateFlags = DisplayState::AttachedToDesktop | DisplayState::PrimaryDevice;
        DBusMessageIter array;
        dbus_message_iter_recurse(&iter, &array);
        // Each element is an (ssu) struct. The loop ends when the iterator reaches the end of the
        // array, where the argument type is no longer a struct.
        while (dbus_message_iter_get_arg_type(&array) == DBUS_TYPE_STRUCT) {
            DBusMessageIter fields;
            dbus_message_iter_recurse(&array, &fields);
            DisplayDevice output;
            dbus_uint32_t flags = 0;
            if (!readString(fields, output.DeviceName) || !dbus_message_iter_next(&fields) ||
                !readString(fields, output.DeviceString) || !dbus_message_iter_next(&fields) ||
                dbus_message_iter_get_arg_type(&fields) != DBUS_TYPE_UINT32)
                return false;
            dbus_message_iter_get_basic(&fields, &flags);
            output.StateFlags = flags;
            m_outputs.push_back(std::move(output));
            dbus_message_iter_next(&array);
        }
        return true;
    }

    static bool readString(DBusMessageIter& iter, std::string& text)
    {
        if (dbus_message_iter_get_arg_type(&iter) != DBUS_TYPE_STRING)
            return false;
        const char* value = nullptr;
        dbus_message_iter_get_basic(&iter, &value);
        // Copied into a std::string because the pointer refers to memory owned by the reply
        // message, which is freed with the reply.
        text = value;
        return true;
    }

    std::shared_ptr<BrokerLink> m_link;
    DisplayDevice m_adapter;
    std::vector<DisplayDevice> m_outputs;
};

// A private connection to the session bus; null, with the reason in `why`, when there is none.
std::shared_ptr<BrokerLink> connectToBus(std::string& why)
{
    static std::once_flag threads;
    // libdbus's thread support is switched on once per process, before any connection is made.
    std::call_once(threads, [] { dbus_threads_init_default(); });
    BusError error;
    // A private connection, unlike the shared one libdbus hands out, belongs to its holder and may
    // be closed by it; BrokerLink does that.
    DBusConnection* connection = dbus_bus_get_private(DBUS_BUS_SESSION, error.get());
    if (!connection) {
        why = "no session bus: " + error.message();
        return nullptr;
    }
    // The programs end on their own terms, never because the bus went away.
    dbus_connection_set_exit_on_disconnect(connection, false);
    return std::make_shared<BrokerLink>(connection);
}

} // namespace

// Fixed order: connect, return NotRunning if no one owns the name (without sending anything), then
// send the parameters as one string array. Rampwarden answers with a boolean: true means Taken,
// false means Kept.
ParametersOffer offerOverseerParameters(const std::vector<std::string>& parameters, std::string* detail)
{
    std::string why;
    const auto failed = [&](std::string reason) {
        if (detail)
            *detail = std::move(reason);
        return ParametersOffer::Failed;
    };
    const std::shared_ptr<BrokerLink> link = connectToBus(why);
    if (!link)
        return failed(why);
    if (!link->brokerRunning())
        return ParametersOffer::NotRunning;
    const Message call = BrokerLink::call("UseParameters");
    if (!call)
        return failed("out of memory");
    // These pointers refer into `parameters`, which outlives the append that copies them. An empty
    // list sends an empty array.
    std::vector<const char*> words;
    for (const std::string& parameter : parameters)
        words.push_back(parameter.c_str());
    const char** first = words.data();
    if (!dbus_message_append_args(call.get(), DBUS_TYPE_ARRAY, DBUS_TYPE_STRING, &first, int(words.size()),
                                  DBUS_TYPE_INVALID))
        return failed("out of memory");
    BusError error;
    // The connection is used directly, not through BrokerLink::send, so the bus error's message
    // can go to `detail`. A BadParameters error reply also arrives here as a null reply.
    const Message reply(
        dbus_connection_send_with_reply_and_block(link->connection(), call.get(), kCallTimeoutMs, error.get()));
    if (!reply)
        return failed(error.message());
    dbus_bool_t taken = false;
    // A reply whose only argument is not a boolean also fails, with libdbus's message.
    if (!dbus_message_get_args(reply.get(), error.get(), DBUS_TYPE_BOOLEAN, &taken, DBUS_TYPE_INVALID))
        return failed(error.message());
    return taken ? ParametersOffer::Taken : ParametersOffer::Kept;
}

std::unique_ptr<DisplayGamma> openBrokerDisplayGamma(const std::string& brokerProgram, int waitMs,
                                                     DisplayOpenFailure* failure)
{
    // Every failure, from the bus to the timeout, is reported as BrokerUnavailable, with the
    // reason as detail.
    const auto failed = [&](std::string detail) -> std::unique_ptr<DisplayGamma> {
        if (failure)
            *failure = {DisplayOpenFailure::Kind::BrokerUnavailable, {}, std::move(detail)};
        return nullptr;
    };
    std::string why;
    std::shared_ptr<BrokerLink> link = connectToBus(why);
    if (!link)
        return failed(why);
    if (!link->brokerRunning()) {
        if (brokerProgram.empty())
            return failed("Rampwarden is not running");
        const ProgramStartResult start = startProgram(brokerProgram);
        if (!start.started())
            return failed("\"" + brokerProgram + "\" cannot be started: " + start.reason);
        // Polls the name every 10 ms until the deadline. With waitMs 3000 that is about 300
        // checks; with waitMs 0 only the first check before the deadline test runs.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        while (!link->brokerRunning()) {
            if (std::chrono::steady_clock::now() >= deadline)
                return failed("Rampwarden did not answer within " + std::to_string(waitMs) + " ms");
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    return std::make_unique<BrokerDisplayGamma>(std::move(link));
}

} // namespace rampello
