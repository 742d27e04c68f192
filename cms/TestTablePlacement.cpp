/*
 * Turns square sizes into window and label geometry: the client area, the 3 x 3 grid place of each
 * table on its monitor, the opening place that prefers a slot's stored position, the mapping
 * between menu items and square sizes, and the left edges of the caption labels. Every rounding
 * goes through roundHalfEven, so a half goes to the even integer.
 */
#include "cms/TestTablePlacement.h"

#include "Ramp.h"

#include <cmath>

namespace rampello {

namespace {

int32_t roundToInt(double value)
{
    return int32_t(roundHalfEven(value));
}

// The offset of a window of `size` in a span: at its start, its middle, or its end.
int32_t gridOffset(int place, int32_t span, int32_t size)
{
    switch (place) {
    case 0:
        return 0;
    case 1:
        // Centres the window, e.g. span 101 and size 50 give 50.5 - 25 = 25.5, which rounds to 26.
        return roundToInt(span / 2.0 - size / 2.0);
    default:
        // Place 2, and any larger place, puts the window flush with the span's end.
        return span - size;
    }
}

} // namespace

ScreenSize testTableClientSize(int W, int H)
{
    return {4 * W, 3 * H + kCaptionRowHeight};
}

ScreenPoint testTableGridPosition(int k, const ScreenRect& monitor, const ScreenSize& window)
{
    return {monitor.left + gridOffset(k % 3, monitor.width, window.width),
            monitor.top + gridOffset(k / 3, monitor.height, window.height)};
}

ScreenPoint testTableOpeningPosition(int k, const TTestTable& slot, bool rememberPositions,
                                     const ScreenRect& monitor, const ScreenSize& window)
{
    if (rememberPositions && slot.Left != kNoStoredPosition && slot.Top != kNoStoredPosition)
        return {slot.Left, slot.Top};
    return testTableGridPosition(k, monitor, window);
}

TTableSize menuSquareSize(int item)
{
    // at() throws std::out_of_range for an item outside 0..2.
    const int32_t size = kMenuSquareSizes.at(std::size_t(item));
    return {size, size};
}

int menuSquareSizeItem(const TTableSize& size)
{
    // Only square sizes can match, so 70 x 50 gives -1.
    for (std::size_t item = 0; item < kMenuSquareSizes.size(); ++item)
        if (size.WidthTestSquare == kMenuSquareSizes[item] && size.HeightTestSquare == kMenuSquareSizes[item])
            return int(item);
    return -1;
}

CaptionLabelLefts captionLabelLefts(int W, int widthC, const std::array<int, 3>& widths)
{
    CaptionLabelLefts lefts;
    // 2W is the middle of the four columns, so label C is centred over the whole table.
    lefts.C = roundToInt(2.0 * W - widthC / 2.0);
    const double middleHalf = widths[1] / 2.0;
    for (int c = 0; c < 4; ++c) {
        const double x = W / 2.0 + c * W;
        auto& column = lefts.columns[std::size_t(c)];
        // Around each column's centre x the middle label is centred, the left label ends where it
        // starts and the right label starts where it ends; e.g. W 50, column 0, widths {6, 7, 8}:
        // x 25 gives 16, 21 and 28.
        column[0] = roundToInt(x - middleHalf - widths[0]);
        column[1] = roundToInt(x - std::ceil(middleHalf));
        column[2] = roundToInt(x + middleHalf);
    }
    return lefts;
}

} // namespace rampello
