/*
 * Checks reading an embedded ICC profile from PNG bytes with parsePngProfile, and from files with
 * readPngProfile. Each table row builds a PNG, often broken on purpose, and names the problem that
 * should be reported. On success the profile must equal the sRGB bytes exactly; on failure it must
 * be empty. The pictures are put together chunk by chunk with the TestPngs helpers, so a length,
 * check sum or zlib stream can be set wrong on its own.
 */
#include "cms/LcmsHandles.h"
#include "cms/PngProfile.h"

#include "ProgramRun.h"
#include "RowName.h"
#include "TestPngs.h"
#include "TestProfiles.h"

#include <gtest/gtest.h>

#include <array>

namespace rampello {
namespace {

using test::PrintTo;

// Built once and kept for the run, since every row and the file test compare against the same
// bytes.
const std::string& srgb()
{
    static const std::string bytes = test::profileBytes(cmsCreate_sRGBProfile());
    return bytes;
}

// A 4×2 8-bit grey picture with one dark and one light row. before and after are extra chunks
// placed ahead of and after the image data.
std::string grey4x2(const std::string& before = {}, const std::string& after = {})
{
    return test::pngPicture(4, {std::string(4, '\x20'), std::string(4, '\xe0')}, 8, 0, before, after);
}

// A chunk whose stated length is `length`, whatever data follows.
std::string chunkClaiming(uint32_t length, const std::string& type, const std::string& data)
{
    // Only the first four bytes, the length, are swapped, so the check sum still matches the real
    // type and data and only the length is wrong.
    std::string chunk = test::pngChunk(type, data);
    return test::bigEndian32(length) + chunk.substr(4);
}

struct ChunkRow
{
    const char* name;
    std::string file;
    PngProfileProblem problem;
};

class PngProfileChunks : public testing::TestWithParam<ChunkRow>
{
};

TEST_P(PngProfileChunks, GiveTheProfileOrSayWhyNot)
{
    const ChunkRow& row = GetParam();
    const PngProfile read = parsePngProfile(row.file);
    EXPECT_EQ(read.problem, row.problem);
    if (row.problem == PngProfileProblem::None)
        EXPECT_EQ(std::string(read.profile.begin(), read.profile.end()), srgb());
    else
        EXPECT_TRUE(read.profile.empty());
}

// Takes the bytes by value and returns the changed copy, so a row can be built inline.
std::string withByte(std::string bytes, std::size_t at, char value)
{
    bytes[at] = value;
    return bytes;
}

// A zlib stream of 64 MB of zeros: a few kilobytes that would inflate far past any profile.
std::string inflationBomb()
{
    return test::zlibCompress(std::string(64u << 20, '\0'), 9);
}

// Offset 20 in wrong_check_sum lies past the 8 signature bytes, 4 length bytes and 4 type bytes,
// so it changes chunk data and not the stored check sum. 0x7ffffff0 is a legal length that runs
// past the file, while 0xfffffff0 exceeds the PNG limit of 2^31 − 1. iCCP data is a name, a zero
// byte, a compression method byte and the zlib stream, which the "n\0\0" prefixes spell out.
INSTANTIATE_TEST_SUITE_P(
    Rows, PngProfileChunks,
    testing::Values(
        ChunkRow{"profile_before_the_image_data", grey4x2(test::iccpChunk(srgb())), PngProfileProblem::None},
        ChunkRow{"profile_after_the_image_data", grey4x2({}, test::iccpChunk(srgb())), PngProfileProblem::None},
        ChunkRow{"name_of_one_letter", grey4x2(test::iccpChunk(srgb(), "x")), PngProfileProblem::None},
        ChunkRow{"no_profile", grey4x2(), PngProfileProblem::NoProfile},
        // The four letters inside another chunk's data are no chunk.
        ChunkRow{"iCCP_inside_text_data", grey4x2(test::pngChunk("tEXt", std::string("Comment\0iCCP", 12) + srgb())),
                 PngProfileProblem::NoProfile},
        ChunkRow{"chunk_after_the_end_is_not_read", grey4x2() + test::iccpChunk(srgb()),
                 PngProfileProblem::NoProfile},
        ChunkRow{"not_a_png", "GIF89a" + test::iccpChunk(srgb()), PngProfileProblem::NotPng},
        ChunkRow{"empty_file", "", PngProfileProblem::NotPng},
        ChunkRow{"signature_only", test::pngSignature(), PngProfileProblem::NoProfile},
        ChunkRow{"cut_inside_the_profile", grey4x2(test::iccpChunk(srgb())).substr(0, 80),
                 PngProfileProblem::Truncated},
        ChunkRow{"cut_inside_a_chunk_header", test::pngSignature() + std::string("\0\0\0\x0d", 4) + "IH",
                 PngProfileProblem::Truncated},
        ChunkRow{"length_past_the_file", test::pngSignature() + chunkClaiming(0x7ffffff0u, "iCCP", "x"),
                 PngProfileProblem::Truncated},
        ChunkRow{"length_over_two_gigabytes", test::pngSignature() + chunkClaiming(0xfffffff0u, "iCCP", "x"),
                 PngProfileProblem::BadChunkLength},
        ChunkRow{"wrong_check_sum", withByte(test::pngSignature() + test::iccpChunk(srgb()), 20, 'y'),
                 PngProfileProblem::BadCrc},
        ChunkRow{"name_without_zero_byte", test::pngSignature() + test::pngChunk("iCCP", "ICC profile"),
                 PngProfileProblem::NameUnterminated},
        ChunkRow{"name_and_nothing_after", test::pngSignature() + test::pngChunk("iCCP", std::string("n\0", 2)),
                 PngProfileProblem::BadCompression},
        ChunkRow{"compression_method_1", test::pngSignature() + test::iccpChunk(srgb(), "ICC profile", 1),
                 PngProfileProblem::BadCompression},
        ChunkRow{"stream_cut_short",
                 test::pngSignature() +
                     test::pngChunk("iCCP", std::string("n\0\0", 3) + test::zlibCompress(srgb()).substr(0, 100)),
                 PngProfileProblem::BadStream},
        ChunkRow{"stream_not_zlib",
                 test::pngSignature() + test::pngChunk("iCCP", std::string("n\0\0", 3) + "not a zlib stream"),
                 PngProfileProblem::BadStream},
        ChunkRow{"empty_stream",
                 test::pngSignature() + test::pngChunk("iCCP", std::string("n\0\0", 3) + test::zlibCompress("")),
                 PngProfileProblem::BadStream},
        ChunkRow{"inflates_past_the_largest_profile",
                 test::pngSignature() + test::pngChunk("iCCP", std::string("n\0\0", 3) + inflationBomb()),
                 PngProfileProblem::TooLarge}),
    test::RowName());

TEST(PngProfileFile, ReadsTheProfileAnImageLibraryWrote)
{
    // A PNG as other programs write it: FreeImage puts the profile in its own "iCCP" chunk.
    const test::TemporaryFolder folder;
    FreeImageBitmap bitmap(FreeImage_Allocate(8, 8, 24));
    ASSERT_TRUE(bitmap);
    // FreeImage_CreateICCProfile takes a non-const data pointer, so the profile is copied into a
    // string of its own.
    std::string profile = srgb();
    ASSERT_NE(FreeImage_CreateICCProfile(bitmap.get(), profile.data(), long(profile.size())), nullptr);
    const std::string path = folder.file("written.png");
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, bitmap.get(), path.c_str(), 0));

    const PngProfile read = readPngProfile(path);
    ASSERT_EQ(read.problem, PngProfileProblem::None);
    EXPECT_EQ(std::string(read.profile.begin(), read.profile.end()), srgb());
}

TEST(PngProfileFile, AMissingFileIsUnreadableWithTheSystemsReason)
{
    const test::TemporaryFolder folder;
    // The error text comes from the system, so only its presence is checked, not its wording.
    const PngProfile read = readPngProfile(folder.file("missing.png"));
    EXPECT_EQ(read.problem, PngProfileProblem::Unreadable);
    EXPECT_FALSE(read.error.empty());
}

} // namespace
} // namespace rampello
