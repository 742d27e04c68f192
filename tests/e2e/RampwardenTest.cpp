// Rampwarden as the session runs it: on a private X server and a private session bus, with
// stand-ins for Rampello's main window, for the desktop's notification service and for the
// panel's status notifier watcher and host.

#include "AutostartEntry.h"
#include "BusNames.h"
#include "OnXServer.h"
#include "ProgramRun.h"
#include "QtTestApplication.h"
#include "RowName.h"
#include "RunningProgram.h"
#include "SimulatedDisplays.h"
#include "TextFile.h"
#include "X11RequestRecord.h"
#include "XvfbServer.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QImage>

#include <gtest/gtest.h>

#include <sched.h>
#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace rampello {
namespace {

using test::processEventsUntil;
using test::sampleRamp;
using namespace std::chrono_literals;

// An object on the session bus under a well-known name that records the calls it gets.
class StandIn : public QDBusVirtualObject
{
public:
    // Makes sure the test's Qt application exists before the session bus is used, then takes the
    // well-known name and puts this object at `path`. A failed registration fails the test, but
    // the object is still built. `answer` builds the reply arguments for each incoming call.
    StandIn(const QString& service, const QString& path,
            std::function<QList<QVariant>(const QDBusMessage&)> answer)
        : m_service(service), m_path(path), m_answer(std::move(answer))
    {
        test::testApplication();
        QDBusConnection bus = QDBusConnection::sessionBus();
        EXPECT_TRUE(bus.registerService(m_service)) << m_service.toStdString();
        EXPECT_TRUE(bus.registerVirtualObject(m_path, this));
    }
    // Gives back the path and the name, so the next case in the same process can register them
    // again.
    ~StandIn() override
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        bus.unregisterObject(m_path);
        bus.unregisterService(m_service);
    }

    // Every message to the path is recorded, whatever its interface or member, and then answered
    // by m_answer. Returning true tells Qt the message was handled, so no error reply is generated
    // for it.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        calls.push_back(message);
        connection.send(message.createReply(m_answer(message)));
        return true;
    }
    QString introspect(const QString&) const override { return {}; }

    // Public so cases can read and clear it. It grows until a case clears it.
    std::vector<QDBusMessage> calls;

private:
    QString m_service;
    QString m_path;
    // Copied into the object once. It is only called from handleMessage, after construction has
    // finished.
    std::function<QList<QVariant>(const QDBusMessage&)> m_answer;
};

// Rampello's main window as far as the overseer talks to it: the OverseerState notices.
class RampelloStandIn : public StandIn
{
public:
    // Answers every call with an empty reply, so Rampwarden's OverseerState calls succeed.
    RampelloStandIn()
        : StandIn(QString::fromLatin1(bus::kRampelloService), QString::fromLatin1(bus::kRampelloPath),
                  [](const QDBusMessage&) { return QList<QVariant>(); })
    {
    }

    // (started, paused) of each notice so far.
    std::vector<std::pair<int, int>> notices() const
    {
        // Keeps only OverseerState calls on Rampello's interface. A missing argument reads as 0
        // through value() and toInt(), so a call carrying (1, 0) becomes the pair {1, 0}.
        std::vector<std::pair<int, int>> result;
        for (const QDBusMessage& call : calls)
            if (call.interface() == QLatin1String(bus::kRampelloInterface) &&
                call.member() == "OverseerState")
                result.emplace_back(call.arguments().value(0).toInt(), call.arguments().value(1).toInt());
        return result;
    }
};

// The desktop's notification service: Notify is answered with a fresh id.
class NotificationsStandIn : public StandIn
{
public:
    // The reply to each call is the number of calls recorded so far. handleMessage records before
    // it answers, so the first Notify gets id 1 and the second gets id 2.
    NotificationsStandIn()
        : StandIn(QStringLiteral("org.freedesktop.Notifications"),
                  QStringLiteral("/org/freedesktop/Notifications"), [this](const QDBusMessage&) {
                      // Captures `this` during base construction. That is harmless here because
                      // the lambda runs only for later messages.
                      return QList<QVariant>{QVariant::fromValue(uint(calls.size()))};
                  })
    {
    }

    // The bodies of the notifications so far, whose title is Rampwarden's.
    std::vector<std::string> bodies() const
    {
        // Notify's arguments follow the notification specification: app name, replaced id, icon,
        // summary, body. So index 3 is the title compared with "Rampwarden", and index 4 is the
        // body kept.
        std::vector<std::string> result;
        for (const QDBusMessage& call : calls)
            if (call.member() == "Notify" && call.arguments().value(3).toString() == "Rampwarden")
                result.push_back(call.arguments().value(4).toString().toStdString());
        return result;
    }
};

QDBusMessage callOverseer(const char* method)
{
    const QDBusMessage call = QDBusMessage::createMethodCall(
        QString::fromLatin1(bus::kOverseerService), QString::fromLatin1(bus::kOverseerPath),
        QString::fromLatin1(bus::kOverseerInterface), QString::fromLatin1(method));
    return QDBusConnection::sessionBus().call(call, QDBus::BlockWithGui, 15000);
}

// A bus of the test's own in place of the system bus, where the test plays systemd-logind.
class LogindStandIn
{
public:
    // Waits until the private dbus-daemon has printed its address as the first line, then connects
    // under a connection name of its own and takes logind's well-known name on that bus.
    LogindStandIn()
    {
        processEventsUntil([this] { return m_daemon.out().find('\n') != std::string::npos; });
        m_address = m_daemon.out().substr(0, m_daemon.out().find('\n'));
        m_bus = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(
            QString::fromStdString(m_address), QStringLiteral("logind stand-in")));
        EXPECT_TRUE(m_bus->isConnected()) << m_daemon.err();
        EXPECT_TRUE(m_bus->registerService(QStringLiteral("org.freedesktop.login1")));
    }
    ~LogindStandIn()
    {
        // The connection object goes first, then the named connection is dropped, so a later
        // LogindStandIn can use the same name. m_daemon is destroyed after this body, so the
        // daemon outlives the connection.
        m_bus.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("logind stand-in"));
    }

    const std::string& address() const { return m_address; }

    // Emits PrepareForSleep from logind's path and Manager interface: true as the machine goes to
    // sleep, false as it wakes.
    void prepareForSleep(bool start) const
    {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                                         QStringLiteral("org.freedesktop.login1.Manager"),
                                                         QStringLiteral("PrepareForSleep"));
        signal << start;
        m_bus->send(signal);
    }

private:
    // Declared before m_address and m_bus, so the daemon is already running when the constructor
    // body reads its output.
    test::RunningProgram m_daemon{"/usr/bin/dbus-daemon", {"--session", "--nofork", "--print-address"}};
    std::string m_address;
    std::unique_ptr<QDBusConnection> m_bus;
};

class RampwardenOnX : public testing::Test
{
protected:
    // `serverOptions`: Xvfb's, besides its two screens.
    explicit RampwardenOnX(const std::vector<std::string>& serverOptions = {})
        : server(std::make_unique<test::XvfbServer>(kMonitors, serverOptions))
    {
    }
    // Used by the layout cases. startXServer need not return an Xvfb, so xvfb() is only for cases
    // built through the other constructor.
    explicit RampwardenOnX(test::MonitorLayout layout) : server(test::startXServer(layout, kMonitors)) {}

    static inline const std::vector<test::ScreenSize> kMonitors = {{1024, 768}, {800, 600}};
    const std::unique_ptr<test::XServer> server;
    // For switching outputs, which the cases do on Xvfb.
    test::XvfbServer& xvfb() const { return dynamic_cast<test::XvfbServer&>(*server); }
    test::TemporaryFolder folder;
    // The entry lies under the folder's config directory, which environment() hands Rampwarden as
    // XDG_CONFIG_HOME.
    AutostartEntry entry{folder.file("config/autostart/Rampello.desktop")};
    std::string first = folder.file("first monitor.crv3");
    std::string second = folder.file("second.crv3");
    RampelloStandIn rampello;
    NotificationsStandIn notifications;

    void SetUp() override
    {
        writeFileAtomically(first, test::crv3Text(sampleRamp(1)));
        writeFileAtomically(second, test::crv3Text(sampleRamp(2)));
        // Both files are flagged true, `first` for monitor 1 and `second` for monitor 2. That is
        // the pairing screensHold(sampleRamp(1), sampleRamp(2)) checks throughout.
        ASSERT_TRUE(entry.write(autoloadValue("/opt/rampello/Rampello", {{first, true}, {second, true}})));
        // Identity on both CRTCs, so any ramp a case waits for was written by Rampwarden.
        server->setCrtcGamma(0, identityRamp());
        server->setCrtcGamma(1, identityRamp());
    }

    // The C locale makes Rampwarden's texts come out in the wording the cases compare, such as
    // "Attention! Autoload not set!".
    std::map<std::string, std::string> environment() const
    {
        return {{"DISPLAY", server->display()},
                {"XDG_CONFIG_HOME", folder.file("config")},
                {"RAMPELLO_DISPLAYS", ""},
                {"QT_QPA_PLATFORM", ""},
                {"LC_ALL", "C"},
                {"LANG", "C"}};
    }

    // Started with "/t200" (or `interval`) and `extra` in its environment, once it has told
    // Rampello so.
    std::unique_ptr<test::RunningProgram>
    startRampwarden(const std::map<std::string, std::string>& extra = {},
                    const std::string& interval = "/t200")
    {
        // map::insert keeps an existing key, so `extra` can only add variables that environment()
        // does not already set, such as DBUS_SYSTEM_BUS_ADDRESS.
        auto variables = environment();
        variables.insert(extra.begin(), extra.end());
        auto program = std::make_unique<test::RunningProgram>(test::programPath("Rampwarden"),
                                                              std::vector<std::string>{interval}, variables);
        // The first OverseerState notice shows Rampwarden is on the bus; a case acting earlier
        // could race its start. If the wait times out, the failure is recorded and the program is
        // still returned.
        EXPECT_TRUE(processEventsUntil([&] { return !rampello.notices().empty(); })) << program->err();
        return program;
    }

    // Waits for both monitors to hold these ramps. The wait is generous: on a busy machine with
    // two cores a few intervals of 200 ms can take seconds.
    bool screensHold(const tramparray& screen0, const tramparray& screen1,
                     std::chrono::milliseconds timeout = 15s)
    {
        return processEventsUntil(
            [&] { return server->crtcGamma(0) == screen0 && server->crtcGamma(1) == screen1; }, timeout);
    }
};

// What holds whether the monitors are X screens or outputs of one.
class RampwardenOnLayouts : public RampwardenOnX, public testing::WithParamInterface<test::MonitorLayout>
{
protected:
    // Each run gets its layout before the server starts, as in RampstarterLoading.
    RampwardenOnLayouts() : RampwardenOnX(GetParam()) {}
};

TEST_P(RampwardenOnLayouts, RestoresTheFileRampThatAnotherProgramChanged)
{
    // At start both CRTCs hold identity, unlike their files. So the first check restores both
    // monitors, and two notifications follow.
    const auto rampwarden = startRampwarden();
    // The start notice is (1, 0).
    EXPECT_EQ(rampello.notices(), (std::vector<std::pair<int, int>>{{1, 0}}));
    ASSERT_TRUE(screensHold(sampleRamp(1), sampleRamp(2))) << rampwarden->err();

    ASSERT_TRUE(processEventsUntil(
        [&] { return notifications.bodies().size() == 2; })); // both restored at the first check

    // A game sets its own ramp on the second monitor.
    notifications.calls.clear();
    // A write from the test's own X connection plays another program changing the ramp.
    server->setCrtcGamma(1, sampleRamp(9));
    EXPECT_TRUE(screensHold(sampleRamp(1), sampleRamp(2))) << rampwarden->err();
    ASSERT_TRUE(processEventsUntil([&] { return !notifications.bodies().empty(); }));
    // "№ 2" names the second monitor's LUT, the one just overwritten.
    EXPECT_TRUE(notifications.bodies()[0].starts_with("Content LUT № 2\n- video card "))
        << notifications.bodies()[0];
    EXPECT_TRUE(notifications.bodies()[0].ends_with("\nchanged, but it was restored!"))
        << notifications.bodies()[0];
    // Restoring does not end Rampwarden.
    EXPECT_FALSE(rampwarden->waitForExit(0ms).has_value());
}

// Checks that with nothing changing, nobody reads a LUT, and that a write by another program is
// noticed.
TEST_F(RampwardenOnX, BetweenNewsAnUnchangedDesktopCostsItNoLutReads)
{
    const auto rampwarden = startRampwarden();
    ASSERT_TRUE(screensHold(sampleRamp(1), sampleRamp(2))) << rampwarden->err();

    // Ten intervals with nothing changed: no program, Rampwarden included, reads a LUT.
    const auto reads = X11RequestRecord::open(
        server->display(), {{"RANDR", XCB_RANDR_GET_CRTC_GAMMA, XCB_RANDR_GET_CRTC_GAMMA}});
    // Null when the server's RECORD extension cannot be used; this case needs it.
    ASSERT_NE(reads, nullptr);
    // The predicate never holds, so this processes events for the full 2 s, about ten intervals of
    // /t200.
    processEventsUntil([] { return false; }, 2s);
    // No GetCrtcGamma request from any client in that time, Rampwarden's included.
    EXPECT_EQ(reads->takeRequests(), 0);

    // Another program's write is news: the check it brings restores the file's LUT.
    server->setCrtcGamma(1, sampleRamp(9));
    EXPECT_TRUE(screensHold(sampleRamp(1), sampleRamp(2))) << rampwarden->err();
    // The check brought on by the write did read LUTs.
    EXPECT_GT(reads->takeRequests(), 0);
}

// Checks that changes to the curve files and to the autoload entry are picked up while Rampwarden
// runs.
TEST_P(RampwardenOnLayouts, FilesChangedWhileItRunsAreUsedAtTheNextCheck)
{
    const auto rampwarden = startRampwarden();
    ASSERT_TRUE(screensHold(sampleRamp(1), sampleRamp(2))) << rampwarden->err();

    // Saved as editors save, through a new file renamed over the old one.
    writeFileAtomically(second, test::crv3Text(sampleRamp(3)));
    // After a rename, Rampwarden must read the new file at the old path, not the replaced one.
    EXPECT_TRUE(screensHold(sampleRamp(1), sampleRamp(3))) << rampwarden->err();
    // Written in place.
    std::ofstream(first, std::ios::trunc) << test::crv3Text(sampleRamp(4));
    // A truncate and rewrite keeps the same file, so this change must be seen too.
    EXPECT_TRUE(screensHold(sampleRamp(4), sampleRamp(3))) << rampwarden->err();
    // The autoload value now names another file.
    const std::string third = folder.file("third.crv3");
    writeFileAtomically(third, test::crv3Text(sampleRamp(5)));
    // Rewrites the autostart entry so that `third` replaces `first` on monitor 1.
    ASSERT_TRUE(entry.write(autoloadValue("/opt/rampello/Rampello", {{third, true}, {second, true}})));
    // Rampwarden now follows `third`.
    EXPECT_TRUE(screensHold(sampleRamp(5), sampleRamp(3))) << rampwarden->err();
    std::ofstream(third, std::ios::trunc) << test::crv3Text(sampleRamp(6));
    // A later in-place write to `third` also takes effect, so the watch moved to the newly named
    // file.
    EXPECT_TRUE(screensHold(sampleRamp(6), sampleRamp(3))) << rampwarden->err();
}

INSTANTIATE_TEST_SUITE_P(Layouts, RampwardenOnLayouts, testing::ValuesIn(test::kBothLayouts),
                         test::LayoutName());

// An X server that cannot tell of other programs' writes (no RECORD): the LUTs are read at
// every interval.
class RampwardenOnXWithoutRecord : public RampwardenOnX
{
protected:
    // "-extension RECORD" is the X server option that disables that extension, so Rampwarden
    // cannot be told of writes.
    RampwardenOnXWithoutRecord() : RampwardenOnX({"-extension", "RECORD"}) {}
};

TEST_F(RampwardenOnXWithoutRecord, ReadsTheLutsAtEveryIntervalAndRestores)
{
    // Checks that without RECORD, restores and file changes still happen by reading at each
    // interval.
    const auto rampwarden = startRampwarden();
    ASSERT_TRUE(screensHold(sampleRamp(1), sampleRamp(2))) << rampwarden->err();
    server->setCrtcGamma(1, sampleRamp(9));
    EXPECT_TRUE(screensHold(sampleRamp(1), sampleRamp(2))) << rampwarden->err();
    writeFileAtomically(second, test::crv3Text(sampleRamp(3)));
    // A file change is picked up without RECORD as well.
    EXPECT_TRUE(screensHold(sampleRamp(1), sampleRamp(3))) << rampwarden->err();
}

// Checks that a second Rampwarden ends at once and leaves the first one alone.
TEST_F(RampwardenOnX, ASecondInstanceEndsAtOnce)
{
    const auto rampwarden = startRampwarden();
    // The second copy must end within 10 s and with exit code 0.
    const test::ProgramResult another =
        test::runProgram(test::programPath("Rampwarden"), {"/t200"}, environment(), 10s);
    EXPECT_EQ(another.exitCode, 0);
    EXPECT_FALSE(rampwarden->waitForExit(0ms).has_value());
    // A 300 ms grace period lets a stray notice from the second copy arrive before the list is
    // compared.
    processEventsUntil([] { return false; }, 300ms);
    // Only the first instance's start notice: the second never told Rampello anything.
    EXPECT_EQ(rampello.notices(), (std::vector<std::pair<int, int>>{{1, 0}}));
}

// Checks that Quit ends Rampwarden cleanly and that Rampello hears of it.
TEST_F(RampwardenOnX, QuitEndsItAndRampelloIsTold)
{
    const auto rampwarden = startRampwarden();
    // The Quit call is answered before Rampwarden exits.
    EXPECT_EQ(callOverseer("Quit").type(), QDBusMessage::ReplyMessage);
    ASSERT_TRUE(processEventsUntil([&] { return rampwarden->waitForExit(0ms).has_value(); }));
    EXPECT_EQ(rampwarden->waitForExit(0ms), 0);
    // After the start notice comes (2, 1), the same last notice that the signal and menu Exit
    // cases expect.
    EXPECT_EQ(rampello.notices(), (std::vector<std::pair<int, int>>{{1, 0}, {2, 1}}));
    // The overseer's name has left the bus.
    EXPECT_FALSE(QDBusConnection::sessionBus().interface()->isServiceRegistered(
        QString::fromLatin1(bus::kOverseerService)));
}

// The session ends it with SIGTERM at log-out, a terminal with SIGINT: it ends as on Quit(), so
// that an open settings dialog stops showing it as running.
struct TerminationRow
{
    // Row name, printed by test::RowName.
    const char* name;
    // The signal sent to the running Rampwarden.
    int signal;
};

// Runs the same case for SIGTERM and for SIGINT.
class RampwardenTerminated : public RampwardenOnX, public testing::WithParamInterface<TerminationRow>
{
};

TEST_P(RampwardenTerminated, EndsAsOnQuitAndRampelloIsTold)
{
    const auto rampwarden = startRampwarden();
    // The signal goes straight to Rampwarden's process id.
    ASSERT_EQ(::kill(rampwarden->pid(), GetParam().signal), 0);
    ASSERT_TRUE(processEventsUntil([&] { return rampwarden->waitForExit(0ms).has_value(); }));
    EXPECT_EQ(rampwarden->waitForExit(0ms), 0) << "ended by itself, not by the signal";
    // The same notices as after Quit, so the signal took the same way out.
    EXPECT_EQ(rampello.notices(), (std::vector<std::pair<int, int>>{{1, 0}, {2, 1}}));
}

INSTANTIATE_TEST_SUITE_P(Signals, RampwardenTerminated,
                         testing::Values(TerminationRow{"sigterm", SIGTERM},
                                         TerminationRow{"sigint", SIGINT}),
                         test::RowName());

// Checks the scheduling policy Rampwarden runs under.
TEST_F(RampwardenOnX, RunsAndStartsProgramsWithOrdinaryScheduling)
{
    // Rampello started from the tray menu inherits the policy, and a user cannot leave idle
    // scheduling again; at idle priority a restore would also wait behind every busy thread.
    const auto rampwarden = startRampwarden();
    // sched_getscheduler on the child's pid reports its policy. SCHED_OTHER is the ordinary
    // time-sharing policy, not SCHED_IDLE.
    EXPECT_EQ(sched_getscheduler(rampwarden->pid()), SCHED_OTHER);
}

// Checks that Rampwarden answers a state request, by sending Rampello a notice.
TEST_F(RampwardenOnX, AStateRequestIsAnsweredToTheCaller)
{
    const auto rampwarden = startRampwarden();
    // The call itself gets an empty reply. The state arrives as a separate notice to Rampello's
    // object.
    EXPECT_EQ(callOverseer("RequestState").type(), QDBusMessage::ReplyMessage);
    EXPECT_TRUE(processEventsUntil([&] { return rampello.notices().size() == 2; }));
    // The second notice, (0, 0), follows the (1, 0) sent at start.
    EXPECT_EQ(rampello.notices(), (std::vector<std::pair<int, int>>{{1, 0}, {0, 0}}));
}

// Checks what Rampwarden does when no autoload entry exists.
TEST_F(RampwardenOnX, WithoutAnAutoloadValueItPausesAndSaysSo)
{
    // Removes the autostart file before start, so Rampwarden finds no autoload value.
    ASSERT_TRUE(entry.remove());
    const auto rampwarden = startRampwarden();
    ASSERT_TRUE(processEventsUntil([&] { return rampello.notices().size() == 2; })) << rampwarden->err();
    // The start notice is followed by a pause notice, (0, 1).
    EXPECT_EQ(rampello.notices(), (std::vector<std::pair<int, int>>{{1, 0}, {0, 1}}));
    // The reason also reaches the desktop as a single notification.
    ASSERT_TRUE(processEventsUntil([&] { return !notifications.bodies().empty(); }));
    EXPECT_EQ(notifications.bodies(),
              std::vector<std::string>{"Attention! Autoload not set!\nStart Rampello and set up autoload."});
}

// Checks that a PrepareForSleep signal pauses Rampwarden and the wake-up signal resumes it.
TEST_F(RampwardenOnX, SleepPausesItAndWakingUpResumesIt)
{
    const LogindStandIn logind;
    // Rampwarden's system bus becomes the private daemon, where the test plays logind.
    const auto rampwarden = startRampwarden({{"DBUS_SYSTEM_BUS_ADDRESS", logind.address()}});
    // Until Rampwarden listens, a signal goes unheard; going to sleep twice changes nothing.
    EXPECT_TRUE(processEventsUntil([&] {
        // Sends going-to-sleep, then waits up to 200 ms for the pause notice, repeating until one
        // arrives. Signals sent before Rampwarden subscribed are lost; any that count twice would
        // show in the exact list below.
        logind.prepareForSleep(true);
        return processEventsUntil([&] { return rampello.notices().size() == 2; }, 200ms);
    })) << rampwarden->err();
    // Waking up brings a third notice, (0, 0).
    logind.prepareForSleep(false);
    EXPECT_TRUE(processEventsUntil([&] { return rampello.notices().size() == 3; }));
    EXPECT_EQ(rampello.notices(), (std::vector<std::pair<int, int>>{{1, 0}, {0, 1}, {0, 0}}));

    // Watching again: a changed ramp is restored.
    server->setCrtcGamma(0, sampleRamp(9));
    // A ramp changed after waking is restored, so watching really resumed.
    EXPECT_TRUE(screensHold(sampleRamp(1), sampleRamp(2))) << rampwarden->err();
}

// Checks that unplugging and plugging a monitor are handled at once, through RandR's reports.
TEST_F(RampwardenOnX, AMonitorUnpluggedOrPluggedInIsDealtWithAtOnce)
{
    // Ten minutes between checks: whatever happens within the test comes from RandR's reports.
    const auto rampwarden = startRampwarden({}, "/t600000");

    // Turns off the second output on the Xvfb. With the ten-minute interval, the warning can only
    // come from the RandR report.
    xvfb().setOutputEnabled(1, false);
    // bodies() returns a copy each time, so the lambda takes a fresh list on every poll.
    const auto warned = [&] {
        const auto bodies = notifications.bodies();
        return std::ranges::any_of(bodies, [](const std::string& body) {
            return body.starts_with("Attention! The number of monitors");
        });
    };
    EXPECT_TRUE(processEventsUntil(warned)) << rampwarden->err();
    EXPECT_EQ(server->crtcGamma(0), sampleRamp(1)) << "the monitor left is checked";

    // Back, with a neutral LUT as after plugging in: it gets its file. The LUT is set before the
    // output comes back; set after, it could land after the check that the news brings.
    server->setCrtcGamma(1, identityRamp());
    // The output comes back with an identity LUT, which Rampwarden must replace with the second
    // file.
    xvfb().setOutputEnabled(1, true);
    EXPECT_TRUE(screensHold(sampleRamp(1), sampleRamp(2))) << rampwarden->err();
}

// Started detached by a loader whose output was a pipe, Rampwarden keeps that pipe after the
// loader has ended; a notice on stderr must not end it.
TEST(RampwardenDetached, OutlivesTheClosedPipeItWasStartedWith)
{
    // Checks that Rampwarden survives the closed pipe it was started with.
    const test::XvfbServer server;
    const test::TemporaryFolder folder;
    RampelloStandIn rampello;
    int pipeFds[2];
    ASSERT_EQ(::pipe2(pipeFds, O_CLOEXEC), 0); // the read end must not live on in Rampwarden
    // No notification service and no tray: the missing-autoload notice goes to stderr.
    const pid_t pid = test::spawnProgram(test::programPath("Rampwarden"), {"/t200"},
                                         {{"DISPLAY", server.display()},
                                          {"XDG_CONFIG_HOME", folder.file("config")},
                                          {"RAMPELLO_DISPLAYS", ""},
                                          {"QT_QPA_PLATFORM", ""}},
                                         pipeFds[1], pipeFds[1]);
    ::close(pipeFds[1]);
    ::close(pipeFds[0]);
    // The notice about the missing autoload also pauses Rampwarden, which the second notice, (0,
    // 1), shows.
    ASSERT_TRUE(processEventsUntil([&] { return rampello.notices().size() == 2; }));
    EXPECT_EQ(rampello.notices(), (std::vector<std::pair<int, int>>{{1, 0}, {0, 1}}))
        << "paused by the notice";
    // Both ends of the pipe are closed in the test by now, so the stderr write meets a pipe
    // without a reader. That raises SIGPIPE by default, and Rampwarden must live through it.
    processEventsUntil([] { return false; }, 300ms);
    // waitpid with WNOHANG returns 0 while the child is still running.
    EXPECT_EQ(::waitpid(pid, nullptr, WNOHANG), 0) << "Rampwarden ended";
    // Quit still reaches it over the session bus.
    EXPECT_EQ(callOverseer("Quit").type(), QDBusMessage::ReplyMessage);
    int status = 0;
    bool reaped = false; // waitpid reaps once; the wait asks again at its end
    ASSERT_TRUE(
        processEventsUntil([&] { return reaped = reaped || ::waitpid(pid, &status, WNOHANG) == pid; }));
    // A normal exit with code 0, not a death by signal.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// Checks that an interval that is not an integer ends Rampwarden before it does anything.
TEST_F(RampwardenOnX, ANonIntegerIntervalEndsItWithoutStarting)
{
    const test::ProgramResult run =
        test::runProgram(test::programPath("Rampwarden"), {"/t1s"}, environment(), 10s);
    // Exit code 2, and the error text quotes the faulty argument as given.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("\"/t1s\""), std::string::npos) << run.err;
    processEventsUntil([] { return false; }, 300ms);
    // It ended before telling Rampello it started and before writing any LUT.
    EXPECT_TRUE(rampello.notices().empty());
    EXPECT_EQ(server->crtcGamma(0), identityRamp());
}

// ---- the tray as a status notifier item

// The panel's org.kde.StatusNotifierWatcher, with a host that shows what registers (or none).
class WatcherStandIn : public StandIn
{
public:
    // Answers every Properties Get, whatever property it names, with `hostRegistered` wrapped in a
    // variant. Every other call, registration included, gets an empty reply.
    explicit WatcherStandIn(bool hostRegistered = true)
        : StandIn(QStringLiteral("org.kde.StatusNotifierWatcher"), QStringLiteral("/StatusNotifierWatcher"),
                  [hostRegistered](const QDBusMessage& call) {
                      if (call.member() == "Get")
                          return QList<QVariant>{QVariant::fromValue(QDBusVariant(hostRegistered))};
                      return QList<QVariant>();
                  })
    {
    }

    // The bus names of the items registered so far.
    std::vector<QString> items() const
    {
        // The first argument of each RegisterStatusNotifierItem call, in the order received.
        std::vector<QString> result;
        for (const QDBusMessage& call : calls)
            if (call.member() == "RegisterStatusNotifierItem")
                result.push_back(call.arguments().value(0).toString());
        return result;
    }
};

// The signals of one object on the bus, as they come.
class SignalRecorder : public QObject
{
    Q_OBJECT

public:
    // Connects each named signal of the object to record(). The SLOT string needs moc, which the
    // RampwardenTest.moc include at the end of the file provides.
    SignalRecorder(const QString& service, const QString& path, const QString& interface,
                   const QStringList& names)
    {
        for (const QString& name : names)
            EXPECT_TRUE(QDBusConnection::sessionBus().connect(service, path, interface, name, this,
                                                              SLOT(record(QDBusMessage))));
    }

    // The trailing underscore is needed because `signals` is a Qt keyword macro.
    std::vector<QDBusMessage> signals_;

public slots:
    // Keeps every matching signal message in the order it arrives.
    void record(const QDBusMessage& message) { signals_.push_back(message); }
};

// One node of a dbusmenu layout, whose signature is (ia{sv}av).
struct MenuItem
{
    int id = 0;
    QVariantMap properties;
    std::vector<MenuItem> children;
};

// Parses one layout node. Each child arrives as a variant wrapping another (ia{sv}av) structure,
// which is unwrapped and parsed by the same function, so recursion goes as deep as the reply's
// tree.
MenuItem menuItem(const QDBusArgument& argument)
{
    MenuItem item;
    argument.beginStructure();
    argument >> item.id >> item.properties;
    argument.beginArray();
    while (!argument.atEnd()) {
        QDBusVariant child;
        argument >> child;
        item.children.push_back(menuItem(child.variant().value<QDBusArgument>()));
    }
    argument.endArray();
    argument.endStructure();
    return item;
}

// One entry of an a(iiay) icon array: width, height and the ARGB bytes.
struct Pixmap
{
    int width = 0;
    int height = 0;
    QByteArray argb;
};

// Reads the array at the argument's current position. That lets it work both on a whole IconPixmap
// value and on the middle field of a ToolTip structure.
std::vector<Pixmap> pixmaps(const QDBusArgument& argument)
{
    std::vector<Pixmap> result;
    argument.beginArray();
    while (!argument.atEnd()) {
        Pixmap pixmap;
        argument.beginStructure();
        argument >> pixmap.width >> pixmap.height >> pixmap.argb;
        argument.endStructure();
        result.push_back(pixmap);
    }
    argument.endArray();
    return result;
}

// A render of the resources decoded by Qt, as ARGB32 in network byte order.
QByteArray renderBytes(const char* stem, int side)
{
    // Loads "<stem>-<side>.png" from RAMPELLO_ICON_FOLDER, for example MAINICON-16.png. Converting
    // to ARGB32 makes pixel() carry alpha.
    const QImage image =
        QImage(QStringLiteral(RAMPELLO_ICON_FOLDER "/%1-%2.png").arg(QLatin1String(stem)).arg(side))
            .convertToFormat(QImage::Format_ARGB32);
    QByteArray bytes;
    // Goes through rows from top to bottom, writing alpha, red, green and blue bytes for each
    // pixel. A 16×16 icon gives 16 × 16 × 4 = 1024 bytes.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            bytes.append(char(qAlpha(pixel)))
                .append(char(qRed(pixel)))
                .append(char(qGreen(pixel)))
                .append(char(qBlue(pixel)));
        }
    return bytes;
}

// Whether a library whose file name contains `name` is mapped into the process.
bool mapsLibrary(pid_t pid, const std::string& name)
{
    // Matches a substring on every line of /proc/<pid>/maps, so "libQt6Gui" matches the file
    // whatever version suffix it carries.
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find(name) != std::string::npos)
            return true;
    return false;
}

// Adds a watcher that reports a registered host, so Rampwarden shows itself as a status notifier
// item.
class RampwardenInThePanel : public RampwardenOnX
{
protected:
    WatcherStandIn watcher;

    // The item's bus name, once it has registered.
    QString item()
    {
        // Waits for the first registration, then returns the newest one's bus name, or an empty
        // name if none came.
        processEventsUntil([&] { return !watcher.items().empty(); });
        return watcher.items().empty() ? QString() : watcher.items().back();
    }

    QDBusMessage call(const QString& path, const QString& interface, const QString& method,
                      const QList<QVariant>& arguments = {})
    {
        // Every call goes to the name item() returns at the time of the call, so after a
        // re-registration the calls follow the newest item.
        QDBusMessage message = QDBusMessage::createMethodCall(item(), path, interface, method);
        message.setArguments(arguments);
        return QDBusConnection::sessionBus().call(message, QDBus::BlockWithGui, 15000);
    }

    // Properties.Get returns the value wrapped in a variant, which is unwrapped here. An error
    // reply leaves an invalid QVariant.
    QVariant itemProperty(const char* name)
    {
        const QDBusMessage reply = call(
            QStringLiteral("/StatusNotifierItem"), QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("Get"), {QStringLiteral("org.kde.StatusNotifierItem"), QString::fromLatin1(name)});
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage)
            << name << " " << reply.errorMessage().toStdString();
        return reply.arguments().value(0).value<QDBusVariant>().variant();
    }

    std::vector<Pixmap> iconPixmaps() { return pixmaps(itemProperty("IconPixmap").value<QDBusArgument>()); }

    // GetLayout(0, -1, []) asks for the whole tree from the root with every property. The reply is
    // (revision, layout), and only the layout is parsed; any other shape gives an empty MenuItem.
    MenuItem menuLayout()
    {
        const QDBusMessage reply = call(QStringLiteral("/MenuBar"), QStringLiteral("com.canonical.dbusmenu"),
                                        QStringLiteral("GetLayout"), {0, -1, QStringList()});
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        EXPECT_EQ(reply.signature(), "u(ia{sv}av)");
        return reply.arguments().size() == 2 ? menuItem(reply.arguments()[1].value<QDBusArgument>())
                                             : MenuItem{};
    }

    // Sends Event(id, "clicked", empty data, timestamp 0), as a panel does when an entry is
    // clicked.
    QDBusMessage clickMenuItem(int id)
    {
        return call(QStringLiteral("/MenuBar"), QStringLiteral("com.canonical.dbusmenu"),
                    QStringLiteral("Event"),
                    {id, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(QString())), 0u});
    }

    // The labels of the menu's entries, "-" for a separator.
    std::vector<std::string> menuLabels()
    {
        // Separators have no label and are told apart by their "type" property.
        std::vector<std::string> labels;
        for (const MenuItem& menuEntry : menuLayout().children)
            labels.push_back(menuEntry.properties.value("type").toString() == "separator"
                                 ? "-"
                                 : menuEntry.properties.value("label").toString().toStdString());
        return labels;
    }

    // The six sizes must come in ascending order. Each is compared byte for byte with Qt's own
    // decoding of the same PNG.
    static void expectRenders(const std::vector<Pixmap>& given, const char* stem)
    {
        ASSERT_EQ(given.size(), 6u);
        const int sides[] = {16, 22, 24, 32, 48, 64};
        for (size_t i = 0; i < given.size(); ++i) {
            EXPECT_EQ(given[i].width, sides[i]);
            EXPECT_EQ(given[i].height, sides[i]);
            EXPECT_EQ(given[i].argb, renderBytes(stem, sides[i])) << stem << " " << sides[i];
        }
    }
};

// Checks that Rampwarden registers an item a panel can draw, without loading Qt's GUI libraries.
TEST_F(RampwardenInThePanel, RegistersAnItemThePanelCanDrawWithoutQtGui)
{
    const auto rampwarden = startRampwarden();
    const QString name = item();
    // A status notifier item's name starts with "org.kde.StatusNotifierItem-".
    EXPECT_TRUE(name.startsWith("org.kde.StatusNotifierItem-")) << name.toStdString();
    EXPECT_EQ(itemProperty("Status").toString(), "Active");
    EXPECT_EQ(itemProperty("Title").toString(), "Rampwarden");
    EXPECT_FALSE(itemProperty("ItemIsMenu").toBool());
    EXPECT_EQ(itemProperty("Menu").value<QDBusObjectPath>().path(), "/MenuBar");
    QString iconName, title, description;
    // ToolTip is (sa(iiay)ss): icon name, pixmaps, title and description. The pixmaps must be read
    // even though they go unchecked, to reach the title.
    const QDBusArgument toolTip = itemProperty("ToolTip").value<QDBusArgument>();
    toolTip.beginStructure();
    toolTip >> iconName;
    const std::vector<Pixmap> toolTipImage = pixmaps(toolTip);
    toolTip >> title >> description;
    toolTip.endStructure();
    EXPECT_EQ(title, "Rampwarden v.4.0");
    expectRenders(iconPixmaps(), "MAINICON");

    // The renders restore as before: the file ramps go onto the screens.
    EXPECT_TRUE(screensHold(sampleRamp(1), sampleRamp(2))) << rampwarden->err();
    // Drawing on the panel goes over D-Bus alone, so neither Qt's GUI libraries nor the tray part
    // may be mapped.
    for (const char* library : {"libQt6Gui", "libQt6Widgets", "librampwarden_tray"})
        EXPECT_FALSE(mapsLibrary(rampwarden->pid(), library)) << library;
    EXPECT_TRUE(mapsLibrary(rampwarden->pid(), "libQt6DBus"));
}

// Checks that the menu pauses and resumes tracking and that the panel is told of each change.
TEST_F(RampwardenInThePanel, ItsMenuPausesAndResumesAndThePanelIsTold)
{
    const auto rampwarden = startRampwarden();
    EXPECT_EQ(menuLabels(), (std::vector<std::string>{"Start Rampello", "Suspend tracking", "-", "Exit"}));
    ASSERT_TRUE(screensHold(sampleRamp(1), sampleRamp(2))) << rampwarden->err();
    // The recorders start after the first restore, so they catch only the signals that pausing
    // causes.
    SignalRecorder menu(item(), QStringLiteral("/MenuBar"), QStringLiteral("com.canonical.dbusmenu"),
                        {QStringLiteral("ItemsPropertiesUpdated"), QStringLiteral("LayoutUpdated")});
    SignalRecorder icon(item(), QStringLiteral("/StatusNotifierItem"),
                        QStringLiteral("org.kde.StatusNotifierItem"), {QStringLiteral("NewIcon")});

    // The pause entry, as the panel sends a click on it.
    const int pauseEntry = menuLayout().children.at(1).id;
    // children.at(1) is the second entry, "Suspend tracking".
    EXPECT_EQ(clickMenuItem(pauseEntry).type(), QDBusMessage::ReplyMessage);
    ASSERT_TRUE(processEventsUntil([&] { return rampello.notices().size() == 2; })) << rampwarden->err();
    EXPECT_EQ(rampello.notices().back(), std::make_pair(0, 1));
    ASSERT_TRUE(processEventsUntil([&] { return !menu.signals_.empty() && !icon.signals_.empty(); }));
    const QDBusMessage& update = menu.signals_.front();
    EXPECT_EQ(update.member(), "ItemsPropertiesUpdated");
    // ItemsPropertiesUpdated carries the updated properties, a(ia{sv}), and the removed ones,
    // a(ias).
    EXPECT_EQ(update.signature(), "a(ia{sv})a(ias)");
    const QDBusArgument updated = update.arguments().value(0).value<QDBusArgument>();
    // Only the first updated entry is read, which must be the pause entry.
    updated.beginArray();
    int id = -1;
    QVariantMap properties;
    updated.beginStructure();
    updated >> id >> properties;
    updated.endStructure();
    EXPECT_EQ(id, pauseEntry);
    EXPECT_EQ(properties.value("label").toString(), "Resume tracking");
    EXPECT_EQ(menuLabels(), (std::vector<std::string>{"Start Rampello", "Resume tracking", "-", "Exit"}));
    // The icon switches to the MAINICONSTOP renders while paused.
    expectRenders(iconPixmaps(), "MAINICONSTOP");

    // Paused: a game's ramp stays for several intervals.
    server->setCrtcGamma(1, sampleRamp(9));
    // 1.5 s covers several 200 ms intervals, in any of which an active Rampwarden would have
    // restored ramp 2.
    processEventsUntil([] { return false; }, 1500ms);
    EXPECT_EQ(server->crtcGamma(1), sampleRamp(9));

    // A left click on the icon resumes.
    EXPECT_EQ(call(QStringLiteral("/StatusNotifierItem"), QStringLiteral("org.kde.StatusNotifierItem"),
                   QStringLiteral("Activate"), {10, 10})
                  .type(),
              QDBusMessage::ReplyMessage);
    EXPECT_TRUE(screensHold(sampleRamp(1), sampleRamp(2))) << rampwarden->err();
    // Pausing and resuming add the notices (0, 1) and then (0, 0).
    EXPECT_EQ(rampello.notices(), (std::vector<std::pair<int, int>>{{1, 0}, {0, 1}, {0, 0}}));
    EXPECT_EQ(menuLabels(), (std::vector<std::string>{"Start Rampello", "Suspend tracking", "-", "Exit"}));
    expectRenders(iconPixmaps(), "MAINICON");
}

// Checks the menu calls a panel makes and the interface descriptions Rampwarden gives.
TEST_F(RampwardenInThePanel, AnswersWhatAPanelAsksOfTheMenuAndDescribesItself)
{
    const auto rampwarden = startRampwarden();
    const QString menuInterface = QStringLiteral("com.canonical.dbusmenu");
    // The root alone, and one entry with only the properties asked for.
    QDBusMessage reply =
        call(QStringLiteral("/MenuBar"), menuInterface, QStringLiteral("GetLayout"), {0, 0, QStringList()});
    // Depth 0 returns the root with no children.
    ASSERT_EQ(reply.arguments().size(), 2) << reply.errorMessage().toStdString();
    const MenuItem root = menuItem(reply.arguments()[1].value<QDBusArgument>());
    EXPECT_TRUE(root.children.empty());
    EXPECT_EQ(root.properties.value("children-display").toString(), "submenu");
    // Asks for entry 2 alone, with only its label. The reply must leave out every other property.
    reply = call(QStringLiteral("/MenuBar"), menuInterface, QStringLiteral("GetLayout"),
                 {2, -1, QStringList{QStringLiteral("label")}});
    ASSERT_EQ(reply.arguments().size(), 2) << reply.errorMessage().toStdString();
    const MenuItem pause = menuItem(reply.arguments()[1].value<QDBusArgument>());
    EXPECT_EQ(pause.id, 2);
    EXPECT_EQ(pause.properties.keys(), QStringList{"label"});
    EXPECT_EQ(pause.properties.value("label").toString(), "Suspend tracking");
    // An id that is not in the menu gets an error reply.
    EXPECT_EQ(
        call(QStringLiteral("/MenuBar"), menuInterface, QStringLiteral("GetLayout"), {99, -1, QStringList()})
            .type(),
        QDBusMessage::ErrorMessage);

    // Ids 1 and 4 are answered. The unknown 99 is left out silently rather than failing the whole
    // call.
    reply = call(QStringLiteral("/MenuBar"), menuInterface, QStringLiteral("GetGroupProperties"),
                 {QVariant::fromValue(QList<int>{1, 4, 99}), QStringList{QStringLiteral("label")}});
    EXPECT_EQ(reply.signature(), "a(ia{sv})") << reply.errorMessage().toStdString();
    const QDBusArgument group = reply.arguments().value(0).value<QDBusArgument>();
    std::vector<std::pair<int, QString>> labels;
    group.beginArray();
    while (!group.atEnd()) {
        int id = 0;
        QVariantMap properties;
        group.beginStructure();
        group >> id >> properties;
        group.endStructure();
        labels.emplace_back(id, properties.value("label").toString());
    }
    group.endArray();
    EXPECT_EQ(labels, (std::vector<std::pair<int, QString>>{{1, "Start Rampello"}, {4, "Exit"}}));
    reply = call(QStringLiteral("/MenuBar"), menuInterface, QStringLiteral("AboutToShow"), {0});
    // AboutToShow returns false: the panel needs no layout update before showing the menu.
    EXPECT_EQ(reply.arguments().value(0), QVariant(false));

    // What a panel's generated interfaces need: the types as the protocols spell them.
    const auto introspection = [&](const char* path) {
        return call(QString::fromLatin1(path), QStringLiteral("org.freedesktop.DBus.Introspectable"),
                    QStringLiteral("Introspect"))
            .arguments()
            .value(0)
            .toString()
            .toStdString();
    };
    const std::string item = introspection("/StatusNotifierItem");
    // Raw strings keep the quotes of the introspection XML readable. Each fragment must appear
    // verbatim.
    for (const char* part : {R"x(<property name="IconPixmap" type="a(iiay)" access="read")x",
                             R"x(<property name="ToolTip" type="(sa(iiay)ss)" access="read")x",
                             R"x(<property name="Menu" type="o" access="read")x",
                             R"x(<method name="Activate">)x", R"x(<signal name="NewIcon">)x"})
        EXPECT_NE(item.find(part), std::string::npos) << part << "\n" << item;
    const std::string menu = introspection("/MenuBar");
    for (const char* part : {R"x(<arg name="layout" type="(ia{sv}av)" direction="out"/>)x",
                             R"x(<signal name="ItemsPropertiesUpdated">)x", R"x(<method name="Event">)x",
                             R"x(<property name="Version" type="u" access="read")x"})
        EXPECT_NE(menu.find(part), std::string::npos) << part << "\n" << menu;
}

// Checks that clicking an unknown entry is an error and that Exit from the menu ends Rampwarden.
TEST_F(RampwardenInThePanel, ExitFromItsMenuEndsItAndAnUnknownItemIsAnError)
{
    const auto rampwarden = startRampwarden();
    // An unknown entry id gets InvalidArgs and leaves Rampwarden running.
    const QDBusMessage unknown = clickMenuItem(77);
    EXPECT_EQ(unknown.type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(unknown.errorName(), "org.freedesktop.DBus.Error.InvalidArgs");
    EXPECT_FALSE(rampwarden->waitForExit(0ms).has_value());

    // The item's name is read before Exit, because no item is left to ask for it afterwards.
    const QString name = item();
    // The last entry of the menu is Exit.
    EXPECT_EQ(clickMenuItem(menuLayout().children.back().id).type(), QDBusMessage::ReplyMessage);
    ASSERT_TRUE(processEventsUntil([&] { return rampwarden->waitForExit(0ms).has_value(); }));
    EXPECT_EQ(rampwarden->waitForExit(0ms), 0);
    EXPECT_EQ(rampello.notices(), (std::vector<std::pair<int, int>>{{1, 0}, {2, 1}}));
    // The item's own bus name is released as the process ends.
    EXPECT_FALSE(QDBusConnection::sessionBus().interface()->isServiceRegistered(name));
}

// Checks that the item registers again with a watcher that comes back.
TEST_F(RampwardenInThePanel, APanelThatRestartsGetsTheItemAgain)
{
    const auto rampwarden = startRampwarden();
    const QString name = item();
    // The watcher goes and a new one comes: the item registers with the new one.
    QDBusConnection::sessionBus().unregisterService(QStringLiteral("org.kde.StatusNotifierWatcher"));
    QDBusConnection::sessionBus().unregisterObject(QStringLiteral("/StatusNotifierWatcher"));
    // Old registrations are cleared, so items() sees only the new one.
    watcher.calls.clear();
    // The object is registered before the name, so a call arriving as soon as the name reappears
    // finds the object.
    EXPECT_TRUE(QDBusConnection::sessionBus().registerVirtualObject(QStringLiteral("/StatusNotifierWatcher"),
                                                                    &watcher));
    EXPECT_TRUE(
        QDBusConnection::sessionBus().registerService(QStringLiteral("org.kde.StatusNotifierWatcher")));
    EXPECT_TRUE(processEventsUntil([&] { return !watcher.items().empty(); })) << rampwarden->err();
    // Exactly one new registration, under the same unique name as before.
    EXPECT_EQ(watcher.items(), std::vector<QString>{name});
}

// Checks that the hot key loads the files at once.
TEST_F(RampwardenInThePanel, TheHotKeyForcesALoadAtOnce)
{
    // Ten minutes between checks: only the hot key can load the files within the test.
    const auto rampwarden = startRampwarden({}, "/t600000");
    // With the ten-minute interval, only a forced load can undo this write within the test.
    server->setCrtcGamma(0, sampleRamp(9));
    // xdotool sends the key chord through the same X server Rampwarden watches.
    test::xdotool(server->display(), {"key", "ctrl+alt+shift+z"});
    EXPECT_TRUE(screensHold(sampleRamp(1), sampleRamp(2))) << rampwarden->err();
    EXPECT_TRUE(processEventsUntil([&] {
        const auto bodies = notifications.bodies();
        // The forced load is announced with its own notification.
        return std::ranges::find(bodies, "Caused by forced load") != bodies.end();
    })) << rampwarden->err();
}

// A tray that docks X windows, as the system tray protocol has it: it owns the selection
// _NET_SYSTEM_TRAY_S0, says so to the clients, and takes the icons' dock requests.
class XTrayStandIn
{
public:
    // Connects, creates a 1×1 window on the first screen and takes the tray selection. It then
    // broadcasts a MANAGER client message on the root window with the time, the selection atom and
    // the owner window, which tray clients wait for.
    explicit XTrayStandIn(const std::string& display) : m_connection(xcb_connect(display.c_str(), nullptr))
    {
        EXPECT_EQ(xcb_connection_has_error(m_connection), 0);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        const xcb_atom_t selection = atom("_NET_SYSTEM_TRAY_S0");
        m_opcode = atom("_NET_SYSTEM_TRAY_OPCODE");
        xcb_set_selection_owner(m_connection, m_window, selection, XCB_CURRENT_TIME);
        xcb_client_message_event_t manager{};
        manager.response_type = XCB_CLIENT_MESSAGE;
        manager.format = 32;
        manager.window = screen->root;
        manager.type = atom("MANAGER");
        manager.data.data32[0] = XCB_CURRENT_TIME;
        manager.data.data32[1] = selection;
        manager.data.data32[2] = m_window;
        xcb_send_event(m_connection, 0, screen->root, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&manager));
        // Flushes so the server has the selection and the message before Rampwarden starts.
        xcb_flush(m_connection);
    }
    // The connection is owned here and closed exactly once; copying is deleted for that reason.
    ~XTrayStandIn() { xcb_disconnect(m_connection); }
    XTrayStandIn(const XTrayStandIn&) = delete;
    XTrayStandIn& operator=(const XTrayStandIn&) = delete;

    // The windows that asked to be docked so far.
    const std::vector<uint32_t>& dockRequests()
    {
        // Drains every pending event without blocking. The 0x7f mask drops the bit that marks
        // events sent by another client, and dock requests always arrive that way.
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
                // data32[1] carries the tray opcode, and data32[2] the window that asks to dock.
                if (message->type == m_opcode && message->data.data32[1] == 0) // SYSTEM_TRAY_REQUEST_DOCK
                    m_requests.push_back(message->data.data32[2]);
            }
            // xcb hands each event out in malloc'd memory, which the caller frees.
            std::free(event);
        }
        return m_requests;
    }

private:
    // only_if_exists is 0, so the atom is created if the server does not know it yet. A failed
    // request yields XCB_ATOM_NONE.
    xcb_atom_t atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return result;
    }

    xcb_connection_t* m_connection;
    xcb_window_t m_window = 0;
    xcb_atom_t m_opcode = XCB_ATOM_NONE;
    std::vector<uint32_t> m_requests;
};

using test::PrintTo;

// Without a watcher, or with one that no panel hosts, the icon comes from the tray part and docks
// in the X tray.
struct FallbackCase
{
    // Row name, printed by test::RowName.
    const char* name;
    bool watcher;
    // What that watcher reports when asked whether a host is registered.
    bool hostRegistered;
};

// Runs the X-tray fallback once with no watcher and once with a watcher that has no host.
class RampwardenWithoutAPanelHost : public RampwardenOnX, public testing::WithParamInterface<FallbackCase>
{
};

// Checks that without a panel host the icon comes from the tray part and docks in the X tray.
TEST_P(RampwardenWithoutAPanelHost, DocksItsIconInTheXTrayFromTheTrayPart)
{
    // The watcher exists only when the row asks for one, and is built before Rampwarden starts.
    std::optional<WatcherStandIn> watcher;
    if (GetParam().watcher)
        watcher.emplace(GetParam().hostRegistered);
    // The tray must own its selection before Rampwarden starts, so Rampwarden finds it on its
    // first look.
    XTrayStandIn xTray(server->display());
    const auto rampwarden = startRampwarden();
    EXPECT_TRUE(processEventsUntil([&] { return !xTray.dockRequests().empty(); })) << rampwarden->err();
    EXPECT_TRUE(screensHold(sampleRamp(1), sampleRamp(2))) << rampwarden->err();
    // The X tray icon comes from the tray part, which brings Qt Widgets in with it.
    EXPECT_TRUE(mapsLibrary(rampwarden->pid(), "librampwarden_tray.so"));
    EXPECT_TRUE(mapsLibrary(rampwarden->pid(), "libQt6Widgets"));
    if (watcher) {
        // The watcher without a host gets no item registration.
        EXPECT_TRUE(watcher->items().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RampwardenWithoutAPanelHost,
                         testing::Values(FallbackCase{"no_watcher", false, false},
                                         FallbackCase{"watcher_without_host", true, false}),
                         test::RowName());

// The X server ends, as at the end of the session: Rampwarden ends with it, as its other clients
// do, in a panel as in an X tray.
struct ServerEndCase
{
    // Row name, printed by test::RowName.
    const char* name;
    // True runs Rampwarden with a watcher that has a host, so it shows in a panel; false leaves it
    // to the X tray.
    bool panel;
};

class RampwardenWhenItsXServerEnds : public RampwardenOnX, public testing::WithParamInterface<ServerEndCase>
{
};

// Checks that Rampwarden ends when its X server ends.
TEST_P(RampwardenWhenItsXServerEnds, EndsToo)
{
    std::optional<WatcherStandIn> watcher;
    if (GetParam().panel)
        watcher.emplace();
    const auto rampwarden = startRampwarden();
    ASSERT_TRUE(screensHold(sampleRamp(1), sampleRamp(2))) << rampwarden->err();
    // SIGTERM to the X server's own process ends the display under Rampwarden.
    ASSERT_EQ(::kill(server->pid(), SIGTERM), 0);
    // Rampwarden gets up to 20 s to notice the lost connection.
    ASSERT_TRUE(processEventsUntil([&] { return rampwarden->waitForExit(0ms).has_value(); }, 20s))
        << rampwarden->err();
    // Losing the server ends it with exit code 1, unlike the 0 of Quit.
    EXPECT_EQ(rampwarden->waitForExit(0ms), 1) << rampwarden->err();
}

INSTANTIATE_TEST_SUITE_P(Cases, RampwardenWhenItsXServerEnds,
                         testing::Values(ServerEndCase{"in_a_panel", true},
                                         ServerEndCase{"in_an_x_tray", false}),
                         test::RowName());

// A program folder that lost its tray part: Rampwarden says so and watches without an icon.
TEST_F(RampwardenOnX, WithoutItsTrayPartItWatchesWithoutAnIcon)
{
    // Checks that Rampwarden still watches when its program folder lacks the tray part.
    const test::TemporaryFolder programFolder;
    const std::string program = programFolder.file("Rampwarden");
    // Only the executable is copied, so librampwarden_tray.so is absent from its folder.
    std::filesystem::copy_file(test::programPath("Rampwarden"), program);
    const test::RunningProgram rampwarden(program, {"/t200"}, environment());
    ASSERT_TRUE(processEventsUntil([&] { return !rampello.notices().empty(); })) << rampwarden.err();
    EXPECT_TRUE(screensHold(sampleRamp(1), sampleRamp(2))) << rampwarden.err();
    // stderr names the missing part.
    EXPECT_NE(rampwarden.err().find("librampwarden_tray.so"), std::string::npos) << rampwarden.err();
    // Its notices go to the desktop's notification service.
    EXPECT_TRUE(processEventsUntil([&] { return notifications.bodies().size() == 2; }));
    // Without its tray part it does not load Qt Widgets.
    EXPECT_FALSE(mapsLibrary(rampwarden.pid(), "libQt6Widgets"));
}

} // namespace
} // namespace rampello

#include "RampwardenTest.moc"
