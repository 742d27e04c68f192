/*
 * Simulates display adapters, monitors and their gamma ramps from files in one folder, reading
 * them again on demand so that changes made by other processes are seen. readLayout parses
 * displays.txt into adapters and their monitors. SimulatedDisplayGamma keeps the layout from its
 * latest index-0 adapter enumeration, and monitor lookup and CreateDC search that stored copy, so
 * an enumeration from index 0 must come first. Each device context reads and writes its monitor's
 * "<id>.ramp" file and records an errno-style code.
 */
#include "SimulatedDisplayGamma.h"

#include "TextFile.h"
#include "TextRules.h"

#include <cerrno>
#include <vector>

namespace rampello {
namespace {

constexpr char kLayoutFile[] = "displays.txt";

// The four fault flags come from the optional fifth field of a monitor line.
struct SimulatedMonitor
{
    DisplayDevice device;
    std::string id;
    bool noContext = false;
    bool throwOnContext = false;
    bool failRead = false;
    bool failWrite = false;
};

struct SimulatedAdapter
{
    DisplayDevice device;
    std::vector<SimulatedMonitor> monitors;
};

struct Layout
{
    std::vector<SimulatedAdapter> adapters;
    int monitorCount = -1; // -1: count them
};

// Base 0 lets stoul accept "0x10" as hex and "010" as octal as well as decimal. It also parses the
// "monitors" count.
uint32_t parseFlags(const std::string& text, const std::string& where)
{
    try {
        const unsigned long value = std::stoul(text, nullptr, 0);
        return static_cast<uint32_t>(value);
    } catch (const std::exception&) {
        throw FileError(where + ": \"" + text + "\" is not a number");
    }
}

// A missing displays.txt yields no adapters and a count of −1, so the monitor count is then
// computed, and comes to 0.
Layout readLayout(const std::string& folder)
{
    const std::string path = folder + "/" + kLayoutFile;
    Layout layout;
    if (!fileExists(path))
        return layout;
    int lineNumber = 0;
    for (const std::string& line : readTextLines(path)) {
        ++lineNumber;
        const std::string where = path + " line " + std::to_string(lineNumber);
        if (trim(line).empty() || trim(line).starts_with('#'))
            continue;
        const auto fields = SplitString(line, "\t", "", true);
        const std::string& kind = fields[0];
        // Several "monitors" lines are allowed, and the last one wins.
        if (kind == "monitors" && fields.size() >= 2) {
            layout.monitorCount = int(parseFlags(fields[1], where));
        } else if (kind == "adapter" && fields.size() >= 4) {
            layout.adapters.push_back({{fields[1], fields[3], parseFlags(fields[2], where)}, {}});
        } else if (kind == "monitor" && fields.size() >= 4) {
            if (layout.adapters.empty())
                throw FileError(where + ": a monitor before any adapter");
            SimulatedAdapter& adapter = layout.adapters.back();
            SimulatedMonitor monitor;
            monitor.id = fields[1];
            // The index is taken before the push, so the second monitor under adapter "A" is named
            // "A\Monitor1".
            monitor.device.DeviceName =
                adapter.device.DeviceName + "\\Monitor" + std::to_string(adapter.monitors.size());
            monitor.device.DeviceString = fields[3];
            monitor.device.StateFlags = parseFlags(fields[2], where);
            if (fields.size() >= 5) {
                // Empty entries, as in "read,,write", are skipped rather than rejected.
                for (const std::string& fault : SplitString(fields[4], ",", "", true)) {
                    if (fault == "nocontext")
                        monitor.noContext = true;
                    else if (fault == "throw")
                        monitor.throwOnContext = true;
                    else if (fault == "read")
                        monitor.failRead = true;
                    else if (fault == "write")
                        monitor.failWrite = true;
                    else if (!fault.empty())
                        throw FileError(where + ": unknown fault \"" + fault + "\"");
                }
            }
            adapter.monitors.push_back(std::move(monitor));
        } else {
            throw FileError(where + ": not an adapter, monitor or monitors line");
        }
    }
    return layout;
}

// Sets the last-error code on every call, clearing it to 0 on success, so lastError describes only
// the latest call.
class SimulatedDeviceContext final : public DeviceContext
{
public:
    SimulatedDeviceContext(std::string rampPath, bool failRead, bool failWrite)
        : m_rampPath(std::move(rampPath)), m_failRead(failRead), m_failWrite(failWrite)
    {
    }

    bool GetDeviceGammaRamp(tramparray& ramp) override
    {
        if (m_failRead)
            return fail(EIO);
        // A monitor whose ramp was never written reads as the identity ramp and counts as a
        // success.
        if (!fileExists(m_rampPath)) {
            ramp = identityRamp();
            return succeed();
        }
        try {
            ramp = readSimulatedRamp(m_rampPath);
        } catch (const FileError&) {
            return fail(EIO);
        }
        return succeed();
    }

    bool SetDeviceGammaRamp(const tramparray& ramp) override
    {
        if (m_failWrite)
            return fail(EIO);
        try {
            writeSimulatedRamp(m_rampPath, ramp);
        } catch (const FileError&) {
            return fail(EIO);
        }
        return succeed();
    }

    int lastError() const override { return m_lastError; }

private:
    bool fail(int error)
    {
        m_lastError = error;
        return false;
    }
    bool succeed()
    {
        m_lastError = 0;
        return true;
    }

    std::string m_rampPath;
    bool m_failRead;
    bool m_failWrite;
    int m_lastError = 0;
};

class SimulatedDisplayGamma final : public DisplayGamma
{
public:
    explicit SimulatedDisplayGamma(std::string folder) : m_folder(std::move(folder)) {}

    std::optional<DisplayDevice> EnumDisplayDevices(int index) override
    {
        // The layout is reloaded only at index 0, so higher indices read the layout fetched then,
        // even if the file has changed since.
        if (index == 0)
            m_layout = readLayout(m_folder); // each enumeration sees the folder as it is now
        if (index < 0 || size_t(index) >= m_layout.adapters.size())
            return std::nullopt;
        return m_layout.adapters[size_t(index)].device;
    }

    std::optional<DisplayDevice> EnumDisplayDevices(const std::string& adapterName, int index) override
    {
        // Before any index-0 enumeration the stored layout is empty, so this returns nothing.
        const SimulatedAdapter* adapter = findAdapter(adapterName);
        if (!adapter || index < 0 || size_t(index) >= adapter->monitors.size())
            return std::nullopt;
        return adapter->monitors[size_t(index)].device;
    }

    std::shared_ptr<DeviceContext> CreateDC(const DisplayDevice& adapter,
                                            const DisplayDevice& monitor) override
    {
        // The monitor is matched by DeviceName within its adapter's monitors.
        const SimulatedAdapter* owner = findAdapter(adapter.DeviceName);
        if (!owner)
            return nullptr;
        for (const SimulatedMonitor& candidate : owner->monitors) {
            if (candidate.device.DeviceName != monitor.DeviceName)
                continue;
            // A "throw" fault takes precedence over "nocontext" when a monitor has both.
            if (candidate.throwOnContext)
                throw std::runtime_error("the simulated display \"" + candidate.id + "\" is broken");
            if (candidate.noContext)
                return nullptr;
            // Two monitors with the same id share one ramp file.
            return std::make_shared<SimulatedDeviceContext>(m_folder + "/" + candidate.id + ".ramp",
                                                            candidate.failRead, candidate.failWrite);
        }
        return nullptr;
    }

    int MonitorCount() override
    {
        // The layout is read afresh here and not stored, so the enumeration state is unaffected.
        const Layout layout = readLayout(m_folder);
        // A "monitors 0" line gives 0 even when active monitors are listed.
        if (layout.monitorCount >= 0)
            return layout.monitorCount;
        int count = 0;
        // A monitor counts only when it and its adapter are both attached to the desktop and
        // neither is mirroring.
        for (const SimulatedAdapter& adapter : layout.adapters) {
            if ((adapter.device.StateFlags & DisplayState::AttachedToDesktop) == 0 ||
                (adapter.device.StateFlags & DisplayState::MirroringDriver) != 0)
                continue;
            for (const SimulatedMonitor& monitor : adapter.monitors)
                if ((monitor.device.StateFlags & DisplayState::AttachedToDesktop) != 0 &&
                    (monitor.device.StateFlags & DisplayState::MirroringDriver) == 0)
                    ++count;
        }
        return count;
    }

private:
    // The pointer refers into m_layout and is valid only until the next index-0 enumeration
    // replaces it.
    const SimulatedAdapter* findAdapter(const std::string& name) const
    {
        for (const SimulatedAdapter& adapter : m_layout.adapters)
            if (adapter.device.DeviceName == name)
                return &adapter;
        return nullptr;
    }

    std::string m_folder;
    Layout m_layout;
};

} // namespace

std::unique_ptr<DisplayGamma> openSimulatedDisplayGamma(const std::string& folder)
{
    return std::make_unique<SimulatedDisplayGamma>(folder);
}

tramparray readSimulatedRamp(const std::string& path)
{
    const auto lines = readTextLines(path);
    tramparray ramp{};
    // Lines may come in any order. A repeated point overwrites the earlier values, and each point
    // must appear at least once.
    std::vector<bool> seen(kRampPoints, false);
    for (const std::string& line : lines) {
        if (trim(line).empty())
            continue;
        // Spaces are removed before splitting, so only the TABs separate the point and its three
        // values.
        const auto fields = SplitString(deleteSpaces(line), "\t", "", true);
        const auto point = fields.size() == 4 ? parseInteger(fields[0]) : std::nullopt;
        // A line without exactly four fields has no point and is rejected, as is a point outside
        // 0..255.
        if (!point || *point < 0 || *point >= kRampPoints)
            throw FileError("\"" + path + "\": bad ramp line \"" + line + "\"");
        for (int channel = 0; channel < 3; ++channel) {
            const auto value = parseInteger(fields[size_t(channel) + 1]);
            if (!value || *value < 0 || *value > 65535)
                throw FileError("\"" + path + "\": bad ramp value in \"" + line + "\"");
            rampValue(ramp, Channel(channel), *point) = uint16_t(*value);
        }
        seen[size_t(*point)] = true;
    }
    for (int point = 0; point < kRampPoints; ++point)
        if (!seen[size_t(point)])
            throw FileError("\"" + path + "\": point " + std::to_string(point) + " is missing");
    return ramp;
}

void writeSimulatedRamp(const std::string& path, const tramparray& ramp)
{
    std::string text;
    // The longest line is 3 digits plus three times a TAB and 5 digits plus a newline, which is 22
    // characters, so 24 per point is enough.
    text.reserve(kRampPoints * 24);
    for (int point = 0; point < kRampPoints; ++point) {
        text += std::to_string(point);
        for (int channel = 0; channel < 3; ++channel)
            text += '\t' + std::to_string(rampValue(ramp, Channel(channel), point));
        text += '\n';
    }
    // Points are written in order 0..255, matching what readSimulatedRamp requires.
    writeFileAtomically(path, text);
}

} // namespace rampello
