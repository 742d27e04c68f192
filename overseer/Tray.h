#pragma once
// Rampwarden's icon in the panel and its menu, whichever way the desktop shows them: as a status
// notifier item on the session bus (StatusNotifierTray), or, where the desktop has no status
// notifier watcher and its tray docks X windows, by Qt Widgets in the tray part (TrayPart.h).

#include "Notice.h"

#include <QString>

#include <functional>

// The menu's and the icon's texts, in the user's language.
struct TrayTexts
{
    QString startRampello;
    QString pause;
    QString resume;
    QString exit;
    QString toolTip;
};

class Tray
{
public:
    Tray() = default;
    virtual ~Tray() = default;
    Tray(const Tray&) = delete;
    Tray& operator=(const Tray&) = delete;

    // The menu's entries, in its order; a click on the icon toggles the pause as the pause entry
    // does. Called from the event loop, never from within a call of the Tray.
    std::function<void()> onStartRampello;
    std::function<void()> onTogglePause;
    std::function<void()> onExit;

    // Puts the icon in the panel (again, whenever the panel comes back), or takes it away.
    virtual void show() = 0;
    virtual void hide() = 0;
    // The icon and the pause entry's text follow the state.
    virtual void setPaused(bool paused) = 0;
    // A notice as a balloon of the icon; false where the icon cannot show one (the caller then
    // asks the desktop's notification service).
    virtual bool showMessage(const QString& title, const QString& text, rampello::NoticeKind kind,
                             int timeoutMs) = 0;
};
