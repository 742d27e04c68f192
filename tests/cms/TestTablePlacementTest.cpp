/*
 * Checks the pure arithmetic behind test-table windows: the client size from the square size, the
 * window's place on a three-by-three grid of its monitor, the choice between a stored place and
 * the grid, the menu items for square sizes, and the left edges of the caption letters. No widgets
 * are made, so every expectation is a number traced by hand from the monitor rectangle and window
 * size.
 */
#include "cms/TestTablePlacement.h"

#include <gtest/gtest.h>

namespace rampello {
namespace {

TEST(TestTablePlacement, ClientAreaIsFourSquaresWideAndThreeHighBelowTheCaptionRow)
{
    // The first argument sets the width and the second the height: 4 × 100 = 400 wide, and 3 × 100
    // + a 20-pixel caption row = 320 high; for 50 and 70 that is 4 × 50 = 200 by 3 × 70 + 20 =
    // 230.
    EXPECT_EQ(testTableClientSize(100, 100), (ScreenSize{400, 320}));
    EXPECT_EQ(testTableClientSize(50, 70), (ScreenSize{200, 230}));
}

TEST(TestTablePlacement, NineTablesSitOnAThreeByThreeGridOfTheirMonitor)
{
    // The right monitor of a two-monitor desktop; a window of 206 x 195 outside.
    const ScreenRect monitor{1920, 0, 1280, 1024};
    const ScreenSize window{206, 195};
    // Columns step by (1280 − 206) / 2 = 537 from the monitor's left edge 1920, so the last column
    // ends flush at 3200 − 206 = 2994. Rows are 0, the halfway place, and 1024 − 195 = 829.
    const ScreenPoint expected[9] = {
        {1920, 0},   {2457, 0},   {2994, 0},   //
        {1920, 414}, {2457, 414}, {2994, 414}, // 512 - 97.5 = 414.5 rounds to the even 414
        {1920, 829}, {2457, 829}, {2994, 829},
    };
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(testTableGridPosition(k, monitor, window), expected[k]) << "table " << k + 1;
    // 640 - 103.5 = 536.5 rounds to 536.
    EXPECT_EQ(testTableGridPosition(1, monitor, {207, 195}).x, 1920 + 536);
    // A monitor above and left of the primary one.
    EXPECT_EQ(testTableGridPosition(8, {-1024, -768, 1024, 768}, {200, 100}), (ScreenPoint{-200, -100}));
}

TEST(TestTablePlacement, AStoredPositionIsUsedOnlyWhenRememberedAndComplete)
{
    const ScreenRect monitor{0, 0, 1000, 800};
    const ScreenSize window{200, 100};
    TTestTable slot;
    slot.Left = 10;
    slot.Top = 20;
    // With positions remembered, the stored 10, 20 wins. Without them, table 5 takes the centre:
    // (1000 − 200) / 2 = 400 and (800 − 100) / 2 = 350.
    EXPECT_EQ(testTableOpeningPosition(4, slot, true, monitor, window), (ScreenPoint{10, 20}));
    EXPECT_EQ(testTableOpeningPosition(4, slot, false, monitor, window), (ScreenPoint{400, 350}));

    // With only one coordinate stored, the window falls back to its grid place.
    slot.Top = kNoStoredPosition;
    EXPECT_EQ(testTableOpeningPosition(4, slot, true, monitor, window), (ScreenPoint{400, 350}));
    slot.Top = 20;
    // A Left of the smallest int also counts as not stored, so table 9 goes to its grid corner at
    // 1000 − 200 = 800 and 800 − 100 = 700.
    slot.Left = -2147483647 - 1;
    EXPECT_EQ(testTableOpeningPosition(8, slot, true, monitor, window), (ScreenPoint{800, 700}));
    EXPECT_EQ(testTableOpeningPosition(0, TTestTable{}, true, monitor, window), (ScreenPoint{0, 0}));
}

TEST(TestTablePlacement, MenuSquareSizes)
{
    // Menu items 0, 1 and 2 map to square sides of 50, 70 and 100. The reverse lookup gives −1 for
    // any size that is not one of these squares, unequal sides included.
    EXPECT_EQ(menuSquareSize(0), (TTableSize{50, 50}));
    EXPECT_EQ(menuSquareSize(1), (TTableSize{70, 70}));
    EXPECT_EQ(menuSquareSize(2), (TTableSize{100, 100}));
    EXPECT_EQ(menuSquareSizeItem({70, 70}), 1);
    EXPECT_EQ(menuSquareSizeItem({100, 100}), 2);
    EXPECT_EQ(menuSquareSizeItem({70, 100}), -1);
    EXPECT_EQ(menuSquareSizeItem({60, 60}), -1);
}

TEST(TestTablePlacement, CaptionLettersCentreOnTheirColumns)
{
    // Label_C 25 wide, each column's labels 13 wide, squares of 50.
    const CaptionLabelLefts lefts = captionLabelLefts(50, 25, {13, 13, 13});
    // The C label is centred on the boundary between columns 2 and 3, at 2 × 50 = 100.
    EXPECT_EQ(lefts.C, 88); // 100 - 12.5 = 87.5 rounds to the even 88
    // Column 1, centre 25: middle 25 - ceil(6.5) = 18; left 25 - 6.5 - 13 = 5.5 -> 6; right 31.5 -> 32.
    EXPECT_EQ(lefts.columns[0], (std::array<int, 3>{6, 18, 32}));
    // Column 4, centre 175: 155.5 -> 156, 168, 181.5 -> 182.
    EXPECT_EQ(lefts.columns[3], (std::array<int, 3>{156, 168, 182}));
    // Squares of 100 put column 2's centre at 150. With labels 12 wide, the middle label's left is
    // 150 − 6 = 144, the left label's is 150 − 6 − 12 = 132, and the right label's is 150 + 6 =
    // 156.
    EXPECT_EQ(captionLabelLefts(100, 24, {12, 12, 12}).columns[1], (std::array<int, 3>{132, 144, 156}));
}

} // namespace
} // namespace rampello
