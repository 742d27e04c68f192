/*
 * Checks the colour-space side of the program. The built-in Adobe RGB .csp resource must match its
 * gamma formulas exactly. readColorSpaceFile must read keyed lines and 256-row tables, or throw
 * ColorSpaceFormatError. LoadColorSpaces must build a list whose first entry is the user entry,
 * write the default file only into a folder with no .csp files, and record failing files as
 * problems while keeping the rest. GetkRGB is checked for picking primaries by exact caption, and
 * ExtractToFile for creating folders and reporting failure. Each test works in its own
 * TemporaryFolder.
 */
#include "ColorSpace.h"

#include "ProgramRun.h"
#include "RowName.h"
#include "TextFile.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace rampello {
namespace {

using test::TemporaryFolder;

// Lines of the text, split at CR LF only.
std::vector<std::string> crLfLines(std::string_view text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    // Only CR LF splits the text, so a bare LF stays inside a line where the caller can find it.
    // For example, "a\r\nb" gives {"a","b"}, while a trailing CR LF leaves an empty last element,
    // so "a\r\n" gives {"a",""}.
    for (size_t end; (end = text.find("\r\n", start)) != std::string_view::npos; start = end + 2)
        lines.emplace_back(text.substr(start, end - start));
    lines.emplace_back(text.substr(start));
    return lines;
}

TEST(DefaultColorSpaceFile, Has310CrLfLinesAndNoLineEndAfterTheLast)
{
    const std::string_view text = defaultColorSpaceResource();
    const auto lines = crLfLines(text);
    // The 310 lines are 54 header lines, ending with the column titles and a blank line, followed
    // by 256 table rows for N 0..255.
    EXPECT_EQ(lines.size(), 310u);
    EXPECT_FALSE(text.ends_with("\n"));
    for (const std::string& line : lines)
        EXPECT_EQ(line.find('\n'), std::string::npos) << "a bare LF in: " << line;
    EXPECT_EQ(lines[0], "// Гамма коррекция согласно Adobe RGB (1998)\t\t\t");
    EXPECT_EQ(lines[1], "// In  := y=x^(1/2,2) \t\t\t");
    EXPECT_EQ(lines[2], "// Out := y=x^2,2\t\t\t");
    EXPECT_EQ(lines[3], "// Count := 256; Gamma := 2,2 (128)\t\t\t");
    EXPECT_EQ(lines[52], "N\tIn\tOut\tGamma");
    EXPECT_EQ(lines[53], "");
}

TEST(DefaultColorSpaceFile, TableRowsFollowTheGammaFormulas)
{
    const auto lines = crLfLines(defaultColorSpaceResource());
    ASSERT_EQ(lines.size(), 310u);
    for (int n = 0; n < 256; ++n) {
        // In = 255·(N/255)^(1/2.2)·256, Out = 255·(N/255)^2.2·256, rounded.
        const long in = std::lround(255 * std::pow(n / 255.0, 1 / 2.2) * 256);
        const long out = std::lround(255 * std::pow(n / 255.0, 2.2) * 256);
        // Rows 190 to 194 carry gamma 2.0000 in the resource; every other row carries 2.2000.
        const char* gamma = n >= 190 && n <= 194 ? "2.0000" : "2.2000";
        EXPECT_EQ(lines[size_t(54 + n)],
                  std::to_string(n) + "\t" + std::to_string(in) + "\t" + std::to_string(out) + "\t" + gamma);
    }
    // The sample rows, as written down for the file.
    EXPECT_EQ(lines[54], "0\t0\t0\t2.2000");
    EXPECT_EQ(lines[55], "1\t5259\t0\t2.2000");
    EXPECT_EQ(lines[56], "2\t7207\t2\t2.2000");
    EXPECT_EQ(lines[54 + 128], "128\t47722\t14330\t2.2000");
    EXPECT_EQ(lines[54 + 190], "190\t57108\t34170\t2.0000");
    EXPECT_EQ(lines[309], "255\t65280\t65280\t2.2000");
}

TEST(DefaultColorSpaceFile, ReadsAsAdobeRgb)
{
    TemporaryFolder folder;
    std::string error;
    // The resource is first written out as Adobe_RGB.csp and then read back from disk.
    ASSERT_TRUE(ExtractToFile(defaultColorSpaceResource(), folder.path(), "Adobe_RGB.csp", error)) << error;
    const TColorSpace space = readColorSpaceFile(folder.path() + "/", "Adobe_RGB.csp");

    EXPECT_EQ(space.FileName, "Adobe_RGB.csp");
    EXPECT_EQ(space.Caption, "Adobe RGB");
    // HINT lines end in <br>, and an empty one adds " <br>", which produces the "<br> <br>" after
    // the title.
    EXPECT_EQ(
        space.Hint,
        "Гамма-коррекция согласно <b>Adobe RGB (1998)</b><br> <br><b>Gamma</b> for <b>Count = "
        "256</b><br><b>In=(255*(Count/255)^(1/Gamma))*256</b><br><b>Out=(255*(Count/255)^Gamma)*256</b><br>");
    EXPECT_EQ(space.TWP, "D65 (6504k)");
    EXPECT_FLOAT_EQ(space.G128, 2.1992f);
    EXPECT_DOUBLE_EQ(space.WtPt_X, 0.95045);
    EXPECT_DOUBLE_EQ(space.WtPt_Z, 1.08905);
    EXPECT_DOUBLE_EQ(space.rXYZ_Y, 0.31111);
    EXPECT_DOUBLE_EQ(space.gXYZ_Y, 0.62567);
    EXPECT_DOUBLE_EQ(space.bXYZ_Y, 0.06322);
    EXPECT_DOUBLE_EQ(space.bXYZ_Z, 0.74457);
    EXPECT_DOUBLE_EQ(space.gTRC, 2.199219);
    // Table rows land at their N: row 128's In, row 190's Out and row 192's gamma of 2.0, while
    // row 195 is back at 2.2.
    EXPECT_EQ(space.GraphIn[128], 47722);
    EXPECT_EQ(space.GraphOut[190], 34170);
    EXPECT_DOUBLE_EQ(space.GraphGamma[192], 2.0);
    EXPECT_DOUBLE_EQ(space.GraphGamma[195], 2.2);
    EXPECT_EQ(space.MaxDin, 18458);
    EXPECT_EQ(space.MaxDout, 18458);
}

TEST(LoadColorSpaces, AnEmptyFolderGetsTheDefaultFile)
{
    TemporaryFolder program;
    // In an empty program folder, LoadColorSpaces creates ColorSpaces/Adobe_RGB.csp from the
    // resource before it scans.
    const ColorSpacesLoad load = LoadColorSpaces(program.path() + "/");

    const std::string written = program.file("ColorSpaces/Adobe_RGB.csp");
    ASSERT_TRUE(fileExists(written));
    EXPECT_EQ(readFileBytes(written), defaultColorSpaceResource()) << "written byte for byte";
    // The user entry comes first and the files follow, so one file gives a list of two.
    ASSERT_EQ(load.ColorSpacesArr.size(), 2u);
    EXPECT_EQ(load.ColorSpacesArr[0].Caption, "Пользовательское");
    EXPECT_EQ(load.ColorSpacesArr[1].Caption, "Adobe RGB");
    EXPECT_TRUE(load.problems.empty());
    EXPECT_TRUE(load.errorLog.empty());

    // Once a file is there, nothing is written again.
    writeFileAtomically(written, "CAPTION: Changed\r\n");
    // Reading "Changed" back shows the edited file was kept rather than overwritten by the
    // resource.
    EXPECT_EQ(LoadColorSpaces(program.path() + "/").ColorSpacesArr[1].Caption, "Changed");
}

TEST(LoadColorSpaces, WhenTheDefaultCannotBeWrittenTheListHoldsOnlyTheUserEntry)
{
    TemporaryFolder program;
    // A plain file named ColorSpaces blocks creating the folder, so the default cannot be written.
    writeFileAtomically(program.file("ColorSpaces"), "a file where the folder should be");
    const ColorSpacesLoad load = LoadColorSpaces(program.path() + "/");

    ASSERT_EQ(load.ColorSpacesArr.size(), 1u);
    EXPECT_EQ(load.ColorSpacesArr[0].Caption, "Пользовательское");
    // The problem carries the path it tried to write and an empty detail; the reason goes to
    // errorLog instead.
    EXPECT_EQ(load.problems, (std::vector<ColorSpaceProblem>{{ColorSpaceProblem::Kind::DefaultNotCreated,
                                                              program.path() + "/ColorSpaces/Adobe_RGB.csp",
                                                              {}}}));
    ASSERT_EQ(load.errorLog.size(), 1u);
    EXPECT_NE(load.errorLog[0].find("Unable to create directory"), std::string::npos) << load.errorLog[0];
}

TEST(LoadColorSpaces, FilesComeInNameOrderWhateverTheCaseOfTheirExtension)
{
    TemporaryFolder program;
    const std::string folder = program.path() + "/ColorSpaces/";
    // A folder whose name ends in .csp and a .txt file are both skipped; only files with a .csp
    // extension, in any letter case, are read.
    createFolders(folder + "folder.csp");
    writeFileAtomically(folder + "b.csp", "CAPTION: B");
    writeFileAtomically(folder + "a.CSP", "CAPTION: A");
    writeFileAtomically(folder + "c.txt", "CAPTION: not a colour space");
    const ColorSpacesLoad load = LoadColorSpaces(program.path() + "/");

    ASSERT_EQ(load.ColorSpacesArr.size(), 3u);
    // Index 0 is the user entry, and a.CSP sorts before b.csp.
    EXPECT_EQ(load.ColorSpacesArr[1].FileName, "a.CSP");
    EXPECT_EQ(load.ColorSpacesArr[2].FileName, "b.csp");
    EXPECT_FALSE(fileExists(folder + "Adobe_RGB.csp")) << "the folder had colour spaces of its own";
}

TEST(LoadColorSpaces, AFileThatBreaksTheFormatIsLeftOutWithItsMessage)
{
    TemporaryFolder program;
    const std::string folder = program.path() + "/ColorSpaces/";
    createFolders(folder);
    // "a" fails half way; "b" must not inherit what "a" had read; "c", the last, fails too.
    writeFileAtomically(folder + "a.csp",
                        "CAPTION: A\r\nG128: 1.8\r\n5 100 200 1.0\r\n   rXYZ_Y: 0,3   \r\nHINT: late\r\n");
    writeFileAtomically(folder + "b.csp", "HINT: b\r\n");
    writeFileAtomically(folder + "c.csp", "CAPTION: C\r\n7 1 2\r\n");
    const ColorSpacesLoad load = LoadColorSpaces(program.path() + "/");

    ASSERT_EQ(load.ColorSpacesArr.size(), 2u);
    const TColorSpace& b = load.ColorSpacesArr[1];
    EXPECT_EQ(b.FileName, "b.csp");
    EXPECT_EQ(b.Caption, "");
    // b starts from fresh defaults, so nothing a.csp read before failing carries over, and its one
    // HINT line gains a trailing <br>.
    EXPECT_EQ(b.Hint, "b<br>");
    EXPECT_EQ(b.G128, 0.0f);
    EXPECT_EQ(b.GraphIn[5], 0);

    // Problems keep file order, each with the whole path and the offending line, and the failed
    // files are left out of the list.
    EXPECT_EQ(load.problems, (std::vector<ColorSpaceProblem>{
                                 {ColorSpaceProblem::Kind::FormatError, folder + "a.csp", "rXYZ_Y: 0,3"},
                                 {ColorSpaceProblem::Kind::FormatError, folder + "c.csp", "7 1 2"}}));
}

// Holds one line-level case: the content to read, whether it must load, and a check of the result
// that runs only when it loads.
struct FileCase
{
    const char* name;
    std::string content;
    bool loads; // false: a format error
    std::function<void(const TColorSpace&)> check;

    // Lets gtest print a row by its name instead of its content.
    friend std::ostream& operator<<(std::ostream& out, const FileCase& row) { return out << row.name; }
};

class ColorSpaceFileLines : public testing::TestWithParam<FileCase>
{
};

TEST_P(ColorSpaceFileLines, AreReadAsTheFormatSays)
{
    TemporaryFolder folder;
    writeFileAtomically(folder.file("x.csp"), GetParam().content);
    // Failing rows must throw ColorSpaceFormatError and return before reaching check, which is
    // nullptr for them.
    if (!GetParam().loads) {
        EXPECT_THROW(readColorSpaceFile(folder.path() + "/", "x.csp"), ColorSpaceFormatError);
        return;
    }
    GetParam().check(readColorSpaceFile(folder.path() + "/", "x.csp"));
}

const std::string kMegabyte(1 << 20, 'x');

INSTANTIATE_TEST_SUITE_P(
    Cases, ColorSpaceFileLines,
    testing::Values(
        FileCase{"no_caption_gives_an_empty_caption", "G128: 2.2\n", true,
                 [](const TColorSpace& s) { EXPECT_EQ(s.Caption, ""); }},
        FileCase{"second_G128_wins", "G128: 1.8\nG128: 2.4\n", true,
                 [](const TColorSpace& s) { EXPECT_FLOAT_EQ(s.G128, 2.4f); }},
        FileCase{"empty_numeric_value_is_ignored", "G128: 1.8\nG128:\t\nrXYZ_Y:\n", true,
                 [](const TColorSpace& s) { EXPECT_FLOAT_EQ(s.G128, 1.8f); }},
        FileCase{"empty_hint_line_adds_a_spaced_break", "HINT: a\nHINT:\nHINT: b\n", true,
                 [](const TColorSpace& s) { EXPECT_EQ(s.Hint, "a<br> <br>b<br>"); }},
        FileCase{"keys_need_their_letter_case", "caption: lower\nCAPTION:  Upper  \n", true,
                 [](const TColorSpace& s) { EXPECT_EQ(s.Caption, "Upper"); }},
        FileCase{"row_300_is_ignored", "300 1 2 3.0\n-1 1 2\n", true,
                 [](const TColorSpace& s) { EXPECT_EQ(s.GraphIn, (std::array<int32_t, 256>{})); }},
        FileCase{"tabs_and_space_runs_separate_fields", "  4 \t 1000  2000\t\t 1.5 extra\n", true,
                 [](const TColorSpace& s) {
                     EXPECT_EQ(s.GraphIn[4], 1000);
                     EXPECT_EQ(s.GraphOut[4], 2000);
                     EXPECT_DOUBLE_EQ(s.GraphGamma[4], 1.5);
                 }},
        FileCase{"windows_1251_caption", "CAPTION: \xCC\xEE\xE9\n", true,
                 [](const TColorSpace& s) { EXPECT_EQ(s.Caption, "Мой"); }},
        FileCase{"megabyte_comment_line", "// " + kMegabyte + "\nCAPTION: Long\n", true,
                 [](const TColorSpace& s) { EXPECT_EQ(s.Caption, "Long"); }},
        FileCase{"megabyte_hint_line", "HINT: " + kMegabyte + "\n", true,
                 [](const TColorSpace& s) { EXPECT_EQ(s.Hint.size(), kMegabyte.size() + 4); }},
        FileCase{"extreme_but_valid_values_keep_the_maxima_in_range",
                 "0 2147483647 2147483647 1\n255 -2147483648 -2147483648 1e300\n", true,
                 [](const TColorSpace& s) {
                     // Rows holding INT32_MAX and INT32_MIN must still give maxima of INT32_MAX.
                     EXPECT_EQ(s.MaxDin, INT32_MAX);
                     EXPECT_EQ(s.MaxDout, INT32_MAX);
                     EXPECT_DOUBLE_EQ(s.GraphGamma[255], 1e300);
                 }},
        FileCase{"row_with_three_fields", "5 1 2\n", false, nullptr},
        FileCase{"decimal_comma_after_G128", "G128: 2,2\n", false, nullptr},
        FileCase{"text_after_a_primary", "gXYZ_Y: 0.6 0.7\n", false, nullptr},
        FileCase{"row_of_huge_numbers", "5 99999999999999999999 1 2.2\n", false, nullptr},
        FileCase{"row_with_huge_gamma", "5 1 1 1e999\n", false, nullptr},
        FileCase{"G128_beyond_single_precision", "G128: 1e300\n", false, nullptr},
        FileCase{"row_starting_with_a_digit_but_no_number", "12abc 1 2 3\n", false, nullptr},
        FileCase{"megabyte_table_row", "1 " + std::string(1 << 20, '7') + " 1 2.2\n", false, nullptr}),
    test::RowName());

TEST(GetkRGB, TakesThePrimariesOfTheMonitorsColourSpaceElseItsOwnWeights)
{
    // GetkRGB looks up the monitor's ColorSpaceName among the captions, comparing
    // case-sensitively.
    TColorSpacesArr list(3);
    list[0].Caption = kUserColorSpaceCaption;
    list[0].rXYZ_Y = 0.9; // the user entry never gives weights
    list[1].Caption = "sRGB";
    list[1].rXYZ_Y = 0.2126;
    list[1].gXYZ_Y = 0.7152;
    list[1].bXYZ_Y = 0.0722;
    list[2].Caption = "sRGB"; // only the first match counts
    list[2].rXYZ_Y = 0.5;

    TVisCalVal monitor;
    monitor.k_Red = 0.3;
    monitor.k_Green = 0.6;
    monitor.k_Blue = 0.1;

    monitor.ColorSpaceName = "sRGB";
    // On a match, it returns the Y of that entry's red, green or blue primary; any other channel
    // letter gives 0.
    EXPECT_DOUBLE_EQ(GetkRGB('R', monitor, list), 0.2126);
    EXPECT_DOUBLE_EQ(GetkRGB('G', monitor, list), 0.7152);
    EXPECT_DOUBLE_EQ(GetkRGB('B', monitor, list), 0.0722);
    EXPECT_EQ(GetkRGB('X', monitor, list), 0.0);

    // The user caption, a name that differs only in letter case and an empty name all fall back to
    // the monitor's own k_ weights, and so does an empty list.
    for (const std::string& name :
         {std::string(kUserColorSpaceCaption), std::string("srgb"), std::string()}) {
        monitor.ColorSpaceName = name;
        EXPECT_DOUBLE_EQ(GetkRGB('R', monitor, list), 0.3) << name;
        EXPECT_DOUBLE_EQ(GetkRGB('G', monitor, list), 0.6) << name;
        EXPECT_DOUBLE_EQ(GetkRGB('B', monitor, list), 0.1) << name;
    }
    EXPECT_DOUBLE_EQ(GetkRGB('G', monitor, TColorSpacesArr{}), 0.6);
}

TEST(ExtractToFile, ReplacesAnOldFileWholeAndCreatesMissingFolders)
{
    TemporaryFolder folder;
    std::string error;
    // The missing folders a/b are created along the way.
    ASSERT_TRUE(ExtractToFile("new bytes\r\n", folder.file("a/b"), "x.csp", error)) << error;
    EXPECT_EQ(readFileBytes(folder.file("a/b/x.csp")), "new bytes\r\n");

    writeFileAtomically(folder.file("blocked"), "a file");
    // A file named blocked in the path makes folder creation fail, so the call returns false and
    // fills error.
    EXPECT_FALSE(ExtractToFile("bytes", folder.file("blocked/sub"), "x.csp", error));
    EXPECT_NE(error.find("Unable to create directory"), std::string::npos) << error;
}

} // namespace
} // namespace rampello
