#pragma once
// Rampwarden's file name in the program folder and the parameters it is started with. Plain C++,
// shared by the hidden loader and the settings dialog.

#include "ProgramPaths.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rampello {

// "/t" with the interval in milliseconds, then "/f" when forced and "/d" when it records
// differences, one parameter each.
inline std::vector<std::string> overseerParameters(int intervalSeconds, bool forced, bool differences)
{
    std::vector<std::string> words{"/t" + std::to_string(int64_t(intervalSeconds) * 1000)};
    if (forced)
        words.push_back("/f");
    if (differences)
        words.push_back("/d");
    return words;
}

} // namespace rampello
