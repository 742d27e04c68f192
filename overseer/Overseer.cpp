/*
 * Carries out Rampwarden's check. findMonitors rebuilds the monitor table only when the layout
 * version moved, then reads every LUT. readEntry rereads the autoload value only when its stamp
 * moved. checkItem writes each named curve file into its monitor's LUT when the two differ or a
 * load is forced. Each outcome becomes a Notice for onNotice.
 */
#include "Overseer.h"

#include "DifferencesFile.h"
#include "LutLoad.h"
#include "MonitorEnumeration.h"
#include "SettingsFolder.h"
#include "TextFile.h"
#include "TextRules.h"

#include <exception>

namespace rampello {
namespace {

constexpr int kShortNoticeMs = 5000;
constexpr int kLongNoticeMs = 10000;
constexpr int kUntilDismissed = 0;

} // namespace

// The identity ramp is built once; monitors with no earlier entry start from it.
Overseer::Overseer(DisplayGamma& display, AutostartEntry entry, const OverseerTexts& texts,
                   OverseerParameters parameters, std::string programFolder)
    : m_display(display), m_entry(std::move(entry)), m_texts(texts), m_parameters(parameters),
      m_programFolder(std::move(programFolder)), m_identity(identityRamp())
{
}

void Overseer::notify(NoticeKind kind, std::string text, int timeoutMs)
{
    if (onNotice)
        onNotice({kind, std::move(text), timeoutMs});
}

void Overseer::findMonitors()
{
    // The display vouches for an unchanged layout: the table stays, only the LUTs are read again.
    const std::optional<unsigned long> layout = m_display.layoutVersion();
    // No version means the display cannot vouch, so every call enumerates; versions 7 then 7 keep
    // the table, 7 then 8 rebuild it.
    if (!layout || layout != m_layoutVersion) {
        enumerate();
        m_layoutVersion = layout;
    }
    // All LUTs are asked for before the first answer is awaited: one wait for the display.
    for (TMyMonitor& monitor : m_monitors)
        if (monitor.dc)
            monitor.dc->requestGammaRamp();
    for (TMyMonitor& monitor : m_monitors)
        if (monitor.dc)
            monitor.dc->GetDeviceGammaRamp(
                monitor.FromLUTRampArray); // not tested: an unreadable LUT compares as zeros
}

void Overseer::enumerate()
{
    for (TMyMonitor& monitor : m_monitors)
        monitor.dc.reset();
    // Entries that remain keep the file's LUT: points a file leaves out keep the last read.
    const std::vector<TMyMonitor> previous = std::move(m_monitors);
    m_monitors.clear();
    const int entries = enumerateMonitors(
        m_display,
        [&](int n, const FoundMonitor& found) {
            TMyMonitor entry;
            // Kept by position: monitor n takes entry n's curve, so with 2 earlier entries a third
            // monitor starts from the identity.
            entry.FromFileRampArray =
                size_t(n) < previous.size() ? previous[size_t(n)].FromFileRampArray : m_identity;
            entry.NameVideocard = found.adapter.DeviceString;
            entry.NameMonitor = found.monitor.DeviceString;
            entry.dc = found.dc;
            // With n in rising order this grows the table; numbers never reported leave default
            // entries without a device context.
            m_monitors.resize(size_t(n) + 1);
            m_monitors[size_t(n)] = std::move(entry);
        },
        [&](const DisplayDevice& monitor, const std::exception& error) {
            notify(NoticeKind::Error, m_texts.contextError(monitor.DeviceString, error.what()),
                   kUntilDismissed);
        });
    // The returned count is final and may cut or pad the table; m_fileReads follows it so both
    // share indices.
    m_monitors.resize(size_t(entries));
    m_fileReads.resize(m_monitors.size());
}

const std::optional<std::string>& Overseer::readEntry()
{
    const std::optional<FileStamp> stamp = fileStamp(m_entry.path());
    // Reread only when unchangedSince says the stamp moved; the items are rebuilt with the value,
    // so the two always match.
    if (!unchangedSince(m_entryStamp, stamp)) {
        m_entryValue = m_entry.read();
        m_entryItems = m_entryValue ? autoloadItems(*m_entryValue) : std::vector<std::string>{};
    }
    m_entryStamp = stamp;
    return m_entryValue;
}

void Overseer::check()
{
    findMonitors();
    const std::optional<std::string>& value = readEntry();
    // A missing or blank autoload value warns and calls togglePause: a watching overseer pauses,
    // and a paused one resumes.
    if (!value || trim(*value).empty()) {
        notify(NoticeKind::Warning, m_texts.noAutoload, kShortNoticeMs);
        togglePause();
        return;
    }
    if (onFilesToRead)
        onFilesToRead(filesRead());
    const std::vector<std::string>& items = m_entryItems; // checking an item reads no entry
    const int count = m_display.MonitorCount();
    for (int i = 0; i < int(items.size()); ++i) {
        // With 3 items on 2 monitors, items 0 and 1 are checked, then the warning shows once until
        // the next resume.
        if (i >= count) {
            if (!m_countWarningShown) {
                notify(NoticeKind::Warning, m_texts.fewerMonitors, kLongNoticeMs);
                m_countWarningShown = true;
            }
            return;
        }
        checkItem(i, items[size_t(i)]);
    }
}

void Overseer::checkItem(int index, const std::string& item)
{
    if (item == "-")
        return;
    // One look at the file tells whether it is there and whether it changed since it was read.
    const std::optional<FileStamp> stamp = fileStamp(item);
    // A missing path, or one that is not a regular file, is skipped without a notice.
    if (!stamp || !stamp->regularFile)
        return;
    // The display's count can exceed the table's size; such an index is reported, never indexed.
    if (size_t(index) >= m_monitors.size()) {
        notify(NoticeKind::Error,
               m_texts.fileError(item, index,
                                 "monitor " + std::to_string(index + 1) + " is not in the monitor table"),
               kUntilDismissed);
        return;
    }
    TMyMonitor& monitor = m_monitors[size_t(index)];
    FileRead& lastRead = m_fileReads[size_t(index)];
    const bool forced = m_parameters.forced || m_loadRequested;
    // The callback decides whether to write: forced always writes, a LUT equal to the file skips,
    // and a difference first records the Before file when differences are on.
    LutLoadRequest request{item, monitor.dc.get(), CurveReader::Strict, [&](const tramparray& fromFile) {
                               if (forced) {
                                   // Only a hot-key request announces itself; m_parameters.forced
                                   // alone loads silently.
                                   if (m_loadRequested)
                                       notify(NoticeKind::Information, m_texts.forcedLoad, kLongNoticeMs);
                                   return true;
                               }
                               if (fromFile == monitor.FromLUTRampArray)
                                   return false;
                               if (m_parameters.differences)
                                   writeDifferences(index, monitor, DifferencesMoment::Before);
                               return true;
                           }};
    // True when FromFileRampArray already holds this path's content at this same stamp.
    request.rampHoldsFile = lastRead.path == item && unchangedSince(lastRead.stamp, stamp);
    request.fileFound = true;
    try {
        const LutLoadOutcome outcome = loadCurveIntoLut(request, monitor.FromFileRampArray);
        // A missing or unreadable file clears the record so the next check rereads it; every other
        // outcome remembers path and stamp.
        if (outcome.status == LutLoadOutcome::Status::FileMissing ||
            outcome.status == LutLoadOutcome::Status::FileUnreadable)
            lastRead = {};
        else
            lastRead = {item, stamp};
        switch (outcome.status) {
        case LutLoadOutcome::Status::FileMissing:
        case LutLoadOutcome::Status::Unchanged:
            return;
        case LutLoadOutcome::Status::FileUnreadable:
            notify(NoticeKind::Error, m_texts.fileError(item, index, outcome.message), kUntilDismissed);
            return;
        case LutLoadOutcome::Status::NoDevice:
            notify(NoticeKind::Error, m_texts.writeError(index, "no device context for the monitor"),
                   kUntilDismissed);
            return;
        case LutLoadOutcome::Status::Refused:
            // A write the display refuses is an error rather than a restore that did not happen.
            notify(NoticeKind::Error,
                   m_texts.writeError(index, "the video card did not take the LUT (error " +
                                                 std::to_string(outcome.errorCode) + ")"),
                   kUntilDismissed);
            return;
        case LutLoadOutcome::Status::Loaded:
            break;
        }
        // The hot-key request is cleared only after a load succeeds; a forced load writes no After
        // file and gives no restored notice.
        if (forced) {
            m_loadRequested = false;
            return;
        }
        if (m_parameters.differences) {
            // The LUT is read back, so the After file compares what the card now holds with the
            // file.
            monitor.dc->GetDeviceGammaRamp(monitor.FromLUTRampArray);
            writeDifferences(index, monitor, DifferencesMoment::After);
        }
        notify(NoticeKind::Information, m_texts.restored(index, monitor.NameVideocard, monitor.NameMonitor),
               kLongNoticeMs);
    } catch (const std::exception& error) {
        // A differences file that cannot be written.
        notify(NoticeKind::Error, m_texts.writeError(index, error.what()), kUntilDismissed);
    }
}

void Overseer::writeDifferences(int index, const TMyMonitor& monitor, DifferencesMoment moment)
{
    // An installed, read-only program folder sends them to the per-user folder.
    const std::string folder = writableProgramFolder(m_programFolder);
    createFolders(folder);
    writeFileAtomically(folder + differencesFileName(moment, index + 1),
                        differencesFileText(monitor.FromLUTRampArray, monitor.FromFileRampArray));
}

std::vector<std::string> Overseer::filesRead() const
{
    // The entry comes first, then each named curve file in item order, without the '-' items;
    // duplicates stay.
    std::vector<std::string> files{m_entry.path()};
    for (const std::string& item : m_entryItems)
        if (item != "-")
            files.push_back(item);
    return files;
}

void Overseer::displayNews()
{
    // layoutChanged is called even while paused; only a change while watching runs a check.
    if (m_display.layoutChanged() && !m_paused)
        check();
}

void Overseer::forceLoad()
{
    // The flag outlives checks that load nothing, for example an unreadable file, until a forced
    // load succeeds.
    m_loadRequested = true;
    check();
}

void Overseer::togglePause()
{
    m_paused = !m_paused;
    if (!m_paused)
        m_countWarningShown = false;
    if (onPausedChanged)
        onPausedChanged(m_paused);
}

void Overseer::sleeping()
{
    // Both go through togglePause, so onPausedChanged reports each real change and stays silent
    // when the state already matches.
    if (!m_paused)
        togglePause();
}

void Overseer::wokenUp()
{
    if (m_paused)
        togglePause();
}

void Overseer::startRampello()
{
    // The program folder comes first, then the path taken from the autoload value, which is empty
    // when there is no value.
    const ProgramStartResult result = startProgram(m_programFolder + "/Rampello");
    if (result.started())
        return;
    const std::string path = autoloadProgramPath(readEntry().value_or(""));
    const ProgramStartResult fallback = startProgram(path);
    // Only the fallback's failure is reported, with its path.
    if (!fallback.started())
        notify(NoticeKind::Warning, m_texts.startError(fallback, path), kShortNoticeMs);
}

} // namespace rampello
