// Mutter's DisplayConfig as GNOME 43 publishes it, stood in on a private session bus: the
// monitors it gives, the ramps read and set through it, and the stale serial after a change.

#include "MutterDisplayGamma.h"

#include "PrivateBus.h"
#include "RampResampling.h"
#include "SimulatedDisplays.h"
#include "StandInCompositor.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVirtualObject>
#include <QMutex>
#include <QThread>

#include <gtest/gtest.h>


// Each streaming operator below writes and reads these fields in declaration order; the two must
// match, and the order fixes the D-Bus structure signature the GetResources reply carries.
struct MutterCrtc
{
    uint id = 0;
    qint64 winsysId = 0;
    int x = 0, y = 0, width = 0, height = 0, currentMode = 0;
    uint currentTransform = 0;
    QList<uint> transforms;
    QVariantMap properties;
};
// currentCrtc is a position in the CRTC list (0 is the CRTC with id 40), and -1 when the output
// has no CRTC, as "DP-3" does.
struct MutterOutput
{
    uint id = 0;
    qint64 winsysId = 0;
    int currentCrtc = -1;
    QList<uint> possibleCrtcs;
    QString name;
    QList<uint> modes, clones;
    QVariantMap properties;
};
struct MutterMode
{
    uint id = 0;
    qint64 winsysId = 0;
    uint width = 0, height = 0;
    double frequency = 60;
    uint flags = 0;
};
// These let QVariant hold the three structures; qDBusRegisterMetaType in SetUpTestSuite then ties
// them to the streaming operators.
Q_DECLARE_METATYPE(MutterCrtc)
Q_DECLARE_METATYPE(MutterOutput)
Q_DECLARE_METATYPE(MutterMode)

QDBusArgument& operator<<(QDBusArgument& out, const MutterCrtc& c)
{
    // beginStructure and endStructure wrap the fields as one D-Bus struct; the reading operator
    // must mirror this field for field.
    out.beginStructure();
    out << c.id << c.winsysId << c.x << c.y << c.width << c.height << c.currentMode << c.currentTransform
        << c.transforms << c.properties;
    out.endStructure();
    return out;
}
const QDBusArgument& operator>>(const QDBusArgument& in, MutterCrtc& c)
{
    in.beginStructure();
    in >> c.id >> c.winsysId >> c.x >> c.y >> c.width >> c.height >> c.currentMode >> c.currentTransform >>
        c.transforms >> c.properties;
    in.endStructure();
    return in;
}
QDBusArgument& operator<<(QDBusArgument& out, const MutterOutput& o)
{
    out.beginStructure();
    out << o.id << o.winsysId << o.currentCrtc << o.possibleCrtcs << o.name << o.modes << o.clones << o.properties;
    out.endStructure();
    return out;
}
const QDBusArgument& operator>>(const QDBusArgument& in, MutterOutput& o)
{
    in.beginStructure();
    in >> o.id >> o.winsysId >> o.currentCrtc >> o.possibleCrtcs >> o.name >> o.modes >> o.clones >> o.properties;
    in.endStructure();
    return in;
}
QDBusArgument& operator<<(QDBusArgument& out, const MutterMode& m)
{
    out.beginStructure();
    out << m.id << m.winsysId << m.width << m.height << m.frequency << m.flags;
    out.endStructure();
    return out;
}
const QDBusArgument& operator>>(const QDBusArgument& in, MutterMode& m)
{
    in.beginStructure();
    in >> m.id >> m.winsysId >> m.width >> m.height >> m.frequency >> m.flags;
    in.endStructure();
    return in;
}

namespace rampello {
namespace {

// Two CRTCs (ids 40 and 41, gamma tables of 256 and 1024 entries) driving "eDP-1" and "HDMI-1";
// "DP-3" is connected but dark. Calls naming an old serial are refused, as Mutter refuses them.
class StandInMutter : public QDBusVirtualObject
{
public:
    // Guards the fields below: the test body reads and changes them while D-Bus messages are
    // handled, so each access takes this mutex.
    QMutex mutex;
    // GetResources hands this out; the gamma calls must send it back as their first argument.
    uint serial = 7;
    // Three curves per CRTC id, in the order the gamma calls carry them.
    std::map<uint, std::array<QList<quint16>, 3>> gamma;
    // The member name of each message handled, refused ones included, so the renewal test can
    // check the exact sequence.
    QStringList calls;

    StandInMutter()
    {
        // Each curve starts as the identity for its size: j * 65535 / (size - 1) gives 257 at j =
        // 1 for 256 entries and 64 at j = 1 for 1024.
        for (const auto& [crtc, size] : {std::pair{40u, 256}, std::pair{41u, 1024}})
            for (auto& curve : gamma[crtc])
                for (int j = 0; j < size; ++j)
                    curve << quint16(j * 65535 / (size - 1));
    }

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        const QMutexLocker lock(&mutex);
        const QVariantList args = message.arguments();
        calls << message.member();
        // Compares the first argument with serial; on a mismatch it sends the AccessDenied error
        // itself and returns true, so the caller must return without sending a second reply.
        const auto stale = [&] {
            if (args.value(0).toUInt() == serial)
                return false;
            connection.send(message.createErrorReply("org.freedesktop.DBus.Error.AccessDenied",
                                                     "The requested configuration is based on stale information"));
            return true;
        };
        if (message.member() == "GetResources") {
            MutterCrtc edp{40, 1, 0, 0, 1920, 1080, 0, 0, {0}, {}};
            MutterCrtc hdmi{41, 2, 1920, 0, 1280, 1024, 1, 0, {0}, {}};
            // CRTC 42 has no mode and no size, and no output's currentCrtc points at it.
            MutterCrtc idle{42, 3, 0, 0, 0, 0, -1, 0, {0}, {}};
            MutterOutput one{60, 11, 0, {0, 1, 2}, "eDP-1", {0}, {}, {{"display-name", "Built-in display"}}};
            MutterOutput two{61, 12, 1, {0, 1, 2}, "HDMI-1", {1}, {}, {{"display-name", "Dell 24\""}, {"vendor", "DEL"}}};
            // Connected but with currentCrtc -1, so it drives nothing and is not expected among
            // the monitors.
            MutterOutput dark{62, 13, -1, {0, 1, 2}, "DP-3", {1}, {}, {}};
            MutterMode a{0, 100, 1920, 1080, 60.0, 0};
            MutterMode b{1, 101, 1280, 1024, 60.0, 0};
            connection.send(message.createReply(
                {serial, QVariant::fromValue(QList<MutterCrtc>{edp, hdmi, idle}),
                 QVariant::fromValue(QList<MutterOutput>{one, two, dark}),
                 QVariant::fromValue(QList<MutterMode>{a, b}), 8192, 8192}));
        } else if (message.member() == "GetCrtcGamma") {
            if (stale())
                return true;
            // Argument 1 is the CRTC id; the reply carries the three curves as separate arrays.
            const auto& curves = gamma.at(args.value(1).toUInt());
            connection.send(message.createReply({QVariant::fromValue(curves[0]), QVariant::fromValue(curves[1]),
                                                 QVariant::fromValue(curves[2])}));
        } else if (message.member() == "SetCrtcGamma") {
            if (stale())
                return true;
            auto& curves = gamma.at(args.value(1).toUInt());
            for (int c = 0; c < 3; ++c)
                curves[size_t(c)] = qdbus_cast<QList<quint16>>(args.value(2 + c));
            connection.send(message.createReply());
        } else {
            // Returning false tells Qt this message was not handled here.
            return false;
        }
        return true;
    }
};

// Flattens a ramp into the same channel-after-channel layout that table() builds, so a ramp sent
// to the 256-entry CRTC compares directly.
std::vector<uint16_t> words(const tramparray& ramp)
{
    return {ramp.begin(), ramp.end()};
}

class MutterOnPrivateBus : public testing::Test
{
protected:
    // The bus address goes into the environment before any connection, so the code under test
    // reaches the private bus; argc and argv are static because QCoreApplication needs them valid
    // for its whole life, and the metatypes are registered before anything is marshalled.
    static void SetUpTestSuite()
    {
        privateBus = new test::PrivateBus;
        const std::string address = privateBus->address();
        setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
        static int argc = 1;
        static char name[] = "mutter_display_gamma_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
        qDBusRegisterMetaType<MutterCrtc>();
        qDBusRegisterMetaType<MutterOutput>();
        qDBusRegisterMetaType<MutterMode>();
        qDBusRegisterMetaType<QList<MutterCrtc>>();
        qDBusRegisterMetaType<QList<MutterOutput>>();
        qDBusRegisterMetaType<QList<MutterMode>>();
        qDBusRegisterMetaType<QList<quint16>>();

        thread = new QThread;
        mutter = new StandInMutter;
        // The handler object lives on its own started thread.
        mutter->moveToThread(thread);
        thread->start();
        // A separate connection owns the DisplayConfig service name and object path, apart from
        // the one the code under test opens.
        QDBusConnection bus = QDBusConnection::connectToBus(QString::fromStdString(address), "mutter");
        bus.registerService("org.gnome.Mutter.DisplayConfig");
        bus.registerVirtualObject("/org/gnome/Mutter/DisplayConfig", mutter);
    }

    // The thread is stopped before the private bus is deleted.
    static void TearDownTestSuite()
    {
        thread->quit();
        thread->wait();
        delete privateBus;
    }

    // Copies one CRTC's three curves end to end, holding the mutex while the handler may still be
    // running.
    static std::vector<uint16_t> table(uint crtc)
    {
        const QMutexLocker lock(&mutter->mutex);
        std::vector<uint16_t> words;
        for (const auto& curve : mutter->gamma.at(crtc))
            words.insert(words.end(), curve.begin(), curve.end());
        return words;
    }

    static inline test::PrivateBus* privateBus = nullptr;
    static inline QThread* thread = nullptr;
    static inline StandInMutter* mutter = nullptr;
};

TEST_F(MutterOnPrivateBus, TheMonitorsAreTheOutputsDrivenByACrtc)
{
    ASSERT_TRUE(mutterDisplayConfigPresent());
    const auto display = openMutterDisplayGamma();
    ASSERT_TRUE(display);
    // All monitors come under one adapter at index 0; there is no second adapter.
    const auto adapter = display->EnumDisplayDevices(0);
    ASSERT_TRUE(adapter);
    EXPECT_FALSE(display->EnumDisplayDevices(1));
    std::vector<std::pair<std::string, std::string>> monitors;
    // The loop stops at the first index that gives no monitor; "DP-3" has no CRTC, so only two
    // remain, named "mutter/" plus the output and described by display-name.
    for (int i = 0; auto monitor = display->EnumDisplayDevices(adapter->DeviceName, i); ++i)
        monitors.emplace_back(monitor->DeviceName, monitor->DeviceString);
    EXPECT_EQ(monitors, (std::vector<std::pair<std::string, std::string>>{{"mutter/eDP-1", "Built-in display"},
                                                                          {"mutter/HDMI-1", "Dell 24\""}}));
    EXPECT_EQ(display->MonitorCount(), 2);
}

TEST_F(MutterOnPrivateBus, RampsAreReadAndSetThroughTheCrtcsOwnSize)
{
    const auto display = openMutterDisplayGamma();
    ASSERT_TRUE(display);
    const auto adapter = display->EnumDisplayDevices(0);
    const auto edp = display->CreateDC(*adapter, *display->EnumDisplayDevices(adapter->DeviceName, 0));
    const auto hdmi = display->CreateDC(*adapter, *display->EnumDisplayDevices(adapter->DeviceName, 1));
    ASSERT_TRUE(edp && hdmi);

    tramparray ramp{};
    // The HDMI CRTC holds 1024 entries but is read at kRampPoints; every 51st point is checked,
    // e.g. point 51 must be within 1 of 13107.
    ASSERT_TRUE(hdmi->GetDeviceGammaRamp(ramp));
    // The 1024-entry identity, read at 256 points.
    for (int i = 0; i < kRampPoints; i += 51)
        EXPECT_NEAR(rampValue(ramp, Channel::Green, i), i * 257, 1) << i;

    ASSERT_TRUE(edp->SetDeviceGammaRamp(test::sampleRamp(3)));
    // CRTC 40 has 256 entries, as the ramp does, so its table is the ramp's words exactly; CRTC 41
    // receives the ramp resampled to 1024, and reading it back gives sampleRamp(4) again.
    EXPECT_EQ(table(40), words(test::sampleRamp(3))); // 256 entries: exact
    ASSERT_TRUE(hdmi->SetDeviceGammaRamp(test::sampleRamp(4)));
    EXPECT_EQ(table(41), resampleRampToSize(test::sampleRamp(4), 1024));
    ASSERT_TRUE(hdmi->GetDeviceGammaRamp(ramp));
    EXPECT_EQ(ramp, test::sampleRamp(4));
}

TEST_F(MutterOnPrivateBus, AStaleSerialIsRenewedOnce)
{
    const auto display = openMutterDisplayGamma();
    const auto adapter = display->EnumDisplayDevices(0);
    const auto edp = display->CreateDC(*adapter, *display->EnumDisplayDevices(adapter->DeviceName, 0));
    {
        const QMutexLocker lock(&mutter->mutex);
        // The client still holds serial 7, so its next gamma call is refused as stale.
        mutter->serial = 8; // the monitors changed
        mutter->calls.clear();
    }
    EXPECT_TRUE(edp->SetDeviceGammaRamp(test::sampleRamp(5)));
    EXPECT_EQ(table(40), words(test::sampleRamp(5)));
    const QMutexLocker lock(&mutter->mutex);
    // The first read is refused, one GetResources fetches serial 8, and the read and the set then
    // succeed: the serial is renewed only once.
    EXPECT_EQ(mutter->calls, QStringList({"GetCrtcGamma", "GetResources", "GetCrtcGamma", "SetCrtcGamma"}));
}

// A GNOME Wayland session: the compositor offers no gamma control, Mutter is on the bus. Every
// program, Rampwarden too, drives Mutter's CRTCs; no holder is started.
TEST_F(MutterOnPrivateBus, AWaylandSessionWithoutGammaControlGoesThroughMutter)
{
    test::StandInCompositor compositor(false);
    compositor.addOutput("HDMI-1", "Dell", 256);
    ::unsetenv("RAMPELLO_DISPLAYS");
    ::setenv("XDG_SESSION_TYPE", "wayland", 1);
    ::setenv("XDG_RUNTIME_DIR", compositor.runtimeFolder().c_str(), 1);
    ::setenv("WAYLAND_DISPLAY", compositor.socketName().c_str(), 1);
    // Both with and without a broker, opening must end up at Mutter.
    for (const bool broker : {false, true}) {
        DisplayOpenOptions options;
        options.broker = broker;
        options.brokerProgram = ""; // none may be started
        DisplayOpenFailure failure;
        const auto display = openDisplayGamma(&failure, options);
        ASSERT_TRUE(display);
        EXPECT_EQ(failure.kind, DisplayOpenFailure::Kind::None);
        // The two monitors are Mutter's outputs driven by a CRTC, not the compositor's single
        // HDMI-1 output, and the one adapter is named "mutter".
        EXPECT_EQ(display->MonitorCount(), 2) << "broker " << broker;
        const auto adapter = display->EnumDisplayDevices(0);
        ASSERT_TRUE(adapter);
        EXPECT_EQ(adapter->DeviceName, "mutter");
    }
}

} // namespace
} // namespace rampello
