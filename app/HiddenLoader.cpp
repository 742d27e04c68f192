#include "HiddenLoader.h"

#include "LoaderCommandLine.h"
#include "LutFileLoader.h"
#include "OverseerLink.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace rampello {

HiddenLoader::HiddenLoader(MonitorTable& MyMonitors, const ErrorLog& log, std::string programFolder)
    : m_monitors(MyMonitors), m_log(log), m_programFolder(std::move(programFolder))
{
}

QString HiddenLoader::fewerMonitorsText()
{
    return tr(
        "Внимание! Количество мониторов со времени настройки автозагрузки LUT уменьшилось. Если системная "
        "нумерация оставшихся мониторов изменилась, LUT загрузились неправильно!");
}

std::string HiddenLoader::overseerPath() const
{
    return m_programFolder + OverseerLink::kProgramName;
}

void HiddenLoader::run(const std::vector<std::string>& parameters, const LoaderOptions& options)
{
    // The delay lets programs that set their own LUT at log-on finish first; it blocks the only
    // thread on purpose.
    std::this_thread::sleep_for(std::chrono::seconds(delaySeconds(options)));
    loadFiles(parameters);
    startOverseer(options);
}

int HiddenLoader::delaySeconds(const LoaderOptions& options) const
{
    if (!options.IsDelay)
        return 0;
    const int seconds = std::clamp(options.Delay, 0, kMaxDelaySeconds);
    if (seconds != options.Delay)
        m_log.append(
            tr("Задержка автозагрузки %1 с вне допустимых пределов 0-%2 с; использована задержка %3 с")
                .arg(options.Delay)
                .arg(kMaxDelaySeconds)
                .arg(seconds)
                .toStdString());
    return seconds;
}

int HiddenLoader::timerLoadSeconds(const LoaderOptions& options) const
{
    const int seconds = std::clamp(options.TimerLoad, kMinTimerLoadSeconds, kMaxTimerLoadSeconds);
    if (seconds != options.TimerLoad)
        m_log.append(
            tr("Интервал проверки LUT %1 с вне допустимых пределов %2-%3 с; использован интервал %4 с")
                .arg(options.TimerLoad)
                .arg(kMinTimerLoadSeconds)
                .arg(kMaxTimerLoadSeconds)
                .arg(seconds)
                .toStdString());
    return seconds;
}

void HiddenLoader::loadFiles(const std::vector<std::string>& parameters)
{
    LutFileLoader loader(m_monitors, m_log);
    const LoaderCommandLine commandLine = parseLoaderCommandLine(parameters);
    for (const LoadRequest& request : commandLine.requests) {
        if (commandLine.numbered) {
            // A monitor that is not there, or a number without a file, is passed over silently.
            if (m_monitors.contains(request.monitorNumber - 1) && request.file)
                loader.SetLutFromFileToMonitor(*request.file, request.monitorNumber);
            continue;
        }
        if (request.monitorNumber > m_monitors.count()) {
            m_log.append(fewerMonitorsText().toStdString());
            break;
        }
        loader.SetLutFromFileToMonitor(*request.file, request.monitorNumber);
    }
}

void HiddenLoader::startOverseer(const LoaderOptions& options)
{
    if (!options.Rampwarden || OverseerLink::isRunning())
        return;
    const std::string path = overseerPath();
    const ProgramStartResult result = startProgram(
        path, OverseerLink::parameters(timerLoadSeconds(options), options.RampwardenForceLoad, false));
    if (!result.started())
        m_log.append(OverseerLink::startErrorText(result, path).toStdString());
}

} // namespace rampello
