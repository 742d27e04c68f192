#pragma once
// Rampello without parameters: the interactive program with its main window. (With parameters the
// program runs the hidden loader, HiddenLoader::runProgram, without Qt's windows.)

#include "correction/CorrectionTool.h"

#include <QObject>
#include <functional>
#include <memory>

namespace rampello {

class MainWindow;

class StartUp
{
public:
    // The windows that live with the main window and that this library does not build (the
    // settings dialog): made once the main window exists, before its first display, and ended
    // before it.
    using Companions = std::function<std::unique_ptr<QObject>(MainWindow& mainWindow)>;

    // `correctionTools` makes the monitors' correction tools (the program's correction part).
    // `awaitFonts` waits for font work begun before the call (FontconfigWarmUp): called before
    // the main window is built, the first thing to measure a text.
    static int runInteractive(int argc, char* argv[], const Companions& companions = {},
                              CorrectionToolFactory correctionTools = {},
                              const std::function<void()>& awaitFonts = {});
};

} // namespace rampello
