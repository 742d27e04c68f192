// The main window's graphs as drawn: each curve's pixels where its values put them, in its
// colour, and nothing of a curve that is hidden or emptied.

#include "LutChart.h"
#include "WidgetTestApplication.h"

#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

#include <functional>

namespace rampello {
namespace {

using Curve = std::array<uint16_t, kRampPoints>;

Curve rising()
{
    Curve curve{};
    for (int i = 0; i < kRampPoints; ++i)
        curve[size_t(i)] = uint16_t(i * 257);
    return curve;
}

Curve falling()
{
    Curve curve = rising();
    std::ranges::reverse(curve);
    return curve;
}

Curve level(uint16_t value)
{
    Curve curve{};
    curve.fill(value);
    return curve;
}

// The colour each curve is drawn in, allowing for the smoothing of its edges.
bool looksLike(int series, QColor c)
{
    const auto near = [](int a, int b) { return std::abs(a - b) < 16; };
    switch (series) {
    case LutChart::Red:
        return c.red() > 200 && c.green() < 80 && c.blue() < 80;
    case LutChart::Green:
        return c.green() > 200 && c.red() < 80 && c.blue() < 80;
    case LutChart::Blue:
        return c.blue() > 200 && c.red() > 80 && c.red() < 180 && near(c.red(), c.green());
    default: // brightness: mid grey
        return near(c.red(), c.green()) && near(c.green(), c.blue()) && c.red() > 90 && c.red() < 170;
    }
}

// Four curves that cross nowhere near the points the tests look at: red rises, green falls, blue
// and brightness stay level.
const std::array<Curve, 4> kCurves{rising(), falling(), level(30000), level(50000)};
constexpr std::array<int, 4> kLookedAt{30, 100, 160, 230};

class LutChartDrawing : public testing::Test
{
protected:
    void setAllCurves()
    {
        for (int series = 0; series < 4; ++series)
            chart.setCurve(series, kCurves[size_t(series)]);
    }
    QImage drawn()
    {
        chart.resize(size);
        return chart.grab().toImage();
    }
    // The point (point, value) in the image.
    QPoint at(const QImage& image, double point, double value) const
    {
        const QRectF plot = chart.plotArea();
        const double scale = image.devicePixelRatio();
        return QPointF((plot.left() + plot.width() * point / 255) * scale,
                       (plot.bottom() - plot.height() * value / 65535) * scale)
            .toPoint();
    }
    // Whether some pixel within a pixel of `where` has the curve's colour.
    static bool drawnNear(const QImage& image, QPoint where, int series)
    {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (looksLike(series, image.pixelColor(where + QPoint(dx, dy))))
                    return true;
        return false;
    }
    // Whether any pixel of the image has the curve's colour.
    static bool drawnAnywhere(const QImage& image, int series)
    {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (looksLike(series, image.pixelColor(x, y)))
                    return true;
        return false;
    }
    void expectCurvesWhereTheirValuesAre(const QImage& image, const std::array<bool, 4>& shown)
    {
        for (int series = 0; series < 4; ++series)
            for (int i : kLookedAt) {
                const double value = kCurves[size_t(series)][size_t(i)];
                EXPECT_EQ(drawnNear(image, at(image, i, value), series), shown[size_t(series)])
                    << "curve " << series << " at point " << i;
                // Well away from the curve: not its colour.
                const double away = value > 32768 ? value - 12000 : value + 12000;
                EXPECT_FALSE(drawnNear(image, at(image, i, away), series))
                    << "curve " << series << " at point " << i;
            }
    }

    QApplication& application = test::widgetApplication(); // before the widget
    LutChart chart;
    QSize size{320, 240};
};

TEST_F(LutChartDrawing, EachCurveIsDrawnInItsColourWhereItsValuesAre)
{
    setAllCurves();
    const QImage image = drawn();
    expectCurvesWhereTheirValuesAre(image, {true, true, true, true});
    EXPECT_EQ(image.pixelColor(at(image, 200, 10000)), QColor(Qt::black))
        << "the plot is black between curves";
    EXPECT_TRUE(drawnNear(image, at(image, 0, 0), LutChart::Red) ||
                drawnNear(image, at(image, 0, 0), LutChart::Blue))
        << "the ends are inside the plot";

    SCOPED_TRACE("larger, the curves follow");
    size = QSize(600, 450);
    expectCurvesWhereTheirValuesAre(drawn(), {true, true, true, true});
}

TEST_F(LutChartDrawing, AHiddenCurveIsNotDrawnAndComesBackWhenShown)
{
    setAllCurves();
    chart.setSeriesVisible(LutChart::Green, false);
    chart.setSeriesVisible(LutChart::Brightness, false);
    EXPECT_FALSE(chart.isSeriesVisible(LutChart::Green));
    QImage image = drawn();
    expectCurvesWhereTheirValuesAre(image, {true, false, true, false});
    EXPECT_FALSE(drawnAnywhere(image, LutChart::Green));

    chart.setSeriesVisible(LutChart::Green, true);
    image = drawn();
    expectCurvesWhereTheirValuesAre(image, {true, true, true, false});
}

TEST_F(LutChartDrawing, ClearedChartDrawsNoCurvesButKeepsItsAxes)
{
    setAllCurves();
    chart.clearCurves();
    for (int series = 0; series < 4; ++series)
        EXPECT_TRUE(chart.curve(series).empty());
    const QImage image = drawn();
    for (int series : {LutChart::Red, LutChart::Green, LutChart::Blue})
        EXPECT_FALSE(drawnAnywhere(image, series)) << series;
    EXPECT_FALSE(drawnNear(image, at(image, 100, 50000), LutChart::Brightness));
    // The axis line along the bottom is still there.
    const QColor axis = image.pixelColor(at(image, 100, 0));
    EXPECT_GT(axis.red(), 60);
    EXPECT_EQ(axis.red(), axis.blue());

    SCOPED_TRACE("a curve set again after the clearing shows");
    chart.setCurve(LutChart::Red, rising());
    EXPECT_TRUE(drawnNear(drawn(), at(drawn(), 100, 25700), LutChart::Red));
}

TEST_F(LutChartDrawing, WithoutAxesThePlotFillsTheChartWithoutLabelsOrGrid)
{
    setAllCurves();
    chart.setSeriesVisible(LutChart::Brightness, false); // grey, as the axes are
    // Labels, ticks, axis lines and the grid are the only grey pixels.
    const auto greyPixels = [](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                count += c.red() > 30 && c.red() == c.green() && c.green() == c.blue();
            }
        return count;
    };
    EXPECT_GT(greyPixels(drawn()), 500);
    const QRectF withAxes = chart.plotArea();

    chart.setAxesVisible(false);
    EXPECT_FALSE(chart.axesVisible());
    const QImage image = drawn();
    const QRectF bare = chart.plotArea();
    EXPECT_LT(bare.left(), withAxes.left() - 20) << "the labels' room goes to the plot";
    EXPECT_GT(bare.bottom(), withAxes.bottom() + 10);
    expectCurvesWhereTheirValuesAre(image, {true, true, true, false});
    EXPECT_EQ(greyPixels(image), 0);
}

} // namespace
} // namespace rampello
