#include "LutChart.h"

#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>

namespace rampello {

// The view is made with its chart: a view made without one makes a chart of its own, which
// setChart() would only let go of, never delete.
LutChart::LutChart(QWidget* parent) : QChartView(new QChart(), parent)
{
    QChart* chart = this->chart();
    chart->setBackgroundBrush(Qt::black);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(2, 4, 6, 2));
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);

    // Ticks every 64 points and at the quarters of the value range, and at both ends, each
    // labelled, so that the last point (255) and the largest value (65535) can be read.
    const auto labelledAxis = [chart](int last) {
        auto* axis = new QCategoryAxis(chart);
        axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        axis->setRange(0, last);
        // The label "0" sits on the end of a sliver of a category just left of the range.
        axis->setStartValue(-0.001);
        axis->append(QStringLiteral("0"), 0);
        for (int quarter = 1; quarter <= 4; ++quarter) {
            const int value = quarter == 4 ? last : (last + 1) / 4 * quarter;
            axis->append(QString::number(value), value);
        }
        return axis;
    };
    m_axisX = labelledAxis(255);
    m_axisY = labelledAxis(65535);
    const QColor labels(190, 190, 190);
    const QColor grid(60, 60, 60);
    for (QCategoryAxis* axis : {m_axisX, m_axisY}) {
        axis->setLabelsColor(labels);
        axis->setLinePenColor(QColor(120, 120, 120));
        axis->setGridLineColor(grid);
        QFont font = axis->labelsFont();
        font.setPointSizeF(7.5);
        axis->setLabelsFont(font);
    }
    chart->addAxis(m_axisX, Qt::AlignBottom);
    chart->addAxis(m_axisY, Qt::AlignLeft);

    const std::array<QString, 4> names{tr("Кр."), tr("Зел."), tr("Син."), tr("Ярк.")};
    static constexpr std::array<double, 4> kPenWidths{4.5, 3.0, 1.75, 1.0};
    const std::array<QColor, 4> colours{QColor(Qt::red), QColor(0, 255, 0), QColor(128, 128, 255),
                                        QColor(Qt::gray)};
    for (size_t i = 0; i < m_series.size(); ++i) {
        auto* series = new QLineSeries(chart);
        series->setName(names[i]);
        // Red widest at the bottom, blue thinnest on top: where curves coincide (after a reset all
        // three do) each still shows as a coloured edge of the one above it.
        QPen pen(colours[i]);
        pen.setWidthF(kPenWidths[i]);
        series->setPen(pen);
        chart->addSeries(series);
        series->attachAxis(m_axisX);
        series->attachAxis(m_axisY);
        m_series[i] = series;
    }

    setRenderHint(QPainter::Antialiasing);
    setBackgroundBrush(Qt::black);
    setFrameShape(QFrame::NoFrame);
}

void LutChart::setCurve(int series, const std::array<uint16_t, kRampPoints>& curve)
{
    QList<QPointF> points;
    points.reserve(kRampPoints);
    for (int i = 0; i < kRampPoints; ++i)
        points.append(QPointF(i, curve[size_t(i)]));
    m_series[size_t(series)]->replace(points);
}

void LutChart::setCurve(int series, const tramparray& ramp, Channel channel)
{
    std::array<uint16_t, kRampPoints> curve{};
    for (int i = 0; i < kRampPoints; ++i)
        curve[size_t(i)] = rampValue(ramp, channel, i);
    setCurve(series, curve);
}

void LutChart::clearCurves()
{
    for (QLineSeries* series : m_series)
        series->clear();
}

void LutChart::setSeriesVisible(int series, bool visible)
{
    m_series[size_t(series)]->setVisible(visible);
}

void LutChart::setAxesVisible(bool visible)
{
    m_axisX->setVisible(visible);
    m_axisY->setVisible(visible);
}

} // namespace rampello
