// The magnifier's zoom steps, source area and cross-hair.

#include "MagnifierGeometry.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace rampello::probe {
namespace {

using test::PrintTo;

// `in` and `out` are what zoomIn and zoomOut must give from `zoom`.
struct ZoomRow
{
    const char* name;
    double zoom;
    double in;
    double out;
};

class ZoomKeys : public testing::TestWithParam<ZoomRow>
{
};

TEST_P(ZoomKeys, StepThroughTheLevels)
{
    EXPECT_EQ(zoomIn(GetParam().zoom), GetParam().in);
    EXPECT_EQ(zoomOut(GetParam().zoom), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ZoomKeys,
    testing::Values(ZoomRow{"half", 0.5, 1, 0.5}, ZoomRow{"one", 1, 2, 0.5}, ZoomRow{"two", 2, 3, 1},
                    ZoomRow{"three", 3, 4, 2}, ZoomRow{"four", 4, 8, 3}, ZoomRow{"eight", 8, 16, 4},
                    ZoomRow{"sixteen", 16, 32, 8}, ZoomRow{"thirty_two_stays", 32, 32, 16},
                    ZoomRow{"five_from_the_file", 5, 6, 4}, ZoomRow{"near_four_rounds_to_four", 4.3, 8, 3},
                    ZoomRow{"large_steps_by_one", 40, 41, 39},
                    ZoomRow{"below_half_never_reaches_zero", 0.3, 1.3, 0.3}),
    test::RowName());

TEST(ZoomLevels, MarkExactlyTheLevelThatEqualsTheZoom)
{
    // The indices count the levels from 0.5 at 0 to 32 at 7. A zoom that is no level, such as 5,
    // has no index.
    EXPECT_EQ(zoomLevelIndex(2), 2u);
    EXPECT_EQ(zoomLevelIndex(0.5), 0u);
    EXPECT_EQ(zoomLevelIndex(32), 7u);
    EXPECT_EQ(zoomLevelIndex(8), 5u);
    EXPECT_EQ(zoomLevelIndex(5), std::nullopt);
    EXPECT_EQ(zoomLevelIndex(zoomOut(5)), 4u); // 4 is "4x"
}

TEST(ZoomLevels, TheFileCannotAskForAZoomTheMagnifierCannotScaleBy)
{
    // Zero, negatives, NaN and infinity fall back to kDefaultZoom. Any other positive value is
    // kept, even 0.25, which is below the smallest level.
    EXPECT_EQ(acceptedZoom(0), kDefaultZoom);
    EXPECT_EQ(acceptedZoom(-3), kDefaultZoom);
    EXPECT_EQ(acceptedZoom(std::nan("")), kDefaultZoom);
    EXPECT_EQ(acceptedZoom(std::numeric_limits<double>::infinity()), kDefaultZoom);
    EXPECT_EQ(acceptedZoom(5), 5);
    EXPECT_EQ(acceptedZoom(0.25), 0.25);
}

TEST(MagnifierSource, GrowsThePointersPixelByHalfTheImageOverTheZoom)
{
    // The half-side is the image side / 2 / zoom, rounded down, and the area is that half-side on
    // both sides of the pointer's pixel. For zoom 2: 201 / 2 / 2 = 50.25 → 50, so left 500 − 50 =
    // 450 and width 2 × 50 + 1 = 101. For 32: 3.14 → 3, so 497 and 7. For 0.5: 201, so 299 and
    // 403.
    EXPECT_EQ(magnifierSource(500, 400, 201, 201, 2), (PixelRect{450, 350, 101, 101}));
    EXPECT_EQ(magnifierSource(500, 400, 201, 201, 32), (PixelRect{497, 397, 7, 7}));
    EXPECT_EQ(magnifierSource(500, 400, 201, 201, 0.5), (PixelRect{299, 199, 403, 403}));
    // Areas may start at negative coordinates; the screen's grab fills the part outside with
    // black.
    EXPECT_EQ(magnifierSource(0, 0, 201, 201, 1), (PixelRect{-100, -100, 201, 201}));
    // 201 / 2 / 4 = 25.125 -> 25
    EXPECT_EQ(magnifierSource(10, 10, 201, 201, 4), (PixelRect{-15, -15, 51, 51}));
    // A tiny zoom asks for a huge area, never for an overflow.
    const PixelRect huge = magnifierSource(0, 0, 201, 201, 1e-300);
    // Only bounds are checked, since the exact width for 1e-300 is just "very large".
    EXPECT_GT(huge.width, 1000000);
    EXPECT_LT(huge.left, 0);
}

TEST(CrossHair, OfTheMagnifierImage)
{
    // The lines run from 50 to 151 through the centre (100, 100). PixlupeWindowTest checks that
    // pixel 151 itself is not drawn.
    EXPECT_EQ(crossHair(201, 201), (CrossHair{50, 151, 50, 151, 100, 100}));
}

} // namespace
} // namespace rampello::probe
