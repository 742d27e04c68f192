/*
 * Checks MonitorTable, which walks a display gamma backend's adapters and monitors, keeps one
 * TMyMonitor entry for each monitor it takes, and reads, resets and writes each entry's LUT by
 * index. SimulatedDisplays feeds openSimulatedDisplayGamma from a tab-separated layout, one line
 * per adapter or monitor with a name, a number, a description and an optional fault word.
 * FindMonitors must run before any entry exists and can run again after setLayout, keeping
 * per-index fields. onMonitorAdded and onMonitorFailed report each index filled and each monitor
 * that could not be added.
 */
#include "MonitorTable.h"

#include "SimulatedDisplays.h"

#include "RowName.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace rampello {
namespace {

using test::SimulatedDisplays;

// Each row gives a layout and expects the card and monitor names in table order plus every index
// reported as added; an index can repeat when an entry is replaced.
struct EnumerationCase
{
    const char* name;
    std::string layout;
    std::vector<std::string> monitors; // "card / monitor" per entry, in order
    std::vector<int> addedAt;          // the indices at which entries were added, in order

    friend std::ostream& operator<<(std::ostream& out, const EnumerationCase& row) { return out << row.name; }
};

class Enumeration : public testing::TestWithParam<EnumerationCase>
{
};

TEST_P(Enumeration, NumbersTheMonitorsByTheAdapterRules)
{
    SimulatedDisplays displays(GetParam().layout);
    const auto backend = openSimulatedDisplayGamma(displays.folder());
    MonitorTable table(*backend);
    std::vector<int> addedAt;
    // Set before FindMonitors so that every addition, including one that replaces an earlier
    // entry, is recorded.
    table.onMonitorAdded = [&](int index) { addedAt.push_back(index); };
    table.FindMonitors();

    std::vector<std::string> monitors;
    for (const TMyMonitor& monitor : table.monitors())
        monitors.push_back(monitor.NameVideocard + " / " + monitor.NameMonitor);
    EXPECT_EQ(monitors, GetParam().monitors);
    EXPECT_EQ(addedAt, GetParam().addedAt);
}

// Traced rows: in attached_second_monitor_replaces_the_first, First is added at 0, Second then
// replaces it at 0 and Third goes to 1, giving {0, 0, 1} and two entries; in
// attached_first_monitor_closes_the_list, First ends adapter A's walk, so Second never appears; in
// unattached_monitors_each_get_an_entry, First and Second each take an index before Third.
INSTANTIATE_TEST_SUITE_P(
    Layouts, Enumeration,
    testing::Values(EnumerationCase{"one_attached_monitor_per_adapter",
                                    SimulatedDisplays::kTwoMonitors,
                                    {"Card One / Monitor One", "Card Two / Monitor Two"},
                                    {0, 1}},
                    EnumerationCase{"attached_second_monitor_replaces_the_first",
                                    "adapter\tA\t1\tCard A\nmonitor\ta1\t1\tFirst\nmonitor\ta2\t3\tSecond\n"
                                    "adapter\tB\t1\tCard B\nmonitor\tb1\t3\tThird\n",
                                    {"Card A / Second", "Card B / Third"},
                                    {0, 0, 1}},
                    EnumerationCase{"attached_first_monitor_closes_the_list",
                                    "adapter\tA\t1\tCard A\nmonitor\ta1\t3\tFirst\nmonitor\ta2\t3\tSecond\n",
                                    {"Card A / First"},
                                    {0}},
                    EnumerationCase{"unattached_monitors_each_get_an_entry",
                                    "adapter\tA\t1\tCard A\nmonitor\ta1\t1\tFirst\nmonitor\ta2\t1\tSecond\n"
                                    "adapter\tB\t1\tCard B\nmonitor\tb1\t3\tThird\n",
                                    {"Card A / First", "Card A / Second", "Card B / Third"},
                                    {0, 1, 2}},
                    EnumerationCase{"mirroring_and_detached_adapters_are_skipped",
                                    "adapter\tM\t0x9\tMirror\nmonitor\tm1\t3\tMirrored\n"
                                    "adapter\tD\t0\tDetached\nmonitor\td1\t3\tDark\n"
                                    "adapter\tA\t1\tCard A\nmonitor\ta1\t3\tFirst\n",
                                    {"Card A / First"},
                                    {0}},
                    EnumerationCase{
                        "inactive_and_mirroring_monitors_are_skipped",
                        "adapter\tA\t1\tCard A\nmonitor\tx\t2\tInactive\nmonitor\ty\t0x9\tMirroring\n"
                        "monitor\ta1\t3\tFirst\n",
                        {"Card A / First"},
                        {0}},
                    EnumerationCase{"no_attached_adapter_gives_an_empty_table",
                                    "adapter\tA\t0\tCard A\nmonitor\ta1\t3\tFirst\n",
                                    {},
                                    {}},
                    EnumerationCase{"no_layout_at_all", "", {}, {}}),
    test::RowName());

// Entries take their names from the backend; the card and monitor device names have the
// "\\.\DISPLAYn" and "\\.\DISPLAYn\Monitor0" form, and the LUT is read during enumeration, so
// "two" holds sampleRamp(3) while "one", never set, reads as the identity.
TEST(MonitorTable, EntriesCarryNamesAndTheCurrentLut)
{
    SimulatedDisplays displays(SimulatedDisplays::kTwoMonitors);
    displays.setRamp("two", test::sampleRamp(3));
    const auto backend = openSimulatedDisplayGamma(displays.folder());
    MonitorTable table(*backend);
    table.FindMonitors();
    ASSERT_EQ(table.count(), 2);
    const TMyMonitor& second = table[1];
    EXPECT_EQ(second.NameVideocard, "Card Two");
    EXPECT_EQ(second.NameMonitor, "Monitor Two");
    EXPECT_EQ(second.DDCard.DeviceName, "\\\\.\\DISPLAY2");
    EXPECT_EQ(second.DDMon.DeviceName, "\\\\.\\DISPLAY2\\Monitor0");
    EXPECT_EQ(second.LUTdepth, 255);
    EXPECT_EQ(second.origramparray, test::sampleRamp(3));
    EXPECT_EQ(table[0].origramparray, identityRamp());
}

TEST(MonitorTable, AMonitorThatCannotBeAddedIsReportedAndTheWalkGoesOn)
{
    // The "throw" word makes adding this monitor fail; the reason goes to onMonitorFailed with the
    // monitor's DeviceString, and the walk goes on, so "Good One" becomes entry 0 and the failed
    // monitor takes no index.
    SimulatedDisplays displays("adapter\tA\t1\tCard A\nmonitor\tbroken\t1\tBroken One\tthrow\n"
                               "monitor\tgood\t1\tGood One\n");
    const auto backend = openSimulatedDisplayGamma(displays.folder());
    MonitorTable table(*backend);
    std::vector<std::string> messages;
    table.onMonitorFailed = [&](const DisplayDevice& monitor, const std::string& reason) {
        messages.push_back(monitor.DeviceString + ": " + reason);
    };
    table.FindMonitors();
    EXPECT_EQ(messages, std::vector<std::string>{"Broken One: the simulated display \"broken\" is broken"});
    ASSERT_EQ(table.count(), 1);
    EXPECT_EQ(table[0].NameMonitor, "Good One");
}

TEST(MonitorTable, ADisplayWithoutContextStillGetsAnEntryThatCannotBeReadOrWritten)
{
    // "nocontext" gives an entry with a null dc: reading returns false, and writing returns false
    // with ENODEV through the optional error pointer.
    SimulatedDisplays displays("adapter\tA\t1\tCard A\nmonitor\tdark\t3\tDark\tnocontext\n");
    const auto backend = openSimulatedDisplayGamma(displays.folder());
    MonitorTable table(*backend);
    table.FindMonitors();
    ASSERT_EQ(table.count(), 1);
    EXPECT_EQ(table[0].dc, nullptr);
    EXPECT_FALSE(table.ReadFromLUT(0));
    int error = 0;
    EXPECT_FALSE(table.WriteToLUT(0, &error));
    EXPECT_EQ(error, ENODEV);
}

TEST(MonitorTable, ReadingRecomputesTheBrightnessAndAFailedReadLeavesTheArray)
{
    SimulatedDisplays displays(SimulatedDisplays::kTwoMonitors);
    const auto backend = openSimulatedDisplayGamma(displays.folder());
    MonitorTable table(*backend);
    table.FindMonitors();

    // Set after FindMonitors, so ReadFromLUT must read the card now rather than reuse what
    // enumeration saw; origramparrayX is recomputed from the new ramp with
    // kFixedBrightnessWeights.
    displays.setRamp("one", test::sampleRamp(7));
    ASSERT_TRUE(table.ReadFromLUT(0));
    EXPECT_EQ(table[0].origramparray, test::sampleRamp(7));
    EXPECT_EQ(table[0].origramparrayX, brightnessCurve(test::sampleRamp(7), kFixedBrightnessWeights));
    EXPECT_EQ(table[1].origramparray, identityRamp()) << "other monitors are not read";

    // The "read" word makes reading fail; after re-enumerating, the failed read must leave the
    // array the test put there, and index 5, beyond the two entries, also returns false.
    displays.setLayout("adapter\t\\\\.\\DISPLAY1\t1\tCard One\nmonitor\tone\t3\tMonitor One\tread\n");
    table.FindMonitors();
    table[0].origramparray = test::sampleRamp(9);
    EXPECT_FALSE(table.ReadFromLUT(0));
    EXPECT_EQ(table[0].origramparray, test::sampleRamp(9));
    EXPECT_FALSE(table.ReadFromLUT(5)) << "no such monitor";
}

TEST(MonitorTable, ResetGivesTheIdentityWithoutTouchingTheCard)
{
    SimulatedDisplays displays(SimulatedDisplays::kTwoMonitors);
    displays.setRamp("one", test::sampleRamp(2));
    const auto backend = openSimulatedDisplayGamma(displays.folder());
    MonitorTable table(*backend);
    table.FindMonitors();
    // ResetLUT changes only the entry's two arrays; the card keeps sampleRamp(2) until something
    // writes it.
    table.ResetLUT(0);
    EXPECT_EQ(table[0].origramparray, identityRamp());
    EXPECT_EQ(table[0].origramparrayX, brightnessCurve(identityRamp(), kFixedBrightnessWeights));
    EXPECT_EQ(displays.ramp("one"), test::sampleRamp(2));
}

TEST(MonitorTable, WritingReachesTheCardOrReportsThePlatformError)
{
    SimulatedDisplays displays("adapter\tA\t1\tCard A\nmonitor\tok\t3\tFine\n"
                               "adapter\tB\t1\tCard B\nmonitor\tstuck\t3\tStuck\twrite\n");
    const auto backend = openSimulatedDisplayGamma(displays.folder());
    MonitorTable table(*backend);
    table.FindMonitors();
    table[0].origramparray = test::sampleRamp(4);
    // The error pointer is optional and omitted here.
    EXPECT_TRUE(table.WriteToLUT(0));
    EXPECT_EQ(displays.ramp("ok"), test::sampleRamp(4));

    table[1].origramparray = test::sampleRamp(4);
    int error = 0;
    EXPECT_FALSE(table.WriteToLUT(1, &error));
    // The platform's error comes back as EIO and the card keeps the identity.
    EXPECT_EQ(error, EIO);
    EXPECT_EQ(displays.ramp("stuck"), identityRamp());
}

TEST(MonitorTable, ReEnumerationKeepsTheFieldsOfEntriesThatRemain)
{
    SimulatedDisplays displays("adapter\tA\t1\tCard A\nmonitor\ta\t3\tFirst\n"
                               "adapter\tB\t1\tCard B\nmonitor\tb\t3\tSecond\n"
                               "adapter\tC\t1\tCard C\nmonitor\tc\t3\tThird\n");
    const auto backend = openSimulatedDisplayGamma(displays.folder());
    MonitorTable table(*backend);
    table.FindMonitors();
    ASSERT_EQ(table.count(), 3);
    // Distinct values in distinct entries, so after re-enumeration each can be traced to the index
    // it was set on.
    table[0].ButtonDown = true;
    table[1].FromLUTButtonDown = true;
    table[2].ButtonDown = true;
    table[0].VisCalVal.CurPoint = 77;
    table[0].VisCalVal.TestTables[3].Left = 40;
    table[1].CMM.UseCMM = true;
    table[1].CMM.inProfileFilename1 = "/profiles/a.icc";
    table[2].VisCalVal.ColorSpaceName = "sRGB";

    // The first display goes away: the others move up, but per-index fields stay by index.
    displays.setLayout(
        "adapter\tB\t1\tCard B\nmonitor\tb\t3\tSecond\nadapter\tC\t1\tCard C\nmonitor\tc\t3\tThird\n");
    // "Second" is now entry 0 yet carries the old entry 0's ButtonDown, CurPoint and test table:
    // fields stay with the index, not with the monitor.
    table.FindMonitors();
    ASSERT_EQ(table.count(), 2);
    EXPECT_EQ(table[0].NameMonitor, "Second");
    EXPECT_TRUE(table[0].ButtonDown);
    EXPECT_TRUE(table[1].FromLUTButtonDown);
    EXPECT_FALSE(table[1].ButtonDown);
    EXPECT_EQ(table[0].VisCalVal.CurPoint, 77);
    EXPECT_EQ(table[0].VisCalVal.TestTables[3].Left, 40);
    EXPECT_TRUE(table[1].CMM.UseCMM);
    EXPECT_EQ(table[1].CMM.inProfileFilename1, "/profiles/a.icc");

    // A returning third display starts empty.
    displays.setLayout(
        "adapter\tB\t1\tCard B\nmonitor\tb\t3\tSecond\nadapter\tC\t1\tCard C\nmonitor\tc\t3\tThird\n"
        "adapter\tA\t1\tCard A\nmonitor\ta\t3\tFirst\n");
    // Index 2 was dropped when the count fell to 2, so the entry now at 2 starts with default
    // fields instead of getting back the earlier ButtonDown and ColorSpaceName.
    table.FindMonitors();
    ASSERT_EQ(table.count(), 3);
    EXPECT_FALSE(table[2].ButtonDown);
    EXPECT_EQ(table[2].VisCalVal, TVisCalVal{});
    EXPECT_EQ(table[2].CMM, TCMM{});
}

TEST(MonitorTable, TestTabsExtendTheTableWithEntriesWithoutDevice)
{
    SimulatedDisplays displays(SimulatedDisplays::kTwoMonitors);
    const auto backend = openSimulatedDisplayGamma(displays.folder());
    MonitorTable table(*backend);
    table.FindMonitors();
    // extendTo(4) gives five entries, so its argument is the highest index, not a count; the added
    // entries have no dc and the existing ones are untouched.
    table.extendTo(4);
    ASSERT_EQ(table.count(), 5);
    EXPECT_EQ(table[4].dc, nullptr);
    EXPECT_EQ(table[1].NameMonitor, "Monitor Two");
}

TEST(SimulatedDisplays, PlatformMonitorCountFollowsTheLayout)
{
    // The monitor under the adapter with 9 is not counted, giving 2; a "monitors" line sets the
    // count directly to 5.
    SimulatedDisplays displays("adapter\tA\t1\tCard A\nmonitor\ta\t1\tOne\nmonitor\tb\t1\tTwo\n"
                               "adapter\tM\t9\tMirror\nmonitor\tm\t1\tMirrored\n");
    const auto backend = openSimulatedDisplayGamma(displays.folder());
    EXPECT_EQ(backend->MonitorCount(), 2);
    displays.setLayout("monitors\t5\n");
    EXPECT_EQ(backend->MonitorCount(), 5);
}

TEST(SimulatedDisplays, ABrokenLayoutSaysWhere)
{
    // "lots" stands where a number belongs; the failure comes on EnumDisplayDevices, not when the
    // backend is opened, and its message names the file and line.
    SimulatedDisplays displays("adapter\tA\t1\tCard A\nmonitor\ta\tlots\tOne\n");
    const auto backend = openSimulatedDisplayGamma(displays.folder());
    try {
        backend->EnumDisplayDevices(0);
        FAIL() << "no failure";
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find("displays.txt line 2"), std::string::npos) << error.what();
    }
}

} // namespace
} // namespace rampello
