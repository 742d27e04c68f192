// The toolset as `cmake --install` lays it out, run from there as a user runs it: the programs
// through their launchers in <prefix>/bin, the program folder read-only, the desktop files and
// manual pages checked with the desktop's and man's own tools. CTest's fixture "installed"
// installs into RAMPELLO_INSTALL_PREFIX and makes the whole prefix read-only first.

#include "AutostartEntry.h"
#include "BusNames.h"
#include "OnXServer.h"
#include "ProgramRun.h"
#include "RowName.h"
#include "RunningProgram.h"
#include "SimulatedDisplays.h"
#include "TextFile.h"
#include "XvfbServer.h"

#include "SessionBus.h"

#include <QDBusMessage>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace rampello {
namespace {

using namespace std::chrono_literals;
using test::ProgramResult;
using test::sampleRamp;

const std::string kPrefix = RAMPELLO_INSTALL_PREFIX;
const std::string kProgramFolder = kPrefix + "/lib/rampello/";

std::string launcher(const std::string& name)
{
    return kPrefix + "/bin/" + name;
}

struct Command
{
    std::string program;
    std::vector<std::string> arguments;
};

// A program run as a user who cannot write the installation. Root may write anywhere, so it runs
// the program without the capabilities that allow that.
Command asUser(const std::string& program, const std::vector<std::string>& arguments)
{
    if (::geteuid() != 0)
        return {program, arguments};
    std::vector<std::string> wrapped{"--bounding-set=-dac_override,-dac_read_search,-fowner", program};
    wrapped.insert(wrapped.end(), arguments.begin(), arguments.end());
    return {"/usr/bin/setpriv", wrapped};
}

ProgramResult runAsUser(const std::string& program, const std::vector<std::string>& arguments,
                        const std::map<std::string, std::string>& environment = {})
{
    const Command command = asUser(program, arguments);
    return test::runProgram(command.program, command.arguments, environment);
}

TEST(InstalledLayout, ProgramFolderLaunchersAndDesktopFilesAreInPlace)
{
    for (const char* program : {"Rampello", "Rampstarter", "Rampwarden", "Pixlupe"}) {
        const std::string path = kProgramFolder + program;
        EXPECT_EQ(::access(path.c_str(), X_OK), 0) << path;
        std::string name = program;
        std::transform(name.begin(), name.end(), name.begin(), [](char c) { return char(std::tolower(c)); });
        // A relative link keeps the installation movable.
        const std::filesystem::path link = launcher(name);
        ASSERT_TRUE(std::filesystem::is_symlink(link)) << link;
        EXPECT_TRUE(std::filesystem::read_symlink(link).is_relative()) << link;
        EXPECT_TRUE(std::filesystem::equivalent(link, path)) << link;
        EXPECT_TRUE(fileExists(kPrefix + "/share/man/man1/" + name + ".1.gz")) << name;
    }
    // Rampello's parts and Rampwarden's tray part, loaded by the programs from their own folder.
    for (const char* part : {"librampello_window.so", "librampello_correction.so", "librampello_loader_qt.so",
                             "librampwarden_tray.so"})
        EXPECT_TRUE(fileExists(kProgramFolder + part)) << part;
    EXPECT_TRUE(fileExists(kProgramFolder + "ColorSpaces/Adobe_RGB.csp"));
    EXPECT_TRUE(fileExists(kPrefix + "/share/icons/hicolor/scalable/apps/io.rampello.Rampello.svg"));
    for (const char* size : {"16x16", "22x22", "24x24", "32x32", "48x48", "64x64", "128x128", "256x256"})
        EXPECT_TRUE(fileExists(kPrefix + "/share/icons/hicolor/" + size + "/apps/io.rampello.Rampello.png"))
            << size;
    const ProgramResult touch = runAsUser("/usr/bin/touch", {kProgramFolder + "written"});
    EXPECT_NE(touch.exitCode, 0) << "the program folder of the test must be read-only";
}

TEST(InstalledLayout, DesktopEntriesAndMetainfoValidate)
{
    ProgramResult run;
    for (const char* program : {"Rampello", "Pixlupe"}) {
        const std::string entry = kPrefix + "/share/applications/io.rampello." + program + ".desktop";
        run = test::runProgram("/usr/bin/desktop-file-validate", {entry});
        EXPECT_EQ(run.exitCode, 0) << entry << run.out << run.err;
        EXPECT_EQ(run.out, "") << entry << ": hints or warnings";
    }

    run = test::runProgram("/usr/bin/appstreamcli",
                           {"validate", "--no-net", "--no-color",
                            kPrefix + "/share/metainfo/io.rampello.Rampello.metainfo.xml"});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
}

struct ManPageCase
{
    const char* name;
    std::vector<std::string> phrases; // besides the sections every page has
};

void PrintTo(const ManPageCase& page, std::ostream* out)
{
    *out << page.name;
}

class InstalledManPage : public testing::TestWithParam<ManPageCase>
{
};

TEST_P(InstalledManPage, RendersWithoutWarnings)
{
    const std::string page = kPrefix + "/share/man/man1/" + GetParam().name + ".1.gz";
    const ProgramResult run = test::runProgram("/usr/bin/man", {"--warnings", "-l", page},
                                               {{"MANWIDTH", "80"}, {"MAN_KEEP_FORMATTING", ""}});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "") << "groff warnings";
    std::vector<std::string> phrases{"NAME",        "SYNOPSIS",          "OPTIONS",    "FILES",
                                     "ENVIRONMENT", "RAMPELLO_DISPLAYS", "EXIT STATUS"};
    phrases.insert(phrases.end(), GetParam().phrases.begin(), GetParam().phrases.end());
    for (const std::string& phrase : phrases)
        EXPECT_NE(run.out.find(phrase), std::string::npos) << phrase << " missing in\n" << run.out;
}

INSTANTIATE_TEST_SUITE_P(Pages, InstalledManPage,
                         testing::Values(ManPageCase{"rampello", {"Rampello.ini", "RampelloErrorLog.txt"}},
                                         ManPageCase{"rampstarter", {"-mN file", "Always 0"}},
                                         ManPageCase{"rampwarden", {"/tmilliseconds", "differences_before"}},
                                         ManPageCase{"pixlupe", {"-X left", "Pixlupe.ini"}}),
                         test::RowName());

class InstalledOnX : public testing::Test
{
protected:
    test::XvfbServer server{{{1024, 768}, {800, 600}}};
    test::TemporaryFolder home;
    std::string settingsFolder = home.file("data/Vortanov/Rampello/");
    std::string first = home.file("first monitor.crv3");
    std::string second = home.file("second.crv3");

    void SetUp() override
    {
        writeFileAtomically(first, test::crv3Text(sampleRamp(1)));
        writeFileAtomically(second, test::crv3Text(sampleRamp(2)));
        server.setCrtcGamma(0, identityRamp());
        server.setCrtcGamma(1, identityRamp());
    }
    void TearDown() override
    {
        if (!test::sessionBus().isServiceRegistered(bus::kOverseerService).value())
            return;
        const QDBusMessage quit = QDBusMessage::createMethodCall(bus::kOverseerService, bus::kOverseerPath,
                                                                 bus::kOverseerInterface, "Quit");
        QDBusConnection::sessionBus().call(quit, QDBus::Block, 5000);
        test::processEventsUntil(
            [] { return !test::sessionBus().isServiceRegistered(bus::kOverseerService).value(); }, 5s);
    }

    std::map<std::string, std::string> environment() const
    {
        return {{"DISPLAY", server.display()},
                {"RAMPELLO_DISPLAYS", ""},
                {"QT_QPA_PLATFORM", ""},
                {"HOME", home.path()},
                {"XDG_DATA_HOME", home.file("data")},
                {"XDG_CONFIG_HOME", home.file("config")},
                {"LC_ALL", "C"},
                {"LANG", "C"}};
    }
};

TEST_F(InstalledOnX, RampstarterLoadsTheCurvesThroughItsLauncher)
{
    const ProgramResult run = runAsUser(launcher("rampstarter"), {"-m2", first}, environment());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "Monitor: 2\nLUT-file for monitor 2: " + first + "\nDone!\n");
    EXPECT_EQ(server.crtcGamma(0), identityRamp());
    EXPECT_EQ(server.crtcGamma(1), sampleRamp(1));
}

// The log-on path from the installation: the hidden loader loads the files and starts the
// installed Rampwarden.
TEST_F(InstalledOnX, HiddenLoaderLoadsAndStartsTheInstalledRampwarden)
{
    std::filesystem::create_directories(settingsFolder);
    writeFileAtomically(settingsFolder + "Rampello.ini", "[LOADER]\r\nIsDelay=0\r\nRampwarden=1\r\n");

    // Run as the session runs it: Rampwarden outlives the loader.
    const Command command = asUser(launcher("rampello"), {first, second});
    test::RunningProgram loader(command.program, command.arguments, environment());
    ASSERT_EQ(loader.waitForExit(20s), 0) << loader.err();
    EXPECT_EQ(server.crtcGamma(0), sampleRamp(1));
    EXPECT_EQ(server.crtcGamma(1), sampleRamp(2));
    EXPECT_FALSE(fileExists(settingsFolder + "RampelloErrorLog.txt"))
        << readFileBytes(settingsFolder + "RampelloErrorLog.txt");

    const uint overseer = test::serviceProcess(bus::kOverseerService, 10s);
    ASSERT_NE(overseer, 0u) << "Rampwarden did not start";
    EXPECT_EQ(std::filesystem::read_symlink("/proc/" + std::to_string(overseer) + "/exe"),
              kProgramFolder + "Rampwarden");
}

// Rampwarden restores a changed LUT and, as it cannot write the program folder, records the
// differences in the per-user folder.
TEST_F(InstalledOnX, RampwardenWritesItsDifferencesIntoThePerUserFolder)
{
    AutostartEntry entry(home.file("config/autostart/Rampello.desktop"));
    ASSERT_TRUE(entry.write(autoloadValue(kProgramFolder + "Rampello", {{first, true}, {second, true}})));
    server.setCrtcGamma(0, sampleRamp(1));
    server.setCrtcGamma(1, sampleRamp(9)); // another program changed the second screen's LUT

    const Command command = asUser(launcher("rampwarden"), {"/t200", "/d"});
    const test::RunningProgram rampwarden(command.program, command.arguments, environment());
    const std::string before = settingsFolder + "differences_before_(mon_2).txt";
    const std::string after = settingsFolder + "differences_after_(mon_2).txt";
    ASSERT_TRUE(test::processEventsUntil(
        [&] { return server.crtcGamma(1) == sampleRamp(2) && fileExists(after); }, 20s))
        << rampwarden.err();
    EXPECT_NE(readFileBytes(before).find("|"), std::string::npos) << readFileBytes(before);
    EXPECT_FALSE(fileExists(kProgramFolder + "differences_before_(mon_2).txt"));
    EXPECT_FALSE(fileExists(settingsFolder + "differences_before_(mon_1).txt"))
        << "the first screen was right";
}

// The correction tool of the installation: its part is loaded from the program folder when the
// first tool opens, not before, and the tool's edit reaches the monitor.
TEST_F(InstalledOnX, TheCorrectionToolLoadsItsPartWhenItOpensAndEditsTheMonitor)
{
    const Command command = asUser(launcher("rampello"), {});
    test::RunningProgram rampello(command.program, command.arguments, environment());
    ASSERT_EQ(test::serviceProcess(bus::kRampelloService, 30s), uint(rampello.pid())) << rampello.err();
    const std::string main = test::visibleWindow(server.display(), "^Rampello v");
    ASSERT_FALSE(main.empty()) << rampello.err();
    const auto mapped = [&](const std::string& library) {
        std::ifstream maps(std::filesystem::path("/proc") / std::to_string(rampello.pid()) / "maps");
        std::stringstream text;
        text << maps.rdbuf();
        return text.str().find(library) != std::string::npos;
    };
    EXPECT_TRUE(mapped(kProgramFolder + "librampello_window.so"));
    EXPECT_FALSE(mapped("librampello_correction.so"));
    EXPECT_FALSE(mapped("libalglib")) << "the main window alone needs no ALGLIB";

    // The correction button sits at the bottom of the main window's left column.
    std::istringstream geometry(test::xdotool(server.display(), {"getwindowgeometry", "--shell", main}));
    int height = 0;
    for (std::string line; std::getline(geometry, line);)
        if (line.rfind("HEIGHT=", 0) == 0)
            height = std::stoi(line.substr(7));
    test::xdotool(server.display(),
                  {"mousemove", "--window", main, "120", std::to_string(height - 18), "click", "1"});
    const std::string tool = test::visibleWindow(server.display(), " \\| X screen 0$");
    ASSERT_FALSE(tool.empty()) << rampello.err();
    EXPECT_TRUE(mapped(kProgramFolder + "librampello_correction.so"));
    EXPECT_TRUE(mapped("libalglib"));

    std::this_thread::sleep_for(500ms); // the brightness channel is selected 100 ms after showing
    test::xdotool(server.display(), {"windowfocus", "--sync", tool});
    for (int press = 0; press < 3; ++press)
        test::xdotool(server.display(), {"key", "--clearmodifiers", "shift+Up"});
    // Brightness channel at point 128, shoulders narrowed to 4 on the display: +96 at the point.
    const tramparray identity = identityRamp();
    EXPECT_TRUE(test::processEventsUntil(
        [&] {
            return rampValue(server.crtcGamma(0), Channel::Green, 128) ==
                   rampValue(identity, Channel::Green, 128) + 96;
        },
        20s))
        << rampello.err();
    EXPECT_EQ(server.crtcGamma(1), identity) << "the second monitor is left alone";
}

// A read-only program folder whose colour spaces are gone: the main window writes the default
// colour space into the per-user folder and reads it from there.
TEST_F(InstalledOnX, MainWindowKeepsItsDefaultColourSpaceInThePerUserFolder)
{
    test::TemporaryFolder programFolder;
    const std::string copy = programFolder.file("Rampello");
    std::filesystem::copy_file(kProgramFolder + "Rampello", copy);
    std::filesystem::copy_file(kProgramFolder + "librampello_window.so",
                               programFolder.file("librampello_window.so"));
    std::filesystem::permissions(programFolder.path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);

    const Command command = asUser(copy, {});
    const test::RunningProgram rampello(command.program, command.arguments, environment());
    const std::string written = settingsFolder + "ColorSpaces/Adobe_RGB.csp";
    EXPECT_TRUE(test::processEventsUntil([&] { return fileExists(written); }, 20s)) << rampello.err();
    EXPECT_FALSE(std::filesystem::exists(programFolder.file("ColorSpaces")));
    std::filesystem::permissions(programFolder.path(), std::filesystem::perms::owner_all);
}

// Pixlupe cannot write its settings into the read-only program folder: it keeps "Pixlupe.ini" in
// the per-user folder, creating that at its first close, and reads it back from there.
TEST_F(InstalledOnX, PixlupeKeepsItsSettingsInThePerUserFolder)
{
    const auto runUntilQuit = [&] {
        const Command command = asUser(launcher("pixlupe"), {});
        test::RunningProgram probe(command.program, command.arguments, environment());
        EXPECT_NE(test::serviceProcess(bus::kProbeService, 30s), 0u) << probe.err();
        // The settings are read when the window is first shown, before the bus is served.
        const QDBusMessage quit =
            QDBusMessage::createMethodCall(bus::kProbeService, bus::kProbePath, bus::kProbeInterface, "Quit");
        EXPECT_EQ(QDBusConnection::sessionBus().call(quit, QDBus::Block, 15000).type(),
                  QDBusMessage::ReplyMessage);
        EXPECT_EQ(probe.waitForExit(30s), 0) << probe.err();
    };
    const std::string ini = settingsFolder + "Pixlupe.ini";

    runUntilQuit();
    ASSERT_TRUE(fileExists(ini));
    EXPECT_NE(readFileBytes(ini).find("HexMode=0"), std::string::npos) << readFileBytes(ini);
    EXPECT_FALSE(fileExists(kProgramFolder + "Pixlupe.ini"));

    // Values that are not the defaults survive the next start and close only when read from here.
    writeFileAtomically(ini, "[GENERAL]\nHexMode=1\n[MAGNIFIER]\nZoom=8\n");
    runUntilQuit();
    const std::string written = readFileBytes(ini);
    EXPECT_NE(written.find("HexMode=1"), std::string::npos) << written;
    EXPECT_NE(written.find("Zoom=8"), std::string::npos) << written;
}

} // namespace
} // namespace rampello
