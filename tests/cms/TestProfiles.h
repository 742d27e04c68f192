#pragma once
// ICC profiles made for the tests with the colour engine itself: an sRGB input, a display of
// gamma 1.8, a grey output, a device link between them, and hostile files that are not what they
// claim to be.

#include <lcms2.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace rampello::test {

inline bool saveProfile(cmsHPROFILE profile, const std::string& path)
{
    const bool saved = profile && cmsSaveProfileToFile(profile, path.c_str());
    if (profile)
        cmsCloseProfile(profile);
    return saved;
}

inline bool makeSrgbProfile(const std::string& path)
{
    return saveProfile(cmsCreate_sRGBProfile(), path);
}

// An RGB display of gamma `gamma` with the sRGB primaries and white: a display profile of the
// monitor class, as a calibration would make.
inline cmsHPROFILE createDisplayProfile(double gamma)
{
    cmsCIExyY white{0.3127, 0.3290, 1.0};
    cmsCIExyYTRIPLE primaries{{0.64, 0.33, 1.0}, {0.30, 0.60, 1.0}, {0.15, 0.06, 1.0}};
    cmsToneCurve* curve = cmsBuildGamma(nullptr, gamma);
    cmsToneCurve* curves[3] = {curve, curve, curve};
    cmsHPROFILE profile = cmsCreateRGBProfile(&white, &primaries, curves);
    cmsFreeToneCurve(curve);
    if (profile)
        cmsSetDeviceClass(profile, cmsSigDisplayClass);
    return profile;
}

inline bool makeDisplayProfile(const std::string& path, double gamma = 1.8)
{
    return saveProfile(createDisplayProfile(gamma), path);
}

inline bool makeGrayProfile(const std::string& path, double gamma = 1.8)
{
    cmsToneCurve* curve = cmsBuildGamma(nullptr, gamma);
    cmsHPROFILE profile = cmsCreateGrayProfile(cmsD50_xyY(), curve);
    cmsFreeToneCurve(curve);
    if (profile)
        cmsSetDeviceClass(profile, cmsSigDisplayClass);
    return saveProfile(profile, path);
}

// A device link from sRGB to the display of gamma `gamma` (relative colorimetric): applied alone,
// it does what the two profiles do together.
inline bool makeDeviceLink(const std::string& path, double gamma = 1.8)
{
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    cmsHPROFILE display = createDisplayProfile(gamma);
    cmsHTRANSFORM transform = cmsCreateTransform(srgb, TYPE_RGB_16, display, TYPE_RGB_16,
                                                 INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOOPTIMIZE);
    cmsHPROFILE link = transform ? cmsTransform2DeviceLink(transform, 4.3, 0) : nullptr;
    if (transform)
        cmsDeleteTransform(transform);
    cmsCloseProfile(srgb);
    cmsCloseProfile(display);
    return saveProfile(link, path);
}

inline std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The first `size` bytes of a good profile: its header promises more than the file holds.
inline void makeTruncatedProfile(const std::string& good, const std::string& path, std::size_t size)
{
    writeBytes(path, fileBytes(good).substr(0, size));
}

// A profile whose tag table gives every tag a size of 0.
inline void makeZeroSizeTagsProfile(const std::string& good, const std::string& path)
{
    std::string bytes = fileBytes(good);
    const auto word = [&](std::size_t at) {
        return uint32_t(uint8_t(bytes[at])) << 24 | uint32_t(uint8_t(bytes[at + 1])) << 16 |
               uint32_t(uint8_t(bytes[at + 2])) << 8 | uint32_t(uint8_t(bytes[at + 3]));
    };
    if (bytes.size() < 132)
        return writeBytes(path, bytes);
    const uint32_t tags = word(128);
    for (uint32_t t = 0; t < tags && 132 + 12 * (t + 1) <= bytes.size(); ++t)
        for (std::size_t b = 0; b < 4; ++b)
            bytes[132 + 12 * t + 8 + b] = 0;
    writeBytes(path, bytes);
}

} // namespace rampello::test
