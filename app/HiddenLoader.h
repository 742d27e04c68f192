#pragma once
// Rampello started with parameters: writes the curve files named on its command line into the
// monitors' LUTs, starts Rampwarden when the settings ask for it, and never shows a window.
// Problems go to the error log. Plain C++: the program runs this without loading Qt, which it
// asks through `LoaderWording` only for the words of a problem and for Rampwarden's presence.

#include "ErrorLog.h"
#include "LoaderOptions.h"
#include "LoaderProblem.h"
#include "MonitorTable.h"

#include <functional>
#include <string>
#include <vector>

namespace rampello {

struct ProgramPaths;

class HiddenLoader
{
public:
    // `MyMonitors` is already built; `programFolder` ends with '/'.
    HiddenLoader(MonitorTable& MyMonitors, const ErrorLog& log, std::string programFolder,
                 LoaderWording wording);

    // The whole hidden run: the delay, the files, then Rampwarden.
    void run(const std::vector<std::string>& parameters, const LoaderOptions& options);

    // The seconds to wait before loading: "Delay" when "IsDelay" is set, kept to the 0..600 the
    // settings dialog allows. A value outside is logged, so that a hand-edited settings file
    // cannot hold the log-on load back for days.
    int delaySeconds(const LoaderOptions& options) const;
    static constexpr int kMaxDelaySeconds = 600;

    // Rampwarden's check interval: "TimerLoad" kept to the 1..600 seconds the settings dialog
    // allows, as Rampwarden refuses any other and would quit at once. A value outside is logged.
    int timerLoadSeconds(const LoaderOptions& options) const;
    static constexpr int kMinTimerLoadSeconds = 1;
    static constexpr int kMaxTimerLoadSeconds = 600;

    // Loads the files the parameters name (numbered or positional form).
    void loadFiles(const std::vector<std::string>& parameters);

    // Starts Rampwarden unless it runs already; a failed start is logged. A running one is
    // offered the parameters through `offerOverseerParameters` when that is set.
    void startOverseer(const LoaderOptions& options);
    // In a Wayland session a program may have started Rampwarden with no parameters to hold the
    // ramps (opening the display does); set there, it offers it the parameters it would have
    // been started with.
    std::function<void(const std::vector<std::string>& parameters)> offerOverseerParameters;

    std::string overseerPath() const;

    // Loads the file `par` onto monitor `num` (from 1) as loadCurveIntoLut does, into its
    // origramparray. False when the file does not exist (nothing happens), cannot be read (the
    // monitor keeps the identity ramp; reported) or the display refuses the LUT (reported).
    static bool loadFile(MonitorTable& MyMonitors, const std::string& par, int num,
                         const std::function<void(const LoaderProblem&)>& report);

    // The whole of loader mode from the command line: the settings folder and "Rampello.ini"
    // found from the program folder, the monitors, the run. Returns the exit code.
    static int runProgram(int argc, char* argv[], const ProgramPaths& paths, const LoaderWording& wording);

private:
    void report(const LoaderProblem& problem) const;

    MonitorTable& m_monitors;
    const ErrorLog& m_log;
    std::string m_programFolder;
    LoaderWording m_wording;
};

} // namespace rampello
