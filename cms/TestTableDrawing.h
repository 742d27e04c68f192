#pragma once
// Drawing one test table into a picture of 4 x 3 cells at exact pixels, and the letters of its
// caption row. Pixels are 32-bit 0xffRRGGBB words, the layout of QImage::Format_RGB32.

#include "cms/TestTableLevels.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace rampello {

// A writable rectangle of pixels; `stride` counts pixels from one row to the next.
struct PixelView
{
    uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;

    uint32_t* row(int y) const { return pixels + y * stride; }
    uint32_t at(int x, int y) const { return row(y)[x]; }
};

// A colour from its three levels, each clamped to 0..255 so that no level spills into another
// channel.
uint32_t rgb(int red, int green, int blue);
inline uint32_t grey(int level)
{
    return rgb(level, level, level);
}

struct CellRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Cell of column 0..3 (R, G, B, L) and row 0..2 of a table with W x H cells.
inline CellRect testCell(int column, int row, int W, int H)
{
    return {column * W, row * H, W, H};
}

// Edge flags of a stripe square: the first and the last row are dotted with the reference grey.
constexpr int kDottedFirstRow = 1;
constexpr int kDottedLastRow = 2;

// A stripe square: colour B on even rows, colour A on odd rows, one horizontal line per row; a
// dotted edge row has the reference grey (level clamped to 0..255) on its even pixels and keeps
// its row colour on the odd ones.
void FillImage(const PixelView& image, const CellRect& cell, uint32_t A, uint32_t B, int level,
               int edgeFlags);
// A grey square of the level clamped to 0..255.
void fillGray(const PixelView& image, const CellRect& cell, int level);

// One caption label: its text (UTF-8) and colour (0xffRRGGBB).
struct CaptionLabel
{
    std::string text;
    uint32_t color = 0;

    bool operator==(const CaptionLabel&) const = default;
};

// Label_C, then per column (R, G, B, L) its left, middle and right label.
struct TestTableCaptions
{
    CaptionLabel C;
    std::array<std::array<CaptionLabel, 3>, 4> columns;

    bool operator==(const TestTableCaptions&) const = default;
};

// The caption letters of a layout (all "X" in black for Nothing).
TestTableCaptions captionsFor(const TestLayout& layout);

// Draws the table of `levels` into the first 4W x 3H pixels of `image` (which must be at least
// that large); a layout of Nothing leaves the picture as it is.
void drawTestTable(const PixelView& image, int W, int H, const TestTableLevels& levels);

// The height R of one bar (and of the gaps between bars) of the black- and white-point ladders.
int barHeight(int H);

} // namespace rampello
