#pragma once
// The frame a window manager has put around a shown top-level window.

#include <QMargins>

class QWidget;

namespace rampello {

// The frame's widths around `window`'s inside. On X11 they are read from the window manager's
// _NET_FRAME_EXTENTS as they are now; elsewhere, or without that property, from Qt.
QMargins windowFrame(const QWidget& window);

} // namespace rampello
