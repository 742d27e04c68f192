#include "LutChart.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace rampello {

namespace {

constexpr int kLastPoint = kRampPoints - 1;
constexpr int kLargestValue = 65535;
constexpr double kLabelPointSize = 7.5;
// Room around the plot area when the axes show: outside the labels, and between the axis, its
// ticks and its labels.
constexpr double kMarginLeft = 12;
constexpr double kMarginTop = 7;
constexpr double kMarginRight = 15;
constexpr double kMarginBottom = 15;
constexpr double kTick = 5;
constexpr double kLabelGap = 2;
// Without the axes the curves fill the chart but for a thin black edge.
constexpr QMargins kBareMargins(2, 4, 6, 2);

const QColor kLabelColour(190, 190, 190);
const QColor kAxisColour(120, 120, 120);
const QColor kGridColour(60, 60, 60);

// Red widest at the bottom, blue thinnest on top: where curves coincide (after a reset all three
// do) each still shows as a coloured edge of the one above it.
constexpr std::array<double, 4> kPenWidths{4.5, 3.0, 1.75, 1.0};
const std::array<QColor, 4> kCurveColours{QColor(Qt::red), QColor(0, 255, 0), QColor(128, 128, 255),
                                          QColor(Qt::gray)};

// Ticks and labels at both ends and the quarters between, so that the last point (255) and the
// largest value (65535) can be read.
std::array<int, 5> labelledValues(int last)
{
    std::array<int, 5> values{};
    for (int quarter = 1; quarter <= 4; ++quarter)
        values[size_t(quarter)] = quarter == 4 ? last : (last + 1) / 4 * quarter;
    return values;
}

} // namespace

LutChart::LutChart(QWidget* parent) : QWidget(parent)
{
    // Every pixel is painted black or drawn over: nothing behind needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize LutChart::sizeHint() const
{
    return QSize(256, 192);
}

QSize LutChart::minimumSizeHint() const
{
    // The labels of both axes and a little of the plot between them, measured in the widget's
    // own font (already in use by the window) scaled to the labels' size.
    const QFontMetricsF metrics(font());
    const double scale = kLabelPointSize / std::max(1.0, font().pointSizeF());
    const QSizeF label(metrics.horizontalAdvance(QStringLiteral("65535")) * scale, metrics.height() * scale);
    return QSize(int(kMarginLeft + label.width() + kLabelGap + kTick + 5 * label.width() + kMarginRight),
                 int(kMarginTop + 6 * label.height() + kTick + kLabelGap + kMarginBottom));
}

void LutChart::makeLabels() const
{
    m_labelFont = font();
    m_labelFont.setPointSizeF(kLabelPointSize);
    const auto labels = [this](int last) {
        std::vector<AxisLabel> made;
        for (int value : labelledValues(last)) {
            QStaticText text(QString::number(value));
            text.setTextFormat(Qt::PlainText);
            text.prepare(QTransform(), m_labelFont);
            made.push_back({value, text});
        }
        return made;
    };
    m_labelsX = labels(kLastPoint);
    m_labelsY = labels(kLargestValue);
    m_widestLabelY = {};
    for (const AxisLabel& label : m_labelsY)
        m_widestLabelY = m_widestLabelY.expandedTo(label.text.size());
    m_lastLabelX = m_labelsX.back().text.size();
    m_labelsValid = true;
}

QRectF LutChart::plotArea() const
{
    const QRectF whole(rect());
    if (!m_axesVisible)
        return whole.marginsRemoved(QMarginsF(kBareMargins));
    if (!m_labelsValid)
        makeLabels();
    const double labelHeight = m_widestLabelY.height();
    const QMarginsF margins(kMarginLeft + m_widestLabelY.width() + kLabelGap + kTick,
                            kMarginTop + labelHeight / 2,
                            std::max(kMarginRight, m_lastLabelX.width() / 2 + kMarginBottom / 3),
                            kMarginBottom + labelHeight + kLabelGap + kTick);
    return whole.marginsRemoved(margins);
}

void LutChart::makeLines() const
{
    const QRectF plot = plotArea();
    const double stepX = plot.width() / kLastPoint;
    const double stepY = plot.height() / kLargestValue;
    for (size_t series = 0; series < m_curves.size(); ++series) {
        const std::vector<uint16_t>& values = m_curves[series];
        QPolygonF& line = m_lines[series];
        line.resize(qsizetype(values.size()));
        for (size_t i = 0; i < values.size(); ++i)
            line[qsizetype(i)] = QPointF(plot.left() + double(i) * stepX, plot.bottom() - values[i] * stepY);
    }
    m_linesValid = true;
}

void LutChart::curvesChanged()
{
    m_linesValid = false;
    update();
}

void LutChart::setCurve(int series, const std::array<uint16_t, kRampPoints>& curve)
{
    std::vector<uint16_t>& values = m_curves[size_t(series)];
    if (std::ranges::equal(values, curve))
        return; // a reading that found the same LUT draws nothing again
    values.assign(curve.begin(), curve.end());
    curvesChanged();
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
    if (std::ranges::all_of(m_curves, [](const std::vector<uint16_t>& values) { return values.empty(); }))
        return;
    for (std::vector<uint16_t>& values : m_curves)
        values.clear();
    curvesChanged();
}

void LutChart::setSeriesVisible(int series, bool visible)
{
    if (m_visible[size_t(series)] == visible)
        return;
    m_visible[size_t(series)] = visible;
    update();
}

void LutChart::setAxesVisible(bool visible)
{
    if (m_axesVisible == visible)
        return;
    m_axesVisible = visible;
    curvesChanged(); // the plot area grows or shrinks
}

void LutChart::resizeEvent(QResizeEvent* event)
{
    m_linesValid = false;
    QWidget::resizeEvent(event);
}

void LutChart::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        m_labelsValid = false;
        m_linesValid = false;
        updateGeometry();
        update();
    }
    QWidget::changeEvent(event);
}

void LutChart::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const QRectF plot = plotArea(); // lays the labels out the first time

    if (m_axesVisible) {
        const auto xAt = [&plot](int point) { return plot.left() + plot.width() * point / kLastPoint; };
        const auto yAt = [&plot](int value) { return plot.bottom() - plot.height() * value / kLargestValue; };
        painter.setPen(kGridColour);
        for (const AxisLabel& label : m_labelsX)
            if (label.value > 0)
                painter.drawLine(QPointF(xAt(label.value), plot.top()),
                                 QPointF(xAt(label.value), plot.bottom()));
        for (const AxisLabel& label : m_labelsY)
            if (label.value > 0)
                painter.drawLine(QPointF(plot.left(), yAt(label.value)),
                                 QPointF(plot.right(), yAt(label.value)));

        painter.setPen(kAxisColour);
        painter.drawLine(plot.bottomLeft(), plot.topLeft());
        painter.drawLine(plot.bottomLeft(), plot.bottomRight());
        for (const AxisLabel& label : m_labelsX)
            painter.drawLine(QPointF(xAt(label.value), plot.bottom()),
                             QPointF(xAt(label.value), plot.bottom() + kTick));
        for (const AxisLabel& label : m_labelsY)
            painter.drawLine(QPointF(plot.left() - kTick, yAt(label.value)),
                             QPointF(plot.left(), yAt(label.value)));

        painter.setPen(kLabelColour);
        painter.setFont(m_labelFont);
        for (const AxisLabel& label : m_labelsX) {
            const QSizeF size = label.text.size();
            painter.drawStaticText(
                QPointF(xAt(label.value) - size.width() / 2, plot.bottom() + kTick + kLabelGap), label.text);
        }
        for (const AxisLabel& label : m_labelsY) {
            const QSizeF size = label.text.size();
            painter.drawStaticText(
                QPointF(plot.left() - kTick - kLabelGap - size.width(), yAt(label.value) - size.height() / 2),
                label.text);
        }
    }

    if (!m_linesValid)
        makeLines();
    painter.setRenderHint(QPainter::Antialiasing);
    for (size_t series = 0; series < m_lines.size(); ++series) {
        if (!m_visible[series] || m_lines[series].isEmpty())
            continue;
        QPen pen(kCurveColours[series]);
        pen.setWidthF(kPenWidths[series]);
        painter.setPen(pen);
        painter.drawPolyline(m_lines[series]);
    }
}

} // namespace rampello
