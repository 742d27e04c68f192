/*
 * Checks how OverseerParameters::fromCommandLine turns a list of parameters into forced mode,
 * differences files and a check interval, and how balloonText shapes notice text. Each table row
 * gives parameters and either the expected parameters or nothing, in which case reading must fail
 * with an error that names /t. The aggregate rows list forced, then differences, then interval, as
 * the all_three and trimmed rows show. The balloon test covers line-break normalising and a
 * 255-unit cap counted in UTF-16 units.
 */
#include "OverseerParameters.h"

#include "Notice.h"
#include "RowName.h"

#include <gtest/gtest.h>

namespace rampello {
namespace {

struct ParametersCase
{
    const char* name;
    std::vector<std::string> parameters;
    std::optional<OverseerParameters> expected; // nothing: the program ends
    // Printing only the name lets gtest show a readable row instead of the row's bytes.
    friend std::ostream& operator<<(std::ostream& out, const ParametersCase& row) { return out << row.name; }
};

class CommandLines : public testing::TestWithParam<ParametersCase>
{
};

TEST_P(CommandLines, AreReadAsRampwardenReadsThem)
{
    std::string error;
    const auto parameters = OverseerParameters::fromCommandLine(GetParam().parameters, error);
    // Presence is compared first, so a mismatch prints the error text and the dereferences below
    // run only when both sides hold a value.
    ASSERT_EQ(parameters.has_value(), GetParam().expected.has_value()) << error;
    if (!parameters) {
        // Every failing row fails on its /t value, so the error has to mention /t.
        EXPECT_NE(error.find("/t"), std::string::npos) << error;
        return;
    }
    EXPECT_EQ(parameters->interval, GetParam().expected->interval);
    EXPECT_EQ(parameters->forced, GetParam().expected->forced);
    EXPECT_EQ(parameters->differences, GetParam().expected->differences);
}

// Notable rows: /t0 reads as 1000, a later /t overrides an earlier one, near-misses such as /T200,
// -f, /force and /dd leave the defaults, and a bad /t fails the whole line even after a valid /f.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLines,
    testing::Values(
        ParametersCase{"none", {}, OverseerParameters{}},
        ParametersCase{"all_three", {"/t5000", "/f", "/d"}, OverseerParameters{true, true, 5000}},
        ParametersCase{"trimmed", {"  /t200 ", " /d\t"}, OverseerParameters{false, true, 200}},
        ParametersCase{"zero_means_a_second", {"/t0"}, OverseerParameters{false, false, 1000}},
        ParametersCase{"last_interval_counts", {"/t200", "/t300"}, OverseerParameters{false, false, 300}},
        ParametersCase{"others_ignored", {"/T200", "/x", "-f", "/force", "/dd"}, OverseerParameters{}},
        ParametersCase{"not_an_integer", {"/f", "/t1s"}, std::nullopt},
        ParametersCase{"empty_interval", {"/t"}, std::nullopt},
        ParametersCase{"negative_interval", {"/t-5"}, std::nullopt},
        ParametersCase{"too_large", {"/t99999999999"}, std::nullopt}),
    test::RowName());

TEST(BalloonText, HasLineFeedsAndAtMost255Characters)
{
    // \r\n, \n\r and a lone \r each become one \n, so five letters come out with four line feeds.
    EXPECT_EQ(balloonText("a\r\nb\n\rc\rd\ne"), "a\nb\nc\nd\ne");
    const std::string latin(300, 'x');
    EXPECT_EQ(balloonText(latin).size(), 255u);
    // "я" is one UTF-16 unit in two bytes; "𝄞" two units in four bytes and is never split.
    std::string russian;
    for (int i = 0; i < 300; ++i)
        russian += "я";
    EXPECT_EQ(balloonText(russian).size(), 510u);
    // 254 'x' plus one clef is 256 units, over 255, so the clef is dropped whole rather than cut
    // in half.
    const std::string clefs = std::string(254, 'x') + "𝄞𝄞";
    EXPECT_EQ(balloonText(clefs), std::string(254, 'x'));
    EXPECT_EQ(balloonText("x\r\n𝄞"), "x\n𝄞");
}

} // namespace
} // namespace rampello
