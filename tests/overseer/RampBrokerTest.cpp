// Rampwarden's service of the outputs' ramps: what a call from any program of the session may
// ask, and what is refused.

#include "RampBroker.h"
#include "BusNames.h"
#include "StandInCompositor.h"
#include "WaylandDisplayGamma.h"

#include "RowName.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace rampello {
namespace {

using test::PrintTo;

class RampBrokerOnWayland : public testing::Test
{
protected:
    RampBrokerOnWayland()
    {
        ::setenv("XDG_RUNTIME_DIR", compositor.runtimeFolder().c_str(), 1);
        ::setenv("WAYLAND_DISPLAY", compositor.socketName().c_str(), 1);
        compositor.addOutput("HDMI-A-1", "Maker Model (HDMI-A-1)", 256);
        compositor.addOutput("DP-1", "", 256);
        display = openWaylandDisplayGamma();
    }

    test::StandInCompositor compositor;
    std::unique_ptr<DisplayGamma> display;
};

TEST_F(RampBrokerOnWayland, ListsTheOutputsInTheTablesOrder)
{
    ASSERT_TRUE(display);
    RampBroker broker(*display);
    const RampBroker::Outputs outputs = broker.outputs();
    EXPECT_EQ(outputs.adapter.DeviceName, compositor.socketName());
    ASSERT_EQ(outputs.monitors.size(), 2u);
    EXPECT_EQ(outputs.monitors[0].DeviceName, "DP-1");
    EXPECT_EQ(outputs.monitors[1].DeviceString, "Maker Model (HDMI-A-1)");
}

TEST_F(RampBrokerOnWayland, SetsAndReadsBackAWholeRamp)
{
    ASSERT_TRUE(display);
    RampBroker broker(*display);
    tramparray ramp = identityRamp();
    ramp[0] = 1234;
    BrokerRefusal refusal;
    ASSERT_TRUE(broker.set("DP-1", ramp, refusal)) << refusal.message;
    const auto read = broker.get("DP-1", refusal);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, ramp);
    EXPECT_EQ(compositor.shownRamp("DP-1")->front(), 1234);
}

struct RefusedCall
{
    const char* name;
    std::string output;
    size_t words;
    const char* error;
    const char* said; // part of the message
};

class RampBrokerRefusals : public RampBrokerOnWayland, public testing::WithParamInterface<RefusedCall>
{
};

TEST_P(RampBrokerRefusals, RefusesWithTheReasonAndChangesNothing)
{
    ASSERT_TRUE(display);
    RampBroker broker(*display);
    const std::vector<uint16_t> words(GetParam().words, 40000);
    BrokerRefusal refusal;
    EXPECT_FALSE(broker.set(GetParam().output, words, refusal));
    EXPECT_STREQ(refusal.error, GetParam().error);
    EXPECT_NE(refusal.message.find(GetParam().said), std::string::npos) << refusal.message;
    EXPECT_EQ(compositor.setCount("DP-1"), 0);
    EXPECT_EQ(compositor.setCount("HDMI-A-1"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, RampBrokerRefusals,
    testing::Values(RefusedCall{"TooFewWords", "DP-1", 767, bus::kBrokerBadRamp, "this one has 767"},
                    RefusedCall{"TooManyWords", "DP-1", 769, bus::kBrokerBadRamp, "this one has 769"},
                    RefusedCall{"NoWords", "DP-1", 0, bus::kBrokerBadRamp, "this one has 0"},
                    RefusedCall{"UnknownOutput", "DP-9", 768, bus::kBrokerNoSuchOutput,
                                "the outputs are: \"DP-1\", \"HDMI-A-1\""},
                    RefusedCall{"EmptyName", "", 768, bus::kBrokerNoSuchOutput, "There is no output"},
                    RefusedCall{"HugeName", std::string(100000, 'x'), 768, bus::kBrokerNoSuchOutput,
                                "this one has 100000"}),
    test::RowName());

TEST_F(RampBrokerOnWayland, OutputHeldByAnotherProgramIsRefusedInOurWords)
{
    const auto other = openWaylandDisplayGamma(); // came second: refused both outputs
    ASSERT_TRUE(other);
    RampBroker broker(*other);
    BrokerRefusal refusal;
    EXPECT_FALSE(broker.set("DP-1", identityRamp(), refusal));
    EXPECT_STREQ(refusal.error, bus::kBrokerOutputUnavailable);
    EXPECT_NE(refusal.message.find("another program (such as gammastep or wlsunset) holds it"),
              std::string::npos);
    EXPECT_FALSE(broker.get("DP-1", refusal));
}

} // namespace
} // namespace rampello
