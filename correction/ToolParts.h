#pragma once
// What the correction tool gives the windows and controls it makes: its monitor and the
// program's state they all read. Each part's own hooks extend it.

namespace rampello {

class MonitorTable;
class MonitorWindows;
class SettingsModel;

struct ToolParts
{
    int Mon = 0;
    MonitorTable* monitors = nullptr;
    SettingsModel* settings = nullptr;
    MonitorWindows* windows = nullptr;
};

} // namespace rampello
