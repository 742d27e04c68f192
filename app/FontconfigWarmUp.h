#pragma once
// Fontconfig's start-up (its configuration files and font caches read) begun on a thread of its
// own as the main window's program starts, so that it runs while the window part loads and Qt
// connects to the display; the main window waits for it before it measures its first text.

#include <thread>

namespace rampello {

class FontconfigWarmUp
{
public:
    // The library Qt's font database uses.
    static constexpr char kLibrary[] = "libfontconfig.so.1";

    // Loads `library` and starts its FcInit on a thread. Without the library or its FcInit no
    // thread is started and await() says false at once: Qt reads the fonts then on its own.
    explicit FontconfigWarmUp(const char* library = kLibrary);
    // Awaits the start-up if nothing has.
    ~FontconfigWarmUp();
    FontconfigWarmUp(const FontconfigWarmUp&) = delete;
    FontconfigWarmUp& operator=(const FontconfigWarmUp&) = delete;

    // Waits for the start-up to end; whether fontconfig started (its configuration loaded). Any
    // number of calls, from the thread that made the object.
    bool await();

private:
    std::thread m_thread;
    bool m_started = false;
};

} // namespace rampello
