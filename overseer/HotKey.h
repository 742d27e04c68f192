#pragma once
// The global hot key Ctrl+Alt+Shift+Z: a passive key grab on the root windows of the X display
// (DISPLAY), on a connection of its own whose events wake the event loop. Without a display it
// does nothing.

#include <QObject>
#include <QSocketNotifier>

#include <cstdint>
#include <memory>
#include <vector>

struct xcb_connection_t;

class HotKey : public QObject
{
    Q_OBJECT

public:
    explicit HotKey(QObject* parent = nullptr);
    ~HotKey() override;

    // Grabs the key; false, with a line on standard error, when another program holds it.
    bool grab();
    void release();

signals:
    void pressed();
    // The connection broke: the X server went away.
    void displayLost();

private:
    // The events that came, the key's presses among them.
    void takeEvents();

    xcb_connection_t* m_connection = nullptr;
    std::unique_ptr<QSocketNotifier> m_events;
    std::vector<uint32_t> m_roots; // root windows holding the grab
    uint8_t m_keycode = 0;
};
