// The probe's arithmetic and number formats.

#include "ProbeValues.h"
#include "RowName.h"

#include <gtest/gtest.h>

namespace rampello::probe {
namespace {

using test::RowName;

TEST(LutValue, IsTheEntryOver256RoundedTiesToEvenAndLimitedTo255)
{
    EXPECT_EQ(lutValue(0), 0);
    EXPECT_EQ(lutValue(127), 0);
    EXPECT_EQ(lutValue(128), 0); // 0.5: tie to the even 0
    EXPECT_EQ(lutValue(129), 1);
    EXPECT_EQ(lutValue(384), 2); // 1.5: tie to the even 2
    EXPECT_EQ(lutValue(32768), 128);
    EXPECT_EQ(lutValue(65407), 255);
    EXPECT_EQ(lutValue(65535), 255); // 255.996 would be 256
    // Each exact multiple v * 256 comes back as v, so every 8-bit value survives the trip through
    // a 16-bit entry.
    for (int v = 0; v < 256; ++v)
        EXPECT_EQ(lutValue(uint16_t(v * 256)), v);
}

TEST(ProbeReading, LinearLutShowsTheScreenValueAndItsEntry)
{
    // As the loop below shows, the identity ramp holds v * 256 for value v in each channel, so the
    // LUT value equals the screen value.
    const tramparray ramp = identityRamp();
    for (int v = 0; v < 256; ++v) {
        // Blue takes v / 2 so that all three channels differ; the entries of red and green are
        // checked, and lut == screen compares all three.
        const auto reading = probeReading({uint8_t(v), uint8_t(255 - v), uint8_t(v / 2)}, ramp);
        EXPECT_EQ(reading.lut, reading.screen);
        EXPECT_EQ(reading.entry[0], v * 256);
        EXPECT_EQ(reading.entry[1], (255 - v) * 256);
    }
}

TEST(ProbeReading, EachChannelFollowsItsOwnCurve)
{
    tramparray ramp = identityRamp();
    // A green entry of i * 128 halves the channel: screen 200 reads entry 25600, and 25600 / 256
    // gives 100.
    for (int i = 0; i < kRampPoints; ++i)
        rampValue(ramp, Channel::Green, i) = uint16_t(i * 128); // green at half
    // Only blue entry 10 is raised, so screen blue 10 reads 65535, which lutValue caps at 255.
    rampValue(ramp, Channel::Blue, 10) = 65535;
    const auto reading = probeReading({200, 200, 10}, ramp);
    EXPECT_EQ(reading.lut, (Rgb{200, 100, 255}));
    EXPECT_EQ(reading.entry, (std::array<uint16_t, 3>{51200, 25600, 65535}));
}

TEST(ProbeReading, WhiteMappedToHalfShowsHashOf808080)
{
    tramparray ramp = identityRamp();
    // Channels are stored one after another, kRampPoints entries each, so index c * kRampPoints +
    // 255 is channel c's entry for screen value 255; 32768 / 256 = 128, which is hex 80.
    for (int c = 0; c < 3; ++c)
        ramp[size_t(c * kRampPoints + 255)] = 32768;
    const auto reading = probeReading({255, 255, 255}, ramp);
    EXPECT_EQ(reading.lut, (Rgb{128, 128, 128}));
    EXPECT_EQ(rrggbb(reading.lut), "808080");
    // Each channel is written as two upper-case hex digits padded with zeros.
    EXPECT_EQ(rrggbb({0x0A, 0xFF, 0xC3}), "0AFFC3");
}

using test::PrintTo;

// One screen value and its ramp entry, the format and decimal separator to show them with, and the
// expected texts of the screen column and the LUT column.
struct FormatRow
{
    const char* name;
    uint8_t value;
    uint16_t entry;
    ValueFormat format;
    const char* separator;
    const char* screen;
    const char* lut;
};

class Formats : public testing::TestWithParam<FormatRow>
{
};

TEST_P(Formats, ShowTheColumnsAsWritten)
{
    const FormatRow& row = GetParam();
    // The LUT column is the value in the chosen format followed by the entry in parentheses: four
    // hex digits in Hex mode, decimal otherwise.
    EXPECT_EQ(screenText(row.value, row.format, row.separator), row.screen);
    EXPECT_EQ(lutText(row.value, row.entry, row.format, row.separator), row.lut);
}

// The rows show Fraction as value / 255 rounded to two significant digits and then printed with
// three decimals. 48 / 255 = 0.188 becomes 0.19 and shows as "0.190", 1 / 255 = 0.0039 shows as
// "0.004", and 254 / 255 = 0.996 becomes 1.0 and shows as "1.000". The separator replaces the
// decimal point.
INSTANTIATE_TEST_SUITE_P(
    Rows, Formats,
    testing::Values(
        FormatRow{"plain", 128, 32896, ValueFormat::Plain, ".", "128", "128 (32896)"},
        FormatRow{"hex", 128, 0x8080, ValueFormat::Hex, ".", "80", "80 (8080)"},
        FormatRow{"hex_pads_with_zeros", 5, 0x0501, ValueFormat::Hex, ".", "05", "05 (0501)"},
        FormatRow{"fraction_half", 128, 32896, ValueFormat::Fraction, ".", "0.500", "0.500 (32896)"},
        FormatRow{"fraction_two_significant_digits", 12, 3072, ValueFormat::Fraction, ".", "0.047",
                  "0.047 (3072)"},
        FormatRow{"fraction_locale_comma", 12, 3072, ValueFormat::Fraction, ",", "0,047", "0,047 (3072)"},
        FormatRow{"fraction_rounds_before_three_decimals", 48, 12336, ValueFormat::Fraction, ".", "0.190",
                  "0.190 (12336)"},
        FormatRow{"fraction_smallest", 1, 256, ValueFormat::Fraction, ".", "0.004", "0.004 (256)"},
        FormatRow{"fraction_zero", 0, 0, ValueFormat::Fraction, ".", "0.000", "0.000 (0)"},
        FormatRow{"fraction_near_one_rounds_to_one", 254, 65024, ValueFormat::Fraction, ".", "1.000",
                  "1.000 (65024)"},
        FormatRow{"entry_65535_plain", 255, 65535, ValueFormat::Plain, ".", "255", "255 (65535)"},
        FormatRow{"entry_65535_hex", 255, 65535, ValueFormat::Hex, ".", "FF", "FF (FFFF)"},
        FormatRow{"entry_65535_fraction", 255, 65535, ValueFormat::Fraction, ".", "1.000", "1.000 (65535)"}),
    RowName());

TEST(ValueFormat, HexWinsWhenBothModesAreOn)
{
    // The first argument asks for Hex and the second for Fraction; Plain is the result only when
    // both are off.
    EXPECT_EQ(valueFormat(false, false), ValueFormat::Plain);
    EXPECT_EQ(valueFormat(true, false), ValueFormat::Hex);
    EXPECT_EQ(valueFormat(false, true), ValueFormat::Fraction);
    EXPECT_EQ(valueFormat(true, true), ValueFormat::Hex);
}

} // namespace
} // namespace rampello::probe
