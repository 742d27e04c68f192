// Rampstarter: the console loader of curve files into the monitors' LUTs.

#include "ConsoleKeyWait.h"
#include "ConsoleLoader.h"
#include "DisplayGamma.h"
#include "TextRules.h"

#include <iostream>

int main(int argc, char* argv[])
{
    using namespace rampello;
    if (argc < 2) {
        std::cout << ConsoleLoader::usageText() << std::flush;
        waitForKeyPress();
        return 0;
    }
    try {
        const std::vector<std::string> parameters(argv + 1, argv + argc);
        const auto display = openDisplayGamma();
        display->setNamesWanted(false); // it prints monitor numbers only
        ConsoleLoader(*display, std::cout).run(parameters);
    } catch (const std::exception& error) {
        std::cout << exceptionClassName(error) << ": " << error.what() << std::endl;
    }
    return 0;
}
