/*
 * Shows an enlarged copy of the screen around the pointer in a frameless, always-on-top tool
 * window that never takes focus. repaintAround asks the geometry rules for the source rectangle,
 * grabs it through the ScreenSampler, scales it into the fixed 201-pixel image and draws the
 * cross-hair on it; paintEvent only frames and draws that image. The right-click menu lists the
 * zoom levels: choosing one emits zoomChosen, and markZoom checks the matching item once the
 * caller settles on a zoom.
 */
#include "MagnifierWindow.h"

#include "MagnifierGeometry.h"
#include "ScreenSampler.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>

namespace rampello::probe {

MagnifierWindow::MagnifierWindow(ScreenSampler& screen, QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus | Qt::WindowStaysOnTopHint),
      m_screen(screen), m_image(kImageSize, kImageSize, QImage::Format_RGB32), m_menu(new QMenu(this))
{
    setObjectName(QStringLiteral("MagnifierWindow"));
    setWindowTitle(QStringLiteral("Magnifier"));
    setAccessibleName(tr("Лупа"));
    setFixedSize(kWindowSize, kWindowSize);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The image starts black, so a paint before the first repaintAround shows a defined picture.
    m_image.fill(Qt::black);

    for (size_t i = 0; i < kZoomLevels.size(); ++i) {
        const double zoom = kZoomLevels[i];
        QAction* item = m_menu->addAction(tr("%1x").arg(zoom));
        item->setCheckable(true);
        // Each action captures its own level by value. The window never changes its zoom itself;
        // it only reports the choice.
        connect(item, &QAction::triggered, this, [this, zoom] { emit zoomChosen(zoom); });
        m_zoomItems[i] = item;
    }
    markZoom(kDefaultZoom);
}

MagnifierWindow::~MagnifierWindow() = default;

void MagnifierWindow::markZoom(double zoom)
{
    // For example, zoomLevelIndex(2) is 2, so only "2x" is checked; a zoom of 2.5 from the file
    // matches no level and clears every item.
    const auto marked = zoomLevelIndex(zoom);
    for (size_t i = 0; i < m_zoomItems.size(); ++i)
        m_zoomItems[i]->setChecked(marked == i);
}

void MagnifierWindow::repaintAround(const QPoint& pointer, double zoom)
{
    // At zoom 2 each side grows by nearest(201 / 2 / 2) = nearest(50.25) = 50, giving a 101 x 101
    // area that is scaled up to 201.
    const PixelRect source = magnifierSource(pointer.x(), pointer.y(), kImageSize, kImageSize, zoom);
    const QImage area = m_screen.grab(QRect(source.left, source.top, source.width, source.height));
    // Enlarged without smoothing, so every screen pixel stays a sharp square.
    m_image = area.scaled(kImageSize, kImageSize, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                  .convertToFormat(QImage::Format_RGB32);

    const CrossHair cross = crossHair(kImageSize, kImageSize);
    QPainter painter(&m_image);
    painter.setPen(QPen(Qt::black, 0));
    // Lines without their end points, as the cross-hair is defined.
    painter.drawLine(cross.left, cross.centreY, cross.right - 1, cross.centreY);
    painter.drawLine(cross.centreX, cross.top, cross.centreX, cross.bottom - 1);
    painter.end();
    m_image.setPixel(cross.centreX, cross.centreY, qRgb(255, 0, 0));
    update();
}

void MagnifierWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QPen(Qt::black, 0, Qt::DotLine));
    painter.drawRect(0, 0, width() - 1, height() - 1);
    // The image sits inside the one-pixel dotted frame at (1, 1), which is why kWindowSize adds
    // two.
    painter.drawImage(QRect(1, 1, kImageSize, kImageSize), m_image);
}

void MagnifierWindow::contextMenuEvent(QContextMenuEvent* event)
{
    m_menu->exec(event->globalPos());
}

} // namespace rampello::probe
