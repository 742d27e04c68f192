/*
 * Computes default rectangles for the program's windows from monitor geometry, and moves a stored
 * main window rectangle back onto the primary screen. Every edge is worked out in 64-bit and
 * clamped to the int32 range, so extreme stored or monitor coordinates saturate instead of
 * overflowing. Centred placements take half of the spare room, rounded half to even, add it to the
 * monitor's origin, then add the fixed window size for the right and bottom edges.
 */
#include "WindowPlacementRules.h"

#include "Ramp.h"

#include <algorithm>
#include <limits>

namespace rampello {
namespace {

// Stored edges can be anything; arithmetic on them must not overflow.
int32_t clamped(int64_t value)
{
    return int32_t(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The offset that centres `size` in `room`, half taken to the nearest integer with ties to even.
int32_t centredOffset(int32_t room, int32_t size)
{
    // Example: room 1920 and size 500 give 710. Room 501 gives 0.5, which rounds to 0, and room
    // 503 gives 1.5, which rounds to 2. A room smaller than the size gives a negative offset, so
    // room 400 gives -50.
    return int32_t(roundHalfEven((double(room) - size) / 2));
}

} // namespace

const ScreenRect& ScreenGeometry::monitor(int n) const
{
    // A negative n, or one past the end of the list, falls back to firstMonitor rather than
    // failing.
    return n >= 0 && size_t(n) < monitors.size() ? monitors[size_t(n)] : firstMonitor;
}

WindowPlacement defaultMainWindowPlacement(const ScreenGeometry& screens)
{
    const ScreenRect& first = screens.firstMonitor;
    const int32_t left = clamped(int64_t(first.left) + centredOffset(first.width, kMainWindowWidth));
    const int32_t top = clamped(int64_t(first.top) + centredOffset(first.height, kMainWindowHeight));
    return {ShowState::Normal, left, top, clamped(int64_t(left) + kMainWindowWidth),
            clamped(int64_t(top) + kMainWindowHeight)};
}

WindowPlacement placeOnPrimaryScreen(WindowPlacement stored, const ScreenRect& primaryScreen)
{
    const auto bringBack = [](int32_t& low, int32_t& high, int32_t screenStart, int32_t screenSize) {
        // An edge is out when it is below the screen start or past start + size. The far edge
        // shifts by the same amount, so the extent is kept. Example: left 3000 and right 3500 on a
        // screen starting at 0 and 1920 wide become 0 and 500.
        if (low < screenStart || int64_t(low) > int64_t(screenStart) + screenSize) {
            high = clamped(int64_t(high) - low + screenStart);
            low = screenStart;
        }
    };
    bringBack(stored.left, stored.right, primaryScreen.left, primaryScreen.width);
    bringBack(stored.top, stored.bottom, primaryScreen.top, primaryScreen.height);
    return stored;
}

WindowPlacement defaultCorrectionWindowPlacement(const ScreenRect& monitor)
{
    // Fixed offsets from the monitor's origin give a box 500 wide and 500 tall. The top is the
    // monitor's own top, used without clamping.
    return {ShowState::Normal, clamped(int64_t(monitor.left) + 206), monitor.top,
            clamped(int64_t(monitor.left) + 706), clamped(int64_t(monitor.top) + 500)};
}

WindowPlacement defaultCmmWindowPlacement(const ScreenRect& monitor)
{
    const int32_t left = clamped(int64_t(monitor.left) + centredOffset(monitor.width, kCmmWindowWidth));
    const int32_t top = clamped(int64_t(monitor.top) + centredOffset(monitor.height, kCmmWindowHeight));
    return {ShowState::Normal, left, top, clamped(int64_t(left) + kCmmWindowWidth),
            clamped(int64_t(top) + kCmmWindowHeight)};
}

} // namespace rampello
