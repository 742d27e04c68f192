#pragma once
// Pixlupe's command line: [-X left] [-Y top].

#include <optional>
#include <string>
#include <vector>

namespace rampello::probe {

struct WindowPosition
{
    int left = 0;
    int top = 0;
    bool operator==(const WindowPosition&) const = default;
};

// The window's top-left corner, or nothing (open centred) when there are no parameters. Each
// parameter is trimmed and compared in upper case: "-X" takes the next parameter as the left
// edge, any parameter beginning with "-Y" the next one as the top edge. A missing option, a
// missing or unreadable number leaves that coordinate at 0; other parameters are ignored.
std::optional<WindowPosition> parseProbeCommandLine(const std::vector<std::string>& parameters);

} // namespace rampello::probe
