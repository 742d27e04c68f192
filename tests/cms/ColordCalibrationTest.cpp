#include "cms/ColordCalibration.h"

#include "PrivateBus.h"
#include "ProgramRun.h"
#include "StandInColord.h"
#include "TextFile.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace rampello {

namespace {

// A private bus that the program takes for the system bus, with the stand-in colord on it: a
// device for "HDMI-1", and one for "DP-2" whose default cannot be changed.
class ColordOnPrivateBus : public testing::Test
{
protected:
    // The bus address goes into the environment before anything connects, so the code under test
    // reaches the private bus as its system bus. argc and argv are static because QCoreApplication
    // keeps referring to them for as long as it lives; an application object made earlier in the
    // same program is reused, not replaced.
    static void SetUpTestSuite()
    {
        folder = new test::TemporaryFolder;
        bus = new test::PrivateBus;
        setenv("DBUS_SYSTEM_BUS_ADDRESS", bus->address().c_str(), 1);
        static int argc = 1;
        static char name[] = "colord_calibration_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
        colord = new test::StandInColord(bus->address(), {{"HDMI-1", "hdmi", false}, {"DP-2", "dp", true}});
    }

    static void TearDownTestSuite()
    {
        delete colord;
        delete bus;
        delete folder;
    }

    // Drains whatever earlier tests left in the record, so each expected call list starts from
    // nothing.
    void SetUp() override { colord->takeCalls(); }

    static inline test::TemporaryFolder* folder = nullptr;
    static inline test::PrivateBus* bus = nullptr;
    static inline test::StandInColord* colord = nullptr;
};

TEST_F(ColordOnPrivateBus, ANewProfileIsImportedAddedAndMadeTheDefault)
{
    // The file exists but colord does not know its name, so the flow has to go through
    // CreateProfile before the profile can be added.
    const std::string profile = folder->file("Monitor_2026-12-14.icc");
    writeFileAtomically(profile, "profile bytes");
    const ColordOutcome outcome = makeColordCalibration("HDMI-1", profile);
    EXPECT_TRUE(outcome.done()) << outcome.message;
    // Expected order: find the device, look the profile up by file name, create it, add it to the
    // device, then make it the default.
    EXPECT_EQ(colord->takeCalls(), QStringList({"FindDeviceByProperty XRANDR_name HDMI-1",
                                          "FindProfileByFilename Monitor_2026-12-14.icc",
                                          "CreateProfile icc- temp Filename=Monitor_2026-12-14.icc",
                                          "hdmi.AddProfile hard new", "hdmi.MakeProfileDefault new"}));
}

TEST_F(ColordOnPrivateBus, AProfileColordKnowsAndTheDeviceHoldsOnlyBecomesTheDefault)
{
    const ColordOutcome outcome = makeColordCalibration("HDMI-1", folder->file("known.icc"));
    EXPECT_TRUE(outcome.done()) << outcome.message;
    EXPECT_EQ(colord->takeCalls(), QStringList({"FindDeviceByProperty XRANDR_name HDMI-1", "FindProfileByFilename known.icc",
                                          "hdmi.AddProfile hard known", "hdmi.MakeProfileDefault known"}));
}

TEST_F(ColordOnPrivateBus, RefusalsAndUnknownMonitorsAreReportedInColordsWords)
{
    // DP-2 is the device whose default cannot be changed: the outcome is Refused and its message
    // carries colord's own error name.
    ColordOutcome outcome = makeColordCalibration("DP-2", folder->file("known.icc"));
    EXPECT_EQ(outcome.status, ColordOutcome::Status::Refused);
    EXPECT_NE(outcome.message.find("NotAuthorized"), std::string::npos) << outcome.message;

    // An output name no device carries stops the flow straight after the lookup, with a NoDevice
    // status.
    outcome = makeColordCalibration("VGA-7", folder->file("known.icc"));
    EXPECT_EQ(outcome.status, ColordOutcome::Status::NoDevice);
    EXPECT_EQ(colord->takeCalls().last(), "FindDeviceByProperty XRANDR_name VGA-7"); // nothing after it
}

// Last: colord leaves the bus.
TEST_F(ColordOnPrivateBus, WithoutColordNothingIsChangedAndItIsSaid)
{
    colord->leave();
    const ColordOutcome outcome = makeColordCalibration("HDMI-1", folder->file("known.icc"));
    EXPECT_EQ(outcome.status, ColordOutcome::Status::NoColord);
    EXPECT_TRUE(colord->takeCalls().isEmpty());
}

} // namespace
} // namespace rampello

