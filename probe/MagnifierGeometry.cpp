#include "MagnifierGeometry.h"

#include <algorithm>
#include <cmath>

namespace rampello::probe {
namespace {

// Nearest integer, ties to even (the default rounding mode).
int nearest(double value)
{
    return int(std::nearbyint(value));
}

} // namespace

double zoomIn(double zoom)
{
    if (zoom == 0.5)
        return 1;
    const double k = std::nearbyint(zoom);
    if (k == 1)
        return 2;
    if (k == 2)
        return 3;
    if (k == 3)
        return 4;
    if (k == 4)
        return 8;
    if (k == 8)
        return 16;
    if (k == 16 || k == 32)
        return 32;
    return zoom + 1;
}

double zoomOut(double zoom)
{
    if (zoom == 0.5)
        return 0.5;
    const double k = std::nearbyint(zoom);
    if (k == 1)
        return 0.5;
    if (k == 2)
        return 1;
    if (k == 3)
        return 2;
    if (k == 4)
        return 3;
    if (k == 8)
        return 4;
    if (k == 16)
        return 8;
    if (k == 32)
        return 16;
    // A zoom from the file below one level: one step less would turn the picture inside out.
    return zoom - 1 > 0 ? zoom - 1 : zoom;
}

std::optional<size_t> zoomLevelIndex(double zoom)
{
    for (size_t i = 0; i < kZoomLevels.size(); ++i)
        if (kZoomLevels[i] == zoom)
            return i;
    return std::nullopt;
}

double acceptedZoom(double zoom)
{
    return std::isfinite(zoom) && zoom > 0 ? zoom : kDefaultZoom;
}

PixelRect magnifierSource(int x, int y, int width, int height, double zoom)
{
    // A tiny zoom from the file asks for more than any screen holds; the caller clips to the
    // screens, this keeps the numbers in range.
    constexpr double kLargest = 1 << 20;
    const int rx = nearest(std::min(width / 2.0 / zoom, kLargest));
    const int ry = nearest(std::min(height / 2.0 / zoom, kLargest));
    return {x - rx, y - ry, 2 * rx + 1, 2 * ry + 1};
}

CrossHair crossHair(int width, int height)
{
    const double cx = width / 2.0;
    const double cy = height / 2.0;
    return {nearest(cx - width / 4.0),
            nearest(cx + width / 4.0),
            nearest(cy - height / 4.0),
            nearest(cy + height / 4.0),
            nearest(cx),
            nearest(cy)};
}

} // namespace rampello::probe
