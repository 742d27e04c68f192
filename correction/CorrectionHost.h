#pragma once
// The main window's side of a correction window: the calls the tool makes back, handed to it
// when it opens (CorrectionToolFactory).

#include "Ramp.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace rampello {

// What a correction window needs of the main window.
struct CorrectionHost
{
    // The main table's cells as integers (red 0..255, green, blue); throws std::runtime_error
    // at a cell that is not an integer.
    std::function<std::array<int32_t, kRampWords>()> tableValues;
    // The main table shows monitor `Mon`.
    std::function<bool(int Mon)> showsMonitor;
    // The committed ramp goes into the main table, whose graphs follow.
    std::function<void(int Mon, const tramparray& ramp)> writeTable;
    // The window has closed: the main window releases its button and reloads the monitor.
    std::function<void(int Mon)> closed;
    // Appends a line to the error log.
    std::function<void(const std::string& text)> log;
    // Shows the settings dialog on a page (0-based); empty when there is no settings dialog.
    std::function<void(int page)> openSettingsPage;
};

} // namespace rampello
