#pragma once
// The Qt application object a test needs for the session bus, and waiting while its events (bus
// messages among them) are handled. For tests that link Qt.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <chrono>
#include <functional>

namespace rampello::test {

// Made on first use and kept for the whole test program.
inline QCoreApplication& testApplication()
{
    static int argc = 1;
    static char name[] = "rampello_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication instance(argc, argv);
    return instance;
}

// Handles events until `done` holds or `timeout` has passed; returns done(). Between looks it
// sleeps until an event comes or 10 ms have passed: a test that spun here would starve the
// programs it waits for on a machine with few cores.
inline bool processEventsUntil(const std::function<bool()>& done,
                               std::chrono::milliseconds timeout = std::chrono::seconds(10))
{
    testApplication();
    QElapsedTimer clock;
    clock.start();
    QTimer wakeUp;
    wakeUp.start(10);
    while (!done() && clock.elapsed() < timeout.count())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return done();
}

} // namespace rampello::test
