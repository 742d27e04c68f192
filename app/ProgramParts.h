#pragma once
// The parts of Rampello that need Qt are shared libraries beside the executable in the program
// folder, found through the executable's own folder (never the library path or the current
// folder) and loaded only by the mode that needs them: the window part for the main window (and,
// by the window part, the correction part when a correction window first opens), the loader's Qt
// part when the hidden loader has a problem to word or asks the session bus. The hidden
// loader itself runs without Qt, so a log-on load costs little more than the load.

#include "LoaderProblem.h"
#include "PartLibrary.h"

#include <string>

namespace rampello {

class ProgramPart : public PartLibrary
{
public:
    static constexpr char kWindowPart[] = "librampello_window.so";
    static constexpr char kLoaderQtPart[] = "librampello_loader_qt.so";
    // Loaded by the window part, over it, the first time a correction window opens.
    static constexpr char kCorrectionPart[] = "librampello_correction.so";
    // The functions the parts hold.
    static constexpr char kWindowEntry[] = "rampello_window_main";
    static constexpr char kLoaderWordingEntry[] = "rampello_loader_wording";
    static constexpr char kCorrectionEntry[] = "rampello_correction_tool"; // a CorrectionToolEntry
    // What the program hands the window part besides its arguments (plain data: the program and
    // the part each have their own C++ runtime).
    struct WindowStart
    {
        // Waits for the fonts the program has begun to read (FontconfigWarmUp::await).
        void (*awaitFonts)(void* context);
        void* context;
    };
    using WindowEntry = int (*)(int argc, char* argv[], WindowStart start);
    using LoaderWordingEntry = const LoaderWording* (*)();

    using PartLibrary::PartLibrary;

    // The main window: runs the window part's entry and returns its exit code. A part that cannot
    // be loaded is said on standard error, with exit code 1.
    int runWindow(int argc, char* argv[], WindowStart start);

    // The loader's wording through the loader's Qt part, loaded at the first question. Without the
    // part a problem is still logged (with the reason the part is missing, on standard error too),
    // the time separator is ':', and Rampwarden reads as not running.
    LoaderWording loaderWording();

private:
    const LoaderWording* partWording();

    bool m_errorSaid = false;
};

} // namespace rampello
