// Pixlupe's command line.

#include "ProbeCommandLine.h"
#include "RowName.h"

#include <gtest/gtest.h>

namespace rampello::probe {
namespace {

using test::PrintTo;

struct CommandLineRow
{
    const char* name;
    std::vector<std::string> parameters;
    std::optional<WindowPosition> position;
};

class CommandLine : public testing::TestWithParam<CommandLineRow>
{
};

TEST_P(CommandLine, PlacesTheWindow)
{
    // The comparison goes through std::optional's equality, so a row expecting nullopt fails if
    // any position comes back, and a row expecting a position fails on nullopt.
    EXPECT_EQ(parseProbeCommandLine(GetParam().parameters), GetParam().position);
}

// Only an empty list gives nullopt: unknown options alone still give {0, 0}. An axis that is never
// set, or whose number cannot be read ("1O0", "1.5", a value too large for the position), or that
// has no number after it, stays 0 while the other axis keeps its value. "-x100" is not read as -x,
// and with "-x 1 -x 2" the second -x gives x = 2 while y stays 0.
INSTANTIATE_TEST_SUITE_P(
    Rows, CommandLine,
    testing::Values(
        CommandLineRow{"none_opens_centred", {}, std::nullopt},
        CommandLineRow{"pipette_lower_case", {"-x", "100", "-y", "200"}, WindowPosition{100, 200}},
        CommandLineRow{"upper_case", {"-X", "100", "-Y", "200"}, WindowPosition{100, 200}},
        CommandLineRow{"only_y_leaves_x_at_0", {"-y", "50"}, WindowPosition{0, 50}},
        CommandLineRow{"any_option_beginning_with_y", {"-Yoffset", "50"}, WindowPosition{0, 50}},
        CommandLineRow{"parameters_are_trimmed", {" -x ", " 30 ", "\t-y", "40\t"}, WindowPosition{30, 40}},
        CommandLineRow{"negative_positions", {"-x", "-1280", "-y", "-5"}, WindowPosition{-1280, -5}},
        CommandLineRow{"unreadable_number_is_0", {"-x", "1O0", "-y", "200"}, WindowPosition{0, 200}},
        CommandLineRow{"fraction_is_unreadable", {"-x", "1.5", "-y", "7"}, WindowPosition{0, 7}},
        CommandLineRow{
            "number_too_large_is_unreadable", {"-x", "99999999999", "-y", "7"}, WindowPosition{0, 7}},
        CommandLineRow{"missing_number_is_0", {"-y", "9", "-x"}, WindowPosition{0, 9}},
        CommandLineRow{"option_glued_to_number_is_not_x", {"-x100", "-y", "9"}, WindowPosition{0, 9}},
        CommandLineRow{"later_option_wins", {"-x", "1", "-x", "2"}, WindowPosition{2, 0}},
        CommandLineRow{"other_parameters_ignored", {"--help", "foo"}, WindowPosition{0, 0}}),
    test::RowName());

} // namespace
} // namespace rampello::probe
