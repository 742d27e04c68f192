// Rampello: the main program of the toolset. Without parameters it opens its main window; with
// parameters it loads the curve files they name onto the monitors and ends.

#include "StartUp.h"
#include "TForm3.h"

int main(int argc, char* argv[])
{
    return rampello::StartUp::run(argc, argv, [](rampello::TRampelloForm1& mainWindow) {
        return std::make_unique<rampello::TForm3>(mainWindow);
    });
}
