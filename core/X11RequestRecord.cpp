/*
 * Counts the gamma-setting requests that other X clients send, using the RECORD extension. open
 * checks for RECORD and turns each wanted extension name into its major opcode, building one range
 * per extension present. It creates a context recording all clients on a control connection, then
 * enables it on a second connection whose only traffic from then on is that context's replies.
 * takeRequests drains those replies without blocking and counts the requests in each one from a
 * client not listed as ignored; signal gives the data connection's descriptor to wait on.
 */
#include "X11RequestRecord.h"
#include "XcbReply.h"

#include <xcb/record.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h> // xcb_poll_for_reply: the context answers one request many times

#include <algorithm>
#include <cstring>

namespace rampello {
namespace {

// RECORD's categories of what a reply to EnableContext carries.
constexpr uint8_t kFromClient = 1;
constexpr uint8_t kEndOfData = 5;

struct Disconnect
{
    void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
};
using ConnectionHandle = std::unique_ptr<xcb_connection_t, Disconnect>;

// Null when the connection fails; dropping the handle on that path still frees it.
ConnectionHandle connect(const std::string& displayName)
{
    ConnectionHandle connection(xcb_connect(displayName.empty() ? nullptr : displayName.c_str(), nullptr));
    if (xcb_connection_has_error(connection.get()))
        return nullptr;
    return connection;
}

// `swapped` means the recorded client's byte order differs from ours, so the value is reversed.
uint32_t wordAt(const uint8_t* bytes, bool swapped)
{
    uint32_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return swapped ? __builtin_bswap32(word) : word;
}

uint16_t halfWordAt(const uint8_t* bytes, bool swapped)
{
    uint16_t half = 0;
    std::memcpy(&half, bytes, sizeof half);
    return swapped ? __builtin_bswap16(half) : half;
}

// The requests in the bytes a client sent, each one as long as its header says (a length of 0
// is the big-requests form, whose length follows in the next word).
int requestsIn(const uint8_t* data, size_t size, bool swapped)
{
    int count = 0;
    size_t offset = 0;
    while (offset + 4 <= size) {
        // The length, in 4-byte words, sits in bytes 2 and 3 of each request. Example: a length of
        // 3 moves the offset by 12 bytes. A zero length with no room for the extended word, or a
        // zero extended length, ends the count rather than looping in place.
        size_t words = halfWordAt(data + offset + 2, swapped);
        if (words == 0 && offset + 8 <= size)
            words = wordAt(data + offset + 4, swapped);
        if (words == 0)
            break;
        ++count;
        offset += words * 4;
    }
    return count;
}

} // namespace

// The context is made on one connection and records onto another: once enabled, a connection
// gets nothing but the context's replies.
struct X11RequestRecord::Connections
{
    // The connection on which the context is made.
    ConnectionHandle control;
    // The connection on which the context is enabled and its replies are read.
    ConnectionHandle data;
    // The enable request's cookie; each recorded reply comes under its sequence number, which
    // takeRequests polls.
    xcb_record_enable_context_cookie_t enabled{};
};

std::unique_ptr<X11RequestRecord> X11RequestRecord::open(const std::string& displayName,
                                                         const std::vector<ExtensionRequests>& requests,
                                                         std::vector<uint32_t> ignoredClients)
{
    auto connections = std::make_unique<Connections>();
    connections->control = connect(displayName);
    if (!connections->control)
        return nullptr;
    xcb_connection_t* control = connections->control.get();
    const xcb_query_extension_reply_t* record = xcb_get_extension_data(control, &xcb_record_id);
    if (!record || !record->present)
        return nullptr;
    const XcbReply<xcb_record_query_version_reply_t> version(xcb_record_query_version_reply(
        control, xcb_record_query_version(control, XCB_RECORD_MAJOR_VERSION, XCB_RECORD_MINOR_VERSION),
        nullptr));
    if (!version)
        return nullptr;

    // All extensions are asked for before the first answer is awaited.
    std::vector<xcb_query_extension_cookie_t> cookies;
    for (const ExtensionRequests& wanted : requests)
        cookies.push_back(xcb_query_extension(control, uint16_t(wanted.extension.size()), wanted.extension.data()));
    std::vector<xcb_record_range_t> ranges;
    for (size_t i = 0; i < requests.size(); ++i) {
        const XcbReply<xcb_query_extension_reply_t> extension(
            xcb_query_extension_reply(control, cookies[i], nullptr));
        if (!extension || !extension->present)
            continue;
        xcb_record_range_t range{};
        // Each range covers one extension's major opcode and the given span of minor opcodes.
        range.ext_requests.major = {extension->major_opcode, extension->major_opcode};
        range.ext_requests.minor = {requests[i].firstMinor, requests[i].lastMinor};
        ranges.push_back(range);
    }
    if (ranges.empty())
        return nullptr;

    const xcb_record_context_t context = xcb_generate_id(control);
    // All clients are recorded; our own connection is filtered out later by ignoredClients.
    const xcb_record_client_spec_t everyClient = XCB_RECORD_CS_ALL_CLIENTS;
    // Checked, so a refused context ends the open at once; the 0 and 1 are the element header and
    // the count of client specs.
    if (const XcbReply<xcb_generic_error_t> refused(xcb_request_check(
            control, xcb_record_create_context_checked(control, context, 0, 1, uint32_t(ranges.size()),
                                                       &everyClient, ranges.data())));
        refused)
        return nullptr;

    // Opened only after the context exists, since the enabled connection can serve nothing else.
    connections->data = connect(displayName);
    if (!connections->data)
        return nullptr;
    xcb_connection_t* data = connections->data.get();
    connections->enabled = xcb_record_enable_context(data, context);
    // The first reply says the recording has begun: what is sent from now on is recorded.
    xcb_generic_error_t* rawError = nullptr;
    const XcbReply<xcb_record_enable_context_reply_t> started(
        xcb_record_enable_context_reply(data, connections->enabled, &rawError));
    const XcbReply<xcb_generic_error_t> error(rawError);
    if (!started || error)
        return nullptr;
    return std::unique_ptr<X11RequestRecord>(
        new X11RequestRecord(std::move(connections), std::move(ignoredClients)));
}

X11RequestRecord::X11RequestRecord(std::unique_ptr<Connections> connections, std::vector<uint32_t> ignoredClients)
    : m_connections(std::move(connections)), m_ignoredClients(std::move(ignoredClients))
{
}

X11RequestRecord::~X11RequestRecord() = default;

int X11RequestRecord::signal() const
{
    return xcb_get_file_descriptor(m_connections->data.get());
}

// Returns the number of recorded requests since the last call, or null once recording has stopped
// through a broken connection, an error in place of a reply, or the end of data. After a stop,
// every later call returns null. Replies of any other category, and those from an ignored client's
// xid_base, add nothing.
std::optional<int> X11RequestRecord::takeRequests()
{
    xcb_connection_t* data = m_connections->data.get();
    int count = 0;
    while (!m_stopped) {
        if (xcb_connection_has_error(data)) {
            m_stopped = true;
            break;
        }
        void* raw = nullptr;
        xcb_generic_error_t* rawError = nullptr;
        // Reads what the socket holds, without waiting; 0 while no whole reply has come.
        if (!xcb_poll_for_reply(data, m_connections->enabled.sequence, &raw, &rawError))
            break;
        const XcbReply<xcb_record_enable_context_reply_t> reply(
            static_cast<xcb_record_enable_context_reply_t*>(raw));
        const XcbReply<xcb_generic_error_t> error(rawError);
        // A stop is final: m_stopped ends this loop and every later one.
        if (!reply || reply->category == kEndOfData) {
            m_stopped = true;
            break;
        }
        if (reply->category != kFromClient ||
            std::ranges::find(m_ignoredClients, reply->xid_base) != m_ignoredClients.end())
            continue;
        count += requestsIn(xcb_record_enable_context_data(reply.get()),
                            size_t(std::max(xcb_record_enable_context_data_length(reply.get()), 0)),
                            reply->client_swapped != 0);
    }
    if (m_stopped)
        return std::nullopt;
    return count;
}

} // namespace rampello
