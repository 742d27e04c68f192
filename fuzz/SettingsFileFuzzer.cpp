// SettingsFile::ReadIniFile: any bytes as the per-user "Rampello.ini" (input as iniInput lays it
// out), read as the main window reads it at its first show, for two monitors. Nothing escapes the
// read and it reports no problem (the file exists and its folders can be written); the values
// that have clamping rules lie in their ranges; and what is saved, read by the next start and
// saved again, is the same file.
#include "FuzzSupport.h"
#include "IniFile.h"
#include "IniKeys.h"
#include "SettingsFile.h"
#include "TextFile.h"

#include <climits>
#include <cmath>
#include <memory>

using namespace rampello;

namespace {

// The primary screen is not the first monitor, and does not start at 0, 0.
const ScreenGeometry kScreens{
    {-1280, 100, 1280, 1024}, {0, 0, 1920, 1080}, {{0, 0, 1920, 1080}, {-1280, 100, 1280, 1024}}};

bool within(int32_t value, int32_t start, int32_t size)
{
    return value >= start && int64_t(value) <= int64_t(start) + size;
}

// One start of the main window: the settings folder resolved, the file read.
struct Run
{
    Run(const std::string& programFolder, const std::string& perUserFolder, const std::string& separator)
        : folder(programFolder, perUserFolder), model(folder), file(model, separator), monitors(2)
    {
        const auto problems = file.ReadIniFile(kSettingsFileName, monitors, kScreens);
        FUZZ_CHECK(problems.empty());
    }
    // The file as the main window's close writes it.
    std::string save()
    {
        FUZZ_CHECK(fuzz::onlyDocumentedExceptions<IniWriteError>(
            [&] { file.SaveIniFile(kSettingsFileName, monitors); }));
        return readFileBytes(model.folder().file());
    }

    SettingsFolder folder;
    SettingsModel model;
    SettingsFile file;
    TMyMonitors monitors;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The program folder's file holds the marker that a read of "IniDir=1" writes.
    static const fuzz::ScratchFile programFile(kSettingsFileName);
    static const fuzz::ScratchFile perUserFile(kSettingsFileName, "user");
    const auto input = fuzz::iniInput(data, size);
    if (!input)
        return 0;
    ::unlink(programFile.path().c_str());
    perUserFile.write(input->text);
    const std::string programFolder = programFile.folder() + "/";
    const std::string perUserFolder = programFolder + "user/";

    auto first = std::make_unique<Run>(programFolder, perUserFolder, input->separator);
    const SettingsModel& model = first->model;
    FUZZ_CHECK(model.autoloadList.size() <= size_t(kMaxAutoloadLines));
    const int32_t locale = localeOf(model.language());
    FUZZ_CHECK(locale == 0 || locale == 1049 || locale == 1033);
    FUZZ_CHECK(std::isfinite(model.GammaScaleFactor));
    if (model.MemPos) {
        // A stored main window position is brought back onto the primary screen.
        const ScreenRect& primary = kScreens.primaryScreen;
        FUZZ_CHECK(within(model.WinPlace.left, primary.left, primary.width));
        FUZZ_CHECK(within(model.WinPlace.top, primary.top, primary.height));
    }
    for (const TMyMonitor& monitor : first->monitors) {
        // The colour-management window's bottom edge is not stored: 540 below its top.
        const WindowPlacement& cmm = monitor.CMM.WinPlace;
        FUZZ_CHECK(cmm.bottom == std::min<int64_t>(int64_t(cmm.top) + kCmmWindowHeight, INT32_MAX));
    }

    const std::string saved = first->save();
    const std::string savedFolder = first->model.folder().path();
    first.reset();
    Run second(programFolder, perUserFolder, input->separator);
    FUZZ_CHECK(second.model.folder().path() == savedFolder);
    FUZZ_CHECK(second.save() == saved);
    return 0;
}
