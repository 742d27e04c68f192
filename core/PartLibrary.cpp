#include "PartLibrary.h"

#include <dlfcn.h>

namespace rampello {

PartLibrary::PartLibrary(const std::string& programFolder, const char* fileName)
    : m_path(programFolder + fileName)
{
}

void* PartLibrary::entry(const char* name)
{
    if (!m_tried) {
        m_tried = true;
        // An absolute path: the dynamic loader takes the file as it stands and searches nowhere.
        // Functions are bound at their first call, as for the executable itself: binding every
        // function of the part and of the libraries it brings (the C++ library, Xlib...) up front
        // cost a few million instructions before the main window's first map. A function missing from
        // the libraries installed is then reported by the dynamic loader at its first call.
        m_library = ::dlopen(m_path.c_str(), RTLD_LAZY | RTLD_LOCAL);
        if (!m_library) {
            const char* reason = ::dlerror();
            m_error = reason ? reason : m_path;
        }
    }
    if (!m_library)
        return nullptr;
    ::dlerror();
    void* function = ::dlsym(m_library, name);
    if (!function) {
        const char* reason = ::dlerror();
        m_error = reason ? reason : std::string(name);
    }
    return function;
}

} // namespace rampello
