/*
 * Checks the rules that place windows. Default placements are centred on a monitor, with halves
 * rounded to even. A monitor is chosen by index. A stored main window is pulled back onto a
 * 1920x1080 primary screen.
 */
#include "WindowPlacementRules.h"

#include "RecordPrinters.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <climits>

namespace rampello {
namespace {

TEST(DefaultPlacements, CentreWithHalvesRoundedToEven)
{
    ScreenGeometry screens;
    screens.firstMonitor = {0, 0, 1921, 1081}; // 1421 / 2 = 710.5 -> 710; 725 / 2 = 362.5 -> 362
    // The main window is 500 by 356: (1921 - 500) / 2 = 710.5 goes to the even 710, and the right
    // edge is 710 + 500 = 1210.
    EXPECT_EQ(defaultMainWindowPlacement(screens), (WindowPlacement{ShowState::Normal, 710, 362, 1210, 718}));
    screens.firstMonitor = {0, 0, 1923, 1083}; // 711.5 -> 712; 363.5 -> 364
    EXPECT_EQ(defaultMainWindowPlacement(screens), (WindowPlacement{ShowState::Normal, 712, 364, 1212, 720}));
    screens.firstMonitor = {1920, 100, 1280, 1024}; // centred on a monitor that is not at the origin
    // The offsets add to the monitor's origin: 1920 + (1280 - 500) / 2 = 2310, and 100 + (1024 -
    // 356) / 2 = 434.
    EXPECT_EQ(defaultMainWindowPlacement(screens),
              (WindowPlacement{ShowState::Normal, 2310, 434, 2810, 790}));

    // The Cmm window is 500 by 540 and centred the same way: (1024 - 540) / 2 = 242. On the
    // 1081-high monitor, 270.5 rounds to the even 270.
    EXPECT_EQ(defaultCmmWindowPlacement({1920, 0, 1280, 1024}),
              (WindowPlacement{ShowState::Normal, 2310, 242, 2810, 782}));
    EXPECT_EQ(defaultCmmWindowPlacement({0, 0, 1921, 1081}),
              (WindowPlacement{ShowState::Normal, 710, 270, 1210, 810}));
    // The correction window is 500 square and keeps the monitor's top, 30.
    EXPECT_EQ(defaultCorrectionWindowPlacement({1920, 30, 1280, 1024}),
              (WindowPlacement{ShowState::Normal, 2126, 30, 2626, 530}));
}

TEST(DefaultPlacements, AMonitorThePlatformDoesNotListIsTheFirstOne)
{
    ScreenGeometry screens{
        {0, 0, 1920, 1080}, {0, 0, 1920, 1080}, {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}}};
    // Index 1 picks the second listed monitor. Indexes past the list or below zero fall back to
    // firstMonitor, whose left is 0.
    EXPECT_EQ(screens.monitor(1).left, 1920);
    EXPECT_EQ(screens.monitor(2).left, 0);
    EXPECT_EQ(screens.monitor(-1).left, 0);
}

struct StoredCase
{
    const char* name;
    WindowPlacement stored;
    WindowPlacement expected;
    friend std::ostream& operator<<(std::ostream& out, const StoredCase& row) { return out << row.name; }
};

class StoredMainWindow : public testing::TestWithParam<StoredCase>
{
};

TEST_P(StoredMainWindow, IsBroughtBackOntoThePrimaryScreen)
{
    EXPECT_EQ(placeOnPrimaryScreen(GetParam().stored, ScreenRect{0, 0, 1920, 1080}), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoredMainWindow,
    testing::Values(
        StoredCase{"on_screen_stays", {3, 100, 50, 600, 406}, {3, 100, 50, 600, 406}},
        StoredCase{"left_beyond_the_width_moves_to_0", {1, 5000, 100, 5600, 456}, {1, 0, 100, 600, 456}},
        StoredCase{"left_on_the_width_stays", {1, 1920, 100, 2420, 456}, {1, 1920, 100, 2420, 456}},
        StoredCase{"negative_left_moves_to_0", {1, -30, 100, 470, 456}, {1, 0, 100, 500, 456}},
        StoredCase{"top_beyond_the_height_moves_to_0", {1, 10, 2000, 510, 2356}, {1, 10, 0, 510, 356}},
        StoredCase{"negative_top_moves_to_0", {1, 10, -5, 510, 351}, {1, 10, 0, 510, 356}},
        StoredCase{"extremes_do_not_overflow",
                   {1, INT_MIN, INT_MIN, INT_MAX, INT_MAX},
                   {1, 0, 0, INT_MAX, INT_MAX}}),
    test::RowName());

} // namespace
} // namespace rampello
