/*
 * Checks how curve files are recognised, read and written. parseCurveLine decides which lines hold
 * data. The three readers (readCurveIntoRamp, readCurveStrict and readCurveIntoTable) then each
 * read the same file from a temporary folder. Each is judged on whether it throws and on one value
 * it leaves in a ramp that starts as identityRamp(). The writing tests run the other way:
 * resolveCurveSaveTarget turns a chosen name and a filter into a kind and a path, writeCurveFile
 * writes a CurveTableText and returns the file to show, and the readers must give the sample ramp
 * back.
 */
#include "CurveFile.h"

#include "ProgramRun.h"
#include "SimulatedDisplays.h"
#include "TextFile.h"
#include "TextRules.h"

#include "RowName.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace rampello {
namespace {

using test::TemporaryFolder;

// A data line starts with an integer followed by whitespace. Header words, column names, a bare
// number and a "Count:" line all fail that test.
TEST(CurveLine, OnlyLinesStartingWithAnIntegerAreDataLines)
{
    EXPECT_FALSE(parseCurveLine("NVIDIA GeForce"));
    EXPECT_FALSE(parseCurveLine(""));
    EXPECT_FALSE(parseCurveLine("\tКр.\tЗел.\tСин."));
    EXPECT_FALSE(parseCurveLine("42")) << "no space, so no data";
    EXPECT_FALSE(parseCurveLine("Count: 256"));

    // Leading blanks are skipped, runs of spaces and tabs count as one separator, and the trailing
    // CR is dropped, so exactly four fields remain.
    const auto line = parseCurveLine("  12 \t 100   200\t\t300  \r");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->point, 12);
    EXPECT_EQ(line->fields, (std::vector<std::string>{"12", "100", "200", "300"}));

    ASSERT_TRUE(parseCurveLine("256 1 2 3"));
    EXPECT_EQ(parseCurveLine("256 1 2 3")->point, 256) << "the range is each reader's business";
}

// What one reader makes of a file: whether it succeeds, and one value it leaves in the ramp.
struct Outcome
{
    // True when the reader returned without throwing.
    bool ok;
    int value; // at the probed point and channel; -1: not checked
};

// One row of the reader table: the file text, the point and channel probed after the read, and the
// outcome expected from each of the three readers.
struct ReaderCase
{
    const char* name;
    std::string content;
    int point;
    Channel channel;
    Outcome intoRamp;  // Rampello's and the console loader's reader
    Outcome strict;    // the overseer's reader
    Outcome intoTable; // the main window's reader (channel question answered with green)

    // Gives each row its name in gtest output.
    friend std::ostream& operator<<(std::ostream& out, const ReaderCase& row) { return out << row.name; }
};

// Builds a full three-channel file: four header lines (card, monitor, an empty line, tab-led
// column names), then 256 data lines where point i holds i*256 on every channel, so point 128
// holds 32768; extraLine comes after the last one.
std::string withIdentityBody(const std::string& extraLine)
{
    std::string text = "Card\r\nMonitor\r\n\r\n\tR\tG\tB\r\n";
    for (int i = 0; i < kRampPoints; ++i)
        text += std::to_string(i) + "\t" + std::to_string(i * 256) + "\t" + std::to_string(i * 256) + "\t" +
                std::to_string(i * 256) + "\r\n";
    return text + extraLine;
}

// Each row's content is written to case.crv3 in a fresh temporary folder, so rows never see one
// another's files.
class CurveReaders : public testing::TestWithParam<ReaderCase>
{
protected:
    TemporaryFolder folder;

    std::string writeCase()
    {
        const std::string path = folder.file("case.crv3");
        writeFileAtomically(path, GetParam().content);
        return path;
    }

    // The success flag is always compared; the ramp value is compared only when the row gives 0 or
    // more.
    void expectOutcome(const char* reader, bool ok, const tramparray& ramp, const Outcome& expected)
    {
        EXPECT_EQ(ok, expected.ok) << reader;
        if (expected.value >= 0) {
            EXPECT_EQ(rampValue(ramp, GetParam().channel, GetParam().point), expected.value) << reader;
        }
    }
};

TEST_P(CurveReaders, EachReaderAppliesItsOwnRules)
{
    const std::string path = writeCase();
    // Turns a read into a success flag. Any std::exception counts as failure, and the ramp keeps
    // whatever the reader wrote before throwing, which the rows then probe.
    const auto run = [](auto&& read) {
        try {
            read();
            return true;
        } catch (const std::exception&) {
            return false;
        }
    };

    // Every reader starts from identityRamp(). The rows' values for untouched points, such as 1280
    // at point 5 or 2304 at point 9, are i*256 at point i.
    tramparray ramp = identityRamp();
    expectOutcome("into ramp", run([&] { readCurveIntoRamp(path, ramp); }), ramp, GetParam().intoRamp);

    ramp = identityRamp();
    expectOutcome("strict", run([&] { readCurveStrict(path, ramp); }), ramp, GetParam().strict);

    ramp = identityRamp();
    tramparrayX brightness{};
    int kanal = 0;
    // The callback answers 2 for every row, which sends one-channel lines to green; kanal starts
    // at 0, so the question is asked.
    const bool ok = run([&] { readCurveIntoTable(path, ramp, brightness, kanal, [] { return 2; }); });
    expectOutcome("into table", ok, ramp, GetParam().intoTable);
}

// The explicit length 14 keeps the embedded NUL bytes in the string. The row expects no line of it
// to be a data line, so point 0 keeps 0 under every reader.
const std::string kBinary = std::string("\x00\xFF\xFE\x01\x89PNG\r\n\x1A\n\x00\x00", 14) + "\xD0\xCF\x11\xE0";

// The strict reader fails on a point outside 0..255 or a value outside 0..65535. The other two
// skip such a point or keep the value's low 16 bits: 65536 gives 0, -1 gives 65535, and 70000
// gives 4464. When the strict reader fails, the probed point keeps i*256, e.g. 768 at point 3.
// Only the table reader accepts two-field lines. Points read before a failing line stay written,
// and a repeated point keeps its last value.
INSTANTIATE_TEST_SUITE_P(
    Cases, CurveReaders,
    testing::Values(
        ReaderCase{"identity_file",
                   withIdentityBody(""),
                   128,
                   Channel::Blue,
                   {true, 32768},
                   {true, 32768},
                   {true, 32768}},
        ReaderCase{"point_256_is_skipped_but_strict_fails",
                   withIdentityBody("256\t1\t2\t3\r\n"),
                   255,
                   Channel::Red,
                   {true, 65280},
                   {false, -1},
                   {true, 65280}},
        ReaderCase{"negative_point_is_skipped_but_strict_fails",
                   "-1\t5\t5\t5\r\n0\t7\t7\t7\r\n",
                   0,
                   Channel::Red,
                   {true, 7},
                   {false, 0},
                   {true, 7}},
        ReaderCase{"value_65536_keeps_low_bits",
                   "3\t65536\t1\t1\r\n",
                   3,
                   Channel::Red,
                   {true, 0},
                   {false, 768},
                   {true, 0}},
        ReaderCase{"value_minus_one_keeps_low_bits",
                   "3\t5\t-1\t5\r\n",
                   3,
                   Channel::Green,
                   {true, 65535},
                   {false, 768},
                   {true, 65535}},
        ReaderCase{"value_70000_fails_strict",
                   "9\t70000\t0\t0\r\n",
                   9,
                   Channel::Red,
                   {true, 70000 - 65536},
                   {false, 2304},
                   {true, 70000 - 65536}},
        ReaderCase{"one_channel_line_goes_to_the_chosen_channel",
                   "Data_Type: curv\r\nCount: 256\r\n5\t4242\r\n",
                   5,
                   Channel::Green,
                   {false, 1280},
                   {false, 1280},
                   {true, 4242}},
        ReaderCase{
            "three_fields_fail", "5\t1\t2\r\n", 5, Channel::Red, {false, 1280}, {false, 1280}, {false, 1280}},
        ReaderCase{"decimal_comma_fails",
                   "5\t1,5\t2\t3\r\n",
                   5,
                   Channel::Red,
                   {false, 1280},
                   {false, 1280},
                   {false, 1280}},
        ReaderCase{"decimal_point_fails",
                   "5\t1\t2.0\t3\r\n",
                   5,
                   Channel::Green,
                   {false, 1280},
                   {false, 1280},
                   {false, 1280}},
        ReaderCase{"header_name_that_starts_with_a_point_fails",
                   "2 Monitor DELL U2412M\r\n",
                   2,
                   Channel::Red,
                   {false, 512},
                   {false, 512},
                   {false, 512}},
        ReaderCase{"points_read_before_a_failure_stay",
                   "1\t11\t11\t11\r\n2\tx\t0\t0\r\n",
                   1,
                   Channel::Red,
                   {false, 11},
                   {false, 11},
                   {false, 11}},
        ReaderCase{"half_a_file_leaves_the_rest",
                   "0\t9\t9\t9\n127\t9\t9\t9\n",
                   200,
                   Channel::Blue,
                   {true, 51200},
                   {true, 51200},
                   {true, 51200}},
        ReaderCase{"a_repeated_point_takes_the_last_value",
                   "7\t1\t1\t1\r\n7\t2\t2\t2\r\n",
                   7,
                   Channel::Green,
                   {true, 2},
                   {true, 2},
                   {true, 2}},
        ReaderCase{"fields_past_blue_are_ignored",
                   "7\t1\t2\t3\tnot a number\r\n",
                   7,
                   Channel::Blue,
                   {true, 3},
                   {true, 3},
                   {true, 3}},
        ReaderCase{"number_past_64_bits_fails",
                   "7\t1\t2\t184467440737095516160000\r\n",
                   7,
                   Channel::Blue,
                   {false, 1792},
                   {false, 1792},
                   {false, 1792}},
        ReaderCase{
            "binary_garbage_has_no_data_lines", kBinary, 0, Channel::Red, {true, 0}, {true, 0}, {true, 0}},
        ReaderCase{"nul_bytes_inside_a_value_fail",
                   std::string("7\t1\x00\x31\t2\t3\r\n", 11),
                   7,
                   Channel::Red,
                   {false, 1792},
                   {false, 1792},
                   {false, 1792}},
        ReaderCase{"a_megabyte_line_is_just_skipped",
                   std::string(1 << 20, 'x') + "\n4\t1\t2\t3\n",
                   4,
                   Channel::Green,
                   {true, 2},
                   {true, 2},
                   {true, 2}},
        ReaderCase{"a_megabyte_data_line_fails",
                   "4 " + std::string(1 << 20, '9') + " 1 1\n",
                   4,
                   Channel::Red,
                   {false, 1024},
                   {false, 1024},
                   {false, 1024}}),
    test::RowName());

// A missing file and a directory both throw FileError, and the ramp is left exactly as it was.
TEST(CurveReaders, FilesThatCannotBeReadFail)
{
    TemporaryFolder folder;
    tramparray ramp = identityRamp();
    EXPECT_THROW(readCurveIntoRamp(folder.file("missing.crv3"), ramp), FileError);
    EXPECT_THROW(readCurveIntoRamp(folder.path(), ramp), FileError);
    EXPECT_THROW(readCurveStrict(folder.path(), ramp), FileError);
    EXPECT_EQ(ramp, identityRamp());
}

TEST(CurveReaders, FailuresSayWhatIsWrong)
{
    TemporaryFolder folder;
    const std::string path = folder.file("bad.crv3");
    tramparray ramp{};
    // Writes content over the same path each time and returns the message of whatever the read
    // throws, or "no failure".
    const auto messageOf = [&](const std::string& content, auto&& read) -> std::string {
        writeFileAtomically(path, content);
        try {
            read();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "no failure";
    };
    const auto intoRamp = [&] { readCurveIntoRamp(path, ramp); };
    const auto strict = [&] { readCurveStrict(path, ramp); };
    // Each names the file's line, counted from 1 over every line, headers and empty ones too.
    EXPECT_EQ(messageOf("1\t1,5\t2\t3\n", intoRamp), "'1,5' is not a valid integer value, line 1");
    EXPECT_EQ(messageOf("Card\r\nMonitor\r\n\r\n1\t2\t3\n", intoRamp),
              "the line of point 1 has 2 value(s), but red, green and blue are needed, line 4");
    EXPECT_EQ(messageOf("256\t1\t2\t3\n", strict), "point 256 lies outside 0..255, line 1");
    EXPECT_EQ(messageOf("0\t1\t2\t3\n8\t1\t70000\t3\n", strict),
              "the value 70000 of point 8 lies outside 0..65535, line 2");
    // The first line "x" is no data line, so the failure comes from the value field of the line
    // after it.
    try {
        writeFileAtomically(path, "x\n1\tMB\t2\t3\n");
        readCurveIntoRamp(path, ramp);
        FAIL() << "no failure";
    } catch (const ConvertError&) { // the class stays what it was: Rampstarter names it
    }
}

// The table reader asks the callback once, keeps the answer in kanal and writes only that channel.
// It recomputes brightness only at points it read: point 2 gets brightnessAt with the fixed
// weights, while point 3 stays 0.
TEST(TableReader, AsksForTheChannelOncePerReadAndRecomputesBrightness)
{
    TemporaryFolder folder;
    const std::string path = folder.file("curve__g_.crv1");
    writeFileAtomically(path, "Data_Type: curv\r\nCount: 256\r\n0\t100\r\n1\t200\r\n2\t300\r\n");
    tramparray ramp = identityRamp();
    tramparrayX brightness{};
    int kanal = 0;
    int questions = 0;
    // Answer 3 puts the single values into blue; red at point 2 keeps its identity value 2*256 =
    // 512.
    readCurveIntoTable(path, ramp, brightness, kanal, [&] {
        ++questions;
        return 3;
    });
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(kanal, 3);
    EXPECT_EQ(rampValue(ramp, Channel::Blue, 2), 300);
    EXPECT_EQ(rampValue(ramp, Channel::Red, 2), 512) << "other channels untouched";
    EXPECT_EQ(brightness[2], brightnessAt(ramp, 2, kFixedBrightnessWeights));
    EXPECT_EQ(brightness[3], 0) << "points not read keep their brightness";

    // A channel already chosen in this read is not asked again.
    readCurveIntoTable(path, ramp, brightness, kanal, [&] { return ++questions; });
    EXPECT_EQ(questions, 1);
}

// Answer 0 refuses the channel. NoChannelChosenError is thrown and no point changes, so the ramp
// still equals identityRamp().
TEST(TableReader, ARefusedChannelFailsWithItsOwnError)
{
    TemporaryFolder folder;
    const std::string path = folder.file("one.crv1");
    writeFileAtomically(path, "0\t100\r\n");
    tramparray ramp = identityRamp();
    tramparrayX brightness{};
    int kanal = 0;
    EXPECT_THROW(readCurveIntoTable(path, ramp, brightness, kanal, [] { return 0; }), NoChannelChosenError);
    EXPECT_EQ(ramp, identityRamp());
}

// Holds sampleRamp(5) as decimal strings per point, with non-ASCII card, monitor and column names;
// point 1 comes out as 205, 220 and 235.
CurveTableText sampleTable()
{
    const tramparray ramp = test::sampleRamp(5);
    CurveTableText table{"Card «One»", "Монитор DELL", {"Кр.", "Зел.", "Син."}, {}};
    for (int i = 0; i < kRampPoints; ++i)
        table.rows.push_back({std::to_string(rampValue(ramp, Channel::Red, i)),
                              std::to_string(rampValue(ramp, Channel::Green, i)),
                              std::to_string(rampValue(ramp, Channel::Blue, i))});
    return table;
}

// Crv3 and Txt both produce three-channel text that every reader returns unchanged. The table
// reader's callback answers 0 here without failing, so a refusal matters only for one-channel
// lines.
TEST(CurveWriting, ThreeChannelFileReadsBackUnchangedThroughEveryReader)
{
    TemporaryFolder folder;
    for (const CurveFileKind kind : {CurveFileKind::Crv3, CurveFileKind::Txt}) {
        const std::string path =
            writeCurveFile(resolveCurveSaveTarget(folder.file("curve_"), kind), sampleTable());
        tramparray intoRamp{}, strict{}, intoTable{};
        tramparrayX brightness{};
        int kanal = 0;
        readCurveIntoRamp(path, intoRamp);
        readCurveStrict(path, strict);
        readCurveIntoTable(path, intoTable, brightness, kanal, [] { return 0; });
        EXPECT_EQ(intoRamp, test::sampleRamp(5)) << path;
        EXPECT_EQ(strict, test::sampleRamp(5)) << path;
        EXPECT_EQ(intoTable, test::sampleRamp(5)) << path;
    }
}

// Each line ends in CRLF: the card line, the monitor line, an empty line, the tab-led column
// names, then 256 lines of "point TAB red TAB green TAB blue", 4 + 256 lines in all.
TEST(CurveWriting, ThreeChannelFileHasTheHeaderAndCrLfLines)
{
    const std::string text = crv3FileText(sampleTable());
    EXPECT_TRUE(text.starts_with(
        "Card «One»\r\nМонитор DELL\r\n\r\n\tКр.\tЗел.\tСин.\r\n0\t5\t10\t15\r\n1\t205\t220\t235\r\n"))
        << text.substr(0, 120);
    EXPECT_TRUE(text.ends_with("255\t51005\t53560\t56115\r\n"));
    EXPECT_EQ(splitLines(text).size(), 4u + 256u);
}

// With no extension, the Crv1 filter adds .crv1. writeCurveFile then writes _r_, _g_ and _b_ files
// (curve_ plus _b_ gives curve__b_) and returns the blue one. Each file holds the two header lines
// and "point TAB value" lines; green point 0 is 10.
TEST(CurveWriting, OneChannelSaveWritesThreeFilesAndShowsTheBlueOne)
{
    TemporaryFolder folder;
    const auto target = resolveCurveSaveTarget(folder.file("curve_"), CurveFileKind::Crv1);
    EXPECT_EQ(target.path, folder.file("curve_.crv1"));
    const std::string shown = writeCurveFile(target, sampleTable());
    EXPECT_EQ(shown, folder.file("curve__b_.crv1"));

    const std::string green = readFileBytes(folder.file("curve__g_.crv1"));
    EXPECT_TRUE(green.starts_with("Data_Type: curv\r\nCount: 256\r\n0\t10\r\n1\t220\r\n"))
        << green.substr(0, 60);
    EXPECT_TRUE(fileExists(folder.file("curve__r_.crv1")));

    // Read back through the table reader, each file into its channel.
    tramparray ramp{};
    tramparrayX brightness{};
    const char* files[3] = {"curve__r_.crv1", "curve__g_.crv1", "curve__b_.crv1"};
    // kanal is reset for every file, so each read asks again. channel + 1 gives answers 1, 2 and
    // 3, which the final comparison shows land in red, green and blue.
    for (int channel = 0; channel < 3; ++channel) {
        int kanal = 0;
        readCurveIntoTable(folder.file(files[channel]), ramp, brightness, kanal, [&] { return channel + 1; });
    }
    EXPECT_EQ(ramp, test::sampleRamp(5));

    tramparray untouched = identityRamp();
    EXPECT_THROW(readCurveIntoRamp(shown, untouched), CurveFormatError)
        << "one-channel lines have two fields";
}

// One row: the chosen name and the dialog's filter, with the kind and path that
// resolveCurveSaveTarget must return.
struct SaveNameCase
{
    const char* name;
    const char* chosen;
    CurveFileKind filter;
    CurveFileKind kind;
    const char* path;

    friend std::ostream& operator<<(std::ostream& out, const SaveNameCase& row) { return out << row.name; }
};

class SaveNames : public testing::TestWithParam<SaveNameCase>
{
};

// An extension the code knows, matched with exact case (.crv3 and .txt here), sets the kind and
// keeps the path. Any other extension keeps the path but takes the filter's kind. No extension
// gets the filter's one appended, and a dot in a folder name does not count.
TEST_P(SaveNames, TheExtensionDecidesElseTheFilter)
{
    const auto target = resolveCurveSaveTarget(GetParam().chosen, GetParam().filter);
    EXPECT_EQ(target.kind, GetParam().kind);
    EXPECT_EQ(target.path, GetParam().path);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveNames,
    testing::Values(SaveNameCase{"crv3_extension_wins_over_txt_filter", "/d/a.crv3", CurveFileKind::Txt,
                                 CurveFileKind::Crv3, "/d/a.crv3"},
                    SaveNameCase{"txt_extension_wins_over_crv1_filter", "/d/a.txt", CurveFileKind::Crv1,
                                 CurveFileKind::Txt, "/d/a.txt"},
                    SaveNameCase{"capital_CRV3_is_another_extension", "/d/a.CRV3", CurveFileKind::Txt,
                                 CurveFileKind::Txt, "/d/a.CRV3"},
                    SaveNameCase{"foreign_extension_stays", "/d/a.dat", CurveFileKind::Crv3,
                                 CurveFileKind::Crv3, "/d/a.dat"},
                    SaveNameCase{"no_extension_gets_the_filter_one", "/d/curve_", CurveFileKind::Crv1,
                                 CurveFileKind::Crv1, "/d/curve_.crv1"},
                    SaveNameCase{"dot_in_folder_is_no_extension", "/d.x/curve", CurveFileKind::Txt,
                                 CurveFileKind::Txt, "/d.x/curve.txt"}),
    test::RowName());

// warm.CRV3 resolves to the Txt kind under its own name, and the file written still reads back
// through the three-channel ramp reader.
TEST(CurveWriting, CapitalCrv3WithTheTxtFilterWritesAThreeChannelFileUnderThatName)
{
    TemporaryFolder folder;
    const std::string shown =
        writeCurveFile(resolveCurveSaveTarget(folder.file("warm.CRV3"), CurveFileKind::Txt), sampleTable());
    EXPECT_EQ(shown, folder.file("warm.CRV3"));
    tramparray ramp{};
    readCurveIntoRamp(shown, ramp);
    EXPECT_EQ(ramp, test::sampleRamp(5));
}

// changeFileExtension appends when there is no extension and replaces an existing one.
// crv1FileNames puts _r_, _g_ and _b_ before the extension and keeps its case.
TEST(CurveWriting, SwitchingTheFilterChangesTheTypedExtension)
{
    EXPECT_EQ(changeFileExtension("curve_", ".crv1"), "curve_.crv1");
    EXPECT_EQ(changeFileExtension("/home/u/warm.crv3", ".txt"), "/home/u/warm.txt");
    EXPECT_EQ(crv1FileNames("/d/warm.CRV3"),
              (std::array<std::string, 3>{"/d/warm_r_.CRV3", "/d/warm_g_.CRV3", "/d/warm_b_.CRV3"}));
}

// remove_all makes sure the "gone" folder does not exist, so the write must throw FileError, while
// keep.crv3 beside it keeps its bytes.
TEST(CurveWriting, AFailedSaveKeepsTheFileThatWasThere)
{
    TemporaryFolder folder;
    const std::string path = folder.file("keep.crv3");
    writeFileAtomically(path, "the good old curve");
    std::filesystem::remove_all(folder.path() + "/gone");
    EXPECT_THROW(writeCurveFile({CurveFileKind::Crv3, folder.file("gone/x.crv3")}, sampleTable()), FileError);
    EXPECT_EQ(readFileBytes(path), "the good old curve");
}

} // namespace
} // namespace rampello
