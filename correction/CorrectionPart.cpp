// The correction part of Rampello (librampello_correction.so in the program folder): the
// correction window with all it alone needs (Qt Charts, ALGLIB...). The window part loads it the
// first time a correction window opens; the part takes the core, the settings and the main
// window's libraries from the window part it is loaded over, so both share one copy of them.

#include "correction/CorrectionWindowTool.h"

#include <type_traits>

extern "C" __attribute__((visibility("default"))) rampello::CorrectionTool&
rampello_correction_tool(int Mon, rampello::MonitorTable& monitors,
                         const rampello::TColorSpacesArr& colorSpaces, rampello::SettingsModel& settings,
                         rampello::MonitorWindows& windows, rampello::CorrectionHost host)
{
    return rampello::CorrectionWindowTool::open(Mon, monitors, colorSpaces, settings, windows,
                                                std::move(host));
}

// The entry's type is the one the window part calls.
static_assert(std::is_same_v<decltype(&rampello_correction_tool), rampello::CorrectionToolEntry>);
