#include "OwnerScreens.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace rampello {

// Separate X screens are separate desktops whose coordinates overlap, so Qt cannot tell a new
// window's screen from its position: without being told, it makes the native window of a dialog or
// menu on the primary screen. A dialog then moves to its parent's screen while it shows, which on
// X means a new native window on the other screen's root, and that one is never painted nor placed;
// a menu just opens on the primary screen. So a window's screen is given before its native window
// is made: when it is constructed or reparented, and when the window it belongs to changes screen.

OwnerScreens::OwnerScreens(QApplication& application)
{
    application.installEventFilter(this);
}

void OwnerScreens::follow(QWidget& window)
{
    if (!window.isWindow() || window.windowType() == Qt::Desktop || window.isVisible())
        return;
    const QWidget* owner = window.parentWidget();
    if (!owner)
        return;
    // Given even when QWidget::screen() already names it: before the native window exists, that
    // answer comes from the parent, while the native window would still be made on the primary.
    if (QScreen* screen = owner->window()->screen())
        window.setScreen(screen);
}

bool OwnerScreens::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return false;
    auto& widget = *static_cast<QWidget*>(watched);
    switch (event->type()) {
    // Sent by QWidget's constructor: only QWidget's own part exists yet, which is all follow uses.
    case QEvent::Create:
    case QEvent::ParentChange:
        follow(widget);
        break;
    case QEvent::ScreenChangeInternal:
        if (widget.isWindow())
            for (QObject* child : widget.children())
                if (child->isWidgetType())
                    follow(*static_cast<QWidget*>(child));
        break;
    default:
        break;
    }
    return false;
}

} // namespace rampello
