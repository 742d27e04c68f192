#include "HotKey.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <xcb/xcb.h>

namespace {

constexpr uint16_t kModifiers = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_SHIFT; // Ctrl+Alt+Shift
// Caps Lock and Num Lock change the state a key press carries; the grab has to cover each mix.
constexpr uint16_t kLocks[] = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2, XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};
// Modifiers that make a different chord when held in addition.
constexpr uint16_t kChordMask = kModifiers | XCB_MOD_MASK_4;
constexpr uint32_t kKeysymSmallZ = 0x7a;
constexpr uint32_t kKeysymCapitalZ = 0x5a;

xcb_connection_t* qtConnection()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The keycode that types Z in the keyboard's first group, 0 when none does.
uint8_t keycodeOfZ(xcb_connection_t* connection)
{
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const uint8_t first = setup->min_keycode;
    const int count = setup->max_keycode - first + 1;
    xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
        connection, xcb_get_keyboard_mapping(connection, first, uint8_t(count)), nullptr);
    if (!mapping)
        return 0;
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping);
    const int perKeycode = mapping->keysyms_per_keycode;
    uint8_t found = 0;
    for (int k = 0; k < count && !found; ++k)
        for (int level = 0; level < std::min(perKeycode, 2); ++level)
            if (const xcb_keysym_t keysym = keysyms[k * perKeycode + level];
                keysym == kKeysymSmallZ || keysym == kKeysymCapitalZ)
                found = uint8_t(first + k);
    std::free(mapping);
    return found;
}

} // namespace

HotKey::HotKey(QObject* parent) : QObject(parent) {}

HotKey::~HotKey()
{
    release();
}

bool HotKey::grab()
{
    xcb_connection_t* connection = qtConnection();
    if (!connection)
        return false;
    m_keycode = keycodeOfZ(connection);
    if (m_keycode == 0)
        return false;
    bool taken = false;
    for (auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection)); screens.rem;
         xcb_screen_next(&screens)) {
        const xcb_window_t root = screens.data->root;
        m_roots.push_back(root);
        for (const uint16_t locks : kLocks) {
            const xcb_void_cookie_t cookie = xcb_grab_key_checked(
                connection, 1, root, kModifiers | locks, m_keycode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
            if (xcb_generic_error_t* error = xcb_request_check(connection, cookie)) {
                taken = true;
                std::free(error);
            }
        }
    }
    QCoreApplication::instance()->installNativeEventFilter(this);
    if (taken)
        std::fprintf(stderr, "Rampwarden: the hot key Ctrl+Alt+Shift+Z is held by another program.\n");
    return !taken;
}

void HotKey::release()
{
    xcb_connection_t* connection = qtConnection();
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeNativeEventFilter(this);
    if (!connection || m_roots.empty())
        return;
    for (const xcb_window_t root : m_roots)
        for (const uint16_t locks : kLocks)
            xcb_ungrab_key(connection, m_keycode, root, kModifiers | locks);
    xcb_flush(connection);
    m_roots.clear();
}

bool HotKey::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_KEY_PRESS)
        return false;
    const auto* press = static_cast<const xcb_key_press_event_t*>(message);
    if (press->detail != m_keycode || (press->state & kChordMask) != kModifiers)
        return false;
    emit pressed();
    return true;
}
