#pragma once
// Hears of requests that other clients send to an X server, through the server's RECORD
// extension: another program writing a CRTC's gamma, say. Only the requests asked for are
// recorded, and only their arrival is counted; nothing of their content is kept.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rampello {

class X11RequestRecord
{
public:
    // Requests of one extension, by their minor opcodes.
    struct ExtensionRequests
    {
        std::string extension; // as the server names it, "RANDR" say
        uint8_t firstMinor = 0;
        uint8_t lastMinor = 0;
    };

    // Records, from the moment it returns, the requests of `requests` that any client sends but
    // those whose resource base is in `ignoredClients` (a connection's base tells its requests
    // apart). Extensions the server lacks are left out. Null when the display cannot be reached,
    // has no RECORD extension or none of the extensions, or refuses to record. `displayName`
    // empty means $DISPLAY.
    static std::unique_ptr<X11RequestRecord> open(const std::string& displayName,
                                                  const std::vector<ExtensionRequests>& requests,
                                                  std::vector<uint32_t> ignoredClients = {});
    ~X11RequestRecord();
    X11RequestRecord(const X11RequestRecord&) = delete;
    X11RequestRecord& operator=(const X11RequestRecord&) = delete;

    // A file descriptor that becomes readable when recorded requests have come, or the
    // connection to the server broke.
    int signal() const;
    // The number of requests recorded since the last call, taken without waiting. Nothing once
    // the recording has stopped (the server went away or ended it): requests may then go unseen.
    std::optional<int> takeRequests();

private:
    struct Connections;
    explicit X11RequestRecord(std::unique_ptr<Connections> connections, std::vector<uint32_t> ignoredClients);

    std::unique_ptr<Connections> m_connections;
    std::vector<uint32_t> m_ignoredClients;
    bool m_stopped = false;
};

} // namespace rampello
