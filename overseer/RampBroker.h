#pragma once
// Rampwarden's service to the other programs of a Wayland session, where only it can hold the
// outputs' ramps: the outputs in the monitor table's order, and each one's ramp to read and to
// set. Calls come from any program of the session: each is checked, and one that does not fit is
// refused with the reason, never ending Rampwarden.

#include "DisplayGamma.h"

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace rampello {

struct BrokerRefusal
{
    const char* error = nullptr; // the bus error's name (BusNames.h)
    std::string message;
};

class RampBroker
{
public:
    explicit RampBroker(DisplayGamma& display) : m_display(display), m_announced(display.layoutVersion()) {}

    struct Outputs
    {
        DisplayDevice adapter;
        std::vector<DisplayDevice> monitors; // numbered as the programs number them
    };
    Outputs outputs();

    std::optional<tramparray> get(const std::string& output, BrokerRefusal& refusal);
    // `words`: red 0..255, green, blue, as a ramp is kept.
    bool set(const std::string& output, std::span<const uint16_t> words, BrokerRefusal& refusal);

    // The output that shows the point (x, y) of the layout (XWayland's screen); empty when none
    // does or the compositor does not say where its outputs are.
    std::string outputAt(int x, int y);

    // True once for each change of the outputs (plugged in or out) since the last true, for the
    // programs to be told.
    bool outputsChanged();

private:
    std::shared_ptr<DeviceContext> context(const std::string& output, BrokerRefusal& refusal);

    DisplayGamma& m_display;
    std::map<std::string, std::shared_ptr<DeviceContext>> m_contexts; // of the last enumeration
    std::vector<std::string> m_names;
    std::optional<unsigned long> m_announced; // the display's layout last told
};

} // namespace rampello
