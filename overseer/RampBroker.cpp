/*
 * Serves the outputs' gamma ramps by name. outputs() enumerates the monitors again and rebuilds
 * the name-to-context map and the name list; context() looks up a name, enumerating once more on a
 * miss. get and set turn a found context's read or write into a tramparray, or into a
 * BrokerRefusal that carries a bus error name and a message. outputsChanged compares the display's
 * layout version with the one last reported.
 */
#include "RampBroker.h"

#include "BusNames.h"
#include "MonitorEnumeration.h"

#include <algorithm>
#include <cerrno>

namespace rampello {
namespace {

// Longer names come from no compositor: they are not looked for, nor repeated in the answer.
constexpr size_t kLongestOutputName = 256;

} // namespace

RampBroker::Outputs RampBroker::outputs()
{
    Outputs found;
    m_contexts.clear();
    m_names.clear();
    std::vector<FoundMonitor> monitors;
    // Each monitor lands at its reported index, and the vector grows to fit it; enumeration
    // failures are ignored here.
    const int entries = enumerateMonitors(
        m_display,
        [&](int index, const FoundMonitor& monitor) {
            monitors.resize(size_t(index) + 1);
            monitors[size_t(index)] = monitor;
        },
        [](const DisplayDevice&, const std::exception&) {});
    // The count returned then fixes the final size, trimming or padding the vector.
    monitors.resize(size_t(entries));
    for (const FoundMonitor& monitor : monitors) {
        // The adapter is taken from the first monitor whose adapter has a name.
        if (found.adapter.DeviceName.empty())
            found.adapter = monitor.adapter;
        found.monitors.push_back(monitor.monitor);
        // With a repeated name, the later context replaces the earlier one in the map, while
        // m_names lists the name twice.
        m_contexts[monitor.monitor.DeviceName] = monitor.dc;
        m_names.push_back(monitor.monitor.DeviceName);
    }
    // When no monitor supplied an adapter, the display's device 0 is used, if it has one.
    if (found.adapter.DeviceName.empty())
        if (const auto adapter = m_display.EnumDisplayDevices(0))
            found.adapter = *adapter;
    return found;
}

std::shared_ptr<DeviceContext> RampBroker::context(const std::string& output, BrokerRefusal& refusal)
{
    // Over-long names are refused before any lookup, so they never trigger a new enumeration.
    if (output.size() > kLongestOutputName) {
        refusal = {bus::kBrokerNoSuchOutput,
                   "An output name is at most " + std::to_string(kLongestOutputName) +
                       " bytes long; this one has " + std::to_string(output.size()) + "."};
        return nullptr;
    }
    // Outputs come and go: a name not found is looked for once more among the outputs of now.
    if (!m_contexts.contains(output))
        outputs();
    const auto found = m_contexts.find(output);
    if (found == m_contexts.end()) {
        std::string names;
        for (const std::string& name : m_names)
            names += (names.empty() ? "" : ", ") + ("\"" + name + "\"");
        refusal = {bus::kBrokerNoSuchOutput, "There is no output \"" + output + "\"; the outputs are: " +
                                                 (names.empty() ? std::string("none") : names) + "."};
        return nullptr;
    }
    // A name found with a null context sets the refusal and returns null, and callers test only
    // the returned pointer.
    if (!found->second)
        refusal = {bus::kBrokerOutputUnavailable, "The output \"" + output + "\" cannot be used."};
    return found->second;
}

namespace {

BrokerRefusal failedCall(const std::string& output, int error, const char* doing)
{
    // EBUSY and ENODEV get their own explanations; any other errno is reported by number, e.g. 5
    // while setting gives "could not be set (error 5)".
    if (error == EBUSY)
        return {
            bus::kBrokerOutputUnavailable,
            "The compositor refuses Rampwarden a gamma control of the output \"" + output +
                "\": another program (such as gammastep or wlsunset) holds it, or the output cannot take a "
                "gamma ramp."};
    if (error == ENODEV)
        return {bus::kBrokerNoSuchOutput, "The output \"" + output + "\" has gone."};
    return {bus::kBrokerOutputUnavailable, std::string("The ramp of the output \"") + output +
                                               "\" could not be " + doing + " (error " +
                                               std::to_string(error) + ")."};
}

} // namespace

std::optional<tramparray> RampBroker::get(const std::string& output, BrokerRefusal& refusal)
{
    const auto dc = context(output, refusal);
    if (!dc)
        return std::nullopt;
    // The ramp is zeroed before the read fills it.
    tramparray ramp{};
    if (!dc->GetDeviceGammaRamp(ramp)) {
        refusal = failedCall(output, dc->lastError(), "read");
        return std::nullopt;
    }
    return ramp;
}

bool RampBroker::set(const std::string& output, std::span<const uint16_t> words, BrokerRefusal& refusal)
{
    // The size is checked before the context lookup, so a malformed ramp never causes a new
    // enumeration.
    if (words.size() != size_t(kRampWords)) {
        refusal = {bus::kBrokerBadRamp, "A gamma ramp has " + std::to_string(kRampWords) +
                                            " values (256 red, 256 green, 256 blue); this one has " +
                                            std::to_string(words.size()) + "."};
        return false;
    }
    const auto dc = context(output, refusal);
    if (!dc)
        return false;
    tramparray ramp{};
    // The words are copied in order, red then green then blue, into the fixed-size ramp.
    std::copy(words.begin(), words.end(), ramp.begin());
    if (!dc->SetDeviceGammaRamp(ramp)) {
        refusal = failedCall(output, dc->lastError(), "set");
        return false;
    }
    return true;
}

} // namespace rampello

namespace rampello {

std::string RampBroker::outputAt(int x, int y)
{
    const std::optional<DisplayDevice> shown = m_display.MonitorAt(x, y);
    // An empty name means no monitor shows that point.
    return shown ? shown->DeviceName : std::string();
}

bool RampBroker::outputsChanged()
{
    const std::optional<unsigned long> layout = m_display.layoutVersion();
    // Both versions are optionals: two empty ones count as equal, and a change from empty to a
    // value counts as a change.
    if (layout == m_announced)
        return false;
    m_announced = layout;
    return true;
}

} // namespace rampello
