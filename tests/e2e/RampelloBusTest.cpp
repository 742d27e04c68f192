// Rampello's main window on the session bus: the first instance owns the name, and the overseer's
// notices reach it.

#include "BusNames.h"
#include "OnXServer.h"
#include "ProgramRun.h"
#include "RunningProgram.h"
#include "TextFile.h"
#include "XvfbServer.h"

#include "SessionBus.h"

#include <QDBusMessage>
#include <gtest/gtest.h>

#include <csignal>
#include <thread>

namespace rampello {
namespace {

using namespace std::chrono_literals;

TEST(RampelloOnTheBus, TheFirstInstanceOwnsTheNameAndTakesTheOverseersNotices)
{
    test::XvfbServer server;
    test::TemporaryFolder home;
    const std::map<std::string, std::string> environment = test::onServer(server, home);

    const test::RunningProgram first(test::programPath("Rampello"), {}, environment);
    ASSERT_EQ(test::serviceProcess(bus::kRampelloService, 10s), uint(first.pid())) << first.err();

    // A second window runs without the name.
    test::RunningProgram second(test::programPath("Rampello"), {}, environment);
    std::this_thread::sleep_for(500ms);
    EXPECT_FALSE(second.waitForExit(0ms).has_value()) << second.err();
    EXPECT_EQ(test::serviceProcess(bus::kRampelloService, 0ms), uint(first.pid()));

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

namespace rampello {
namespace {

// The session ends programs with SIGTERM; what the user changed in that run must not be lost.
TEST(RampelloTerminated, WritesItsSettingsAsClosingTheWindowDoes)
{
    test::XvfbServer server;
    test::TemporaryFolder home;
    const std::string settingsFile = home.file("data") + "/Vortanov/Rampello/Rampello.ini";
    test::RunningProgram rampello(test::programPath("Rampello"), {}, test::onServer(server, home));
    ASSERT_EQ(test::serviceProcess(bus::kRampelloService, 30s), uint(rampello.pid())) << rampello.err();
    ASSERT_FALSE(fileExists(settingsFile)) << "written before the end";

    ASSERT_EQ(::kill(rampello.pid(), SIGTERM), 0);
    EXPECT_EQ(rampello.waitForExit(30s), 0) << rampello.err();
    ASSERT_TRUE(fileExists(settingsFile));
    EXPECT_NE(readFileBytes(settingsFile).find("[APP_WINDOW]"), std::string::npos);
}

} // namespace
} // namespace rampello
