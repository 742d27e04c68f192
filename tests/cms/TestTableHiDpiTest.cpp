// The test tables on a screen of twice the pixel density (QT_SCALE_FACTOR=2): the window keeps its
// size in the screen's units, and its picture has one stripe row per device pixel row.

#include "cms/TTestImagePanel.h"
#include "cms/TestTableSet.h"
#include "cms/TestTableWindow.h"

#include "WidgetTestApplication.h"

#include <QMenu>

#include <gtest/gtest.h>

#include <cstdlib>

namespace rampello {
namespace {

QApplication& doubleDensityApplication()
{
    // Before the application object exists; each case runs in a process of its own.
    setenv("QT_SCALE_FACTOR", "2", 1);
    return test::widgetApplication();
}

TEST(TestTableOnDoubleDensity, EveryStripeRowIsOneDevicePixelRow)
{
    doubleDensityApplication();
    QWidget tool;
    QMenu menu;
    TTestTables windowSlots{};
    TestTableSet set(&tool, &menu, [&]() -> TTestTables& { return windowSlots; });
    TestTableWindow* window = set.openTable(0, TestTableOpening{0, {0, 0, 1024, 768}, {50, 50}, true, true});
    ASSERT_EQ(window->devicePixelRatioF(), 2.0);
    EXPECT_EQ(window->size(), QSize(200, 170));

    // The row upper_refined_from_above of the stripe table: X1 216, X2 243, G 230.
    ASSERT_TRUE(set.redraw(TestTableRequest{230, 255, 2.2, 5, TestChannel::Blue, false, {}}, ColorTable()));
    const QImage& canvas = window->TestImagePanel()->MyCanvasPanel()->Canvas();
    EXPECT_EQ(canvas.size(), QSize(400, 300)) << "squares of 100 device pixels";
    EXPECT_EQ(canvas.devicePixelRatio(), 2.0);

    const QImage shown = window->grab().toImage();
    ASSERT_EQ(shown.size(), QSize(400, 340));
    for (int y = 40; y < 340; ++y) {
        const int row = y - 40; // device row in the picture
        // Column 4: grey X2 / X1; the dotted first row of row 1 and last row of row 3 aside.
        if (row == 0 || row == 299)
            continue;
        ASSERT_EQ(shown.pixel(321, y), row % 2 == 0 ? qRgb(243, 243, 243) : qRgb(216, 216, 216))
            << "row " << row;
        // Column 2 of the blue layout: blue X1 / X2 with red and green at G.
        ASSERT_EQ(shown.pixel(121, y), row % 2 == 0 ? qRgb(230, 230, 243) : qRgb(230, 230, 216))
            << "row " << row;
    }
    // The dotted first row: grey G - ΔY on even device pixels.
    EXPECT_EQ(shown.pixel(300, 40), qRgb(225, 225, 225));
    EXPECT_EQ(shown.pixel(301, 40), qRgb(243, 243, 243));
}

} // namespace
} // namespace rampello
