// Autopoint lists: the built-in list, the file format, loading files and the dialog's folder
// rule, and stepping through the list.

#include "correction/Autopoints.h"
#include "ProgramRun.h"
#include "RowName.h"
#include "TextFile.h"

#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <fstream>
#include <string>

namespace rampello {

// PrintTo lets gtest print AutoPoint values in failure messages as (Point, Left, Right); it sits
// in namespace rampello so argument-dependent lookup finds it.
void PrintTo(const AutoPoint& entry, std::ostream* out)
{
    *out << "(" << entry.Point << ", " << entry.Left << ", " << entry.Right << ")";
}

namespace {

using test::PrintTo;

// This is the list held before a load; each refused load must leave it exactly as it was.
const TAutoPoints kPreviousList{{10, 1, 2}, {20, 3, 4}};

// The checked entries mark where the shoulder widths change: from 32 at index 6, to 16 from index
// 7, to 8 from index 15. Neither 0 nor 255 is in the list.
TEST(BuiltInAutopoints, holdsTheKeyPointsInTheirOrderWithNeitherEnd)
{
    const TAutoPoints list = builtInAutopoints();
    ASSERT_EQ(list.size(), 31u);
    EXPECT_EQ(list[0], (AutoPoint{128, 128, 127}));
    EXPECT_EQ(list[6], (AutoPoint{224, 32, 32}));
    EXPECT_EQ(list[7], (AutoPoint{16, 16, 16}));
    EXPECT_EQ(list[14], (AutoPoint{240, 16, 16}));
    EXPECT_EQ(list[15], (AutoPoint{8, 8, 8}));
    EXPECT_EQ(list[30], (AutoPoint{248, 8, 8}));
    // Without the ends, the count is just the list size.
    EXPECT_EQ(GetCountAutopoint(list, false), 31);
    // With the two ends a spline uses 33 nodes; the fit's second slider then reaches 3 · 33 = 99.
    EXPECT_EQ(GetCountAutopoint(list, true), 33);
}

// Both installed copies of the default file must load to exactly the built-in list with nothing
// refused, so the three cannot drift apart.
TEST(BuiltInAutopoints, equalsTheDefaultFileInTheSourcesAndInTheProgramFolder)
{
    // Each path is copied into a std::string so SCOPED_TRACE can name the file that failed.
    for (const std::string path : {RAMPELLO_DEFAULT_AUTOPOINTS, RAMPELLO_PROGRAM_AUTOPOINTS}) {
        SCOPED_TRACE(path);
        TAutoPoints list;
        const AutopointsLoad load = LoadAutopoints(decodeText(readFileBytes(path)), list);
        EXPECT_TRUE(load.taken());
        EXPECT_TRUE(load.refused.empty());
        EXPECT_EQ(list, builtInAutopoints());
    }
}

// The count adds 0 and 255 only when the list lacks them. For example, {128, 64} holds neither
// end, so 2 + 2 = 4, and the empty list gives 2.
TEST(GetCountAutopoint, addsOnlyTheEndsThatAreMissing)
{
    EXPECT_EQ(GetCountAutopoint({{0, 1, 1}, {128, 1, 1}, {255, 1, 1}}, true), 3);
    EXPECT_EQ(GetCountAutopoint({{0, 1, 1}, {128, 1, 1}}, true), 3);
    EXPECT_EQ(GetCountAutopoint({{128, 1, 1}, {255, 1, 1}}, true), 3);
    EXPECT_EQ(GetCountAutopoint({{128, 1, 1}, {64, 1, 1}}, true), 4);
    EXPECT_EQ(GetCountAutopoint({}, true), 2);
    EXPECT_EQ(GetCountAutopoint({}, false), 0);
}

// Only the point is checked against the curve's range 0 to 255; shoulders are stored as given, and
// a refused point leaves the list unchanged.
TEST(AddAutopoint, appendsPointsOfTheCurveAndRefusesOthers)
{
    TAutoPoints list;
    EXPECT_TRUE(AddAutopoint(list, 0, -3, 400)); // shoulders are not the curve's indices
    EXPECT_TRUE(AddAutopoint(list, 255, 1, 1));
    EXPECT_FALSE(AddAutopoint(list, -5, 1, 1));
    EXPECT_FALSE(AddAutopoint(list, 256, 1, 1));
    EXPECT_FALSE(AddAutopoint(list, 5000, 1, 1));
    EXPECT_EQ(list, (TAutoPoints{{0, -3, 400}, {255, 1, 1}}));
}

// One parsing case, named by name, which RowName turns into the test's name.
struct FormatRow
{
    const char* name;
    std::string text;
    // An empty list means the whole text must be refused, with the list left as it was.
    TAutoPoints expected; // empty: the text is no autopoint file
    std::vector<RefusedAutopoint> refused = {};
};

class AutopointsFormat : public testing::TestWithParam<FormatRow>
{
};

// A text with at least one good entry replaces the list; otherwise the load reports
// NotAutopointsFile and keeps kPreviousList. The refused points are reported either way.
TEST_P(AutopointsFormat, readsTheEntriesOfTheText)
{
    const FormatRow& row = GetParam();
    TAutoPoints list = kPreviousList;
    const AutopointsLoad load = LoadAutopoints(row.text, list);
    if (row.expected.empty()) {
        EXPECT_EQ(load.message, AutopointsMessage::NotAutopointsFile);
        EXPECT_EQ(list, kPreviousList);
    } else {
        EXPECT_TRUE(load.taken());
        EXPECT_EQ(list, row.expected);
    }
    EXPECT_EQ(load.refused, row.refused);
}

// Lines with fewer than three integer fields, non-integers, numbers beyond 32 bits or a vertical
// tab are skipped, and lines starting with // after indentation are comments. Tabs and blanks
// separate fields, words after the third field are ignored, and CRLF line ends are accepted.
INSTANTIATE_TEST_SUITE_P(
    Rows, AutopointsFormat,
    testing::Values(
        FormatRow{"tabs_and_blanks", "128\t128\t127\n 64   64\t 64 \n", {{128, 128, 127}, {64, 64, 64}}},
        FormatRow{"trailing_word_is_ignored", "128 128 127 shoulders\n", {{128, 128, 127}}},
        FormatRow{
            "windows_line_ends_and_file_order_kept", "200 1 2\r\n100 3 4\r\n", {{200, 1, 2}, {100, 3, 4}}},
        FormatRow{"signed_numbers", "+7 -1 +2\n", {{7, -1, 2}}},
        FormatRow{"comments_and_short_lines_only", "// 128 128 127\n1 2\n\n   \n//\n", {}},
        FormatRow{"comment_after_indentation", "   // 128 128 127\n5 5 5 \n", {{5, 5, 5}}},
        FormatRow{"five_characters_after_trimming_are_enough", "    1 2 3\t\n", {{1, 2, 3}}},
        FormatRow{"two_fields_skipped", "100 100\n50 5 5\n", {{50, 5, 5}}},
        FormatRow{"not_integers_skipped", "1.5 2 3\n0x10 2 3\n12 2 3a\n9 9 9\n", {{9, 9, 9}}},
        FormatRow{"number_beyond_32_bits_skipped", "4294967296 1 1\n3 3 3\n", {{3, 3, 3}}},
        FormatRow{"other_whitespace_is_no_separator", "10\v1 1 1\n", {}}, FormatRow{"empty_text", "", {}},
        FormatRow{"point_outside_the_curve_refused",
                  "128 1 1\n-5 1 1\n5000 2 2\n255 3 3\n",
                  {{128, 1, 1}, {255, 3, 3}},
                  {{2, -5}, {3, 5000}}},
        FormatRow{"only_points_outside_the_curve", "256 1 1\n", {}, {{1, 256}}}),
    test::RowName());

// A folder with an autopoint folder inside it, as in the program folder.
class AutopointsFiles : public testing::Test
{
public:
    // The Autopoints/ subfolder must exist before any test writes into it; folder() ends with a
    // slash, so file names append directly.
    AutopointsFiles() { std::filesystem::create_directory(folder()); }

    std::string folder() const { return m_root.file("Autopoints/"); }
    // The temporary ofstream closes at the end of the statement, so the file is complete before
    // any load reads it.
    void write(const std::string& path, const std::string& text) const { std::ofstream(path) << text; }

    test::TemporaryFolder m_root;
    TAutoPoints m_list = kPreviousList;
    // Together with m_list, this is what a refused load must leave untouched.
    std::string m_name = "Previous.ap";
};

TEST_F(AutopointsFiles, aFileOfTheFolderReplacesTheListAndItsName)
{
    write(folder() + "Mine.ap", "0 8 8\n128 16 16\n255 8 8\n");
    const AutopointsLoad load = LoadAutopointsFile(folder(), "Mine.ap", m_list, m_name);
    EXPECT_TRUE(load.taken());
    EXPECT_EQ(m_list, (TAutoPoints{{0, 8, 8}, {128, 16, 16}, {255, 8, 8}}));
    // A successful load replaces the name as well as the list.
    EXPECT_EQ(m_name, "Mine.ap");
}

// Loads `name` and expects `message` naming its path, with the list and its name unchanged.
void expectRefused(AutopointsFiles& files, const std::string& name, AutopointsMessage message)
{
    const AutopointsLoad load = LoadAutopointsFile(files.folder(), name, files.m_list, files.m_name);
    EXPECT_EQ(load.message, message);
    // The path is filled in even on failure, so the message can show which file was meant.
    EXPECT_EQ(load.path, files.folder() + name);
    EXPECT_EQ(files.m_list, kPreviousList);
    EXPECT_EQ(files.m_name, "Previous.ap");
}

TEST_F(AutopointsFiles, aMissingFileIsNotFound)
{
    expectRefused(*this, "Gone.ap", AutopointsMessage::FileNotFound);
}

// A directory with the file's name counts as missing, not as a read error.
TEST_F(AutopointsFiles, aFolderOfThatNameIsNotFound)
{
    std::filesystem::create_directory(folder() + "Folder.ap");
    expectRefused(*this, "Folder.ap", AutopointsMessage::FileNotFound);
}

TEST_F(AutopointsFiles, aFileWithoutAutopointsIsNoAutopointFile)
{
    write(folder() + "Notes.txt", "// nothing but a comment\nabc\n");
    expectRefused(*this, "Notes.txt", AutopointsMessage::NotAutopointsFile);
}

TEST_F(AutopointsFiles, aFileThatCannotBeReadIsAReadError)
{
    // Too large to be read (sparse: it takes no room), which fails for root as for anyone.
    write(folder() + "Huge.ap", "1 1 1\n");
    // Setting the size to one byte past kMaxTextFileSize makes it the smallest size the reader
    // must refuse.
    std::filesystem::resize_file(folder() + "Huge.ap", kMaxTextFileSize + 1);
    expectRefused(*this, "Huge.ap", AutopointsMessage::ReadError);
}

// chooseAutopointsFile compares the picked file's folder with the autopoint folder as locations,
// not as strings, and reports the file name either way.
TEST_F(AutopointsFiles, onlyFilesPickedInTheAutopointFolderAreUsed)
{
    write(folder() + "Same.ap", "1 1 1\n");
    write(m_root.file("Same.ap"), "2 2 2\n");

    const AutopointsChoice inside = chooseAutopointsFile(folder(), folder() + "Same.ap");
    EXPECT_TRUE(inside.inFolder);
    EXPECT_EQ(inside.name, "Same.ap");

    // Another spelling of the same folder is that folder.
    EXPECT_TRUE(chooseAutopointsFile(folder(), m_root.file("Autopoints/../Autopoints/Same.ap")).inFolder);
    // The folder given without its trailing slash still matches.
    EXPECT_TRUE(chooseAutopointsFile(m_root.file("Autopoints"), folder() + "Same.ap").inFolder);

    // A file of the same name elsewhere is not found, and the folder's own file is not taken for it.
    const AutopointsChoice outside = chooseAutopointsFile(folder(), m_root.file("Same.ap"));
    EXPECT_FALSE(outside.inFolder);
    EXPECT_EQ(outside.name, "Same.ap");
    // For a file outside the folder, pathShown names the folder plus that name, which is where a
    // load would look, not the file that was picked.
    EXPECT_EQ(outside.pathShown, folder() + "Same.ap");
}

// provideDefaultAutopoints creates a missing folder and copies in the installed default file. It
// returns true but copies nothing when the folder already holds a file, and returns false when the
// folder cannot be created.
TEST(DefaultAutopoints, aFolderWithoutFilesGetsTheInstalledDefaultFile)
{
    test::TemporaryFolder root;
    const std::string missing = root.file("Autopoints/");
    ASSERT_TRUE(provideDefaultAutopoints(missing));
    EXPECT_EQ(readFileBytes(missing + kDefaultAutopointsFileName), readFileBytes(RAMPELLO_DEFAULT_AUTOPOINTS))
        << "the file an installation has, byte for byte";

    // A folder with a file of the user's in it is left as it is.
    const std::string own = root.file("Own/");
    std::filesystem::create_directory(own);
    std::ofstream(own + "Mine.ap") << "1 1 1\n";
    ASSERT_TRUE(provideDefaultAutopoints(own));
    EXPECT_FALSE(fileExists(own + kDefaultAutopointsFileName));

    // A folder that cannot be made: nothing, and the load then says the file is missing.
    std::ofstream(root.file("Blocked")) << "a file where the folder would be";
    // A regular file stands where a parent folder would have to be, so creating the folder fails.
    EXPECT_FALSE(provideDefaultAutopoints(root.file("Blocked/Autopoints/")));
}

struct StepRow
{
    const char* name;
    int32_t current;
    bool forward;
    int32_t expected;
};

class AutopointStepping : public testing::TestWithParam<StepRow>
{
};

// Stepping finds the first entry whose point equals current and returns a neighbouring index,
// wrapping at the ends. For example, backward from 128 at index 0 gives 3, forward from 64 (first
// at index 1) gives 2, and a point not in the list gives 0.
TEST_P(AutopointStepping, goesToTheNeighbourInListOrder)
{
    const TAutoPoints list{{128, 1, 1}, {64, 2, 2}, {192, 3, 3}, {64, 4, 4}};
    EXPECT_EQ(steppedAutopoint(list, GetParam().current, GetParam().forward), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, AutopointStepping,
                         testing::Values(StepRow{"forward_from_the_first", 128, true, 1},
                                         StepRow{"forward_from_the_last_wraps", 192, true, 3},
                                         StepRow{"backward_from_the_first_wraps", 128, false, 3},
                                         StepRow{"backward", 192, false, 1},
                                         StepRow{"a_repeated_point_is_its_first_entry", 64, true, 2},
                                         StepRow{"forward_from_no_autopoint_goes_to_the_first", 100, true, 0},
                                         StepRow{"backward_from_no_autopoint_goes_to_the_first", 100, false,
                                                 0}),
                         test::RowName());

TEST(AutopointSteppingEmpty, hasNowhereToGo)
{
    // An empty list has no index to give, so the result is -1.
    EXPECT_EQ(steppedAutopoint({}, 128, true), -1);
}

} // namespace
} // namespace rampello
