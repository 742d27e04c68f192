/*
 * Reads the desktop through Qt's screens: the pointer comes from QCursor, one pixel from a 1×1
 * grab of the screen under it, and an area from grabs of every screen it overlaps, pasted onto a
 * black image. Desktop coordinates become a screen's own by subtracting that screen's top-left
 * corner, and a failed grab gives black.
 */
#include "ScreenSampler.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

namespace rampello::probe {
namespace {

QScreen* screenOf(const QPoint& position)
{
    // A point that lies on no screen falls back to the primary screen rather than giving null.
    QScreen* screen = QGuiApplication::screenAt(position);
    return screen ? screen : QGuiApplication::primaryScreen();
}

} // namespace

QPoint QtScreenSampler::pointerPosition()
{
    return QCursor::pos();
}

QRgb QtScreenSampler::pixelAt(const QPoint& position)
{
    QScreen* screen = screenOf(position);
    if (!screen)
        return qRgb(0, 0, 0);
    // With no window given, the coordinates are the screen's own.
    const QPoint local = position - screen->geometry().topLeft();
    const QImage pixel = screen->grabWindow(0, local.x(), local.y(), 1, 1).toImage();
    return pixel.isNull() ? qRgb(0, 0, 0) : pixel.pixel(0, 0);
}

DevicePoint QtScreenSampler::devicePoint(const QPoint& position)
{
    QScreen* screen = QGuiApplication::screenAt(position);
    // No screen: the point is handed back unscaled, and -1 marks it.
    if (!screen)
        return {position, -1};
    // A screen keeps its top-left corner when scaled; the pixels within it grow.
    const QPoint origin = screen->geometry().topLeft();
    // Example: a screen at (1920, 0) with ratio 2 turns (2000, 10) into (1920 + 80·2, 0 + 10·2) =
    // (2080, 20).
    const QPoint pixel = origin + (position - origin) * screen->devicePixelRatio();
    return {pixel, int(QGuiApplication::screens().indexOf(screen))};
}

QImage QtScreenSampler::grab(const QRect& area)
{
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    for (QScreen* screen : QGuiApplication::screens()) {
        // Each screen adds only its overlap with the area, so a gap between screens keeps the
        // fill.
        const QRect part = area.intersected(screen->geometry());
        if (part.isEmpty())
            continue;
        const QPoint local = part.topLeft() - screen->geometry().topLeft();
        const QPixmap pixels = screen->grabWindow(0, local.x(), local.y(), part.width(), part.height());
        // Placed relative to the area: a part at desktop (100, 50) in an area starting at (90, 40)
        // lands at image (10, 10).
        painter.drawPixmap(QRect(part.topLeft() - area.topLeft(), part.size()), pixels);
    }
    return image;
}

} // namespace rampello::probe
