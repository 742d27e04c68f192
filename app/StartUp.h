#pragma once
// Rampello's two ways to run, chosen by the parameter count: without parameters the interactive
// program with its main window; with parameters the hidden loader, which writes the curve files
// named on the command line into the monitors' LUTs and ends without a window.

namespace rampello {

class StartUp
{
public:
    static int run(int argc, char* argv[]);

    static int runInteractive(int argc, char* argv[]);
    static int runHiddenLoader(int argc, char* argv[]);
};

} // namespace rampello
