#pragma once
// A stand-in colord (org.freedesktop.ColorManager) on a bus of the test's own, which the code
// under test takes for the system bus (DBUS_SYSTEM_BUS_ADDRESS): a device per output it is given,
// some whose default profile cannot be changed (as polkit refuses), one profile it knows by its
// file ("known.icc"), any other profile created on request. It answers on a thread of its own and
// records what it is asked, in order: "Method arguments...". Needs a QCoreApplication.

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QMap>
#include <QMutex>
#include <QStringList>
#include <QThread>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace rampello::test {

struct ColordCalls
{
    QMutex mutex;
    QStringList calls;
    void add(const QString& call)
    {
        const QMutexLocker lock(&mutex);
        calls << call;
    }
    QStringList take()
    {
        const QMutexLocker lock(&mutex);
        return std::exchange(calls, {});
    }
};

// A device of the stand-in: the output ("HDMI-1") colord finds it by, the last part of its object
// path ("hdmi"), and whether its default profile cannot be changed.
struct ColordDeviceEntry
{
    QString output;
    QString id;
    bool locked = false;
};

inline QString fileNameOf(const QString& path)
{
    return QString::fromStdString(std::filesystem::path(path.toStdString()).filename().string());
}

class ColordManager : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ColorManager")
public:
    ColordManager(ColordCalls& calls, std::vector<ColordDeviceEntry> devices)
        : m_calls(calls), m_devices(std::move(devices))
    {
    }

public slots:
    QDBusObjectPath FindDeviceByProperty(const QString& key, const QString& value)
    {
        m_calls.add("FindDeviceByProperty " + key + " " + value);
        for (const ColordDeviceEntry& device : m_devices)
            if (key == "XRANDR_name" && value == device.output)
                return QDBusObjectPath("/org/freedesktop/ColorManager/devices/" + device.id);
        sendErrorReply("org.freedesktop.ColorManager.NotFound", "device id '" + value + "' does not exist");
        return {};
    }
    QDBusObjectPath FindProfileByFilename(const QString& filename)
    {
        m_calls.add("FindProfileByFilename " + fileNameOf(filename));
        if (filename.endsWith("/known.icc"))
            return QDBusObjectPath("/org/freedesktop/ColorManager/profiles/known");
        sendErrorReply("org.freedesktop.ColorManager.NotFound", "profile filename '" + filename + "' does not exist");
        return {};
    }
    QDBusObjectPath CreateProfile(const QString& id, const QString& scope, const QMap<QString, QString>& properties)
    {
        m_calls.add("CreateProfile " + id.left(4) + " " + scope + " Filename=" + fileNameOf(properties.value("Filename")));
        return QDBusObjectPath("/org/freedesktop/ColorManager/profiles/new");
    }

private:
    ColordCalls& m_calls;
    std::vector<ColordDeviceEntry> m_devices;
};

class ColordDevice : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ColorManager.Device")
public:
    ColordDevice(ColordCalls& calls, ColordDeviceEntry entry) : m_calls(calls), m_entry(std::move(entry)) {}

public slots:
    void AddProfile(const QString& relation, const QDBusObjectPath& profile)
    {
        m_calls.add(m_entry.id + ".AddProfile " + relation + " " + profile.path().section('/', -1));
        if (profile.path().endsWith("/known"))
            sendErrorReply("org.freedesktop.ColorManager.Device.AlreadyExists", "profile already added");
    }
    void MakeProfileDefault(const QDBusObjectPath& profile)
    {
        m_calls.add(m_entry.id + ".MakeProfileDefault " + profile.path().section('/', -1));
        if (m_entry.locked)
            sendErrorReply("org.freedesktop.ColorManager.Device.NotAuthorized",
                           "failed to obtain org.freedesktop.color-manager.modify-device auth");
    }

private:
    ColordCalls& m_calls;
    ColordDeviceEntry m_entry;
};

class StandInColord
{
public:
    StandInColord(const std::string& busAddress, const std::vector<ColordDeviceEntry>& devices)
        : m_connectionName(QStringLiteral("stand-in colord")), m_manager(m_calls, devices)
    {
        qDBusRegisterMetaType<QMap<QString, QString>>();
        for (const ColordDeviceEntry& entry : devices)
            m_devices.push_back(std::make_unique<ColordDevice>(m_calls, entry));
        m_manager.moveToThread(&m_thread);
        for (const auto& device : m_devices)
            device->moveToThread(&m_thread);
        m_thread.start();
        QDBusConnection colord = QDBusConnection::connectToBus(QString::fromStdString(busAddress), m_connectionName);
        colord.registerService("org.freedesktop.ColorManager");
        colord.registerObject("/org/freedesktop/ColorManager", &m_manager, QDBusConnection::ExportAllSlots);
        for (std::size_t i = 0; i < devices.size(); ++i)
            colord.registerObject("/org/freedesktop/ColorManager/devices/" + devices[i].id, m_devices[i].get(),
                                  QDBusConnection::ExportAllSlots);
    }
    ~StandInColord()
    {
        QDBusConnection::disconnectFromBus(m_connectionName);
        m_thread.quit();
        m_thread.wait();
    }
    StandInColord(const StandInColord&) = delete;
    StandInColord& operator=(const StandInColord&) = delete;

    // What it was asked since the last call.
    QStringList takeCalls() { return m_calls.take(); }
    // colord leaves the bus.
    void leave() { QDBusConnection(m_connectionName).unregisterService("org.freedesktop.ColorManager"); }

private:
    QString m_connectionName;
    ColordCalls m_calls;
    QThread m_thread;
    ColordManager m_manager;
    std::vector<std::unique_ptr<ColordDevice>> m_devices;
};

} // namespace rampello::test
