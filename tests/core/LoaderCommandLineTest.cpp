/*
 * Checks parseLoaderCommandLine, which turns the loader's parameters into load requests, each
 * pairing a monitor number with an optional file, and reports whether the numbered form was used.
 * Each row flattens the parsed requests into (number, file) pairs and compares them and the flag
 * with the expected values.
 */
#include "LoaderCommandLine.h"

#include "RowName.h"

#include <gtest/gtest.h>

namespace rampello {
namespace {

using Requests = std::vector<std::pair<int, std::optional<std::string>>>;

struct CommandLineCase
{
    const char* name;
    std::vector<std::string> parameters;
    bool numbered;
    Requests requests;

    friend std::ostream& operator<<(std::ostream& out, const CommandLineCase& row) { return out << row.name; }
};

class LoaderCommandLines : public testing::TestWithParam<CommandLineCase>
{
};

TEST_P(LoaderCommandLines, ParseIntoLoadRequests)
{
    const LoaderCommandLine parsed = parseLoaderCommandLine(GetParam().parameters);
    EXPECT_EQ(parsed.numbered, GetParam().numbered);
    Requests requests;
    // Flattening to plain pairs lets each row spell its expected requests as an initializer list.
    for (const LoadRequest& request : parsed.requests)
        requests.emplace_back(request.monitorNumber, request.file);
    EXPECT_EQ(requests, GetParam().requests);
}

// Traced rows: positionally a file's place gives its number and "-" skips a slot, so a.crv3, -, "
// c.crv3 " gives monitors 1 and 3, with the spaces trimmed; -m123 takes at most two digits, giving
// 12; a -m followed directly by another -m gets nullopt, while one at the very end gets an empty
// file; only a lowercase -m selects the numbered form, and a file without a preceding -m is
// dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoaderCommandLines,
    testing::Values(
        CommandLineCase{"positional", {"a.crv3", "-", " c.crv3 "}, false, {{1, "a.crv3"}, {3, "c.crv3"}}},
        CommandLineCase{"numbered_pairs_in_any_order", {"-m2", "b", "-m1", "a"}, true, {{2, "b"}, {1, "a"}}},
        CommandLineCase{"first_parameter_is_trimmed", {"  -m1", "a"}, true, {{1, "a"}}},
        CommandLineCase{"capital_M_selects_the_positional_form", {"-M1", "a"}, false, {{1, "-M1"}, {2, "a"}}},
        CommandLineCase{"not_a_number_is_passed_over", {"-mx", "a", "-m1", "b"}, true, {{1, "b"}}},
        CommandLineCase{"zero_is_a_number", {"-m0", "a"}, true, {{0, "a"}}},
        CommandLineCase{"two_digits_at_most", {"-m123", "a"}, true, {{12, "a"}}},
        CommandLineCase{"last_parameter_gives_an_empty_file", {"-m1", "a", "-m2"}, true, {{1, "a"}, {2, ""}}},
        CommandLineCase{
            "next_monitor_parameter_loads_nothing", {"-m1", "-m2", "b"}, true, {{1, std::nullopt}, {2, "b"}}},
        CommandLineCase{
            "loose_file_is_ignored", {"-m1", "a", "stray", "-m2", "b"}, true, {{1, "a"}, {2, "b"}}},
        CommandLineCase{"space_after_m_is_trimmed", {"-m 3", "c"}, true, {{3, "c"}}},
        CommandLineCase{"nothing", {}, false, {}}),
    test::RowName());

} // namespace
} // namespace rampello
