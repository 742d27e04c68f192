// OverseerParameters::fromCommandLine: Rampwarden's parameters, NUL-separated.
#include "FuzzSupport.h"
#include "OverseerParameters.h"
#include "TextRules.h"

using namespace rampello;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<std::string> parameters = fuzz::parametersOf(fuzz::inputText(data, size));
    std::string error;
    const auto result = OverseerParameters::fromCommandLine(parameters, error);
    if (!result) {
        // Refused only for a "/t" whose interval is not a whole number of milliseconds.
        FUZZ_CHECK(!error.empty());
        bool badInterval = false;
        for (const std::string& parameter : parameters) {
            const std::string_view p = trim(parameter);
            if (p.starts_with("/t")) {
                const auto interval = parseInteger(p.substr(2));
                badInterval = badInterval || !interval || *interval < 0;
            }
        }
        FUZZ_CHECK(badInterval);
        return 0;
    }
    // An interval the timer can run with: positive, the last "/t" counting, 1000 without one.
    FUZZ_CHECK(result->interval > 0);
    int expected = 1000;
    bool forced = false, differences = false;
    for (const std::string& parameter : parameters) {
        const std::string_view p = trim(parameter);
        forced = forced || p == "/f";
        differences = differences || p == "/d";
        if (p.starts_with("/t"))
            expected = *parseInteger(p.substr(2)) == 0 ? 1000 : *parseInteger(p.substr(2));
    }
    FUZZ_CHECK(result->interval == expected);
    FUZZ_CHECK(result->forced == forced && result->differences == differences);
    return 0;
}
