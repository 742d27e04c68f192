/*
 * Drives the closing of correction windows only through the callbacks in Windows, with no widgets
 * of its own.
 */
#include "CorrectionWindowClosing.h"

namespace rampello {

bool CorrectionWindowClosing::closeOne(int monitor, const Windows& windows)
{
    // The close flag is cleared while the question is open and set back only when the user keeps
    // the window; any answer other than commit or keep-open closes without committing.
    windows.setCloseFlag(monitor, false);
    if (windows.hasUncommittedChanges(monitor)) {
        const int answer = windows.ask(monitor);
        if (answer == kKeepOpen) {
            windows.setCloseFlag(monitor, true);
            return false;
        }
        if (answer == kCommit)
            windows.commit(monitor);
    }
    windows.close(monitor);
    return true;
}

bool CorrectionWindowClosing::closeAll(int monitorCount, const Windows& windows)
{
    bool allClosed = true;
    // The loop goes on after a window stays open, so every other window still gets its chance to
    // close.
    for (int monitor = 0; monitor < monitorCount; ++monitor)
        if (windows.isOpen(monitor) && !closeOne(monitor, windows))
            allClosed = false;
    return allClosed;
}

QString CorrectionWindowClosing::confirmationCaption(int monitor)
{
    // monitor is an index from 0, so the caption shows it plus one.
    return tr("Закрытие инструмента монитора %1").arg(monitor + 1);
}

} // namespace rampello
