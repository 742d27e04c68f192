/*
 * Carries out the hidden loader run. runProgram() opens the log, the display and the monitor
 * table, reads the loader options and hands the command-line parameters to run(). run() waits,
 * writes each named curve file into its monitor's LUT, then starts or informs Rampwarden, in that
 * order. Every problem becomes a LoaderProblem, which report() turns into words through the
 * wording and appends to the error log.
 */
#include "HiddenLoader.h"

#include "BrokerDisplayGamma.h"
#include "DisplayOpenTexts.h"
#include "DisplaySession.h"
#include "LoaderCommandLine.h"
#include "LutLoad.h"
#include "OverseerParameters.h"
#include "ProgramPaths.h"
#include "SettingsFile.h"
#include "SettingsFolder.h"
#include "SettingsModel.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace rampello {

HiddenLoader::HiddenLoader(MonitorTable& MyMonitors, const ErrorLog& log, std::string programFolder,
                           LoaderWording wording)
    : m_monitors(MyMonitors), m_log(log), m_programFolder(std::move(programFolder)),
      m_wording(std::move(wording))
{
}

void HiddenLoader::report(const LoaderProblem& problem) const
{
    m_log.append(m_wording.text(problem));
}

std::string HiddenLoader::overseerPath() const
{
    return m_programFolder + kOverseerProgramName;
}

void HiddenLoader::run(const std::vector<std::string>& parameters, const LoaderOptions& options)
{
    // The delay lets programs that set their own LUT at log-on finish first; it blocks the only
    // thread on purpose.
    std::this_thread::sleep_for(std::chrono::seconds(delaySeconds(options)));
    // Rampwarden is dealt with only after the files are loaded.
    loadFiles(parameters);
    startOverseer(options);
}

int HiddenLoader::delaySeconds(const LoaderOptions& options) const
{
    // With IsDelay unset the delay is 0 and Delay is not checked, so a stray value there is never
    // logged.
    if (!options.IsDelay)
        return 0;
    // Out-of-range values are clamped and reported with the value used: Delay 900 waits 600
    // seconds, and Delay -5 does not wait.
    const int seconds = std::clamp(options.Delay, 0, kMaxDelaySeconds);
    if (seconds != options.Delay) {
        LoaderProblem problem{LoaderProblem::Kind::DelayOutOfRange};
        problem.value = options.Delay;
        problem.low = 0;
        problem.high = kMaxDelaySeconds;
        problem.used = seconds;
        report(problem);
    }
    return seconds;
}

int HiddenLoader::timerLoadSeconds(const LoaderOptions& options) const
{
    // Called only when Rampwarden is asked for, so a bad TimerLoad is logged only then; TimerLoad
    // 0 is used as 1.
    const int seconds = std::clamp(options.TimerLoad, kMinTimerLoadSeconds, kMaxTimerLoadSeconds);
    if (seconds != options.TimerLoad) {
        LoaderProblem problem{LoaderProblem::Kind::TimerOutOfRange};
        problem.value = options.TimerLoad;
        problem.low = kMinTimerLoadSeconds;
        problem.high = kMaxTimerLoadSeconds;
        problem.used = seconds;
        report(problem);
    }
    return seconds;
}

bool HiddenLoader::loadFile(MonitorTable& MyMonitors, const std::string& par, int num,
                            const std::function<void(const LoaderProblem&)>& report)
{
    // Monitor numbers count from 1: number 0, or one past the table, finds no monitor and returns
    // false with no report.
    const int m = num - 1;
    if (!MyMonitors.contains(m))
        return false;
    TMyMonitor& monitor = MyMonitors[m];
    const LutLoadOutcome outcome = loadCurveIntoLut({par, monitor.dc.get()}, monitor.origramparray);
    // The brightness curve is recomputed from origramparray after every attempt, whatever its
    // outcome.
    monitor.origramparrayX = brightnessCurve(monitor.origramparray, kFixedBrightnessWeights);

    using Status = LutLoadOutcome::Status;
    // The problem starts as an unreadable-file one for this monitor; the failing cases below
    // change its kind and fill only the fields that kind uses.
    LoaderProblem problem{LoaderProblem::Kind::FileUnreadable};
    problem.index = m;
    switch (outcome.status) {
    case Status::Loaded:
        return true;
    case Status::FileMissing: // an autoload file that is gone is passed over silently
    case Status::Unchanged:
        return false;
    case Status::FileUnreadable:
        problem.name = par;
        problem.detail = outcome.message;
        break;
    case Status::NoDevice:
        problem.kind = LoaderProblem::Kind::NoDeviceContext;
        break;
    case Status::Refused:
        problem.kind = LoaderProblem::Kind::LutRefused;
        problem.value = outcome.errorCode;
        break;
    }
    report(problem);
    return false;
}

void HiddenLoader::loadFiles(const std::vector<std::string>& parameters)
{
    const auto reportProblem = [this](const LoaderProblem& problem) { report(problem); };
    const LoaderCommandLine commandLine = parseLoaderCommandLine(parameters);
    for (const LoadRequest& request : commandLine.requests) {
        if (commandLine.numbered) {
            // A monitor that is not there, or a number without a file, is passed over silently.
            if (m_monitors.contains(request.monitorNumber - 1) && request.file)
                loadFile(m_monitors, *request.file, request.monitorNumber, reportProblem);
            continue;
        }
        // In positional form the first request beyond the monitor count is reported once and ends
        // the loop; files already loaded for earlier monitors stay loaded.
        if (request.monitorNumber > m_monitors.count()) {
            report(LoaderProblem{LoaderProblem::Kind::FewerMonitors});
            break;
        }
        loadFile(m_monitors, *request.file, request.monitorNumber, reportProblem);
    }
}

void HiddenLoader::startOverseer(const LoaderOptions& options)
{
    if (!options.Rampwarden)
        return;
    const std::vector<std::string> parameters =
        overseerParameters(timerLoadSeconds(options), options.RampwardenForceLoad, false);
    // A running Rampwarden is not started again. With no offer callback set (outside Wayland), it
    // keeps whatever it runs with.
    if (m_wording.overseerRunning()) {
        if (offerOverseerParameters)
            offerOverseerParameters(parameters);
        return;
    }
    const std::string path = overseerPath();
    LoaderProblem problem{LoaderProblem::Kind::OverseerNotStarted};
    // The start result is stored in the problem so that a failure's report can describe it
    // together with the program's path.
    problem.start = startProgram(path, parameters);
    if (!problem.start.started()) {
        problem.name = path;
        report(problem);
    }
}

int HiddenLoader::runProgram(int argc, char* argv[], const ProgramPaths& paths, const LoaderWording& wording)
{
    SettingsFolder folder(paths.programFolder);
    // The log is kept in the settings folder found from the program folder.
    const ErrorLog log(folder.path(), wording.timeSeparator);

    DisplayOpenFailure failure;
    const std::unique_ptr<DisplayGamma> display = openDisplayGamma(&failure);
    // A Wayland desktop whose outputs cannot be reached is said; X11's cases stay as they were.
    if (waylandFailure(failure)) {
        LoaderProblem problem{LoaderProblem::Kind::DisplayUnreachable};
        problem.display = failure;
        log.append(wording.text(problem));
    }
    MonitorTable monitors(*display);
    // Set before FindMonitors() so that monitors failing during the search are logged. It captures
    // the log and wording by reference; both outlive `monitors` in this function.
    monitors.onMonitorFailed = [&log, &wording](const DisplayDevice& monitor, const std::string& reason) {
        LoaderProblem problem{LoaderProblem::Kind::MonitorUnusable};
        problem.name = monitor.DeviceString;
        problem.detail = reason;
        log.append(wording.text(problem));
    };
    monitors.FindMonitors();

    SettingsModel settings(folder);
    // The loader's keys hold no fractions: the locale's decimal separator does not matter here.
    const LoaderOptions options = SettingsFile(settings, ".").readLoaderOptions();
    HiddenLoader loader(monitors, log, paths.programFolder, wording);
    if (chooseDisplaySession(SessionEnvironment::ofProcess()) == DisplaySession::Wayland)
        loader.offerOverseerParameters = [](const std::vector<std::string>& parameters) {
            // A Rampwarden started with parameters of its own keeps them, as it would on X11.
            rampello::offerOverseerParameters(parameters);
        };
    // argv[0] is the program name, so the parameters start at argv[1]. The exit code is 0 whatever
    // the run met; problems reach only the log.
    loader.run(std::vector<std::string>(argv + 1, argv + argc), options);
    // Nothing is written to the settings file in this mode.
    return 0;
}

} // namespace rampello
