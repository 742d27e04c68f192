// The correction tool's plain rules around its test tables: which tables open with the tool, the
// redraw that stops at its failing step, and where the pixel probe opens.

#include "correction/TestTableTool.h"

#include "RowName.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace rampello {
namespace {

using test::PrintTo;

// One case: the remembered bits, whether tables are remembered, whether table 1 is a separate
// window, and the bits expected back.
struct OpenedRow
{
    const char* name;
    uint16_t TestsShownig;
    bool remember;
    bool separateWindow;
    uint16_t opened;
};

class TablesOpenedWithTool : public testing::TestWithParam<OpenedRow>
{
};

TEST_P(TablesOpenedWithTool, FollowTheRememberedBitsOrTheChoiceOfWindow)
{
    const OpenedRow& row = GetParam();
    // As the rows show, remembered bits are kept only for tables 1 to 9, so 0xfe01 gives 0x1. When
    // tables are not remembered, only table 1 opens, and only if it is a separate window.
    EXPECT_EQ(tablesOpenedWithTool(row.TestsShownig, row.remember, row.separateWindow), row.opened);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TablesOpenedWithTool,
    testing::Values(OpenedRow{"remembered_set", 0b100010001, true, true, 0b100010001},
                    OpenedRow{"remembered_set_even_with_the_inner_table", 0b110, true, false, 0b110},
                    OpenedRow{"remembered_none", 0, true, true, 0},
                    OpenedRow{"bits_past_table_9_ignored", 0xfe01, true, true, 0x1},
                    OpenedRow{"not_remembered_separate_window_opens_table_1", 0b110, false, true, 1},
                    OpenedRow{"not_remembered_inner_table_opens_none", 0b110, false, false, 0}),
    test::RowName());

TEST(RedrawSteps, AFailingStepIsNamedAndTheLaterStepsDoNotRun)
{
    std::vector<int> ran;
    // Each step records its part number before it may throw, so ran shows exactly which steps
    // started.
    const auto step = [&](int part, bool fails) {
        return RedrawStep{part, [&ran, part, fails] {
                              ran.push_back(part);
                              if (fails)
                                  throw std::runtime_error("no memory for the picture");
                          }};
    };
    // When every step succeeds, runRedrawSteps returns an empty result.
    EXPECT_FALSE(runRedrawSteps({step(1, false), step(2, false)}));
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));

    ran.clear();
    // Step 3 throws, so its part and message are returned and step 4 never starts.
    const auto failure = runRedrawSteps({step(1, false), step(2, false), step(3, true), step(4, false)});
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->part, 3);
    EXPECT_EQ(failure->what, "no memory for the picture");
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

struct ProbeRow
{
    const char* name;
    ScreenRect tool;
    ScreenPoint expected;
};

class ProbePosition : public testing::TestWithParam<ProbeRow>
{
};

// Monitor 1024 x 768 at (1280, 0), right of another one.
constexpr ScreenRect kMonitor{1280, 0, 1024, 768};

TEST_P(ProbePosition, BesideTheToolAndInsideTheMonitor)
{
    const ProbeRow& row = GetParam();
    EXPECT_EQ(probePosition(row.tool, kMonitor), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProbePosition,
    testing::Values(
        // Right edge 1280 + 100 + 500 = 1880; bottom 50 + 500 = 550, so the probe's bottom is 550.
        ProbeRow{"right_of_the_tool_level_with_its_bottom", {1380, 50, 500, 500}, {1880, 440}},
        // 1602 + 203 = 1805 still fits; 1602 + 500 + 203 passes 2304 by one.
        ProbeRow{"just_fits", {1101 + 500, 0, 500, 500}, {2101, 390}},
        ProbeRow{"one_past_the_right_edge", {1102 + 500, 0, 500, 500}, {2304 - 203, 390}},
        ProbeRow{"tool_below_the_bottom", {1380, 400, 500, 500}, {1880, 768 - 110}},
        ProbeRow{"tool_reaching_the_bottom_exactly", {1380, 268, 500, 500}, {1880, 658}},
        ProbeRow{"both_edges_passed", {2000, 600, 500, 500}, {2101, 658}}),
    test::RowName());

TEST(ProbeParameters, AreFourSeparateWords)
{
    // A negative coordinate keeps its minus sign inside its own word.
    EXPECT_EQ(probeParameters({2101, -5}), (std::vector<std::string>{"-x", "2101", "-y", "-5"}));
}

} // namespace
} // namespace rampello
