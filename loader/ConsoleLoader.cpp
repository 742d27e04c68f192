/*
 * Turns Rampstarter's parameters into information texts or into LUT loads. run() first fills the
 * monitor table through findMonitors(), then walks the load requests parseLoaderCommandLine gives
 * and hands each one that names a present monitor to loadFile(). loadFile() writes the curve
 * through loadCurveIntoLut and prints one line for its outcome. Every message goes through line(),
 * which flushes so each step shows at once.
 */
#include "ConsoleLoader.h"

#include "LoaderCommandLine.h"
#include "LutLoad.h"
#include "MonitorEnumeration.h"
#include "TextRules.h"

namespace rampello {

namespace {

constexpr char kVersionLine[] = "Rampstarter, version 1.3";
constexpr char kKeyPrompt[] = "Press any key to exit...";

} // namespace

ConsoleLoader::InfoRequest ConsoleLoader::infoRequest(const std::vector<std::string>& parameters)
{
    // No parameters at all asks for the usage with a key wait; two or more parameters are always a
    // load, whatever they say.
    if (parameters.empty())
        return InfoRequest::Usage;
    if (parameters.size() != 1)
        return InfoRequest::None;
    if (parameters[0] == "-h" || parameters[0] == "--help")
        return InfoRequest::Help;
    if (parameters[0] == "--version")
        return InfoRequest::Version;
    return InfoRequest::None;
}

std::string ConsoleLoader::helpText()
{
    std::string text = usageText();
    // This relies on usageText() ending with the prompt: cutting the prompt's length off leaves
    // the line break before it, so the help ends with a line break.
    text.erase(text.size() - std::string_view(kKeyPrompt).size());
    return text;
}

std::string ConsoleLoader::versionText()
{
    return std::string(kVersionLine) + "\n";
}

std::string ConsoleLoader::usageText()
{
    return "\n" + std::string(kVersionLine) +
           "\n"
           "\n"
           "Usage 1: Rampstarter -m1 \"FullFileName for monitor 1.crv3\" -m2 \"FullFileName for monitor "
           "2.crv3\" "
           "-m... \"...\"\n"
           "Usage 1, let us say, for monitor 2 only: Rampstarter -m2 \"FullFileName for monitor 2.crv3\"\n"
           "\n"
           "Usage 2: Rampstarter \"FullFileName for monitor 1.crv3\" \"FullFileName for monitor 2.crv3\" "
           "\"...\"\n"
           "Usage 2, let us say, for monitor 2 only: Rampstarter - \"FullFileName for monitor 2.crv3\"\n"
           "\n" +
           kKeyPrompt;
}

void ConsoleLoader::line(const std::string& text)
{
    m_out << text << '\n' << std::flush;
}

void ConsoleLoader::findMonitors()
{
    const int entries = enumerateMonitors(
        m_display,
        [&](int n, const FoundMonitor& found) {
            // Monitors are reported by a number counting from 0, and the table grows to reach each
            // one, so a monitor reported after a gap leaves empty records in between.
            m_monitors.resize(size_t(n) + 1);
            m_monitors[size_t(n)] = {found.adapter.DeviceString, found.monitor.DeviceString, {}, found.dc};
        },
        [&](const DisplayDevice&, const std::exception& error) {
            line(exceptionClassName(error) + ": " + error.what());
        });
    // The table ends with exactly as many records as enumerateMonitors returns, trimmed or padded
    // with empty records.
    m_monitors.resize(size_t(entries));
}

void ConsoleLoader::run(const std::vector<std::string>& parameters)
{
    findMonitors();
    const int count = int(m_monitors.size());
    const LoaderCommandLine commandLine = parseLoaderCommandLine(parameters);
    for (const LoadRequest& request : commandLine.requests) {
        const int number = request.monitorNumber;
        if (commandLine.numbered) {
            line("Monitor: " + std::to_string(number));
            // Numbered requests count monitors from 1; one outside the table is reported and
            // skipped, and the requests after it still run.
            if (number < 1 || number > count) {
                line("This monitor is not present!");
                continue;
            }
            // A numbered monitor without a file is announced, but nothing is loaded for it.
            if (!request.file)
                continue;
        } else {
            // Files given in order fill monitors 1, 2, and so on; with two monitors, a third file
            // ends the whole run here.
            if (number > count) {
                line("Monitors less than parameters!");
                break;
            }
            line("Monitor: " + std::to_string(number));
        }
        line("LUT-file for monitor " + std::to_string(number) + ": " + *request.file);
        loadFile(*request.file, number);
    }
}

void ConsoleLoader::loadFile(const std::string& file, int number)
{
    // The number counts from 1, so monitor 1 is record 0; run() keeps it within 1..count.
    TMyMonitor& monitor = m_monitors[size_t(number) - 1];
    const LutLoadOutcome outcome = loadCurveIntoLut({file, monitor.dc.get()}, monitor.FromFileRampArray);
    const std::string monitorNumber = std::to_string(number);
    switch (outcome.status) {
    // An Unchanged outcome is reported the same way as a load.
    case LutLoadOutcome::Status::Loaded:
    case LutLoadOutcome::Status::Unchanged:
        line("Done!");
        return;
    case LutLoadOutcome::Status::FileMissing:
        line("File \"" + file + "\" not found!");
        return;
    case LutLoadOutcome::Status::FileUnreadable:
        line(outcome.errorClass + ": " + outcome.message);
        return;
    case LutLoadOutcome::Status::NoDevice:
        // A write the display refuses is said so, rather than reported as done.
        line("The LUT of monitor " + monitorNumber + " cannot be written: no device context!");
        return;
    case LutLoadOutcome::Status::Refused:
        line("The LUT of monitor " + monitorNumber + " was not written (error " +
             std::to_string(outcome.errorCode) + ")!");
        return;
    }
}

} // namespace rampello
