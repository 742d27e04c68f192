// Which monitor's ramp the probe reads, and what it keeps when a read fails.

#include "LutSource.h"
#include "SimulatedDisplays.h"
#include "X11DisplayGamma.h"
#include "XorgDummyServer.h"
#include "XvfbServer.h"

#include <gtest/gtest.h>

namespace rampello::probe {
namespace {

using test::sampleRamp;
using test::SimulatedDisplays;

TEST(LutSource, ReadsTheMonitorNumberedLikeTheScreenUnderThePointer)
{
    // The third argument of read is the screen number; it picks the monitor at that place in the
    // list. Screen 1 is the second monitor, "two".
    SimulatedDisplays displays(SimulatedDisplays::kTwoMonitors);
    displays.setRamp("one", sampleRamp(1));
    displays.setRamp("two", sampleRamp(2));
    const auto gamma = openSimulatedDisplayGamma(displays.folder());
    LutSource source(*gamma);
    ASSERT_EQ(source.monitors().size(), 2u);
    EXPECT_EQ(source.read(10, 10, 1), sampleRamp(2));
    EXPECT_EQ(source.read(10, 10, 0), sampleRamp(1));
    // No screen, or one past the monitors: the primary display (flag 0x4 on the first adapter).
    EXPECT_EQ(source.read(10, 10, -1), sampleRamp(1));
    EXPECT_EQ(source.read(10, 10, 5), sampleRamp(1));
}

// Each layout line is tab-separated: kind, name, flags, description. Adapter A has 0x4 set in 0x5,
// but the monitor "primary" under adapter B has it too, in 0x7. With no screen, the monitor's own
// flag wins over its adapter's.
TEST(LutSource, WithoutAScreenReadsThePrimaryMonitorBeforeThePrimaryAdapter)
{
    SimulatedDisplays displays("adapter\tA\t0x5\tCard\nmonitor\tfirst\t0x3\tOne\nadapter\tB\t0x1\tCard\n"
                               "monitor\tprimary\t0x7\tTwo\n");
    displays.setRamp("first", sampleRamp(1));
    displays.setRamp("primary", sampleRamp(2));
    const auto gamma = openSimulatedDisplayGamma(displays.folder());
    LutSource source(*gamma);
    EXPECT_EQ(source.read(0, 0, -1), sampleRamp(2));
}

// A fifth field "read" marks a monitor whose ramp cannot be read. With no good read yet, read
// gives an all-zero ramp.
TEST(LutSource, AFailedReadKeepsTheLastRampAndZerosComeFirst)
{
    SimulatedDisplays displays("adapter\tA\t0x1\tCard\nmonitor\tbad\t0x3\tBroken\tread\n");
    const auto gamma = openSimulatedDisplayGamma(displays.folder());
    LutSource source(*gamma);
    EXPECT_EQ(source.read(0, 0, 0), tramparray{});

    displays.setLayout("adapter\tA\t0x1\tCard\nmonitor\tgood\t0x3\tFine\n");
    displays.setRamp("good", sampleRamp(3));
    // Without refresh the source keeps the layout it saw when it was built, and the new monitor
    // "good" would not be read.
    source.refresh();
    EXPECT_EQ(source.read(0, 0, 0), sampleRamp(3));
    displays.setLayout("adapter\tA\t0x1\tCard\nmonitor\tgood\t0x3\tFine\tread\n");
    source.refresh();
    // "good" now fails to read, so the last ramp read, sample 3, is kept.
    EXPECT_EQ(source.read(0, 0, 0), sampleRamp(3));

    displays.setLayout("");
    source.refresh();
    EXPECT_TRUE(source.monitors().empty());
    // With no monitors at all, the last ramp is still what read gives.
    EXPECT_EQ(source.read(0, 0, 0), sampleRamp(3));
}

TEST(LutSource, OnX11ReadsTheCrtcThatShowsThePoint)
{
    // One screen of 640 × 480. MonitorAt takes pixels 0..639 and 0..479, so 640 and −1 fall
    // outside.
    test::XvfbServer server({{640, 480}});
    server.setCrtcGamma(0, sampleRamp(4));
    const auto gamma = openX11DisplayGamma(server.display());
    ASSERT_TRUE(gamma);
    EXPECT_TRUE(gamma->MonitorAt(639, 479));
    EXPECT_FALSE(gamma->MonitorAt(640, 10));
    EXPECT_FALSE(gamma->MonitorAt(-1, 10));
    LutSource source(*gamma);
    EXPECT_EQ(source.read(320, 240, 0), sampleRamp(4));
}

TEST(LutSource, OnOneXScreenOfSeveralCrtcsReadsTheCrtcThatShowsThePoint)
{
    // Two CRTCs side by side: 640 × 480 at x 0, then 800 × 600 at x 640. Pixel 1439 = 640 + 800 −
    // 1 and pixel 599 are the second one's last.
    const test::XorgDummyServer server({{640, 480}, {800, 600}});
    server.setCrtcGamma(0, sampleRamp(4));
    server.setCrtcGamma(1, sampleRamp(5));
    const auto gamma = openX11DisplayGamma(server.display());
    ASSERT_TRUE(gamma);
    ASSERT_TRUE(gamma->MonitorAt(700, 10));
    EXPECT_EQ(gamma->MonitorAt(700, 10)->DeviceName, "screen0/DUMMY1");
    EXPECT_FALSE(gamma->MonitorAt(100, 500)) << "below the first monitor, beside the taller second";
    LutSource source(*gamma);
    EXPECT_EQ(source.read(639, 479, 0), sampleRamp(4));
    EXPECT_EQ(source.read(640, 0, 0), sampleRamp(5));
    EXPECT_EQ(source.read(1439, 599, 0), sampleRamp(5));
}

} // namespace
} // namespace rampello::probe
