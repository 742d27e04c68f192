#pragma once
// Rampstarter's work: writes the curve files named on its command line into the monitors' LUTs,
// reporting each step as a line of text.

#include "DisplayGamma.h"
#include "Ramp.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace rampello {

class ConsoleLoader
{
public:
    ConsoleLoader(DisplayGamma& display, std::ostream& out) : m_display(display), m_out(out) {}

    // Builds the monitor table and loads the files the parameters name.
    void run(const std::vector<std::string>& parameters);

    // What Rampstarter prints when started without parameters, ending without a line break.
    static std::string usageText();

    // Parameters that ask for information rather than a load: none (the usage and a key wait),
    // "-h" or "--help" (the usage without the key wait), "--version". Only as the sole
    // parameter; a file of such a name is reachable as "./-h".
    enum class InfoRequest
    {
        None,
        Usage,
        Help,
        Version
    };
    static InfoRequest infoRequest(const std::vector<std::string>& parameters);
    // The usage without the key prompt, ending with a line break.
    static std::string helpText();
    // "Rampstarter, version 1.3" and a line break.
    static std::string versionText();

private:
    // Rampstarter's own monitor record.
    struct TMyMonitor
    {
        std::string NameVideocard;
        std::string NameMonitor;
        tramparray FromFileRampArray{};
        std::shared_ptr<DeviceContext> dc;
    };

    void findMonitors();
    void loadFile(const std::string& file, int number);
    void line(const std::string& text);

    DisplayGamma& m_display;
    std::ostream& m_out;
    std::vector<TMyMonitor> m_monitors;
};

} // namespace rampello
