#pragma once
// "Pixlupe.ini": the probe's settings, kept in its program folder.

#include "MagnifierGeometry.h"

#include <string>

namespace rampello::probe {

inline constexpr char kSettingsFileName[] = "Pixlupe.ini";

struct PixlupeSettings
{
    bool onTop = false;         // [GENERAL] onTop: the always-on-top pin pressed
    bool HexMode = false;       // [GENERAL] HexMode
    bool DecMode = false;       // [GENERAL] DecMode: fraction mode
    bool ShowMag = false;       // [MAGNIFIER] ShowMag: the magnifier shown
    double Zoom = kDefaultZoom; // [MAGNIFIER] Zoom
    bool SlowMouse = true;      // [MAGNIFIER] SlowMouse: slow pointer while the magnifier is shown
    bool operator==(const PixlupeSettings&) const = default;
};

// The settings in `path`; defaults for a missing or unreadable file and for missing or
// unreadable keys. Floats use `decimalSeparator`.
PixlupeSettings readPixlupeSettings(const std::string& path, const std::string& decimalSeparator);

// Writes every key into `path`, keeping the file's other lines, and replaces the file atomically.
// Throws IniWriteError ("Unable to write to <path>"); the previous file is then left whole.
void writePixlupeSettings(const std::string& path, const std::string& decimalSeparator,
                          const PixlupeSettings& settings);

} // namespace rampello::probe
