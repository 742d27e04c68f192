#pragma once
// The magnifier's rules: its zoom levels and zoom keys, the screen area it copies and the
// cross-hair it draws.

#include <array>
#include <optional>

namespace rampello::probe {

// The zoom menu's levels, in menu order ("0.5x" .. "32x").
inline constexpr std::array<double, 8> kZoomLevels = {0.5, 1, 2, 3, 4, 8, 16, 32};
inline constexpr double kDefaultZoom = 2;

// Ctrl and "=": one level in. A zoom between the levels steps by one.
double zoomIn(double zoom);
// Ctrl and "-": one level out; 0.5 stays 0.5. A step that would reach zero or below keeps the zoom.
double zoomOut(double zoom);
// The menu item marked for this zoom, or nothing when no level equals it.
std::optional<size_t> zoomLevelIndex(double zoom);
// A zoom read from the settings file: one the magnifier cannot scale by (zero, negative, not a
// number) gives the default.
double acceptedZoom(double zoom);

struct PixelRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelRect&) const = default;
};

// The screen area around the pointer (x, y) that fills an image of width x height at `zoom`:
// the pointer's pixel grown on each side by (size / 2 / zoom) taken to the nearest integer.
PixelRect magnifierSource(int x, int y, int width, int height, double zoom);

// The cross-hair on an image of width x height: a horizontal line from (left, centreY) up to but
// not including (right, centreY), a vertical one from (centreX, top) up to (centreX, bottom), and
// the red centre pixel (centreX, centreY).
struct CrossHair
{
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int centreX = 0;
    int centreY = 0;
    bool operator==(const CrossHair&) const = default;
};
CrossHair crossHair(int width, int height);

} // namespace rampello::probe
