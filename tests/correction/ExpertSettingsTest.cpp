// The expert window's rules without a window: its preview is the tables' own computation, the
// bending proportion labels, its place beside the tool, and the file of "Сохранить" / "Загрузить".
#include "correction/ExpertSettings.h"

#include "ProgramRun.h"
#include "RowName.h"
#include "TextFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sys/stat.h>

namespace rampello {
namespace {

using test::PrintTo;

struct PreviewRow
{
    const char* name;
    double gamma;
    StripeParameters parameters;
};

class ExpertPreviewMatchesTables : public testing::TestWithParam<PreviewRow>
{
};

TEST_P(ExpertPreviewMatchesTables, AtEveryPointAndEveryChartLevel)
{
    const PreviewRow& row = GetParam();
    // A colour table that is not the identity, as the colour module makes them.
    std::array<uint8_t, 256> levels{};
    // A gamma-1.1 colour table: level 128, for one, maps to lround(255 × (128/255)^1.1) =
    // lround(119.48) = 119, while 0 and 255 stay where they are.
    for (int i = 0; i < 256; ++i)
        levels[size_t(i)] = uint8_t(std::lround(255 * std::pow(i / 255.0, 1.1)));
    const ColorTable table(levels);
    // Both ends and their neighbours are included, where the level arithmetic meets its limits.
    for (const int CurPoint : {0, 1, 17, 64, 128, 200, 254, 255}) {
        TestTableRequest request;
        request.CurPoint = CurPoint;
        request.gamma = row.gamma;
        request.DeltaY = 5;
        request.parameters = row.parameters;
        // Both come from one request and one table; equal results show the preview uses the
        // tables' own computation rather than a formula of its own.
        const std::optional<ExpertPreview> preview = computeExpertPreview(request, table);
        const std::optional<TestTableLevels> tables = computeTestTableLevels(request, table);
        ASSERT_TRUE(preview && tables);
        EXPECT_EQ(preview->levels.G, tables->G) << CurPoint;
        EXPECT_EQ(preview->levels.pair.X1, tables->pair.X1) << CurPoint;
        EXPECT_EQ(preview->levels.pair.X2, tables->pair.X2) << CurPoint;
        EXPECT_EQ(preview->levels.DeltaY, 5);
    }
    // A default request on an empty ColorTable: the chart arrays depend on gamma and parameters
    // and are compared at all 256 levels with computeStripePair.
    TestTableRequest request;
    request.gamma = row.gamma;
    request.parameters = row.parameters;
    // Dereferenced without a check because every row's gamma is non-zero; gamma 0 gives no
    // preview, as the next test shows.
    const ExpertPreview preview = *computeExpertPreview(request, ColorTable());
    for (int i = 0; i < 256; ++i) {
        const StripePair pair = computeStripePair(i, row.gamma, row.parameters);
        ASSERT_EQ(preview.chartX1[size_t(i)], pair.roundedX1) << i;
        ASSERT_EQ(preview.chartX2[size_t(i)], pair.roundedX2) << i;
    }
    // The chart's markers must equal the standalone functions for the same gamma and parameters.
    EXPECT_EQ(preview.MidLevel, MidLevel(row.gamma));
    EXPECT_EQ(preview.MidPartner, MidPartner(row.gamma));
    EXPECT_EQ(preview.UpperStart, UpperStart(row.gamma, row.parameters));
}

// Empty braces give StripeParameters' defaults; the other rows set the aggregate's fields in
// declaration order.
INSTANTIATE_TEST_SUITE_P(Parameters, ExpertPreviewMatchesTables,
                         testing::Values(PreviewRow{"defaults", 2.2, {}},
                                         PreviewRow{"linear", 2.2, {12, 8, 20, true, true}},
                                         PreviewRow{"no_refinement", 1.8, {12, 8, 20, false, false}},
                                         PreviewRow{"wide_blind_zone", 2.4, {84, 16, 256, false, true}},
                                         PreviewRow{"no_blind_zone", 1.0, {0, 1, 0, false, true}}),
                         test::RowName());

TEST(ExpertPreview, NothingWithoutAGamma)
{
    TestTableRequest request;
    // A zero gamma yields an empty optional, not a preview.
    request.gamma = 0;
    EXPECT_FALSE(computeExpertPreview(request, ColorTable()));
}

// "Mezha2`" is a level or nothing, never a number that is none.
TEST(ExpertPreview, UpperPartnerIsALevelOrNothingAtAnyGamma)
{
    // Gammas from 1e-6 to 1e6 with three parameter sets, defaults included, show that even at the
    // extremes the partner is either absent or a level in 0..255.
    for (const double gamma : {1e-6, 0.01, 0.5, 1.0, 2.2, 7.5, 60.0, 400.0, 1e6}) {
        TestTableRequest request;
        request.gamma = gamma;
        for (const StripeParameters parameters :
             {StripeParameters{}, StripeParameters{84, 16, 256, false, true},
              StripeParameters{0, 1, 0, false, false}}) {
            request.parameters = parameters;
            const std::optional<ExpertPreview> preview = computeExpertPreview(request, ColorTable());
            ASSERT_TRUE(preview) << gamma;
            if (preview->UpperPartner) {
                EXPECT_GE(*preview->UpperPartner, 0) << gamma;
                EXPECT_LE(*preview->UpperPartner, 255) << gamma;
            }
        }
    }
    // At 2.2 the level where the partners start lies above the middle: its partner exists.
    TestTableRequest request;
    request.gamma = 2.2;
    const ExpertPreview preview = *computeExpertPreview(request, ColorTable());
    ASSERT_TRUE(preview.UpperPartner);
    // With the default parameters the partner is at least SZ + MinDY.
    EXPECT_GE(*preview.UpperPartner, StripeParameters{}.SZ + StripeParameters{}.MinDY);
    // The middle level against white has no partner above black below its own light.
    EXPECT_FALSE(DarkPartnerOfLevel(100, 2.2));
    EXPECT_EQ(DarkPartnerOfLevel(255, 2.2), 255);
}

struct ProportionRow
{
    const char* name;
    int position;
    ProportionLabels labels;
};

class BendingProportion : public testing::TestWithParam<ProportionRow>
{
};

// proportionLabels turns a slider position into the upper and lower percentages.
TEST_P(BendingProportion, Labels)
{
    EXPECT_EQ(proportionLabels(GetParam().position), GetParam().labels);
}

// The rows follow upper = 50 + position / 2 with halves rounded to even and lower = 100 − upper:
// 33 gives 66.5 → 66 and 34, −33 gives 33.5 → 34 and 66, 3 gives 51.5 → 52 and 48.
INSTANTIATE_TEST_SUITE_P(Positions, BendingProportion,
                         testing::Values(ProportionRow{"dark_default_33_halves_to_even_16", 33, {66, 34}},
                                         ProportionRow{"light_default_minus_33", -33, {34, 66}},
                                         ProportionRow{"one_half_rounds_to_0", 1, {50, 50}},
                                         ProportionRow{"three_halves_round_to_2", 3, {52, 48}},
                                         ProportionRow{"neutral", 0, {50, 50}},
                                         ProportionRow{"top", 100, {100, 0}},
                                         ProportionRow{"bottom", -100, {0, 100}}),
                         test::RowName());

struct PlacementRow
{
    const char* name;
    ScreenRect tool;
    ScreenRect workArea;
    ExpertPlacement placement;
};

class ExpertPlacementBesideTool : public testing::TestWithParam<PlacementRow>
{
};

TEST_P(ExpertPlacementBesideTool, BelowOrCentredOnTop)
{
    // The expert window is 500 by 281 in every row.
    EXPECT_EQ(expertWindowPlacement(GetParam().tool, GetParam().workArea, {500, 281}), GetParam().placement);
}

// With the tool at y 50 and 500 high, the window goes below at y 550 when 550 + 281 = 831 fits in
// the work area; at 830 it does not, so it is centred on the tool at 50 + 109.5 → 160 with the
// flag set, and x stays the tool's; the tall tool gives (1200 − 281) / 2 = 459.5 → 460.
INSTANTIATE_TEST_SUITE_P(
    Places, ExpertPlacementBesideTool,
    testing::Values(
        PlacementRow{"room_below", {100, 50, 500, 500}, {0, 0, 1920, 1080}, {{100, 550}, false}},
        PlacementRow{"exactly_room_below", {100, 50, 500, 500}, {0, 0, 1920, 831}, {{100, 550}, false}},
        PlacementRow{"one_pixel_short", {100, 50, 500, 500}, {0, 0, 1920, 830}, {{100, 160}, true}},
        // (500 - 281) / 2 = 109.5 rounds to even 110.
        PlacementRow{"second_monitor", {2000, 400, 500, 500}, {1920, 0, 1280, 1024}, {{2000, 510}, true}},
        PlacementRow{"tool_taller_than_monitor", {0, 0, 500, 1200}, {0, 0, 1920, 1080}, {{0, 460}, true}}),
    test::RowName());

// ---- The file ----

ExpertFileValues sampleValues()
{
    // Two of the gammas are written with a decimal comma.
    return {"DELL U2412M", "Simulated Graphics", "2.2", "2,5000", "0,8800"};
}

TEST(ExpertFile, WritesFiveLinesThatReadBack)
{
    // One "key: value" line per field, each ending in "\n", in the order of the values.
    const std::string text = expertFileText(sampleValues());
    EXPECT_EQ(text, "Монитор: DELL U2412M\nВидеокарта: Simulated Graphics\nГамма icm: 2.2\n"
                    "Гамма LUT Mon: 2,5000\nГамма LUT VA: 0,8800\n");
    const ExpertFileContent content = parseExpertFileText(text);
    ASSERT_EQ(content.lines.size(), 5u);
    for (size_t k = 0; k < kExpertFileKeys; ++k)
        EXPECT_EQ(content.values[k], sampleValues()[k]) << k;
    // number() accepts the comma, so "2,5000" reads as 2.5 and "0,8800" as 0.88; a value that is
    // not a number, the monitor's name here, gives no number.
    EXPECT_EQ(content.number(ExpertFileKey::GammaIcm), 2.2);
    EXPECT_EQ(content.number(ExpertFileKey::GammaLutMon), 2.5);
    EXPECT_EQ(content.number(ExpertFileKey::GammaLutVa), 0.88);
    EXPECT_FALSE(content.number(ExpertFileKey::Monitor));

    // A name with a line end stays on its line.
    ExpertFileValues values = sampleValues();
    // The CR and the LF in the value each come back as a space, so the name stays on one line and
    // reads back as "two  lines".
    values[0] = "two\r\nlines";
    EXPECT_EQ(parseExpertFileText(expertFileText(values)).values[0], "two  lines");
}

struct BadFileRow
{
    const char* name;
    std::string bytes;
    size_t lines;        // lines read
    bool holdsNothing;   // no key found
    const char* monitor; // the monitor's value, if any
};

class ExpertFileContents : public testing::TestWithParam<BadFileRow>
{
};

// Whatever the bytes, every line kept is within kExpertFileMaxLineLength, valid UTF-8 and free of
// CR and LF.
TEST_P(ExpertFileContents, ReadSafely)
{
    const BadFileRow& row = GetParam();
    const ExpertFileContent content = parseExpertFileText(row.bytes);
    // `lines` counts the lines read, which the rows show can stop well before the text ends.
    EXPECT_EQ(content.lines.size(), row.lines);
    EXPECT_EQ(content.holdsNothing(), row.holdsNothing);
    if (row.monitor) {
        EXPECT_EQ(content.values[size_t(ExpertFileKey::Monitor)], row.monitor);
    }
    for (const std::string& line : content.lines) {
        EXPECT_LE(line.size(), kExpertFileMaxLineLength);
        EXPECT_TRUE(isValidUtf8(line));
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
    }
}

// Joins `times` copies of `piece`; zero times gives an empty string.
std::string repeated(std::string_view piece, size_t times)
{
    std::string text;
    for (size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

// The binary row uses the length constructor so its NUL bytes are kept; a line starting with a
// digit ends reading, also right after a byte order mark, whose literal is split from "2 3" so the
// hex escape cannot take the 2 in; 100000 lines stop at kExpertFileMaxLines; the long key line
// counts as a key, but its value is not checked.
INSTANTIATE_TEST_SUITE_P(
    Files, ExpertFileContents,
    testing::Values(BadFileRow{"empty", "", 0, true, nullptr},
                    BadFileRow{"binary", std::string("\0\x01\xff\xfe\x80\x00zz", 8), 1, true, nullptr},
                    BadFileRow{"no_digits", "some words\nmore words\n", 2, true, nullptr},
                    BadFileRow{"cr_only_lines", "Монитор: A\rГамма LUT Mon: 2.4\r", 2, false, "A"},
                    BadFileRow{"crlf_lines", "Монитор: B\r\nВидеокарта: C\r\n", 2, false, "B"},
                    // "Монитор: Ж" in Windows-1251.
                    BadFileRow{"windows_1251", "\xcc\xee\xed\xe8\xf2\xee\xf0: \xc6\n", 1, false, "Ж"},
                    BadFileRow{"reading_ends_at_a_digit", "Видеокарта: X\n1 2 3\nМонитор: late\n", 1, false,
                               nullptr},
                    BadFileRow{"digit_first", "0\nМонитор: never\n", 0, true, nullptr},
                    BadFileRow{"digit_after_byte_order_mark",
                               "\xef\xbb\xbf"
                               "2 3\nМонитор: never\n",
                               0, true, nullptr},
                    BadFileRow{"key_without_space", "Монитор:\n", 1, false, ""},
                    BadFileRow{"many_lines", repeated("line\n", 100000), kExpertFileMaxLines, true, nullptr},
                    BadFileRow{"one_huge_line", repeated("Ж", 200000), 1, true, nullptr},
                    BadFileRow{"huge_key_line", "Монитор: " + repeated("x", 5000), 1, false, nullptr}),
    test::RowName());

TEST(ExpertFile, ReadsOnlyTheBeginningOfAFile)
{
    test::TemporaryFolder folder;
    const std::string path = folder.file("huge.txt");
    {
        std::ofstream out(path, std::ios::binary);
        out << expertFileText(sampleValues());
        // A 1 MiB block, written 65 times after the five lines.
        const std::string block(1 << 20, 'x');
        for (int i = 0; i < 65; ++i) // past the 64 MiB any whole-file reader refuses
            out << block;
    }
    // The five values still come back, so readExpertFile reads only the start of the file.
    const ExpertFileContent content = readExpertFile(path);
    EXPECT_EQ(content.values[size_t(ExpertFileKey::GammaLutMon)], "2,5000");
    // Six lines: the five written plus the run of x that follows them with no line end.
    EXPECT_EQ(content.lines.size(), 6u);
}

TEST(ExpertFile, UnreadableFilesThrowFileError)
{
    test::TemporaryFolder folder;
    // A missing file and a folder both throw FileError.
    EXPECT_THROW(readExpertFile(folder.file("missing.txt")), FileError);
    EXPECT_THROW(readExpertFile(folder.path()), FileError);
    const std::string fifo = folder.file("pipe");
    // A FIFO with no writer must throw rather than block while opening.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_THROW(readExpertFile(fifo), FileError); // no wait for a writer
}

} // namespace
} // namespace rampello
