#pragma once
// Simulated displays kept as plain files in one folder, so that several processes share one set
// of virtual displays. Tests use it for what a real X server cannot show.
//
// The folder holds "displays.txt", one device per line, fields separated by TABs; empty lines
// and lines starting with '#' are ignored:
//
//   adapter   <DeviceName>  <StateFlags>  <DeviceString>
//   monitor   <id>          <StateFlags>  <DeviceString>  [<faults>]
//   monitors  <count>
//
// A monitor belongs to the adapter above it; its DeviceName is the adapter's DeviceName followed
// by "\Monitor" and its 0-based place under that adapter. StateFlags are decimal or 0x-hex (see
// DisplayState). Faults, comma-separated: "nocontext" (no device context can be created),
// "throw" (creating the context throws), "read" (reading the ramp fails), "write" (writing fails).
// "monitors" sets the platform's monitor count; without it, the count is the number of active,
// non-mirroring monitors on attached, non-mirroring adapters.
//
// The ramp of monitor <id> is "<id>.ramp": 256 lines "point TAB red TAB green TAB blue". A
// missing ramp file is the identity ramp. Writes replace the file atomically.

#include "DisplayGamma.h"

#include <memory>
#include <string>

namespace rampello {

std::unique_ptr<DisplayGamma> openSimulatedDisplayGamma(const std::string& folder);

// Reading and writing a simulated monitor's ramp file directly, as a test does behind the
// programs' backs. readSimulatedRamp throws FileError on a missing or malformed file.
tramparray readSimulatedRamp(const std::string& path);
void writeSimulatedRamp(const std::string& path, const tramparray& ramp);

} // namespace rampello
