#pragma once
// The main window's graphs: the red, green, blue and brightness curves of one LUT on black, the
// point (0..255) across and the value (0..65535) up, both ranges fixed.

#include "Ramp.h"

#include <QtCharts/QChartView>
#include <array>

class QLineSeries;
class QCategoryAxis;

namespace rampello {

class LutChart : public QChartView
{
    Q_OBJECT

public:
    // The series, in the order of their creation: "Кр.", "Зел.", "Син.", "Ярк.".
    enum Series
    {
        Red = 0,
        Green = 1,
        Blue = 2,
        Brightness = 3
    };

    explicit LutChart(QWidget* parent = nullptr);

    // The series gets the points (i, curve[i]) for i = 0..255.
    void setCurve(int series, const std::array<uint16_t, kRampPoints>& curve);
    // The points (i, value of `channel`) of `ramp`.
    void setCurve(int series, const tramparray& ramp, Channel channel);
    // All four series emptied.
    void clearCurves();
    void setSeriesVisible(int series, bool visible);
    // Axes with their labels and the grid.
    void setAxesVisible(bool visible);

    QLineSeries* series(int index) const { return m_series[size_t(index)]; }

private:
    std::array<QLineSeries*, 4> m_series{};
    QCategoryAxis* m_axisX = nullptr;
    QCategoryAxis* m_axisY = nullptr;
};

} // namespace rampello
