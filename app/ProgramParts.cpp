/*
 * Looks up functions in a part library by their exported names and casts them to the entry types.
 * The window entry is looked up once and run as the main window. The wording entry is looked up
 * again at each question, so a part that cannot load falls back to plain text at every call, while
 * m_errorSaid lets the reason reach standard error only once.
 */
#include "ProgramParts.h"

#include <cstdio>

namespace rampello {

int ProgramPart::runWindow(int argc, char* argv[], WindowStart start)
{
    // With no entry the window never starts: the reason goes to standard error and the exit code
    // is 1.
    const auto run = reinterpret_cast<WindowEntry>(entry(kWindowEntry));
    if (!run) {
        std::fprintf(stderr, "Rampello: не удалось загрузить окно программы \"%s\": %s\n", path().c_str(),
                     error().c_str());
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
        std::fprintf(stderr, "Rampello: не удалось загрузить \"%s\": %s\n", path().c_str(), error().c_str());
    }
    return nullptr;
}

LoaderWording ProgramPart::loaderWording()
{
    // Each callback captures this, so the ProgramPart must outlive the LoaderWording it returns.
    return {[this](const LoaderProblem& problem) -> std::string {
                if (const LoaderWording* wording = partWording())
                    return wording->text(problem);
                // Without Rampello's words the entry keeps what is known: the problem's code and
                // its arguments, and why it is not worded.
                return "Rampello: \"" + path() + "\": " + error() + " (" + std::to_string(int(problem.kind)) +
                       " \"" + problem.name + "\" \"" + problem.detail + "\" " +
                       std::to_string(problem.index) + " " + std::to_string(problem.value) + " " +
                       std::to_string(problem.start.code) + ")";
            },
            [this]() -> std::string {
                const LoaderWording* wording = partWording();
                // ':' is the fallback when the part is missing.
                return wording ? wording->timeSeparator() : ":";
            },
            [this]() {
                const LoaderWording* wording = partWording();
                return wording && wording->overseerRunning();
            }};
}

} // namespace rampello
