#pragma once
// The chart of the correction window: the working curves as solid lines, the narrowed preview
// as dotted lines, the reference curve of the LUT gamma, and the marks of the current point and
// its shoulders. Mouse gestures follow ChartGestures; a click on a solid line picks its point.

#include "correction/ChartGestures.h"
#include "correction/CurveModel.h"

#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>
#include <array>
#include <optional>

namespace rampello {

class CorrectionChartView : public QChartView
{
    Q_OBJECT

public:
    // The lines switched by the chart's check boxes.
    enum class Lines
    {
        Red,
        Green,
        Blue,
        Brightness,
        Gamma,  // "γ": the reference curve
        Parts,  // "Пл.": the point and its shoulders
        Narrow, // "Суж.": the dotted lines and the narrowed shoulders
    };

    explicit CorrectionChartView(QWidget* parent = nullptr);

    void setCurves(const Coordin& series, const Coordin& temp);
    void setReference(const IntCurve& curve);
    void setMarks(int point, const ShoulderWidths& widths);
    void setLinesVisible(Lines lines, bool visible);
    void setGrid(bool on);
    void setFrequentLabels(bool frequent);
    void resetZoom();
    // Shows points bottomMin..bottomMax and values leftMin..leftMax. An axis whose range is
    // empty (max not above min) shows its full range instead, so the chart never collapses.
    void setAxes(int bottomMin, int bottomMax, int leftMin, int leftMax);

    // The minima of the axes (what a pan changes).
    AxisMinima minima() const;

    // A thin line of the chart on both of its axes; the chart owns it.
    QLineSeries* addLine(const QString& title, const QColor& colour, Qt::PenStyle style);

signals:
    // A click on a point of a solid red, green, blue or brightness line.
    void pointPicked(CurveTag tag, int point);
    // A right click that did not pan: where the smoothing menu opens (global position).
    void smoothingMenuRequested(QPoint globalPosition);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void carryOut(const ChartGestures::Action& action);
    void pick(QPointF at);

    QValueAxis* m_axisX;
    QValueAxis* m_axisY;
    std::array<QLineSeries*, 4> m_solid{};  // red, green, blue, brightness
    std::array<QLineSeries*, 3> m_dotted{}; // narrowed red, green, blue
    QLineSeries* m_reference = nullptr;
    QLineSeries* m_point = nullptr;
    QLineSeries* m_leftShoulder = nullptr;
    QLineSeries* m_rightShoulder = nullptr;
    QLineSeries* m_leftNarrow = nullptr;
    QLineSeries* m_rightNarrow = nullptr;
    std::array<IntCurve, 4> m_values{}; // what the solid lines show, for picking
    ChartGestures m_gestures;
    QGraphicsRectItem* m_band = nullptr;
};

} // namespace rampello
