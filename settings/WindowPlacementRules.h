#pragma once
// Where Rampello's windows open when the settings file does not say, and how a stored main
// window position is brought back onto the screen.

#include "ScreenRect.h"
#include "WindowPlacement.h"

#include <cstdint>
#include <vector>

namespace rampello {

// The desktop as the default placements need it.
struct ScreenGeometry
{
    ScreenRect primaryScreen; // a stored main window position must lie on it
    ScreenRect firstMonitor;  // the first monitor of the platform's list: the main window centres on it
    std::vector<ScreenRect> monitors; // monitor n of the monitor table at index n

    // Monitor n, or the first monitor when the platform does not list it.
    const ScreenRect& monitor(int n) const;
};

constexpr int32_t kMainWindowWidth = 500;
constexpr int32_t kMainWindowHeight = 356;
constexpr int32_t kCmmWindowWidth = 500;
constexpr int32_t kCmmWindowHeight = 540;

// 500 × 356, centred on the first monitor (halves rounded to even), shown normally.
WindowPlacement defaultMainWindowPlacement(const ScreenGeometry& screens);

// A stored rectangle whose left edge lies left of the primary screen or beyond its width moves
// to x = 0, keeping its width; the same for the top edge with the height.
WindowPlacement placeOnPrimaryScreen(WindowPlacement stored, const ScreenRect& primaryScreen);

// The correction window: from the monitor's left + 206 to left + 706, from its top to top + 500.
WindowPlacement defaultCorrectionWindowPlacement(const ScreenRect& monitor);

// The colour-management window: 500 × 540, centred on the monitor (halves rounded to even).
WindowPlacement defaultCmmWindowPlacement(const ScreenRect& monitor);

} // namespace rampello
