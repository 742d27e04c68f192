#pragma once
// What the hidden loader reports, as codes and arguments: the loader itself needs no Qt, and the
// Qt layer (LoaderTexts) words each problem for the error log.

#include "DisplayGamma.h"
#include "ProgramStart.h"

#include <functional>
#include <string>

namespace rampello {

struct LoaderProblem
{
    enum class Kind
    {
        MonitorUnusable,    // name: the monitor's DeviceString; detail: why
        FileUnreadable,     // name: the file; index: the monitor from 0; detail: the reader's words
        NoDeviceContext,    // index: the monitor from 0
        LutRefused,         // index: the monitor from 0; value: the device's error code
        FewerMonitors,      // the command line names more monitors than there are
        DelayOutOfRange,    // value: the delay read; low..high: the range; used: the delay used
        TimerOutOfRange,    // value: the interval read; low..high: the range; used: the interval used
        OverseerNotStarted, // name: Rampwarden's path; start: why
        DisplayUnreachable, // display: why the outputs of this desktop cannot be reached
    };

    explicit LoaderProblem(Kind problemKind) : kind(problemKind) {}

    Kind kind;
    std::string name;
    std::string detail;
    int index = 0;
    int value = 0;
    int low = 0;
    int high = 0;
    int used = 0;
    ProgramStartResult start;
    DisplayOpenFailure display;
};

// What the loader asks of the Qt layer: a problem's words for the log, the locale's time
// separator for the log's stamps, and whether Rampwarden runs (it owns its name on the session
// bus). Each is asked only when needed: a run without problems and without Rampwarden asks none.
struct LoaderWording
{
    std::function<std::string(const LoaderProblem&)> text;
    std::function<std::string()> timeSeparator;
    std::function<bool()> overseerRunning;
};

} // namespace rampello
