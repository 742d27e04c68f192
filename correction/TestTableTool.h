#pragma once
// The correction tool's rules around its test tables that need no window: which tables open with
// the tool, the order of one redraw with the step that failed, and where the pixel probe opens
// beside the tool.

#include "ScreenRect.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rampello {

// The tables (bit k: table k + 1) the main window opens with a tool: those left open last time
// when open tables are remembered; otherwise table 1 when the tables open in a separate window,
// none when the table lives inside the tool window.
uint16_t tablesOpenedWithTool(uint16_t TestsShownig, bool rememberOpenTables, bool separateWindow);

// One step of a redraw. A step that throws ends the redraw; the later steps do not run.
struct RedrawStep
{
    int part = 0; // 1-based number of the step, as its failure text names it
    std::function<void()> run;
};

struct RedrawFailure
{
    int part = 0;
    std::string what;
};

// Runs the steps in order until one throws; returns the step that failed and its message.
std::optional<RedrawFailure> runRedrawSteps(const std::vector<RedrawStep>& steps);

// The outer size of the pixel probe's window (client area 203 x 110, no frame).
constexpr ScreenSize kProbeWindowSize{203, 110};

// Where the pixel probe opens: at the tool window's right edge, 110 above its bottom edge, kept
// inside the monitor at the right and at the bottom. `tool` is the tool window's outer
// rectangle, `monitor` its monitor's rectangle on the desktop.
ScreenPoint probePosition(const ScreenRect& tool, const ScreenRect& monitor);

// The probe's parameters for that position, one word each: "-x", left, "-y", top.
std::vector<std::string> probeParameters(const ScreenPoint& position);

} // namespace rampello
