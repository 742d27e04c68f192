#pragma once
// Places and sizes on the desktop, in its pixels: a monitor's rectangle, a window's position and
// its outer size.

#include <cstdint>

namespace rampello {

struct ScreenRect
{
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
};

struct ScreenPoint
{
    int32_t x = 0;
    int32_t y = 0;

    bool operator==(const ScreenPoint&) const = default;
};

struct ScreenSize
{
    int32_t width = 0;
    int32_t height = 0;

    bool operator==(const ScreenSize&) const = default;
};

} // namespace rampello
