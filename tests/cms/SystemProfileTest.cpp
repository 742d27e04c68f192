/*
 * Checks how the program finds a display's profile. colordProfile asks colord over the system bus
 * for an output's device and takes its first profile's file name. atomProfile copies an
 * _ICC_PROFILE root-window property into a file under a folder. findSystemProfile tries colord
 * first and the atom next, and reports which one answered. The suite starts a dbus-daemon on a
 * socket in a temporary folder, points DBUS_SYSTEM_BUS_ADDRESS at it, and serves the StandIn
 * objects from their own thread; each atom case adds a two-screen Xvfb server.
 */
#include "cms/SystemProfile.h"

#include "ProgramRun.h"
#include "TestProfiles.h"
#include "XvfbServer.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QSemaphore>
#include <QThread>

#include <gtest/gtest.h>

// After GoogleTest: Xlib's macros (None, Bool) would meet its names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace rampello {

// colord as the program meets it, on a private bus: one device with one profile, one device that
// answers with an error, and one that does not answer until the test lets it.
class StandInManager : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ColorManager")
public:
    // FindDeviceByProperty waits on this for "DP-slow". The tests and TearDownTestSuite release
    // it, so no call stays blocked at shutdown.
    QSemaphore release;

public slots:
    // Only XRANDR_name "HDMI-1" maps to a device path; every other query gets a NotFound error
    // reply, after which Qt ignores the returned value.
    QDBusObjectPath FindDeviceByProperty(const QString& key, const QString& value)
    {
        if (key == "XRANDR_name" && value == "HDMI-1")
            return QDBusObjectPath("/org/freedesktop/ColorManager/devices/hdmi");
        // Blocks the objects' thread, so this call and any later call to these objects wait until
        // the semaphore is released.
        if (value == "DP-slow")
            release.acquire();
        sendErrorReply("org.freedesktop.ColorManager.NotFound", "device id not found");
        return {};
    }
};

class StandInDevice : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ColorManager.Device")
    Q_PROPERTY(QList<QDBusObjectPath> Profiles READ Profiles)
public:
    // A fixed one-entry list, so the device's first profile is always p1.
    QList<QDBusObjectPath> Profiles() const
    {
        return {QDBusObjectPath("/org/freedesktop/ColorManager/profiles/p1")};
    }
};

class StandInProfile : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ColorManager.Profile")
    Q_PROPERTY(QString Filename READ Filename)
public:
    // Set in SetUpTestSuite to a path in the suite's folder; the cases compare only this string.
    QString filename;
    QString Filename() const { return filename; }
};

namespace {

using test::TemporaryFolder;

// A private bus that the program takes for the system bus, with the stand-in colord on it; shared
// by the cases, as a process connects to its system bus once.
class PrivateSystemBus : public testing::Test
{
protected:
    // Order matters: the daemon must be listening and DBUS_SYSTEM_BUS_ADDRESS set before anything
    // in the process opens its system bus. The socket is polled for up to 200 × 10 ms.
    static void SetUpTestSuite()
    {
        folder = new TemporaryFolder;
        const std::string address = "unix:path=" + folder->file("bus");
        pid =
            test::spawnProgram("/usr/bin/dbus-daemon",
                               {"--session", "--nofork", "--nopidfile", "--address=" + address}, {}, -1, -1);
        for (int i = 0; i < 200 && !std::filesystem::exists(folder->file("bus")); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        setenv("DBUS_SYSTEM_BUS_ADDRESS", address.c_str(), 1);
        static int argc = 1;
        static char name[] = "system_profile_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
        // Lets the Profiles property, a QList<QDBusObjectPath>, be marshalled onto the bus.
        qDBusRegisterMetaType<QList<QDBusObjectPath>>();

        thread = new QThread;
        manager = new StandInManager;
        device = new StandInDevice;
        profile = new StandInProfile;
        profile->filename = QString::fromStdString(folder->file("colord display.icc"));
        // The test thread runs no Qt event loop while a case waits on a call, so the objects
        // answer from this thread's loop instead.
        for (QObject* object : std::initializer_list<QObject*>{manager, device, profile})
            object->moveToThread(thread);
        thread->start();
        // A separate named connection owns the colord service name, apart from the program's own
        // system bus connection.
        QDBusConnection colord = QDBusConnection::connectToBus(QString::fromStdString(address), "colord");
        colord.registerService("org.freedesktop.ColorManager");
        colord.registerObject("/org/freedesktop/ColorManager", manager, QDBusConnection::ExportAllSlots);
        colord.registerObject("/org/freedesktop/ColorManager/devices/hdmi", device,
                              QDBusConnection::ExportAllProperties);
        colord.registerObject("/org/freedesktop/ColorManager/profiles/p1", profile,
                              QDBusConnection::ExportAllProperties);
    }

    static void TearDownTestSuite()
    {
        // Released before quitting so the thread is not stuck in acquire. The daemon is then
        // stopped and reaped before its folder goes.
        manager->release.release(8);
        thread->quit();
        thread->wait();
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
        delete folder;
    }

    static inline TemporaryFolder* folder = nullptr;
    static inline pid_t pid = -1;
    static inline QThread* thread = nullptr;
    static inline StandInManager* manager = nullptr;
    static inline StandInDevice* device = nullptr;
    static inline StandInProfile* profile = nullptr;
};

TEST_F(PrivateSystemBus, ColordGivesTheDevicesFirstProfile)
{
    // findSystemProfile takes the output as "screen0/HDMI-1" with screen index 0, and colord
    // answers it.
    EXPECT_EQ(colordProfile("HDMI-1"), folder->file("colord display.icc"));
    const SystemProfile found = findSystemProfile("screen0/HDMI-1", 0);
    EXPECT_EQ(found.source, SystemProfile::Source::Colord);
    EXPECT_EQ(found.path, folder->file("colord display.icc"));
}

TEST_F(PrivateSystemBus, ColordErrorOrSilenceIsNoProfile)
{
    EXPECT_EQ(colordProfile("VGA-9"), "");
    // The stand-in holds this answer until the call has given up: a call that waited for it
    // would never return.
    EXPECT_EQ(colordProfile("DP-slow", 200), "");
    // Frees the held answer so the manager's thread can serve the next call.
    manager->release.release();
    EXPECT_EQ(colordProfile(""), "");
}

// The ICC Profiles in X atoms of a server with two screens.
class IccAtoms : public PrivateSystemBus
{
protected:
    // Each case gets a fresh server. DISPLAY and XDG_RUNTIME_DIR are set before the program or the
    // test connects.
    void SetUp() override
    {
        server = std::make_unique<test::XvfbServer>(std::vector<test::ScreenSize>{{640, 480}, {640, 480}});
        setenv("DISPLAY", server->display().c_str(), 1);
        // The atoms' profiles go into the user's runtime folder: this one.
        setenv("XDG_RUNTIME_DIR", atoms.path().c_str(), 1);
        display = XOpenDisplay(server->display().c_str());
        ASSERT_NE(display, nullptr);
    }

    void TearDown() override
    {
        if (display)
            XCloseDisplay(display);
        unsetenv("DISPLAY");
    }

    // Replaces the property on screen 0's root window as 8-bit CARDINAL data; XSync makes the
    // server hold it before the program reads it. Numbered atoms go on the same root window.
    void setAtom(const char* name, const std::string& bytes)
    {
        const Atom atom = XInternAtom(display, name, False);
        XChangeProperty(display, RootWindow(display, 0), atom, XA_CARDINAL, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
        XSync(display, False);
    }

    std::unique_ptr<test::XvfbServer> server;
    Display* display = nullptr;
    TemporaryFolder atoms;
};

// Two profiles with distinct gammas (1.8 and 2.4) make the two atoms' copies tell apart.
TEST_F(IccAtoms, FirstMonitorTakesTheAtomAndTheSecondItsNumberedOne)
{
    TemporaryFolder made;
    ASSERT_TRUE(test::makeDisplayProfile(made.file("first.icc"), 1.8));
    ASSERT_TRUE(test::makeDisplayProfile(made.file("second.icc"), 2.4));
    const std::string first = test::fileBytes(made.file("first.icc"));
    const std::string second = test::fileBytes(made.file("second.icc"));
    EXPECT_EQ(atomProfile(0, atoms.path()), "") << "no atom yet";
    setAtom("_ICC_PROFILE", first);
    setAtom("_ICC_PROFILE_1", second);

    std::string name;
    const std::string path = atomProfile(0, atoms.path(), &name);
    EXPECT_EQ(name, "_ICC_PROFILE");
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(test::fileBytes(path), first);
    // The copy is readable and writable by its owner alone.
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    const std::string secondPath = atomProfile(1, atoms.path(), &name);
    EXPECT_EQ(name, "_ICC_PROFILE_1");
    EXPECT_EQ(test::fileBytes(secondPath), second);

    // The same bytes again: the same file, not written again.
    const auto written = std::filesystem::last_write_time(path);
    // Waits long enough that a rewrite would show a new write time.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(atomProfile(0, atoms.path()), path);
    EXPECT_EQ(std::filesystem::last_write_time(path), written);

    // colord does not know the output: the atom answers.
    const SystemProfile found = findSystemProfile("screen1/VGA-1", 1);
    EXPECT_EQ(found.source, SystemProfile::Source::XAtom);
    EXPECT_EQ(found.atom, "_ICC_PROFILE_1");
    EXPECT_EQ(test::fileBytes(found.path), second);
}

TEST_F(IccAtoms, GarbageInTheAtomIsNoProfileAndWritesNothing)
{
    // Rejected bytes leave the runtime folder empty. With colord also not knowing VGA-1,
    // findSystemProfile reports NotDefined and an empty path.
    setAtom("_ICC_PROFILE", "this is not an ICC profile at all, only words");
    EXPECT_EQ(atomProfile(0, atoms.path()), "");
    EXPECT_TRUE(std::filesystem::is_empty(atoms.path()));
    const SystemProfile none = findSystemProfile("screen0/VGA-1", 0);
    EXPECT_EQ(none.source, SystemProfile::Source::NotDefined);
    EXPECT_EQ(none.path, "");
}

} // namespace
} // namespace rampello

#include "SystemProfileTest.moc"
