/*
 * Asks colord over the system bus to make a profile file a monitor's default calibration. The
 * steps are: find the device by its RandR output name, find or create the profile object, add it
 * to the device, and make it the default. Every call blocks for at most timeoutMs. Each failing
 * step returns at once: refused() maps it to NoColord when the bus reports colord missing,
 * otherwise to Refused with colord's error text. Only the device lookup can yield NoDevice.
 */
#include "cms/ColordCalibration.h"

#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QFile>
#include <QMap>

namespace rampello {
namespace {

const QString kService = QStringLiteral("org.freedesktop.ColorManager");
const QString kManagerPath = QStringLiteral("/org/freedesktop/ColorManager");
const QString kManager = QStringLiteral("org.freedesktop.ColorManager");
const QString kDevice = QStringLiteral("org.freedesktop.ColorManager.Device");

using Properties = QMap<QString, QString>;

// These D-Bus errors mean nobody is answering for colord, as opposed to colord rejecting the
// request. Callers use this to tell NoColord apart from Refused or NoDevice.
bool absent(const QDBusMessage& reply)
{
    const QString name = reply.errorName();
    return name == "org.freedesktop.DBus.Error.ServiceUnknown" || name == "org.freedesktop.DBus.Error.NoReply" ||
           name == "org.freedesktop.DBus.Error.NameHasNoOwner" || name == "org.freedesktop.DBus.Error.Disconnected";
}

ColordOutcome refused(const QDBusMessage& reply)
{
    if (absent(reply))
        return {ColordOutcome::Status::NoColord, reply.errorMessage().toStdString()};
    return {ColordOutcome::Status::Refused, (reply.errorName() + ": " + reply.errorMessage()).toStdString()};
}

// Returns a default-constructed path when the reply carries no arguments.
QDBusObjectPath pathOf(const QDBusMessage& reply)
{
    return reply.arguments().isEmpty() ? QDBusObjectPath() : reply.arguments().front().value<QDBusObjectPath>();
}

// colord names a profile by its content: "icc-" and the file's MD5, as its own importer does.
QString profileId(const QString& path)
{
    QFile file(path);
    // When the file cannot be read, the id falls back to the MD5 of the path's UTF-8 text, so an
    // id is still produced.
    if (!file.open(QIODevice::ReadOnly))
        return "icc-" + QString::fromLatin1(QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Md5).toHex());
    QCryptographicHash hash(QCryptographicHash::Md5);
    hash.addData(&file);
    return "icc-" + QString::fromLatin1(hash.result().toHex());
}

} // namespace

ColordOutcome makeColordCalibration(const std::string& outputName, const std::string& profilePath, int timeoutMs)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return {ColordOutcome::Status::NoColord, {}};
    // Registers the string map so it can be marshalled as the a{ss} properties argument of
    // CreateProfile below.
    qDBusRegisterMetaType<Properties>();
    const auto call = [&](const QString& path, const QString& interface, const QString& method,
                          const QVariantList& arguments) {
        QDBusMessage message = QDBusMessage::createMethodCall(kService, path, interface, method);
        message.setArguments(arguments);
        // QDBus::Block waits for the reply without running the event loop, so each call can hold
        // the calling thread for up to timeoutMs.
        return bus.call(message, QDBus::Block, timeoutMs);
    };

    const QDBusMessage device =
        call(kManagerPath, kManager, "FindDeviceByProperty", {QStringLiteral("XRANDR_name"), QString::fromStdString(outputName)});
    // Any error other than colord's absence, for example no device with this XRANDR_name property,
    // is reported as NoDevice with colord's message.
    if (device.type() != QDBusMessage::ReplyMessage) {
        if (absent(device))
            return refused(device);
        return {ColordOutcome::Status::NoDevice, device.errorMessage().toStdString()};
    }
    const QString devicePath = pathOf(device).path();

    // The profile colord already knows by this file, else imported now. "temp": it stays until
    // colord restarts, when colord finds it again in the user's profile folder.
    const QString file = QString::fromStdString(profilePath);
    QDBusMessage profile = call(kManagerPath, kManager, "FindProfileByFilename", {file});
    // A lookup error other than absence is taken to mean colord does not know the file, so the
    // profile is created instead of failing.
    if (profile.type() != QDBusMessage::ReplyMessage) {
        if (absent(profile))
            return refused(profile);
        profile = call(kManagerPath, kManager, "CreateProfile",
                       {profileId(file), QStringLiteral("temp"),
                        QVariant::fromValue(Properties{{"Filename", file}})});
        if (profile.type() != QDBusMessage::ReplyMessage)
            return refused(profile);
    }
    const QDBusObjectPath profilePathOnBus = pathOf(profile);

    const QDBusMessage added =
        call(devicePath, kDevice, "AddProfile", {QStringLiteral("hard"), QVariant::fromValue(profilePathOnBus)});
    // A profile the device holds already is fine: it only becomes the default.
    if (added.type() != QDBusMessage::ReplyMessage && !added.errorName().endsWith(".AlreadyExists"))
        return refused(added);
    // Runs in both successful AddProfile outcomes, so a profile the device already held still
    // becomes its default.
    const QDBusMessage made = call(devicePath, kDevice, "MakeProfileDefault", {QVariant::fromValue(profilePathOnBus)});
    if (made.type() != QDBusMessage::ReplyMessage)
        return refused(made);
    // A default-constructed outcome is Status::Done with an empty message.
    return {};
}

} // namespace rampello
