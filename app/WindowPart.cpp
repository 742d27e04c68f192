// The window part of Rampello (librampello_window.so in the program folder): the main window with
// everything it needs of Qt. The program loads it only when it opens its window; the correction
// windows come from the correction part, which this part loads when the first one opens.

#include "CorrectionToolPart.h"
#include "ProgramParts.h"
#include "ProgramPaths.h"
#include "SettingsDialog.h"
#include "StartUp.h"

extern "C" __attribute__((visibility("default"))) int
rampello_window_main(int argc, char* argv[], rampello::ProgramPart::WindowStart start)
{
    using namespace rampello;
    return StartUp::runInteractive(
        argc, argv, [](MainWindow& mainWindow) { return std::make_unique<SettingsDialog>(mainWindow); },
        CorrectionToolPart::factory(ProgramPaths::ofRunningProgram().programFolder),
        [start] { start.awaitFonts(start.context); });
}

// The entry's type is the one the program calls.
static_assert(std::is_same_v<decltype(&rampello_window_main), rampello::ProgramPart::WindowEntry>);
