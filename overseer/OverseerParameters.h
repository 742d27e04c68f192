#pragma once
// Rampwarden's command line: "/t" followed by the check interval in milliseconds, "/f" for
// loading the files at every check without comparing, "/d" for the differences files.

#include <optional>
#include <string>
#include <vector>

namespace rampello {

struct OverseerParameters
{
    bool forced = false;
    bool differences = false;
    int interval = 1000; // milliseconds between checks

    // Each parameter is trimmed; other parameters are ignored and the last "/t" counts. An
    // interval of 0 means 1000. Nothing, with the reason in `error`, when the text after a "/t"
    // is not a whole number of milliseconds.
    static std::optional<OverseerParameters> fromCommandLine(const std::vector<std::string>& parameters,
                                                             std::string& error);
};

} // namespace rampello
