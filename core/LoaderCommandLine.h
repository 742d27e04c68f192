#pragma once
// The two command-line forms of the loaders (Rampstarter, and Rampello started with parameters).
//
//   numbered:   -m1 "file for monitor 1" -m2 "file for monitor 2" ...   (pairs in any order)
//   positional: "file for monitor 1" "file for monitor 2" ...           ("-" leaves a monitor alone)
//
// The first parameter, trimmed, decides: it starts with "-m" (small m) for the numbered form.

#include <optional>
#include <string>
#include <vector>

namespace rampello {

struct LoadRequest
{
    int monitorNumber; // from 1 as written; not checked against the monitors present
    // The file, trimmed. Numbered form: empty when "-mN" is the last parameter, nothing when the
    // next parameter is itself a "-m" parameter.
    std::optional<std::string> file;
};

struct LoaderCommandLine
{
    bool numbered = false;
    std::vector<LoadRequest> requests; // in parameter order
};

// Numbered form: one request per "-m" parameter whose next (at most two) characters, trimmed,
// are an integer; other "-m" parameters and loose file names are passed over. Positional form:
// one request per parameter that is not "-", numbered by its place.
LoaderCommandLine parseLoaderCommandLine(const std::vector<std::string>& parameters);

} // namespace rampello
