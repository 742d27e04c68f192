// The X11 backend against a real X server (Xvfb with two X screens).

#include "X11DisplayGamma.h"
#include "MonitorTable.h"
#include "XvfbServer.h"

#include "SimulatedDisplays.h"

#include <gtest/gtest.h>

namespace rampello {
namespace {

class X11Backend : public testing::Test
{
protected:
    test::XvfbServer server{{{1024, 768}, {800, 600}}};
};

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
    EXPECT_EQ(table[0].origramparray, server.crtcGamma(0)) << "the current LUT is read";
}

TEST_F(X11Backend, RampsWrittenAreWhatTheServerHoldsAndReadsBack)
{
    const auto backend = openX11DisplayGamma(server.display());
    ASSERT_NE(backend, nullptr);
    MonitorTable table(*backend);
    table.FindMonitors();
    ASSERT_EQ(table.count(), 2);
    ASSERT_EQ(server.crtcGammaSize(1), 256);

    const tramparray before = server.crtcGamma(0);
    table[1].origramparray = test::sampleRamp(11);
    ASSERT_TRUE(table.WriteToLUT(1));
    EXPECT_EQ(server.crtcGamma(1), test::sampleRamp(11));
    EXPECT_EQ(server.crtcGamma(0), before) << "the other screen is untouched";

    server.setCrtcGamma(0, test::sampleRamp(12));
    ASSERT_TRUE(table.ReadFromLUT(0));
    EXPECT_EQ(table[0].origramparray, test::sampleRamp(12));
}

TEST(X11BackendWithoutServer, ADisplayThatCannotBeOpenedGivesNoBackend)
{
    EXPECT_EQ(openX11DisplayGamma(":4711"), nullptr);
}

} // namespace
} // namespace rampello
