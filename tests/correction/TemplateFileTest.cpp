/*
 * Checks template files. readTemplText parses a template's text into a TTemplCurve, or refuses it
 * with a TemplFileError, and derives the bend ranges, the largest deviations and the extreme
 * values from the curves as read. LoadTemplCurves lists the template folder, loads the first ten
 * good files by name, and falls back to the built-in default, whose file it writes only when the
 * folder holds no template files. templ and error unwrap a result and record a non-fatal failure
 * for the wrong kind, so a test can continue. templText builds a full 256-point file that lies on
 * the straight line apart from the points given.
 */
#include "correction/TemplateFile.h"

#include "ProgramRun.h"
#include "RowName.h"
#include "TextFile.h"
#include "TextRules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace rampello {
namespace {

using test::TemporaryFolder;

// Passed as the generation stamp written into the default file; the fixture holds the same stamp,
// so the two can be compared byte for byte.
constexpr char kGeneratedAt[] = "13.12.2026 18:45:07";

std::string fixture(const std::string& name)
{
    // RAMPELLO_TEMPLATE_FIXTURES is the fixture folder's path given to the build; the bytes are
    // read as they are, line ends included.
    return readFileBytes(std::string(RAMPELLO_TEMPLATE_FIXTURES) + "/" + name);
}

TTemplCurve templ(const TemplFileResult& result)
{
    // Logs the problem and the line that refused the text, then returns an empty TTemplCurve so
    // the test goes on.
    if (const auto* error = std::get_if<TemplFileError>(&result))
        ADD_FAILURE() << "refused: problem " << int(error->problem) << ", line \"" << error->line << '"';
    return std::holds_alternative<TTemplCurve>(result) ? std::get<TTemplCurve>(result) : TTemplCurve{};
}

TemplFileError error(const TemplFileResult& result)
{
    // A successful load where a refusal was due counts as a failure; the empty error returned
    // keeps the test running.
    if (!std::holds_alternative<TemplFileError>(result)) {
        ADD_FAILURE() << "loaded, but should have been refused";
        return {};
    }
    return std::get<TemplFileError>(result);
}

// A template file: DARK and LIGHT on the straight line except for the points given, with the
// figures then easy to tell.
std::string templText(const std::map<int, std::pair<int, int>>& bent, const std::string& head = {})
{
    // The reader ignores the heading line as other text.
    std::string text = head + "N\tDARK\tLIGHT\r\n";
    for (int i = 0; i < 256; ++i) {
        const auto found = bent.find(i);
        // Every point is written, with DARK and LIGHT both 256·i unless bent, so only the given
        // points leave the line.
        const int dark = found == bent.end() ? 256 * i : found->second.first;
        const int light = found == bent.end() ? 256 * i : found->second.second;
        text += std::to_string(i) + "\t" + std::to_string(dark) + "\t" + std::to_string(light) + "\r\n";
    }
    return text;
}

// A small template that bends point 2 up and point 250 down.
const std::map<int, std::pair<int, int>> kSmallBend = {{2, {1000, 512}}, {250, {64000, 63000}}};

TEST(DefaultTemplate, HasTheFiguresOfItsTables)
{
    const TTemplCurve def = defaultTemplCurve();
    const TParamTempl& p = def.ParamTempl;
    EXPECT_EQ(p.Begin_BP, 0);
    EXPECT_EQ(p.End_BP, 58);
    EXPECT_EQ(p.MaxDelta_BP, 13579);
    EXPECT_EQ(p.PointMaxDelta_BP, 6);
    EXPECT_EQ(p.MaxValue_BP, 15499);
    EXPECT_EQ(p.PointMaxValue_BP, 9);
    EXPECT_EQ(p.Begin_WP, 197);
    EXPECT_EQ(p.End_WP, 255);
    EXPECT_EQ(p.MaxDelta_WP, 13579);
    EXPECT_EQ(p.PointMaxDelta_WP, 249);
    EXPECT_EQ(p.MinValue_WP, 49781);
    EXPECT_EQ(p.PointMinValue_WP, 246);

    EXPECT_EQ(def.FileName, "Dark_Lite_Profile.dlp");
    EXPECT_EQ(def.CaptionTempl, "S-обр.");
    EXPECT_EQ(def.HintTempl,
              "<b>S</b>-образное искривление (профиль по умолчанию)<br> <br>"
              "DARK: Range=<b>0</b>-<b>58</b>, MaxValuePoint=<b>9</b> (<b>15499</b>), MaxDeltaPoint=<b>6</b> "
              "(<b>13579</b>)<br>"
              "LIGHT: Range=<b>197</b>-<b>255</b>, MinValuePoint=<b>246</b> (<b>49781</b>), "
              "MaxDeltaPoint=<b>249</b> (<b>13579</b>)");
    EXPECT_EQ(def.GraphBPTempl[1], 5968);
    EXPECT_EQ(def.GraphBPTempl[59], 59 * 256) << "above table A DARK follows the line";
    EXPECT_EQ(def.GraphWPTempl[196], 196 * 256) << "below table B LIGHT follows the line";
    EXPECT_EQ(def.GraphWPTempl[254], 59312);
}

TEST(DefaultTemplateFile, IsWrittenLineByLineAsTheFixtureShows)
{
    EXPECT_EQ(defaultTemplFileText(kGeneratedAt), fixture("Dark_Lite_Profile.dlp"));
}

TEST(DefaultTemplateFile, ReadsBackAsTheDefaultTemplate)
{
    const TTemplCurve read = templ(readTemplText(fixture("Dark_Lite_Profile.dlp"), kDefaultTemplFileName));
    TTemplCurve expected = defaultTemplCurve();
    // The four "HINT:" lines give the default hint, each of them followed by its line break.
    expected.HintTempl += "<br>";
    EXPECT_EQ(read, expected);
}

TEST(TemplateLoading, AnEmptyFolderGetsTheDefaultFileWhichLoadsTheNextTime)
{
    TemporaryFolder program;
    // The trailing slash matters because LoadTemplCurves appends names to the folder path it is
    // given.
    const std::string programFolder = program.path() + "/";
    const TemplCurvesLoad first = LoadTemplCurves(programFolder, kGeneratedAt);
    ASSERT_EQ(first.TemplCurvesArr.size(), 1u);
    EXPECT_EQ(first.TemplCurvesArr[0], defaultTemplCurve());
    EXPECT_TRUE(first.errors.empty());
    EXPECT_TRUE(first.errorLog.empty());
    // The default file is written into the template subfolder with exactly the fixture's bytes.
    EXPECT_EQ(readFileBytes(programFolder + "Dark_&_Lite_Profiles/Dark_Lite_Profile.dlp"),
              fixture("Dark_Lite_Profile.dlp"));

    // Uses another stamp: had the file been written again, it would no longer match the fixture.
    const TemplCurvesLoad second = LoadTemplCurves(programFolder, "another moment");
    ASSERT_EQ(second.TemplCurvesArr.size(), 1u);
    // Only the figures and the caption are compared, because the hint read from the file ends with
    // an extra <br>.
    EXPECT_EQ(second.TemplCurvesArr[0].ParamTempl, defaultTemplCurve().ParamTempl);
    EXPECT_EQ(second.TemplCurvesArr[0].CaptionTempl, "S-обр.");
    EXPECT_EQ(readFileBytes(programFolder + "Dark_&_Lite_Profiles/Dark_Lite_Profile.dlp"),
              fixture("Dark_Lite_Profile.dlp"))
        << "an existing file is not written again";
}

TEST(TemplateLoading, AFailedDefaultWriteLeavesNothingAndStillGivesTheDefault)
{
    TemporaryFolder program;
    const std::string folder = program.file("Dark_&_Lite_Profiles");
    // A folder where the file should go: listing skips it, writing over it fails.
    std::filesystem::create_directories(folder + "/Dark_Lite_Profile.dlp");
    const TemplCurvesLoad load = LoadTemplCurves(program.path() + "/", kGeneratedAt);
    ASSERT_EQ(load.TemplCurvesArr.size(), 1u);
    EXPECT_EQ(load.TemplCurvesArr[0], defaultTemplCurve());
    // The failed write goes to errorLog, not to errors, and the default is still served from
    // memory.
    ASSERT_EQ(load.errorLog.size(), 1u);
    EXPECT_NE(load.errorLog[0].find("Dark_Lite_Profile.dlp"), std::string::npos) << load.errorLog[0];
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"Dark_Lite_Profile.dlp"}) << "no temporary file is left";

    // A file in the place of the folder.
    TemporaryFolder other;
    // A plain file where the template folder should be: the load still gives the default, logs one
    // entry and leaves the file as it was.
    writeFileAtomically(other.file("Dark_&_Lite_Profiles"), "x");
    const TemplCurvesLoad blocked = LoadTemplCurves(other.path() + "/", kGeneratedAt);
    ASSERT_EQ(blocked.TemplCurvesArr.size(), 1u);
    EXPECT_EQ(blocked.errorLog.size(), 1u);
    EXPECT_EQ(readFileBytes(other.file("Dark_&_Lite_Profiles")), "x");
}

TEST(TemplateReading, HintsAreBuiltWhenTheFileHasNoneAndReadWhenItHas)
{
    // The caption is trimmed of blanks on both sides. With no HINT lines the hint is built from
    // the figures: point 2 rises 488 above the line value 512, point 250 falls 1000 below 64000,
    // and each range reaches one unchanged point on either side.
    const TTemplCurve built = templ(readTemplText(templText(kSmallBend, "CAPTION:   Мой  \r\n"), "a.dlp"));
    EXPECT_EQ(built.CaptionTempl, "Мой");
    EXPECT_EQ(built.HintTempl, "DARK: Range=<b>1</b>-<b>3</b>, MaxValuePoint=<b>2</b> (<b>1000</b>), "
                               "MaxDeltaPoint=<b>2</b> (<b>488</b>)<br>"
                               "LIGHT: Range=<b>249</b>-<b>251</b>, MinValuePoint=<b>250</b> (<b>63000</b>), "
                               "MaxDeltaPoint=<b>250</b> (<b>1000</b>)");

    // HINT lines may be indented and are trimmed; each adds its text and <br>, and an empty one
    // gives a single blank, hence the " <br>".
    const std::string head = "  HINT:   first line  \r\nHINT:\r\n\tHINT: <b>third</b>\r\n";
    const TTemplCurve given = templ(readTemplText(templText(kSmallBend, head), "b.dlp"));
    EXPECT_EQ(given.HintTempl, "first line<br> <br><b>third</b><br>");
    // With no CAPTION line the caption is empty, and FileName is the name passed in.
    EXPECT_EQ(given.CaptionTempl, "");
    EXPECT_EQ(given.FileName, "b.dlp");
}

TEST(TemplateReading, Windows1251AndLfLinesRead)
{
    // "CAPTION: Тени" in Windows-1251, LF line ends.
    const TTemplCurve read =
        templ(readTemplText("CAPTION: \xD2\xE5\xED\xE8\n2 1000 512\n250 64000 63000\n", "w.dlp"));
    // The caption compares equal to a UTF-8 literal, so the bytes are converted on reading; blanks
    // serve as separators on the data lines.
    EXPECT_EQ(read.CaptionTempl, "Тени");
    EXPECT_EQ(read.GraphBPTempl[2], 1000);
    EXPECT_EQ(read.GraphWPTempl[250], 63000);
}

using test::PrintTo;

struct DataLineRow
{
    const char* name;
    const char* line;
    bool accepted;
    int point; // where the line's values land when accepted (-1: nowhere)
};

class TemplateDataLine : public testing::TestWithParam<DataLineRow>
{
};

// Each line is appended after the small template's data, so an accepted line overrides them.
TEST_P(TemplateDataLine, IsReadOrRefusedWithTheLine)
{
    const DataLineRow& row = GetParam();
    // The row's line follows the small template's data, so an accepted line for point 2 replaces
    // 1000 and 512 with 1100 and 520.
    const std::string text = templText(kSmallBend) + row.line + "\r\n";
    const TemplFileResult result = readTemplText(text, "t.dlp");
    if (!row.accepted) {
        const TemplFileError refused = error(result);
        EXPECT_EQ(refused.problem, TemplFileProblem::BadDataLine);
        // The refusal carries the offending line, trimmed, and the path it was read under.
        EXPECT_EQ(refused.line, std::string(trim(row.line)));
        EXPECT_EQ(refused.path, "t.dlp");
        return;
    }
    const TTemplCurve read = templ(result);
    if (row.point >= 0) {
        EXPECT_EQ(read.GraphBPTempl[size_t(row.point)], 1100);
        EXPECT_EQ(read.GraphWPTempl[size_t(row.point)], 520);
    } else {
        // A line that lands nowhere must leave the template as it reads without that line.
        EXPECT_EQ(read, templ(readTemplText(templText(kSmallBend), "t.dlp")));
    }
}

// A tab is a separator of its own while a run of blanks counts as one, so a blank before a tab, or
// two tabs, leave an empty field; a point above 255 skips the line before its values are read, and
// values past 32 bits are refused.
INSTANTIATE_TEST_SUITE_P(
    Rows, TemplateDataLine,
    testing::Values(DataLineRow{"tabs", "2\t1100\t520", true, 2},
                    DataLineRow{"runs_of_blanks_are_one_separator", "  2     1100   520   ", true, 2},
                    DataLineRow{"a_blank_and_a_tab_leave_an_empty_field", "2 \t1100\t520", false, -1},
                    DataLineRow{"two_tabs_leave_an_empty_field", "2\t\t1100\t520", false, -1},
                    DataLineRow{"further_fields_are_ignored", "2 1100 520 junk", true, 2},
                    DataLineRow{"signed_values", "2 +1100 520", true, 2},
                    DataLineRow{"point_above_255_is_skipped_unread", "256 x y", true, -1},
                    DataLineRow{"point_that_is_no_integer", "2x 1100 520", false, -1},
                    DataLineRow{"point_alone", "2", false, -1},
                    DataLineRow{"light_missing", "2 1100", false, -1},
                    DataLineRow{"dark_no_integer", "2 11.5 520", false, -1},
                    DataLineRow{"light_past_32_bits", "2 1100 2147483648", false, -1},
                    DataLineRow{"comment_and_heading_are_ignored", "// 2 1100 520", true, -1},
                    DataLineRow{"other_text_is_ignored", "N DARK LIGHT", true, -1}),
    test::RowName());

TEST(TemplateReading, TheLastLineOfAPointWinsAndSetsItsDelta)
{
    // Point 2 first bends far up, then its last line bends it less: the largest delta is that
    // of the curve as read, not of the overwritten line.
    const std::string text = "2 30000 512\r\n" + templText(kSmallBend);
    // Point 2 ends at 1000 from the later line, so MaxDelta_BP is 1000 - 512 = 488 from that final
    // curve, not 30000 - 512.
    const TTemplCurve read = templ(readTemplText(text, "t.dlp"));
    EXPECT_EQ(read.GraphBPTempl[2], 1000);
    EXPECT_EQ(read.ParamTempl.MaxDelta_BP, 1000 - 512);
    EXPECT_EQ(read.ParamTempl.PointMaxDelta_BP, 2);
}

TEST(TemplateReading, EqualDeltasGoToTheFirstDataLineAndEqualValuesToTheLowestPoint)
{
    // Points 20 and 10 both rise 1000 above the line and fall 1000 below it; in file order 20
    // comes first. Points 20 and 21 share the largest DARK value.
    std::string text = "20 6120 4120\r\n10 3560 1560\r\n";
    // Point 10 (line value 2560) and point 20 (5120) both read 1000 above the line in DARK and
    // 1000 below it in LIGHT; point 21 is 744 above in DARK, point 5 is 2720 above, and every
    // other point lies on the line.
    for (int i = 0; i < 256; ++i)
        if (i != 5 && i != 10 && i != 20 && i != 21)
            text +=
                std::to_string(i) + " " + std::to_string(256 * i) + " " + std::to_string(256 * i) + "\r\n";
    text += "21 6120 5376\r\n5 4000 1280\r\n";
    const TTemplCurve read = templ(readTemplText(text, "t.dlp"));
    EXPECT_EQ(read.ParamTempl.MaxDelta_BP, 2720) << "point 5: 4000 - 1280";
    EXPECT_EQ(read.ParamTempl.PointMaxDelta_BP, 5);
    EXPECT_EQ(read.ParamTempl.MaxDelta_WP, 1000);
    EXPECT_EQ(read.ParamTempl.PointMaxDelta_WP, 20) << "the first of two equal deltas in file order";
    // Point 21 is the last point off the line, so the dark range ends at the first unchanged point
    // after it, 22.
    EXPECT_EQ(read.ParamTempl.End_BP, 22);
    EXPECT_EQ(read.ParamTempl.MaxValue_BP, 6120);
    EXPECT_EQ(read.ParamTempl.PointMaxValue_BP, 20) << "the lowest of two points with the same value";
}

TEST(TemplateReading, BendRangesStayWithinTheCurve)
{
    // Points 0 and 255 off the line: there is no unchanged point beyond them.
    const TTemplCurve read = templ(readTemplText(templText({{0, {900, 0}}, {255, {65280, 60000}}}), "t.dlp"));
    // Point 0 has no point before it, so the dark range begins at 0; point 255 has none after it,
    // so the light range ends at 255.
    EXPECT_EQ(read.ParamTempl.Begin_BP, 0);
    EXPECT_EQ(read.ParamTempl.End_BP, 1);
    EXPECT_EQ(read.ParamTempl.Begin_WP, 254);
    EXPECT_EQ(read.ParamTempl.End_WP, 255);
    EXPECT_EQ(read.ParamTempl.MinValue_WP, 60000);
    EXPECT_EQ(read.ParamTempl.PointMinValue_WP, 255);
}

TEST(TemplateReading, TheStraightLineLoadsWithEmptyRanges)
{
    const TTemplCurve read = templ(readTemplText(templText({}), "line.dlp"));
    const TParamTempl& p = read.ParamTempl;
    // With nothing off the line the ranges are empty, beginning at 255 past their end at 0, and
    // MinValue_WP is the line's value at point 255, 256·255 = 65280.
    EXPECT_EQ(p.Begin_BP, 255);
    EXPECT_EQ(p.End_BP, 0);
    EXPECT_EQ(p.Begin_WP, 255);
    EXPECT_EQ(p.End_WP, 0);
    EXPECT_EQ(p.MaxDelta_BP, 0);
    EXPECT_EQ(p.MaxDelta_WP, 0);
    EXPECT_EQ(p.MaxValue_BP, 0);
    EXPECT_EQ(p.MinValue_WP, 65280);
    EXPECT_EQ(p.PointMinValue_WP, 255);
}

struct ZeroDeltaRow
{
    const char* name;
    std::string text;
    TemplFileProblem problem;
};

class TemplateWithoutDelta : public testing::TestWithParam<ZeroDeltaRow>
{
};

TEST_P(TemplateWithoutDelta, IsRefusedRatherThanDividedByZero)
{
    // Such a text has no largest deviation above zero to scale by, so the reader refuses it
    // instead of dividing by zero.
    const TemplFileError refused = error(readTemplText(GetParam().text, "z.dlp"));
    EXPECT_EQ(refused.problem, GetParam().problem);
    EXPECT_EQ(refused.path, "z.dlp");
}

// Dark only below the line, light only above it, or no data lines at all; in the last case the
// dark check fails first.
INSTANTIATE_TEST_SUITE_P(
    Rows, TemplateWithoutDelta,
    testing::Values(
        ZeroDeltaRow{"dark_only_below_the_line", templText({{3, {500, 768}}}), TemplFileProblem::NoDarkDelta},
        ZeroDeltaRow{"light_only_above_the_line", templText({{200, {51200, 52000}}}),
                     TemplFileProblem::NoLightDelta},
        ZeroDeltaRow{"no_data_lines", "// nothing\r\nCAPTION: empty\r\n", TemplFileProblem::NoDarkDelta}),
    test::RowName());

// Folder of a program with the given template files.
struct TemplateFolder
{
    // Each TemplateFolder has its own temporary program folder with the template subfolder already
    // created, writes its files atomically and loads with the fixed stamp.
    TemporaryFolder program;
    std::string folder = program.path() + "/Dark_&_Lite_Profiles/";
    TemplateFolder() { createFolders(folder); }
    void add(const std::string& name, const std::string& text) { writeFileAtomically(folder + name, text); }
    TemplCurvesLoad load() const { return LoadTemplCurves(program.path() + "/", kGeneratedAt); }
};

std::vector<std::string> loadedNames(const TemplCurvesLoad& load)
{
    std::vector<std::string> names;
    for (const TTemplCurve& loaded : load.TemplCurvesArr)
        names.push_back(loaded.FileName);
    return names;
}

TEST(TemplateLoading, OfElevenFilesTheFirstTenByNameAreLoaded)
{
    TemplateFolder dir;
    // Eleven templates in scrambled order, each captioned with its own file name so the loaded
    // order can be checked.
    for (const char* name :
         {"k.dlp", "b.dlp", "a.DLP", "j.dlp", "c.dlp", "i.dlp", "d.dlp", "h.dlp", "e.dlp", "g.dlp", "f.dlp"})
        dir.add(name, templText(kSmallBend, std::string("CAPTION: ") + name + "\r\n"));
    // Neither a file of another extension nor a folder named like a template counts among the
    // template files.
    dir.add("notes.txt", "not a template");
    createFolders(dir.folder + "folder.dlp");

    TemplCurvesLoad load = dir.load();
    // The first ten by name; a.DLP is among them, so the extension matches whatever its case.
    EXPECT_EQ(loadedNames(load), (std::vector<std::string>{"a.DLP", "b.dlp", "c.dlp", "d.dlp", "e.dlp",
                                                           "f.dlp", "g.dlp", "h.dlp", "i.dlp", "j.dlp"}));
    EXPECT_EQ(load.TemplCurvesArr[3].CaptionTempl, "d.dlp");
    EXPECT_TRUE(load.errors.empty());

    // A file that fails takes no place: the eleventh comes in.
    dir.add("c.dlp", "CAPTION: broken\r\n5 abc 1280\r\n");
    // c.dlp now fails on its data line, so the next file by name, k.dlp, takes its place and the
    // refusal is kept in errors.
    load = dir.load();
    EXPECT_EQ(loadedNames(load), (std::vector<std::string>{"a.DLP", "b.dlp", "d.dlp", "e.dlp", "f.dlp",
                                                           "g.dlp", "h.dlp", "i.dlp", "j.dlp", "k.dlp"}));
    ASSERT_EQ(load.errors.size(), 1u);
    EXPECT_EQ(load.errors[0],
              (TemplFileError{TemplFileProblem::BadDataLine, dir.folder + "c.dlp", "5 abc 1280"}));
    EXPECT_FALSE(fileExists(dir.folder + kDefaultTemplFileName)) << "files exist, so no default is written";
}

TEST(TemplateLoading, WhenNoFileLoadsTheDefaultServesAndNothingIsWritten)
{
    TemplateFolder dir;
    // The only file is refused, so the default is served from memory and the user's file is not
    // replaced.
    dir.add("Dark_Lite_Profile.dlp", "3 x 1\r\n");
    const TemplCurvesLoad load = dir.load();
    ASSERT_EQ(load.TemplCurvesArr.size(), 1u);
    EXPECT_EQ(load.TemplCurvesArr[0], defaultTemplCurve());
    ASSERT_EQ(load.errors.size(), 1u);
    EXPECT_EQ(load.errors[0].line, "3 x 1");
    EXPECT_EQ(readFileBytes(dir.folder + "Dark_Lite_Profile.dlp"), "3 x 1\r\n") << "the user's file stays";
}

TEST(TemplateLoading, AnUnreadableFileIsReportedAndSkipped)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads files whatever their mode";
    TemplateFolder dir;
    dir.add("a.dlp", templText(kSmallBend));
    dir.add("b.dlp", templText(kSmallBend));
    ::chmod((dir.folder + "a.dlp").c_str(), 0);
    // Mode 0 removes every permission, so a.dlp cannot be opened while b.dlp still loads.
    const TemplCurvesLoad load = dir.load();
    EXPECT_EQ(loadedNames(load), std::vector<std::string>{"b.dlp"});
    ASSERT_EQ(load.errors.size(), 1u);
    EXPECT_EQ(load.errors[0].problem, TemplFileProblem::Unreadable);
    EXPECT_EQ(load.errors[0].path, dir.folder + "a.dlp");
    // The error carries some text in line even though no line was read.
    EXPECT_FALSE(load.errors[0].line.empty());
}

TEST(TemplateChoice, AStoredChoiceBeyondTheListTakesTheFirstTemplate)
{
    // A stored index outside the list, whether equal to its size or negative, falls back to 0; an
    // index inside it is kept.
    EXPECT_EQ(chooseTemplCurve(3, 2), 0u);
    EXPECT_EQ(chooseTemplCurve(2, 2), 0u);
    EXPECT_EQ(chooseTemplCurve(1, 2), 1u);
    EXPECT_EQ(chooseTemplCurve(-1, 2), 0u);
    EXPECT_EQ(chooseTemplCurve(9, 10), 9u);
}

} // namespace
} // namespace rampello
