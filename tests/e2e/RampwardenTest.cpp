// Rampwarden as the session runs it: on a private X server and a private session bus, with
// stand-ins for Rampello's main window and for the desktop's notification service.

#include "AutostartEntry.h"
#include "BusNames.h"
#include "ProgramRun.h"
#include "QtTestApplication.h"
#include "RunningProgram.h"
#include "SimulatedDisplays.h"
#include "XvfbServer.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>

#include <gtest/gtest.h>

#include <sched.h>

#include <algorithm>
#include <fcntl.h>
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
    StandIn(const QString& service, const QString& path,
            std::function<QList<QVariant>(const QDBusMessage&)> answer)
        : m_service(service), m_path(path), m_answer(std::move(answer))
    {
        test::testApplication();
        QDBusConnection bus = QDBusConnection::sessionBus();
        EXPECT_TRUE(bus.registerService(m_service)) << m_service.toStdString();
        EXPECT_TRUE(bus.registerVirtualObject(m_path, this));
    }
    ~StandIn() override
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        bus.unregisterObject(m_path);
        bus.unregisterService(m_service);
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        calls.push_back(message);
        connection.send(message.createReply(m_answer(message)));
        return true;
    }
    QString introspect(const QString&) const override { return {}; }

    std::vector<QDBusMessage> calls;

private:
    QString m_service;
    QString m_path;
    std::function<QList<QVariant>(const QDBusMessage&)> m_answer;
};

// Rampello's main window as far as the overseer talks to it: the OverseerState notices.
class RampelloStandIn : public StandIn
{
public:
    RampelloStandIn()
        : StandIn(QString::fromLatin1(bus::kRampelloService), QString::fromLatin1(bus::kRampelloPath),
                  [](const QDBusMessage&) { return QList<QVariant>(); })
    {
    }

    // (started, paused) of each notice so far.
    std::vector<std::pair<int, int>> notices() const
    {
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
    NotificationsStandIn()
        : StandIn(QStringLiteral("org.freedesktop.Notifications"),
                  QStringLiteral("/org/freedesktop/Notifications"), [this](const QDBusMessage&) {
                      return QList<QVariant>{QVariant::fromValue(uint(calls.size()))};
                  })
    {
    }

    // The bodies of the notifications so far, whose title is Rampwarden's.
    std::vector<std::string> bodies() const
    {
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
        m_bus.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("logind stand-in"));
    }

    const std::string& address() const { return m_address; }

    void prepareForSleep(bool start) const
    {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                                         QStringLiteral("org.freedesktop.login1.Manager"),
                                                         QStringLiteral("PrepareForSleep"));
        signal << start;
        m_bus->send(signal);
    }

private:
    test::RunningProgram m_daemon{"/usr/bin/dbus-daemon", {"--session", "--nofork", "--print-address"}};
    std::string m_address;
    std::unique_ptr<QDBusConnection> m_bus;
};

class RampwardenOnX : public testing::Test
{
protected:
    test::XvfbServer server{{{1024, 768}, {800, 600}}};
    test::TemporaryFolder folder;
    AutostartEntry entry{folder.file("config/autostart/Rampello.desktop")};
    std::string first = folder.file("first monitor.crv3");
    std::string second = folder.file("second.crv3");
    RampelloStandIn rampello;
    NotificationsStandIn notifications;

    void SetUp() override
    {
        writeFileAtomically(first, test::crv3Text(sampleRamp(1)));
        writeFileAtomically(second, test::crv3Text(sampleRamp(2)));
        ASSERT_TRUE(entry.write(autoloadValue("/opt/rampello/Rampello", {{first, true}, {second, true}})));
        server.setCrtcGamma(0, identityRamp());
        server.setCrtcGamma(1, identityRamp());
    }

    std::map<std::string, std::string> environment() const
    {
        return {{"DISPLAY", server.display()},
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
        auto variables = environment();
        variables.insert(extra.begin(), extra.end());
        auto program = std::make_unique<test::RunningProgram>(test::programPath("Rampwarden"),
                                                              std::vector<std::string>{interval}, variables);
        EXPECT_TRUE(processEventsUntil([&] { return !rampello.notices().empty(); })) << program->err();
        return program;
    }

    // Waits for both screens to hold these ramps. The wait is generous: on a busy machine with
    // two cores a few intervals of 200 ms can take seconds.
    bool screensHold(const tramparray& screen0, const tramparray& screen1,
                     std::chrono::milliseconds timeout = 15s)
    {
        return processEventsUntil(
            [&] { return server.crtcGamma(0) == screen0 && server.crtcGamma(1) == screen1; }, timeout);
    }
};

TEST_F(RampwardenOnX, RestoresTheFileRampThatAnotherProgramChanged)
{
    const auto rampwarden = startRampwarden();
    EXPECT_EQ(rampello.notices(), (std::vector<std::pair<int, int>>{{1, 0}}));
    ASSERT_TRUE(screensHold(sampleRamp(1), sampleRamp(2))) << rampwarden->err();

    ASSERT_TRUE(processEventsUntil(
        [&] { return notifications.bodies().size() == 2; })); // both restored at the first check

    // A game sets its own ramp on the second screen.
    notifications.calls.clear();
    server.setCrtcGamma(1, sampleRamp(9));
    EXPECT_TRUE(screensHold(sampleRamp(1), sampleRamp(2))) << rampwarden->err();
    ASSERT_TRUE(processEventsUntil([&] { return !notifications.bodies().empty(); }));
    EXPECT_TRUE(notifications.bodies()[0].starts_with("Content LUT № 2\n- video card "))
        << notifications.bodies()[0];
    EXPECT_TRUE(notifications.bodies()[0].ends_with("\nchanged, but it was restored!"))
        << notifications.bodies()[0];
    EXPECT_FALSE(rampwarden->waitForExit(0ms).has_value());
}

TEST_F(RampwardenOnX, ASecondInstanceEndsAtOnce)
{
    const auto rampwarden = startRampwarden();
    const test::ProgramResult another =
        test::runProgram(test::programPath("Rampwarden"), {"/t200"}, environment(), 10s);
    EXPECT_EQ(another.exitCode, 0);
    EXPECT_FALSE(rampwarden->waitForExit(0ms).has_value());
    processEventsUntil([] { return false; }, 300ms);
    EXPECT_EQ(rampello.notices(), (std::vector<std::pair<int, int>>{{1, 0}}));
}

TEST_F(RampwardenOnX, QuitEndsItAndRampelloIsTold)
{
    const auto rampwarden = startRampwarden();
    EXPECT_EQ(callOverseer("Quit").type(), QDBusMessage::ReplyMessage);
    ASSERT_TRUE(processEventsUntil([&] { return rampwarden->waitForExit(0ms).has_value(); }));
    EXPECT_EQ(rampwarden->waitForExit(0ms), 0);
    EXPECT_EQ(rampello.notices(), (std::vector<std::pair<int, int>>{{1, 0}, {2, 1}}));
    EXPECT_FALSE(QDBusConnection::sessionBus().interface()->isServiceRegistered(
        QString::fromLatin1(bus::kOverseerService)));
}

TEST_F(RampwardenOnX, RunsAndStartsProgramsWithOrdinaryScheduling)
{
    // Rampello started from the tray menu inherits the policy, and a user cannot leave idle
    // scheduling again; at idle priority a restore would also wait behind every busy thread.
    const auto rampwarden = startRampwarden();
    EXPECT_EQ(sched_getscheduler(rampwarden->pid()), SCHED_OTHER);
}

TEST_F(RampwardenOnX, AStateRequestIsAnsweredToTheCaller)
{
    const auto rampwarden = startRampwarden();
    EXPECT_EQ(callOverseer("RequestState").type(), QDBusMessage::ReplyMessage);
    EXPECT_TRUE(processEventsUntil([&] { return rampello.notices().size() == 2; }));
    EXPECT_EQ(rampello.notices(), (std::vector<std::pair<int, int>>{{1, 0}, {0, 0}}));
}

TEST_F(RampwardenOnX, WithoutAnAutoloadValueItPausesAndSaysSo)
{
    ASSERT_TRUE(entry.remove());
    const auto rampwarden = startRampwarden();
    ASSERT_TRUE(processEventsUntil([&] { return rampello.notices().size() == 2; })) << rampwarden->err();
    EXPECT_EQ(rampello.notices(), (std::vector<std::pair<int, int>>{{1, 0}, {0, 1}}));
    ASSERT_TRUE(processEventsUntil([&] { return !notifications.bodies().empty(); }));
    EXPECT_EQ(notifications.bodies(),
              std::vector<std::string>{"Attention! Autoload not set!\nStart Rampello and set up autoload."});
}

TEST_F(RampwardenOnX, SleepPausesItAndWakingUpResumesIt)
{
    const LogindStandIn logind;
    const auto rampwarden = startRampwarden({{"DBUS_SYSTEM_BUS_ADDRESS", logind.address()}});
    // Until Rampwarden listens, a signal goes unheard; going to sleep twice changes nothing.
    EXPECT_TRUE(processEventsUntil([&] {
        logind.prepareForSleep(true);
        return processEventsUntil([&] { return rampello.notices().size() == 2; }, 200ms);
    })) << rampwarden->err();
    logind.prepareForSleep(false);
    EXPECT_TRUE(processEventsUntil([&] { return rampello.notices().size() == 3; }));
    EXPECT_EQ(rampello.notices(), (std::vector<std::pair<int, int>>{{1, 0}, {0, 1}, {0, 0}}));

    // Watching again: a changed ramp is restored.
    server.setCrtcGamma(0, sampleRamp(9));
    EXPECT_TRUE(screensHold(sampleRamp(1), sampleRamp(2))) << rampwarden->err();
}

TEST_F(RampwardenOnX, AMonitorUnpluggedOrPluggedInIsDealtWithAtOnce)
{
    // Ten minutes between checks: whatever happens within the test comes from RandR's reports.
    const auto rampwarden = startRampwarden({}, "/t600000");

    server.setOutputEnabled(1, false);
    const auto warned = [&] {
        const auto bodies = notifications.bodies();
        return std::ranges::any_of(bodies, [](const std::string& body) {
            return body.starts_with("Attention! The number of monitors");
        });
    };
    EXPECT_TRUE(processEventsUntil(warned)) << rampwarden->err();
    EXPECT_EQ(server.crtcGamma(0), sampleRamp(1)) << "the monitor left is checked";

    // Back, with a neutral LUT as after plugging in: it gets its file. The LUT is set before the
    // output comes back; set after, it could land after the check that the news brings.
    server.setCrtcGamma(1, identityRamp());
    server.setOutputEnabled(1, true);
    EXPECT_TRUE(screensHold(sampleRamp(1), sampleRamp(2))) << rampwarden->err();
}

// Started detached by a loader whose output was a pipe, Rampwarden keeps that pipe after the
// loader has ended; a notice on stderr must not end it.
TEST(RampwardenDetached, OutlivesTheClosedPipeItWasStartedWith)
{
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
    ASSERT_TRUE(processEventsUntil([&] { return rampello.notices().size() == 2; }));
    EXPECT_EQ(rampello.notices(), (std::vector<std::pair<int, int>>{{1, 0}, {0, 1}}))
        << "paused by the notice";
    processEventsUntil([] { return false; }, 300ms);
    EXPECT_EQ(::waitpid(pid, nullptr, WNOHANG), 0) << "Rampwarden ended";
    EXPECT_EQ(callOverseer("Quit").type(), QDBusMessage::ReplyMessage);
    int status = 0;
    bool reaped = false; // waitpid reaps once; the wait asks again at its end
    ASSERT_TRUE(
        processEventsUntil([&] { return reaped = reaped || ::waitpid(pid, &status, WNOHANG) == pid; }));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST_F(RampwardenOnX, ANonIntegerIntervalEndsItWithoutStarting)
{
    const test::ProgramResult run =
        test::runProgram(test::programPath("Rampwarden"), {"/t1s"}, environment(), 10s);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("\"/t1s\""), std::string::npos) << run.err;
    processEventsUntil([] { return false; }, 300ms);
    EXPECT_TRUE(rampello.notices().empty());
    EXPECT_EQ(server.crtcGamma(0), identityRamp());
}

} // namespace
} // namespace rampello
