#pragma once
// A folder of simulated displays for a test: the layout is written as given, ramps are read
// and written the way the programs do.

#include "ProgramRun.h"
#include "Ramp.h"
#include "SimulatedDisplayGamma.h"
#include "TextFile.h"

#include <string>

namespace rampello::test {

class SimulatedDisplays
{
public:
    // `layout`: the lines of displays.txt (fields separated by TABs).
    explicit SimulatedDisplays(const std::string& layout) { setLayout(layout); }

    void setLayout(const std::string& layout) { writeFileAtomically(m_folder.file("displays.txt"), layout); }
    const std::string& folder() const { return m_folder.path(); }
    std::string file(const std::string& name) const { return m_folder.file(name); }

    // The ramp monitor `id` holds now (identity while nobody wrote it).
    tramparray ramp(const std::string& id) const
    {
        const std::string path = m_folder.file(id + ".ramp");
        return fileExists(path) ? readSimulatedRamp(path) : identityRamp();
    }
    void setRamp(const std::string& id, const tramparray& ramp) const
    {
        writeSimulatedRamp(m_folder.file(id + ".ramp"), ramp);
    }

    // Two adapters with one attached monitor each: the ordinary two-monitor desktop.
    static constexpr char kTwoMonitors[] = "adapter\t\\\\.\\DISPLAY1\t0x5\tCard One\n"
                                           "monitor\tone\t0x3\tMonitor One\n"
                                           "adapter\t\\\\.\\DISPLAY2\t0x1\tCard Two\n"
                                           "monitor\ttwo\t0x3\tMonitor Two\n";

private:
    TemporaryFolder m_folder;
};

// A ramp that differs from the identity in every channel, and from other seeds.
inline tramparray sampleRamp(int seed = 1)
{
    tramparray ramp{};
    for (int i = 0; i < kRampPoints; ++i) {
        rampValue(ramp, Channel::Red, i) = uint16_t(i * 200 + seed);
        rampValue(ramp, Channel::Green, i) = uint16_t(i * 210 + seed * 2);
        rampValue(ramp, Channel::Blue, i) = uint16_t(i * 220 + seed * 3);
    }
    return ramp;
}

// The ramp as the text of a ".crv3" file with CR LF line ends.
inline std::string crv3Text(const tramparray& ramp, const std::string& videocard = "Card",
                            const std::string& monitor = "Monitor")
{
    std::string text = videocard + "\r\n" + monitor + "\r\n\r\n\tКр.\tЗел.\tСин.\r\n";
    for (int i = 0; i < kRampPoints; ++i)
        text += std::to_string(i) + "\t" + std::to_string(rampValue(ramp, Channel::Red, i)) + "\t" +
                std::to_string(rampValue(ramp, Channel::Green, i)) + "\t" +
                std::to_string(rampValue(ramp, Channel::Blue, i)) + "\r\n";
    return text;
}

} // namespace rampello::test
