#pragma once
// The autoload and overseer options of section "LOADER". The settings dialog and the hidden
// loader read them with different defaults.

#include <cstdint>

namespace rampello {

struct LoaderOptions
{
    bool IsDelay;             // wait before loading at log-on
    int32_t Delay;            // that wait in seconds
    bool Rampwarden;          // start Rampwarden after loading
    bool RampwardenForceLoad; // Rampwarden reloads cyclically without checking
    bool Differences;         // Rampwarden records LUT differences
    int32_t TimerLoad;        // Rampwarden's check interval in seconds

    bool operator==(const LoaderOptions&) const = default;
};

// Defaults of the full read (the settings dialog's start values).
constexpr LoaderOptions kDialogLoaderDefaults{false, 60, false, false, false, 1};
// Defaults of the hidden loader's read.
constexpr LoaderOptions kLoaderModeDefaults{true, 10, false, false, false, 1};

} // namespace rampello
