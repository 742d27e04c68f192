// A dragged window sticks to the edges of the screen's work area.

#include "WindowSnapping.h"
#include "RowName.h"

#include <gtest/gtest.h>

namespace rampello::probe {
namespace {

using test::PrintTo;

// Window and expected rectangles are x, y, width, height, as is the work area passed in below.
struct SnapRow
{
    const char* name;
    PixelRect window;
    PixelRect expected;
};

class Snapping : public testing::TestWithParam<SnapRow>
{
};

TEST_P(Snapping, OnA1280By1000WorkArea)
{
    // The work area spans x 0 to 1280 and y 24 to 1024. A window edge within 10 pixels of a
    // work-area edge, on either side, is moved onto it. For example, 1070 + 203 = 1273 lies 7
    // short of 1280, so x becomes 1280 - 203 = 1077, and 910 + 110 = 1020 lies 4 short of 1024, so
    // y becomes 914.
    EXPECT_EQ(snappedToEdges(GetParam().window, {0, 24, 1280, 1000}), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Snapping,
    testing::Values(SnapRow{"far_from_edges_stays", {500, 400, 203, 110}, {500, 400, 203, 110}},
                    SnapRow{"near_left_and_top", {7, 30, 203, 110}, {0, 24, 203, 110}},
                    SnapRow{"ten_pixels_still_snap", {-10, 34, 203, 110}, {0, 24, 203, 110}},
                    SnapRow{"eleven_pixels_do_not", {11, 35, 203, 110}, {11, 35, 203, 110}},
                    SnapRow{"near_right_and_bottom", {1070, 910, 203, 110}, {1077, 914, 203, 110}},
                    SnapRow{"past_the_right_edge", {1080, 500, 203, 110}, {1077, 500, 203, 110}}),
    test::RowName());

} // namespace
} // namespace rampello::probe
