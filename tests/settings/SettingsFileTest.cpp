/*
 * Checks how SettingsFile reads and writes the program's settings file, using a real pair of
 * temporary folders. Each test builds a run with SettingsRun::start, which creates a
 * SettingsFolder, a SettingsModel on that folder and a SettingsFile on the model. The test then
 * calls read() to fill the model and the monitors, and save() to write them back. Tests inspect
 * the model's fields, the notifications raised while reading, the monitors' values and the bytes
 * on disk. Reading falls back to defaults on bad values, keeps keys it does not understand through
 * a later write, and returns folder problems as strings; failed writes throw.
 */
#include "SettingsFile.h"

#include "FileSizeLimit.h"
#include "IniFile.h"
#include "ProgramRun.h"
#include "RecordPrinters.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace rampello {
namespace {

using test::TemporaryFolder;

// The lines as "text ticked" pairs, to compare.
std::vector<std::pair<std::string, bool>> linesOf(const std::vector<AutoloadLine>& lines)
{
    std::vector<std::pair<std::string, bool>> pairs;
    for (const AutoloadLine& line : lines)
        pairs.emplace_back(line.text, line.ticked);
    return pairs;
}

// Two monitors side by side: 1920 × 1080 (the primary, first in the platform's list) and 1280 × 1024.
ScreenGeometry twoScreens()
{
    // The first two rectangles are both the primary's; the monitor list gives the second monitor a
    // left edge of 1920, which the default placements on that monitor build on.
    return {{0, 0, 1920, 1080}, {0, 0, 1920, 1080}, {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}}};
}

// A program folder, a per-user folder that does not exist yet, and the settings objects of a run
// that starts with them.
class SettingsRun : public testing::Test
{
protected:
    // Takes the decimal separator that SettingsFile uses for floats. It is "." unless a derived
    // fixture passes another, as FullWriteThenRead does with ",".
    explicit SettingsRun(std::string decimalSeparator = ".") : m_decimalSeparator(std::move(decimalSeparator))
    {
    }

    // Ends in a slash, like SettingsFolder::path(), so file names are appended directly and the
    // two paths compare equal.
    std::string perUser() const { return m_user.path() + "/data/Vortanov/Rampello/"; }
    std::string programFile() const { return m_program.path() + "/Rampello.ini"; }
    std::string perUserFile() const { return perUser() + "Rampello.ini"; }
    // A file stands where the per-user folder's parent should be.
    void blockPerUserFolder() const { writeFileAtomically(m_user.path() + "/data", "not a folder"); }

    // A new run: the folder is resolved, the model and file objects are fresh, the monitors empty.
    void start(size_t monitorCount = 2)
    {
        // The file is dropped before the model, and the model before the folder is replaced,
        // because SettingsFile is built on the model and the model on the folder. The member order
        // gives the fixture's own destruction the same order.
        m_file.reset();
        m_model.reset();
        m_folder = std::make_unique<SettingsFolder>(m_program.path(), perUser());
        m_model = std::make_unique<SettingsModel>(*m_folder);
        m_file = std::make_unique<SettingsFile>(*m_model, m_decimalSeparator);
        // monitorCount sets how many monitors read and save cover;
        // KeysNobodyReadsStayThroughAWrite uses 1.
        monitors = TMyMonitors(monitorCount);
    }
    // Returns the problems the read reports; an empty vector means there were none.
    std::vector<std::string> read() { return m_file->ReadIniFile(kSettingsFileName, monitors, screens); }
    void save() { m_file->SaveIniFile(kSettingsFileName, monitors); }
    // The settings file holding `text`, in the per-user folder, read by a new run.
    std::vector<std::string> readText(const std::string& text, size_t monitorCount = 2)
    {
        // The per-user folder is made first so that the file can be placed in it before the run
        // starts.
        createFolders(perUser());
        writeFileAtomically(perUserFile(), text);
        // Calling readText again replaces the file and starts a fresh run, as
        // AHugeCountReadsAtMostTheLineLimit does.
        start(monitorCount);
        return read();
    }

    SettingsModel& model() { return *m_model; }
    SettingsFile& file() { return *m_file; }
    SettingsFolder& folder() { return *m_folder; }

    // Public so that tests can set monitor values before save() and inspect them after read().
    TMyMonitors monitors;
    ScreenGeometry screens = twoScreens();

private:
    std::string m_decimalSeparator;
    TemporaryFolder m_program;
    TemporaryFolder m_user;
    std::unique_ptr<SettingsFolder> m_folder;
    std::unique_ptr<SettingsModel> m_model;
    std::unique_ptr<SettingsFile> m_file;
};

class FirstStart : public SettingsRun
{
};

TEST_F(FirstStart, WithoutAFileEverythingTakesItsDefaultAndEveryOptionIsApplied)
{
    start();
    std::vector<std::string> applied;
    // Each handler records what the read applies, so the expected list below fixes both which
    // notifications fire and their order.
    auto& notify = model().notify;
    std::vector<Subscription> subscriptions;
    subscriptions.push_back(
        notify.skinsChanged.subscribe([&](bool on) { applied.push_back("skins " + std::to_string(on)); }));
    subscriptions.push_back(notify.extendedBordersChanged.subscribe(
        [&](bool on) { applied.push_back("borders " + std::to_string(on)); }));
    subscriptions.push_back(notify.languageChanged.subscribe(
        [&](LanguageChoice c) { applied.push_back("language " + std::to_string(int(c))); }));
    subscriptions.push_back(notify.curveShownChanged.subscribe([&](MainCurve c, bool on) {
        applied.push_back("curve " + std::to_string(int(c)) + " " + std::to_string(on));
    }));
    subscriptions.push_back(
        notify.axesChanged.subscribe([&](bool on) { applied.push_back("axes " + std::to_string(on)); }));
    subscriptions.push_back(
        notify.hintsChanged.subscribe([&](bool on) { applied.push_back("hints " + std::to_string(on)); }));
    subscriptions.push_back(notify.settingsFolderChanged.subscribe(
        [&](const std::string& path) { applied.push_back("folder " + path); }));
    subscriptions.push_back(
        notify.mainWindowPlacementRead.subscribe([&] { applied.push_back("placement"); }));

    // A missing file is not a problem: the read returns no messages.
    EXPECT_EQ(read(), std::vector<std::string>{});

    EXPECT_EQ(applied, (std::vector<std::string>{"skins 1", "folder " + perUser(), "language 0", "curve 0 1",
                                                 "curve 1 1", "curve 2 1", "curve 3 0", "axes 1", "borders 0",
                                                 "hints 1", "placement"}))
        << "in the order of the reading";
    EXPECT_TRUE(directoryExists(perUser())) << "the per-user folder is created";
    EXPECT_FALSE(fileExists(perUserFile())) << "reading writes nothing";

    // Centring a 500 × 356 window on 1920 × 1080 gives left (1920 − 500) / 2 = 710 and top (1080 −
    // 356) / 2 = 362, hence right 1210 and bottom 718.
    EXPECT_EQ(model().WinPlace, (WindowPlacement{ShowState::Normal, 710, 362, 1210, 718}))
        << "500 × 356, centred on the first monitor";
    EXPECT_FALSE(model().HelpPanelOpen);
    EXPECT_EQ(model().loader, kDialogLoaderDefaults);
    EXPECT_TRUE(model().autoloadList.empty());
    EXPECT_EQ(model().TableSize, TTableSize{});
    EXPECT_EQ(model().toolWindows, ToolWindowOptions{});
    EXPECT_EQ(model().language(), LanguageChoice::Automatic);
    EXPECT_FALSE(model().IniDir());
    EXPECT_DOUBLE_EQ(model().GammaScaleFactor, 0.02);
    EXPECT_EQ(model().StepCtrlUpDown, 32);
    EXPECT_EQ(model().BLScaleFactor, 16);
    EXPECT_EQ(model().BrightScaleFactor, 32);
    EXPECT_EQ(model().ContrastScaleFactor, 64);

    // Per-monitor defaults are placed relative to each monitor. The calibration window sits 206
    // pixels in from the monitor's left edge (206, then 1920 + 206 = 2126). The CMM window is
    // centred: on the second monitor (1280 − 500) / 2 = 390 and (1024 − 540) / 2 = 242.
    TVisCalVal visCalVal;
    visCalVal.WinPlace = {ShowState::Normal, 2126, 0, 2626, 500};
    TCMM cmm;
    cmm.WinPlace = {ShowState::Normal, 2310, 242, 2810, 782};
    EXPECT_EQ(monitors[1].VisCalVal, visCalVal) << "the second monitor's defaults lie on the second monitor";
    EXPECT_EQ(monitors[1].CMM, cmm);
    EXPECT_EQ(monitors[0].VisCalVal.WinPlace, (WindowPlacement{ShowState::Normal, 206, 0, 706, 500}));
    EXPECT_EQ(monitors[0].CMM.WinPlace, (WindowPlacement{ShowState::Normal, 710, 270, 1210, 810}));
}

// Compares bytes with a stored fixture, so any change to the key names, order or formatting of a
// fresh save shows here.
TEST_F(FirstStart, ANewFileListsEveryKeyInTheProgramsWriteOrder)
{
    start();
    read();
    save();
    EXPECT_EQ(readFileBytes(perUserFile()),
              readFileBytes(RAMPELLO_SETTINGS_FIXTURES "/NewFileTwoMonitors.ini"));
}

// Every stored value changed from its default, so that a value that is not written or not read
// back shows.
void changeEverything(TMyMonitor& monitor, int seed)
{
    // seed keeps the two monitors' values apart, so a value written under the wrong monitor's key
    // reads back wrong.
    TVisCalVal& v = monitor.VisCalVal;
    v.k_Red = 0.25 + seed;
    v.k_Green = 0.5 + seed;
    v.k_Blue = 0.125 + seed;
    v.MinDY = 9 + seed;
    v.DeltaX1 = 21 + seed;
    v.SZ = 13 + seed;
    v.Line = true;
    v.Tune = false;
    v.Reverse = true;
    v.Gamma = 2.2 + seed;
    v.GammaRoundTo = -3;
    v.GammaWidth = 250 + seed;
    v.CustomGamma = 1.8 + seed;
    v.ColorSpaceName = "sRGB " + std::to_string(seed);
    v.Delta_XV_Check = false;
    v.Delta_XV = 5 + seed;
    v.Delta_YV = 4 + seed;
    v.Delta_YV_BW = 2 + seed;
    v.Link_Diap = false;
    v.L_Diap = 17 + seed;
    v.R_Diap = 18 + seed;
    v.CurPoint = 100 + seed;
    for (int j = 0; j < kTestTableWindows; ++j)
        v.TestTables[size_t(j)] = {false, 10 * j + seed, -20 * j - seed};
    v.LUT_VA_Mirror = true;
    v.Dop_Panel = true;
    v.Mas = 7 + seed;
    v.RateDark = -50 + seed;
    v.RateLight = 50 + seed;
    v.CurrentTemplCurve = 3 + seed;
    v.GammaRange = 0.75;
    v.WinPlace = {ShowState::Maximized, -100 - seed, -50, 700 + seed, 650};
    // A non-ASCII name checks that UTF-8 text survives the write and the read.
    v.AutopointsFilename = "Мои точки " + std::to_string(seed) + ".ap";
    v.SeriesRed = v.SeriesGreen = v.SeriesBlue = v.SeriesBright = v.SeriesGamma = false;
    v.SeriesGrid = v.SeriesParts = v.SeriesNarrow = v.SeriesTest = false;
    // TestsShownig is stored once for all monitors, so it is not seeded; differing values would
    // make the read-back comparison fail.
    v.TestsShownig = 0x1FF;
    v.Smoothing = 31 + seed;
    v.DegreeFreedom = 101 + seed;
    v.SmoothingAllPoints = 32 + seed;
    v.DegreeFreedomAllPoints = 200 + seed;

    TCMM& c = monitor.CMM;
    c.UseCMM = true;
    c.UseTransform1 = false;
    c.UseTransform2 = true;
    c.inProfileFilename1 = "/usr/share/color/icc/in1 " + std::to_string(seed) + ".icc";
    c.outProfileFilename1 = "/out1.icm";
    c.inProfileFilename2FromOut = true;
    c.inProfileFilename2 = "/in2.icc";
    c.outProfileFilename2 = "/out2.icc";
    c.transformFlags1 = 0x80000100u; // the top bit survives the signed encoding
    c.transformFlags2 = 0x2000u + unsigned(seed);
    c.renderingMode1 = 1;
    c.renderingMode2 = 3;
    c.adaptationState1 = 0.5;
    c.adaptationState2 = 1;
    c.deviceClassInFlags1 = 1;
    c.deviceClassInFlags2 = 4;
    c.deviceClassOutFlags1 = 8;
    c.deviceClassOutFlags2 = 16;
    c.deviceClassInAll1 = c.deviceClassInAll2 = c.deviceClassOutAll1 = c.deviceClassOutAll2 = true;
    c.colorSpaceInIndex1 = 1;
    c.colorSpaceInIndex2 = 2;
    c.colorSpaceOutIndex1 = 3;
    c.colorSpaceOutIndex2 = 4 + seed;
    c.colorSpaceInAll1 = c.colorSpaceInAll2 = c.colorSpaceOutAll1 = c.colorSpaceOutAll2 = true;
    c.systemProfile1 = c.systemProfile2 = false;
    c.priorInnerProfile1 = c.priorInnerProfile2 = false;
    c.WinPlace = {ShowState::Normal, 30 + seed, 40, 530 + seed, 40 + 540}; // the bottom is not stored
}

class FullWriteThenRead : public SettingsRun
{
protected:
    FullWriteThenRead() : SettingsRun(",") {} // as under a Russian locale
};

TEST_F(FullWriteThenRead, GivesBackEveryValue)
{
    start();
    read();
    SettingsModel& m = model();
    m.setSkins(false);
    m.setExtendedBorders(true);
    m.setLanguage(LanguageChoice::English);
    m.setCurveShown(MainCurve::Red, false);
    m.setCurveShown(MainCurve::Brightness, true);
    m.setAxes(false);
    m.setHints(false);
    m.SkinName = "Graphite";
    m.loader = {true, 30, true, true, true, 5};
    // A "-" line is an empty slot, which reads back unticked; the unticked path checks that ticks
    // are stored rather than derived from the text.
    m.autoloadList = {{"/home/u/curves/Мой монитор.crv3", true}, {"-", false}, {"/b.crv3", false}};
    m.TableSize = {64, 100};
    m.GammaScaleFactor = 0.005;
    m.StepCtrlUpDown = 8;
    m.BLScaleFactor = 4;
    m.BrightScaleFactor = 2;
    m.ContrastScaleFactor = 1;
    m.toolWindows = {false, false, false, true, false, false};
    m.ListDirProfiles = "/a;/b c";
    // SaveIniFile raises captureMainWindowPlacement before it writes the main-window keys, so the
    // placement and panel state read back are the ones this handler sets.
    const Subscription capture = m.notify.captureMainWindowPlacement.subscribe([&] {
        m.WinPlace = {ShowState::Maximized, 100, 50, 700, 500};
        m.HelpPanelOpen = true;
    });
    changeEverything(monitors[0], 0);
    changeEverything(monitors[1], 1);
    // A copy taken before save(), because start() replaces monitors with fresh ones.
    const TMyMonitors written = monitors;
    const auto writtenAutoload = linesOf(m.autoloadList); // `m` goes with the next start()
    save();

    start();
    EXPECT_EQ(read(), std::vector<std::string>{});
    const SettingsModel& r = model();
    EXPECT_FALSE(r.Skins());
    EXPECT_TRUE(r.ExtendedBorders());
    EXPECT_EQ(r.language(), LanguageChoice::English);
    EXPECT_FALSE(r.curveShown(MainCurve::Red));
    EXPECT_TRUE(r.curveShown(MainCurve::Green));
    EXPECT_TRUE(r.curveShown(MainCurve::Brightness));
    EXPECT_FALSE(r.Axes());
    EXPECT_FALSE(r.Hints());
    EXPECT_EQ(r.SkinName, "Cold (internal)") << "the skin name is read at creation only";
    EXPECT_EQ(r.loader, (LoaderOptions{true, 30, true, true, true, 5}));
    EXPECT_EQ(linesOf(r.autoloadList), writtenAutoload);
    EXPECT_EQ(r.TableSize, (TTableSize{64, 100}));
    EXPECT_DOUBLE_EQ(r.GammaScaleFactor, 0.005);
    EXPECT_EQ(r.StepCtrlUpDown, 8);
    EXPECT_EQ(r.BLScaleFactor, 4);
    EXPECT_EQ(r.BrightScaleFactor, 2);
    EXPECT_EQ(r.ContrastScaleFactor, 1);
    EXPECT_EQ(r.toolWindows, (ToolWindowOptions{false, false, false, true, false, false}));
    EXPECT_EQ(r.ListDirProfiles, "/a;/b c");
    EXPECT_EQ(r.WinPlace, (WindowPlacement{ShowState::Maximized, 100, 50, 700, 500}));
    EXPECT_TRUE(r.HelpPanelOpen);
    EXPECT_EQ(monitors[0].VisCalVal, written[0].VisCalVal);
    EXPECT_EQ(monitors[0].CMM, written[0].CMM);
    EXPECT_EQ(monitors[1].VisCalVal, written[1].VisCalVal);
    EXPECT_EQ(monitors[1].CMM, written[1].CMM);

    // Monitor 1's k_Red is 0.25 + 1 = 1.25, written as "1,25" with this fixture's comma separator.
    EXPECT_NE(readFileBytes(perUserFile()).find("k_Red_1=1,25\n"), std::string::npos)
        << "floats carry the locale's separator";
    // A new run that reads only the skin keys shows that the skin name did reach the file, and
    // that the skin and border switches are read along with it.
    start();
    file().ReadSkinKeys();
    EXPECT_EQ(model().SkinName, "Graphite");
    EXPECT_FALSE(model().Skins());
    EXPECT_TRUE(model().ExtendedBorders());
}

class SettingsFileReading : public SettingsRun
{
};

TEST_F(SettingsFileReading, IntegersTakeHexAfter0xAndFloatsTheLocaleSeparator)
{
    // With "." as the separator, "0x1F" parses as hex 31. "1F" without the prefix and the empty
    // Mas value are unparsable and keep the defaults 12 and 8. "0,25" fails too and keeps 0.299,
    // and "abc" leaves Gamma at 2.5.
    readText("[VisCalVal]\nCurPoint_0=0x1F\nSZ_0=1F\nMas_0=\nk_Red_0=0,25\nk_Green_0=0.25\nGamma25_0=abc\n");
    const TVisCalVal& v = monitors[0].VisCalVal;
    EXPECT_EQ(v.CurPoint, 31);
    EXPECT_EQ(v.SZ, 12);
    EXPECT_EQ(v.Mas, 8);
    EXPECT_DOUBLE_EQ(v.k_Red, 0.299) << "written under another separator: the default";
    EXPECT_DOUBLE_EQ(v.k_Green, 0.25);
    EXPECT_DOUBLE_EQ(v.Gamma, 2.5);
}

TEST_F(SettingsFileReading, AStoredMainWindowIsBroughtBackOntoThePrimaryScreen)
{
    // The stored window is 600 wide (5000 to 5600) and lies beyond both monitors, which end at
    // 3200. It is moved to the primary's left edge at 0, and its vertical span of 100 to 456 is
    // kept.
    readText(
        "[APP_WINDOW]\nPlacement_TL_X=5000\nPlacement_BR_X=5600\nPlacement_TL_Y=100\nPlacement_BR_Y=456\n"
        "HelpPanelOpen=1\n");
    EXPECT_EQ(model().WinPlace, (WindowPlacement{ShowState::Normal, 0, 100, 600, 456}));
    EXPECT_TRUE(model().HelpPanelOpen);
}

TEST_F(SettingsFileReading, WithoutMemPosTheMainWindowOpensCentredInItsStoredState)
{
    // MemPos=0 makes the read skip the stored position and HelpPanelOpen but not State. State 3
    // gives Maximized, and the window is centred as on a first start.
    readText("[APP_WINDOW]\nMemPos=0\nState=3\nPlacement_TL_X=5\nPlacement_BR_X=900\nHelpPanelOpen=1\n");
    EXPECT_EQ(model().WinPlace, (WindowPlacement{ShowState::Maximized, 710, 362, 1210, 718}));
    EXPECT_FALSE(model().HelpPanelOpen) << "not read, counts as false";
}

TEST_F(SettingsFileReading, OneTestsShownigServesAllMonitorsAndTheLastWriterWins)
{
    start();
    read();
    // Monitor 1 is written after monitor 0, so its 0b011 is what the single [ToolWindows] key
    // holds.
    monitors[0].VisCalVal.TestsShownig = 0b101;
    monitors[1].VisCalVal.TestsShownig = 0b011;
    save();
    EXPECT_EQ(IniFile(perUserFile()).readInteger("ToolWindows", "TestsShownig", -1), 0b011);

    start();
    read();
    EXPECT_EQ(monitors[0].VisCalVal.TestsShownig, 0b011);
    EXPECT_EQ(monitors[1].VisCalVal.TestsShownig, 0b011);
}

TEST_F(SettingsFileReading, AutoloadLinesWithoutParamCheckAreTickedWhenTheyHoldAPath)
{
    // Count=4 gives four lines although Param3 is missing, and a missing line reads as "-". Param0
    // has no ParamCheck0 and holds a path, so it is ticked; Param1 is "-" and is not;
    // ParamCheck2=0 unticks Param2.
    readText("[LOADER]\nCount=4\nParam0=/a.crv3\nParam1=-\nParam2=/b.crv3\nParamCheck2=0\n");
    const std::vector<std::pair<std::string, bool>> expected{
        {"/a.crv3", true}, {"-", false}, {"/b.crv3", false}, {"-", false}};
    EXPECT_EQ(linesOf(file().readAutoloadList()), expected);
    EXPECT_EQ(linesOf(model().autoloadList), expected);
    EXPECT_EQ(file().readParam(2), "/b.crv3");
    // Past Count, readParam answers "-", as it does for a missing line.
    EXPECT_EQ(file().readParam(9), "-");
}

TEST_F(SettingsFileReading, AHugeCountReadsAtMostTheLineLimit)
{
    // Count is clamped to kMaxAutoloadLines above and to zero below, so the list size stays within
    // that range whatever the file holds.
    readText("[LOADER]\nCount=2000000000\n");
    EXPECT_EQ(model().autoloadList.size(), size_t(kMaxAutoloadLines));
    readText("[LOADER]\nCount=-3\n");
    EXPECT_TRUE(model().autoloadList.empty());
}

TEST_F(SettingsFileReading, TheDialogAndTheLoaderHaveTheirOwnLoaderDefaults)
{
    // Only Rampwarden is stored, so the other fields show each reader's defaults. The model reads
    // IsDelay as false and Delay as 60, while readLoaderOptions reads them as true and 10.
    readText("[LOADER]\nRampwarden=1\n");
    EXPECT_EQ(model().loader, (LoaderOptions{false, 60, true, false, false, 1}));
    EXPECT_EQ(file().readLoaderOptions(), (LoaderOptions{true, 10, true, false, false, 1}));

    // With every differing key present, both readers agree; the missing Rampwarden now reads false
    // in both.
    readText("[LOADER]\nIsDelay=0\nDelay=5\nTimerLoad=7\nRampwardenForceLoad=1\n");
    EXPECT_EQ(model().loader, (LoaderOptions{false, 5, false, true, false, 7}));
    EXPECT_EQ(file().readLoaderOptions(), (LoaderOptions{false, 5, false, true, false, 7}));
}

// One row holds the stored Locale text, the language the read should choose, and the identifier a
// save writes back for that language.
struct LocaleCase
{
    const char* name;
    const char* value;
    LanguageChoice choice;
    int32_t written;
    friend std::ostream& operator<<(std::ostream& out, const LocaleCase& row) { return out << row.name; }
};

class Locales : public SettingsRun, public testing::WithParamInterface<LocaleCase>
{
};

TEST_P(Locales, ChooseTheLanguageAndAreWrittenBackAsItsIdentifier)
{
    // Starts at Automatic, so rows that expect another language show that the notification carried
    // it.
    LanguageChoice applied = LanguageChoice::Automatic;
    createFolders(perUser());
    writeFileAtomically(perUserFile(), std::string("[APP]\nLocale=") + GetParam().value + "\n");
    start();
    // Subscribed after start() and before read(), because start() replaces the model whose
    // notifier is used.
    const Subscription subscription =
        model().notify.languageChanged.subscribe([&](LanguageChoice choice) { applied = choice; });
    read();
    EXPECT_EQ(model().language(), GetParam().choice);
    EXPECT_EQ(applied, GetParam().choice);
    save();
    // The written identifier is the one for the chosen language: 1058 and 2073 come back as 1049,
    // other numbers as 1033, and unparsable text as 0.
    EXPECT_EQ(IniFile(perUserFile()).readInteger("APP", "Locale", -1), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Locales,
    testing::Values(LocaleCase{"automatic", "0", LanguageChoice::Automatic, 0},
                    LocaleCase{"russian", "1049", LanguageChoice::Russian, 1049},
                    LocaleCase{"ukrainian_is_in_the_russian_group", "1058", LanguageChoice::Russian, 1049},
                    LocaleCase{"russian_in_moldova", "2073", LanguageChoice::Russian, 1049},
                    LocaleCase{"german_is_english", "1031", LanguageChoice::English, 1033},
                    LocaleCase{"english", "1033", LanguageChoice::English, 1033},
                    LocaleCase{"anything_else_is_english", "7", LanguageChoice::English, 1033},
                    LocaleCase{"unparsable_is_automatic", "ru", LanguageChoice::Automatic, 0}),
    test::RowName());

TEST_F(SettingsFileReading, ReadingLeavesTheButtonStatesAlone)
{
    createFolders(perUser());
    writeFileAtomically(perUserFile(), "[VisCalVal]\nCurPoint_0=5\n");
    start();
    // Set after start() so that the read cannot have produced them. Afterwards the button flags
    // are unchanged, while table 2's stored position is replaced.
    monitors[0].ButtonDown = true;
    monitors[0].VisCalVal.TestTables[2] = {true, 1, 2};
    read();
    EXPECT_EQ(monitors[0].VisCalVal.CurPoint, 5);
    EXPECT_TRUE(monitors[0].ButtonDown);
    EXPECT_TRUE(monitors[0].VisCalVal.TestTables[2].ButtonDown);
    EXPECT_EQ(monitors[0].VisCalVal.TestTables[2].Left, kNoStoredPosition) << "the stored position is read";
}

TEST_F(SettingsFileReading, BadInputGivesDefaultsAndSurvivesTheNextWrite)
{
    // Values of 10 MiB exceed the reader's limit. A string is cut to kMaxIniValueLength, while an
    // over-long number is unparsable and keeps CurPoint's default of 128.
    const std::string tenMegabytes(10u << 20, 'z');
    // The explicit length of 12 keeps the embedded zero byte in the string.
    const std::string garbage = std::string("\x00\x01\xfe\xff binary\x7f", 12) + "\n";
    // The file holds binary lines, a line with no equals sign, an unparsable Axes value, a second
    // [APP_WINDOW] section and an unknown section. Only the keys of the first [APP_WINDOW] section
    // are read.
    const std::string text = garbage + "[APP_WINDOW]\nHints=0\nno equals sign\n" + garbage + "Axes=\x01\n" +
                             "[APP_WINDOW]\nRed=0\n[VisCalVal]\nColorSpaceName_0=" + tenMegabytes +
                             "\nCurPoint_0=" + tenMegabytes + "\n[Unknown]\nkey=value\n";
    EXPECT_EQ(readText(text), std::vector<std::string>{});

    EXPECT_FALSE(model().Hints());
    EXPECT_TRUE(model().Axes()) << "unparsable: default";
    EXPECT_TRUE(model().curveShown(MainCurve::Red)) << "a repeated section does not count";
    EXPECT_EQ(monitors[0].VisCalVal.ColorSpaceName.size(), kMaxIniValueLength);
    EXPECT_EQ(monitors[0].VisCalVal.CurPoint, 128);

    // The save must keep the lines the reader skipped, in their original text, and write CurPoint
    // back with its default.
    save();
    const std::string saved = readFileBytes(perUserFile());
    for (const char* kept : {"no equals sign\n", " binary", "[APP_WINDOW]\nRed=0\n", "CurPoint_0=128\n",
                             "[Unknown]\nkey=value\n"})
        EXPECT_NE(saved.find(kept), std::string::npos) << kept;
}

TEST_F(SettingsFileReading, KeysNobodyReadsStayThroughAWrite)
{
    // A one-monitor run. k_Red_5 belongs to no monitor present and Param7 lies past Count=1, so
    // neither is read, yet the write keeps both.
    readText("[VisCalVal]\nk_Red_5=0.5\n[LOADER]\nCount=1\nParam0=/a.crv3\nParam7=/old.crv3\n[Mine]\nx=1\n",
             1);
    save();
    IniFile saved(perUserFile());
    EXPECT_EQ(saved.readString("VisCalVal", "k_Red_5", ""), "0.5") << "a monitor that is gone";
    EXPECT_EQ(saved.readString("LOADER", "Param7", ""), "/old.crv3") << "past Count";
    EXPECT_EQ(saved.readString("LOADER", "Param0", ""), "/a.crv3");
    EXPECT_EQ(saved.readString("Mine", "x", ""), "1");
    EXPECT_FALSE(saved.valueExists("VisCalVal", "k_Red_1")) << "only the monitors present are written";
}

TEST_F(SettingsFileReading, APerUserFolderThatCannotBeCreatedIsReportedAndTheReadGoesOn)
{
    blockPerUserFolder();
    start();
    bool placed = false;
    const Subscription subscription =
        model().notify.mainWindowPlacementRead.subscribe([&] { placed = true; });
    // Set before the read, to show that the read still applies defaults when the folder cannot be
    // created.
    monitors[0].VisCalVal.CurPoint = 3;
    const auto problems = read();
    // The failure comes back as one message, not as an exception.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("Unable to create directory " + perUser()), std::string::npos) << problems[0];
    EXPECT_TRUE(placed) << "the steps after the folder choice still run";
    EXPECT_EQ(monitors[0].VisCalVal.CurPoint, 128);
    // The run keeps the per-user path even though that folder does not exist.
    EXPECT_EQ(folder().path(), perUser());
}

TEST_F(SettingsFileReading, ResetInTheProgramFolderMovesTheSettingsToThePerUserFolder)
{
    // IniDir=1 in the program folder's file makes the run use that folder before any read.
    writeFileAtomically(programFile(), "[APP]\nIniDir=1\n[APP_WINDOW]\nHints=0\n");
    start();
    ASSERT_TRUE(folder().inProgramFolder());
    read();
    EXPECT_TRUE(model().IniDir());
    EXPECT_FALSE(model().Hints());
    monitors[0].VisCalVal.CurPoint = 3;
    std::string movedTo;
    const Subscription subscription =
        model().notify.settingsFolderChanged.subscribe([&](const std::string& path) { movedTo = path; });

    // ResetToDefaults deletes the program-folder file and clears IniDir. It then moves the run to
    // the per-user folder, creating it and announcing the new path, and puts defaults back into
    // the model and the monitors.
    EXPECT_EQ(file().ResetToDefaults(monitors, screens), std::vector<std::string>{});

    EXPECT_FALSE(fileExists(programFile()));
    EXPECT_FALSE(model().IniDir());
    EXPECT_EQ(folder().path(), perUser());
    EXPECT_EQ(movedTo, perUser());
    EXPECT_TRUE(directoryExists(perUser()));
    EXPECT_TRUE(model().Hints());
    EXPECT_EQ(monitors[0].VisCalVal.CurPoint, 128);
    // The next save goes to the per-user folder and does not recreate the program-folder file.
    save();
    EXPECT_TRUE(fileExists(perUserFile()));
    EXPECT_FALSE(fileExists(programFile()));
}

TEST_F(SettingsFileReading, AFailedWriteNamesTheFileAndLeavesTheOldOneWhole)
{
    const std::string old = "[APP]\nLocale=1049\n";
    readText(old);
    std::string message;
    try {
        // The limit applies only while save() runs. A full save is larger than 1024 bytes, so the
        // write fails with IniWriteError.
        const test::FileSizeLimit fullDisk(1024);
        save();
    } catch (const IniWriteError& error) {
        message = error.what();
    }
    EXPECT_EQ(message, "Unable to write to " + perUserFile());
    // The old bytes are intact, so the existing file is not cut short before a write succeeds.
    EXPECT_EQ(readFileBytes(perUserFile()), old);
}

TEST_F(SettingsFileReading, AnAutoloadPathWithALineBreakIsRefusedAndTheFileKeepsItsShape)
{
    const std::string old = "[LOADER]\nCount=1\nParam0=/curves/a.crv3\nParamCheck0=1\n";
    readText(old);
    // The line break would put a new [APP] section with IniDir=1 into the file, pointing the next
    // run at the program folder. The save throws IniValueError before it changes anything.
    model().autoloadList = {{"curves/a\n[APP]\nIniDir=1", true}};
    EXPECT_THROW(save(), IniValueError);
    EXPECT_EQ(readFileBytes(perUserFile()), old);
    EXPECT_FALSE(fileExists(programFile()));
}

TEST_F(SettingsFileReading, AnExistingFileThatCannotBeReadIsNotOverwrittenAndSaysSo)
{
    // Something that exists under the file's name but cannot be read as one (root reads every
    // file, so a folder stands in for an unreadable file).
    createFolders(perUserFile() + "/kept");
    // The result of read() is not checked here; the save then fails with IniWriteError instead of
    // replacing the folder.
    start();
    read();
    std::string message;
    try {
        save();
    } catch (const IniWriteError& error) {
        message = error.what();
    }
    EXPECT_EQ(message, "Unable to write to " + perUserFile());
    EXPECT_TRUE(directoryExists(perUserFile() + "/kept"));
}

TEST_F(SettingsFileReading, TheDialogWritesItsLoaderKeysAndLeavesTheRest)
{
    readText("[APP]\nLocale=1033\n[LOADER]\nDifferences=1\n");
    model().loader = {true, 15, true, false, false, 3};
    model().autoloadList = {{"/x.crv3", true}};
    // writeDialogKeys writes Count, the loader fields and the autoload lines in a fixed order
    // after the keys already in [LOADER]. Locale and Differences stay as they were.
    file().writeDialogKeys();
    EXPECT_EQ(readFileBytes(perUserFile()),
              "[APP]\nLocale=1033\n[LOADER]\nDifferences=1\nCount=1\nIsDelay=1\n"
              "Delay=15\nRampwarden=1\nRampwardenForceLoad=0\nTimerLoad=3\n"
              "Param0=/x.crv3\nParamCheck0=1\n");
}

TEST(SystemDecimalSeparator, FollowsTheUsersLocale)
{
    // Overwrites LC_ALL for the rest of the test process; systemDecimalSeparator is expected to
    // follow it to the comma.
    setenv("LC_ALL", "ru_RU.UTF-8", 1);
    EXPECT_EQ(systemDecimalSeparator(), ",");
}

} // namespace
} // namespace rampello
