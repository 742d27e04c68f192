#include "ProgramParts.h"

#include <cstdio>
#include <dlfcn.h>

namespace rampello {

ProgramPart::ProgramPart(const std::string& programFolder, const char* fileName)
    : m_path(programFolder + fileName)
{
}

void* ProgramPart::entry(const char* name)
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

int ProgramPart::runWindow(int argc, char* argv[], WindowStart start)
{
    const auto run = reinterpret_cast<WindowEntry>(entry(kWindowEntry));
    if (!run) {
        std::fprintf(stderr, "Rampello: не удалось загрузить окно программы \"%s\": %s\n", m_path.c_str(),
                     m_error.c_str());
        return 1;
    }
    return run(argc, argv, start);
}

const LoaderWording* ProgramPart::partWording()
{
    const auto wording = reinterpret_cast<LoaderWordingEntry>(entry(kLoaderWordingEntry));
    if (wording)
        return wording();
    if (!m_errorSaid) {
        m_errorSaid = true;
        std::fprintf(stderr, "Rampello: не удалось загрузить \"%s\": %s\n", m_path.c_str(), m_error.c_str());
    }
    return nullptr;
}

LoaderWording ProgramPart::loaderWording()
{
    return {[this](const LoaderProblem& problem) -> std::string {
                if (const LoaderWording* wording = partWording())
                    return wording->text(problem);
                // Without Rampello's words the entry keeps what is known: the problem's code and
                // its arguments, and why it is not worded.
                return "Rampello: \"" + m_path + "\": " + m_error + " (" + std::to_string(int(problem.kind)) +
                       " \"" + problem.name + "\" \"" + problem.detail + "\" " +
                       std::to_string(problem.index) + " " + std::to_string(problem.value) + " " +
                       std::to_string(problem.start.code) + ")";
            },
            [this]() -> std::string {
                const LoaderWording* wording = partWording();
                return wording ? wording->timeSeparator() : ":";
            },
            [this]() {
                const LoaderWording* wording = partWording();
                return wording && wording->overseerRunning();
            }};
}

} // namespace rampello
