// The overseer's check on simulated displays: what it writes, what it leaves alone and what it says.

#include "Overseer.h"

#include "RowName.h"
#include "SimulatedDisplays.h"
#include "TextFile.h"
#include "TextRules.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace rampello {
namespace {

using test::sampleRamp;
using test::SimulatedDisplays;

// The duration carried by restore, forced-load and fewer-monitors notices; the autoload and
// start-up warnings carry 5000 and errors carry 0.
constexpr int kTenSeconds = 10000;

// Each test sets items and ramps first and only then builds an overseer, since construction takes
// the display, entry and folder as they are.
class OverseerCheck : public testing::Test
{
protected:
    // The restore notices below show this layout as monitor "one" on Card One and monitor "two" on
    // Card Two.
    SimulatedDisplays displays{SimulatedDisplays::kTwoMonitors};
    test::TemporaryFolder folder; // the program folder, the curve files and the start-up entry
    AutostartEntry entry{folder.file("autostart/Rampello.desktop")};
    std::string first = folder.file("first monitor.crv3");
    std::string second = folder.file("second.crv3");
    // The ramps live as files in the simulated displays folder; rampWritten relies on that to tell
    // whether a ramp was replaced.
    std::unique_ptr<DisplayGamma> display = openSimulatedDisplayGamma(displays.folder());
    std::vector<Notice> notices;
    // Each onPausedChanged value in call order, so tests can check that a state change is reported
    // once.
    std::vector<bool> pauses;

    // The first file holds sample ramp 1 and the second sample ramp 2, so a monitor already
    // showing that ramp needs no write.
    void SetUp() override
    {
        writeFileAtomically(first, test::crv3Text(sampleRamp(1)));
        writeFileAtomically(second, test::crv3Text(sampleRamp(2)));
    }

    void setItems(const std::vector<AutoloadLine>& lines)
    {
        ASSERT_TRUE(entry.write(autoloadValue("/opt/R", lines)));
    }

    // A fresh overseer wired to the notice and pause recorders; by default it uses normal
    // parameters and English texts.
    std::unique_ptr<Overseer> overseer(OverseerParameters parameters = {},
                                       const OverseerTexts& texts = OverseerTexts::english())
    {
        auto result = std::make_unique<Overseer>(*display, entry, texts, parameters, folder.path());
        result->onNotice = [this](const Notice& notice) { notices.push_back(notice); };
        result->onPausedChanged = [this](bool paused) { pauses.push_back(paused); };
        return result;
    }

    // Whether a monitor's ramp was written since the last call. A write replaces the ramp file,
    // so a second link to the old file is left as the only one.
    bool rampWritten(const std::string& id) const
    {
        const std::string ramp = displays.file(id + ".ramp");
        const std::string witness = ramp + ".witness";
        struct stat info
        {
        };
        // With no witness yet, the call counts as written, which is why tests call it once before
        // acting. Otherwise a link count of 1 means the ramp file was replaced and the witness is
        // the old file's last link. The witness is then relinked to the current ramp for the next
        // call.
        const bool written = ::stat(witness.c_str(), &info) != 0 || info.st_nlink == 1;
        ::unlink(witness.c_str());
        EXPECT_EQ(::link(ramp.c_str(), witness.c_str()), 0);
        return written;
    }

    // The expected Information notice for an item whose LUT differed; the number is the item's
    // position and the lines are joined by \r\n.
    static Notice restoreNotice(int number, const std::string& card, const std::string& monitor)
    {
        return {NoticeKind::Information,
                "Content LUT № " + std::to_string(number) + "\r\n- video card " + card + "\r\n- monitor " +
                    monitor + "\r\nchanged, but it was restored!",
                kTenSeconds};
    }
};

TEST_F(OverseerCheck, RestoresAChangedLutAndSaysWhichMonitor)
{
    setItems({{first, true}, {second, true}});
    displays.setRamp("one", sampleRamp(7));
    displays.setRamp("two", sampleRamp(2));
    auto watcher = overseer();

    watcher->check();
    EXPECT_EQ(displays.ramp("one"), sampleRamp(1));
    EXPECT_EQ(displays.ramp("two"), sampleRamp(2));
    // Only monitor one differed (ramp 7 against file ramp 1), so there is a single notice,
    // numbered 1.
    EXPECT_EQ(notices, std::vector<Notice>{restoreNotice(1, "Card One", "Monitor One")});

    // Changed again behind its back, on the other monitor this time.
    notices.clear();
    tramparray changed = sampleRamp(2);
    // Flipping the lowest bit of the last blue word is still a difference the check must catch.
    rampValue(changed, Channel::Blue, 255) ^= 1; // one word of one channel is enough
    displays.setRamp("two", changed);
    watcher->check();
    EXPECT_EQ(displays.ramp("two"), sampleRamp(2));
    EXPECT_EQ(notices, std::vector<Notice>{restoreNotice(2, "Card Two", "Monitor Two")});
}

// The second item is switched off, so its monitor keeps ramp 9 even though it differs from the
// second file.
TEST_F(OverseerCheck, LeavesAnEqualLutAloneWithoutAWord)
{
    setItems({{first, true}, {second, false}});
    displays.setRamp("one", sampleRamp(1));
    displays.setRamp("two", sampleRamp(9));
    rampWritten("one");
    auto watcher = overseer();
    watcher->check();
    watcher->check();
    // Two checks against an equal LUT leave the ramp file unreplaced.
    EXPECT_FALSE(rampWritten("one"));
    EXPECT_EQ(displays.ramp("two"), sampleRamp(9)); // "-" leaves its monitor alone
    EXPECT_TRUE(notices.empty());
    // Without the differences parameter, no differences file is written.
    EXPECT_FALSE(fileExists(folder.file("differences_before_(mon_1).txt")));
}

// Forced mode replaces the ramp on every check even when it is equal, and a real difference is
// restored silently.
TEST_F(OverseerCheck, ForcedModeWritesAtEveryCheckWithoutARestoreNotice)
{
    setItems({{first, true}});
    displays.setRamp("one", sampleRamp(1));
    auto watcher = overseer({.forced = true});

    rampWritten("one");
    for (int round = 0; round < 2; ++round) {
        watcher->check();
        EXPECT_TRUE(rampWritten("one")) << "round " << round;
        EXPECT_EQ(displays.ramp("one"), sampleRamp(1));
    }
    displays.setRamp("one", sampleRamp(4));
    watcher->check();
    EXPECT_EQ(displays.ramp("one"), sampleRamp(1));
    EXPECT_TRUE(notices.empty());
}

// forceLoad writes once even though the LUT already matches, and it says so with its own notice
// instead of a restore notice.
TEST_F(OverseerCheck, TheHotKeyForcesOneLoadWithItsNotice)
{
    setItems({{first, true}});
    displays.setRamp("one", sampleRamp(1));
    auto watcher = overseer();

    rampWritten("one");
    watcher->forceLoad();
    EXPECT_TRUE(rampWritten("one"));
    EXPECT_EQ(notices,
              (std::vector<Notice>{{NoticeKind::Information, "Caused by forced load", kTenSeconds}}));

    // The request is used up: the next check compares again.
    notices.clear();
    // The request does not persist: an equal LUT is left alone again.
    watcher->check();
    EXPECT_FALSE(rampWritten("one"));
    EXPECT_TRUE(notices.empty());
}

// One line to append after a valid curve, paired with the parse message the error notice must
// contain.
struct BadFileCase
{
    const char* name;
    std::string line;
    std::string message;
    friend std::ostream& operator<<(std::ostream& out, const BadFileCase& row) { return out << row.name; }
};

class BadCurveFiles : public OverseerCheck, public testing::WithParamInterface<BadFileCase>
{
};

TEST_P(BadCurveFiles, FailWithTheirNoticeAndLeaveTheDisplayAlone)
{
    const std::string bad = folder.file("bad.crv3");
    writeFileAtomically(bad, test::crv3Text(sampleRamp(1)) + GetParam().line + "\r\n");
    setItems({{bad, true}, {second, true}});
    displays.setRamp("one", sampleRamp(7));
    displays.setRamp("two", sampleRamp(8));
    rampWritten("one");

    overseer()->check();
    // A file that fails to parse leaves its monitor untouched rather than half-loaded.
    EXPECT_FALSE(rampWritten("one"));
    EXPECT_EQ(displays.ramp("one"), sampleRamp(7));
    // The failure of the first item does not stop the check; the second item is still compared and
    // restored.
    EXPECT_EQ(displays.ramp("two"), sampleRamp(2)); // the next item is still checked
    ASSERT_EQ(notices.size(), 2u);
    // The second argument of OpenThisFile is the item's zero-based position: 0 here, and 1 for the
    // second item further down.
    EXPECT_EQ(notices[0], (Notice{NoticeKind::Error,
                                  "In function \"OpenThisFile(" + bad +
                                      ",0)\" exception occurred: " + GetParam().message + ", line 261",
                                  0}));
    EXPECT_EQ(notices[1], restoreNotice(2, "Card Two", "Monitor Two"));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BadCurveFiles,
    testing::Values(
        BadFileCase{"point_256", "256\t1\t2\t3", "point 256 lies outside 0..255"},
        BadFileCase{"negative_point", "-1\t1\t2\t3", "point -1 lies outside 0..255"},
        BadFileCase{"value_70000", "12\t1\t70000\t3", "the value 70000 of point 12 lies outside 0..65535"},
        BadFileCase{"negative_value", "12\t-1\t2\t3", "the value -1 of point 12 lies outside 0..65535"},
        BadFileCase{"three_fields", "12\t1\t2",
                    "the line of point 12 has 2 value(s), but red, green and blue are needed"},
        BadFileCase{"decimal_point", "12\t1.5\t2\t3", "'1.5' is not a valid integer value"}),
    test::RowName());

// A missing file is skipped without a notice, but it still takes its position, so the second file
// goes to monitor two and its notice says № 2.
TEST_F(OverseerCheck, MissingFilesAndDashesAreSkippedButCounted)
{
    setItems({{folder.file("gone.crv3"), true}, {second, true}});
    displays.setRamp("one", sampleRamp(7));
    displays.setRamp("two", sampleRamp(8));
    overseer()->check();
    EXPECT_EQ(displays.ramp("one"), sampleRamp(7));
    EXPECT_EQ(displays.ramp("two"), sampleRamp(2));
    EXPECT_EQ(notices, std::vector<Notice>{restoreNotice(2, "Card Two", "Monitor Two")});
}

// The layout has one monitor for two items. The warning comes once with the first check, is not
// repeated while running, and comes again after a pause and resume.
TEST_F(OverseerCheck, FewerMonitorsThanItemsIsSaidOnceUntilResumed)
{
    displays.setLayout("adapter\tA\t1\tCard One\nmonitor\tone\t3\tMonitor One\n");
    setItems({{first, true}, {second, true}});
    displays.setRamp("one", sampleRamp(7));
    const Notice fewer{
        NoticeKind::Warning,
        "Attention! The number of monitors since the startup settings LUT decreased. If the system "
        "numbering the remaining monitors have changed, the LUT is loaded incorrectly!",
        kTenSeconds};
    auto watcher = overseer();

    watcher->check();
    EXPECT_EQ(displays.ramp("one"), sampleRamp(1));
    // The restore notice for the one monitor present comes before the fewer-monitors warning.
    EXPECT_EQ(notices, (std::vector<Notice>{restoreNotice(1, "Card One", "Monitor One"), fewer}));

    notices.clear();
    watcher->check();
    EXPECT_TRUE(notices.empty());

    watcher->togglePause();
    watcher->togglePause();
    watcher->check();
    EXPECT_EQ(notices, std::vector<Notice>{fewer});
    // Each toggle reports its new state once: paused, then resumed.
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

TEST_F(OverseerCheck, TheNumberedFormOnlyShiftsTheItems)
{
    // -m1 before a single file makes that file the item for monitor two, so monitor one keeps ramp
    // 7 and the notice says № 2.
    ASSERT_TRUE(entry.write("\"/opt/R\" -m1 \"" + first + "\""));
    displays.setRamp("one", sampleRamp(7));
    displays.setRamp("two", sampleRamp(8));
    overseer()->check();
    EXPECT_EQ(displays.ramp("one"), sampleRamp(7));
    EXPECT_EQ(displays.ramp("two"), sampleRamp(1));
    EXPECT_EQ(notices, std::vector<Notice>{restoreNotice(2, "Card Two", "Monitor Two")});
}

// Only monitor one differs, at points 0 (red 9 instead of 1) and 200 (blue 65535 instead of
// 44003). Its before file lists those two points, and its after file has only the header because
// nothing differs after the write.
TEST_F(OverseerCheck, DifferencesFilesRecordTheDifferingPointsOnlyWhenSomethingDiffered)
{
    setItems({{first, true}, {second, true}});
    tramparray changed = sampleRamp(1);
    rampValue(changed, Channel::Red, 0) = 9;
    rampValue(changed, Channel::Blue, 200) = 65535;
    displays.setRamp("one", changed);
    displays.setRamp("two", sampleRamp(2));
    auto watcher = overseer({.differences = true});

    watcher->check();
    // The header is Russian even though this fixture's overseer uses the English texts.
    const std::string header = "Точка\t|\tДанные в LUT\t|\tЗаменены данными из файла\r\n";
    EXPECT_EQ(readFileBytes(folder.file("differences_before_(mon_1).txt")),
              header + "0\t|\t9\t2\t3\t|\t1\t2\t3\r\n" +
                  "200\t|\t40001\t42002\t65535\t|\t40001\t42002\t44003\r\n");
    EXPECT_EQ(readFileBytes(folder.file("differences_after_(mon_1).txt")), header);
    // Monitor two matched its file, so it gets neither differences file.
    EXPECT_FALSE(fileExists(folder.file("differences_before_(mon_2).txt")));
    EXPECT_FALSE(fileExists(folder.file("differences_after_(mon_2).txt")));
    EXPECT_EQ(notices, std::vector<Notice>{restoreNotice(1, "Card One", "Monitor One")});
}

// Rampwarden watches the files a check reads before the check reads them. A file written at the
// moment its watch begins is then read by that check: the hook writes one as it is called.
TEST_F(OverseerCheck, TheFilesToReadAreToldBeforeAnyCurveFileIsRead)
{
    setItems({{first, true}, {second, true}});
    auto watcher = overseer();
    std::vector<std::vector<std::string>> told;
    // The hook overwrites the second file with ramp 5 when it is called. Finding ramp 5 on monitor
    // two proves the list is told before any curve file is read.
    watcher->onFilesToRead = [&](const std::vector<std::string>& files) {
        told.push_back(files);
        writeFileAtomically(second, test::crv3Text(sampleRamp(5)));
    };
    watcher->check();
    // The entry comes first, then the curve files in item order.
    EXPECT_EQ(told, (std::vector<std::vector<std::string>>{{entry.path(), first, second}}));
    EXPECT_EQ(displays.ramp("two"), sampleRamp(5)) << "written as its watch began: read by this check";

    // The autoload value now names another file: the files told are those it names.
    const std::string third = folder.file("third.crv3");
    writeFileAtomically(third, test::crv3Text(sampleRamp(6)));
    setItems({{third, true}, {second, false}});
    told.clear();
    watcher->check();
    // The switched-off second item's file is not told, because it is not read.
    EXPECT_EQ(told, (std::vector<std::vector<std::string>>{{entry.path(), third}}));
    EXPECT_EQ(displays.ramp("one"), sampleRamp(6));
}

TEST_F(OverseerCheck, AMissingAutoloadValuePausesWithItsNotice)
{
    // Unlike the restore notices, this warning carries 5000.
    const Notice noAutoload{NoticeKind::Warning,
                            "Attention! Autoload not set!\r\nStart Rampello and set up autoload.", 5000};
    auto watcher = overseer();
    watcher->check();
    EXPECT_TRUE(watcher->paused());
    EXPECT_EQ(notices, std::vector<Notice>{noAutoload});
    EXPECT_EQ(pauses, std::vector<bool>{true});

    // The hot key while paused and still without a value: the same notice, and the toggle resumes.
    notices.clear();
    // While paused, the hot key acts as the pause toggle and repeats the missing-autoload notice,
    // since there is still no value to load.
    watcher->forceLoad();
    EXPECT_FALSE(watcher->paused());
    EXPECT_EQ(notices, std::vector<Notice>{noAutoload});

    // A hidden entry is no entry.
    ASSERT_TRUE(entry.write(autoloadValue("/opt/R", {{first, true}})));
    // Appending Hidden=true after a valid value makes the check treat the entry as absent and
    // pause again.
    writeFileAtomically(entry.path(), readFileBytes(entry.path()) + "Hidden=true\n");
    watcher->check();
    EXPECT_TRUE(watcher->paused());
}

TEST_F(OverseerCheck, DisplaysThatRefuseAreErrorsNotRestores)
{
    // Per-monitor flags make monitor one refuse writes, monitor two lack a context and monitor
    // three fail to be added. The platform count is three, while there are only two items.
    displays.setLayout("adapter\tA\t1\tCard One\nmonitor\tone\t3\tMonitor One\twrite\n"
                       "adapter\tB\t1\tCard Two\nmonitor\ttwo\t3\tMonitor Two\tnocontext\n"
                       "adapter\tC\t1\tCard Three\nmonitor\tthree\t3\tMonitor Three\tthrow\n"
                       "monitors\t3\n");
    setItems({{first, true}, {second, true}});
    displays.setRamp("one", sampleRamp(7));
    overseer()->check();
    ASSERT_EQ(notices.size(), 3u);
    // The context error for the third monitor comes first, raised while the monitor table is built
    // and before any item is handled.
    EXPECT_EQ(notices[0].kind, NoticeKind::Error);
    EXPECT_TRUE(
        notices[0].text.starts_with("Error creating context monitor \"Monitor Three\" or while filling it "
                                    "with the array: "))
        << notices[0].text;
    EXPECT_TRUE(notices[1].text.starts_with(
        "In function \"setdevicegammaramp(MyMonitors[0].dc,MyMonitors[0i]."
        "origramparray)\"exception occurred: the video card did not take the LUT"))
        << notices[1].text;
    EXPECT_EQ(notices[2],
              (Notice{NoticeKind::Error,
                      "In function \"setdevicegammaramp(MyMonitors[1].dc,MyMonitors[1i].origramparray)\""
                      "exception occurred: no device context for the monitor",
                      0}));
    // The refused write leaves ramp 7 in place.
    EXPECT_EQ(displays.ramp("one"), sampleRamp(7));
}

// Monitor two fails to be added, so the table holds one monitor. The second item then fails with
// the same kind of OpenThisFile error a bad file would cause.
TEST_F(OverseerCheck, AnItemWhoseMonitorIsNotInTheTableFailsAsItsFileWould)
{
    // The platform counts two monitors, but the second could not be added to the table.
    displays.setLayout("adapter\tA\t1\tCard One\nmonitor\tone\t3\tMonitor One\n"
                       "adapter\tB\t1\tCard Two\nmonitor\ttwo\t3\tMonitor Two\tthrow\n"
                       "monitors\t2\n");
    setItems({{first, true}, {second, true}});
    displays.setRamp("one", sampleRamp(1));
    overseer()->check();
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_TRUE(notices[0].text.starts_with("Error creating context monitor \"Monitor Two\""))
        << notices[0].text;
    EXPECT_EQ(notices[1], (Notice{NoticeKind::Error,
                                  "In function \"OpenThisFile(" + second +
                                      ",1)\" exception occurred: monitor 2 is not in the monitor table",
                                  0}));
}

// The file lists only points 0 to 127 with values 1, 2, 3. Points 128 to 255 fall back to the
// identity, value × 256.
TEST_F(OverseerCheck, PointsAFileLeavesOutStartAsTheIdentity)
{
    std::string half = "Card\r\nMonitor\r\n\r\n";
    for (int i = 0; i < 128; ++i)
        half += std::to_string(i) + "\t1\t2\t3\r\n";
    writeFileAtomically(first, half);
    setItems({{first, true}});
    displays.setRamp("one", sampleRamp(7));
    overseer()->check();
    const tramparray ramp = displays.ramp("one");
    EXPECT_EQ(rampValue(ramp, Channel::Green, 127), 2);
    // Point 128 is not in the file, so it gets 128 × 256 = 32768.
    EXPECT_EQ(rampValue(ramp, Channel::Green, 128), 128 * 256);
    EXPECT_EQ(rampValue(ramp, Channel::Blue, 255), 255 * 256);
}

// A second sleeping() while already paused reports nothing. wokenUp resumes even after a user
// pause, which gives true, false, true, false.
TEST_F(OverseerCheck, SleepPausesAndWakingUpResumesWhateverTheStateBefore)
{
    auto watcher = overseer();
    watcher->sleeping();
    watcher->sleeping();
    EXPECT_TRUE(watcher->paused());
    watcher->wokenUp();
    EXPECT_FALSE(watcher->paused());

    watcher->togglePause(); // paused by the user
    watcher->sleeping();
    watcher->wokenUp();
    EXPECT_FALSE(watcher->paused());
    EXPECT_EQ(pauses, (std::vector<bool>{true, false, true, false}));
}

TEST_F(OverseerCheck, RussianTextsForTheRussianGroup)
{
    // Each language code maps to one shared texts object, so identity can be compared by address.
    EXPECT_EQ(&OverseerTexts::forLanguage(1058), &OverseerTexts::russian());
    EXPECT_EQ(&OverseerTexts::forLanguage(1031), &OverseerTexts::english());

    setItems({{first, true}});
    displays.setRamp("one", sampleRamp(7));
    overseer({}, OverseerTexts::russian())->check();
    EXPECT_EQ(notices,
              (std::vector<Notice>{{NoticeKind::Information,
                                    "Содержимое LUT № 1\r\n- видеокарта Card One\r\n- монитор Monitor One\r\n"
                                    "изменилось, но было восстановлено!",
                                    kTenSeconds}}));
}

// ---- Starting Rampello ----

class StartingRampello : public OverseerCheck
{
protected:
    // The started script writes its own path here, so the test learns which candidate was run.
    std::string marker = folder.file("started.txt");

    // An executable that leaves a marker when it runs.
    void writeProgram(const std::string& path) const
    {
        // Writing to .tmp and then renaming means the marker never appears half-written while
        // startedProgram polls for it.
        writeFileAtomically(path, "#!/bin/sh\necho \"$0\" > '" + marker + ".tmp' && mv '" + marker +
                                      ".tmp' '" + marker + "'\n");
        ::chmod(path.c_str(), 0755);
    }

    std::string startedProgram() const
    {
        // Waits at most 500 × 20 ms, about ten seconds, and returns an empty string if nothing
        // started.
        for (int wait = 0; wait < 500 && !fileExists(marker); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return fileExists(marker) ? trimmed(readFileBytes(marker)) : std::string();
    }
};

TEST_F(StartingRampello, FromTheProgramFolder)
{
    writeProgram(folder.file("Rampello"));
    // The program folder given to the overseer holds an executable Rampello, so that one is
    // started first.
    overseer()->startRampello();
    EXPECT_EQ(startedProgram(), folder.file("Rampello"));
    EXPECT_TRUE(notices.empty());
}

// The program folder has no Rampello here, so the path in the autoload value is used instead; a
// space in its name must survive.
TEST_F(StartingRampello, ElseFromTheAutoloadValue)
{
    test::TemporaryFolder elsewhere;
    writeProgram(elsewhere.file("Rampello 4"));
    ASSERT_TRUE(entry.write(autoloadValue(elsewhere.file("Rampello 4"), {{first, true}})));
    overseer()->startRampello();
    EXPECT_EQ(startedProgram(), elsewhere.file("Rampello 4"));
    EXPECT_TRUE(notices.empty());
}

TEST_F(StartingRampello, NeitherSaysWhyWithThePath)
{
    const std::string missing = folder.file("no folder/Rampello");
    ASSERT_TRUE(entry.write(autoloadValue(missing, {})));
    auto watcher = overseer();
    watcher->startRampello();
    // Nothing exists at the autoload path, so the warning names that path.
    EXPECT_EQ(notices, (std::vector<Notice>{{NoticeKind::Warning, "Path not found: \n\r" + missing, 5000}}));

    notices.clear();
    ASSERT_TRUE(entry.remove());
    watcher->startRampello();
    // With the entry removed there is no path to name, and the warning ends empty.
    EXPECT_EQ(notices, (std::vector<Notice>{{NoticeKind::Warning, "File not found: \n\r", 5000}}));
}

} // namespace
} // namespace rampello
