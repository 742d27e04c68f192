// A panel as far as Rampwarden's status notifier item sees it, for bench/rampwarden-all-day: owns
// org.kde.StatusNotifierWatcher on the session bus, says a host is there, and reads what a
// registered item offers (its properties and its menu) as a panel does when it shows the item.

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>

#include <cstdio>

namespace {

class Watcher : public QDBusVirtualObject
{
public:
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.member() == QLatin1String("Get")) {
            connection.send(message.createReply(QVariant::fromValue(QDBusVariant(true))));
            return true;
        }
        if (message.member() != QLatin1String("RegisterStatusNotifierItem"))
            return false;
        connection.send(message.createReply());
        const QString item = message.arguments().value(0).toString();
        connection.call(QDBusMessage::createMethodCall(item, QStringLiteral("/StatusNotifierItem"),
                                                       QStringLiteral("org.freedesktop.DBus.Properties"),
                                                       QStringLiteral("GetAll"))
                        << QStringLiteral("org.kde.StatusNotifierItem"));
        connection.call(QDBusMessage::createMethodCall(item, QStringLiteral("/MenuBar"),
                                                       QStringLiteral("com.canonical.dbusmenu"),
                                                       QStringLiteral("GetLayout"))
                        << 0 << -1 << QStringList());
        std::printf("shown: %s\n", qPrintable(item));
        std::fflush(stdout);
        return true;
    }
    QString introspect(const QString&) const override { return {}; }
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    Watcher watcher;
    if (!bus.registerVirtualObject(QStringLiteral("/StatusNotifierWatcher"), &watcher) ||
        !bus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher"))) {
        std::fprintf(stderr, "panel_host: no session bus, or the watcher's name is taken\n");
        return 1;
    }
    return QCoreApplication::exec();
}
