/*
 * Checks how LutTableText::takeOver reads a 256-point table of text cells into a 16-bit LUT and
 * its brightness curve. Each case starts from a table that shows the identity ramp (point × 256),
 * with a few cells typed over. The LUT starts filled with 7, so any entry takeOver never wrote can
 * be recognised. The cells are walked point by point, and red, green, blue within each point.
 * Integers are stored modulo 65536 and blanks around them are allowed. The first cell that is not
 * an integer ends the walk, and the writes made before it stay.
 */
#include "LutTableText.h"

#include "RowName.h"

#include <gtest/gtest.h>

#include <map>

namespace rampello {
namespace {

// A table that shows the identity ramp, with some cells typed over.
struct TableCase
{
    const char* name;
    // Cells keyed by point and channel that replace the identity text; every other cell reads
    // point × 256.
    std::map<std::pair<int, Channel>, QString> typed;
    bool takenOver;
    // Points whose red, green and blue the LUT holds afterwards (unlisted points: as before).
    std::map<int, std::array<int, 3>> expected;

    // Lets gtest print a failing row by its name.
    friend std::ostream& operator<<(std::ostream& out, const TableCase& row) { return out << row.name; }
};

class TakeOver : public testing::TestWithParam<TableCase>
{
};

TEST_P(TakeOver, StoresIntegersAsLow16BitsUpToTheFirstCellThatIsNoInteger)
{
    const TableCase& row = GetParam();
    const auto cell = [&](int point, Channel channel) {
        const auto typed = row.typed.find({point, channel});
        return typed != row.typed.end() ? typed->second : QString::number(point * 256);
    };
    tramparray ramp{};
    // 7 marks entries takeOver leaves alone. In text_stops_with_earlier_cells_taken, point 9 gets
    // red 2304 (9 × 256). Its green "abc" then ends the walk, so its green and blue keep 7, and
    // point 10 stays all 7.
    ramp.fill(7);
    tramparrayX brightness{};

    EXPECT_EQ(LutTableText::takeOver(cell, ramp, brightness), row.takenOver);
    for (const auto& [point, values] : row.expected) {
        EXPECT_EQ(rampValue(ramp, Channel::Red, point), values[0]) << "point " << point;
        EXPECT_EQ(rampValue(ramp, Channel::Green, point), values[1]) << "point " << point;
        EXPECT_EQ(rampValue(ramp, Channel::Blue, point), values[2]) << "point " << point;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, TakeOver,
    testing::Values(
        TableCase{"identity_table", {}, true, {{0, {0, 0, 0}}, {255, {65280, 65280, 65280}}}},
        TableCase{"value_65536_keeps_low_bits", {{{3, Channel::Green}, "65536"}}, true, {{3, {768, 0, 768}}}},
        TableCase{"minus_one_is_65535", {{{4, Channel::Blue}, "-1"}}, true, {{4, {1024, 1024, 65535}}}},
        TableCase{"blanks_around_a_number", {{{5, Channel::Red}, " 12 "}}, true, {{5, {12, 1280, 1280}}}},
        TableCase{"text_stops_with_earlier_cells_taken",
                  {{{0, Channel::Red}, "100"}, {{9, Channel::Green}, "abc"}},
                  false,
                  {{0, {100, 0, 0}}, {8, {2048, 2048, 2048}}, {9, {2304, 7, 7}}, {10, {7, 7, 7}}}},
        TableCase{"decimal_comma_is_no_integer",
                  {{{1, Channel::Red}, "1,5"}},
                  false,
                  {{0, {0, 0, 0}}, {1, {7, 7, 7}}}},
        TableCase{"empty_cell_is_no_integer", {{{0, Channel::Blue}, ""}}, false, {{0, {0, 0, 7}}}}),
    test::RowName());

TEST(TakeOver, RecomputesTheBrightnessOfEachPointWithTheFixedWeights)
{
    const auto cell = [](int point, Channel channel) {
        // Red reaches only 25500 at point 255, so every cell is a 16-bit integer and takeOver
        // returns true before the brightness is compared.
        return QString::number(channel == Channel::Red     ? point * 100
                               : channel == Channel::Green ? point * 50
                                                           : 9);
    };
    tramparray ramp{};
    tramparrayX brightness{};
    ASSERT_TRUE(LutTableText::takeOver(cell, ramp, brightness));
    EXPECT_EQ(brightness, brightnessCurve(ramp, kFixedBrightnessWeights));
}

} // namespace
} // namespace rampello
