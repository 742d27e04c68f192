// The gamma controls of a wlroots compositor, held by the Wayland backend, against the tests'
// stand-in compositor.

#include "WaylandDisplayGamma.h"
#include "DisplayGamma.h"
#include "ProgramRun.h"
#include "RampResampling.h"
#include "StandInCompositor.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace rampello {
namespace {

using test::StandInCompositor;

// A ramp unlike the identity, different per channel.
tramparray sampleRamp()
{
    // Red runs 0 to 51000, green 100 to 63850, blue 65535 down to 510, so every value fits 16 bits
    // and no channel equals another.
    tramparray ramp{};
    for (int i = 0; i < kRampPoints; ++i) {
        rampValue(ramp, Channel::Red, i) = uint16_t(i * 200);
        rampValue(ramp, Channel::Green, i) = uint16_t(i * 250 + 100);
        rampValue(ramp, Channel::Blue, i) = uint16_t(65535 - i * 255);
    }
    return ramp;
}

struct Found
{
    DisplayDevice adapter;
    std::vector<DisplayDevice> monitors;
};

Found enumerate(DisplayGamma& display)
{
    Found found;
    // The adapter stays default-constructed when none is reported. Monitors are then listed by
    // index until the first empty result.
    if (const auto adapter = display.EnumDisplayDevices(0))
        found.adapter = *adapter;
    for (int i = 0;; ++i) {
        const auto monitor = display.EnumDisplayDevices(found.adapter.DeviceName, i);
        if (!monitor)
            break;
        found.monitors.push_back(*monitor);
    }
    return found;
}

// Enumerates afresh on each call and returns nullptr when no monitor has that name.
std::shared_ptr<DeviceContext> contextOf(DisplayGamma& display, const std::string& output)
{
    const Found found = enumerate(display);
    for (const DisplayDevice& monitor : found.monitors)
        if (monitor.DeviceName == output)
            return display.CreateDC(found.adapter, monitor);
    return nullptr;
}

// Takes the compositor's news until `done` holds, for at most five seconds.
template <typename Condition> bool takeNewsUntil(DisplayGamma& display, Condition done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // done is checked before anything else, so a condition already true returns at once. Otherwise
    // each round calls layoutChanged and sleeps 5 ms, until the deadline gives false.
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        display.layoutChanged();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

class WaylandGamma : public testing::Test
{
protected:
    // The compositor member is built before this body runs, so its folder and socket name exist.
    // Overwriting both variables makes the code under test connect to it rather than to the
    // compositor of the environment running the tests.
    explicit WaylandGamma(bool withManager = true) : compositor(withManager)
    {
        ::setenv("XDG_RUNTIME_DIR", compositor.runtimeFolder().c_str(), 1);
        ::setenv("WAYLAND_DISPLAY", compositor.socketName().c_str(), 1);
    }

    std::unique_ptr<DisplayGamma> open()
    {
        DisplayOpenFailure failure;
        auto display = openWaylandDisplayGamma(&failure);
        // The result may still be null, so callers check it before use.
        EXPECT_EQ(failure.kind, DisplayOpenFailure::Kind::None);
        return display;
    }

    StandInCompositor compositor;
};

TEST_F(WaylandGamma, HoldsEveryOutputNamedAndOrderedByName)
{
    // Added out of name order so the enumeration's sorting shows.
    compositor.addOutput("HDMI-A-1", "Maker Model (HDMI-A-1)", 256);
    compositor.addOutput("DP-1", "", 1024);
    const auto display = open();
    ASSERT_TRUE(display);
    EXPECT_TRUE(compositor.held("HDMI-A-1"));
    EXPECT_TRUE(compositor.held("DP-1"));

    const Found found = enumerate(*display);
    // The adapter is named after the Wayland socket.
    EXPECT_EQ(found.adapter.DeviceName, compositor.socketName());
    ASSERT_EQ(found.monitors.size(), 2u);
    EXPECT_EQ(found.monitors[0].DeviceName, "DP-1");
    EXPECT_EQ(found.monitors[0].DeviceString, "DP-1"); // no description: the name
    EXPECT_EQ(found.monitors[1].DeviceName, "HDMI-A-1");
    EXPECT_EQ(found.monitors[1].DeviceString, "Maker Model (HDMI-A-1)");
    EXPECT_EQ(display->MonitorCount(), 2);
}

TEST_F(WaylandGamma, RecordStartsAsIdentityAndSetRampsAreResampledAndStayWhileHeld)
{
    compositor.addOutput("DP-1", "", 1024);
    compositor.addOutput("DP-2", "", 256);
    const auto display = open();
    ASSERT_TRUE(display);
    const auto dp1 = contextOf(*display, "DP-1");
    const auto dp2 = contextOf(*display, "DP-2");
    ASSERT_TRUE(dp1 && dp2);

    tramparray read{};
    ASSERT_TRUE(dp1->GetDeviceGammaRamp(read));
    // Before any set, reading gives the identity and sends nothing to the compositor, as setCount
    // 0 shows.
    EXPECT_EQ(read, identityRamp());
    // Nothing set yet: the compositor still shows its own ramp.
    EXPECT_EQ(compositor.setCount("DP-1"), 0);

    ASSERT_TRUE(dp1->SetDeviceGammaRamp(sampleRamp()));
    ASSERT_TRUE(dp2->SetDeviceGammaRamp(sampleRamp()));
    // Each output receives the ramp resampled to its own gamma size, 1024 and 256 entries.
    EXPECT_EQ(compositor.shownRamp("DP-1"), resampleRampToSize(sampleRamp(), 1024));
    EXPECT_EQ(compositor.shownRamp("DP-2"), resampleRampToSize(sampleRamp(), 256));
    ASSERT_TRUE(dp1->GetDeviceGammaRamp(read));
    // Reading back gives the 256-point ramp exactly as set, not a resampled copy.
    EXPECT_EQ(read, sampleRamp());
}

TEST_F(WaylandGamma, EndingPutsTheCompositorsRampsBackAndLeavesContextsHarmless)
{
    compositor.addOutput("DP-1", "", 256);
    auto display = open();
    const auto dc = contextOf(*display, "DP-1");
    ASSERT_TRUE(dc && dc->SetDeviceGammaRamp(sampleRamp()));
    // Destroys the display while dc lives on, so the context outlives its display.
    display.reset();
    EXPECT_TRUE(compositor.waitShown("DP-1", StandInCompositor::identity(256)));
    EXPECT_FALSE(compositor.held("DP-1"));
    EXPECT_FALSE(dc->SetDeviceGammaRamp(sampleRamp()));
    // A context whose display has gone fails with ENODEV.
    EXPECT_EQ(dc->lastError(), ENODEV);
}

TEST_F(WaylandGamma, SecondHolderIsRefusedAndToldWhileTheFirstKeepsTheOutput)
{
    compositor.addOutput("DP-1", "", 256);
    // Gamma size 0: an output that takes no ramp is still reported when refused.
    compositor.addOutput("eDP-1", "", 0); // takes no ramp
    const auto first = open();
    ASSERT_TRUE(contextOf(*first, "DP-1")->SetDeviceGammaRamp(sampleRamp()));

    std::vector<std::pair<std::string, GammaControlNews>> news;
    const auto second = open();
    ASSERT_TRUE(second);
    // The refusals already recorded reach the listener as soon as it is registered, one per
    // output, including eDP-1.
    listenToGammaControls(
        *second, [&](const std::string& output, GammaControlNews what) { news.emplace_back(output, what); });
    EXPECT_EQ(news, (std::vector<std::pair<std::string, GammaControlNews>>{
                        {"DP-1", GammaControlNews::Refused}, {"eDP-1", GammaControlNews::Refused}}));
    const auto dc = contextOf(*second, "DP-1");
    ASSERT_TRUE(dc);
    tramparray read{};
    EXPECT_FALSE(dc->GetDeviceGammaRamp(read));
    EXPECT_FALSE(dc->SetDeviceGammaRamp(identityRamp()));
    // An output held by another client fails with EBUSY, and the first holder's ramp stays shown.
    EXPECT_EQ(dc->lastError(), EBUSY);
    EXPECT_EQ(compositor.shownRamp("DP-1"), resampleRampToSize(sampleRamp(), 256));
    // The failed get and set above added no further news.
    EXPECT_EQ(news.size(), 2u); // a refusal is told once
}

TEST_F(WaylandGamma, RefusedOutputIsTakenWhenItsHolderHasGone)
{
    compositor.addOutput("DP-1", "", 256);
    auto first = open();
    const auto second = open();
    first.reset();
    // Waits until the compositor has seen the first holder release DP-1.
    ASSERT_TRUE(compositor.waitHeld("DP-1", false));
    std::vector<GammaControlNews> news;
    listenToGammaControls(*second, [&](const std::string&, GammaControlNews what) { news.push_back(what); });
    ASSERT_TRUE(contextOf(*second, "DP-1")->SetDeviceGammaRamp(sampleRamp()));
    EXPECT_EQ(compositor.shownRamp("DP-1"), resampleRampToSize(sampleRamp(), 256));
    // The same output is told first as refused, then as taken once it was free.
    EXPECT_EQ(news, (std::vector{GammaControlNews::Refused, GammaControlNews::Taken}));
}

TEST_F(WaylandGamma, OutputsPluggedInAreTakenAndUnpluggedOnesLeaveTheTable)
{
    compositor.addOutput("DP-1", "", 256);
    const auto display = open();
    display->setChangeSignalWatched(true);
    // The version is kept to show that plugging in an output changes it.
    const auto before = display->layoutVersion();
    std::vector<std::pair<std::string, GammaControlNews>> news;
    listenToGammaControls(
        *display, [&](const std::string& output, GammaControlNews what) { news.emplace_back(output, what); });

    compositor.addOutput("DP-2", "Second", 4096);
    // The new output is listed only once news has been taken through layoutChanged.
    ASSERT_TRUE(takeNewsUntil(*display, [&] { return enumerate(*display).monitors.size() == 2; }));
    EXPECT_NE(display->layoutVersion(), before);
    ASSERT_TRUE(compositor.waitHeld("DP-2", true));
    ASSERT_TRUE(contextOf(*display, "DP-2")->SetDeviceGammaRamp(sampleRamp()));
    EXPECT_EQ(compositor.shownRamp("DP-2"), resampleRampToSize(sampleRamp(), 4096));

    compositor.removeOutput("DP-1");
    ASSERT_TRUE(takeNewsUntil(*display, [&] { return enumerate(*display).monitors.size() == 1; }));
    EXPECT_EQ(enumerate(*display).monitors[0].DeviceName, "DP-2");
    // Plugging DP-2 in produced no news; only losing a held output, DP-1, is reported.
    EXPECT_EQ(news,
              (std::vector<std::pair<std::string, GammaControlNews>>{{"DP-1", GammaControlNews::Lost}}));
}

class WaylandWithoutGamma : public WaylandGamma
{
protected:
    // false builds the compositor without a gamma manager.
    WaylandWithoutGamma() : WaylandGamma(false) {}
};

TEST_F(WaylandWithoutGamma, CompositorWithoutGammaManagerIsSaidAndNothingHeld)
{
    compositor.addOutput("DP-1", "", 256);
    // The offer can be asked about without opening a display.
    EXPECT_EQ(askWaylandGammaOffer(), WaylandGammaOffer::NoGammaControl);
    DisplayOpenFailure failure;
    EXPECT_FALSE(openWaylandDisplayGamma(&failure));
    EXPECT_EQ(failure.kind, DisplayOpenFailure::Kind::WaylandNoGammaControl);
    // The failure names the socket it tried.
    EXPECT_EQ(failure.display, compositor.socketName());
}

TEST(WaylandGammaNoCompositor, SocketNobodyListensOnIsSaid)
{
    // A fresh empty runtime folder, so no socket named wayland-nobody exists in it.
    test::TemporaryFolder runtime;
    ::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    ::setenv("WAYLAND_DISPLAY", "wayland-nobody", 1);
    EXPECT_EQ(askWaylandGammaOffer(), WaylandGammaOffer::CannotConnect);
    DisplayOpenFailure failure;
    EXPECT_FALSE(openWaylandDisplayGamma(&failure));
    EXPECT_EQ(failure.kind, DisplayOpenFailure::Kind::WaylandCannotConnect);
    EXPECT_EQ(failure.display, "wayland-nobody");
}

} // namespace
} // namespace rampello
