// Rampwarden's service of the outputs' ramps: what a call from any program of the session may
// ask, and what is refused.

#include "RampBroker.h"
#include "BusNames.h"
#include "StandInCompositor.h"
#include "WaylandDisplayGamma.h"

#include "RowName.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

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
        // HDMI-A-1 is added first and DP-1 second. ListsTheOutputsInTheTablesOrder still expects
        // DP-1 first, so the listing does not follow the order in which outputs were added.
        compositor.addOutput("HDMI-A-1", "Maker Model (HDMI-A-1)", 256);
        // DP-1 gets an empty description. This is the case the refusal message's list of names has
        // to quote as it stands.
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
    // The adapter carries the socket's name. Each output is a monitor, with the connector in
    // DeviceName and the description in DeviceString.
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
    // One word changed from the identity, so reading back the identity could not pass by chance.
    // shownRamp then checks that the compositor itself got the new value.
    ramp[0] = 1234;
    BrokerRefusal refusal;
    ASSERT_TRUE(broker.set("DP-1", ramp, refusal)) << refusal.message;
    const auto read = broker.get("DP-1", refusal);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, ramp);
    EXPECT_EQ(compositor.shownRamp("DP-1")->front(), 1234);
}

// One row of the refusal table. `words` is how many words the ramp handed to set has, and `error`
// is the bus error name expected. With 256 entries per colour, a whole ramp is 768 words, the
// count the output rows use.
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
    // Every word is 40000, so the ramp's content is never the reason for a refusal; only its
    // length and the output name vary.
    const std::vector<uint16_t> words(GetParam().words, 40000);
    BrokerRefusal refusal;
    EXPECT_FALSE(broker.set(GetParam().output, words, refusal));
    EXPECT_STREQ(refusal.error, GetParam().error);
    EXPECT_NE(refusal.message.find(GetParam().said), std::string::npos) << refusal.message;
    // Neither output may have been set, whichever of the two the call named.
    EXPECT_EQ(compositor.setCount("DP-1"), 0);
    EXPECT_EQ(compositor.setCount("HDMI-A-1"), 0);
}

// A length of 767, 769 or 0 is a bad ramp, and the message gives the count it got. An unknown name
// lists the known outputs, each in quotes. The 100000-character name is reported by its length
// ("this one has 100000") instead of being echoed back.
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
    // The fixture's own connection already holds both outputs, so this second one gets neither.
    const auto other = openWaylandDisplayGamma(); // came second: refused both outputs
    ASSERT_TRUE(other);
    RampBroker broker(*other);
    BrokerRefusal refusal;
    EXPECT_FALSE(broker.set("DP-1", identityRamp(), refusal));
    EXPECT_STREQ(refusal.error, bus::kBrokerOutputUnavailable);
    EXPECT_NE(refusal.message.find("another program (such as gammastep or wlsunset) holds it"),
              std::string::npos);
    // Reading is refused too, not only setting.
    EXPECT_FALSE(broker.get("DP-1", refusal));
}

// Outputs plugged in or out are told once each, whoever took the compositor's news first.
TEST_F(RampBrokerOnWayland, TellsEachChangeOfTheOutputsOnce)
{
    // outputsChanged reports a change and then clears it: false at the start, true once after a
    // change, false again until the next one.
    ASSERT_TRUE(display);
    RampBroker broker(*display);
    EXPECT_FALSE(broker.outputsChanged());
    // Polls every 5 ms until a change is reported or the deadline passes, since the news arrives
    // from the compositor without a call that waits for it.
    const auto toldWithin = [&](std::chrono::milliseconds timeout) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < deadline) {
            if (broker.outputsChanged())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    };
    compositor.addOutput("DP-2", "", 256);
    EXPECT_TRUE(toldWithin(std::chrono::seconds(5)));
    // The change was already reported, so asking again right away gives false.
    EXPECT_FALSE(broker.outputsChanged());
    EXPECT_EQ(broker.outputs().monitors.size(), 3u);

    // A ramp asked for takes the news off the connection first; it is still told.
    compositor.removeOutput("HDMI-A-1");
    BrokerRefusal refusal;
    // Waits at most 500 × 5 ms = 2.5 s for the broker to list two outputs, so that the removal has
    // surely reached the connection before the get below.
    for (int i = 0; i < 500 && broker.outputs().monitors.size() != 2; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The result does not matter; this get only reads the connection, and with it the removal
    // news, before outputsChanged is asked.
    broker.get("DP-1", refusal);
    EXPECT_TRUE(toldWithin(std::chrono::seconds(1)));
    // A second 200 ms window that sees nothing shows the removal was reported once, not twice.
    EXPECT_FALSE(toldWithin(std::chrono::milliseconds(200)));
}

// Where the outputs sit in the compositor's layout: the points of XWayland's screen.
class RampBrokerLayout : public testing::Test
{
protected:
    // Unlike RampBrokerOnWayland this adds no outputs, so each test can give its own with
    // positions before it opens the connection.
    RampBrokerLayout()
    {
        ::setenv("XDG_RUNTIME_DIR", compositor.runtimeFolder().c_str(), 1);
        ::setenv("WAYLAND_DISPLAY", compositor.socketName().c_str(), 1);
    }

    test::StandInCompositor compositor;
};

struct PointCase
{
    const char* name;
    int x;
    int y;
    // The output expected at (x, y).
    std::string output; // empty: none
};

class RampBrokerPoints : public RampBrokerLayout, public testing::WithParamInterface<PointCase>
{
protected:
    // Side by side, the second one higher than the first is tall: the output that shows the point.
    std::string outputAtThePoint()
    {
        // DP-1 covers x 0..1919 and y 0..1079. HDMI-A-1 starts at x 1920 and covers y 0..1023
        // only, so below y 1023 on the right there is no output.
        compositor.addOutput("DP-1", "", 256, {0, 0, 1920, 1080});
        compositor.addOutput("HDMI-A-1", "", 256, {1920, 0, 1280, 1024});
        // Opened after the outputs are added, so the connection learns their places when it
        // starts.
        const auto display = openWaylandDisplayGamma();
        if (!display)
            return "(no display)";
        RampBroker broker(*display);
        return broker.outputAt(GetParam().x, GetParam().y);
    }
};

TEST_P(RampBrokerPoints, FindsTheOutputThatShowsThePoint)
{
    EXPECT_EQ(outputAtThePoint(), GetParam().output);
}

// wlroots compositors put every output at (0, 0) in wl_output and tell the places through
// xdg-output alone.
TEST_P(RampBrokerPoints, FindsTheOutputThatShowsThePointWhereOnlyXdgOutputTellsThePlaces)
{
    // Must come before outputAtThePoint, which adds the outputs.
    compositor.placeOutputsOnlyThroughXdgOutput();
    EXPECT_EQ(outputAtThePoint(), GetParam().output);
}

// The last pixels follow from the layout: 1920 − 1 = 1919 and 1080 − 1 = 1079 for DP-1; 1920 +
// 1280 − 1 = 3199 and 1024 − 1 = 1023 for HDMI-A-1. The point (2000, 1050) is in HDMI-A-1's
// columns but below its 1024 rows. x 3200 and y −1 lie just outside everything.
INSTANTIATE_TEST_SUITE_P(Points, RampBrokerPoints,
                         testing::Values(PointCase{"Origin", 0, 0, "DP-1"},
                                         PointCase{"LastPixelOfTheFirst", 1919, 1079, "DP-1"},
                                         PointCase{"FirstPixelOfTheSecond", 1920, 0, "HDMI-A-1"},
                                         PointCase{"LastPixelOfTheSecond", 3199, 1023, "HDMI-A-1"},
                                         PointCase{"BelowTheShorter", 2000, 1050, ""},
                                         PointCase{"RightOfAll", 3200, 10, ""},
                                         PointCase{"AboveAll", 10, -1, ""}),
                         test::RowName());

// Outputs that lie on each other (mirrored, or a compositor that tells no places at all): no
// output is named for a point two of them claim.
TEST_F(RampBrokerLayout, PointsClaimedByTwoOutputsAreNotTold)
{
    // DP-2 covers all of DP-1 and more. (100, 100) is in both, so nothing is named. (2000, 1200)
    // is outside DP-1's 1920 × 1080, so only DP-2 claims it.
    compositor.addOutput("DP-1", "", 256, {0, 0, 1920, 1080});
    compositor.addOutput("DP-2", "", 256, {0, 0, 2560, 1440});
    const auto display = openWaylandDisplayGamma();
    ASSERT_TRUE(display);
    RampBroker broker(*display);
    EXPECT_EQ(broker.outputAt(100, 100), "");
    EXPECT_EQ(broker.outputAt(2000, 1200), "DP-2");
}

} // namespace
} // namespace rampello
