/*
 * Checks the profile folder helpers: the semicolon-separated list of user folders and its quoting,
 * the standard colour folders taken from the environment, the search order, and finding and
 * filtering ICC profiles on disk. The Search fixture fills two folders with real profiles of
 * several classes and colour spaces, plus files that only look like profiles, so the name mask and
 * the content checks are tested apart. The second folder's name holds a semicolon and non-Latin
 * letters, so writing the folders back as a list must quote it.
 */
#include "cms/ProfileFolders.h"

#include "ProgramRun.h"
#include "RowName.h"
#include "TestProfiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <unistd.h>

namespace rampello {
namespace {

using test::PrintTo;
using test::TemporaryFolder;

struct ListRow
{
    const char* name;
    std::string text;
    std::vector<std::string> folders;
};

class FolderList : public testing::TestWithParam<ListRow>
{
};

// Each row is read, then written and read again, so the writer must reproduce every list the
// reader accepts, empty items and repeats included.
TEST_P(FolderList, ReadsAsItWasWrittenAndWritesBackTheSame)
{
    const ListRow& row = GetParam();
    EXPECT_EQ(readProfileFolderList(row.text), row.folders);
    EXPECT_EQ(readProfileFolderList(writeProfileFolderList(row.folders)), row.folders);
}

// Empty text gives no folders, while a lone ';' gives two empty names. An unclosed quote takes the
// rest of the text, semicolons and all.
INSTANTIATE_TEST_SUITE_P(
    Rows, FolderList,
    testing::Values(ListRow{"empty_is_no_folder", "", {}},
                    ListRow{"one_folder", "/usr/share/color/icc", {"/usr/share/color/icc"}},
                    ListRow{"split_at_every_semicolon", "/a;/b c;/Профили", {"/a", "/b c", "/Профили"}},
                    ListRow{"semicolon_in_a_quoted_name_stays", "/a;\"/b;c\";/d", {"/a", "/b;c", "/d"}},
                    ListRow{"doubled_quotes_are_one", "\"/say \"\"hi\"\"\"", {"/say \"hi\""}},
                    ListRow{"unclosed_quote_runs_to_the_end", "\"/open;/rest", {"/open;/rest"}},
                    ListRow{"empty_items_kept", ";", {"", ""}},
                    ListRow{"same_folder_twice", "/a;/a", {"/a", "/a"}}),
    test::RowName());

TEST(FolderList, QuotesOnlyWhatNeedsIt)
{
    // Only names with a ';' or a '"' are quoted, with any quote doubled. A space alone needs no
    // quoting.
    EXPECT_EQ(writeProfileFolderList({"/a", "/b c", "/x;y", "/q\"q"}), "/a;/b c;\"/x;y\";\"/q\"\"q\"");
    EXPECT_EQ(writeProfileFolderList({}), "");
}

TEST(SystemColourFolders, FollowTheDesktopOrder)
{
    std::map<std::string, std::string> environment{{"HOME", "/home/u"}, {"XDG_DATA_HOME", "/data"}};
    // The map's operator[] gives an empty string for names that are missing, so unset variables
    // read as empty.
    const auto lookup = [&](const char* name) { return environment[name]; };
    EXPECT_EQ(systemColourFolders(lookup),
              (std::vector<std::string>{"/data/icc", "/home/u/.color/icc", "/usr/local/share/color/icc",
                                        "/usr/share/color/icc", "/var/lib/colord/icc"}));
    // A relative XDG_DATA_HOME is not used, and the first folder falls back to HOME plus
    // .local/share/icc.
    environment["XDG_DATA_HOME"] = "relative/data";
    EXPECT_EQ(systemColourFolders(lookup).front(), "/home/u/.local/share/icc");
    EXPECT_EQ(profileSearchFolders({"/sys"}, "/a;\"/b;c\";/a"),
              (std::vector<std::string>{"/sys", "/a", "/b;c", "/a"}));
    EXPECT_EQ(profileSearchFolders({"/sys"}, ""), std::vector<std::string>{"/sys"});
}

class Search : public testing::Test
{
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(first);
        std::filesystem::create_directories(second);
        ASSERT_TRUE(test::makeSrgbProfile(first + "/b-srgb.icc"));
        ASSERT_TRUE(test::makeDisplayProfile(first + "/a-display.ICM", 1.8));
        ASSERT_TRUE(test::makeGrayProfile(second + "/gray.icc"));
        ASSERT_TRUE(test::makeDeviceLink(second + "/link.IcC"));
        // Decoys: a .icc file that is no profile, and real profiles under extensions the mask must
        // reject.
        test::writeBytes(second + "/broken.icc", "not a profile");
        ASSERT_TRUE(test::makeSrgbProfile(second + "/srgb.txt"));
        ASSERT_TRUE(test::makeSrgbProfile(second + "/srgb.icc2"));
    }

    std::vector<std::string> names(const std::vector<FoundProfile>& found)
    {
        std::vector<std::string> list;
        for (const FoundProfile& profile : found)
            list.push_back(profile.fileName);
        return list;
    }

    // Declared before first and second, so it exists when their initialisers call folder.file.
    TemporaryFolder folder;
    std::string first = folder.file("first");
    std::string second = folder.file("Профили; вторые");
};

TEST_F(Search, MatchesTheMaskInAnyCaseAndSkipsWhatIsNoProfile)
{
    // This step matches names only, in any case and in name order, so broken.icc counts while
    // srgb.txt and srgb.icc2 do not. searchProfiles then drops broken.icc.
    EXPECT_EQ(profileFilesIn(first),
              (std::vector<std::string>{first + "/a-display.ICM", first + "/b-srgb.icc"}));
    EXPECT_EQ(profileFilesIn(second).size(), 3u); // broken.icc, gray.icc, link.IcC
    EXPECT_TRUE(profileFilesIn(folder.file("missing")).empty());

    ProfileFilter all;
    all.allClasses = true;
    const std::string list = writeProfileFolderList({first, second});
    EXPECT_EQ(names(searchProfiles(profileSearchFolders({}, list), all)),
              (std::vector<std::string>{"a-display.ICM", "b-srgb.icc", "gray.icc", "link.IcC"}));
}

TEST_F(Search, FiltersByClassAndColourSpace)
{
    const std::vector<std::string> folders{first, second};
    // A default filter finds only the two RGB display profiles of the first folder.
    ProfileFilter monitorsRgb; // "Отображение (мониторы)", "RGB "
    EXPECT_EQ(names(searchProfiles(folders, monitorsRgb)),
              (std::vector<std::string>{"a-display.ICM", "b-srgb.icc"}));
    ProfileFilter monitorsGray;
    monitorsGray.signature = "GRAY";
    EXPECT_EQ(names(searchProfiles(folders, monitorsGray)), std::vector<std::string>{"gray.icc"});
    ProfileFilter monitorsAnySpace;
    monitorsAnySpace.allSignatures = true;
    EXPECT_EQ(searchProfiles(folders, monitorsAnySpace).size(), 3u);
    ProfileFilter links;
    // Bit 8 is what profileClassBit gives the device link class. Bit 0 matches no class.
    links.classBit = 8;
    links.allSignatures = true;
    EXPECT_EQ(names(searchProfiles(folders, links)), std::vector<std::string>{"link.IcC"});
    ProfileFilter noClass;
    noClass.classBit = 0;
    noClass.allSignatures = true;
    EXPECT_TRUE(searchProfiles(folders, noClass).empty());
    // A folder listed twice lists its profiles twice.
    EXPECT_EQ(searchProfiles({first, first}, monitorsRgb).size(), 4u);
    const std::vector<FoundProfile> found = searchProfiles({first}, monitorsRgb);
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.front().path, first + "/a-display.ICM");
}

TEST_F(Search, UnreadableFolderIsSkipped)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every folder";
    // An unreadable folder is skipped, leaving the two real profiles of the second folder. Rights
    // are restored afterwards so the temporary folder can be removed, and EXPECT instead of ASSERT
    // keeps that line running.
    std::filesystem::permissions(first, std::filesystem::perms::none);
    EXPECT_TRUE(profileFilesIn(first).empty());
    ProfileFilter all;
    all.allClasses = true;
    EXPECT_EQ(searchProfiles({first, second}, all).size(), 2u);
    std::filesystem::permissions(first, std::filesystem::perms::owner_all);
}

TEST(ProfileLists, ClassBitsAndSignatures)
{
    EXPECT_EQ(profileClassBit(cmsSigDisplayClass), 2u);
    EXPECT_EQ(profileClassBit(cmsSigLinkClass), 8u);
    EXPECT_EQ(profileClassBit(0x12345678), 0u);
    // Signatures are checked at fixed places, so reordering the list breaks these lines.
    ASSERT_EQ(colourSpaceSignatures().size(), 43u);
    EXPECT_EQ(colourSpaceSignatures()[5], "RGB ");
    EXPECT_EQ(colourSpaceSignatures()[11], "MCH1");
    EXPECT_EQ(colourSpaceSignatures()[26], "nmcl");
    EXPECT_EQ(colourSpaceSignatures().back(), "LuvK");
}

} // namespace
} // namespace rampello
