#pragma once
// Sizes and places of the test-table windows: the client area a square size gives, the 3 x 3 grid
// of the nine tables on their monitor, the square sizes of the tables' menu, and the left edges of
// the caption letters.

#include "ScreenRect.h"
#include "TableSize.h"
#include "TestTable.h"

#include <array>
#include <cstdint>

namespace rampello {

// The height of the caption row above the cells.
constexpr int kCaptionRowHeight = 20;

// The client area of a table with W x H squares: 4W x (3H + 20).
ScreenSize testTableClientSize(int W, int H);

// Table k (0..8) in column k mod 3 and row k div 3 of the monitor: at its left (top) edge, in its
// middle, or at its right (bottom) edge. `window` is the window's outer size.
ScreenPoint testTableGridPosition(int k, const ScreenRect& monitor, const ScreenSize& window);

// Where table k opens: the position its slot keeps when positions are remembered and both of its
// coordinates are stored, else its grid place.
ScreenPoint testTableOpeningPosition(int k, const TTestTable& slot, bool rememberPositions,
                                     const ScreenRect& monitor, const ScreenSize& window);

// The square sizes the tables' menu offers ("50x50", "70x70", "100x100").
constexpr std::array<int32_t, 3> kMenuSquareSizes{50, 70, 100};
TTableSize menuSquareSize(int item);
// The menu item that matches a size, or -1 when none does.
int menuSquareSizeItem(const TTableSize& size);

// Left edges of the caption labels, laid out from their widths when the square width W is set.
struct CaptionLabelLefts
{
    int C = 0;
    std::array<std::array<int, 3>, 4> columns{}; // per column: left, middle, right label
};
CaptionLabelLefts captionLabelLefts(int W, int widthC, const std::array<int, 3>& widths);

} // namespace rampello
