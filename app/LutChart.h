#pragma once
// The main window's graphs: the red, green, blue and brightness curves of one LUT on black, the
// point (0..255) across and the value (0..65535) up, both ranges fixed. Drawn with QPainter: the
// curves' lines are made once per change of a curve or of the size, never per paint.

#include "Ramp.h"

#include <QPolygonF>
#include <QStaticText>
#include <QWidget>
#include <array>
#include <span>
#include <vector>

namespace rampello {

class LutChart : public QWidget
{
    Q_OBJECT

public:
    // The curves, drawn in this order (the last on top): "Кр.", "Зел.", "Син.", "Ярк.".
    enum Series
    {
        Red = 0,
        Green = 1,
        Blue = 2,
        Brightness = 3
    };

    explicit LutChart(QWidget* parent = nullptr);

    // The curve gets the points (i, curve[i]) for i = 0..255.
    void setCurve(int series, const std::array<uint16_t, kRampPoints>& curve);
    // The points (i, value of `channel`) of `ramp`.
    void setCurve(int series, const tramparray& ramp, Channel channel);
    // All four curves emptied.
    void clearCurves();
    void setSeriesVisible(int series, bool visible);
    // Axes with their labels and the grid.
    void setAxesVisible(bool visible);

    // The values the curve shows (none when it was emptied).
    std::span<const uint16_t> curve(int series) const { return m_curves[size_t(series)]; }
    bool isSeriesVisible(int series) const { return m_visible[size_t(series)]; }
    bool axesVisible() const { return m_axesVisible; }
    // Where the curves are drawn: (0, 0) at the bottom left corner, (255, 65535) at the top right.
    QRectF plotArea() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct AxisLabel
    {
        int value = 0;
        QStaticText text;
    };

    void makeLabels() const;
    void makeLines() const;
    void curvesChanged();

    std::array<std::vector<uint16_t>, 4> m_curves;
    std::array<bool, 4> m_visible{true, true, true, true};
    bool m_axesVisible = true;
    // The labels are laid out when they are first drawn or measured: that takes the font's
    // glyphs at their size, which the window's first appearance need not wait for.
    mutable bool m_labelsValid = false;
    mutable QFont m_labelFont;
    mutable std::vector<AxisLabel> m_labelsX;
    mutable std::vector<AxisLabel> m_labelsY;
    mutable QSizeF m_widestLabelY;
    mutable QSizeF m_lastLabelX;
    // The curves in widget coordinates, made again when a curve or the plot area changes.
    mutable std::array<QPolygonF, 4> m_lines;
    mutable bool m_linesValid = false;
};

} // namespace rampello
