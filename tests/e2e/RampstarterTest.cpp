// Rampstarter as a user runs it, against an X server with two monitors: two X screens, and (where
// it loads) one X screen with two CRTCs.

#include "ProgramRun.h"
#include "SimulatedDisplays.h"
#include "XServer.h"

#include <gtest/gtest.h>

namespace rampello {
namespace {

using test::MonitorLayout;
using test::ProgramResult;

// Each case gets an X server with two monitors of 1024×768 and 800×600 and two curve files. Their
// sample ramps 1 and 2 let a case tell which file landed on which CRTC.
class RampstarterOnX : public testing::Test
{
protected:
    // The layout defaults to separate X screens, so plain TEST_F cases need no parameter.
    // RampstarterLoading passes GetParam() to cover both layouts.
    explicit RampstarterOnX(MonitorLayout layout = MonitorLayout::XScreens)
        : server(test::startXServer(layout, {{1024, 768}, {800, 600}}))
    {
    }

    // The server is declared first, so it is built before the folder and files and exists by the
    // time SetUp sets its gammas.
    const std::unique_ptr<test::XServer> server;
    test::TemporaryFolder folder;
    // The first file's path holds a space and its header holds non-ASCII names, so the expected
    // output must print the path exactly as it was passed.
    std::string first = folder.file("first monitor.crv3");
    std::string second = folder.file("second.crv3");

    void SetUp() override
    {
        writeFileAtomically(first, test::crv3Text(test::sampleRamp(1), "Card", "Monitor «1»"));
        writeFileAtomically(second, test::crv3Text(test::sampleRamp(2)));
        // Both CRTCs start at the identity ramp, so a monitor that no load touched reads back as
        // identityRamp().
        server->setCrtcGamma(0, identityRamp());
        server->setCrtcGamma(1, identityRamp());
    }

    // Runs Rampstarter to its end against this server, with RAMPELLO_DISPLAYS set empty as in
    // every run against a real X server in these tests.
    ProgramResult rampstarter(const std::vector<std::string>& arguments)
    {
        return test::runProgram(test::programPath("Rampstarter"), arguments,
                                {{"DISPLAY", server->display()}, {"RAMPELLO_DISPLAYS", ""}});
    }
};

// Each monitor's CRTC gets its file, whether the monitors are X screens or outputs of one.
class RampstarterLoading : public RampstarterOnX, public testing::WithParamInterface<MonitorLayout>
{
protected:
    // GetParam() may be called in a parameterised fixture's constructor, so the layout reaches the
    // base class before the server starts.
    RampstarterLoading() : RampstarterOnX(GetParam()) {}
};

TEST_P(RampstarterLoading, PositionalFormLoadsEachMonitor)
{
    // The positional form sends file n to monitor n. Each load prints a "Monitor:" line, a
    // "LUT-file" line and "Done!".
    const ProgramResult run = rampstarter({first, second});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "Monitor: 1\nLUT-file for monitor 1: " + first +
                           "\nDone!\n"
                           "Monitor: 2\nLUT-file for monitor 2: " +
                           second + "\nDone!\n");
    EXPECT_EQ(server->crtcGamma(0), test::sampleRamp(1));
    EXPECT_EQ(server->crtcGamma(1), test::sampleRamp(2));
}

TEST_P(RampstarterLoading, NumberedFormLoadsOnlyTheNamedMonitor)
{
    // "-m2" aims the next file at monitor 2 alone, so CRTC 0 keeps its identity ramp.
    const ProgramResult run = rampstarter({"-m2", first});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "Monitor: 2\nLUT-file for monitor 2: " + first + "\nDone!\n");
    EXPECT_EQ(server->crtcGamma(0), identityRamp());
    EXPECT_EQ(server->crtcGamma(1), test::sampleRamp(1));
}

TEST_P(RampstarterLoading, WrongMonitorsAndMissingFilesAreReportedAndLeaveTheMonitors)
{
    const std::string missing = folder.file("nowhere.crv3");
    // With two monitors, -m0 and -m3 are reported as not present. -mx prints no line at all. The
    // missing file is named after its "LUT-file" line. None of these writes a CRTC.
    ProgramResult run = rampstarter({"-m0", first, "-mx", first, "-m1", missing, "-m3", second});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "Monitor: 0\nThis monitor is not present!\n"
                       "Monitor: 1\nLUT-file for monitor 1: " +
                           missing + "\nFile \"" + missing +
                           "\" not found!\n"
                           "Monitor: 3\nThis monitor is not present!\n");

    // "-" skips monitor 1 and `second` goes to monitor 2. `first` is left over with no third
    // monitor, so instead of loading it the run prints "Monitors less than parameters!".
    run = rampstarter({"-", second, first});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "Monitor: 2\nLUT-file for monitor 2: " + second +
                           "\nDone!\n"
                           "Monitors less than parameters!\n");
    // After both runs only CRTC 1 has changed: neither "-" nor any failed request wrote CRTC 0.
    EXPECT_EQ(server->crtcGamma(0), identityRamp());
    EXPECT_EQ(server->crtcGamma(1), test::sampleRamp(2));
}

INSTANTIATE_TEST_SUITE_P(Layouts, RampstarterLoading, testing::ValuesIn(test::kBothLayouts),
                         test::LayoutName());

// The run must still end with exit code 0, even though the text ends by asking for a key.
TEST_F(RampstarterOnX, WithoutParametersItShowsTheUsageAndEndsWhenNoTerminalWaits)
{
    const ProgramResult run = rampstarter({});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.starts_with("\nRampstarter, version 1.3\n"));
    EXPECT_TRUE(run.out.ends_with("Press any key to exit...\n")) << "the shell's prompt starts a line";
}

TEST_F(RampstarterOnX, HelpAndVersionAnswerWithoutLoadingAndAFileCalledLikeThemStaysReachable)
{
    // Both help spellings print the full usage and no key prompt.
    for (const char* help : {"--help", "-h"}) {
        const ProgramResult run = rampstarter({help});
        EXPECT_EQ(run.exitCode, 0) << help;
        EXPECT_TRUE(run.out.starts_with("\nRampstarter, version 1.3\n\nUsage 1: ")) << run.out;
        EXPECT_TRUE(run.out.ends_with("Rampstarter - \"FullFileName for monitor 2.crv3\"\n\n")) << run.out;
        EXPECT_EQ(run.out.find("Press any key"), std::string::npos) << "no key wait";
    }
    const ProgramResult version = rampstarter({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "Rampstarter, version 1.3\n");
    // Neither help nor version loads anything, so CRTC 0 stays at identity.
    EXPECT_EQ(server->crtcGamma(0), identityRamp());

    // A curve file named "-h". Passed as "./-h" it is not taken for the help option and loads ramp
    // 4 onto monitor 1. sh -c gets the folder and the program as $0 and $1, so neither is spliced
    // into the command text.
    writeFileAtomically(folder.file("-h"), test::crv3Text(test::sampleRamp(4)));
    // Run from the file's folder, as a user would type it.
    const ProgramResult file = test::runProgram(
        "/bin/sh", {"-c", "cd \"$0\" && exec \"$1\" ./-h", folder.path(), test::programPath("Rampstarter")},
        {{"DISPLAY", server->display()}, {"RAMPELLO_DISPLAYS", ""}});
    EXPECT_EQ(file.out, "Monitor: 1\nLUT-file for monitor 1: ./-h\nDone!\n");
    EXPECT_EQ(server->crtcGamma(0), test::sampleRamp(4));
}

TEST_F(RampstarterOnX, ABadLineIsNamedByItsLineNumber)
{
    const std::string bad = folder.file("bad.crv3");
    // The expected line number counts from 1 and includes header and blank lines: Card 1, Monitor
    // 2, blank 3, column header 4, row "0" 5, and row "1" with "MB" at 6.
    writeFileAtomically(bad, "Card\r\nMonitor\r\n\r\n\tR\tG\tB\r\n0\t0\t0\t0\r\n1\tMB\t0\t0\r\n");
    const ProgramResult run = rampstarter({bad});
    EXPECT_EQ(run.out, "Monitor: 1\nLUT-file for monitor 1: " + bad +
                           "\nConvertError: 'MB' is not a valid integer value, line 6\n");
    // A file that fails to parse leaves CRTC 0 as it was.
    EXPECT_EQ(server->crtcGamma(0), identityRamp());
}

// With no server, the reason is printed once before any monitor line. After that, requests are
// reported as for absent monitors, and the exit code stays 0.
TEST(RampstarterWithoutDisplay, SaysFirstWhyTheDisplayCouldNotBeOpened)
{
    const std::string rampstarter = test::programPath("Rampstarter");
    ProgramResult run = test::runProgram(rampstarter, {"-m1", "x.crv3", "y.crv3"},
                                         {{"DISPLAY", ""}, {"RAMPELLO_DISPLAYS", ""}});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out,
              "Cannot open the display: DISPLAY is not set!\nMonitor: 1\nThis monitor is not present!\n");

    // A display nobody serves.
    run = test::runProgram(rampstarter, {"x.crv3"}, {{"DISPLAY", ":397"}, {"RAMPELLO_DISPLAYS", ""}});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out,
              "Cannot open display \":397\": the X server does not answer or refuses the connection!\n"
              "Monitors less than parameters!\n");
}

} // namespace
} // namespace rampello
