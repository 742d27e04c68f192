/*
 * Draws the tool's curves with QtCharts and turns mouse input into chart actions. Mouse events go
 * through ChartGestures. carryOut maps each Action to scene coordinates, then shows the rubber
 * band, zooms, pans, resets, picks a point or emits smoothingMenuRequested. setCurves keeps a copy
 * of R, G, B and X in m_values, so pick measures distances to the drawn points without reading the
 * series back. The axes are created before any series, because addLine attaches each new series to
 * them.
 */
#include "correction/CorrectionChartView.h"

#include <QGraphicsRectItem>
#include <QMouseEvent>
#include <cmath>

namespace rampello {
namespace {

constexpr QColor kGrey(128, 128, 128);
constexpr QColor kGridColour(32, 32, 32);
// This is the largest on-screen distance at which pick still takes a curve point.
constexpr double kPickTolerance = 6; // pixels

QList<QPointF> pointsOf(const IntCurve& curve)
{
    QList<QPointF> points;
    points.reserve(kRampPoints);
    // There is one point per LUT index, 0..255, with y as stored; during editing y may leave
    // 0..65535.
    for (int i = 0; i < kRampPoints; ++i)
        points.append(QPointF(i, curve[size_t(i)]));
    return points;
}

void setVertical(QLineSeries* line, int x)
{
    // The line spans the full Y range, from 0 to 65535, at index x.
    line->replace(QList<QPointF>{QPointF(x, 0), QPointF(x, 65535)});
}

ChartGestures::Button buttonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return ChartGestures::Button::Left;
    case Qt::RightButton:
        return ChartGestures::Button::Right;
    default:
        // Middle and extra buttons become Other, which ChartGestures ignores.
        return ChartGestures::Button::Other;
    }
}

} // namespace

// The view is made with its chart: a view made without one makes a chart of its own, which
// setChart() would only let go of, never delete.
CorrectionChartView::CorrectionChartView(QWidget* parent) : QChartView(new QChart(), parent)
{
    QChart* chart = this->chart();
    chart->setBackgroundBrush(Qt::black);
    chart->setPlotAreaBackgroundBrush(Qt::black);
    chart->setPlotAreaBackgroundVisible(true);
    chart->legend()->hide();
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->setBackgroundRoundness(0);
    // Animated zoom would move the axes after the gesture ended; every edit redraws at once.
    chart->setAnimationOptions(QChart::NoAnimation);
    setRenderHint(QPainter::Antialiasing, false);
    setRubberBand(QChartView::NoRubberBand);
    // The right button is left to the gestures. The smoothing menu opens only through
    // smoothingMenuRequested, after a right click that did not pan.
    setContextMenuPolicy(Qt::PreventContextMenu);
    // The caption above the chart, which is in the window's Tab order.
    setAccessibleName(tr("Графики LUT"));

    m_axisX = new QValueAxis;
    m_axisY = new QValueAxis;
    m_axisX->setRange(0, 255);
    m_axisY->setRange(0, 65535);
    m_axisX->setMinorTickCount(4);
    m_axisY->setMinorTickCount(4);
    m_axisX->setLabelFormat("%d");
    m_axisY->setLabelFormat("%d");
    for (QValueAxis* axis : {m_axisX, m_axisY}) {
        axis->setLabelsColor(Qt::white);
        axis->setLinePenColor(kGrey);
        QFont font = axis->labelsFont();
        font.setPointSizeF(7);
        axis->setLabelsFont(font);
    }
    m_axisY->setTickType(QValueAxis::TicksDynamic);
    m_axisY->setTickAnchor(0);
    // Y ticks fall every 16384 from 0, a quarter of the 16-bit range.
    m_axisY->setTickInterval(16384);
    chart->addAxis(m_axisX, Qt::AlignBottom);
    chart->addAxis(m_axisY, Qt::AlignLeft);

    m_reference = addLine(tr("Y=f(x)^γ"), kGrey, Qt::DotLine);
    const QColor colours[] = {Qt::red, QColor(0, 255, 0), QColor(128, 128, 255)};
    const QString titles[] = {tr("Красн."), tr("Зелён."), tr("Синий")};
    // Index c of m_dotted and m_solid is red, green or blue as CurveTag c. m_solid[3] is
    // brightness, and pick relies on this when it turns c into a CurveTag.
    for (size_t c = 0; c < 3; ++c)
        m_dotted[c] = addLine(titles[c], colours[c], Qt::DotLine);
    for (size_t c = 0; c < 3; ++c)
        m_solid[c] = addLine(titles[c], colours[c], Qt::SolidLine);
    m_solid[3] = addLine(tr("Яркость"), kGrey, Qt::SolidLine);
    m_point = addLine(tr("Точка"), kGrey, Qt::SolidLine);
    m_leftShoulder = addLine(tr("Л.плечо"), QColor(96, 96, 96), Qt::SolidLine);
    m_rightShoulder = addLine(tr("П.плечо"), QColor(96, 96, 96), Qt::SolidLine);
    m_leftNarrow = addLine(tr("Л.виз.плечо"), QColor(64, 64, 64), Qt::DashLine);
    m_rightNarrow = addLine(tr("П.виз.плечо"), QColor(64, 64, 64), Qt::DashLine);
    // The constructor sets the initial grid and labels through the same setters used for later
    // toggles.
    setGrid(true);
    setFrequentLabels(false);

    m_band = new QGraphicsRectItem;
    m_band->setPen(QPen(Qt::white, 1, Qt::DashLine));
    m_band->setZValue(1000);
    m_band->hide();
    // The band lives in the view's scene, not in a series, so carryOut places it in scene
    // coordinates.
    scene()->addItem(m_band);

    setToolTip(tr("Через контекстное меню поля графиков<br><br>доступно несколько видов их сглаживания."));
}

QLineSeries* CorrectionChartView::addLine(const QString& title, const QColor& colour, Qt::PenStyle style)
{
    auto* line = new QLineSeries;
    line->setName(title);
    QPen pen(colour);
    pen.setStyle(style);
    pen.setWidth(1);
    line->setPen(pen);
    chart()->addSeries(line);
    line->attachAxis(m_axisX);
    line->attachAxis(m_axisY);
    return line;
}

void CorrectionChartView::setCurves(const Coordin& series, const Coordin& temp)
{
    // This copy serves pick, which needs the values behind the four solid lines.
    m_values = {series.R, series.G, series.B, series.X};
    for (size_t c = 0; c < 4; ++c)
        m_solid[c]->replace(pointsOf(m_values[c]));
    // Only the three colour channels have a dotted curve; there is none for brightness.
    const IntCurve* narrowed[] = {&temp.R, &temp.G, &temp.B};
    for (size_t c = 0; c < 3; ++c)
        m_dotted[c]->replace(pointsOf(*narrowed[c]));
}

void CorrectionChartView::setReference(const IntCurve& curve)
{
    m_reference->replace(pointsOf(curve));
}

void CorrectionChartView::setMarks(int point, const ShoulderWidths& widths)
{
    setVertical(m_point, point);
    // Marks are not clamped. Example: point 10 with l_diap 32 puts the left shoulder at −22,
    // outside the X range.
    setVertical(m_leftShoulder, point - widths.l_diap);
    setVertical(m_rightShoulder, point + widths.r_diap);
    setVertical(m_leftNarrow, point - widths.l_diap_temp);
    setVertical(m_rightNarrow, point + widths.r_diap_temp);
}

void CorrectionChartView::setLinesVisible(Lines lines, bool visible)
{
    switch (lines) {
    case Lines::Red:
    case Lines::Green:
    case Lines::Blue:
    case Lines::Brightness:
        // Red to Brightness are used directly as indices into m_solid.
        m_solid[size_t(lines)]->setVisible(visible);
        break;
    case Lines::Gamma:
        m_reference->setVisible(visible);
        break;
    case Lines::Parts:
        for (QLineSeries* line : {m_point, m_leftShoulder, m_rightShoulder})
            line->setVisible(visible);
        break;
    case Lines::Narrow:
        for (QLineSeries* line : m_dotted)
            line->setVisible(visible);
        m_leftNarrow->setVisible(visible);
        m_rightNarrow->setVisible(visible);
        break;
    }
}

void CorrectionChartView::setGrid(bool on)
{
    for (QValueAxis* axis : {m_axisX, m_axisY}) {
        // With the grid off, its colour is also set to black, the plot background.
        axis->setGridLineColor(on ? kGridColour : Qt::black);
        axis->setMinorGridLineColor(on ? kGridColour : Qt::black);
        axis->setGridLineVisible(on);
        // Minor grid lines are drawn only on the X axis.
        axis->setMinorGridLineVisible(on && axis == m_axisX);
    }
}

void CorrectionChartView::setFrequentLabels(bool frequent)
{
    // Dense labels: every 32 points; otherwise every 64 (narrower spacing overlaps at this width).
    m_axisX->setTickType(QValueAxis::TicksDynamic);
    m_axisX->setTickAnchor(0);
    // Example: over 0..255, an interval of 64 labels 0, 64, 128 and 192, while 32 labels eight
    // points, 0 through 224.
    m_axisX->setTickInterval(frequent ? 32 : 64);
}

void CorrectionChartView::resetZoom()
{
    m_axisX->setRange(0, 255);
    m_axisY->setRange(0, 65535);
}

void CorrectionChartView::setAxes(int bottomMin, int bottomMax, int leftMin, int leftMax)
{
    // An empty or reversed range falls back to the full axis. setAxes(10, 10, …) shows X as
    // 0..255.
    if (bottomMax > bottomMin)
        m_axisX->setRange(bottomMin, bottomMax);
    else
        m_axisX->setRange(0, 255);
    if (leftMax > leftMin)
        m_axisY->setRange(leftMin, leftMax);
    else
        m_axisY->setRange(0, 65535);
}

AxisMinima CorrectionChartView::minima() const
{
    return {m_axisX->min(), m_axisY->min()};
}

void CorrectionChartView::mousePressEvent(QMouseEvent* event)
{
    carryOut(m_gestures.press(buttonOf(event->button()), {event->position().x(), event->position().y()},
                              minima()));
    // The base QChartView handlers are not called, so its own rubber band and scrolling take no
    // part in mouse handling.
    event->accept();
}

void CorrectionChartView::mouseMoveEvent(QMouseEvent* event)
{
    carryOut(m_gestures.move({event->position().x(), event->position().y()}));
    event->accept();
}

void CorrectionChartView::mouseReleaseEvent(QMouseEvent* event)
{
    carryOut(m_gestures.release(buttonOf(event->button()), {event->position().x(), event->position().y()},
                                minima()));
    event->accept();
}

void CorrectionChartView::carryOut(const ChartGestures::Action& action)
{
    using Kind = ChartGestures::Kind;
    // Gesture positions are truncated to whole pixels before being mapped into the scene.
    const QPointF from = mapToScene(QPoint(int(action.from.x), int(action.from.y)));
    const QPointF to = mapToScene(QPoint(int(action.to.x), int(action.to.y)));
    // Every action except RubberBand hides the band, so a release removes the rectangle before
    // zooming.
    if (action.kind != Kind::RubberBand)
        m_band->hide();
    switch (action.kind) {
    case Kind::None:
        break;
    case Kind::RubberBand:
        m_band->setRect(QRectF(from, to).normalized());
        m_band->show();
        break;
    case Kind::Click:
        pick(to);
        break;
    case Kind::Zoom: {
        const QRectF area = QRectF(from, to).normalized().intersected(chart()->plotArea());
        // The rectangle is clipped to the plot area. A sliver 1 px wide or high, or one outside
        // the plot, does not zoom.
        if (area.width() > 1 && area.height() > 1)
            chart()->zoomIn(area);
        break;
    }
    case Kind::ResetZoom:
        resetZoom();
        break;
    case Kind::Pan:
        // The X and Y differences run in opposite orders because scene y grows downward while
        // chart values grow upward.
        chart()->scroll(from.x() - to.x(), to.y() - from.y());
        break;
    case Kind::SmoothingMenu:
        // The smoothing menu arrives with the splines; this is where it opens.
        emit smoothingMenuRequested(mapToGlobal(QPoint(int(action.to.x), int(action.to.y))));
        break;
    }
}

void CorrectionChartView::pick(QPointF at)
{
    const QPointF value = chart()->mapToValue(at);
    // Only indices within 2 of the nearest LUT index are tried: centre 0 tries 0..2, and centre
    // 255 tries 253..255.
    const int centre = int(std::lround(value.x()));
    std::optional<std::pair<CurveTag, int>> best;
    double bestDistance = kPickTolerance;
    for (size_t c = 0; c < 4; ++c) {
        if (!m_solid[c]->isVisible())
            continue;
        for (int i = std::max(0, centre - 2); i <= std::min(LUTdepth, centre + 2); ++i) {
            const QPointF onScreen = chart()->mapToPosition(QPointF(i, m_values[c][size_t(i)]));
            const double distance = std::hypot(onScreen.x() - at.x(), onScreen.y() - at.y());
            // The comparison is <=, so on a tie the later curve (in R, G, B, X order) or the
            // higher index wins.
            if (distance <= bestDistance) {
                bestDistance = distance;
                best = {CurveTag(c), i};
            }
        }
    }
    // When nothing lies within kPickTolerance, no signal is sent.
    if (best)
        emit pointPicked(best->first, best->second);
}

} // namespace rampello
