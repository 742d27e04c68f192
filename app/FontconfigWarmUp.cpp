#include "FontconfigWarmUp.h"

#include <dlfcn.h>
#include <system_error>

namespace rampello {

FontconfigWarmUp::FontconfigWarmUp(const char* library)
{
    // The library is loaded here, not on the thread: the dynamic loader loads one library at a
    // time, and the window part, loaded next on this thread, would keep the thread waiting to the
    // end of its own load (most of the time the start-up is meant to overlap). Loaded now, it is
    // the copy Qt binds to; it stays loaded to the end of the process.
    void* handle = ::dlopen(library, RTLD_LAZY | RTLD_LOCAL);
    if (!handle)
        return;
    // FcBool FcInit(void): loads the configuration and the font caches into fontconfig's current
    // configuration, which every later call (Qt's font list first) finds made. Fontconfig guards
    // it for threads: a second FcInit racing with this one would load its own and drop it.
    using Init = int (*)();
    const auto init = reinterpret_cast<Init>(::dlsym(handle, "FcInit"));
    if (!init)
        return;
    try {
        m_thread = std::thread([this, init] { m_started = init() != 0; });
    } catch (const std::system_error&) {
        // No thread to be had: Qt starts fontconfig itself, on the main thread, as without this.
    }
}

FontconfigWarmUp::~FontconfigWarmUp()
{
    await();
}

bool FontconfigWarmUp::await()
{
    if (m_thread.joinable())
        m_thread.join();
    return m_started;
}

} // namespace rampello
