#pragma once
// What the mouse does on the correction tool's chart: a left drag from left to right zooms to
// its rectangle and from right to left resets the zoom, a left click picks a point, a right drag
// pans, and a right click that did not pan opens the smoothing menu. Fed with plain events, it
// answers with the action to take; the chart view carries them out.

namespace rampello {

struct ChartPosition
{
    double x = 0; // pixels in the chart view
    double y = 0;
};

// The minima of the bottom and left axes, which show whether a right drag panned.
struct AxisMinima
{
    double bottom = 0;
    double left = 0;
    bool operator==(const AxisMinima&) const = default;
};

class ChartGestures
{
public:
    enum class Button
    {
        Left,
        Right,
        Other
    };
    enum class Kind
    {
        None,
        Click,         // pick the point at `to`
        RubberBand,    // show the rectangle from `from` to `to` while the left button is held
        Zoom,          // zoom to the rectangle from `from` to `to`
        ResetZoom,     // back to the full axes
        Pan,           // move the view by `to` − `from`
        SmoothingMenu, // open the smoothing menu at `to`
    };
    struct Action
    {
        Kind kind = Kind::None;
        ChartPosition from;
        ChartPosition to;
    };

    // Moves shorter than this, in pixels, are clicks.
    static constexpr double kClickSlop = 3;

    Action press(Button button, ChartPosition at, AxisMinima minima);
    Action move(ChartPosition at);
    Action release(Button button, ChartPosition at, AxisMinima minima);

private:
    Button m_held = Button::Other;
    ChartPosition m_start;
    ChartPosition m_last;
    AxisMinima m_minima;
};

} // namespace rampello
