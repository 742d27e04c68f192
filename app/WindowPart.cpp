// The window part of Rampello (librampello_window.so in the program folder): the main window with
// everything it needs of Qt. The program loads it only when it opens its window.

#include "ProgramParts.h"
#include "StartUp.h"
#include "TForm3.h"

extern "C" __attribute__((visibility("default"))) int rampello_window_main(int argc, char* argv[])
{
    return rampello::StartUp::runInteractive(argc, argv, [](rampello::TRampelloForm1& mainWindow) {
        return std::make_unique<rampello::TForm3>(mainWindow);
    });
}

// The entry's type is the one the program calls.
static_assert(std::is_same_v<decltype(&rampello_window_main), rampello::ProgramPart::WindowEntry>);
