/*
 * Draws the test table into a view of opaque 0xAARRGGBB pixels for the layout in the levels: three
 * rows of stripe squares around a grey level G, columns of seven bars stepping up from black or
 * down from white, or nothing. Cells come from testCell, and every write is first cut to the view,
 * so no cell size writes outside it. captionsFor separately gives the labels for the same layout:
 * a title C and three labels per column that read as one word. Every level passes through rgb,
 * which clamps it to 0..255.
 */
#include "cms/TestTableDrawing.h"

#include "Ramp.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace rampello {

uint32_t rgb(int red, int green, int blue)
{
    // rgb(300, -5, 128) gives 0xffff0080: each level is clamped and alpha is always 255.
    const auto level = [](int value) { return uint32_t(std::clamp(value, 0, 255)); };
    return 0xff000000u | level(red) << 16 | level(green) << 8 | level(blue);
}

namespace {

// The cell cut to the picture, so that no size can write outside it.
CellRect clipped(const PixelView& image, const CellRect& cell)
{
    // An image 100 wide and a cell at left 90 with width 20 give left 90, width 10; a cell wholly
    // outside gets width or height 0, and loops over it do nothing.
    const int left = std::max(cell.left, 0);
    const int top = std::max(cell.top, 0);
    const int right = std::min(cell.left + cell.width, image.width);
    const int bottom = std::min(cell.top + cell.height, image.height);
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

void fillRect(const PixelView& image, const CellRect& rect, uint32_t color)
{
    const CellRect cell = clipped(image, rect);
    for (int y = cell.top; y < cell.top + cell.height; ++y)
        std::fill_n(image.row(y) + cell.left, cell.width, color);
}

// A colour given as levels per channel: red, green, blue.
using Levels = std::array<int, 3>;

uint32_t colorOf(const Levels& levels)
{
    return rgb(levels[0], levels[1], levels[2]);
}

// Channel c stays at `base`; the other two, in red-green-blue order, take `first` and `second`.
Levels othersAlternate(int c, int base, int first, int second)
{
    Levels levels{};
    levels[std::size_t(c)] = base;
    // The two other channels take first and second in index order: c 0 gives {base, first,
    // second}, c 1 gives {first, base, second}, c 2 gives {first, second, base}.
    levels[c == 0 ? 1 : 0] = first;
    levels[c == 2 ? 1 : 2] = second;
    return levels;
}

// Channel c takes `level`; the other two stay at `base`.
Levels oneChannel(int c, int base, int level)
{
    // For instance c 2, base 128, level 130 gives {128, 128, 130}.
    Levels levels{base, base, base};
    levels[std::size_t(c)] = level;
    return levels;
}

int channelIndex(TestChannel channel)
{
    switch (channel) {
    case TestChannel::Red:
        return 0;
    case TestChannel::Green:
        return 1;
    case TestChannel::Blue:
        return 2;
    // Any other channel gives -1, which every caller here reads as the brightness layout, with no
    // single channel.
    default:
        return -1;
    }
}

void drawStripes(const PixelView& image, int W, int H, const TestTableLevels& levels)
{
    const int G = levels.G;
    const int X1 = levels.pair.roundedX1;
    const int X2 = levels.pair.roundedX2;
    // References below, at and above G for rows 0, 1 and 2: G 128 and DeltaY 2 give 126, 128 and
    // 130.
    const std::array<int, 3> reference{G - levels.DeltaY, G, G + levels.DeltaY};
    const int c = channelIndex(levels.layout.channel);
    for (int row = 0; row < 3; ++row) {
        // The brightness layout alternates channel `row` where a colour layout alternates its own
        // channel, and dots both edges of every stripe square.
        const int channel = c < 0 ? row : c;
        // In a colour layout only row 0 dots its first pixel row and row 2 its last.
        const int edges = c < 0      ? kDottedFirstRow | kDottedLastRow
                          : row == 0 ? kDottedFirstRow
                          : row == 2 ? kDottedLastRow
                                     : 0;
        // Column 0 alternates the two other channels in opposite phase (X1 then X2 against X2 then
        // X1), column 1 only the row's channel between X1 and X2, column 2 is the plain reference
        // grey and column 3 alternates the greys of X1 and X2.
        FillImage(image, testCell(0, row, W, H), colorOf(othersAlternate(channel, G, X1, X2)),
                  colorOf(othersAlternate(channel, G, X2, X1)), reference[std::size_t(row)], edges);
        FillImage(image, testCell(1, row, W, H), colorOf(oneChannel(channel, G, X1)),
                  colorOf(oneChannel(channel, G, X2)), reference[std::size_t(row)], edges);
        fillGray(image, testCell(2, row, W, H), reference[std::size_t(row)]);
        const int greyEdges = row == 0 ? kDottedFirstRow : row == 2 ? kDottedLastRow : 0;
        FillImage(image, testCell(3, row, W, H), grey(X1), grey(X2), reference[std::size_t(row)], greyEdges);
    }
}

// The steps of the bar columns: per column the levels one bar adds (black point) or takes away
// (white point).
std::vector<Levels> barSteps(const TestLayout& layout, int DeltaY)
{
    // Brightness gives four columns, one per channel and then all three; a colour layout gives
    // two, its channel and then all three. For the white point the step leaves the named channel
    // and takes d from the others: with c < 0 and d 10 the first step is {0, 10, 10}.
    const int d = DeltaY;
    const bool white = layout.kind == TestLayoutKind::WhitePointBars;
    const int c = channelIndex(layout.channel);
    if (c < 0) {
        if (white)
            return {{0, d, d}, {d, 0, d}, {d, d, 0}, {d, d, d}};
        return {{d, 0, 0}, {0, d, 0}, {0, 0, d}, {d, d, d}};
    }
    Levels own = oneChannel(c, 0, d);
    if (white)
        own = oneChannel(c, d, 0);
    return {own, {d, d, d}};
}

void drawBars(const PixelView& image, int W, int H, const TestTableLevels& levels)
{
    const bool white = levels.layout.kind == TestLayoutKind::WhitePointBars;
    fillRect(image, {0, 0, 4 * W, 3 * H}, white ? rgb(255, 255, 255) : rgb(0, 0, 0));
    const std::vector<Levels> steps = barSteps(levels.layout, levels.DeltaY);
    // Columns share 4W with integer division: W 100 gives 100 per column for four steps and 200
    // for two; any remainder stays background.
    const int columnWidth = 4 * W / int(steps.size());
    const int R = barHeight(H);
    for (std::size_t column = 0; column < steps.size(); ++column) {
        const int left = int(column) * columnWidth;
        for (int k = 0; k < 7; ++k) {
            Levels color{};
            for (std::size_t i = 0; i < 3; ++i)
                color[i] = white ? 255 - (k + 1) * steps[column][i] : (k + 1) * steps[column][i];
            // Bars are R high with R between them: black-point bars climb from the bottom and
            // white-point ones hang from the top. H 50 gives R 10; black bar k 0 starts at row 130
            // and k 6 at row 10, while white ones start at 10 and 130.
            const int top = white ? R + 2 * k * R : 3 * H - 2 * R - 2 * k * R;
            // One background pixel on each side keeps neighbouring columns apart.
            fillRect(image, {left + 1, top, columnWidth - 2, R}, colorOf(color));
        }
    }
}

const uint32_t kBlack = rgb(0, 0, 0);
const uint32_t kRed = rgb(255, 0, 0);
const uint32_t kGreen = rgb(0, 255, 0);
const uint32_t kLightBlue = rgb(0x80, 0x80, 0xff);
const uint32_t kGrey = rgb(0x80, 0x80, 0x80);
const uint32_t kSilver = rgb(0xc0, 0xc0, 0xc0);
const uint32_t kCyan = rgb(0, 0xff, 0xff);
const uint32_t kMagenta = rgb(0xff, 0, 0xff);
const uint32_t kYellow = rgb(0xff, 0xff, 0);

// A column's letters read as one word: one letter sits in the middle label, two in the middle and
// right ones, three in all.
void putLetters(std::array<CaptionLabel, 3>& column, std::vector<CaptionLabel> letters)
{
    // Three letters fill labels 0 to 2; one or two start at label 1, so a single letter sits in
    // the middle.
    const std::size_t first = letters.size() == 3 ? 0 : 1;
    for (std::size_t i = 0; i < letters.size(); ++i)
        column[first + i] = std::move(letters[i]);
}

CaptionLabel channelLetter(int c)
{
    // c must be 0, 1 or 2; callers pass an index already checked as non-negative or a loop
    // counter.
    static const CaptionLabel letters[] = {{"R", kRed}, {"G", kGreen}, {"B", kLightBlue}};
    return letters[c];
}

CaptionLabel complementLetter(int c)
{
    static const CaptionLabel letters[] = {{"C", kCyan}, {"M", kMagenta}, {"Y", kYellow}};
    return letters[c];
}

} // namespace

int barHeight(int H)
{
    // H 12 gives 2.4, rounded to 2; H 13 gives 2.6, rounded to 3.
    return int(roundHalfEven(H / 5.0));
}

void FillImage(const PixelView& image, const CellRect& rect, uint32_t A, uint32_t B, int level, int edgeFlags)
{
    // Rows and dots are counted from the unclipped rect, so a square cut at an edge keeps its
    // phase.
    const CellRect cell = clipped(image, rect);
    const uint32_t reference = grey(level);
    const int last = rect.height - 1;
    for (int y = 0; y < cell.height; ++y) {
        const int rowInSquare = cell.top + y - rect.top;
        // Square row 0 takes B and odd rows take A; last is the square's own last row, which is
        // not drawn when the clip removes it.
        const uint32_t color = rowInSquare % 2 == 0 ? B : A;
        uint32_t* line = image.row(cell.top + y) + cell.left;
        std::fill_n(line, cell.width, color);
        const bool dotted = (rowInSquare == 0 && (edgeFlags & kDottedFirstRow)) ||
                            (rowInSquare == last && (edgeFlags & kDottedLastRow));
        // With 3 columns cut away on the left, the first drawn pixel is square column 3, so the
        // dots start one pixel later, at column 4.
        if (dotted) {
            // Even pixels of the square (not of the picture) take the reference grey.
            for (int x = (cell.left - rect.left) % 2 == 0 ? 0 : 1; x < cell.width; x += 2)
                line[x] = reference;
        }
    }
}

void fillGray(const PixelView& image, const CellRect& cell, int level)
{
    fillRect(image, cell, grey(level));
}

TestTableCaptions captionsFor(const TestLayout& layout)
{
    TestTableCaptions captions;
    // Every label starts as a black X; each layout overwrites only the labels it uses.
    captions.C = {"X", kBlack};
    for (auto& column : captions.columns)
        column.fill({"X", kBlack});
    const int c = channelIndex(layout.channel);
    switch (layout.kind) {
    case TestLayoutKind::Nothing:
        break;
    case TestLayoutKind::BlackPointBars:
    case TestLayoutKind::WhitePointBars: {
        const std::string name = layout.kind == TestLayoutKind::BlackPointBars ? "BP" : "WP";
        // The brightness layout names R, G and B in the middle of columns 0 to 2 under a black
        // title; a colour layout names its channel in column 0 under a grey title.
        if (c < 0) {
            captions.C = {name, kBlack};
            for (int i = 0; i < 3; ++i)
                putLetters(captions.columns[std::size_t(i)], {channelLetter(i)});
        } else {
            captions.C = {name, kGrey};
            putLetters(captions.columns[0], {channelLetter(c)});
        }
        putLetters(captions.columns[3], {{"L", kGrey}});
        break;
    }
    case TestLayoutKind::Stripes:
        // Stripes show two spaces as the title; a colour layout spells channel, complement and D
        // across column 0.
        captions.C = {"  ", kBlack};
        if (c < 0) {
            putLetters(captions.columns[0], {{"Ξ", kSilver}, {"D", kSilver}});
            putLetters(captions.columns[1], {{"Ξ", kSilver}});
        } else {
            putLetters(captions.columns[0], {channelLetter(c), complementLetter(c), {"D", kSilver}});
            putLetters(captions.columns[1], {channelLetter(c), complementLetter(c)});
        }
        putLetters(captions.columns[2], {{"L", kSilver}});
        putLetters(captions.columns[3], {{"G", kSilver}, {"r", kGrey}});
        break;
    }
    return captions;
}

void drawTestTable(const PixelView& image, int W, int H, const TestTableLevels& levels)
{
    switch (levels.layout.kind) {
    // Nothing leaves the image as it was.
    case TestLayoutKind::Nothing:
        return;
    case TestLayoutKind::Stripes:
        drawStripes(image, W, H, levels);
        return;
    case TestLayoutKind::BlackPointBars:
    case TestLayoutKind::WhitePointBars:
        drawBars(image, W, H, levels);
        return;
    }
}

} // namespace rampello
