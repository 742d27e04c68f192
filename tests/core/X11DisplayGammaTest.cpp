// The X11 backend against a real X server: Xvfb with two X screens, and Xorg with one X screen
// of two outputs.

#include "X11DisplayGamma.h"
#include "MonitorTable.h"
#include "Readable.h"
#include "XorgDummyServer.h"
#include "XvfbServer.h"

#include "SimulatedDisplays.h"

#include <gtest/gtest.h>

#include <optional>

namespace rampello {
namespace {

using test::readable;

// Each test gets its own Xvfb server with two X screens, sized 1024×768 and 800×600, so writes and
// layout changes in one test never reach the next; the single-screen layout is tested separately
// with an Xorg dummy server.
class X11Backend : public testing::Test
{
protected:
    test::XvfbServer server{{{1024, 768}, {800, 600}}};
};

// On Xvfb, each X screen becomes its own adapter named "X screen N" with exactly one monitor, and
// that monitor's device name joins the screen and the output name with a slash.
TEST_F(X11Backend, EachXScreenIsAnAdapterWithItsOutputAsMonitor)
{
    const auto backend = openX11DisplayGamma(server.display());
    ASSERT_NE(backend, nullptr);
    MonitorTable table(*backend);
    table.FindMonitors();
    ASSERT_EQ(table.count(), 2);
    EXPECT_EQ(table[0].NameVideocard, "X screen 0");
    EXPECT_EQ(table[1].NameVideocard, "X screen 1");
    EXPECT_EQ(table[0].NameMonitor, "screen") << "Xvfb's output has no EDID, so its name shows";
    EXPECT_EQ(table[0].DDMon.DeviceName, "screen0/screen");
    EXPECT_EQ(backend->MonitorCount(), 2);
    // Enumeration itself fills origramparray from the CRTC, so the table holds the current LUT
    // without a separate ReadFromLUT call.
    EXPECT_EQ(table[0].origramparray, server.crtcGamma(0)) << "the current LUT is read";
}

TEST_F(X11Backend, RampsWrittenAreWhatTheServerHoldsAndReadsBack)
{
    const auto backend = openX11DisplayGamma(server.display());
    ASSERT_NE(backend, nullptr);
    MonitorTable table(*backend);
    table.FindMonitors();
    ASSERT_EQ(table.count(), 2);
    // The test stops here if the LUT size differs, since the ramps compared below only match a
    // 256-entry gamma table.
    ASSERT_EQ(server.crtcGammaSize(1), 256);

    // Screen 0 is captured before screen 1 is written, so the last check can show that a write
    // reaches only its own CRTC.
    const tramparray before = server.crtcGamma(0);
    // WriteToLUT sends whatever the entry's origramparray holds, so the ramp is placed there
    // first.
    table[1].origramparray = test::sampleRamp(11);
    ASSERT_TRUE(table.WriteToLUT(1));
    EXPECT_EQ(server.crtcGamma(1), test::sampleRamp(11));
    EXPECT_EQ(server.crtcGamma(0), before) << "the other screen is untouched";

    // The server's LUT is changed behind the table's back, and ReadFromLUT must bring that change
    // into origramparray.
    server.setCrtcGamma(0, test::sampleRamp(12));
    ASSERT_TRUE(table.ReadFromLUT(0));
    EXPECT_EQ(table[0].origramparray, test::sampleRamp(12));
}

// As most desktops with several monitors are: one X screen, a CRTC per monitor.
TEST(X11BackendOnOneXScreen, EachOutputIsAMonitorWhoseCrtcAloneGetsItsRamp)
{
    const test::XorgDummyServer server({{1024, 768}, {800, 600}});
    ASSERT_EQ(server.monitorCount(), 2);
    // The outputs are placed side by side, so the second one starts at the first one's width of
    // 1024.
    EXPECT_EQ(server.monitor(1).x, 1024) << "the second output is right of the first";
    ASSERT_EQ(server.crtcGammaSize(0), 256);
    ASSERT_EQ(server.crtcGammaSize(1), 256);
    const auto backend = openX11DisplayGamma(server.display());
    ASSERT_NE(backend, nullptr);
    MonitorTable table(*backend);
    table.FindMonitors();
    ASSERT_EQ(table.count(), 2);
    EXPECT_EQ(table[0].NameVideocard, "X screen 0");
    // Both monitors share one adapter here, so only the output part of the device name (DUMMY0,
    // DUMMY1) tells them apart.
    EXPECT_EQ(table[1].NameVideocard, "X screen 0");
    EXPECT_EQ(table[0].DDMon.DeviceName, "screen0/DUMMY0");
    EXPECT_EQ(table[1].DDMon.DeviceName, "screen0/DUMMY1");

    // Each CRTC gets a different ramp, so a read or write that reached the wrong CRTC would show
    // up as a mismatch.
    server.setCrtcGamma(0, test::sampleRamp(1));
    server.setCrtcGamma(1, test::sampleRamp(2));
    ASSERT_TRUE(table.ReadFromLUT(0));
    ASSERT_TRUE(table.ReadFromLUT(1));
    EXPECT_EQ(table[0].origramparray, test::sampleRamp(1));
    EXPECT_EQ(table[1].origramparray, test::sampleRamp(2));

    table[1].origramparray = test::sampleRamp(11);
    ASSERT_TRUE(table.WriteToLUT(1));
    EXPECT_EQ(server.crtcGamma(1), test::sampleRamp(11));
    EXPECT_EQ(server.crtcGamma(0), test::sampleRamp(1)) << "the other CRTC of the screen is untouched";
}

// The backend keeps its enumerated layout and sends no requests while nothing changes, yet
// MonitorCount sees a switched-off output at once, and the next FindMonitors rebuilds the table
// from the new layout.
TEST_F(X11Backend, AnUnchangedLayoutIsKeptAndAChangeIsSeenAtTheNextEnumeration)
{
    const auto backend = openX11DisplayGamma(server.display());
    ASSERT_NE(backend, nullptr);
    MonitorTable table(*backend);
    table.FindMonitors();
    ASSERT_EQ(table.count(), 2);

    // Nothing changed: enumerating, counting and creating contexts ask the server nothing.
    const unsigned long before = x11RequestsSent(*backend);
    // One overload takes an adapter index; the other takes an adapter name plus a monitor index
    // within that adapter.
    ASSERT_TRUE(backend->EnumDisplayDevices(0));
    ASSERT_TRUE(backend->EnumDisplayDevices("screen1", 0));
    EXPECT_EQ(backend->MonitorCount(), 2);
    EXPECT_EQ(x11RequestsSent(*backend), before);

    // Switching off output 1 removes screen 1's only monitor, which leaves screen 0's monitor as
    // the single entry.
    server.setOutputEnabled(1, false);
    EXPECT_EQ(backend->MonitorCount(), 1) << "the output switched off is gone at once";
    table.FindMonitors();
    ASSERT_EQ(table.count(), 1);
    EXPECT_EQ(table[0].DDMon.DeviceName, "screen0/screen");

    server.setOutputEnabled(1, true);
    table.FindMonitors();
    ASSERT_EQ(table.count(), 2);
    EXPECT_EQ(table[1].DDMon.DeviceName, "screen1/screen");
    table[1].origramparray = test::sampleRamp(13);
    ASSERT_TRUE(table.WriteToLUT(1)) << "the context of the output back on reaches its CRTC";
    EXPECT_EQ(server.crtcGamma(1), test::sampleRamp(13));
}

// layoutVersion stays the same across unchanged enumerations and changes as soon as any call (here
// MonitorCount) takes in a layout change.
TEST_F(X11Backend, TheLayoutVersionChangesWithTheLayoutWhicheverCallTookTheNews)
{
    const auto backend = openX11DisplayGamma(server.display());
    ASSERT_NE(backend, nullptr);
    MonitorTable table(*backend);
    table.FindMonitors();
    const std::optional<unsigned long> found = backend->layoutVersion();
    ASSERT_TRUE(found);
    table.FindMonitors();
    EXPECT_EQ(backend->layoutVersion(), found) << "the layout is unchanged";

    server.setOutputEnabled(1, false);
    EXPECT_EQ(backend->MonitorCount(), 1); // this call takes the news
    EXPECT_NE(backend->layoutVersion(), found);
}

// Once the change signal is watched, ordinary calls leave pending news unread: the version stays
// put and the descriptor stays readable until layoutChanged is called, and only then do the
// version and the monitor count move.
TEST_F(X11Backend, WatchedNewsNotYetReadIsLeftForTheSignal)
{
    const auto backend = openX11DisplayGamma(server.display());
    ASSERT_NE(backend, nullptr);
    backend->setChangeSignalWatched(true);
    const int signal = backend->changeSignal();
    ASSERT_GE(signal, 0);
    ASSERT_EQ(backend->MonitorCount(), 2);
    const std::optional<unsigned long> before = backend->layoutVersion();

    server.setOutputEnabled(1, false);
    ASSERT_TRUE(readable(signal));
    EXPECT_EQ(backend->layoutVersion(), before);
    // This second check waits for nothing, so it shows the descriptor was still readable after the
    // layoutVersion call.
    EXPECT_TRUE(readable(signal, 0)) << "enumerations leave the descriptor to the program";
    EXPECT_TRUE(backend->layoutChanged());
    EXPECT_NE(backend->layoutVersion(), before);
    EXPECT_EQ(backend->MonitorCount(), 1);
}

// Two backends share one display, and only one of them skips names; adapter and monitor device
// names and state flags must still match one for one.
TEST_F(X11Backend, WithoutNamesTheNumberingAndDevicesStayTheSame)
{
    const auto named = openX11DisplayGamma(server.display());
    const auto plain = openX11DisplayGamma(server.display());
    ASSERT_TRUE(named && plain);
    plain->setNamesWanted(false);
    // The loop goes one index past the two screens, so both backends must also agree on where the
    // adapters end.
    for (int a = 0; a < 3; ++a) {
        const auto adapter = named->EnumDisplayDevices(a);
        const auto plainAdapter = plain->EnumDisplayDevices(a);
        ASSERT_EQ(adapter.has_value(), plainAdapter.has_value());
        if (!adapter)
            break;
        EXPECT_EQ(adapter->DeviceName, plainAdapter->DeviceName);
        EXPECT_EQ(adapter->StateFlags, plainAdapter->StateFlags);
        const auto monitor = named->EnumDisplayDevices(adapter->DeviceName, 0);
        const auto plainMonitor = plain->EnumDisplayDevices(adapter->DeviceName, 0);
        ASSERT_TRUE(monitor && plainMonitor);
        EXPECT_EQ(monitor->DeviceName, plainMonitor->DeviceName);
        EXPECT_EQ(monitor->StateFlags, plainMonitor->StateFlags);
    }
    EXPECT_EQ(plain->MonitorCount(), 2);
}

TEST(X11BackendWithoutServer, ADisplayThatCannotBeOpenedGivesNoBackend)
{
    // No X server listens at this display, so opening fails and no backend object is returned.
    EXPECT_EQ(openX11DisplayGamma(":4711"), nullptr);
}

} // namespace
} // namespace rampello
