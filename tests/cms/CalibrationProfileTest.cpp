/*
 * Checks that a calibration ramp written as a profile comes back unchanged through the program's
 * own vcgt reader and opens in lcms2 as an RGB display profile with a vcgt tag, that its
 * description either reads back exactly or turns each non-ASCII letter into a question mark, and
 * that writing to disk replaces a file whole or throws. Each test opens the written bytes with
 * lcms2 through an LcmsProfile handle, so the checks read the profile as an outside reader would.
 */
#include "cms/CalibrationProfile.h"

#include "cms/LcmsHandles.h"
#include "core/CalibrationFile.h"
#include "SimulatedDisplays.h"

#include <gtest/gtest.h>
#include <lcms2.h>

namespace rampello {
namespace {

// Opens profile bytes held in memory through lcms2; when lcms2 rejects them the handle holds null,
// and the ASSERT_TRUE checks after each call catch that.
LcmsProfile openBytes(const std::string& bytes)
{
    return LcmsProfile(cmsOpenProfileFromMem(bytes.data(), cmsUInt32Number(bytes.size())));
}

std::wstring description(cmsHPROFILE profile)
{
    // Zero-filled so that the text read back always ends in a nul, whatever length
    // cmsGetProfileInfo copies.
    wchar_t text[256] = {};
    cmsGetProfileInfo(profile, cmsInfoDescription, "en", "US", text, 256);
    return text;
}

TEST(CalibrationProfile, HoldsTheRampExactlyInADisplayProfile)
{
    // Odd points sit near the top and even points near the bottom, so neighbouring entries jump
    // across almost the whole range: at c = 2, point 1 is 65533 and point 2 is 4.
    tramparray steep{};
    for (int i = 0; i < kRampPoints; ++i) // every value a 16-bit table can hold at the ends
        for (int c = 0; c < 3; ++c)
            rampValue(steep, Channel(c), i) = i % 2 ? uint16_t(65535 - i * c) : uint16_t(i + c);
    // A sample ramp, the identity and the steep one; each must round-trip bit for bit, not just to
    // the nearest level.
    for (const tramparray& ramp : {test::sampleRamp(5), identityRamp(), steep}) {
        const std::string bytes = calibrationProfileBytes(ramp, L"Monitor");
        EXPECT_EQ(parseVcgtProfile(bytes), ramp);
        const LcmsProfile profile = openBytes(bytes);
        ASSERT_TRUE(profile);
        EXPECT_EQ(cmsGetDeviceClass(profile.get()), cmsSigDisplayClass);
        EXPECT_EQ(cmsGetColorSpace(profile.get()), cmsSigRgbData);
        EXPECT_LT(cmsGetProfileVersion(profile.get()), 3.0); // what ArgyllCMS reads
        EXPECT_TRUE(cmsIsTag(profile.get(), cmsSigVcgtTag));
    }
}

TEST(CalibrationProfile, DescriptionsReadTheSameEverywhereOrShowAQuestionMark)
{
    const std::wstring ascii = L"Rampello: DELL U2412M, 2026-12-14 23:15";
    LcmsProfile profile = openBytes(calibrationProfileBytes(identityRamp(), ascii));
    ASSERT_TRUE(profile);
    EXPECT_EQ(description(profile.get()), ascii);
    // Never a letter cut down to a byte (which makes "\x1C>=8B>@" of "Монитор").
    profile = openBytes(calibrationProfileBytes(identityRamp(), L"Rampello: Мон «A»"));
    ASSERT_TRUE(profile);
    EXPECT_EQ(description(profile.get()), L"Rampello: ??? ?A?");
}

TEST(CalibrationProfile, WritingReplacesTheFileWhole)
{
    test::TemporaryFolder folder;
    const std::string path = folder.file("monitor.icc");
    // An older file with other content is there first, so reading back the ramp shows the write
    // replaced it rather than adding to it; a folder that does not exist then makes the write
    // throw FileError.
    writeFileAtomically(path, "old");
    writeCalibrationProfile(path, test::sampleRamp(7), L"Monitor");
    EXPECT_EQ(readVcgtProfile(path), test::sampleRamp(7));
    EXPECT_THROW(writeCalibrationProfile(folder.file("missing/monitor.icc"), identityRamp(), L"x"), FileError);
}

} // namespace
} // namespace rampello
