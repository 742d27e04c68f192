#include "cms/ColordCalibration.h"

#include "PrivateBus.h"
#include "ProgramRun.h"
#include "TextFile.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QMutex>
#include <QStringList>
#include <QThread>

#include <gtest/gtest.h>

#include <filesystem>

namespace rampello {

using ColordProperties = QMap<QString, QString>;

// What the stand-in colord was asked, in order: "Method arguments...".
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

// colord's manager: two devices ("HDMI-1", and "DP-2" whose default cannot be changed), one
// profile it knows by its file ("known.icc"), any other profile created on request.
class ColordManager : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ColorManager")
public:
    explicit ColordManager(ColordCalls& calls) : m_calls(calls) {}

public slots:
    QDBusObjectPath FindDeviceByProperty(const QString& key, const QString& value)
    {
        m_calls.add("FindDeviceByProperty " + key + " " + value);
        if (key == "XRANDR_name" && value == "HDMI-1")
            return QDBusObjectPath("/org/freedesktop/ColorManager/devices/hdmi");
        if (key == "XRANDR_name" && value == "DP-2")
            return QDBusObjectPath("/org/freedesktop/ColorManager/devices/dp");
        sendErrorReply("org.freedesktop.ColorManager.NotFound", "device id '" + value + "' does not exist");
        return {};
    }
    QDBusObjectPath FindProfileByFilename(const QString& filename)
    {
        m_calls.add("FindProfileByFilename " + QString::fromStdString(std::filesystem::path(filename.toStdString()).filename()));
        if (filename.endsWith("/known.icc"))
            return QDBusObjectPath("/org/freedesktop/ColorManager/profiles/known");
        sendErrorReply("org.freedesktop.ColorManager.NotFound", "profile filename '" + filename + "' does not exist");
        return {};
    }
    QDBusObjectPath CreateProfile(const QString& id, const QString& scope, const QMap<QString, QString>& properties)
    {
        m_calls.add("CreateProfile " + id.left(4) + " " + scope + " Filename=" +
                    QString::fromStdString(std::filesystem::path(properties.value("Filename").toStdString()).filename()));
        return QDBusObjectPath("/org/freedesktop/ColorManager/profiles/new");
    }

private:
    ColordCalls& m_calls;
};

class ColordDevice : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ColorManager.Device")
public:
    ColordDevice(ColordCalls& calls, QString name, bool locked) : m_calls(calls), m_name(std::move(name)), m_locked(locked) {}

public slots:
    void AddProfile(const QString& relation, const QDBusObjectPath& profile)
    {
        m_calls.add(m_name + ".AddProfile " + relation + " " + profile.path().section('/', -1));
        if (profile.path().endsWith("/known"))
            sendErrorReply("org.freedesktop.ColorManager.Device.AlreadyExists", "profile already added");
    }
    void MakeProfileDefault(const QDBusObjectPath& profile)
    {
        m_calls.add(m_name + ".MakeProfileDefault " + profile.path().section('/', -1));
        if (m_locked)
            sendErrorReply("org.freedesktop.ColorManager.Device.NotAuthorized", "failed to obtain org.freedesktop.color-manager.modify-device auth");
    }

private:
    ColordCalls& m_calls;
    QString m_name;
    bool m_locked;
};

namespace {

// A private bus that the program takes for the system bus, with the stand-in colord on it.
class ColordOnPrivateBus : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        folder = new test::TemporaryFolder;
        bus = new test::PrivateBus;
        address = bus->address();
        setenv("DBUS_SYSTEM_BUS_ADDRESS", address.c_str(), 1);
        static int argc = 1;
        static char name[] = "colord_calibration_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
        qDBusRegisterMetaType<ColordProperties>();

        thread = new QThread;
        calls = new ColordCalls;
        manager = new ColordManager(*calls);
        hdmi = new ColordDevice(*calls, "hdmi", false);
        dp = new ColordDevice(*calls, "dp", true);
        for (QObject* object : std::initializer_list<QObject*>{manager, hdmi, dp})
            object->moveToThread(thread);
        thread->start();
        QDBusConnection colord = QDBusConnection::connectToBus(QString::fromStdString(address), "colord");
        colord.registerService("org.freedesktop.ColorManager");
        colord.registerObject("/org/freedesktop/ColorManager", manager, QDBusConnection::ExportAllSlots);
        colord.registerObject("/org/freedesktop/ColorManager/devices/hdmi", hdmi, QDBusConnection::ExportAllSlots);
        colord.registerObject("/org/freedesktop/ColorManager/devices/dp", dp, QDBusConnection::ExportAllSlots);
    }

    static void TearDownTestSuite()
    {
        thread->quit();
        thread->wait();
        delete bus;
        delete folder;
    }

    void SetUp() override { calls->take(); }

    static inline test::TemporaryFolder* folder = nullptr;
    static inline std::string address;
    static inline test::PrivateBus* bus = nullptr;
    static inline QThread* thread = nullptr;
    static inline ColordCalls* calls = nullptr;
    static inline ColordManager* manager = nullptr;
    static inline ColordDevice* hdmi = nullptr;
    static inline ColordDevice* dp = nullptr;
};

TEST_F(ColordOnPrivateBus, ANewProfileIsImportedAddedAndMadeTheDefault)
{
    const std::string profile = folder->file("Monitor_2026-12-14.icc");
    writeFileAtomically(profile, "profile bytes");
    const ColordOutcome outcome = makeColordCalibration("HDMI-1", profile);
    EXPECT_TRUE(outcome.done()) << outcome.message;
    EXPECT_EQ(calls->take(), QStringList({"FindDeviceByProperty XRANDR_name HDMI-1",
                                          "FindProfileByFilename Monitor_2026-12-14.icc",
                                          "CreateProfile icc- temp Filename=Monitor_2026-12-14.icc",
                                          "hdmi.AddProfile hard new", "hdmi.MakeProfileDefault new"}));
}

TEST_F(ColordOnPrivateBus, AProfileColordKnowsAndTheDeviceHoldsOnlyBecomesTheDefault)
{
    const ColordOutcome outcome = makeColordCalibration("HDMI-1", folder->file("known.icc"));
    EXPECT_TRUE(outcome.done()) << outcome.message;
    EXPECT_EQ(calls->take(), QStringList({"FindDeviceByProperty XRANDR_name HDMI-1", "FindProfileByFilename known.icc",
                                          "hdmi.AddProfile hard known", "hdmi.MakeProfileDefault known"}));
}

TEST_F(ColordOnPrivateBus, RefusalsAndUnknownMonitorsAreReportedInColordsWords)
{
    ColordOutcome outcome = makeColordCalibration("DP-2", folder->file("known.icc"));
    EXPECT_EQ(outcome.status, ColordOutcome::Status::Refused);
    EXPECT_NE(outcome.message.find("NotAuthorized"), std::string::npos) << outcome.message;

    outcome = makeColordCalibration("VGA-7", folder->file("known.icc"));
    EXPECT_EQ(outcome.status, ColordOutcome::Status::NoDevice);
    EXPECT_EQ(calls->take().last(), "FindDeviceByProperty XRANDR_name VGA-7"); // nothing after it
}

// Last: colord leaves the bus.
TEST_F(ColordOnPrivateBus, WithoutColordNothingIsChangedAndItIsSaid)
{
    QDBusConnection colord = QDBusConnection::connectToBus(QString::fromStdString(address), "colord");
    colord.unregisterService("org.freedesktop.ColorManager");
    const ColordOutcome outcome = makeColordCalibration("HDMI-1", folder->file("known.icc"));
    EXPECT_EQ(outcome.status, ColordOutcome::Status::NoColord);
    EXPECT_TRUE(calls->take().isEmpty());
}

} // namespace
} // namespace rampello

#include "ColordCalibrationTest.moc"
