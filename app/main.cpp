// Rampello: the main program of the toolset. Without parameters it opens its main window; with
// parameters it loads the curve files they name onto the monitors and ends, without a window and
// without loading Qt unless it has a problem to word or a question for the session bus.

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
    ProgramPart window(paths.programFolder, ProgramPart::kWindowPart);
    return window.runWindow(argc, argv);
}
