/*
 * Tests ChartGestures, which turns mouse presses, moves and releases into chart actions: moves
 * report the live rubber band or pan, and the release decides the action (zoom, reset, click or
 * menu). Only the button that started a gesture can end it.
 */
#include "correction/ChartGestures.h"

#include <gtest/gtest.h>

namespace rampello {
namespace {

using Button = ChartGestures::Button;
using Kind = ChartGestures::Kind;

// Dragging to the right zooms from the press point to the release point; dragging to the left of
// the start resets the zoom instead.
TEST(ChartGestures, LeftDragZoomsRightwardsAndResetsLeftwards)
{
    ChartGestures gestures;
    gestures.press(Button::Left, {10, 10}, {});
    EXPECT_EQ(gestures.move({50, 60}).kind, Kind::RubberBand);
    const auto zoom = gestures.release(Button::Left, {100, 80}, {});
    EXPECT_EQ(zoom.kind, Kind::Zoom);
    EXPECT_EQ(zoom.from.x, 10);
    EXPECT_EQ(zoom.to.x, 100);

    gestures.press(Button::Left, {100, 10}, {});
    EXPECT_EQ(gestures.release(Button::Left, {20, 80}, {}).kind, Kind::ResetZoom);
}

TEST(ChartGestures, LeftClickWithoutDragPicksAPoint)
{
    ChartGestures gestures;
    gestures.press(Button::Left, {40, 40}, {});
    // A one-pixel move in each direction is still small enough to count as a click.
    gestures.move({41, 39});
    const auto click = gestures.release(Button::Left, {41, 39}, {});
    EXPECT_EQ(click.kind, Kind::Click);
}

// A right press released without moving opens the smoothing menu. Once it moves, it pans, each
// move reports only its step since the last one, and the release gives no action.
TEST(ChartGestures, RightClickOpensTheMenuOnlyWithoutPanning)
{
    ChartGestures gestures;
    gestures.press(Button::Right, {30, 30}, {0, 0});
    EXPECT_EQ(gestures.release(Button::Right, {30, 30}, {0, 0}).kind, Kind::SmoothingMenu);

    gestures.press(Button::Right, {30, 30}, {0, 0});
    const auto pan = gestures.move({50, 20});
    EXPECT_EQ(pan.kind, Kind::Pan);
    EXPECT_EQ(pan.to.x - pan.from.x, 20);
    const auto second = gestures.move({55, 20});
    EXPECT_EQ(second.to.x - second.from.x, 5) << "each move pans by its own step";
    EXPECT_EQ(gestures.release(Button::Right, {55, 20}, {-12, 300}).kind, Kind::None);
}

TEST(ChartGestures, ASecondButtonDuringADragIsIgnored)
{
    ChartGestures gestures;
    gestures.press(Button::Left, {10, 10}, {});
    gestures.press(Button::Right, {20, 20}, {});
    EXPECT_EQ(gestures.release(Button::Right, {20, 20}, {}).kind, Kind::None);
    // The left drag still completes as a zoom despite the right button in between.
    EXPECT_EQ(gestures.release(Button::Left, {90, 90}, {}).kind, Kind::Zoom);
}

} // namespace
} // namespace rampello
