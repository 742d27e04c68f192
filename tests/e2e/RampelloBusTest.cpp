// Rampello's main window on the session bus: the first instance owns the name, and the overseer's
// notices reach it.

#include "BusNames.h"
#include "ProgramRun.h"
#include "RunningProgram.h"
#include "XvfbServer.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <thread>

namespace rampello {
namespace {

using namespace std::chrono_literals;

QDBusConnectionInterface& bus()
{
    static int argc = 1;
    static char name[] = "rampello_e2e_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    return *QDBusConnection::sessionBus().interface();
}

// The process owning Rampello's name once one does, within `timeout`; 0 when none does.
uint rampelloProcess(std::chrono::milliseconds timeout)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const QDBusReply<uint> pid = bus().servicePid(bus::kRampelloService);
        if (pid.isValid())
            return pid.value();
        if (clock.elapsed() >= timeout.count())
            return 0;
        std::this_thread::sleep_for(20ms);
    }
}

TEST(RampelloOnTheBus, TheFirstInstanceOwnsTheNameAndTakesTheOverseersNotices)
{
    test::XvfbServer server;
    test::TemporaryFolder home;
    const std::map<std::string, std::string> environment{
        {"DISPLAY", server.display()}, {"RAMPELLO_DISPLAYS", ""}, {"QT_QPA_PLATFORM", ""},
        {"XDG_DATA_HOME", home.file("data")}, {"XDG_CONFIG_HOME", home.file("config")}};

    const test::RunningProgram first(test::programPath("Rampello"), {}, environment);
    ASSERT_EQ(rampelloProcess(10s), uint(first.pid())) << first.err();

    // A second window runs without the name.
    test::RunningProgram second(test::programPath("Rampello"), {}, environment);
    std::this_thread::sleep_for(500ms);
    EXPECT_FALSE(second.waitForExit(0ms).has_value()) << second.err();
    EXPECT_EQ(rampelloProcess(0ms), uint(first.pid()));

    for (const auto& [started, paused] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{2, 1}}) {
        QDBusMessage call = QDBusMessage::createMethodCall(bus::kRampelloService, bus::kRampelloPath,
                                                           bus::kRampelloInterface, "OverseerState");
        call << started << paused;
        const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    }
}

} // namespace
} // namespace rampello
