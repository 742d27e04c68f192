/*
 * Finds the path of the monitor's ICC profile in two ways, tried in order by findSystemProfile.
 * First it asks colord on the system D-Bus for the device whose XRANDR_name is the output, takes
 * the first path in that device's Profiles list and reads its Filename. Failing that, it reads the
 * _ICC_PROFILE atom of the X root window, checks that the bytes open as a Little CMS profile, and
 * writes them into the runtime folder under a name built from the atom's name and a hash of the
 * bytes. Every D-Bus call blocks for at most the given timeout, and every failure gives an empty
 * string rather than an error.
 */
#include "cms/SystemProfile.h"

#include "cms/LcmsHandles.h"

#include <QCryptographicHash>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <memory>

namespace rampello {
namespace {

const QString kColordService = QStringLiteral("org.freedesktop.ColorManager");

// One property of a colord object; an invalid variant when there is none or no answer in time.
QVariant colordProperty(QDBusConnection& bus, const QString& path, const QString& interface,
                        const QString& name, int timeoutMs)
{
    // Uses the standard Properties.Get call, which takes the interface name and then the property
    // name.
    QDBusMessage get =
        QDBusMessage::createMethodCall(kColordService, path, "org.freedesktop.DBus.Properties", "Get");
    get << interface << name;
    const QDBusMessage reply = bus.call(get, QDBus::Block, timeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    // Get answers with the value wrapped in a D-Bus variant. Unwrapping it gives the plain value,
    // or an invalid variant when the argument is not one.
    return reply.arguments().front().value<QDBusVariant>().variant();
}

// Lets the unique_ptr in atomProfile close the X connection on every return path.
struct DisplayCloser
{
    void operator()(Display* display) const { XCloseDisplay(display); }
};

} // namespace

std::string colordProfile(const std::string& outputName, int timeoutMs)
{
    // An empty output name can match no device, so the bus is not asked.
    if (outputName.empty())
        return {};
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return {};
    QDBusMessage find =
        QDBusMessage::createMethodCall(kColordService, "/org/freedesktop/ColorManager",
                                       "org.freedesktop.ColorManager", "FindDeviceByProperty");
    find << QStringLiteral("XRANDR_name") << QString::fromStdString(outputName);
    const QDBusMessage device = bus.call(find, QDBus::Block, timeoutMs);
    if (device.type() != QDBusMessage::ReplyMessage || device.arguments().isEmpty())
        return {};
    // FindDeviceByProperty answers with the object path of the matching device.
    const QString devicePath = device.arguments().front().value<QDBusObjectPath>().path();
    if (devicePath.isEmpty())
        return {};
    const QVariant profiles =
        colordProperty(bus, devicePath, "org.freedesktop.ColorManager.Device", "Profiles", timeoutMs);
    // The Profiles property may arrive as a raw D-Bus argument or already demarshalled into a list
    // of paths, so both forms are read. Only the first path in the list is used.
    QList<QDBusObjectPath> paths;
    if (profiles.canConvert<QDBusArgument>())
        profiles.value<QDBusArgument>() >> paths;
    else
        paths = profiles.value<QList<QDBusObjectPath>>();
    if (paths.isEmpty())
        return {};
    const QVariant file = colordProperty(bus, paths.front().path(), "org.freedesktop.ColorManager.Profile",
                                         "Filename", timeoutMs);
    // An invalid variant converts to an empty string, so a missing Filename gives "".
    return file.toString().toStdString();
}

std::string privateProfileFolder()
{
    // Qt gives an empty string when it cannot determine the runtime folder, and atomProfile then
    // writes nothing.
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).toStdString();
}

std::string atomProfile(int index, const std::string& folder, std::string* atomName)
{
    const std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
    if (!display || index < 0)
        return {};
    // For example, index 0 gives "_ICC_PROFILE" and index 2 gives "_ICC_PROFILE_2".
    const std::string name = index == 0 ? "_ICC_PROFILE" : "_ICC_PROFILE_" + std::to_string(index);
    if (atomName)
        *atomName = name;
    // With only_if_exists set, no atom is created. None means no client ever interned this name.
    const Atom atom = XInternAtom(display.get(), name.c_str(), True);
    if (atom == None)
        return {};
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    // Profiles of a few megabytes at most; a larger atom is not one.
    constexpr long kMostLongs = 16L * 1024 * 1024 / 4;
    // The length is counted in 32-bit units: 16 MiB / 4 = 4194304. Reading starts at offset 0, and
    // the property is not deleted.
    const int status =
        XGetWindowProperty(display.get(), DefaultRootWindow(display.get()), atom, 0, kMostLongs, False,
                           AnyPropertyType, &type, &format, &items, &left, &data);
    // The buffer X allocated is freed on every return below.
    const std::unique_ptr<unsigned char, int (*)(void*)> owned(data, XFree);
    // Rejects items other than 8-bit bytes, an empty atom, and bytes left unread, which means a
    // profile larger than the 16 MiB limit.
    if (status != Success || !data || format != 8 || left != 0 || items == 0)
        return {};
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(items));
    // Garbage in the atom is no profile: checked before anything is written.
    const LcmsProfile profile(cmsOpenProfileFromMem(bytes.constData(), cmsUInt32Number(bytes.size())));
    if (!profile || folder.empty())
        return {};
    // The first 16 hex digits of the SHA-256 hash name the file. The same bytes always give the
    // same name, so the comparison below can reuse a file that was already written.
    const QString hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(16);
    const QString path =
        QDir(QString::fromStdString(folder))
            .filePath(QStringLiteral("rampello-%1-%2.icc").arg(QString::fromStdString(name), hash));
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes)
        return path.toStdString();
    // QSaveFile writes to a temporary file and replaces the target only at commit, so a
    // half-written profile never appears under the path. The file is readable and writable by its
    // owner only.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!file.commit())
        return {};
    return path.toStdString();
}

SystemProfile findSystemProfile(const std::string& DeviceName, int index)
{
    SystemProfile found;
    // "screen0/HDMI-1" gives "HDMI-1". A name without a slash is used whole.
    const std::size_t slash = DeviceName.rfind('/');
    const std::string output = slash == std::string::npos ? DeviceName : DeviceName.substr(slash + 1);
    found.path = colordProfile(output);
    if (!found.path.empty()) {
        found.source = SystemProfile::Source::Colord;
        return found;
    }
    // atomProfile fills in the atom's name before it knows whether the atom holds a profile.
    found.path = atomProfile(index, privateProfileFolder(), &found.atom);
    found.source = found.path.empty() ? SystemProfile::Source::NotDefined : SystemProfile::Source::XAtom;
    // Clearing the name keeps atom set only when the source is XAtom.
    if (found.path.empty())
        found.atom.clear();
    return found;
}

} // namespace rampello
