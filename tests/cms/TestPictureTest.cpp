/*
 * Checks TestPicture::LoadImageCMS. It decodes a picture file with FreeImage, picks an input and
 * output profile for each enabled transform in TCMM, preferring a profile carried by the picture
 * when priorInnerProfile is set, and converts it through Little CMS with the ProfileCache. The
 * result lands in PictureShowing: the bitmap to draw, one item per profile used, and, when no
 * conversion happened, the reason. LoadImageCMS returns true when it redid the work and false when
 * nothing it depends on changed. A profile that cannot be opened turns UseCMM off, while a bad
 * picture leaves the settings alone.
 */
#include "cms/ProfileCache.h"
#include "cms/TestPicture.h"

#include "ProgramRun.h"
#include "RowName.h"
#include "TestPngs.h"
#include "TestProfiles.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <thread>

namespace rampello {
namespace {

using Item = PictureProfileItem;
using test::PrintTo;

// SetUp writes four profiles and configures one transform, sRGB to display, relative colorimetric,
// with the picture's own profile preferred; transform 2 is off.
class TestPictureFixture : public testing::Test
{
protected:
    test::TemporaryFolder folder;
    // Members initialise in declaration order, so folder exists before these paths are formed from
    // it.
    std::string srgb = folder.file("sRGB.icc");
    std::string display = folder.file("display.icc");
    std::string link = folder.file("link.icc");
    std::string grey = folder.file("grey.icc");
    ProfileCache cache;
    TCMM cmm;

    void SetUp() override
    {
        ASSERT_TRUE(test::makeSrgbProfile(srgb));
        ASSERT_TRUE(test::makeDisplayProfile(display));
        ASSERT_TRUE(test::makeDeviceLink(link));
        ASSERT_TRUE(test::makeGrayProfile(grey));
        cmm.UseCMM = true;
        cmm.UseTransform1 = true;
        cmm.UseTransform2 = false;
        cmm.inProfileFilename1 = srgb;
        cmm.outProfileFilename1 = display;
        cmm.systemProfile1 = false;
        cmm.priorInnerProfile1 = true;
        cmm.renderingMode1 = INTENT_RELATIVE_COLORIMETRIC;
    }

    std::string write(const std::string& name, const std::string& bytes)
    {
        const std::string path = folder.file(name);
        test::writeBytes(path, bytes);
        return path;
    }
    // A 4×2 8-bit RGB picture whose red rises with x; before and after are extra chunks passed to
    // rgbPng (an iCCP chunk in one case).
    std::string rgb8(const std::string& name, const std::string& before = {}, const std::string& after = {})
    {
        return write(name, test::rgbPng(
                               4, 2, 8, [](uint32_t x, uint32_t) { return std::array<uint16_t, 3>{uint16_t(x * 16000), 0x8000, 0x2000}; },
                               before, after));
    }
    // A one-row greyscale PNG (colour type 0) at 8 bits.
    std::string grey8(const std::string& name)
    {
        return write(name, test::pngPicture(2, {std::string("\x10\xf0", 2)}, 8, 0));
    }
};

// A 16-bit source keeps bitsPerChannel 16 and 48 bits per pixel in both items, while the bitmap
// shown is an ordinary FIT_BITMAP.
TEST_F(TestPictureFixture, SixteenBitRgbShowsItsDepthAndBitsPerPixel)
{
    const std::string path = write("F1 deep.png", test::rgbPng(3, 2, 16, [](uint32_t x, uint32_t y) {
                                       return std::array<uint16_t, 3>{uint16_t(x * 20000 + y), 0x1234, 0xfedc};
                                   }));
    TestPicture picture(path);
    ASSERT_TRUE(picture.LoadImageCMS(cmm, "", cache));
    const PictureShowing& showing = picture.showing();
    EXPECT_EQ(showing.bitsPerChannel, 16);
    ASSERT_TRUE(showing.isUseCMS);
    ASSERT_EQ(showing.items.size(), 2u);
    EXPECT_EQ(showing.items[0].kind, Item::Kind::Input);
    EXPECT_EQ(showing.items[0].fileName, "sRGB.icc");
    EXPECT_EQ(showing.items[0].bitsPerPixel, 48u);
    EXPECT_EQ(showing.items[1].kind, Item::Kind::Output);
    EXPECT_EQ(showing.items[1].fileName, "display.icc");
    EXPECT_EQ(showing.items[1].bitsPerPixel, 48u);
    ASSERT_TRUE(showing.picture);
    EXPECT_EQ(FreeImage_GetImageType(showing.picture.get()), FIT_BITMAP);
    EXPECT_EQ(showing.width, 3u);
    EXPECT_EQ(showing.height, 2u);
}

// A JPEG whose profile the decoder reports (FreeImage here reports none for a PNG).
std::string jpegWithProfile(const std::string& profile)
{
    // Attaches the profile, saves as JPEG into FreeImage memory, and copies the bytes before
    // CloseMemory frees that buffer.
    FreeImageBitmap bitmap(FreeImage_Allocate(4, 2, 24));
    // A copy, as FreeImage_CreateICCProfile takes a non-const pointer.
    std::string data = profile;
    FreeImage_CreateICCProfile(bitmap.get(), data.data(), long(data.size()));
    FIMEMORY* memory = FreeImage_OpenMemory();
    FreeImage_SaveToMemory(FIF_JPEG, bitmap.get(), memory, 0);
    BYTE* bytes = nullptr;
    DWORD size = 0;
    FreeImage_AcquireMemory(memory, &bytes, &size);
    std::string file(reinterpret_cast<const char*>(bytes), size);
    FreeImage_CloseMemory(memory);
    return file;
}

struct Source
{
    const char* name;
    InnerProfileSource expected;
};

class TestPictureInnerProfile : public TestPictureFixture, public testing::WithParamInterface<Source>
{
};

TEST_P(TestPictureInnerProfile, ReplacesTheInputProfileAndSaysWhereItCameFrom)
{
    // The row picks the carrier: a JPEG whose decoder reports the profile, or a PNG holding it in
    // an iCCP chunk. Either way item 0 has no file name and reads as built-in.
    const std::string profile = test::profileBytes(test::createDisplayProfile(2.6));
    const std::string path = GetParam().expected == InnerProfileSource::Decoder
                                 ? write("F1.jpg", jpegWithProfile(profile))
                                 : rgb8("F1.png", test::iccpChunk(profile));
    TestPicture picture(path);
    ASSERT_TRUE(picture.LoadImageCMS(cmm, "", cache));
    const PictureShowing& showing = picture.showing();
    ASSERT_TRUE(showing.isUseCMS);
    ASSERT_FALSE(showing.items.empty());
    EXPECT_EQ(showing.items[0].inner, GetParam().expected);
    EXPECT_EQ(showing.items[0].fileName, "");
    EXPECT_EQ(showing.items[0].description, "RGB built-in");

    // Without the preference the configured profile serves.
    cmm.priorInnerProfile1 = false;
    // Returns true since a setting changed, and the configured sRGB file now serves.
    ASSERT_TRUE(picture.LoadImageCMS(cmm, "", cache));
    EXPECT_EQ(picture.showing().items[0].inner, InnerProfileSource::None);
    EXPECT_EQ(picture.showing().items[0].fileName, "sRGB.icc");
}

INSTANTIATE_TEST_SUITE_P(Rows, TestPictureInnerProfile,
                         testing::Values(Source{"reported_by_the_decoder", InnerProfileSource::Decoder},
                                         Source{"read_from_the_png_chunk", InnerProfileSource::PngChunk}),
                         test::RowName());

// An RGB profile cannot take a grey picture: transform 1 is named as the reason and the picture
// shows unconverted, yet UseCMM stays on, unlike the failures below.
TEST_F(TestPictureFixture, GreyPictureWithAnRgbProfileIsRefused)
{
    cmm.priorInnerProfile1 = false;
    TestPicture picture(grey8("F2.png"));
    ASSERT_TRUE(picture.LoadImageCMS(cmm, "", cache));
    EXPECT_FALSE(picture.showing().isUseCMS);
    EXPECT_EQ(picture.showing().unmanaged, PictureUnmanaged::Transform1);
    EXPECT_TRUE(picture.showing().picture); // shown as it is
    EXPECT_TRUE(cmm.UseCMM);
}

// With transform 2 already off in SetUp, no transform is enabled. The 8-bit picture holds the high
// byte of each generated sample: red at x = 1 is 16000 >> 8 = 62.
TEST_F(TestPictureFixture, BothTransformsDisabledShowThePictureAsItIs)
{
    cmm.UseTransform1 = false;
    TestPicture picture(rgb8("F3.png"));
    ASSERT_TRUE(picture.LoadImageCMS(cmm, "", cache));
    EXPECT_FALSE(picture.showing().isUseCMS);
    EXPECT_EQ(picture.showing().unmanaged, PictureUnmanaged::NoTransformEnabled);
    ASSERT_TRUE(picture.showing().picture);
    RGBQUAD pixel{};
    ASSERT_TRUE(FreeImage_GetPixelColor(picture.showing().picture.get(), 1, 0, &pixel));
    EXPECT_EQ(pixel.rgbRed, 16000 >> 8);
    EXPECT_EQ(pixel.rgbGreen, 0x80);
}

struct FailureRow
{
    const char* name;
    int transform;
    bool input;
    PictureUnmanaged expected;
};

class TestPictureProfileFailures : public TestPictureFixture, public testing::WithParamInterface<FailureRow>
{
};

TEST_P(TestPictureProfileFailures, SwitchTheModuleOff)
{
    // Both transforms are on and no embedded profile is preferred, so only the one missing file
    // named by the row can fail. The row's slot is reported, switchedOff is set, UseCMM goes off,
    // and the picture is still shown.
    const FailureRow& row = GetParam();
    cmm.priorInnerProfile1 = cmm.priorInnerProfile2 = false;
    cmm.UseTransform2 = true;
    cmm.inProfileFilename2 = display;
    cmm.outProfileFilename2 = srgb;
    cmm.systemProfile2 = false;
    // A reference to the cmm field itself, so the assignment below edits the configuration.
    std::string& broken = row.transform == 1 ? (row.input ? cmm.inProfileFilename1 : cmm.outProfileFilename1)
                                             : (row.input ? cmm.inProfileFilename2 : cmm.outProfileFilename2);
    broken = folder.file("missing.icc");
    TestPicture picture(rgb8("F4.png"));
    ASSERT_TRUE(picture.LoadImageCMS(cmm, "", cache));
    EXPECT_FALSE(picture.showing().isUseCMS);
    EXPECT_EQ(picture.showing().unmanaged, row.expected);
    EXPECT_TRUE(picture.showing().switchedOff);
    EXPECT_FALSE(cmm.UseCMM);
    EXPECT_TRUE(picture.showing().picture);
}

INSTANTIATE_TEST_SUITE_P(Rows, TestPictureProfileFailures,
                         testing::Values(FailureRow{"input_1", 1, true, PictureUnmanaged::Input1},
                                         FailureRow{"output_1", 1, false, PictureUnmanaged::Output1},
                                         FailureRow{"input_2", 2, true, PictureUnmanaged::Input2},
                                         FailureRow{"output_2", 2, false, PictureUnmanaged::Output2}),
                         test::RowName());

// A device link as input makes the second item LinkOutput with no bit depth, and the pixels must
// equal a transform built straight from the link with the same flags.
TEST_F(TestPictureFixture, DeviceLinkConvertsAsTheEngineDoes)
{
    cmm.inProfileFilename1 = link;
    cmm.priorInnerProfile1 = false;
    TestPicture picture(rgb8("F5.png"));
    ASSERT_TRUE(picture.LoadImageCMS(cmm, "", cache));
    const PictureShowing& showing = picture.showing();
    ASSERT_TRUE(showing.isUseCMS);
    ASSERT_EQ(showing.items.size(), 2u);
    EXPECT_EQ(showing.items[1].kind, Item::Kind::LinkOutput);
    EXPECT_EQ(showing.items[1].bitsPerPixel, std::nullopt);

    const LcmsProfile linkProfile = openProfileFile(link);
    const LcmsTransform transform(cmsCreateTransform(linkProfile.get(), TYPE_RGB_8, nullptr, TYPE_RGB_8,
                                                     INTENT_RELATIVE_COLORIMETRIC, cmm.transformFlags1));
    // rgb8 ignores y, so row 1 holds the same pixels as row 0.
    for (unsigned x = 0; x < 4; ++x) {
        const uint8_t in[3] = {uint8_t((x * 16000) >> 8), 0x80, 0x20};
        uint8_t out[3] = {};
        cmsDoTransform(transform.get(), in, out, 1);
        RGBQUAD pixel{};
        ASSERT_TRUE(FreeImage_GetPixelColor(showing.picture.get(), x, 1, &pixel));
        EXPECT_EQ(pixel.rgbRed, out[0]) << x;
        EXPECT_EQ(pixel.rgbGreen, out[1]) << x;
        EXPECT_EQ(pixel.rgbBlue, out[2]) << x;
    }
}

// Only the first load and loads after a change return true: the intent, a profile file's write
// time, or the picture file.
TEST_F(TestPictureFixture, TransformsAgainOnlyWhenSomethingItDependsOnChanged)
{
    const std::string path = rgb8("F6.png");
    TestPicture picture(path);
    ASSERT_TRUE(picture.LoadImageCMS(cmm, "", cache));
    EXPECT_FALSE(picture.LoadImageCMS(cmm, "", cache)) << "a redraw with nothing changed";

    cmm.renderingMode1 = INTENT_PERCEPTUAL;
    EXPECT_TRUE(picture.LoadImageCMS(cmm, "", cache)) << "a setting";
    EXPECT_FALSE(picture.LoadImageCMS(cmm, "", cache));

    ASSERT_TRUE(test::makeDisplayProfile(display, 2.4));
    // Moves the write time 5 s ahead so the rewrite is seen even within the file clock's
    // resolution.
    std::filesystem::last_write_time(display, std::filesystem::file_time_type::clock::now() + std::chrono::seconds(5));
    EXPECT_TRUE(picture.LoadImageCMS(cmm, "", cache)) << "a profile file";

    test::writeBytes(path, test::pngPicture(1, {std::string("\x10", 1)}, 8, 0));
    EXPECT_TRUE(picture.LoadImageCMS(cmm, "", cache)) << "the picture file";
    EXPECT_EQ(picture.showing().width, 1u);
}

struct BadFileRow
{
    const char* name;
    std::string bytes;
};

class TestPictureBadFiles : public TestPictureFixture, public testing::WithParamInterface<BadFileRow>
{
};

// The first load returns true with no picture and UseCMM kept; the second returns false, so the
// failure is not retried until something changes.
TEST_P(TestPictureBadFiles, ShowNothingAndKeepTheSettings)
{
    TestPicture picture(write("F7.png", GetParam().bytes));
    ASSERT_TRUE(picture.LoadImageCMS(cmm, "", cache));
    EXPECT_FALSE(picture.showing().picture);
    EXPECT_TRUE(cmm.UseCMM);
    EXPECT_FALSE(picture.LoadImageCMS(cmm, "", cache));
}

// cut(goodPng(), 20) keeps the 8-byte PNG signature and ends inside the IHDR chunk.
std::string cut(const std::string& bytes, std::size_t size)
{
    return bytes.substr(0, size);
}

const std::string& goodPng()
{
    // Built once and shared by the rows that cut it.
    static const std::string bytes = test::rgbPng(
        64, 64, 8, [](uint32_t x, uint32_t y) { return std::array<uint16_t, 3>{uint16_t(x * 1000), uint16_t(y * 1000), 0}; });
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(Rows, TestPictureBadFiles,
                         testing::Values(BadFileRow{"empty", ""}, BadFileRow{"signature_only", test::pngSignature()},
                                         BadFileRow{"cut_in_the_header", cut(goodPng(), 20)},
                                         BadFileRow{"text", "not a picture at all"},
                                         BadFileRow{"jpeg_start_only", std::string("\xff\xd8\xff\xe0\0\x10JFIF", 10)}),
                         test::RowName());

// A picture of that format, cut in half: decoders give what they read or nothing, never a crash.
std::string halfOf(FREE_IMAGE_FORMAT format)
{
    // Draws a 64×64 gradient, encodes it in the format, and keeps the first half of the bytes,
    // copied before CloseMemory frees them.
    FreeImageBitmap bitmap(FreeImage_Allocate(64, 64, 24));
    for (unsigned y = 0; y < 64; ++y)
        for (unsigned x = 0; x < 64; ++x) {
            RGBQUAD colour{BYTE(x * 4), BYTE(y * 4), 0x40, 0};
            FreeImage_SetPixelColor(bitmap.get(), x, y, &colour);
        }
    FIMEMORY* memory = FreeImage_OpenMemory();
    FreeImage_SaveToMemory(format, bitmap.get(), memory, 0);
    BYTE* data = nullptr;
    DWORD size = 0;
    FreeImage_AcquireMemory(memory, &data, &size);
    std::string bytes(reinterpret_cast<const char*>(data), size / 2);
    FreeImage_CloseMemory(memory);
    return bytes;
}

TEST_F(TestPictureFixture, TruncatedPicturesOfEachFormatKeepTheToolWorking)
{
    for (const auto& [format, name] : {std::pair{FIF_PNG, "F9.png"}, std::pair{FIF_JPEG, "F9.jpg"},
                                       std::pair{FIF_TIFF, "F9.tif"}}) {
        const std::string bytes = halfOf(format);
        ASSERT_GT(bytes.size(), 40u) << name;
        TestPicture picture(write(name, bytes));
        // Every load reports work done and keeps UseCMM. When a decoder returns a partial picture,
        // it still has the full width of 64.
        EXPECT_TRUE(picture.LoadImageCMS(cmm, "", cache)) << name;
        EXPECT_TRUE(cmm.UseCMM) << name;
        if (picture.showing().picture) {
            EXPECT_EQ(picture.showing().width, 64u) << name;
        }
    }
}

TEST_F(TestPictureFixture, ADamagedPngProfileIsReportedAndTheConfiguredOneServes)
{
    // iCCP compression method 1 is not the deflate method 0 that PNG defines, so the chunk is
    // reported as BadCompression. Placed after the image data, the chunk leaves the configured
    // sRGB profile to serve.
    std::string chunk = test::iccpChunk(test::profileBytes(cmsCreate_sRGBProfile()), "p", 1);
    TestPicture picture(rgb8("F8.png", {}, chunk));
    ASSERT_TRUE(picture.LoadImageCMS(cmm, "", cache));
    ASSERT_TRUE(picture.showing().pngProblem);
    EXPECT_EQ(picture.showing().pngProblem->problem, PngProfileProblem::BadCompression);
    ASSERT_TRUE(picture.showing().isUseCMS);
    EXPECT_EQ(picture.showing().items[0].fileName, "sRGB.icc");
    // Said once, not at every redraw.
    cmm.renderingMode1 = INTENT_PERCEPTUAL;
    ASSERT_TRUE(picture.LoadImageCMS(cmm, "", cache));
    // A second load after a setting change does not report the problem again.
    EXPECT_FALSE(picture.showing().pngProblem);
}

TEST_F(TestPictureFixture, TheShippedPicturesShowAsTheyPromise)
{
    // The shipped pictures are read from the folder the build names in RAMPELLO_SHIPPED_TESTS.
    const std::string shipped = RAMPELLO_SHIPPED_TESTS "/";
    TestPicture deep(shipped + "F3 16-bit RGB with sRGB profile.png");
    ASSERT_TRUE(deep.LoadImageCMS(cmm, "", cache));
    EXPECT_EQ(deep.showing().bitsPerChannel, 16);
    ASSERT_TRUE(deep.showing().isUseCMS);
    EXPECT_EQ(deep.showing().items[0].inner, InnerProfileSource::PngChunk);
    EXPECT_EQ(deep.showing().items[0].bitsPerPixel, 48u);

    for (const char* name : {"F1 grey ramp.png", "F2 near black and near white.png"}) {
        TestPicture picture(shipped + name);
        // Set inside the loop, so each of the two pictures loads unmanaged and must still decode
        // at 8 bits.
        cmm.UseCMM = false;
        ASSERT_TRUE(picture.LoadImageCMS(cmm, "", cache)) << name;
        EXPECT_TRUE(picture.showing().picture) << name;
        EXPECT_EQ(picture.showing().bitsPerChannel, 8) << name;
    }
}

} // namespace
} // namespace rampello
