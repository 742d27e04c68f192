// Rampello: the main program of the toolset. Without parameters it opens its main window; with
// parameters it loads the curve files they name onto the monitors and ends, without a window and
// without loading Qt unless it has a problem to word or a question for the session bus.

#include "FontconfigWarmUp.h"
#include "HiddenLoader.h"
#include "ProgramParts.h"
#include "ProgramPaths.h"

int main(int argc, char* argv[])
{
    using namespace rampello;
    const ProgramPaths paths = ProgramPaths::ofRunningProgram();
    if (argc > 1) {
        ProgramPart qtPart(paths.programFolder, ProgramPart::kLoaderQtPart);
        return HiddenLoader::runProgram(argc, argv, paths, qtPart.loaderWording());
    }
    // Fontconfig reads its configuration while the window part loads and Qt starts: the main
    // window's texts are measured before its first map, and that reading was a quarter of the work
    // up to it.
    FontconfigWarmUp fonts;
    ProgramPart window(paths.programFolder, ProgramPart::kWindowPart);
    return window.runWindow(argc, argv,
                            {[](void* warmUp) { static_cast<FontconfigWarmUp*>(warmUp)->await(); }, &fonts});
}
