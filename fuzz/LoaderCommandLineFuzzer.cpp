// parseLoaderCommandLine: Rampstarter's and the hidden loader's parameters, NUL-separated.
#include "FuzzSupport.h"
#include "LoaderCommandLine.h"
#include "TextRules.h"

using namespace rampello;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Splits the input at NUL bytes, so "a\0b" gives two parameters and an empty input gives none.
    const std::vector<std::string> parameters = fuzz::parametersOf(fuzz::inputText(data, size));
    const LoaderCommandLine commandLine = parseLoaderCommandLine(parameters);

    FUZZ_CHECK(commandLine.requests.size() <= parameters.size());
    // Only the trimmed first parameter decides the numbered form; "-m" in a later parameter does
    // not switch it.
    FUZZ_CHECK(commandLine.numbered == (!parameters.empty() && trim(parameters.front()).starts_with("-m")));
    // Holds the last unnumbered monitor number, so each request must be numbered above the one
    // before it.
    int previous = 0;
    for (const LoadRequest& request : commandLine.requests) {
        if (commandLine.numbered) {
            // At most two characters after "-m": -9..99.
            FUZZ_CHECK(request.monitorNumber >= -9 && request.monitorNumber <= 99);
        } else {
            // One request per parameter other than "-", numbered by its place.
            FUZZ_CHECK(request.monitorNumber > previous &&
                       size_t(request.monitorNumber) <= parameters.size());
            FUZZ_CHECK(request.file && *request.file != "-");
            // Number n maps back to parameter n-1: the second parameter yields monitor 2, with its
            // trimmed text as the file.
            FUZZ_CHECK(*request.file == trimmed(parameters[size_t(request.monitorNumber) - 1]));
            previous = request.monitorNumber;
        }
        // In either form, a file name that is present keeps no surrounding whitespace.
        if (request.file)
            FUZZ_CHECK(trim(*request.file) == *request.file);
    }
    return 0;
}
