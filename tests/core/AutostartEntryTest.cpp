/*
 * Tests three parts of the autostart feature. Building the value: a quoted program path followed
 * by one quoted item per line, with "-" for blank or unticked lines. Reading the value back into
 * the program path and its items. AutostartEntry stores the value as the Exec line of a desktop
 * entry and can read, remove and locate it. Round trips use paths with quotes, shell characters,
 * line breaks and non-UTF-8 bytes. Folders or files in the way must give errors.
 */
#include "AutostartEntry.h"

#include "ProgramRun.h"
#include "RowName.h"
#include "TextFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace rampello {
namespace {

// ---- Building the value ----

TEST(AutoloadValue, QuotesTheProgramAndOneItemPerLine)
{
    // The unticked second item becomes "-" even though its path is filled in. In the second call
    // the blank, unticked item also becomes "-".
    EXPECT_EQ(
        autoloadValue("/opt/rampello/Rampello", {{"/home/ann/a.crv3", true}, {"/home/ann/b.crv3", false}}),
        R"("/opt/rampello/Rampello" "/home/ann/a.crv3" "-")");
    // A Windows-style path: its backslashes are escaped inside the quotes.
    EXPECT_EQ(autoloadValue("/opt/rampello/Rampello", {{R"(C:\c\a.crv3)", true}, {"", false}}),
              R"("/opt/rampello/Rampello" "C:\\c\\a.crv3" "-")");
    // With no items the value is the quoted program path alone.
    EXPECT_EQ(autoloadValue("/opt/Rampello", {}), R"("/opt/Rampello")");
}

TEST(AutoloadValue, BlankOrUntickedLinesBecomeADash)
{
    EXPECT_EQ(autoloadItem({"   ", true}), "-");
    EXPECT_EQ(autoloadItem({"", true}), "-");
    EXPECT_EQ(autoloadItem({"/a.crv3", false}), "-");
    EXPECT_EQ(autoloadItem({" /a.crv3 ", true}), " /a.crv3 "); // the text as it stands
    // Each item is quoted and preceded by one space, so the text can follow the program path
    // directly.
    EXPECT_EQ(autoloadItemsText({{"  ", true}, {"/a.crv3", true}}), R"( "-" "/a.crv3")");
}

// ---- Reading it back ----

struct ReadCase
{
    const char* name;
    std::string value;
    std::string programPath;
    std::vector<std::string> items;
    friend std::ostream& operator<<(std::ostream& out, const ReadCase& row) { return out << row.name; }
};

class ReadingTheValue : public testing::TestWithParam<ReadCase>
{
};

TEST_P(ReadingTheValue, GivesTheProgramPathAndTheItems)
{
    EXPECT_EQ(autoloadProgramPath(GetParam().value), GetParam().programPath);
    EXPECT_EQ(autoloadItems(GetParam().value), GetParam().items);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ReadingTheValue,
    testing::Values(
        ReadCase{
            "quoted_items", R"("/opt/R" "/a.crv3" "-" "/b c.crv3")", "/opt/R", {"/a.crv3", "-", "/b c.crv3"}},
        ReadCase{"program_only", R"("/opt/R")", "/opt/R", {}}, ReadCase{"empty_value", "", "", {}},
        ReadCase{"surrounding_and_extra_spaces",
                 R"(   "/opt/R"    "/a.crv3"   "-"  )",
                 "/opt/R",
                 {"/a.crv3", "-"}},
        ReadCase{"unquoted_program_and_items", "/opt/R /a.crv3 -", "/opt/R", {"/a.crv3", "-"}},
        ReadCase{"blank_item_ends_the_list", R"("/opt/R" "/a.crv3" "   " "/b.crv3")", "/opt/R", {"/a.crv3"}},
        ReadCase{"empty_item_ends_the_list", R"("/opt/R" "" "/b.crv3")", "/opt/R", {}},
        ReadCase{"unclosed_item_ends_the_list", R"("/opt/R" "/a.crv3" "/b.crv3)", "/opt/R", {"/a.crv3"}},
        ReadCase{"unclosed_program_path_leaves_no_items", R"("/opt/R /a.crv3 /b.crv3)", "", {}},
        ReadCase{"numbered_form_is_read_as_items", R"("/opt/R" -m2 "/a.crv3")", "/opt/R", {"-m2", "/a.crv3"}},
        ReadCase{"escapes_are_undone",
                 R"("/opt/\$R" "a\"b" "c\\d" "e\`f" "100%%")",
                 "/opt/$R",
                 {R"(a"b)", R"(c\d)", "e`f", "100%"}},
        ReadCase{"lone_backslash_stands", R"("/opt/R" "C:\c\a.crv3")", "/opt/R", {R"(C:\c\a.crv3)"}}),
    test::RowName());

// ---- The store ----

class AutostartStore : public testing::Test
{
protected:
    test::TemporaryFolder folder;
    // The folders config/autostart do not exist yet in the temporary folder.
    AutostartEntry entry{folder.file("config/autostart/Rampello.desktop")};

    void writeRaw(const std::string& content) const
    {
        // write creates the missing folders; the raw content then replaces the file it made.
        ASSERT_TRUE(entry.write("\"/x\"")); // creates the folders
        writeFileAtomically(entry.path(), content);
    }
};

struct PathCase
{
    const char* name;
    std::string path;
    friend std::ostream& operator<<(std::ostream& out, const PathCase& row) { return out << row.name; }
};

class HostilePaths : public AutostartStore, public testing::WithParamInterface<PathCase>
{
};

TEST_P(HostilePaths, RoundTripThroughTheFile)
{
    // The hostile text appears in the program's folder name, in a file name, and as a bare item.
    // The unticked middle line becomes "-".
    const std::string program = "/opt/my progs/" + GetParam().path + "/Rampello";
    const std::string file = "/home/ann/" + GetParam().path + ".crv3";
    ASSERT_TRUE(entry.write(autoloadValue(program, {{file, true}, {"", false}, {GetParam().path, true}})));

    const auto value = entry.read();
    ASSERT_TRUE(value.has_value());
    // read gives back exactly the value that write received, so the file's own escaping is fully
    // undone.
    EXPECT_EQ(*value, autoloadValue(program, {{file, true}, {"", false}, {GetParam().path, true}}));
    EXPECT_EQ(autoloadProgramPath(*value), program);
    EXPECT_EQ(autoloadItems(*value), (std::vector<std::string>{file, "-", GetParam().path}));
}

INSTANTIATE_TEST_SUITE_P(Paths, HostilePaths,
                         testing::Values(PathCase{"spaces", "my  curves "},
                                         PathCase{"double_quotes", R"(the "best" one)"},
                                         PathCase{"dollar_and_backtick", "$HOME `id` $(rm -rf x)"},
                                         PathCase{"backslashes", R"(C:\c\a\\b\)"},
                                         PathCase{"percent_field_codes", "100% %f %%u"},
                                         PathCase{"non_ascii", "Калибровка ✓ 日本"},
                                         PathCase{"line_breaks_and_tabs", "a\nb\tc\rd"},
                                         PathCase{"equals_hash_and_semicolon", "a=b #c; [d]"},
                                         PathCase{"not_utf8", std::string("caf\xE9\xFF")}),
                         test::RowName());

TEST_F(AutostartStore, WritesADesktopEntryWhoseExecLauncherCanRead)
{
    ASSERT_TRUE(entry.write(autoloadValue("/opt/R", {{R"(C:\c\a.crv3)", true}})));
    const std::string content = readFileBytes(entry.path());
    // In the file each backslash of the value is doubled once more: one backslash of the path
    // becomes two in the value and four on the Exec line.
    EXPECT_EQ(content, "[Desktop Entry]\n"
                       "Type=Application\n"
                       "Name=Rampello\n"
                       "Comment=Loads the saved LUTs onto the monitors\n"
                       R"(Exec="/opt/R" "C:\\\\c\\\\a.crv3")"
                       "\n"
                       "Terminal=false\n");
}

TEST_F(AutostartStore, IsMissingWithoutFileExecOrWhenHidden)
{
    EXPECT_FALSE(entry.read().has_value());

    writeRaw("[Desktop Entry]\nType=Application\nName=Rampello\n");
    // A file with no Exec, an entry marked Hidden=true, or an Exec only in another group all read
    // as missing.
    EXPECT_FALSE(entry.read().has_value());

    writeRaw("[Desktop Entry]\nExec=\"/opt/R\" \"/a.crv3\"\nHidden=true\n");
    EXPECT_FALSE(entry.read().has_value());

    writeRaw("[Other Group]\nExec=\"/elsewhere\"\n");
    EXPECT_FALSE(entry.read().has_value());
}

TEST_F(AutostartStore, ReadsTheExecOfItsOwnGroupWrittenByHand)
{
    writeRaw("# made by hand\n"
             "[Desktop Entry]\r\n"
             "Hidden = false\r\n"
             "Exec = \"/opt/R\" \"/a b.crv3\"  \r\n"
             "\n"
             "[Desktop Action other]\n"
             "Exec=\"/elsewhere\"\n");
    // Comment lines, CRLF endings, spaces around the equals sign and trailing spaces are all
    // tolerated. Only the Exec of the Desktop Entry group counts.
    EXPECT_EQ(entry.read(), std::optional<std::string>(R"("/opt/R" "/a b.crv3")"));

    writeRaw("[Desktop Entry]\nExec=\n");
    // An empty Exec reads as an empty value, not as a missing one.
    EXPECT_EQ(entry.read(), std::optional<std::string>(""));
}

TEST_F(AutostartStore, RemoveLeavesNoEntryAndAMissingOneIsFine)
{
    ASSERT_TRUE(entry.write(R"("/opt/R" "-")"));
    EXPECT_TRUE(entry.remove());
    EXPECT_FALSE(entry.read().has_value());
    EXPECT_FALSE(fileExists(entry.path()));
    // Removing an entry that is already gone still reports success.
    EXPECT_TRUE(entry.remove());
}

TEST_F(AutostartStore, AFolderInPlaceOfTheFileIsAnError)
{
    ASSERT_EQ(::mkdir(folder.file("config").c_str(), 0700), 0);
    ASSERT_EQ(::mkdir(folder.file("config/autostart").c_str(), 0700), 0);
    // A folder with a file inside it sits at the entry's path. The error texts name the entry's
    // file.
    ASSERT_EQ(::mkdir(entry.path().c_str(), 0700), 0);
    writeFileAtomically(entry.path() + "/inside", "");
    std::string error;
    EXPECT_FALSE(entry.write(R"("/opt/R")", &error));
    EXPECT_NE(error.find("Rampello.desktop"), std::string::npos) << error;
    error.clear();
    EXPECT_FALSE(entry.remove(&error));
    EXPECT_NE(error.find("Rampello.desktop"), std::string::npos) << error;
    EXPECT_FALSE(entry.read().has_value());
}

TEST_F(AutostartStore, AFileInPlaceOfTheFolderIsAnError)
{
    // A plain file stands where the config folder should be, so the entry's folders cannot be
    // made.
    writeFileAtomically(folder.file("blocked"), "");
    const AutostartEntry blocked(folder.file("blocked/autostart/Rampello.desktop"));
    std::string error;
    EXPECT_FALSE(blocked.write(R"("/opt/R")", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(blocked.read().has_value());
}

TEST(AutostartDefaultPath, FollowsXdgConfigHomeElseTheHomeFolder)
{
    // The environment is saved first and restored at the end, including leaving XDG_CONFIG_HOME
    // unset if it was unset before. A relative XDG_CONFIG_HOME falls back to HOME's .config, the
    // same as an unset one.
    const std::string savedConfig = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("HOME", "/home/ann", 1);
    ::setenv("XDG_CONFIG_HOME", "/cfg", 1);
    EXPECT_EQ(AutostartEntry::defaultPath(), "/cfg/autostart/Rampello.desktop");
    ::setenv("XDG_CONFIG_HOME", "relative/cfg", 1); // not absolute: ignored
    EXPECT_EQ(AutostartEntry::defaultPath(), "/home/ann/.config/autostart/Rampello.desktop");
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(AutostartEntry::defaultPath(), "/home/ann/.config/autostart/Rampello.desktop");
    ::setenv("HOME", savedHome.c_str(), 1);
    if (savedConfig.empty())
        ::unsetenv("XDG_CONFIG_HOME");
    else
        ::setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
}

} // namespace
} // namespace rampello
