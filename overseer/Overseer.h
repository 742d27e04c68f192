#pragma once
// Rampwarden's work without its tray: the check that compares each monitor's LUT with the curve
// file the autoload value names for it and writes the file back where they differ, the pause
// state, and starting Rampello. The program around it only turns timers, the tray, the hot key,
// power events and the bus into calls of this class, and shows the notices it gives.

#include "AutostartEntry.h"
#include "DifferencesFile.h"
#include "DisplayGamma.h"
#include "FileStamp.h"
#include "Notice.h"
#include "OverseerParameters.h"
#include "OverseerTexts.h"
#include "Ramp.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rampello {

class Overseer
{
public:
    // Rampwarden's own monitor record.
    struct TMyMonitor
    {
        std::string NameVideocard;
        std::string NameMonitor;
        tramparray FromLUTRampArray{};  // the LUT as read at the last enumeration
        tramparray FromFileRampArray{}; // the monitor's curve file; starts as the identity
        std::shared_ptr<DeviceContext> dc;
    };

    // `programFolder`: where Rampello is looked for and the differences files go.
    Overseer(DisplayGamma& display, AutostartEntry entry, const OverseerTexts& texts,
             OverseerParameters parameters, std::string programFolder);

    // Each balloon, as it comes.
    std::function<void(const Notice&)> onNotice;
    // After each change between watching and paused.
    std::function<void(bool paused)> onPausedChanged;
    // In each check, once the autoload value is read and before any curve file is: the files the
    // check reads (filesRead()). A watch of the files set up here misses no write: what came
    // before it, the check reads.
    std::function<void(const std::vector<std::string>& files)> onFilesToRead;

    // One check: enumerate the monitors, read the autoload value and deal with each item. Runs
    // whether paused or not; the caller's timer decides when. On an unchanged desktop with
    // unchanged files it costs the reads of the monitors' LUTs: the display keeps its layout until
    // it changes, and the start-up entry and the curve files are read again only when their
    // stamps changed.
    void check();
    // The hot key: the next file that is read is written without comparing, and the check runs.
    void forceLoad();

    // The display's change signal (DisplayGamma::changeSignal) for the program to watch; -1 when
    // there is none (any more).
    int displayChangeSignal() const { return m_display.changeSignal(); }
    // The program watches the change signal and calls displayNews() whenever it fires: checks
    // then leave the display's descriptor alone.
    void watchDisplayChanges() { m_display.setChangeSignalWatched(true); }
    // The display's signal of other programs' LUT writes (DisplayGamma::othersWriteSignal) and
    // the taking of its news; -1 when the display cannot tell.
    int othersWriteSignal() { return m_display.othersWriteSignal(); }
    bool takeOthersWrites() { return m_display.takeOthersWrites(); }
    // The change signal fired. When the monitors changed and it is watching, the check runs at
    // once: a monitor plugged in gets its file without waiting for the interval.
    void displayNews();

    // The files a check reads: the start-up entry and the curve files its autoload value named
    // at the last check. Between checks, only a change of these, another program's write of a
    // LUT or news of the monitors can make a check find anything to do.
    std::vector<std::string> filesRead() const;

    bool paused() const { return m_paused; }
    void togglePause();
    // Power events: going to sleep pauses; waking up resumes, whatever the state was before.
    void sleeping();
    void wokenUp();

    // Starts Rampello from the program folder, else from the program path of the autoload
    // value; a warning notice when neither starts.
    void startRampello();

    const OverseerParameters& parameters() const { return m_parameters; }
    // From the next check on.
    void setParameters(const OverseerParameters& parameters) { m_parameters = parameters; }
    const std::vector<TMyMonitor>& monitors() const { return m_monitors; }

private:
    // The monitor table, found anew when the display's layout may have changed, and each
    // monitor's LUT.
    void findMonitors();
    void enumerate();
    // The autoload value, read again when the entry's stamp changed.
    const std::optional<std::string>& readEntry();
    void checkItem(int index, const std::string& item);
    void writeDifferences(int index, const TMyMonitor& monitor, DifferencesMoment moment);
    void notify(NoticeKind kind, std::string text, int timeoutMs);

    DisplayGamma& m_display;
    AutostartEntry m_entry;
    const OverseerTexts& m_texts;
    OverseerParameters m_parameters;
    std::string m_programFolder;
    const tramparray m_identity;

    std::vector<TMyMonitor> m_monitors;
    std::optional<unsigned long> m_layoutVersion; // the display's layout the table was found in
    // Per monitor: the curve file its FromFileRampArray holds the last good read of, and that
    // file's stamp then.
    struct FileRead
    {
        std::string path;
        std::optional<FileStamp> stamp;
    };
    std::vector<FileRead> m_fileReads;
    std::optional<FileStamp> m_entryStamp;
    std::optional<std::string> m_entryValue;
    std::vector<std::string> m_entryItems; // the items of m_entryValue
    bool m_paused = false;
    bool m_countWarningShown = false; // the fewer-monitors warning since the last resume
    bool m_loadRequested = false;
};

} // namespace rampello
