/*
 * Parses the loaders' parameters, each trimmed first, into monitor-number and file pairs. The
 * form, numbered or positional, is chosen once from the first parameter and then holds for all the
 * rest.
 */
#include "LoaderCommandLine.h"

#include "TextRules.h"

namespace rampello {
namespace {

bool isMonitorParameter(const std::string& parameter)
{
    return parameter.starts_with("-m");
}

} // namespace

LoaderCommandLine parseLoaderCommandLine(const std::vector<std::string>& rawParameters)
{
    std::vector<std::string> parameters;
    parameters.reserve(rawParameters.size());
    for (const std::string& parameter : rawParameters)
        parameters.push_back(trimmed(parameter));

    LoaderCommandLine commandLine;
    commandLine.numbered = !parameters.empty() && isMonitorParameter(parameters.front());
    for (size_t i = 0; i < parameters.size(); ++i) {
        const std::string& parameter = parameters[i];
        if (!commandLine.numbered) {
            if (parameter != "-")
                commandLine.requests.push_back({int(i) + 1, parameter});
            continue;
        }
        if (!isMonitorParameter(parameter))
            continue;
        // Monitor numbers have at most two digits: of -m123 only 12 is read.
        const auto number = parseInteger(trim(std::string_view(parameter).substr(2, 2)));
        if (!number)
            continue;
        LoadRequest request{*number, std::string()};
        if (i + 1 < parameters.size()) {
            // A following "-m" parameter is never taken as a file; it is read as a request of its
            // own on its own turn of the loop.
            if (isMonitorParameter(parameters[i + 1]))
                request.file.reset();
            else
                request.file = parameters[i + 1];
        }
        commandLine.requests.push_back(std::move(request));
    }
    return commandLine;
}

} // namespace rampello
