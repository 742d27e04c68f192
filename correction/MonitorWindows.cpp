/*
 * Keeps one set of slots for each monitor index, growing on demand, and reads them back as plain
 * widget pointers, leaving out slots whose windows are gone.
 */
#include "correction/MonitorWindows.h"

namespace rampello {

MonitorWindowSlots& MonitorWindows::operator[](int monitor)
{
    // Growing may move the slots, so a reference from an earlier call must not be kept across this
    // one.
    if (monitor >= int(m_slots.size()))
        m_slots.resize(size_t(monitor) + 1);
    return m_slots[size_t(monitor)];
}

QWidget* MonitorWindows::correctionWindow(int monitor) const
{
    // An index never used, or a negative one, gives null without creating slots.
    return monitor >= 0 && monitor < int(m_slots.size()) ? m_slots[size_t(monitor)].Form.data() : nullptr;
}

std::vector<QWidget*> MonitorWindows::openWindows(int monitor) const
{
    std::vector<QWidget*> open;
    if (monitor < 0 || monitor >= int(m_slots.size()))
        return open;
    const MonitorWindowSlots& monitorSlots = m_slots[size_t(monitor)];
    const auto add = [&open](const QPointer<QWidget>& window) {
        if (window)
            open.push_back(window.data());
    };
    for (const auto& window : monitorSlots.TestTables)
        add(window);
    for (const auto& window : monitorSlots.TestImages)
        add(window);
    add(monitorSlots.FormCMM);
    add(monitorSlots.Form);
    return open;
}

} // namespace rampello
