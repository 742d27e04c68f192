/*
 * Compares the program's colour conversions with lcms2's own transicc tool and tests the helpers
 * around them: pixel formats, the grey colour table and its inverse lookup, the module's settings
 * check, damaged profiles, the profile cache and whole-picture conversion. The Profiles fixture
 * writes four profiles into a fresh temporary folder for each test, and the parameterised suites
 * take rows that test::RowName names by their name field. Expected values come either from
 * transicc's output or from numbers worked out in each row.
 */
#include "cms/ColourModule.h"
#include "cms/ColourTransforms.h"
#include "cms/ProfileCache.h"

#include "ProgramRun.h"
#include "RowName.h"
#include "TestProfiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <thread>

namespace rampello {
namespace {

using test::PrintTo;
using test::TemporaryFolder;

// The levels lcms2's own transicc gives for the colours, 8 bits per channel, no optimisation.
std::vector<int> transicc(const std::string& options, const std::vector<Rgb8>& colours)
{
    // Colours go through a file, one "r g b" line each. Paths are single-quoted so that names with
    // spaces, such as "display 1.8.icc", survive the shell, and transicc's stderr is discarded.
    // Reading stops at the first thing that is not an integer; if the pipe cannot be opened the
    // result is empty, and the callers' size checks then fail.
    TemporaryFolder folder;
    {
        std::ofstream in(folder.file("in.txt"));
        for (const Rgb8& colour : colours)
            in << int(colour.red) << ' ' << int(colour.green) << ' ' << int(colour.blue) << '\n';
    }
    const std::string command =
        "transicc -n -e -c0 " + options + " < '" + folder.file("in.txt") + "' 2>/dev/null";
    std::FILE* pipe = popen(command.c_str(), "r");
    std::vector<int> levels;
    if (!pipe)
        return levels;
    int level = 0;
    while (std::fscanf(pipe, "%d", &level) == 1)
        levels.push_back(level);
    pclose(pipe);
    return levels;
}

// The 256 greys first, then three colours: 259 colours in all, which gives 777 levels for an RGB
// result and 259 for a grey one.
std::vector<Rgb8> greysAndColours()
{
    std::vector<Rgb8> colours;
    for (int i = 0; i < 256; ++i)
        colours.push_back({uint8_t(i), uint8_t(i), uint8_t(i)});
    colours.push_back({200, 10, 30});
    colours.push_back({0, 255, 0});
    colours.push_back({17, 80, 240});
    return colours;
}

// Each level of the converted bitmap, three per pixel for colour, one for grey.
std::vector<int> levelsOf(FIBITMAP* bitmap, bool grey)
{
    // Only row 0 is read. A grey bitmap gives one level per pixel, taken from the red channel; a
    // pixel that cannot be read counts as black.
    std::vector<int> levels;
    for (unsigned x = 0; x < FreeImage_GetWidth(bitmap); ++x) {
        const Rgb8 pixel = pixelRgb(bitmap, x, 0).value_or(Rgb8{});
        if (grey) {
            levels.push_back(pixel.red);
        } else {
            levels.push_back(pixel.red);
            levels.push_back(pixel.green);
            levels.push_back(pixel.blue);
        }
    }
    return levels;
}

class Profiles : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::makeSrgbProfile(srgb));
        // The display and grey profiles get 1.8 and the device link gets 2.6, so every conversion
        // visibly changes the levels.
        ASSERT_TRUE(test::makeDisplayProfile(display, 1.8));
        ASSERT_TRUE(test::makeGrayProfile(gray, 1.8));
        ASSERT_TRUE(test::makeDeviceLink(link, 2.6));
    }

    // Declared before the paths, which are built from it in declaration order.
    TemporaryFolder folder;
    std::string srgb = folder.file("sRGB.icc");
    std::string display = folder.file("display 1.8.icc");
    std::string gray = folder.file("gray.icc");
    std::string link = folder.file("link.icc");
};

struct TransiccRow
{
    const char* name;
    const char* input;  // file of the fixture, or "" for none
    const char* output; // file of the fixture, or "" for a device link
    uint32_t intent;
    uint32_t flags;
    bool greyOutput;
};

class AgainstTransicc : public Profiles, public testing::WithParamInterface<TransiccRow>
{
protected:
    // An empty name stays empty, so the cache is asked to open "" and yields null for the
    // device-link row's output.
    std::string path(const std::string& name) const { return name.empty() ? "" : folder.file(name); }
};

TEST_P(AgainstTransicc, ConvertsAsTheEngineOwnCalculator)
{
    const TransiccRow& row = GetParam();
    const std::vector<Rgb8> colours = greysAndColours();
    ProfileCache cache;
    const cmsHPROFILE input = cache.open(path(row.input));
    const cmsHPROFILE output = cache.open(path(row.output));
    ASSERT_NE(input, nullptr);

    // Options follow the row: -t with the intent, -b with black-point compensation, and either an
    // -i/-o pair or -l for a device link alone. For example, row two gives "-t1 -b -i'…/sRGB.icc'
    // -o'…/display 1.8.icc'".
    std::string options = "-t" + std::to_string(row.intent);
    if (row.flags & cmsFLAGS_BLACKPOINTCOMPENSATION)
        options += " -b";
    options +=
        output ? " -i'" + path(row.input) + "' -o'" + path(row.output) + "'" : " -l'" + path(row.input) + "'";
    const std::vector<int> expected = transicc(options, colours);
    ASSERT_EQ(expected.size(), colours.size() * (row.greyOutput ? 1 : 3)) << "transicc " << options;

    FreeImageBitmap bitmap = bitmapOfColours(colours);
    std::vector<CmsNote> notes;
    // No notes are expected; a grey output profile must also leave an 8-bit grey bitmap, compared
    // one level per pixel.
    ASSERT_TRUE(transformBitmap(bitmap, input, output, {row.intent, row.flags, 0}, &cache, notes));
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(isGrey8(bitmap.get()), row.greyOutput);
    EXPECT_EQ(levelsOf(bitmap.get(), row.greyOutput), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, AgainstTransicc,
    testing::Values(TransiccRow{"srgb_to_display_perceptual", "sRGB.icc", "display 1.8.icc", 0,
                                cmsFLAGS_NOOPTIMIZE, false},
                    TransiccRow{"srgb_to_display_relative_with_black_point", "sRGB.icc", "display 1.8.icc", 1,
                                cmsFLAGS_NOOPTIMIZE | cmsFLAGS_BLACKPOINTCOMPENSATION, false},
                    TransiccRow{"device_link_alone", "link.icc", "", 0, cmsFLAGS_NOOPTIMIZE, false},
                    TransiccRow{"srgb_to_gray_output", "sRGB.icc", "gray.icc", 1, cmsFLAGS_NOOPTIMIZE, true}),
    test::RowName());

TEST_F(Profiles, ColourSpaceThatDoesNotFitThePictureDropsTheTransformAndKeepsThePicture)
{
    ProfileCache cache;
    std::vector<CmsNote> notes;
    FreeImageBitmap colour = bitmapOfColours({{10, 20, 30}, {200, 100, 50}});
    // A grey input profile on an RGB bitmap returns false with a note and leaves the pixels as
    // they were.
    EXPECT_FALSE(transformBitmap(colour, cache.open(gray), cache.open(display), {}, &cache, notes));
    EXPECT_EQ(notes, std::vector<CmsNote>{CmsNote::GrayProfileRgbImage});
    EXPECT_EQ(pixelRgb(colour.get(), 1, 0), (Rgb8{200, 100, 50}));

    notes.clear();
    FreeImageBitmap grey(FreeImage_ConvertToGreyscale(colour.get()));
    const std::vector<int> before = levelsOf(grey.get(), true);
    // The reverse mismatch, an RGB profile on a grey bitmap, also leaves the bitmap grey with its
    // levels untouched.
    EXPECT_FALSE(transformBitmap(grey, cache.open(srgb), cache.open(display), {}, &cache, notes));
    EXPECT_EQ(notes, std::vector<CmsNote>{CmsNote::RgbProfileGrayImage});
    EXPECT_TRUE(isGrey8(grey.get()));
    EXPECT_EQ(levelsOf(grey.get(), true), before);
}

TEST_F(Profiles, GreyPictureIntoAnRgbOutputBecomesColour)
{
    ProfileCache cache;
    std::vector<CmsNote> notes;
    FreeImageBitmap ramp = bitmapOfColours({{0, 0, 0}, {128, 128, 128}, {255, 255, 255}});
    FreeImageBitmap grey(FreeImage_ConvertToGreyscale(ramp.get()));
    // A grey input profile with an RGB output turns the bitmap into a 24-bit colour one; black and
    // white stay at the ends.
    ASSERT_TRUE(transformBitmap(grey, cache.open(gray), cache.open(display), {}, &cache, notes));
    EXPECT_EQ(FreeImage_GetBPP(grey.get()), 24u);
    EXPECT_EQ(pixelRgb(grey.get(), 0, 0), (Rgb8{0, 0, 0}));
    EXPECT_EQ(pixelRgb(grey.get(), 2, 0), (Rgb8{255, 255, 255}));
}

TEST(PixelFormats, FollowTheProfileAndTheBitmap)
{
    LcmsProfile rgb(cmsCreate_sRGBProfile());
    LcmsProfile grey(cmsCreateGrayProfile(cmsD50_xyY(), nullptr));
    const auto bitmap = [](FREE_IMAGE_TYPE type, int bpp) {
        return FreeImageBitmap(FreeImage_AllocateT(type, 4, 2, bpp));
    };
    // The format follows both the profile's colour space and the bitmap's type and depth; a 32-bit
    // unsigned bitmap with a grey profile is read as grey plus alpha at 16 bits each.
    EXPECT_EQ(pixelFormat(rgb.get(), bitmap(FIT_BITMAP, 24).get()), uint32_t(TYPE_BGR_8));
    EXPECT_EQ(pixelFormat(rgb.get(), bitmap(FIT_BITMAP, 32).get()), uint32_t(TYPE_BGRA_8));
    EXPECT_EQ(pixelFormat(rgb.get(), bitmap(FIT_RGB16, 48).get()), uint32_t(TYPE_RGB_16));
    EXPECT_EQ(pixelFormat(rgb.get(), bitmap(FIT_RGBA16, 64).get()), uint32_t(TYPE_RGBA_16));
    EXPECT_EQ(pixelFormat(grey.get(), bitmap(FIT_BITMAP, 8).get()), uint32_t(TYPE_GRAY_8));
    EXPECT_EQ(pixelFormat(grey.get(), bitmap(FIT_UINT16, 16).get()), uint32_t(TYPE_GRAY_16));
    EXPECT_EQ(pixelFormat(grey.get(), bitmap(FIT_UINT32, 32).get()), uint32_t(TYPE_GRAYA_16));
    // Combinations that do not go together, and nothing at all.
    EXPECT_EQ(pixelFormat(rgb.get(), bitmap(FIT_BITMAP, 8).get()), 0u);
    EXPECT_EQ(pixelFormat(grey.get(), bitmap(FIT_BITMAP, 24).get()), 0u);
    EXPECT_EQ(pixelFormat(rgb.get(), bitmap(FIT_RGBF, 96).get()), 0u);
    EXPECT_EQ(pixelFormat(nullptr, bitmap(FIT_BITMAP, 24).get()), 0u);
    EXPECT_EQ(pixelFormat(rgb.get(), nullptr), 0u);
}

// The colour table's three ways of reading a converted grey.
struct ModeRow
{
    const char* name;
    // middle is the converted mid grey that chooses the mode; pixel and entry are one converted
    // grey and the table entry that mode makes of it.
    Rgb8 middle;
    ColorTableMode mode;
    Rgb8 pixel;
    int entry;
};

class ColorTableModes : public testing::TestWithParam<ModeRow>
{
};

TEST_P(ColorTableModes, ChosenFromTheMidGreyAndAppliedToEveryEntry)
{
    const ModeRow& row = GetParam();
    EXPECT_EQ(colorTableMode(row.middle), row.mode);
    EXPECT_EQ(colorTableEntry(row.mode, row.pixel), row.entry);
}

// Spread is the largest channel minus the smallest: 149 − 120 = 29 takes the mean, while 130 − 100
// = 30 does not. The mean rounds to nearest (34 / 3 = 11.33 gives 11 and 32 / 3 = 10.67 gives 11),
// while half the sum of the two largest drops the half ((130 + 115) / 2 = 122.5 gives 122, and
// (180 + 181) / 2 gives 180).
INSTANTIATE_TEST_SUITE_P(
    Rows, ColorTableModes,
    testing::Values(
        ModeRow{"spread_below_30_is_the_mean", {120, 140, 149}, ColorTableMode::Mean, {10, 11, 13}, 11},
        ModeRow{"mean_rounds_to_nearest", {128, 128, 128}, ColorTableMode::Mean, {10, 10, 12}, 11},
        ModeRow{"spread_of_30_leaves_the_mean",
                {100, 130, 115},
                ColorTableMode::TwoLargest,
                {100, 130, 115},
                122},
        ModeRow{"one_channel_is_the_largest", {0, 0, 200}, ColorTableMode::Largest, {3, 9, 201}, 201},
        ModeRow{"pairs_below_30_are_one_channel", {29, 0, 200}, ColorTableMode::Largest, {29, 0, 200}, 200},
        ModeRow{"two_channels_are_half_their_sum",
                {0, 180, 181},
                ColorTableMode::TwoLargest,
                {0, 180, 181},
                180}),
    test::RowName());

TEST_F(Profiles, ColorTableOfNoTransformIsTheIdentityAndOfADarkerDisplayRises)
{
    std::vector<CmsNote> notes;
    // An empty chain with no cache gives the identity table.
    const std::optional<ColorTable> identity = GenerateColorTable({}, nullptr, notes);
    ASSERT_TRUE(identity);
    EXPECT_EQ(identity->levels(), ColorTable().levels());

    ProfileCache cache;
    bool succeeded = false;
    const std::optional<ColorTable> table = GenerateColorTable(
        {{cache.open(link), nullptr, {0, cmsFLAGS_NOOPTIMIZE, 0}}}, &cache, notes, &succeeded);
    ASSERT_TRUE(table);
    EXPECT_TRUE(succeeded);
    // The link to a display of gamma 2.6 lifts the mid greys: the table holds transicc's greys.
    const std::vector<int> expected = transicc("-l'" + link + "'", greysAndColours());
    ASSERT_GE(expected.size(), 768u);
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(table->levels()[std::size_t(i)], expected[std::size_t(3 * i)]) << "grey " << i;
    EXPECT_GT(table->levels()[128], 128);
}

// The inverse lookup: the input grey that looks nearest to the wanted level after the transforms.
struct LookupRow
{
    const char* name;
    std::array<uint8_t, 256> levels;
    // levels is the table the transforms make of each input grey; wanted is the looked-for level
    // and found is the input grey expected back.
    uint8_t wanted;
    uint8_t found;
};

// Each entry is i + by, clamped to [0, most]: shifted(5) starts 5, 6, 7…, and shifted(0, 200)
// stays at 200 from entry 200 on.
std::array<uint8_t, 256> shifted(int by, int most = 255)
{
    std::array<uint8_t, 256> levels{};
    for (int i = 0; i < 256; ++i)
        levels[std::size_t(i)] = uint8_t(std::clamp(i + by, 0, most));
    return levels;
}

std::array<uint8_t, 256> doubled()
{
    std::array<uint8_t, 256> levels{};
    for (int i = 0; i < 256; ++i)
        levels[std::size_t(i)] = uint8_t(std::min(2 * i, 255));
    return levels;
}

// Entries below 100 are themselves, from 100 on they are 10 higher.
std::array<uint8_t, 256> stepped()
{
    std::array<uint8_t, 256> levels{};
    for (int i = 0; i < 256; ++i)
        levels[std::size_t(i)] = uint8_t(i < 100 ? i : std::min(i + 10, 255));
    return levels;
}

// Every entry below 201, and the last two as given.
std::array<uint8_t, 256> topped(uint8_t at254, uint8_t at255)
{
    // Entries 201 to 253 hold 200 as well, so only the last two entries can come near a wanted
    // level above 200.
    std::array<uint8_t, 256> levels = shifted(0, 200);
    levels[254] = at254;
    levels[255] = at255;
    return levels;
}

class InverseLookup : public testing::TestWithParam<LookupRow>
{
};

TEST_P(InverseLookup, FindsTheNearestInputGrey)
{
    const LookupRow& row = GetParam();
    EXPECT_EQ(ColorTable(row.levels).GetColorCMM(row.wanted), row.found);
}

// Worked rows: in shifted(5), entry 0 holds 5, which is already the nearest to 3, so 0 is found.
// For 250, topped(245, 200) has entry 254 at 5 away and 255 at 50, so 254 wins; topped(240, 240)
// ties and takes 255; and topped(200, 210) has 255 at 40 away against 50, so 255 wins.
INSTANTIATE_TEST_SUITE_P(
    Rows, InverseLookup,
    testing::Values(LookupRow{"identity_returns_its_argument", ColorTable().levels(), 77, 77},
                    LookupRow{"tie_takes_the_higher", doubled(), 11, 6},    // 10 and 12 are both 1 away
                    LookupRow{"strictly_nearer_lower", stepped(), 101, 99}, // 99 is 2 away, 110 is 9
                    LookupRow{"first_entry_reached_at_once", shifted(5), 3, 0},
                    LookupRow{"beyond_the_top_254_when_strictly_nearer", topped(245, 200), 250, 254},
                    LookupRow{"beyond_the_top_255_on_a_tie", topped(240, 240), 250, 255},
                    LookupRow{"beyond_the_top_255_when_nearer", topped(200, 210), 250, 255}),
    test::RowName());

// The five reasons the module's settings cannot serve, and what each does to the module.
struct CheckRow
{
    const char* name;
    // Edits the baseline settings for this row; it gets the fixture's folder so it can point at
    // files there.
    std::function<void(TCMM&, const std::string& folder)> set;
    ProfileSetProblem problem;
    bool switchedOff;
    std::string path; // relative to the folder; "" for none
};

class SettingsCheck : public Profiles, public testing::WithParamInterface<CheckRow>
{
};

TEST_P(SettingsCheck, ExplainsWhyAndSwitchesTheModuleOff)
{
    const CheckRow& row = GetParam();
    TCMM cmm;
    // Baseline: transform 1 from sRGB to the display profile, which is usable; transform 2 is set
    // up the same way but switched off.
    cmm.UseCMM = true;
    cmm.UseTransform1 = true;
    cmm.UseTransform2 = false;
    cmm.inProfileFilename1 = srgb;
    cmm.systemProfile1 = false;
    cmm.outProfileFilename1 = display;
    cmm.inProfileFilename2 = srgb;
    cmm.systemProfile2 = false;
    cmm.outProfileFilename2 = display;
    row.set(cmm, folder.path());
    ColourModule module;
    const ProfileSetCheck check = module.TestProfilesSet(cmm);
    EXPECT_EQ(check.problem, row.problem);
    // usable holds only when there is no problem, and the module's UseCMM ends up off exactly when
    // the check says it switched the module off.
    EXPECT_EQ(check.usable, row.problem == ProfileSetProblem::None);
    EXPECT_EQ(check.switchedOff, row.switchedOff);
    EXPECT_EQ(cmm.UseCMM, !row.switchedOff);
    EXPECT_EQ(check.path, row.path.empty() ? "" : folder.file(row.path));
}

// Having both transforms off is a problem that leaves the module on; a missing input names its
// path, while an empty path names none. The folder itself as input 2 counts as unreadable.
INSTANTIATE_TEST_SUITE_P(
    Rows, SettingsCheck,
    testing::Values(
        CheckRow{"usable_pair", [](TCMM&, const std::string&) {}, ProfileSetProblem::None, false, ""},
        CheckRow{"device_link_needs_no_output",
                 [](TCMM& c, const std::string& f) {
                     c.inProfileFilename1 = f + "/link.icc";
                     c.outProfileFilename1.clear();
                 },
                 ProfileSetProblem::None, false, ""},
        CheckRow{"system_profile_needs_no_file",
                 [](TCMM& c, const std::string&) {
                     c.outProfileFilename1.clear();
                     c.systemProfile1 = true;
                 },
                 ProfileSetProblem::None, false, ""},
        CheckRow{"both_off_leaves_the_module", [](TCMM& c, const std::string&) { c.UseTransform1 = false; },
                 ProfileSetProblem::AllTransformsOff, false, ""},
        CheckRow{"input_1_missing_names_the_path",
                 [](TCMM& c, const std::string& f) { c.inProfileFilename1 = f + "/gone.icc"; },
                 ProfileSetProblem::Input1NotDefined, true, "gone.icc"},
        CheckRow{"input_1_empty_path", [](TCMM& c, const std::string&) { c.inProfileFilename1.clear(); },
                 ProfileSetProblem::Input1NotDefined, true, ""},
        CheckRow{"output_1_not_named", [](TCMM& c, const std::string&) { c.outProfileFilename1.clear(); },
                 ProfileSetProblem::Output1NotDefined, true, ""},
        CheckRow{"input_2_unreadable",
                 [](TCMM& c, const std::string& f) {
                     c.UseTransform2 = true;
                     c.inProfileFilename2 = f;
                 },
                 ProfileSetProblem::Input2NotDefined, true, ""},
        CheckRow{"output_2_not_named",
                 [](TCMM& c, const std::string&) {
                     c.UseTransform2 = true;
                     c.outProfileFilename2.clear();
                 },
                 ProfileSetProblem::Output2NotDefined, true, ""}),
    test::RowName());

// Files that are not what they claim, through the search's opening and the whole module.
struct HostileRow
{
    const char* name;
    // make gets the path of a good display profile and writes the damaged file at path, some rows
    // starting from a copy of the good one.
    std::function<void(const std::string& good, const std::string& path)> make;
};

class HostileProfiles : public Profiles, public testing::WithParamInterface<HostileRow>
{
};

TEST_P(HostileProfiles, AreRefusedAndSwitchTheModuleOffWithoutHarm)
{
    const std::string hostile = folder.file("hostile.icc");
    GetParam().make(display, hostile);
    ColourModule module;
    // The damaged file is tried as input 1 on the first pass and as output 1 on the second, with a
    // fresh settings object each time.
    for (int transformation = 1; transformation <= 2; ++transformation) {
        TCMM cmm;
        cmm.UseCMM = true;
        cmm.systemProfile1 = false;
        cmm.inProfileFilename1 = transformation == 1 ? hostile : srgb;
        cmm.outProfileFilename1 = transformation == 1 ? display : hostile;
        std::vector<CmsNote> notes;
        const ColorTable table = module.GenerateColorTable(cmm, "", notes);
        // 12 opaque mid-grey pixels, laid out as 4 wide, 3 high and 4 per row; pixel 5 is checked
        // below as a sample.
        std::array<uint32_t, 12> pixels{};
        pixels.fill(0xff808080u);
        const OpenedProfiles opened = module.getProfilesFromFiles(cmm, "");
        const PictureConversion conversion =
            module.convertPicture({pixels.data(), 4, 3, 4}, opened.steps, notes);
        // Either refused when opened (module off, identity) or refused when the transform is built.
        if (!cmm.UseCMM) {
            EXPECT_EQ(table.levels(), ColorTable().levels());
        } else {
            EXPECT_EQ(conversion, PictureConversion::ChainFailed);
            EXPECT_EQ(pixels[5], 0xff808080u);
        }
    }
    // The good profile that the damaged copies were made from still has its bytes.
    EXPECT_EQ(test::fileBytes(display).empty(), false);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, HostileProfiles,
    testing::Values(HostileRow{"not_a_profile",
                               [](const std::string&, const std::string& path) {
                                   test::writeBytes(path, "not a profile\n");
                               }},
                    HostileRow{"empty_file", [](const std::string&,
                                                const std::string& path) { test::writeBytes(path, ""); }},
                    HostileRow{"truncated_in_the_header",
                               [](const std::string& good, const std::string& path) {
                                   // Cut to 100 bytes, short of the 128-byte ICC header; the next
                                   // row cuts at half the file, inside the tags.
                                   test::makeTruncatedProfile(good, path, 100);
                               }},
                    HostileRow{"truncated_in_the_tags",
                               [](const std::string& good, const std::string& path) {
                                   test::makeTruncatedProfile(good, path, test::fileBytes(good).size() / 2);
                               }},
                    HostileRow{"zero_size_tags",
                               [](const std::string& good, const std::string& path) {
                                   test::makeZeroSizeTagsProfile(good, path);
                               }},
                    HostileRow{"wrong_class_abstract_lab",
                               [](const std::string&, const std::string& path) {
                                   test::saveProfile(cmsCreateLab4Profile(nullptr), path);
                               }},
                    HostileRow{"a_folder",
                               [](const std::string&, const std::string& path) {
                                   std::filesystem::create_directory(path);
                               }}),
    test::RowName());

TEST_F(Profiles, CacheKeepsProfilesAndTransformsUntilTheFileChanges)
{
    ProfileCache cache;
    const std::string copy = folder.file("copy.icc");
    std::filesystem::copy_file(display, copy);
    const cmsHPROFILE input = cache.open(srgb);
    const cmsHPROFILE output = cache.open(copy);
    ASSERT_TRUE(input && output);
    // Asking again with the same profiles, formats, intent, flags and adaptation returns the same
    // handle, and opening the same unchanged file returns the same profile.
    const cmsHTRANSFORM first =
        cache.transform(input, TYPE_BGR_8, output, TYPE_BGR_8, 0, cmsFLAGS_NOOPTIMIZE, 0);
    EXPECT_EQ(cache.transform(input, TYPE_BGR_8, output, TYPE_BGR_8, 0, cmsFLAGS_NOOPTIMIZE, 0), first);
    EXPECT_EQ(cache.open(copy), output);
    // Another intent, flag set or adaptation state is another transform.
    EXPECT_NE(cache.transform(input, TYPE_BGR_8, output, TYPE_BGR_8, 1, cmsFLAGS_NOOPTIMIZE, 0), first);
    EXPECT_NE(cache.transform(input, TYPE_BGR_8, output, TYPE_BGR_8, 0, 0, 0), first);
    // The two variations make three transforms in all.
    EXPECT_EQ(cache.transforms(), 3u);

    // The file is replaced by another profile: opened again, and its transforms go.
    ASSERT_TRUE(test::makeDisplayProfile(copy, 2.6));
    // The modification time is pushed 2 s ahead so that the rewrite is seen as a change even where
    // file times are coarse; reopening then drops the transforms built on the old profile.
    std::filesystem::last_write_time(copy, std::filesystem::last_write_time(copy) + std::chrono::seconds(2));
    const cmsHPROFILE reopened = cache.open(copy);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(cache.transforms(), 0u);
    std::filesystem::remove(copy);
    // A removed file opens as null and leaves the cache with a single profile.
    EXPECT_EQ(cache.open(copy), nullptr);
    EXPECT_EQ(cache.profiles(), 1u);
}

TEST_F(Profiles, PictureConvertsEachPixelAsTheWholeBitmapWould)
{
    ColourModule module;
    TCMM cmm;
    cmm.UseCMM = true;
    cmm.systemProfile1 = false;
    cmm.inProfileFilename1 = srgb;
    cmm.outProfileFilename1 = display;
    const OpenedProfiles opened = module.getProfilesFromFiles(cmm, "");
    ASSERT_TRUE(opened.opened);
    std::vector<uint32_t> pixels;
    for (int i = 0; i < 64; ++i)
        pixels.push_back(0xff000000u | uint32_t(i * 4) << 16 | uint32_t(255 - i) << 8 | uint32_t(i % 7 * 30));
    std::vector<uint32_t> picture = pixels;
    // The second row is the first reversed, so pixel x of row 1 matches pixel 127 − x of the
    // buffer.
    picture.insert(picture.end(), pixels.rbegin(), pixels.rend());
    std::vector<CmsNote> notes;
    ASSERT_EQ(module.convertPicture({picture.data(), 64, 2, 64}, opened.steps, notes),
              PictureConversion::Converted);

    std::vector<Rgb8> colours;
    for (uint32_t pixel : pixels)
        colours.push_back({uint8_t(pixel >> 16), uint8_t(pixel >> 8), uint8_t(pixel)});
    FreeImageBitmap bitmap = bitmapOfColours(colours);
    // The same colours run through the same chain as one bitmap row are the reference: each pixel
    // of both rows must match it, whatever its place in the picture.
    ASSERT_TRUE(runChain(bitmap, opened.steps, nullptr, notes));
    for (int x = 0; x < 64; ++x) {
        const Rgb8 expected = *pixelRgb(bitmap.get(), unsigned(x), 0);
        const uint32_t want =
            0xff000000u | uint32_t(expected.red) << 16 | uint32_t(expected.green) << 8 | expected.blue;
        EXPECT_EQ(picture[std::size_t(x)], want) << x;
        EXPECT_EQ(picture[std::size_t(127 - x)], want) << x;
    }
}

} // namespace
} // namespace rampello
