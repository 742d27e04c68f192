/*
 * Grabs Ctrl+Alt+Shift+Z on every root window of the X display through a connection of its own,
 * and reports presses as pressed(). grab() opens the connection, finds the keycode for Z and grabs
 * it under each mix of Caps Lock and Num Lock. It then watches the connection's socket so that
 * takeEvents() runs when events arrive. release(), also run by the destructor, undoes the grabs
 * and closes the connection. A lost display stops the watch and is reported as displayLost().
 */
#include "HotKey.h"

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
    // Only the first two levels (unshifted and shifted) of each keycode are looked at, and the
    // lowest matching keycode wins; with four keysyms per keycode, keycode first+3 is read at
    // keysyms[12] and keysyms[13].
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
    // A second grab while already connected, or no X display named in the environment, does
    // nothing.
    if (m_connection || qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return false;
    }
    m_keycode = keycodeOfZ(connection);
    if (m_keycode == 0) {
        xcb_disconnect(connection);
        return false;
    }
    m_connection = connection;
    bool taken = false;
    for (auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection)); screens.rem;
         xcb_screen_next(&screens)) {
        const xcb_window_t root = screens.data->root;
        m_roots.push_back(root);
        for (const uint16_t locks : kLocks) {
            const xcb_void_cookie_t cookie = xcb_grab_key_checked(
                connection, 1, root, kModifiers | locks, m_keycode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
            // A failed grab, as when another client already grabs the same chord, marks the hot
            // key as taken; the remaining lock mixes are still tried.
            if (xcb_generic_error_t* error = xcb_request_check(connection, cookie)) {
                taken = true;
                std::free(error);
            }
        }
    }
    // Between presses the connection is silent.
    m_events = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection), QSocketNotifier::Read);
    connect(m_events.get(), &QSocketNotifier::activated, this, &HotKey::takeEvents);
    // Events that xcb read off the socket while waiting for those replies will not make the socket
    // readable again, so they have to be drained now.
    takeEvents(); // any that came with the answers above
    if (taken)
        std::fprintf(stderr, "Rampwarden: the hot key Ctrl+Alt+Shift+Z is held by another program.\n");
    return !taken;
}

void HotKey::release()
{
    m_events.reset();
    if (!m_connection)
        return;
    for (const xcb_window_t root : m_roots)
        for (const uint16_t locks : kLocks)
            xcb_ungrab_key(m_connection, m_keycode, root, kModifiers | locks);
    xcb_flush(m_connection);
    xcb_disconnect(m_connection);
    m_connection = nullptr;
    m_roots.clear();
}

void HotKey::takeEvents()
{
    bool press = false;
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
        // The top bit of the type marks an event sent by another client; it is masked off so that
        // such presses count too.
        if ((event->response_type & 0x7f) == XCB_KEY_PRESS) {
            const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
            // The locks lie outside the chord mask and are ignored, while Super held as well makes
            // it another chord; several presses in one batch give a single pressed().
            press = press || (key->detail == m_keycode && (key->state & kChordMask) == kModifiers);
        }
        std::free(event);
    }
    if (press)
        emit pressed();
    // A display that went away: nothing will come any more.
    if (xcb_connection_has_error(m_connection)) {
        m_events->setEnabled(false);
        emit displayLost();
    }
}
