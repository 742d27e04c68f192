#include "WindowSnapping.h"

#include <cstdlib>

namespace rampello::probe {
namespace {

// The start of a span [start, start + length) moved onto the area's nearer edge when close.
int snapped(int start, int length, int areaStart, int areaLength, int distance)
{
    if (std::abs(start - areaStart) <= distance)
        return areaStart;
    const int areaEnd = areaStart + areaLength;
    if (std::abs(start + length - areaEnd) <= distance)
        return areaEnd - length;
    return start;
}

} // namespace

PixelRect snappedToEdges(const PixelRect& window, const PixelRect& area, int distance)
{
    PixelRect result = window;
    result.left = snapped(window.left, window.width, area.left, area.width, distance);
    result.top = snapped(window.top, window.height, area.top, area.height, distance);
    return result;
}

} // namespace rampello::probe
