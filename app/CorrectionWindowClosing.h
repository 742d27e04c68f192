#pragma once
// Closing the monitors' correction windows, when the main window closes or a correction button is
// released: a window with uncommitted changes first asks whether to commit them.

#include <QCoreApplication>
#include <QString>
#include <functional>

namespace rampello {

class CorrectionWindowClosing
{
    Q_DECLARE_TR_FUNCTIONS(CorrectionWindowClosing)

public:
    // Answers of the confirmation dialog; any other answer closes without committing.
    static constexpr int kCommit = 1;   // commit the changes, then close
    static constexpr int kKeepOpen = 3; // keep the window; also the answer of a dialog closed without one

    // The correction windows, by monitor index.
    struct Windows
    {
        std::function<bool(int monitor)> isOpen;
        std::function<bool(int monitor)> hasUncommittedChanges; // its "В LUT" button is enabled
        std::function<void(int monitor, bool on)> setCloseFlag;
        std::function<int(int monitor)> ask; // the confirmation dialog, captioned confirmationCaption()
        std::function<void(int monitor)> commit;
        std::function<void(int monitor)> close;
    };

    // Closes the window of `monitor`, asking first when it has uncommitted changes. False when
    // the user keeps it open.
    static bool closeOne(int monitor, const Windows& windows);

    // Visits every monitor in order, each open window as closeOne does. False when any window
    // stays open: the main window must not close then.
    static bool closeAll(int monitorCount, const Windows& windows);

    // "Закрытие инструмента монитора " and the monitor's number (from 1).
    static QString confirmationCaption(int monitor);
};

} // namespace rampello
