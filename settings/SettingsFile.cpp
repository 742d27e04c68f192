/*
 * Maps the settings model and each monitor's records onto the sections and keys of the settings
 * file through IniFile. The per-monitor fields are listed once as visitor calls, so RecordReader
 * and RecordWriter walk the same keys and append the monitor's index to each. Reads never stop at
 * a file that cannot be opened: it counts as empty, its error is returned among the problems, and
 * every key takes its default. Writes open the existing file, set the keys on it and call save
 * last; SaveIniFile turns an open failure into IniWriteError.
 */
#include "SettingsFile.h"

#include "IniFile.h"


#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace rampello {
namespace {

// Section names as they stand in the file; renaming one leaves the values already stored under the
// old name unread.
constexpr char kApp[] = "APP";
constexpr char kAppWindow[] = "APP_WINDOW";
constexpr char kLoader[] = "LOADER";
constexpr char kTabels[] = "TABELS";
constexpr char kShared[] = "Shared";
constexpr char kToolWindows[] = "ToolWindows";
constexpr char kVisCalValSection[] = "VisCalVal";
constexpr char kCmmSection[] = "CMM";

// Each field type with its encoding in the file.
bool readValue(const IniFile& file, std::string_view section, const std::string& key, bool fallback)
{
    return file.readBool(section, key, fallback);
}
int32_t readValue(const IniFile& file, std::string_view section, const std::string& key, int32_t fallback)
{
    return file.readInteger(section, key, fallback);
}
uint32_t readValue(const IniFile& file, std::string_view section, const std::string& key, uint32_t fallback)
{
    // Stored as a signed integer: 4294967295 is written as -1, and this cast turns -1 back into
    // 4294967295.
    return static_cast<uint32_t>(file.readInteger(section, key, static_cast<int32_t>(fallback)));
}
uint16_t readValue(const IniFile& file, std::string_view section, const std::string& key, uint16_t fallback)
{
    // Narrowed to 16 bits, so a stored 65537 reads as 1.
    return static_cast<uint16_t>(file.readInteger(section, key, fallback));
}
double readValue(const IniFile& file, std::string_view section, const std::string& key, double fallback)
{
    return file.readFloat(section, key, fallback);
}
std::string readValue(const IniFile& file, std::string_view section, const std::string& key,
                      const std::string& fallback)
{
    return file.readString(section, key, fallback);
}

void writeValue(IniFile& file, std::string_view section, const std::string& key, bool value)
{
    file.writeBool(section, key, value);
}
void writeValue(IniFile& file, std::string_view section, const std::string& key, int32_t value)
{
    file.writeInteger(section, key, value);
}
void writeValue(IniFile& file, std::string_view section, const std::string& key, uint32_t value)
{
    file.writeInteger(section, key, static_cast<int32_t>(value)); // read back through the same cast
}
void writeValue(IniFile& file, std::string_view section, const std::string& key, uint16_t value)
{
    file.writeInteger(section, key, value);
}
void writeValue(IniFile& file, std::string_view section, const std::string& key, double value)
{
    file.writeFloat(section, key, value);
}
void writeValue(IniFile& file, std::string_view section, const std::string& key, const std::string& value)
{
    file.writeString(section, key, value);
}

// The keys of one monitor's TVisCalVal, in the order of the file. Each key is the field's name
// (or its old one) followed by "_" and the monitor's index.
template <typename Visit> void visitVisCalValKeys(Visit&& visit)
{
    using V = TVisCalVal;
    using P = WindowPlacement;
    // This one list drives both reading and writing, so a key added or renamed here changes both
    // together. For monitor 2, "k_Red_" becomes "k_Red_2".
    visit("k_Red_", &V::k_Red);
    visit("k_Green_", &V::k_Green);
    visit("k_Blue_", &V::k_Blue);
    visit("SZ_", &V::SZ);
    visit("MinDY_", &V::MinDY);
    visit("DeltaX1_", &V::DeltaX1);
    visit("Line_", &V::Line);
    visit("Tune_", &V::Tune);
    visit("LUT_VA_Mirror_", &V::LUT_VA_Mirror);
    // Key and field names differ here; files already written hold Gamma25_N, so the key cannot
    // follow the field's name.
    visit("Gamma25_", &V::Gamma);
    visit("GammaRoundTo_", &V::GammaRoundTo);
    visit("GammaWidth_", &V::GammaWidth);
    visit("CustomGamma_", &V::CustomGamma);
    visit("GammaRange_", &V::GammaRange);
    visit("ColorSpaceName_", &V::ColorSpaceName);
    visit("Delta_XV_", &V::Delta_XV);
    visit("Delta_XV_Check_", &V::Delta_XV_Check);
    visit("Delta_YV_", &V::Delta_YV);
    visit("Delta_YV_BW_", &V::Delta_YV_BW);
    visit("L_Diap_", &V::L_Diap);
    visit("R_Diap_", &V::R_Diap);
    visit("Link_Diap_", &V::Link_Diap);
    visit("CurPoint_", &V::CurPoint);
    visit("Dop_Panel_", &V::Dop_Panel);
    visit("Mas_", &V::Mas);
    visit("RateDark_", &V::RateDark);
    visit("RateLight_", &V::RateLight);
    visit("CurrentTemplCurve_", &V::CurrentTemplCurve);
    // The three-argument form reaches into WinPlace: one key for each edge, plus the window state.
    visit("Placement_TL_X_", &V::WinPlace, &P::left);
    visit("Placement_TL_Y_", &V::WinPlace, &P::top);
    visit("Placement_BR_X_", &V::WinPlace, &P::right);
    visit("Placement_BR_Y_", &V::WinPlace, &P::bottom);
    visit("State_", &V::WinPlace, &P::state);
    visit("AutopointsFilename_", &V::AutopointsFilename);
    visit("SeriesRed_", &V::SeriesRed);
    visit("SeriesGreen_", &V::SeriesGreen);
    visit("SeriesBlue_", &V::SeriesBlue);
    visit("SeriesBright_", &V::SeriesBright);
    visit("SeriesGamma_", &V::SeriesGamma);
    visit("SeriesGrid_", &V::SeriesGrid);
    visit("SeriesParts_", &V::SeriesParts);
    visit("SeriesNarrow_", &V::SeriesNarrow);
    visit("SeriesTest_", &V::SeriesTest);
    visit("Reverse_", &V::Reverse);
    visit("Smoothing_", &V::Smoothing);
    visit("DegreeFreedom_", &V::DegreeFreedom);
    visit("SmoothingAllPoints_", &V::SmoothingAllPoints);
    visit("DegreeFreedomAllPoints_", &V::DegreeFreedomAllPoints);
}

// The keys of one monitor's TCMM, in the order of the file. The module window's bottom edge is
// not stored: it lies 540 pixels below the top.
template <typename Visit> void visitCmmKeys(Visit&& visit)
{
    using C = TCMM;
    using P = WindowPlacement;
    visit("UseCMM_", &C::UseCMM);
    visit("UseTransform1_", &C::UseTransform1);
    visit("UseTransform2_", &C::UseTransform2);
    visit("inProfileFilename1_", &C::inProfileFilename1);
    visit("outProfileFilename1_", &C::outProfileFilename1);
    visit("inProfileFilename2FromOut_", &C::inProfileFilename2FromOut);
    visit("inProfileFilename2_", &C::inProfileFilename2);
    visit("outProfileFilename2_", &C::outProfileFilename2);
    visit("transformFlags1_", &C::transformFlags1);
    visit("transformFlags2_", &C::transformFlags2);
    visit("renderingMode1_", &C::renderingMode1);
    visit("renderingMode2_", &C::renderingMode2);
    visit("adaptationState1_", &C::adaptationState1);
    visit("adaptationState2_", &C::adaptationState2);
    visit("deviceClassInFlags1_", &C::deviceClassInFlags1);
    visit("deviceClassInFlags2_", &C::deviceClassInFlags2);
    visit("deviceClassOutFlags1_", &C::deviceClassOutFlags1);
    visit("deviceClassOutFlags2_", &C::deviceClassOutFlags2);
    visit("deviceClassInAll1_", &C::deviceClassInAll1);
    visit("deviceClassInAll2_", &C::deviceClassInAll2);
    visit("deviceClassOutAll1_", &C::deviceClassOutAll1);
    visit("deviceClassOutAll2_", &C::deviceClassOutAll2);
    visit("colorSpaceInIndex1_", &C::colorSpaceInIndex1);
    visit("colorSpaceInIndex2_", &C::colorSpaceInIndex2);
    visit("colorSpaceOutIndex1_", &C::colorSpaceOutIndex1);
    visit("colorSpaceOutIndex2_", &C::colorSpaceOutIndex2);
    visit("colorSpaceInAll1_", &C::colorSpaceInAll1);
    visit("colorSpaceInAll2_", &C::colorSpaceInAll2);
    visit("colorSpaceOutAll1_", &C::colorSpaceOutAll1);
    visit("colorSpaceOutAll2_", &C::colorSpaceOutAll2);
    visit("systemProfile1_", &C::systemProfile1);
    visit("systemProfile2_", &C::systemProfile2);
    visit("priorInnerProfile1_", &C::priorInnerProfile1);
    visit("priorInnerProfile2_", &C::priorInnerProfile2);
    // Only left, right and top are listed; readMonitor sets bottom afterwards from top.
    visit("Win_L_", &C::WinPlace, &P::left);
    visit("Win_R_", &C::WinPlace, &P::right);
    visit("Win_T_", &C::WinPlace, &P::top);
}

// Reads the fields of a monitor's record from its keys; a missing key gives the field of `defaults`.
template <typename Record> class RecordReader
{
public:
    // Holds references only: the file, the record and the defaults must outlive the visit. It is
    // built as a temporary for one visit*Keys call.
    RecordReader(const IniFile& file, std::string_view section, int monitor, Record& record,
                 const Record& defaults)
        : m_file(file), m_section(section), m_suffix(std::to_string(monitor)), m_record(record),
          m_defaults(defaults)
    {
    }
    template <typename Field> void operator()(const char* key, Field Record::*field)
    {
        // The field's type chooses the readValue overload and with it the encoding: an int32_t
        // field goes through readInteger, a string through readString. Key and suffix join as
        // "SZ_" + "0" = "SZ_0".
        m_record.*field = readValue(m_file, m_section, key + m_suffix, m_defaults.*field);
    }
    // For a field of a member, such as WinPlace.left.
    template <typename Part, typename Field>
    void operator()(const char* key, Part Record::*part, Field Part::*field)
    {
        (m_record.*part).*field = readValue(m_file, m_section, key + m_suffix, (m_defaults.*part).*field);
    }

private:
    const IniFile& m_file;
    std::string_view m_section;
    std::string m_suffix;
    Record& m_record;
    const Record& m_defaults;
};

// Mirrors RecordReader over the same key list. Every field is written, including those equal to
// their defaults.
template <typename Record> class RecordWriter
{
public:
    RecordWriter(IniFile& file, std::string_view section, int monitor, const Record& record)
        : m_file(file), m_section(section), m_suffix(std::to_string(monitor)), m_record(record)
    {
    }
    template <typename Field> void operator()(const char* key, Field Record::*field)
    {
        writeValue(m_file, m_section, key + m_suffix, m_record.*field);
    }
    template <typename Part, typename Field>
    void operator()(const char* key, Part Record::*part, Field Part::*field)
    {
        writeValue(m_file, m_section, key + m_suffix, (m_record.*part).*field);
    }

private:
    IniFile& m_file;
    std::string_view m_section;
    std::string m_suffix;
    const Record& m_record;
};

// Table 1 of monitor 0 gives "TestsLeft1_0". These keys live in ToolWindows, not in the monitor's
// own sections.
std::string testsLeftKey(int table, int monitor)
{
    return "TestsLeft" + std::to_string(table) + "_" + std::to_string(monitor);
}
std::string testsTopKey(int table, int monitor)
{
    return "TestsTop" + std::to_string(table) + "_" + std::to_string(monitor);
}

// Clamps only the upper end: 2147483600 + 540 gives 2147483647 instead of wrapping to a negative
// number.
int32_t saturatingAdd(int32_t value, int32_t add)
{
    return int32_t(std::min<int64_t>(int64_t(value) + add, std::numeric_limits<int32_t>::max()));
}

void readMonitor(const IniFile& file, int n, TMyMonitor& monitor, const ScreenRect& screen)
{
    TVisCalVal visCalDefaults;
    // Defaults are placed on this monitor's own screen, so a missing placement key puts the window
    // there.
    visCalDefaults.WinPlace = defaultCorrectionWindowPlacement(screen);
    visitVisCalValKeys(
        RecordReader<TVisCalVal>(file, kVisCalValSection, n, monitor.VisCalVal, visCalDefaults));

    TCMM cmmDefaults;
    cmmDefaults.WinPlace = defaultCmmWindowPlacement(screen);
    visitCmmKeys(RecordReader<TCMM>(file, kCmmSection, n, monitor.CMM, cmmDefaults));
    // Replaces any bottom from the defaults: the top just read decides it.
    monitor.CMM.WinPlace.bottom = saturatingAdd(monitor.CMM.WinPlace.top, kCmmWindowHeight);

    // One key for all monitors.
    monitor.VisCalVal.TestsShownig = readValue(file, kToolWindows, "TestsShownig", TVisCalVal{}.TestsShownig);
    for (int j = 0; j < kTestTableWindows; ++j) {
        TTestTable& table = monitor.VisCalVal.TestTables[size_t(j)];
        // A missing key gives kNoStoredPosition; unlike the record fields, these positions have no
        // screen-based default.
        table.Left = file.readInteger(kToolWindows, testsLeftKey(j, n), kNoStoredPosition);
        table.Top = file.readInteger(kToolWindows, testsTopKey(j, n), kNoStoredPosition);
    }
}

void writeMonitor(IniFile& file, int n, const TMyMonitor& monitor)
{
    visitVisCalValKeys(RecordWriter<TVisCalVal>(file, kVisCalValSection, n, monitor.VisCalVal));
    visitCmmKeys(RecordWriter<TCMM>(file, kCmmSection, n, monitor.CMM));
    // Each monitor writes the one key again, so the last monitor's value stays.
    writeValue(file, kToolWindows, "TestsShownig", monitor.VisCalVal.TestsShownig);
    for (int j = 0; j < kTestTableWindows; ++j) {
        const TTestTable& table = monitor.VisCalVal.TestTables[size_t(j)];
        file.writeInteger(kToolWindows, testsLeftKey(j, n), table.Left);
        file.writeInteger(kToolWindows, testsTopKey(j, n), table.Top);
    }
}

// Missing keys take the given defaults, which differ by caller: a missing Delay reads 60 in the
// dialog and 10 in the hidden loader.
LoaderOptions readLoaderKeys(const IniFile& file, const LoaderOptions& defaults)
{
    return {file.readBool(kLoader, "IsDelay", defaults.IsDelay),
            file.readInteger(kLoader, "Delay", defaults.Delay),
            file.readBool(kLoader, "Rampwarden", defaults.Rampwarden),
            file.readBool(kLoader, "RampwardenForceLoad", defaults.RampwardenForceLoad),
            file.readBool(kLoader, "Differences", defaults.Differences),
            file.readInteger(kLoader, "TimerLoad", defaults.TimerLoad)};
}

std::string paramKey(int line)
{
    return "Param" + std::to_string(line);
}
std::string paramCheckKey(int line)
{
    return "ParamCheck" + std::to_string(line);
}

std::vector<AutoloadLine> readAutoloadLines(const IniFile& file)
{
    // Count is clamped to [0, kMaxAutoloadLines], so a negative or huge value cannot build a huge
    // list. A Count of 3 reads Param0 to Param2, and any ParamN past Count is ignored.
    const int count = std::clamp<int32_t>(file.readInteger(kLoader, "Count", 0), 0, kMaxAutoloadLines);
    std::vector<AutoloadLine> lines;
    for (int k = 0; k < count; ++k) {
        AutoloadLine line;
        line.text = file.readString(kLoader, paramKey(k), "-");
        // A missing ParamCheck means ticked for a real path and unticked for "-".
        line.ticked = file.readBool(kLoader, paramCheckKey(k), line.text != "-");
        lines.push_back(std::move(line));
    }
    return lines;
}

// "Differences" belongs to the full write only.
void writeLoaderKeys(IniFile& file, const SettingsModel& model, bool withDifferences)
{
    const LoaderOptions& options = model.loader;
    // Count follows the list's length, and every line is written again, so reading back gives the
    // same lines in the same order.
    file.writeInteger(kLoader, "Count", int32_t(model.autoloadList.size()));
    file.writeBool(kLoader, "IsDelay", options.IsDelay);
    file.writeInteger(kLoader, "Delay", options.Delay);
    file.writeBool(kLoader, "Rampwarden", options.Rampwarden);
    file.writeBool(kLoader, "RampwardenForceLoad", options.RampwardenForceLoad);
    if (withDifferences)
        file.writeBool(kLoader, "Differences", options.Differences);
    file.writeInteger(kLoader, "TimerLoad", options.TimerLoad);
    for (size_t k = 0; k < model.autoloadList.size(); ++k) {
        file.writeString(kLoader, paramKey(int(k)), model.autoloadList[k].text);
        file.writeBool(kLoader, paramCheckKey(int(k)), model.autoloadList[k].ticked);
    }
}

// The file to read from; one that cannot be read counts as missing, and `problems` hears why.
IniFile openForReading(const std::string& path, const std::string& decimalSeparator,
                       std::vector<std::string>* problems)
{
    // Only FileError from opening is caught; any other exception passes on to the caller.
    try {
        return IniFile(path, decimalSeparator);
    } catch (const FileError& error) {
        if (problems)
            problems->push_back(error.what());
        return IniFile(std::string(), decimalSeparator); // no file: every key takes its default
    }
}

} // namespace

SettingsFile::SettingsFile(SettingsModel& model, std::string decimalSeparator)
    : m_model(model), m_decimalSeparator(std::move(decimalSeparator))
{
}

// Reads only the three skin keys, from the default file name, into the model. A missing key takes
// the value of a freshly built model.
std::vector<std::string> SettingsFile::ReadSkinKeys()
{
    std::vector<std::string> problems;
    const IniFile file = openForReading(m_model.folder().file(), m_decimalSeparator, &problems);
    const SettingsModel defaults(m_model.folder());
    m_model.setExtendedBorders(file.readBool(kAppWindow, "ExtendedBorders", defaults.ExtendedBorders()));
    m_model.SkinName = file.readString(kAppWindow, "SkinName", defaults.SkinName);
    m_model.setSkins(file.readBool(kAppWindow, "Skins", defaults.Skins()));
    return problems;
}

std::vector<std::string> SettingsFile::ReadIniFile(const std::string& FileName, TMyMonitors& monitors,
                                                   const ScreenGeometry& screens)
{
    std::vector<std::string> problems;
    // FileName is resolved inside the model's folder, so the same name can stand for files in
    // different folders.
    const IniFile file = openForReading(m_model.folder().file(FileName), m_decimalSeparator, &problems);
    SettingsModel& model = m_model;
    const SettingsModel defaults(model.folder()); // a fresh model holds every default

    model.setSkins(file.readBool(kAppWindow, "Skins", defaults.Skins()));
    // The dialog's defaults, not the hidden loader's: a missing IsDelay reads false here.
    model.loader = readLoaderKeys(file, kDialogLoaderDefaults);
    model.autoloadList = readAutoloadLines(file);
    // setIniDir can throw FileError. Catching it here lets the remaining keys still be read, and
    // the error joins the problems returned.
    try {
        model.setIniDir(file.readBool(kApp, "IniDir", false));
    } catch (const FileError& error) {
        problems.push_back(error.what());
    }
    model.TableSize = {file.readInteger(kTabels, "WidthTestSquare", defaults.TableSize.WidthTestSquare),
                       file.readInteger(kTabels, "HeightTestSquare", defaults.TableSize.HeightTestSquare)};
    // A missing Locale reads 0, the automatic choice.
    model.setLanguage(languageChoiceOf(file.readInteger(kApp, "Locale", 0)));

    model.setCurveShown(MainCurve::Red,
                        file.readBool(kAppWindow, "Red", defaults.curveShown(MainCurve::Red)));
    model.setCurveShown(MainCurve::Green,
                        file.readBool(kAppWindow, "Green", defaults.curveShown(MainCurve::Green)));
    model.setCurveShown(MainCurve::Blue,
                        file.readBool(kAppWindow, "Blue", defaults.curveShown(MainCurve::Blue)));
    model.setCurveShown(MainCurve::Brightness,
                        file.readBool(kAppWindow, "Brightness", defaults.curveShown(MainCurve::Brightness)));
    model.MemPos = file.readBool(kAppWindow, "MemPos", defaults.MemPos);
    model.setAxes(file.readBool(kAppWindow, "Axes", defaults.Axes()));
    model.setExtendedBorders(file.readBool(kAppWindow, "ExtendedBorders", defaults.ExtendedBorders()));
    model.setHints(file.readBool(kAppWindow, "Hints", defaults.Hints()));

    // The standard placement is always the base: stored edges and the help panel state count only
    // when MemPos, read above, is set; otherwise the help panel is closed.
    const WindowPlacement standard = defaultMainWindowPlacement(screens);
    model.WinPlace = standard;
    // State is read whether or not MemPos is set.
    model.WinPlace.state = file.readInteger(kAppWindow, "State", ShowState::Normal);
    model.HelpPanelOpen = false;
    if (model.MemPos) {
        model.WinPlace.left = file.readInteger(kAppWindow, "Placement_TL_X", standard.left);
        model.WinPlace.top = file.readInteger(kAppWindow, "Placement_TL_Y", standard.top);
        model.WinPlace.right = file.readInteger(kAppWindow, "Placement_BR_X", standard.right);
        model.WinPlace.bottom = file.readInteger(kAppWindow, "Placement_BR_Y", standard.bottom);
        // Stored edges are passed through placeOnPrimaryScreen with the primary screen before the
        // model keeps them.
        model.WinPlace = placeOnPrimaryScreen(model.WinPlace, screens.primaryScreen);
        model.HelpPanelOpen = file.readBool(kAppWindow, "HelpPanelOpen", false);
    }
    // Subscribers hear this once WinPlace and HelpPanelOpen are final, before any monitor is read.
    model.notify.mainWindowPlacementRead();

    // One record per entry of monitors, each with the screen of the same index; the caller sets
    // how many there are.
    for (size_t n = 0; n < monitors.size(); ++n)
        readMonitor(file, int(n), monitors[n], screens.monitor(int(n)));

    model.ListDirProfiles = file.readString(kCmmSection, "ListDirProfiles", defaults.ListDirProfiles);
    model.GammaScaleFactor = file.readFloat(kShared, "GammaScaleFactor", defaults.GammaScaleFactor);
    model.StepCtrlUpDown = file.readInteger(kShared, "StepCtrlUpDown", defaults.StepCtrlUpDown);
    model.BLScaleFactor = file.readInteger(kShared, "BLScaleFactor", defaults.BLScaleFactor);
    model.BrightScaleFactor = file.readInteger(kShared, "BrightScaleFactor", defaults.BrightScaleFactor);
    model.ContrastScaleFactor =
        file.readInteger(kShared, "ContrastScaleFactor", defaults.ContrastScaleFactor);

    // Each missing tool-window key takes the value of a freshly built model.
    const ToolWindowOptions& tools = defaults.toolWindows;
    model.toolWindows = {file.readBool(kToolWindows, "StayOnTop", tools.StayOnTop),
                         file.readBool(kToolWindows, "Open", tools.Open),
                         file.readBool(kToolWindows, "MemPos", tools.MemPos),
                         file.readBool(kToolWindows, "MemPosTests", tools.MemPosTests),
                         file.readBool(kToolWindows, "FrequentLabels", tools.FrequentLabels),
                         file.readBool(kToolWindows, "MainTestTable", tools.MainTestTable)};
    return problems;
}

void SettingsFile::SaveIniFile(const std::string& FileName, const TMyMonitors& monitors)
{
    const SettingsModel& model = m_model;
    // Subscribers first put the window's current placement into the model, so the WinPlace written
    // below is up to date.
    m_model.notify.captureMainWindowPlacement();
    const std::string path = model.folder().file(FileName);
    // The file is updated, not replaced: one that exists but cannot be read is not overwritten,
    // as its keys would be lost.
    IniFile file = [&] {
        try {
            return IniFile(path, m_decimalSeparator);
        } catch (const FileError&) {
            // Any open failure becomes IniWriteError naming the path, and no key is set.
            throw IniWriteError("Unable to write to " + path);
        }
    }();

    // true: the full write includes Differences.
    writeLoaderKeys(file, model, true);
    file.writeInteger(kTabels, "WidthTestSquare", model.TableSize.WidthTestSquare);
    file.writeInteger(kTabels, "HeightTestSquare", model.TableSize.HeightTestSquare);
    // Automatic is written as 0, so the next read stays automatic.
    file.writeInteger(kApp, "Locale", localeOf(model.language()));

    file.writeBool(kAppWindow, "Red", model.curveShown(MainCurve::Red));
    file.writeBool(kAppWindow, "Green", model.curveShown(MainCurve::Green));
    file.writeBool(kAppWindow, "Blue", model.curveShown(MainCurve::Blue));
    file.writeBool(kAppWindow, "Brightness", model.curveShown(MainCurve::Brightness));
    file.writeBool(kAppWindow, "MemPos", model.MemPos);
    file.writeBool(kAppWindow, "Axes", model.Axes());
    file.writeBool(kAppWindow, "Skins", model.Skins());
    file.writeBool(kAppWindow, "Hints", model.Hints());
    file.writeBool(kAppWindow, "ExtendedBorders", model.ExtendedBorders());
    file.writeString(kAppWindow, "SkinName", model.SkinName);
    // The placement is written even when MemPos is off; reading then ignores it and uses the
    // standard placement.
    file.writeInteger(kAppWindow, "State", model.WinPlace.state);
    file.writeInteger(kAppWindow, "Placement_TL_X", model.WinPlace.left);
    file.writeInteger(kAppWindow, "Placement_TL_Y", model.WinPlace.top);
    file.writeInteger(kAppWindow, "Placement_BR_X", model.WinPlace.right);
    file.writeInteger(kAppWindow, "Placement_BR_Y", model.WinPlace.bottom);
    file.writeBool(kAppWindow, "HelpPanelOpen", model.HelpPanelOpen);

    for (size_t n = 0; n < monitors.size(); ++n)
        writeMonitor(file, int(n), monitors[n]);

    file.writeString(kCmmSection, "ListDirProfiles", model.ListDirProfiles);
    file.writeFloat(kShared, "GammaScaleFactor", model.GammaScaleFactor);
    file.writeInteger(kShared, "StepCtrlUpDown", model.StepCtrlUpDown);
    file.writeInteger(kShared, "BrightScaleFactor", model.BrightScaleFactor);
    file.writeInteger(kShared, "BLScaleFactor", model.BLScaleFactor);
    file.writeInteger(kShared, "ContrastScaleFactor", model.ContrastScaleFactor);
    file.writeBool(kToolWindows, "StayOnTop", model.toolWindows.StayOnTop);
    file.writeBool(kToolWindows, "Open", model.toolWindows.Open);
    file.writeBool(kToolWindows, "MemPos", model.toolWindows.MemPos);
    file.writeBool(kToolWindows, "MemPosTests", model.toolWindows.MemPosTests);
    file.writeBool(kToolWindows, "FrequentLabels", model.toolWindows.FrequentLabels);
    file.writeBool(kToolWindows, "MainTestTable", model.toolWindows.MainTestTable);
    // Called once every key is set on the file object.
    file.save();
}

std::vector<std::string> SettingsFile::ResetToDefaults(TMyMonitors& monitors, const ScreenGeometry& screens)
{
    const std::string path = m_model.folder().file(kSettingsFileName);
    // A missing file (ENOENT) counts as deleted. Any other failure throws with the system's
    // message, and the model and monitors are left as they were.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        throw FileError("Cannot delete file \"" + path + "\": " + std::strerror(errno));
    // Reading the default file after the delete fills the model and monitors with defaults, as a
    // fresh start would.
    return ReadIniFile(kSettingsFileName, monitors, screens);
}

LoaderOptions SettingsFile::readLoaderOptions() const
{
    // Problems are dropped: a file that cannot be read just gives the loader defaults, e.g.
    // IsDelay true and Delay 10.
    return readLoaderKeys(openForReading(m_model.folder().file(), m_decimalSeparator, nullptr),
                          kLoaderModeDefaults);
}

std::vector<AutoloadLine> SettingsFile::readAutoloadList() const
{
    // Opens the file anew on each call and keeps nothing between calls.
    return readAutoloadLines(openForReading(m_model.folder().file(), m_decimalSeparator, nullptr));
}

std::string SettingsFile::readParam(int line) const
{
    // Also opens the file on each call, so fill with several "-" items reads it once per item. A
    // missing key gives "-".
    return openForReading(m_model.folder().file(), m_decimalSeparator, nullptr)
        .readString(kLoader, paramKey(line), "-");
}

void SettingsFile::writeDialogKeys()
{
    // Unlike SaveIniFile, a FileError from opening passes on unchanged. Only the LOADER keys are
    // written, without Differences.
    IniFile file(m_model.folder().file(kSettingsFileName), m_decimalSeparator);
    writeLoaderKeys(file, m_model, false);
    file.save();
}

} // namespace rampello
