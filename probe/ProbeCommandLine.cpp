/*
 * Turns Pixlupe's arguments into a window position. Every parameter is scanned, so a later -X or
 * -Y overrides an earlier one.
 */
#include "ProbeCommandLine.h"

#include "TextRules.h"

#include <algorithm>
#include <cctype>

namespace rampello::probe {

std::optional<WindowPosition> parseProbeCommandLine(const std::vector<std::string>& parameters)
{
    if (parameters.empty())
        return std::nullopt;
    const auto numberAfter = [&](size_t i) {
        // For example, {"-x", " 120 "} gives left 120, while {"-Y"} alone or {"-Y", "abc"} gives
        // top 0.
        return i + 1 < parameters.size() ? parseInteger(trim(parameters[i + 1])).value_or(0) : 0;
    };
    WindowPosition position;
    for (size_t i = 0; i < parameters.size(); ++i) {
        std::string parameter = trimmed(parameters[i]);
        std::ranges::transform(parameter, parameter.begin(),
                               [](unsigned char c) { return char(std::toupper(c)); });
        if (parameter == "-X")
            position.left = numberAfter(i);
        else if (parameter.starts_with("-Y"))
            position.top = numberAfter(i);
    }
    return position;
}

} // namespace rampello::probe
