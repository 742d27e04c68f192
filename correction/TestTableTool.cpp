/*
 * Implements the tool's window-free rules: the mask of tables opened with the tool, a redraw that
 * stops at the first throwing step, and the probe's position and parameters.
 */
#include "correction/TestTableTool.h"

#include <exception>

namespace rampello {

uint16_t tablesOpenedWithTool(uint16_t TestsShownig, bool rememberOpenTables, bool separateWindow)
{
    // Bit k stands for table k + 1, and any higher bits are dropped.
    constexpr uint16_t kNineTables = 0x1ff;
    if (rememberOpenTables)
        return uint16_t(TestsShownig & kNineTables);
    return separateWindow ? uint16_t(1) : uint16_t(0);
}

std::optional<RedrawFailure> runRedrawSteps(const std::vector<RedrawStep>& steps)
{
    for (const RedrawStep& step : steps) {
        try {
            step.run();
        } catch (const std::exception& error) {
            // Only std::exception is caught, and its step number and text become the failure.
            return RedrawFailure{step.part, error.what()};
        }
    }
    return std::nullopt;
}

ScreenPoint probePosition(const ScreenRect& tool, const ScreenRect& monitor)
{
    // The sums are taken in 64 bits so that left plus width cannot overflow.
    const int64_t toolRight = int64_t(tool.left) + tool.width;
    const int64_t toolBottom = int64_t(tool.top) + tool.height;
    const int64_t monitorRight = int64_t(monitor.left) + monitor.width;
    const int64_t monitorBottom = int64_t(monitor.top) + monitor.height;
    // For example, with the tool's right edge at 1800 and the monitor's at 1920, 1800 + 203 >
    // 1920, so x = 1717.
    const int64_t x =
        toolRight + kProbeWindowSize.width > monitorRight ? monitorRight - kProbeWindowSize.width : toolRight;
    const int64_t y = toolBottom > monitorBottom ? monitorBottom - kProbeWindowSize.height
                                                 : toolBottom - kProbeWindowSize.height;
    return {int32_t(x), int32_t(y)};
}

std::vector<std::string> probeParameters(const ScreenPoint& position)
{
    return {"-x", std::to_string(position.x), "-y", std::to_string(position.y)};
}

} // namespace rampello
