/*
 * Works as a small state machine over one held button. press records the button, the start
 * position and the axis minima. move reports a rubber band for the left button or a pan step for
 * the right. release picks the final action from the distance moved, or from whether the minima
 * changed.
 */
#include "correction/ChartGestures.h"

#include <cmath>

namespace rampello {

ChartGestures::Action ChartGestures::press(Button button, ChartPosition at, AxisMinima minima)
{
    // A second button pressed while one is held is ignored, and its release is refused below.
    if (m_held != Button::Other || button == Button::Other)
        return {};
    m_held = button;
    m_start = m_last = at;
    m_minima = minima;
    return {};
}

ChartGestures::Action ChartGestures::move(ChartPosition at)
{
    switch (m_held) {
    case Button::Left:
        return {Kind::RubberBand, m_start, at};
    case Button::Right: {
        // Each pan runs from the previous position rather than the start, so every move yields
        // only its own step.
        const Action pan{Kind::Pan, m_last, at};
        m_last = at;
        return pan;
    }
    case Button::Other:
        break;
    }
    return {};
}

ChartGestures::Action ChartGestures::release(Button button, ChartPosition at, AxisMinima minima)
{
    if (button != m_held || button == Button::Other)
        return {};
    m_held = Button::Other;
    if (button == Button::Right) {
        // Only a right click that moved nothing opens the menu.
        if (minima == m_minima)
            return {Kind::SmoothingMenu, m_start, at};
        return {};
    }
    const double dx = at.x - m_start.x;
    const double dy = at.y - m_start.y;
    // Example: released 2 px right and 1 px down of the press, this is a Click.
    if (std::abs(dx) < kClickSlop && std::abs(dy) < kClickSlop)
        return {Kind::Click, m_start, at};
    // Only the horizontal direction separates a zoom from a reset.
    if (dx > 0)
        return {Kind::Zoom, m_start, at};
    return {Kind::ResetZoom, m_start, at};
}

} // namespace rampello
