// Calibrations held against a calibration tool of its own making (ArgyllCMS: dispwin, iccvcgt,
// iccdump) on a real X server: what Rampello exports, the tool loads as the same ramp; what the
// tool saves, Rampello reads as the same ramp; the tool reads Rampello's profiles as valid.
//
// On Xvfb's 256-entry CRTCs, dispwin loads and saves every 16-bit value exactly (its ".cal" text
// keeps six significant digits, which still round back to the same 16-bit value), so the ramps
// are compared exactly.

#include "CalibrationFile.h"
#include "ProgramRun.h"
#include "SimulatedDisplays.h"
#include "XvfbServer.h"
#include "cms/CalibrationProfile.h"

#include <gtest/gtest.h>

#include <sstream>

namespace rampello {
namespace {

// A ramp whose channels differ and whose values are no multiples of 257, so that any 8-bit
// rounding on the way would show.
tramparray oddRamp()
{
    tramparray ramp{};
    for (int i = 0; i < kRampPoints; ++i) {
        rampValue(ramp, Channel::Red, i) = uint16_t(i * 250 + 7);
        rampValue(ramp, Channel::Green, i) = uint16_t(i * 230 + 100);
        rampValue(ramp, Channel::Blue, i) = uint16_t(std::min(65535, i * i + 3));
    }
    return ramp;
}

class CalibrationPeer : public testing::Test
{
protected:
    test::XvfbServer server{{{640, 480}}};
    test::TemporaryFolder folder;

    void SetUp() override { server.setCrtcGamma(0, identityRamp()); }

    test::ProgramResult argyll(const std::string& tool, std::vector<std::string> arguments)
    {
        if (tool == "dispwin")
            arguments.insert(arguments.begin(), {"-display", server.display(), "-d", "1"});
        test::ProgramResult run = test::runProgram("/usr/bin/" + tool, arguments, {{"DISPLAY", server.display()}});
        EXPECT_EQ(run.exitCode, 0) << tool << " failed (is Debian's argyll installed?):\n" << run.out << run.err;
        return run;
    }

    // What the tool makes of `ramp` on the screen: the ".cal" file dispwin saves, and a profile
    // named `profileName` to which iccvcgt gives that calibration.
    std::pair<std::string, std::string> argyllFiles(const tramparray& ramp, const std::string& profileName)
    {
        server.setCrtcGamma(0, ramp);
        const std::string cal = folder.file("saved.cal");
        argyll("dispwin", {"-s", cal});
        const std::string base = folder.file("base.icc");
        writeCalibrationProfile(base, identityRamp(), L"base");
        const std::string profile = folder.file(profileName);
        argyll("iccvcgt", {"-i", base, cal, profile});
        return {cal, profile};
    }
};

TEST_F(CalibrationPeer, AnExportedProfileLoadedByDispwinGivesOurRamp)
{
    const std::string profile = folder.file("monitor.icc");
    writeCalibrationProfile(profile, oddRamp(), L"Rampello: Monitor, 2026-12-14 23:15");
    argyll("dispwin", {profile});
    EXPECT_EQ(server.crtcGamma(0), oddRamp());
}

TEST_F(CalibrationPeer, AnExportedCalFileLoadedByDispwinGivesOurRamp)
{
    const std::string cal = folder.file("monitor.cal");
    writeCalFile(cal, oddRamp(), "2026-12-14T23:15:00");
    argyll("dispwin", {cal});
    EXPECT_EQ(server.crtcGamma(0), oddRamp());
}

TEST_F(CalibrationPeer, ACalFileDispwinSavesFromTheScreenReadsAsTheScreensRamp)
{
    server.setCrtcGamma(0, oddRamp());
    const std::string cal = folder.file("saved.cal");
    argyll("dispwin", {"-s", cal});
    EXPECT_EQ(readCalFile(cal), oddRamp());
}

TEST_F(CalibrationPeer, AProfileWhoseCalibrationIccvcgtWritesReadsAsItsCalFile)
{
    EXPECT_EQ(readVcgtProfile(argyllFiles(oddRamp(), "argyll.icc").second), oddRamp());
}

TEST_F(CalibrationPeer, IccdumpReadsOurProfileAndShowsOurCurve)
{
    const std::string profile = folder.file("monitor.icc");
    writeCalibrationProfile(profile, oddRamp(), L"Rampello: Monitor");
    const test::ProgramResult dump = argyll("iccdump", {"-v", "3", "-t", "vcgt", "-t", "desc", profile});
    EXPECT_EQ((dump.out + dump.err).find("rror"), std::string::npos) << dump.err;
    EXPECT_NE(dump.out.find("Rampello: Monitor"), std::string::npos) << dump.out;
    // Its table: "channel #c", then one line "index: value" per entry, the raw 16-bit values.
    tramparray shown{};
    std::istringstream lines(dump.out);
    std::string line;
    int channel = -1, rows = 0;
    while (std::getline(lines, line)) {
        int index = -1;
        unsigned value = 0;
        if (std::sscanf(line.c_str(), " channel #%d", &index) == 1) {
            channel = index;
        } else if (std::sscanf(line.c_str(), " %d: %u", &index, &value) == 2 && channel >= 0 && channel < 3 &&
                   index >= 0 && index < kRampPoints) {
            rampValue(shown, Channel(channel), index) = uint16_t(value);
            ++rows;
        }
    }
    EXPECT_EQ(rows, 3 * kRampPoints) << dump.out;
    EXPECT_EQ(shown, oddRamp());
}

// The loaders take what the tool made, as they take curve files.
TEST_F(CalibrationPeer, RampstarterLoadsTheToolsCalFileAndProfile)
{
    const auto [cal, profile] = argyllFiles(oddRamp(), "argyll.ICM");
    for (const std::string& file : {cal, profile}) {
        server.setCrtcGamma(0, identityRamp());
        const test::ProgramResult run = test::runProgram(test::programPath("Rampstarter"), {file},
                                                         {{"DISPLAY", server.display()}, {"RAMPELLO_DISPLAYS", ""}});
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_EQ(server.crtcGamma(0), oddRamp()) << file << "\n" << run.out;
    }
}

} // namespace
} // namespace rampello
