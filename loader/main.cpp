// Rampstarter: the console loader of curve files into the monitors' LUTs.

#include "ConsoleKeyWait.h"
#include "ConsoleLoader.h"
#include "DisplayGamma.h"
#include "DisplayOpenTexts.h"
#include "TextRules.h"

#include <iostream>

int main(int argc, char* argv[])
{
    using namespace rampello;
    const std::vector<std::string> parameters(argv + 1, argv + argc);
    switch (ConsoleLoader::infoRequest(parameters)) {
    case ConsoleLoader::InfoRequest::Usage:
        std::cout << ConsoleLoader::usageText() << std::flush;
        waitForKeyPress();
        // The next prompt of the shell starts on a line of its own.
        std::cout << std::endl;
        return 0;
    case ConsoleLoader::InfoRequest::Help:
        std::cout << ConsoleLoader::helpText() << std::flush;
        return 0;
    case ConsoleLoader::InfoRequest::Version:
        std::cout << ConsoleLoader::versionText() << std::flush;
        return 0;
    case ConsoleLoader::InfoRequest::None:
        break;
    }
    try {
        DisplayOpenFailure failure;
        const auto display = openDisplayGamma(&failure);
        if (failure.kind != DisplayOpenFailure::Kind::None)
            std::cout << displayFailureText(failure) << std::endl;
        display->setNamesWanted(false); // it prints monitor numbers only
        ConsoleLoader(*display, std::cout).run(parameters);
    } catch (const std::exception& error) {
        std::cout << exceptionClassName(error) << ": " << error.what() << std::endl;
    }
    return 0;
}
