#pragma once
// Loading the registered autoload files at once (the settings dialog's load button and
// Ctrl+Alt+W): item m of the start-up entry onto monitor m + 1, as the log-on loader would.

#include "ErrorLog.h"
#include "MonitorTable.h"

#include <optional>
#include <string>
#include <vector>

namespace rampello {

class AutoloadNow
{
public:
    // Loads the items of `entryValue` (nothing when it is missing or empty): "-" and missing files
    // are skipped and still count; more items than displays appends the fewer-monitors warning to
    // `log` and stops. Problems of a file or a write go to the log. Returns the indices of the
    // monitors whose LUT now holds their file.
    static std::vector<int> load(const std::optional<std::string>& entryValue, MonitorTable& monitors,
                                 const ErrorLog& log);
};

} // namespace rampello
