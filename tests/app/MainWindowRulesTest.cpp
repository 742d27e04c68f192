// The rules the main window follows for its buttons, cyclic reading and closing the correction
// windows.

#include "CorrectionWindowClosing.h"
#include "CyclicReading.h"
#include "RowName.h"
#include "SimulatedDisplays.h"
#include "TabControls.h"

#include <gtest/gtest.h>

namespace rampello {
namespace {

TEST(CyclicReading, ReleasingOneMonitorKeepsTheTimerForTheOther)
{
    // Three monitors in their initial state. A press without Alt on an idle monitor only reads
    // once and starts no timer.
    TMyMonitors monitors(3);
    EXPECT_EQ(CyclicReading::press(monitors[0], false), CyclicReading::Press::ReadOnce);
    EXPECT_FALSE(CyclicReading::timerNeeded(monitors));

    // Alt starts cyclic reading. monitorsToRead lists the monitors that read cyclically by index,
    // here 0 and 2.
    EXPECT_EQ(CyclicReading::press(monitors[0], true), CyclicReading::Press::Started);
    EXPECT_EQ(CyclicReading::press(monitors[2], true), CyclicReading::Press::Started);
    EXPECT_EQ(CyclicReading::monitorsToRead(monitors), (std::vector<int>{0, 2}));

    // A press without Alt on a monitor that reads cyclically stops it, as one with Alt would.
    EXPECT_EQ(CyclicReading::press(monitors[0], false), CyclicReading::Press::Stopped);
    // Monitor 2 still reads cyclically, so the timer stays. It becomes unneeded only when the last
    // cyclic monitor stops.
    EXPECT_TRUE(CyclicReading::timerNeeded(monitors));
    EXPECT_EQ(CyclicReading::monitorsToRead(monitors), (std::vector<int>{2}));

    EXPECT_EQ(CyclicReading::press(monitors[2], true), CyclicReading::Press::Stopped);
    EXPECT_FALSE(CyclicReading::timerNeeded(monitors));
}

TEST(TabControls, FollowTheMonitorOfTheTab)
{
    // Tab-separated lines, each adapter followed by its monitor; the second monitor's line ends in
    // nocontext.
    test::SimulatedDisplays displays("adapter\tA\t1\tCard A\nmonitor\ta\t3\tFirst\n"
                                     "adapter\tB\t1\tCard B\nmonitor\tb\t3\tSecond\tnocontext\n");
    const auto backend = openSimulatedDisplayGamma(displays.folder());
    MonitorTable table(*backend);
    table.FindMonitors();
    ASSERT_EQ(table.count(), 2);
    // The two flags that forTab reports back as fromLutDown and correctionDown.
    table[0].FromLUTButtonDown = true;
    table[0].ButtonDown = true;

    const TabControls first = TabControls::forTab(table, 0);
    EXPECT_TRUE(first.fromLutEnabled && first.toLutEnabled && first.resetEnabled && first.correctionShown);
    EXPECT_TRUE(first.fromLutDown);
    EXPECT_TRUE(first.correctionDown);
    EXPECT_FALSE(first.colorSpaceEnabled) << "the box is only enabled while the correction button is up";

    // The monitor without a context loses From LUT and To LUT, but keeps reset, the correction
    // button and the colour-space box.
    const TabControls withoutContext = TabControls::forTab(table, 1);
    EXPECT_FALSE(withoutContext.fromLutEnabled || withoutContext.toLutEnabled);
    EXPECT_TRUE(withoutContext.resetEnabled && withoutContext.correctionShown &&
                withoutContext.colorSpaceEnabled);

    // Index 2 is past the two monitors found: a test tab, with no monitor and every control off.
    const TabControls testTab = TabControls::forTab(table, 2);
    EXPECT_FALSE(testTab.monitor || testTab.fromLutEnabled || testTab.toLutEnabled || testTab.resetEnabled ||
                 testTab.correctionShown || testTab.correctionDown || testTab.colorSpaceEnabled);
}

// Correction windows of four monitors, recording what closing does to them.
struct ClosingCase
{
    const char* name;
    std::vector<bool> open;
    std::vector<bool> uncommitted;
    int answer; // the confirmation dialog's answer for every window that asks
    bool mainWindowCloses;
    // Expected trace: each callback's word, then the monitor index and a space, in call order.
    std::string events;

    friend std::ostream& operator<<(std::ostream& out, const ClosingCase& row) { return out << row.name; }
};

class Closing : public testing::TestWithParam<ClosingCase>
{
};

TEST_P(Closing, VisitsEveryMonitorAndRefusesWhenAWindowIsKept)
{
    const ClosingCase& row = GetParam();
    std::string events;
    // Builds the trace compared with events, e.g. "unflag0 ask0 commit0 close0 ".
    const auto note = [&](const std::string& event, int monitor) {
        events += event + std::to_string(monitor) + " ";
    };
    CorrectionWindowClosing::Windows windows;
    windows.isOpen = [&](int m) { return bool(row.open[size_t(m)]); };
    windows.hasUncommittedChanges = [&](int m) { return bool(row.uncommitted[size_t(m)]); };
    windows.setCloseFlag = [&](int m, bool on) { note(on ? "flag" : "unflag", m); };
    windows.ask = [&](int m) {
        note("ask", m);
        return row.answer;
    };
    windows.commit = [&](int m) { note("commit", m); };
    windows.close = [&](int m) { note("close", m); };

    // open's size is the number of monitors closeAll visits; a monitor whose window is not open
    // adds nothing to the trace.
    EXPECT_EQ(CorrectionWindowClosing::closeAll(int(row.open.size()), windows), row.mainWindowCloses);
    EXPECT_EQ(events, row.events);
}

// Answer 1 commits, then closes. Answer 3 sets the close flag back and makes closeAll return
// false, yet the remaining monitors are still visited. Any other answer closes without a commit. A
// window with nothing uncommitted closes without being asked.
INSTANTIATE_TEST_SUITE_P(
    Answers, Closing,
    testing::Values(
        ClosingCase{"no_windows", {false, false}, {false, false}, 1, true, ""},
        ClosingCase{"committed_windows_close_without_asking",
                    {true, false, true},
                    {false, false, false},
                    1,
                    true,
                    "unflag0 close0 unflag2 close2 "},
        ClosingCase{"answer_1_commits_then_closes",
                    {true, true},
                    {true, false},
                    1,
                    true,
                    "unflag0 ask0 commit0 close0 unflag1 close1 "},
        ClosingCase{"answer_3_keeps_the_window_and_the_main_window_but_visits_all",
                    {true, true},
                    {true, true},
                    3,
                    false,
                    "unflag0 ask0 flag0 unflag1 ask1 flag1 "},
        ClosingCase{"other_answer_closes_without_commit", {true}, {true}, 2, true, "unflag0 ask0 close0 "}),
    test::RowName());

TEST(Closing, ConfirmationCaptionNumbersTheMonitorFromOne)
{
    // Index 1 appears as monitor 2 in the caption.
    EXPECT_EQ(CorrectionWindowClosing::confirmationCaption(1).toStdString(),
              "Закрытие инструмента монитора 2");
}

} // namespace
} // namespace rampello
