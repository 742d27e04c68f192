// An output's ICC profile set through KDE Plasma's output management, against the tests'
// stand-in compositor offering the versions KWin has published.

#include "KdeOutputProfile.h"
#include "ProgramRun.h"
#include "StandInCompositor.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace rampello {
namespace {

using test::StandInCompositor;

// The fixture points XDG_RUNTIME_DIR and WAYLAND_DISPLAY at its own compositor, so every call to
// kdeOutputsTakingProfiles or setKdeOutputProfile in a test reaches it; tests that build another
// compositor reset both variables the same way before calling.
class KdeOutputs : public testing::Test
{
protected:
    // A compositor without a gamma manager, as KWin is, with two outputs.
    explicit KdeOutputs() : compositor(false)
    {
        // HDMI-A-1 is added before DP-1, so a listing that puts DP-1 first can only have ordered
        // the outputs by name.
        compositor.addOutput("HDMI-A-1", "Eizo CG2700S", 0);
        compositor.addOutput("DP-1", "Dell U2723QE", 0);
        ::setenv("XDG_RUNTIME_DIR", compositor.runtimeFolder().c_str(), 1);
        ::setenv("WAYLAND_DISPLAY", compositor.socketName().c_str(), 1);
    }

    // Built with false, which the constructor's comment ties to having no gamma manager; output
    // management exists only after a test calls offerKdeOutputManagement.
    StandInCompositor compositor;
};

TEST_F(KdeOutputs, AreListedByNameWithTheirMakeAndModel)
{
    // Version 8 is the lowest version that the other tests expect to take profiles; at version 5
    // nothing is listed.
    compositor.offerKdeOutputManagement(8);
    const std::vector<KdeOutput> outputs = kdeOutputsTakingProfiles();
    ASSERT_EQ(outputs.size(), 2u);
    // DP-1 was added second yet comes first, so the expected order is by name; its description is
    // the compositor's own string built around the model given to addOutput.
    EXPECT_EQ(outputs[0].name, "DP-1");
    EXPECT_EQ(outputs[0].description, "Stand-in Dell U2723QE");
    EXPECT_EQ(outputs[1].name, "HDMI-A-1");
}

// Version 6 takes the path alone; from 8 on KWin uses it only with the ICC profile as the source.
TEST_F(KdeOutputs, TheProfileIsSetAndAppliedWithTheSourceWhereTheVersionHasIt)
{
    // One row per protocol version, paired with the source value the compositor should have
    // recorded for that version.
    struct Case
    {
        uint32_t version;
        int source; // -1: none sent
    };
    for (const Case& c : {Case{6, -1}, Case{8, 1}, Case{12, 1}}) {
        SCOPED_TRACE(c.version);
        // Each version gets a fresh compositor, so a profile set in one row cannot show up in the
        // next row's checks.
        StandInCompositor kwin(false);
        kwin.addOutput("DP-1", "Dell U2723QE", 0);
        // Both outputs have the same model, so only the name tells them apart; DP-1's applied
        // count staying 0 shows that the named output was the one changed.
        kwin.addOutput("DP-2", "Dell U2723QE", 0);
        kwin.offerKdeOutputManagement(c.version);
        ::setenv("XDG_RUNTIME_DIR", kwin.runtimeFolder().c_str(), 1);
        ::setenv("WAYLAND_DISPLAY", kwin.socketName().c_str(), 1);

        // The path has spaces and parentheses, and the check below expects it to reach the
        // compositor unchanged as one string.
        const KdeProfileOutcome outcome = setKdeOutputProfile("DP-2", "/home/u/.local/share/icc/DP-2 (2026).icc");
        EXPECT_TRUE(outcome.done()) << outcome.message;
        const StandInCompositor::KdeProfile profile = kwin.kdeProfile("DP-2");
        EXPECT_EQ(profile.path, "/home/u/.local/share/icc/DP-2 (2026).icc");
        EXPECT_EQ(profile.source, c.source);
        // Exactly one application on DP-2 and none on DP-1: setting the profile also applies the
        // configuration, once.
        EXPECT_EQ(profile.applied, 1);
        EXPECT_EQ(kwin.kdeProfile("DP-1").applied, 0);
    }
}

TEST_F(KdeOutputs, ARefusalIsReportedWithTheReasonWhereTheVersionGivesOne)
{
    // Only versions that take profiles are tried; the reason reaches the outcome from 12 on, while
    // at 8 the message stays empty.
    for (const uint32_t version : {8u, 12u}) {
        SCOPED_TRACE(version);
        StandInCompositor kwin(false);
        kwin.addOutput("DP-1", "Dell U2723QE", 0);
        kwin.offerKdeOutputManagement(version);
        // From here on the compositor turns down the configuration with this reason, which the
        // outcome's message is compared against.
        kwin.refuseKdeConfigurations("the profile could not be read");
        ::setenv("XDG_RUNTIME_DIR", kwin.runtimeFolder().c_str(), 1);
        ::setenv("WAYLAND_DISPLAY", kwin.socketName().c_str(), 1);

        const KdeProfileOutcome outcome = setKdeOutputProfile("DP-1", "/tmp/p.icc");
        EXPECT_EQ(outcome.status, KdeProfileOutcome::Status::Failed);
        EXPECT_EQ(outcome.message, version >= 12 ? "the profile could not be read" : "");
        // A refused configuration must leave the output's applied count at zero.
        EXPECT_EQ(kwin.kdeProfile("DP-1").applied, 0);
    }
}

TEST_F(KdeOutputs, AnOutputTheCompositorDoesNotHaveIsReportedAndNothingIsSet)
{
    compositor.offerKdeOutputManagement(8);
    // DP-3 was never added, and DP-1 is removed before the second call; both give NoOutput rather
    // than Failed, and HDMI-A-1 shows nothing was applied to another output instead.
    EXPECT_EQ(setKdeOutputProfile("DP-3", "/tmp/p.icc").status, KdeProfileOutcome::Status::NoOutput);
    compositor.removeOutput("DP-1");
    EXPECT_EQ(setKdeOutputProfile("DP-1", "/tmp/p.icc").status, KdeProfileOutcome::Status::NoOutput);
    EXPECT_EQ(compositor.kdeProfile("HDMI-A-1").applied, 0);
}

// Plasma 5 publishes the management without ICC profiles; other compositors none at all.
TEST_F(KdeOutputs, WithoutManagementTakingProfilesNothingIsListedOrSet)
{
    // Version 5 has management but no profiles, and it is reported the same way as having no
    // management at all.
    compositor.offerKdeOutputManagement(5);
    EXPECT_TRUE(kdeOutputsTakingProfiles().empty());
    EXPECT_EQ(setKdeOutputProfile("DP-1", "/tmp/p.icc").status, KdeProfileOutcome::Status::NoManagement);

    // Built without the false flag the fixture passes and never offered KDE management, so neither
    // listing nor setting finds anything.
    StandInCompositor sway;
    sway.addOutput("DP-1", "Dell U2723QE", 256);
    ::setenv("XDG_RUNTIME_DIR", sway.runtimeFolder().c_str(), 1);
    ::setenv("WAYLAND_DISPLAY", sway.socketName().c_str(), 1);
    EXPECT_TRUE(kdeOutputsTakingProfiles().empty());
    EXPECT_EQ(setKdeOutputProfile("DP-1", "/tmp/p.icc").status, KdeProfileOutcome::Status::NoManagement);

    // A fresh runtime folder with a socket name nothing listens on: failing to connect is also
    // reported as NoManagement, not as an error of its own.
    test::TemporaryFolder nobody;
    ::setenv("XDG_RUNTIME_DIR", nobody.path().c_str(), 1);
    ::setenv("WAYLAND_DISPLAY", "wayland-nobody", 1);
    EXPECT_TRUE(kdeOutputsTakingProfiles().empty());
    EXPECT_EQ(setKdeOutputProfile("DP-1", "/tmp/p.icc").status, KdeProfileOutcome::Status::NoManagement);
}

} // namespace
} // namespace rampello
