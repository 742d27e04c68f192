#pragma once
// Keeps every dialog, message box, menu and popup of a window on that window's screen, also where
// each monitor is an X screen of its own.

#include <QObject>

class QApplication;
class QWidget;

namespace rampello {

class OwnerScreens : public QObject
{
public:
    // Watches every widget of `application` for as long as the returned object lives.
    explicit OwnerScreens(QApplication& application);

    // Puts the window `window` on the screen of the window it belongs to, when it belongs to one:
    // before its native window exists, or while it is hidden.
    static void follow(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace rampello
