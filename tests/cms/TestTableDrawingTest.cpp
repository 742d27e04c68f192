/*
 * Checks how the test table is drawn and captioned. The cases cover the stripe layout of each
 * channel button, the dotted edge rows and the clamping of levels, the clipping at the picture's
 * edge, and the bar ladders for black and white points. They also cover the rounding of bar height
 * and the caption letters and colours. Each drawing case paints into a Picture pre-filled with a
 * marker colour, with levels from levelsOf. It then compares single pixels, or whole squares, with
 * colours worked out from G, X1, X2 and ΔY.
 */
#include "cms/TestTableDrawing.h"

#include "RowName.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace rampello {
namespace {

// A picture of a table with W x H squares, filled with a colour no layout uses.
struct Picture
{
    // Any pixel still holding this value was never drawn; the no-channel test checks that every
    // pixel keeps it.
    static constexpr uint32_t kUntouched = 0xff123456;

    Picture(int width, int height) : pixels(std::size_t(width * height), kUntouched)
    {
        view = {pixels.data(), width, height, width};
    }

    std::vector<uint32_t> pixels;
    PixelView view;
};

// The levels of a redraw, as the pair computation would have left them.
TestTableLevels levelsOf(TestLayoutKind kind, TestChannel channel, int G, int X1, int X2, int DeltaY)
{
    // Only roundedX1 and roundedX2 of the pair are filled in; its other fields keep whatever
    // default construction gives them.
    TestTableLevels levels;
    levels.G = G;
    levels.pair.roundedX1 = X1;
    levels.pair.roundedX2 = X2;
    levels.DeltaY = DeltaY;
    levels.layout = {kind, channel};
    return levels;
}

// Every pixel of a stripe square: colour B on even rows and A on odd rows; a dotted row has the
// reference grey on the square's even pixels.
void expectStripeSquare(const PixelView& image, const CellRect& cell, uint32_t A, uint32_t B, int level,
                        int edgeFlags)
{
    // The dotted test comes before the stripe choice, so only even pixels of a dotted row take the
    // grey and odd ones keep the row's stripe colour: with kDottedFirstRow, pixel (1, 0) is still
    // B.
    for (int y = 0; y < cell.height; ++y) {
        const bool dotted = (y == 0 && (edgeFlags & kDottedFirstRow)) ||
                            (y == cell.height - 1 && (edgeFlags & kDottedLastRow));
        for (int x = 0; x < cell.width; ++x) {
            // x and y count from the square's corner, not the picture's, so the stripe and dot
            // parity restart in every square.
            const uint32_t expected = dotted && x % 2 == 0 ? grey(level) : y % 2 == 0 ? B : A;
            ASSERT_EQ(image.at(cell.left + x, cell.top + y), expected)
                << "pixel " << x << ", " << y << " of the square at " << cell.left << ", " << cell.top;
        }
    }
}

void expectFilled(const PixelView& image, const CellRect& cell, uint32_t color)
{
    for (int y = cell.top; y < cell.top + cell.height; ++y)
        for (int x = cell.left; x < cell.left + cell.width; ++x)
            ASSERT_EQ(image.at(x, y), color) << "pixel " << x << ", " << y;
}

// One stripe square of a layout: its colours A and B (or a grey square when A is 0), its
// reference level and edge flags. G = 100, X1 = 60, X2 = 130, ΔY = 10.
struct Square
{
    int column;
    int row;
    uint32_t A;
    uint32_t B;
    int level;
    int edgeFlags;
};

struct StripeLayoutRow
{
    const char* name;
    TestChannel channel;
    std::vector<Square> squares;

    friend std::ostream& operator<<(std::ostream& out, const StripeLayoutRow& row) { return out << row.name; }
};

constexpr int kFirst = kDottedFirstRow;
constexpr int kLast = kDottedLastRow;
constexpr int kBoth = kDottedFirstRow | kDottedLastRow;

// Columns 3 and 4 are the same in every layout.
std::vector<Square> withGreyColumns(std::vector<Square> squares)
{
    for (int row = 0; row < 3; ++row) {
        // For G = 100 and ΔY = 10 the rows get 90, 100, 110. Column 3 (index 2) is a plain grey
        // square. Column 4 stripes grey X1 and X2 and is dotted only on the table's outer edges.
        const int level = 90 + 10 * row;
        squares.push_back({2, row, 0, 0, level, 0});
        squares.push_back({3, row, grey(60), grey(130), level, row == 0 ? kFirst : row == 2 ? kLast : 0});
    }
    return squares;
}

class StripeLayout : public testing::TestWithParam<StripeLayoutRow>
{
};

TEST_P(StripeLayout, EverySquareHasItsColoursLevelAndEdges)
{
    // In a channel's row, column 1 holds that channel at G while the other two swap between X1 and
    // X2, and column 2 swings the channel itself between X1 and X2 with the others at G.
    // Brightness takes its rows from the red, green and blue rows in turn and dots both edges of
    // every square.
    const StripeLayoutRow& row = GetParam();
    constexpr int W = 10;
    constexpr int H = 8;
    // The picture is exactly the table's size, 40 x 24 for 10 x 8 squares.
    Picture picture(4 * W, 3 * H);
    drawTestTable(picture.view, W, H, levelsOf(TestLayoutKind::Stripes, row.channel, 100, 60, 130, 10));
    // Without this a row list missing a square would still pass, only with fewer checks.
    ASSERT_EQ(row.squares.size(), 12u);
    for (const Square& square : row.squares) {
        SCOPED_TRACE(testing::Message() << "column " << square.column + 1 << ", row " << square.row + 1);
        const CellRect cell = testCell(square.column, square.row, W, H);
        // A of 0 marks a plain grey square; rgb() colours carry an opaque alpha byte (black is
        // 0xff000000 below), so no stripe colour is 0.
        if (square.A == 0)
            expectFilled(picture.view, cell, grey(square.level));
        else
            expectStripeSquare(picture.view, cell, square.A, square.B, square.level, square.edgeFlags);
    }
}

// clang-format off
const StripeLayoutRow kStripeLayouts[] = {
    {"red", TestChannel::Red, withGreyColumns({
        {0, 0, rgb(100, 60, 130), rgb(100, 130, 60), 90, kFirst},
        {0, 1, rgb(100, 60, 130), rgb(100, 130, 60), 100, 0},
        {0, 2, rgb(100, 60, 130), rgb(100, 130, 60), 110, kLast},
        {1, 0, rgb(60, 100, 100), rgb(130, 100, 100), 90, kFirst},
        {1, 1, rgb(60, 100, 100), rgb(130, 100, 100), 100, 0},
        {1, 2, rgb(60, 100, 100), rgb(130, 100, 100), 110, kLast}})},
    {"green", TestChannel::Green, withGreyColumns({
        {0, 0, rgb(60, 100, 130), rgb(130, 100, 60), 90, kFirst},
        {0, 1, rgb(60, 100, 130), rgb(130, 100, 60), 100, 0},
        {0, 2, rgb(60, 100, 130), rgb(130, 100, 60), 110, kLast},
        {1, 0, rgb(100, 60, 100), rgb(100, 130, 100), 90, kFirst},
        {1, 1, rgb(100, 60, 100), rgb(100, 130, 100), 100, 0},
        {1, 2, rgb(100, 60, 100), rgb(100, 130, 100), 110, kLast}})},
    {"blue", TestChannel::Blue, withGreyColumns({
        {0, 0, rgb(60, 130, 100), rgb(130, 60, 100), 90, kFirst},
        {0, 1, rgb(60, 130, 100), rgb(130, 60, 100), 100, 0},
        {0, 2, rgb(60, 130, 100), rgb(130, 60, 100), 110, kLast},
        {1, 0, rgb(100, 100, 60), rgb(100, 100, 130), 90, kFirst},
        {1, 1, rgb(100, 100, 60), rgb(100, 100, 130), 100, 0},
        {1, 2, rgb(100, 100, 60), rgb(100, 100, 130), 110, kLast}})},
    {"brightness", TestChannel::Brightness, withGreyColumns({
        {0, 0, rgb(100, 60, 130), rgb(100, 130, 60), 90, kBoth},
        {0, 1, rgb(60, 100, 130), rgb(130, 100, 60), 100, kBoth},
        {0, 2, rgb(60, 130, 100), rgb(130, 60, 100), 110, kBoth},
        {1, 0, rgb(60, 100, 100), rgb(130, 100, 100), 90, kBoth},
        {1, 1, rgb(100, 60, 100), rgb(100, 130, 100), 100, kBoth},
        {1, 2, rgb(100, 100, 60), rgb(100, 100, 130), 110, kBoth}})},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Layouts, StripeLayout, testing::ValuesIn(kStripeLayouts), test::RowName());

TEST(StripeSquare, EdgeRowsAreDottedWithTheReferenceGreyAndKeepTheirRowColour)
{
    // Column 4 starts at x = 18, and with a height of 4 the square's last row, local row 3, is odd
    // and so an A row.
    constexpr int W = 6;
    constexpr int H = 4;
    Picture picture(4 * W, 3 * H);
    drawTestTable(picture.view, W, H, levelsOf(TestLayoutKind::Stripes, TestChannel::Red, 100, 60, 130, 10));
    const PixelView& image = picture.view;
    // Column 4, row 1 (flag 1): its first row is a B row (grey X2) dotted with G - ΔY.
    EXPECT_EQ(image.at(18, 0), grey(90));
    EXPECT_EQ(image.at(19, 0), grey(130));
    EXPECT_EQ(image.at(20, 0), grey(90));
    EXPECT_EQ(image.at(19, 3), grey(60)) << "its last row is a plain A row";
    EXPECT_EQ(image.at(18, 3), grey(60));
    // Row 2 (no flag): plain rows.
    EXPECT_EQ(image.at(18, 4), grey(130));
    EXPECT_EQ(image.at(18, 7), grey(60));
    // Row 3 (flag 2): its last row, an A row with an even height, dotted with G + ΔY.
    EXPECT_EQ(image.at(18, 11), grey(110));
    EXPECT_EQ(image.at(19, 11), grey(60));
    EXPECT_EQ(image.at(18, 8), grey(130)) << "its first row is plain";

    // With an odd height the last row is a B row and stays one.
    Picture odd(5, 5);
    // In a 5 x 5 square the last row, y = 4, is even and so a B row; the level 300 lies above 255.
    FillImage(odd.view, {0, 0, 5, 5}, grey(1), grey(2), 300, kDottedLastRow);
    EXPECT_EQ(odd.view.at(0, 4), grey(255)) << "the reference level is clamped";
    EXPECT_EQ(odd.view.at(1, 4), grey(2));
}

TEST(StripeSquare, LevelsOutsideTheChannelRangeAreClampedAndStayInTheirChannel)
{
    Picture picture(4, 4);
    // The expected values read as 0xAARRGGBB. At (0, 1), an odd row, A gives red 256 clamped to
    // 255, green 100 and blue -5 clamped to 0. At (1, 0), an odd pixel of the dotted row, B keeps
    // green 300 clamped to 255. At (0, 0) the dot is grey(-20), clamped to black.
    FillImage(picture.view, {0, 0, 4, 4}, rgb(256, 100, -5), rgb(0, 300, 0), -20, kDottedFirstRow);
    EXPECT_EQ(picture.view.at(0, 1), 0xffff6400u);
    EXPECT_EQ(picture.view.at(1, 0), 0xff00ff00u);
    EXPECT_EQ(picture.view.at(0, 0), 0xff000000u);
    // 999 clamps to 255 in all three channels, giving opaque white.
    fillGray(picture.view, {0, 0, 2, 2}, 999);
    EXPECT_EQ(picture.view.at(1, 1), 0xffffffffu);
}

TEST(StripeSquare, DrawingNeverLeavesThePicture)
{
    Picture picture(30, 20); // smaller than the 40 x 30 table
    // With 10 x 10 squares the grey G square (column 3, row 2) spans x 20..29 and y 10..19, so its
    // far corner is the picture's last pixel.
    drawTestTable(picture.view, 10, 10,
                  levelsOf(TestLayoutKind::Stripes, TestChannel::Green, 100, 60, 130, 10));
    // barHeight(2) rounds to 0. The second table is 6 rows high, so row 5 is its last row and
    // holds only the black background.
    drawTestTable(picture.view, 10, 2,
                  levelsOf(TestLayoutKind::BlackPointBars, TestChannel::Green, 0, 0, 0, 36));
    EXPECT_EQ(picture.view.at(29, 19), grey(100)) << "the grey square G, cut at the picture's edge";
    EXPECT_EQ(picture.view.at(29, 5), grey(0)) << "bars of height 0 on black";
}

TEST(TestTable, NoChannelButtonLeavesThePictureAlone)
{
    Picture picture(40, 30);
    // The Nothing layout with no channel must leave every pixel untouched.
    drawTestTable(picture.view, 10, 10,
                  levelsOf(TestLayoutKind::Nothing, TestChannel::None, 100, 60, 130, 10));
    for (const uint32_t pixel : picture.pixels)
        ASSERT_EQ(pixel, Picture::kUntouched);
}

// Bars of 50 x 50 squares: R = 10, the picture is 200 x 150.
struct BarColumn
{
    // left and width are in pixels of the 200-wide picture.
    int left;
    int width;
    std::array<int, 3> step; // what one bar adds (black point) or takes away (white point)
};

void expectBarLadder(const PixelView& image, bool white, const std::vector<BarColumn>& columns)
{
    const uint32_t background = white ? rgb(255, 255, 255) : rgb(0, 0, 0);
    for (const BarColumn& column : columns) {
        SCOPED_TRACE(testing::Message() << "column at " << column.left);
        for (int y = 0; y < 150; ++y) {
            // Black point: bar k covers rows 130 - 20k .. 139 - 20k; white point: 10 + 20k .. 19 + 20k.
            int k = -1;
            // With bars and gaps of 10 rows: rows 130..139 give (139 - y) / 10 = 0, so k = 0. Rows
            // 120..129 give 1, odd, so they are a gap. Rows 10..19 give 12, so k = 6, the seventh
            // and top bar. Rows 0..9 and 140..149 stay background.
            if (!white && y < 140 && y >= 10 && (139 - y) / 10 % 2 == 0)
                k = (139 - y) / 20;
            if (white && y >= 10 && y < 140 && (y - 10) / 10 % 2 == 0)
                k = (y - 10) / 20;
            uint32_t bar = background;
            if (k >= 0) {
                // n = k + 1, so the first bar already holds one step. With step 36 a black-point
                // ladder runs 36..252 and a white-point ladder 219..3.
                const int n = k + 1;
                bar = white
                          ? rgb(255 - n * column.step[0], 255 - n * column.step[1], 255 - n * column.step[2])
                          : rgb(n * column.step[0], n * column.step[1], n * column.step[2]);
            }
            // Each column's outermost pixels stay background and the bar shows one pixel in on
            // both sides, so bars are inset by one pixel.
            ASSERT_EQ(image.at(column.left, y), background) << "row " << y;
            ASSERT_EQ(image.at(column.left + 1, y), bar) << "row " << y;
            ASSERT_EQ(image.at(column.left + column.width - 2, y), bar) << "row " << y;
            ASSERT_EQ(image.at(column.left + column.width - 1, y), background) << "row " << y;
        }
    }
}

TEST(BarLadder, BlackPointOfBrightnessRisesIn36StepsTo252)
{
    Picture picture(200, 150);
    drawTestTable(picture.view, 50, 50,
                  levelsOf(TestLayoutKind::BlackPointBars, TestChannel::Brightness, 0, 0, 0, 36));
    expectBarLadder(
        picture.view, false,
        {{0, 50, {36, 0, 0}}, {50, 50, {0, 36, 0}}, {100, 50, {0, 0, 36}}, {150, 50, {36, 36, 36}}});
    // Spelled out: the lowest bar is level 36, the highest 252.
    EXPECT_EQ(picture.view.at(175, 135), grey(36));
    EXPECT_EQ(picture.view.at(175, 15), grey(252));
    EXPECT_EQ(picture.view.at(175, 5), grey(0));
}

TEST(BarLadder, WhitePointOfAChannelUsesTwoWideColumns)
{
    Picture picture(200, 150);
    drawTestTable(picture.view, 50, 50,
                  levelsOf(TestLayoutKind::WhitePointBars, TestChannel::Green, 255, 255, 255, 36));
    // Green's white point uses two 100-wide columns. The first lowers red and blue and leaves
    // green at 255, which gives rgb(219, 255, 219) at the top bar. The second lowers all three,
    // down to 255 - 7 * 36 = 3 at the bottom bar.
    expectBarLadder(picture.view, true, {{0, 100, {36, 0, 36}}, {100, 100, {36, 36, 36}}});
    EXPECT_EQ(picture.view.at(50, 15), rgb(219, 255, 219));
    EXPECT_EQ(picture.view.at(150, 135), rgb(3, 3, 3));
}

TEST(BarLadder, WhitePointOfBrightnessAndBlackPointOfAChannel)
{
    Picture picture(200, 150);
    drawTestTable(picture.view, 50, 50,
                  levelsOf(TestLayoutKind::WhitePointBars, TestChannel::Brightness, 255, 255, 255, 20));
    // With brightness each of the first three columns leaves one channel at 255 and lowers the
    // other two by 20 per bar.
    expectBarLadder(
        picture.view, true,
        {{0, 50, {0, 20, 20}}, {50, 50, {20, 0, 20}}, {100, 50, {20, 20, 0}}, {150, 50, {20, 20, 20}}});
    // The same picture is redrawn. The check that follows sees the background or the new bar at
    // every checked pixel in all 150 rows, so no trace of the white ladder may remain there.
    drawTestTable(picture.view, 50, 50,
                  levelsOf(TestLayoutKind::BlackPointBars, TestChannel::Blue, 0, 0, 0, 5));
    expectBarLadder(picture.view, false, {{0, 100, {0, 0, 5}}, {100, 100, {5, 5, 5}}});
}

TEST(BarLadder, BarHeightIsAFifthOfTheSquareRounded)
{
    // Rounds to the nearest whole pixel: 52 / 5 = 10.4 gives 10, and 53 / 5 = 10.6 gives 11.
    EXPECT_EQ(barHeight(50), 10);
    EXPECT_EQ(barHeight(70), 14);
    EXPECT_EQ(barHeight(52), 10);
    EXPECT_EQ(barHeight(53), 11);
}

TEST(Captions, LettersAndColoursOfEachLayout)
{
    const uint32_t black = rgb(0, 0, 0);
    // The X labels are black; the last check relies on this for its "invisible on black" message.
    const CaptionLabel X{"X", black};
    const CaptionLabel silver{"L", rgb(0xc0, 0xc0, 0xc0)};

    const TestTableCaptions red = captionsFor({TestLayoutKind::Stripes, TestChannel::Red});
    EXPECT_EQ(red.C, (CaptionLabel{"  ", black}));
    EXPECT_EQ(red.columns[0],
              (std::array<CaptionLabel, 3>{
                  CaptionLabel{"R", rgb(255, 0, 0)}, {"C", rgb(0, 255, 255)}, {"D", rgb(0xc0, 0xc0, 0xc0)}}));
    EXPECT_EQ(red.columns[1],
              (std::array<CaptionLabel, 3>{X, {"R", rgb(255, 0, 0)}, {"C", rgb(0, 255, 255)}}));
    EXPECT_EQ(red.columns[2], (std::array<CaptionLabel, 3>{X, silver, X}));
    EXPECT_EQ(red.columns[3],
              (std::array<CaptionLabel, 3>{X, {"G", rgb(0xc0, 0xc0, 0xc0)}, {"r", rgb(0x80, 0x80, 0x80)}}));

    const TestTableCaptions blue = captionsFor({TestLayoutKind::Stripes, TestChannel::Blue});
    EXPECT_EQ(blue.columns[1][1], (CaptionLabel{"B", rgb(0x80, 0x80, 0xff)}));
    EXPECT_EQ(blue.columns[1][2], (CaptionLabel{"Y", rgb(255, 255, 0)}));
    EXPECT_EQ(captionsFor({TestLayoutKind::Stripes, TestChannel::Green}).columns[0][1],
              (CaptionLabel{"M", rgb(255, 0, 255)}));

    const TestTableCaptions brightness = captionsFor({TestLayoutKind::Stripes, TestChannel::Brightness});
    EXPECT_EQ(brightness.columns[0],
              (std::array<CaptionLabel, 3>{X, {"Ξ", rgb(0xc0, 0xc0, 0xc0)}, {"D", rgb(0xc0, 0xc0, 0xc0)}}));

    const TestTableCaptions blackPoint =
        captionsFor({TestLayoutKind::BlackPointBars, TestChannel::Brightness});
    EXPECT_EQ(blackPoint.C, (CaptionLabel{"BP", black}));
    EXPECT_EQ(blackPoint.columns[2][1], (CaptionLabel{"B", rgb(0x80, 0x80, 0xff)}));
    EXPECT_EQ(blackPoint.columns[3][1], (CaptionLabel{"L", rgb(0x80, 0x80, 0x80)}));

    const TestTableCaptions whiteGreen = captionsFor({TestLayoutKind::WhitePointBars, TestChannel::Green});
    EXPECT_EQ(whiteGreen.C, (CaptionLabel{"WP", rgb(0x80, 0x80, 0x80)}));
    EXPECT_EQ(whiteGreen.columns[0], (std::array<CaptionLabel, 3>{X, {"G", rgb(0, 255, 0)}, X}));
    // For green's white point the second wide column shows only X labels, drawn in black.
    EXPECT_EQ(whiteGreen.columns[1], (std::array<CaptionLabel, 3>{X, X, X})) << "invisible on black";
}

} // namespace
} // namespace rampello
