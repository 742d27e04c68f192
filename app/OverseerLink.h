#pragma once
// Rampwarden, the overseer, as Rampello sees it: present while it owns its name on the session
// bus, started detached from the program folder with its check interval and options.

#include "OverseerParameters.h"
#include "ProgramStart.h"

#include <QCoreApplication>
#include <QString>
#include <string>
#include <vector>

namespace rampello {

class OverseerLink
{
    Q_DECLARE_TR_FUNCTIONS(OverseerLink)

public:
    static constexpr const char* kProgramName = kOverseerProgramName;

    // True while Rampwarden runs; without a session bus it reads as not running.
    static bool isRunning();

    static std::vector<std::string> parameters(int intervalSeconds, bool forced, bool differences)
    {
        return overseerParameters(intervalSeconds, forced, differences);
    }

    // The text for a start that failed, by its result code: "Файл не найден: " and the like,
    // followed by the program's path. Empty after a successful start.
    static QString startErrorText(const ProgramStartResult& result, const std::string& path);
};

} // namespace rampello
