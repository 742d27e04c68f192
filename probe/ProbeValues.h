#pragma once
// The arithmetic and the number formats of the pixel probe: a screen colour passed through the
// gamma ramp, and the texts the probe shows for it.

#include "Ramp.h"

#include <array>
#include <cstdint>
#include <string>

namespace rampello::probe {

using Rgb = std::array<uint8_t, 3>; // red, green, blue

// How the values are shown. Hex wins when both modes are on.
enum class ValueFormat
{
    Plain,
    Hex,
    Fraction,
};
ValueFormat valueFormat(bool hexMode, bool fractionMode);

// The 8-bit value a 16-bit ramp entry sends to the monitor: entry / 256 taken to the nearest
// integer (ties to even), at most 255.
uint8_t lutValue(uint16_t entry);

// One sampling: the screen colour, the ramp entries it selects and the values they send.
struct ProbeReading
{
    Rgb screen{};
    std::array<uint16_t, 3> entry{};
    Rgb lut{};
};
ProbeReading probeReading(const Rgb& screen, const tramparray& ramp);

// A value 0..255 as a fraction of 255: rounded to two significant digits, then written with
// exactly three decimals and `decimalSeparator` ("0.047" for 12).
std::string fractionText(uint8_t value, const std::string& decimalSeparator);
// The screen column: "128", "80" or "0.500".
std::string screenText(uint8_t value, ValueFormat format, const std::string& decimalSeparator);
// The LUT column: "128 (32896)", "80 (8080)" or "0.500 (32896)".
std::string lutText(uint8_t value, uint16_t entry, ValueFormat format, const std::string& decimalSeparator);
// Six upper-case hexadecimal digits, red first: "80FF00".
std::string rrggbb(const Rgb& colour);

} // namespace rampello::probe
