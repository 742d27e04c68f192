#include "WindowFrame.h"

#include "XcbReply.h"

#include <QGuiApplication>
#include <QWidget>
#include <optional>
#include <xcb/xcb.h>

namespace rampello {

namespace {

// _NET_FRAME_EXTENTS (left, right, top, bottom) of the X window `id`, when it has them.
std::optional<QMargins> frameExtents(xcb_connection_t* connection, xcb_window_t id)
{
    static constexpr char kName[] = "_NET_FRAME_EXTENTS";
    const XcbReply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof kName - 1, kName), nullptr));
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return std::nullopt;
    const XcbReply<xcb_get_property_reply_t> property(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, id, atom->atom, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!property || property->format != 32 || xcb_get_property_value_length(property.get()) != 16)
        return std::nullopt;
    const auto* value = static_cast<const uint32_t*>(xcb_get_property_value(property.get()));
    return QMargins(int(value[0]), int(value[2]), int(value[1]), int(value[3]));
}

} // namespace

QMargins windowFrame(const QWidget& window)
{
    // Qt learns a frame when the window is next configured, and keeps a frame it read before the
    // window manager announced one until then: the property itself is the frame as it is now.
    // Only the xcb platform's windows are X windows (the offscreen one offers the interface too).
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && x11->connection() && QGuiApplication::platformName() == QLatin1String("xcb") &&
        window.windowHandle() && window.internalWinId())
        if (const auto extents = frameExtents(x11->connection(), xcb_window_t(window.internalWinId())))
            return *extents;
    const QRect frame = window.frameGeometry();
    const QRect inside = window.geometry();
    return QMargins(inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
                    frame.bottom() - inside.bottom());
}

} // namespace rampello
