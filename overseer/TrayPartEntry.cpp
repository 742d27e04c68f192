// The tray part: today's tray icon and menu on Qt Widgets, for trays that dock X windows.

#include "PngIcon.h"
#include "TrayPart.h"

#include <QApplication>
#include <QMenu>
#include <QSystemTrayIcon>

namespace {

QIcon iconFromResources(const QString& name)
{
    // arg(name, "%1") puts the name in %1 and a literal %1 in %2, so MAINICON yields
    // ":/icons/MAINICON-%1.png", passed on together with the six sizes.
    return pngIcon(QStringLiteral(":/icons/%1-%2.png").arg(name, QStringLiteral("%1")),
                   {16, 22, 24, 32, 48, 64});
}

QSystemTrayIcon::MessageIcon balloonIcon(rampello::NoticeKind kind)
{
    switch (kind) {
    case rampello::NoticeKind::Information:
        return QSystemTrayIcon::Information;
    case rampello::NoticeKind::Warning:
        return QSystemTrayIcon::Warning;
    case rampello::NoticeKind::Error:
        break;
    }
    // Error, and any value outside the listed enumerators, falls through to Critical.
    return QSystemTrayIcon::Critical;
}

class WidgetsTray final : public Tray
{
public:
    explicit WidgetsTray(const TrayTexts& texts)
        : m_texts(texts), m_watchingIcon(iconFromResources(QStringLiteral("MAINICON"))),
          m_pausedIcon(iconFromResources(QStringLiteral("MAINICONSTOP")))
    {
        QObject::connect(m_menu.addAction(texts.startRampello), &QAction::triggered,
                         [this] { onStartRampello(); });
        m_pauseAction = m_menu.addAction(texts.pause);
        QObject::connect(m_pauseAction, &QAction::triggered, [this] { onTogglePause(); });
        // The pause entry is the menu's default action, matching the plain-click toggle below.
        m_menu.setDefaultAction(m_pauseAction);
        m_menu.addSeparator();
        QObject::connect(m_menu.addAction(texts.exit), &QAction::triggered, [this] { onExit(); });

        m_icon.setIcon(m_watchingIcon);
        m_icon.setToolTip(texts.toolTip);
        m_icon.setContextMenu(&m_menu);
        QObject::connect(&m_icon, &QSystemTrayIcon::activated,
                         [this](QSystemTrayIcon::ActivationReason reason) {
                             // Only a plain click (Trigger) toggles the pause, as Activate does
                             // for the status notifier item.
                             if (reason == QSystemTrayIcon::Trigger)
                                 onTogglePause();
                         });
    }

    void show() override
    {
        // On X11 Qt docks the icon as soon as a tray is there, also one that comes up after us or
        // again after a restart: no polling for it.
        if (QSystemTrayIcon::isSystemTrayAvailable() ||
            QGuiApplication::platformName() == QLatin1String("xcb"))
            m_icon.show();
    }

    void hide() override { m_icon.hide(); }

    void setPaused(bool paused) override
    {
        m_icon.setIcon(paused ? m_pausedIcon : m_watchingIcon);
        m_pauseAction->setText(paused ? m_texts.resume : m_texts.pause);
    }

    bool showMessage(const QString& title, const QString& text, rampello::NoticeKind kind,
                     int timeoutMs) override
    {
        // Returns false when the icon is hidden, no tray is available or balloons are unsupported,
        // so the caller turns to the notification service.
        if (!m_icon.isVisible() || !QSystemTrayIcon::isSystemTrayAvailable() ||
            !QSystemTrayIcon::supportsMessages())
            return false;
        m_icon.showMessage(title, text, balloonIcon(kind), timeoutMs);
        return true;
    }

private:
    TrayTexts m_texts;
    QIcon m_watchingIcon;
    QIcon m_pausedIcon;
    QMenu m_menu;
    QAction* m_pauseAction = nullptr;
    QSystemTrayIcon m_icon;
};

QCoreApplication* widgetsApplication(int& argc, char** argv)
{
    auto* application = new QApplication(argc, argv);
    // Otherwise, closing the last window would end the event loop while the tray icon remains.
    QApplication::setQuitOnLastWindowClosed(false);
    return application;
}

int execWidgetsApplication()
{
    return QApplication::exec();
}

Tray* widgetsTray(const TrayTexts& texts)
{
    return new WidgetsTray(texts);
}

} // namespace

extern "C" __attribute__((visibility("default"))) const TrayPart* rampwarden_tray_part()
{
    // A static constexpr table, so the returned pointer stays valid while the library is loaded.
    // The function's name matches TrayPart::kEntry.
    static constexpr TrayPart part{widgetsApplication, execWidgetsApplication, widgetsTray};
    return &part;
}
