/*
 * Turns a screen colour into what the gamma ramp sends and writes values as decimal, hexadecimal
 * or fractions of 255. probeReading indexes each channel's block of the ramp by the screen value
 * and rounds the 16-bit entry to 8 bits with lutValue. The text functions then pick their form
 * from a ValueFormat, which valueFormat derives from the two mode flags.
 */
#include "ProbeValues.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace rampello::probe {
namespace {

std::string hexDigits(unsigned value, int digits)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text(size_t(digits), '0');
    // Fills from the last digit back, four bits per digit; bits beyond the digit count are
    // dropped, so 0x1234 with 2 digits gives "34".
    for (int i = digits - 1; i >= 0; --i, value >>= 4)
        text[size_t(i)] = kDigits[value & 0xF];
    return text;
}

} // namespace

ValueFormat valueFormat(bool hexMode, bool fractionMode)
{
    if (hexMode)
        return ValueFormat::Hex;
    return fractionMode ? ValueFormat::Fraction : ValueFormat::Plain;
}

uint8_t lutValue(uint16_t entry)
{
    unsigned value = entry >> 8;
    const unsigned remainder = entry & 0xFFu;
    // Ties round to even: 0x8080 (32896) has remainder 128 and even 128, so it stays 128; 0x7F80
    // has odd 127 and becomes 128.
    if (remainder > 128 || (remainder == 128 && (value & 1u) != 0))
        ++value;
    // Only 0xFF81..0xFFFF reach 256 here, and they are capped to 255.
    return uint8_t(value > 255 ? 255 : value);
}

ProbeReading probeReading(const Rgb& screen, const tramparray& ramp)
{
    ProbeReading reading;
    reading.screen = screen;
    for (size_t c = 0; c < 3; ++c) {
        // The ramp holds the red, green and blue blocks one after another, kRampPoints entries
        // each; the screen value indexes its channel's block.
        reading.entry[c] = ramp[c * kRampPoints + screen[c]];
        reading.lut[c] = lutValue(reading.entry[c]);
    }
    return reading;
}

std::string fractionText(uint8_t value, const std::string& decimalSeparator)
{
    double fraction = value / 255.0;
    // Zero skips the scaling, where log10 would give minus infinity, and is written "0.000".
    if (fraction > 0) {
        // Two significant digits: scale the leading digit pair to the units, round, scale back.
        const double scale = std::pow(10.0, 1 - std::floor(std::log10(fraction)));
        fraction = std::round(fraction * scale) / scale;
    }
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, fraction, std::chars_format::fixed, 3);
    std::string text(buffer, result.ptr);
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, decimalSeparator);
    return text;
}

std::string screenText(uint8_t value, ValueFormat format, const std::string& decimalSeparator)
{
    switch (format) {
    case ValueFormat::Hex:
        return hexDigits(value, 2);
    case ValueFormat::Fraction:
        return fractionText(value, decimalSeparator);
    case ValueFormat::Plain:
        break;
    }
    return std::to_string(value);
}

std::string lutText(uint8_t value, uint16_t entry, ValueFormat format, const std::string& decimalSeparator)
{
    if (format == ValueFormat::Hex)
        return hexDigits(value, 2) + " (" + hexDigits(entry, 4) + ")";
    return screenText(value, format, decimalSeparator) + " (" + std::to_string(entry) + ")";
}

std::string rrggbb(const Rgb& colour)
{
    return hexDigits(colour[0], 2) + hexDigits(colour[1], 2) + hexDigits(colour[2], 2);
}

} // namespace rampello::probe
