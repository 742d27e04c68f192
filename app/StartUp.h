#pragma once
// Rampello's two ways to run, chosen by the parameter count: without parameters the interactive
// program with its main window; with parameters the hidden loader, which writes the curve files
// named on the command line into the monitors' LUTs and ends without a window.

#include <QObject>
#include <functional>
#include <memory>

namespace rampello {

class TRampelloForm1;

class StartUp
{
public:
    // The windows that live with the main window and that this library does not build (the
    // settings dialog): made once the main window exists, before its first display, and ended
    // before it.
    using Companions = std::function<std::unique_ptr<QObject>(TRampelloForm1& mainWindow)>;

    static int run(int argc, char* argv[], const Companions& companions = {});

    static int runInteractive(int argc, char* argv[], const Companions& companions = {});
    static int runHiddenLoader(int argc, char* argv[]);
};

} // namespace rampello
