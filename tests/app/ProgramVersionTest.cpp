/*
 * Checks how ProgramVersion builds its caption and which version the build set. The caption test
 * runs once per CaptionCase row. Each row is named from its name field, and operator<< prints that
 * name when a row fails.
 */
#include "ProgramVersion.h"

#include "RowName.h"

#include <gtest/gtest.h>

namespace rampello {
namespace {

struct CaptionCase
{
    const char* name;
    ProgramVersion version;
    const char* caption;

    friend std::ostream& operator<<(std::ostream& out, const CaptionCase& row) { return out << row.name; }
};

class Caption : public testing::TestWithParam<CaptionCase>
{
};

TEST_P(Caption, ShowsTheReleaseOnlyWhenItIsNotZero)
{
    EXPECT_EQ(GetParam().version.caption().toStdString(), GetParam().caption);
}

// A release of 0 leaves the third number out of the caption, while release 3 appears after the
// minor number.
INSTANTIATE_TEST_SUITE_P(
    Versions, Caption,
    testing::Values(
        CaptionCase{"release_0_gives_two_numbers", {4, 2, 0, 1987}, "Rampello v.4.2 (сборка 1987)"},
        CaptionCase{"release_3_gives_three_numbers", {4, 2, 3, 12}, "Rampello v.4.2.3 (сборка 12)"}),
    test::RowName());

TEST(ProgramVersion, IsTheOneTheBuildSet)
{
    const ProgramVersion version = ProgramVersion::current();
    EXPECT_EQ(version.major, 4);
    EXPECT_EQ(version.minor, 2);
    EXPECT_EQ(version.release, 0);
}

} // namespace
} // namespace rampello
