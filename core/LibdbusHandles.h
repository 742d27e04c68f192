#pragma once
// Owning handles for libdbus's error and message objects, for the backends that speak to the
// session bus without Qt (they run in programs that have no Qt event loop).

#include <dbus/dbus.h>

#include <memory>
#include <string>

namespace rampello {

class BusError
{
public:
    BusError() { dbus_error_init(&m_error); }
    ~BusError() { dbus_error_free(&m_error); }
    BusError(const BusError&) = delete;
    BusError& operator=(const BusError&) = delete;
    DBusError* get() { return &m_error; }
    bool set() const { return dbus_error_is_set(&m_error); }
    std::string message() const { return m_error.message ? m_error.message : ""; }
    const char* name() const { return m_error.name ? m_error.name : ""; }

private:
    DBusError m_error;
};

struct MessageUnref
{
    void operator()(DBusMessage* message) const { dbus_message_unref(message); }
};
using Message = std::unique_ptr<DBusMessage, MessageUnref>;

} // namespace rampello
