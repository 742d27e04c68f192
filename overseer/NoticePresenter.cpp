/*
 * Delivers a notice through the first channel that takes it: the tray balloon, else a desktop
 * notification over the session bus, else a line on standard error. Every channel gets the text as
 * balloonText shapes it. Each desktop notification replaces the previous one through the id kept
 * from the last reply.
 */
#include "NoticePresenter.h"

#include "Tray.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

#include <cstdio>

using rampello::Notice;
using rampello::NoticeKind;

namespace {

// Any kind that is not Information or Warning prints as error.
const char* kindName(NoticeKind kind)
{
    switch (kind) {
    case NoticeKind::Information:
        return "information";
    case NoticeKind::Warning:
        return "warning";
    case NoticeKind::Error:
        break;
    }
    return "error";
}

} // namespace

NoticePresenter::NoticePresenter(Tray* tray, QDBusConnection sessionBus, QObject* parent)
    : QObject(parent), m_tray(tray), m_bus(std::move(sessionBus))
{
}

void NoticePresenter::show(const Notice& notice)
{
    const QString text = QString::fromStdString(rampello::balloonText(notice.text));
    // A missing tray, or a false from showMessage, passes the notice on.
    if (m_tray &&
        m_tray->showMessage(QString::fromLatin1(rampello::kNoticeTitle), text, notice.kind, notice.timeoutMs))
        return;
    if (m_bus.isConnected())
        notifyDesktop(notice, text);
    else
        print(notice, text);
}

void NoticePresenter::notifyDesktop(const Notice& notice, const QString& text)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    const QString icon = notice.kind == NoticeKind::Information ? QStringLiteral("dialog-information")
                         : notice.kind == NoticeKind::Warning   ? QStringLiteral("dialog-warning")
                                                                : QStringLiteral("dialog-error");
    // Notification urgency byte: 1 is normal, 2 is critical, which only errors get.
    const uchar urgency = notice.kind == NoticeKind::Error ? 2 : 1;
    QVariantMap hints{{QStringLiteral("urgency"), QVariant::fromValue(urgency)}};
    // An expiry of 0 keeps the notification until the user closes it, as a balloon without time-out.
    call << QString::fromLatin1(rampello::kNoticeTitle) << m_lastNotification << icon
         << QString::fromLatin1(rampello::kNoticeTitle) << text << QStringList() << hints << notice.timeoutMs;
    // The call does not block; the watcher is a child of this object and is deleted once its reply
    // has been handled.
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    // Notice and text are captured by value because the reply comes after this call has returned.
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, notice, text](QDBusPendingCallWatcher* done) {
                // The returned id goes out as replaces_id with the next Notify, and 0 before the
                // first reply asks for a new notification; a failed call falls back to standard
                // error.
                const QDBusPendingReply<uint> reply = *done;
                if (reply.isError())
                    print(notice, text);
                else
                    m_lastNotification = reply.value();
                done->deleteLater();
            });
}

void NoticePresenter::print(const Notice& notice, const QString& text)
{
    std::fprintf(stderr, "%s (%s): %s\n", rampello::kNoticeTitle, kindName(notice.kind),
                 text.toUtf8().constData());
    std::fflush(stderr);
}
