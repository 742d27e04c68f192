#pragma once
// What the probe reads from the screens: the pointer, the pixel under it and an area around it.
// The window system's answer is used as it comes; a part of the desktop no screen shows is black.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>

namespace rampello::probe {

// A point of the desktop as the display's gamma interface knows it.
struct DevicePoint
{
    QPoint pixel;         // in device pixels
    int screenIndex = -1; // place of its screen in the window system's list, -1 when none
};

class ScreenSampler
{
public:
    virtual ~ScreenSampler() = default;
    // The pointer, in the window system's coordinates.
    virtual QPoint pointerPosition() = 0;
    // The colour of the pixel at `position`.
    virtual QRgb pixelAt(const QPoint& position) = 0;
    // The device pixel at `position` and its screen.
    virtual DevicePoint devicePoint(const QPoint& position) = 0;
    // A copy of the desktop's `area`, one image pixel per pixel of the area.
    virtual QImage grab(const QRect& area) = 0;
};

// The screens of the running application.
class QtScreenSampler final : public ScreenSampler
{
public:
    QPoint pointerPosition() override;
    QRgb pixelAt(const QPoint& position) override;
    DevicePoint devicePoint(const QPoint& position) override;
    QImage grab(const QRect& area) override;
};

} // namespace rampello::probe
