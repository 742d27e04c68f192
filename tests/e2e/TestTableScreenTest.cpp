// A test-table window on a real X screen, read back from the screen itself (the root window's
// pixels, as the monitor shows them), not from the widget.

#include "ProgramRun.h"
#include "RowName.h"
#include "RunningProgram.h"
#include "XvfbServer.h"

#include <gtest/gtest.h>
// After GoogleTest: Xlib's macros (None) would break its headers.
#include "ScreenCapture.h"

namespace rampello {
namespace {

using test::captureWhen;
using test::grey;
using test::ScreenCapture;

using test::PrintTo;

struct ScreenCase
{
    const char* name;
    const char* scale; // QT_SCALE_FACTOR
    int ratio;         // device pixels per unit
};

class TestTableOnScreen : public testing::TestWithParam<ScreenCase>
{
};

TEST_P(TestTableOnScreen, StripeRowsAlternateBetweenX1AndX2OnEveryScreenRow)
{
    const ScreenCase& row = GetParam();
    test::XvfbServer server({{1024, 768}});
    // Point 230 at gamma 2.2 with the default zones: X1 216, X2 243 (row upper_refined_from_above
    // of the stripe table), G 230, ΔY 5. Red layout, squares of 50 at 100, 60.
    test::RunningProgram window(
        RAMPELLO_TEST_TABLE_WINDOW, {"100", "60", "50", "230", "2.2", "r"},
        {{"DISPLAY", server.display()}, {"QT_QPA_PLATFORM", "xcb"}, {"QT_SCALE_FACTOR", row.scale}});
    const int r = row.ratio;
    const int left = 100 * r;
    const int top = (60 + 20) * r; // the squares begin below the 20-unit caption row
    const int square = 50 * r;
    // Column 4 (grey X2 / X1 stripes), row 2.
    const int greyColumn = left + 3 * square;
    const auto capture = captureWhen(server.display(), [&](const ScreenCapture& screen) {
        return screen.at(greyColumn + 3, top + square) == grey(243) &&
               screen.at(greyColumn + 3, top + square + 1) == grey(216);
    });
    ASSERT_TRUE(capture) << "the table never showed: " << window.err();

    for (int y = 0; y < 3 * square; ++y) {
        SCOPED_TRACE(testing::Message() << "screen row " << top + y);
        const bool evenRow = y % 2 == 0;
        // Column 2: red X1 / X2 with green and blue at G, one screen row each.
        ASSERT_EQ(capture->at(left + square + 5, top + y), evenRow ? 0xf3e6e6u : 0xd8e6e6u);
        // Column 3: solid greys G - ΔY, G, G + ΔY.
        ASSERT_EQ(capture->at(left + 2 * square + 5, top + y), grey(225 + 5 * (y / square)));
        // Column 4: grey X2 / X1, the dotted first and last rows aside.
        if (y != 0 && y != 3 * square - 1) {
            ASSERT_EQ(capture->at(greyColumn + 5, top + y), evenRow ? grey(243) : grey(216));
        }
    }
    // The dotted first row of column 4: the reference grey G - ΔY on every other screen pixel.
    EXPECT_EQ(capture->at(greyColumn, top), grey(225));
    EXPECT_EQ(capture->at(greyColumn + 1, top), grey(243));
    EXPECT_EQ(capture->at(greyColumn + 2, top), grey(225));
    // The black caption row above, and nothing of the table left of it.
    EXPECT_EQ(capture->at(left + 2 * square - 1, top - 19 * r), 0u);
    EXPECT_NE(capture->at(left - 1, top + 5), 0xf3e6e6u);
}

INSTANTIATE_TEST_SUITE_P(Scales, TestTableOnScreen,
                         testing::Values(ScreenCase{"unscaled", "1", 1},
                                         ScreenCase{"double_density", "2", 2}),
                         test::RowName());

} // namespace
} // namespace rampello
