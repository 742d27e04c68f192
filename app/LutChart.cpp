#include "LutChart.h"

#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

namespace rampello {

LutChart::LutChart(QWidget* parent) : QChartView(parent)
{
    auto* chart = new QChart();
    chart->setBackgroundBrush(Qt::black);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(2, 4, 6, 2));
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);

    m_axisX = new QValueAxis(chart);
    m_axisY = new QValueAxis(chart);
    m_axisX->setRange(0, 255);
    m_axisY->setRange(0, 65535);
    // Ticks at the quarters of the value range and every 64 points, from 0.
    m_axisX->setTickType(QValueAxis::TicksDynamic);
    m_axisX->setTickAnchor(0);
    m_axisX->setTickInterval(64);
    m_axisY->setTickType(QValueAxis::TicksDynamic);
    m_axisY->setTickAnchor(0);
    m_axisY->setTickInterval(16384);
    m_axisX->setLabelFormat("%d");
    m_axisY->setLabelFormat("%d");
    const QColor labels(190, 190, 190);
    const QColor grid(60, 60, 60);
    for (QValueAxis* axis : {m_axisX, m_axisY}) {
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
    const std::array<QColor, 4> colours{QColor(Qt::red), QColor(0, 255, 0), QColor(128, 128, 255),
                                        QColor(Qt::gray)};
    for (size_t i = 0; i < m_series.size(); ++i) {
        auto* series = new QLineSeries(chart);
        series->setName(names[i]);
        QPen pen(colours[i]);
        pen.setWidthF(1.0);
        series->setPen(pen);
        chart->addSeries(series);
        series->attachAxis(m_axisX);
        series->attachAxis(m_axisY);
        m_series[i] = series;
    }

    setChart(chart);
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
