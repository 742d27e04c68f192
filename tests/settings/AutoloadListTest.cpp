// The settings dialog's autoload list without a window: filling it when the dialog is shown, the
// edits of its buttons, and registering the start-up entry.

#include "AutoloadList.h"

#include "FileSizeLimit.h"
#include "ProgramRun.h"
#include "RowName.h"
#include "SettingsFile.h"
#include "TextFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace rampello {
namespace {

using test::TemporaryFolder;
using Lines = std::vector<std::pair<std::string, bool>>;

// Flattens the lines into (text, ticked) pairs so that whole lists can be compared with EXPECT_EQ
// and are printed when they differ.
Lines linesOf(const AutoloadList& list)
{
    Lines pairs;
    for (const AutoloadLine& line : list.lines())
        pairs.emplace_back(line.text, line.ticked);
    return pairs;
}

// A settings folder holding `ini` as Rampello.ini (none when empty).
class SettingsOnDisk
{
public:
    // An empty ini writes no Rampello.ini, so the settings file is missing from the folder.
    explicit SettingsOnDisk(const std::string& ini)
    {
        if (!ini.empty())
            writeFileAtomically(m_folder.file("Rampello.ini"), ini);
    }
    // Builds a new SettingsFile on the shared model with each call.
    SettingsFile file() { return SettingsFile(m_model); }

private:
    // Members are initialised in declaration order, so the folder must come first: the settings
    // folder and the model below are built from its path.
    TemporaryFolder m_folder;
    SettingsFolder m_settingsFolder{m_folder.path() + "/", m_folder.path() + "/"};
    SettingsModel m_model{m_settingsFolder};
};

using test::PrintTo;

struct FillRow
{
    const char* name;
    std::optional<std::string> entry; // the start-up entry's value
    std::string ini;                  // Rampello.ini
    // The number of monitor tabs, which the list is padded up to with "-" lines.
    int monitorTabs;
    Lines expected;
};

class Fill : public testing::TestWithParam<FillRow>
{
};

TEST_P(Fill, ShowsTheEntryOrTheSettingsFilePaddedToTheMonitorTabs)
{
    const FillRow& row = GetParam();
    SettingsOnDisk settings(row.ini);
    AutoloadList list;
    list.fill(row.entry, settings.file(), row.monitorTabs);
    EXPECT_EQ(linesOf(list), row.expected);
    // After fill, the first line is selected; -1 would stand for an empty list, which no row
    // produces.
    EXPECT_EQ(list.selected(), row.expected.empty() ? -1 : 0);
}

// In the entry, the first quoted word is the program and each later word is one line. A "-" item
// stays unticked and takes the settings file's parameter at its position, or shows "-" if there is
// none. A missing or empty entry reads the settings file instead. Without Count it gives one "-"
// per tab; with Count it reads that many Param lines, where ParamCheck0=0 unticks a line and "-"
// is unticked. An unclosed quote gives no items, and the list is then padded to one "-" per tab.
INSTANTIATE_TEST_SUITE_P(
    Cases, Fill,
    testing::Values(FillRow{"dash_item_takes_its_param_and_stays_unticked",
                            std::string(R"("/opt/r/Rampello" "-" "/d/b.crv3")"),
                            "[LOADER]\nParam0=/e/x.crv3\n",
                            2,
                            {{"/e/x.crv3", false}, {"/d/b.crv3", true}}},
                    FillRow{"dash_item_without_param_is_dash",
                            std::string(R"("/opt/r/Rampello" "-")"),
                            "",
                            1,
                            {{"-", false}}},
                    FillRow{"missing_entry_without_count_gives_one_dash_per_tab",
                            std::nullopt,
                            "[LOADER]\nParam0=/e/x.crv3\n",
                            2,
                            {{"-", false}, {"-", false}}},
                    FillRow{"missing_entry_reads_count_params_and_ticks",
                            std::nullopt,
                            "[LOADER]\nCount=3\nParam0=/a.crv3\nParamCheck0=0\nParam1=/b.crv3\nParam2=-\n",
                            2,
                            {{"/a.crv3", false}, {"/b.crv3", true}, {"-", false}}},
                    FillRow{"empty_entry_reads_the_settings_file",
                            std::string(),
                            "[LOADER]\nCount=1\nParam0=/a.crv3\n",
                            1,
                            {{"/a.crv3", true}}},
                    FillRow{"entry_with_more_items_than_tabs_keeps_them",
                            std::string(R"("/opt/r/Rampello" "/a.crv3" "/b.crv3" "/c.crv3")"),
                            "",
                            2,
                            {{"/a.crv3", true}, {"/b.crv3", true}, {"/c.crv3", true}}},
                    FillRow{"unclosed_program_quote_gives_no_items",
                            std::string(R"("/opt/r/Rampello /a.crv3)"),
                            "",
                            1,
                            {{"-", false}}}),
    test::RowName());

// Three lines, the middle one selected.
AutoloadList threeLines()
{
    AutoloadList list;
    // lines() hands out the list's own vector, so assigning to it sets the lines directly.
    list.lines() = {{"/a.crv3", true}, {"/b.crv3", false}, {"/c.crv3", true}};
    list.select(1);
    return list;
}

TEST(AutoloadListEdits, MovesSwapTextAndTickAndTheSelectionFollows)
{
    AutoloadList list = threeLines();
    // Moving swaps the selected line with its neighbour, text and tick together, and the selection
    // moves with it.
    list.moveUp();
    EXPECT_EQ(linesOf(list), (Lines{{"/b.crv3", false}, {"/a.crv3", true}, {"/c.crv3", true}}));
    EXPECT_EQ(list.selected(), 0);
    EXPECT_FALSE(list.canMoveUp());
    EXPECT_TRUE(list.canMoveDown());
    list.moveUp(); // nothing above line 0
    EXPECT_EQ(list.selected(), 0);

    list.select(2);
    EXPECT_FALSE(list.canMoveDown());
    // Nothing lies below the last line, so the list and the selection stay as they are.
    list.moveDown();
    EXPECT_EQ(list.selected(), 2);
    list.select(1);
    list.moveDown();
    EXPECT_EQ(linesOf(list), (Lines{{"/b.crv3", false}, {"/c.crv3", true}, {"/a.crv3", true}}));
    EXPECT_EQ(list.selected(), 2);
}

TEST(AutoloadListEdits, ReplaceTakesTheFieldAsItStandsOrClearsOnBlanks)
{
    AutoloadList list = threeLines();
    // Text is kept with its spaces as typed, and the line becomes ticked even though it was
    // unticked.
    EXPECT_TRUE(list.replace("  /new file.crv3 "));
    EXPECT_EQ(list.lines()[1].text, "  /new file.crv3 ");
    EXPECT_TRUE(list.lines()[1].ticked);
    // A field holding only blanks turns the line back into an unticked "-".
    EXPECT_TRUE(list.replace("   "));
    EXPECT_EQ(linesOf(list)[1], std::make_pair(std::string("-"), false));

    // A carriage return or line feed is refused: replace returns false and the line keeps its
    // previous content.
    EXPECT_FALSE(list.replace("/evil\nname.crv3"));
    EXPECT_FALSE(list.replace("/evil\rname.crv3"));
    EXPECT_EQ(linesOf(list)[1], std::make_pair(std::string("-"), false));

    list.select(0);
    list.clear();
    EXPECT_EQ(linesOf(list)[0], std::make_pair(std::string("-"), false));

    // reset throws away every line, puts in the given number of "-" lines and selects the first.
    list.reset(2);
    EXPECT_EQ(linesOf(list), (Lines{{"-", false}, {"-", false}}));
    EXPECT_EQ(list.selected(), 0);
}

class Registration : public testing::Test
{
protected:
    TemporaryFolder config;
    // Declared after config, so the entry's path is taken from a folder that already exists.
    AutostartEntry entry{config.file("autostart/Rampello.desktop")};
};

TEST_F(Registration, TwoMonitorsFirstTickedSecondNot)
{
    AutoloadList list;
    list.lines() = {{"/c/a.crv3", true}, {"/c/b.crv3", false}};
    // Each ticked line is written as its text and each unticked line as "-", all quoted after the
    // program path.
    ASSERT_EQ(list.registerEntry(entry, "/opt/r/Rampello"), AutoloadList::Registration::Written);
    EXPECT_EQ(entry.read(), std::string(R"("/opt/r/Rampello" "/c/a.crv3" "-")"));
}

TEST_F(Registration, TickedBlankLineIsWrittenAndShownAsDash)
{
    AutoloadList list;
    list.lines() = {{"   ", true}};
    ASSERT_EQ(list.registerEntry(entry, "/opt/r/Rampello"), AutoloadList::Registration::Written);
    EXPECT_EQ(entry.read(), std::string(R"("/opt/r/Rampello" "-")"));
    // The blank text is also replaced in the list itself, so the dialog shows what was written.
    EXPECT_EQ(list.lines()[0].text, "-");
}

TEST_F(Registration, LineBreakInATickedPathOrTheProgramPathWritesNothing)
{
    AutoloadList list;
    list.lines() = {{"/c/a.crv3", true}};
    ASSERT_EQ(list.registerEntry(entry, "/opt/r/Rampello"), AutoloadList::Registration::Written);
    // The bytes on disk are kept so that the refused registrations below can be shown to leave the
    // file untouched.
    const std::string before = readFileBytes(entry.path());

    list.lines() = {{"/c/a\n.crv3", true}};
    EXPECT_EQ(list.registerEntry(entry, "/opt/r/Rampello"), AutoloadList::Registration::LineBreak);
    list.lines() = {{"/c/a.crv3", true}};
    EXPECT_EQ(list.registerEntry(entry, "/opt/r\r/Rampello"), AutoloadList::Registration::LineBreak);
    EXPECT_EQ(readFileBytes(entry.path()), before);

    // An unticked line is written as "-": its text does not matter.
    list.lines() = {{"/c/a\n.crv3", false}};
    EXPECT_EQ(list.registerEntry(entry, "/opt/r/Rampello"), AutoloadList::Registration::Written);
}

TEST_F(Registration, RefusedWriteFailsAndLeavesThePreviousEntryWhole)
{
    // Root ignores the folder's mode bits, so the refusal this test needs would never happen.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    AutoloadList list;
    list.lines() = {{"/c/a.crv3", true}};
    ASSERT_EQ(list.registerEntry(entry, "/opt/r/Rampello"), AutoloadList::Registration::Written);
    const std::string before = readFileBytes(entry.path());
    // Only the folder is made read-only; the entry file itself keeps its mode, so the failure
    // comes from the folder.
    ASSERT_EQ(::chmod(config.file("autostart").c_str(), 0555), 0);
    list.lines() = {{"/c/other.crv3", true}};
    std::string reason;
    EXPECT_EQ(list.registerEntry(entry, "/opt/r/Rampello", &reason), AutoloadList::Registration::Failed);
    EXPECT_FALSE(reason.empty());
    ::chmod(config.file("autostart").c_str(), 0755);
    EXPECT_EQ(readFileBytes(entry.path()), before);
}

TEST_F(Registration, FullDiskFailsAndLeavesThePreviousEntryWhole)
{
    AutoloadList list;
    list.lines() = {{"/c/a.crv3", true}};
    ASSERT_EQ(list.registerEntry(entry, "/opt/r/Rampello"), AutoloadList::Registration::Written);
    const std::string before = readFileBytes(entry.path());
    list.lines() = {{"/c/other.crv3", true}};
    std::string reason;
    {
        // Writes above 16 bytes fail while `full` is in scope; the new entry is longer than that,
        // and the limit ends before the checks below.
        const test::FileSizeLimit full(16);
        EXPECT_EQ(list.registerEntry(entry, "/opt/r/Rampello", &reason), AutoloadList::Registration::Failed);
    }
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(readFileBytes(entry.path()), before);
}

TEST_F(Registration, MissingAutostartFolderIsCreated)
{
    // None of new/config/autostart exists yet, so registering must create every missing folder on
    // the way.
    const AutostartEntry deep(config.file("new/config/autostart/Rampello.desktop"));
    AutoloadList list;
    list.lines() = {{"/c/a.crv3", true}};
    ASSERT_EQ(list.registerEntry(deep, "/opt/r/Rampello"), AutoloadList::Registration::Written);
    EXPECT_EQ(deep.read(), std::string(R"("/opt/r/Rampello" "/c/a.crv3")"));
}

} // namespace
} // namespace rampello
