/*
 * Converts FreeImage bitmaps through the colour engine and turns a converted grey ramp into a
 * colour table. GenerateColorTable builds a 256 x 1 ramp with bitmapOfColours and passes it to
 * runChain, which calls transformBitmap once per step. transformBitmap uses pixelFormat to match
 * each profile to a bitmap and converts the picture when the output colour space needs it.
 * Afterwards pixelRgb reads the ramp back, colorTableMode picks a reading from its mid grey, and
 * colorTableEntry turns each pixel into a level. Notes collect in the caller's vector across all
 * steps.
 */
#include "cms/ColourTransforms.h"

#include "cms/ProfileCache.h"

#include <algorithm>
#include <cstdlib>

namespace rampello {

LcmsProfile openProfileFile(const std::string& path)
{
    // An empty path gives a null handle without asking the engine to open anything.
    if (path.empty())
        return nullptr;
    return LcmsProfile(cmsOpenProfileFromFile(path.c_str(), "r"));
}

std::string signatureText(uint32_t signature)
{
    // The result is always four characters, most significant byte first; any byte outside
    // printable ASCII 0x20..0x7e shows as '?'.
    std::string text(4, ' ');
    for (int i = 0; i < 4; ++i) {
        const char c = char((signature >> (8 * (3 - i))) & 0xffu);
        text[std::size_t(i)] = c >= 0x20 && c < 0x7f ? c : '?';
    }
    return text;
}

bool isGrey8(FIBITMAP* bitmap)
{
    // Only standard 8-bit bitmaps count, and among them only grey colour types, so a coloured
    // palette gives false.
    if (!bitmap || FreeImage_GetImageType(bitmap) != FIT_BITMAP || FreeImage_GetBPP(bitmap) != 8)
        return false;
    const FREE_IMAGE_COLOR_TYPE type = FreeImage_GetColorType(bitmap);
    return type == FIC_MINISBLACK || type == FIC_MINISWHITE;
}

namespace {

// A grey picture as the colour-space checks see it: 8-bit grey or one 16-bit channel.
bool isGreyPicture(FIBITMAP* bitmap)
{
    return isGrey8(bitmap) || FreeImage_GetImageType(bitmap) == FIT_UINT16;
}

} // namespace

uint32_t pixelFormat(cmsHPROFILE profile, FIBITMAP* bitmap)
{
    // 0 means no transform can be built; transformBitmap relies on this for a null or cleared
    // profile.
    if (!profile || !bitmap || !FreeImage_HasPixels(bitmap))
        return 0;
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(bitmap);
    const unsigned bpp = FreeImage_GetBPP(bitmap);
    switch (cmsGetColorSpace(profile)) {
    case cmsSigRgbData:
        // The BGR formats follow the blue-first byte order of FreeImage's 24- and 32-bit rows on
        // little-endian builds.
        if (type == FIT_BITMAP && bpp == 24)
            return TYPE_BGR_8;
        if (type == FIT_BITMAP && bpp == 32)
            return TYPE_BGRA_8;
        if (type == FIT_RGB16)
            return TYPE_RGB_16;
        if (type == FIT_RGBA16)
            return TYPE_RGBA_16;
        return 0;
    case cmsSigGrayData:
        if (isGrey8(bitmap))
            return TYPE_GRAY_8;
        if (type == FIT_UINT16)
            return TYPE_GRAY_16;
        // A 32-bit unsigned pixel is read as two 16-bit channels, grey and alpha.
        if (type == FIT_UINT32)
            return TYPE_GRAYA_16;
        return 0;
    default:
        return 0;
    }
}

bool transformBitmap(FreeImageBitmap& FBitmap, cmsHPROFILE hSrc, cmsHPROFILE hDest,
                     const TransformOptions& options, ProfileCache* cache, std::vector<CmsNote>& notes)
{
    if (!FBitmap || !FreeImage_HasPixels(FBitmap.get()))
        return false;
    // The clone is the transform's source, so the engine reads from a buffer it does not write;
    // the original (or its converted copy) receives the result.
    const FreeImageBitmap copy(FreeImage_Clone(FBitmap.get()));
    if (!copy)
        return false;

    std::optional<CmsNote> noted;
    const bool greyPicture = isGreyPicture(copy.get());
    if (hSrc) {
        const cmsColorSpaceSignature space = cmsGetColorSpace(hSrc);
        // A mismatched input profile is cleared rather than used; with a null profile pixelFormat
        // returns 0, no transform is built, and the note is added at the end.
        if (space == cmsSigGrayData && !greyPicture) {
            noted = CmsNote::GrayProfileRgbImage;
            hSrc = nullptr;
        } else if (space == cmsSigRgbData && greyPicture) {
            noted = CmsNote::RgbProfileGrayImage;
            hSrc = nullptr;
        }
    }
    // A device link carries both sides, so hDest is ignored and no output conversion is made.
    const bool link = hSrc && cmsGetDeviceClass(hSrc) == cmsSigLinkClass;

    // The destination takes the output's colour space; it replaces the bitmap only when the
    // transform runs, so a refused transform leaves the picture as it was.
    FreeImageBitmap converted;
    if (hSrc && hDest && !link) {
        const cmsColorSpaceSignature output = cmsGetColorSpace(hDest);
        if (output == cmsSigGrayData && !greyPicture) {
            // Above 32 bits per pixel the picture is RGB16 or RGBA16 and becomes 16-bit grey; 24-
            // or 32-bit colour becomes 8-bit grey.
            if (FreeImage_GetBPP(copy.get()) > 32) {
                converted.reset(FreeImage_ConvertToType(copy.get(), FIT_UINT16, TRUE));
                if (!converted)
                    notes.push_back(CmsNote::Rgb16ToGray16Failed);
            } else {
                converted.reset(FreeImage_ConvertToGreyscale(copy.get()));
                if (!converted)
                    notes.push_back(CmsNote::RgbToGrayFailed);
            }
        } else if (output == cmsSigRgbData && greyPicture) {
            if (isGrey8(copy.get()))
                converted.reset(FreeImage_ConvertTo24Bits(copy.get()));
            else
                converted.reset(FreeImage_ConvertToType(copy.get(), FIT_RGB16, TRUE));
        }
    }
    // If a conversion failed, the destination stays the colour bitmap, pixelFormat of it under a
    // grey profile is 0, and no transform runs.
    FIBITMAP* destination = converted ? converted.get() : FBitmap.get();

    const uint32_t inputFormat = pixelFormat(hSrc, copy.get());
    const uint32_t outputFormat = pixelFormat(hDest, destination);
    LcmsTransform own;
    cmsHTRANSFORM transform = nullptr;
    // Without a cache, `own` keeps the transform built here alive only until this function
    // returns.
    const auto build = [&](cmsHPROFILE output, uint32_t format) {
        if (cache)
            return cache->transform(hSrc, inputFormat, output, format, options.Intent, options.dwFlags,
                                    options.adaptationState);
        // The adaptation state is the engine's global, read when a transform is built.
        cmsSetAdaptationState(options.adaptationState);
        own.reset(cmsCreateTransform(hSrc, inputFormat, output, format, options.Intent, options.dwFlags));
        return cmsHTRANSFORM(own.get());
    };
    // A link transform uses the input format on both sides; a normal one also needs an output
    // format and an output profile.
    if (inputFormat == 0)
        transform = nullptr;
    else if (link)
        transform = build(nullptr, inputFormat);
    else if (outputFormat != 0 && hDest)
        transform = build(hDest, outputFormat);

    bool ran = false;
    if (transform) {
        const unsigned width = FreeImage_GetWidth(copy.get());
        const unsigned height = FreeImage_GetHeight(copy.get());
        // Rows are transformed one at a time because FreeImage pads each scan line, so a
        // whole-image call would read the padding as pixels.
        for (unsigned y = 0; y < height; ++y)
            cmsDoTransform(transform, FreeImage_GetScanLine(copy.get(), int(y)),
                           FreeImage_GetScanLine(destination, int(y)), width);
        // The converted bitmap replaces the picture only now, so a picture with no transform keeps
        // its original type.
        if (converted)
            FBitmap = std::move(converted);
        ran = true;
    }
    // The colour-space note is added after any conversion note, whether or not the transform ran.
    if (noted)
        notes.push_back(*noted);
    return ran;
}

bool runChain(FreeImageBitmap& FBitmap, const std::vector<ChainStep>& steps, ProfileCache* cache,
              std::vector<CmsNote>& notes)
{
    bool succeeded = true;
    // The transform is called before `&& succeeded`, so a failed step does not stop the later
    // steps from running.
    for (const ChainStep& step : steps)
        succeeded =
            transformBitmap(FBitmap, step.input, step.output, step.options, cache, notes) && succeeded;
    return succeeded;
}

std::optional<Rgb8> pixelRgb(FIBITMAP* bitmap, unsigned x, unsigned y)
{
    if (!bitmap || FreeImage_GetImageType(bitmap) != FIT_BITMAP || x >= FreeImage_GetWidth(bitmap) ||
        y >= FreeImage_GetHeight(bitmap))
        return std::nullopt;
    // 8-bit pixels are palette indices; the colour comes from the palette entry.
    if (FreeImage_GetBPP(bitmap) == 8) {
        BYTE index = 0;
        const RGBQUAD* palette = FreeImage_GetPalette(bitmap);
        if (!palette || !FreeImage_GetPixelIndex(bitmap, x, y, &index))
            return std::nullopt;
        return Rgb8{palette[index].rgbRed, palette[index].rgbGreen, palette[index].rgbBlue};
    }
    RGBQUAD colour{};
    if (!FreeImage_GetPixelColor(bitmap, x, y, &colour))
        return std::nullopt;
    return Rgb8{colour.rgbRed, colour.rgbGreen, colour.rgbBlue};
}

ColorTableMode colorTableMode(const Rgb8& middle)
{
    // Example: (127,127,127) has spread 0 and gives Mean; (200,10,10) has spread 190 and smallest
    // pair sum 20, 20/2 = 10 < 30, so Largest; (120,120,10) has smallest sum 130, 65, so
    // TwoLargest.
    const int R = middle.red, G = middle.green, B = middle.blue;
    const int spread = std::max({std::abs(B - R), std::abs(B - G), std::abs(R - G)});
    if (spread < 30)
        return ColorTableMode::Mean;
    if (std::min({B + G, B + R, R + G}) / 2 < 30)
        return ColorTableMode::Largest;
    return ColorTableMode::TwoLargest;
}

uint8_t colorTableEntry(ColorTableMode mode, const Rgb8& pixel)
{
    const int R = pixel.red, G = pixel.green, B = pixel.blue;
    switch (mode) {
    // Example: (100,101,101) sums to 302, and (302 + 1) / 3 = 101, the nearest level to 100.67.
    case ColorTableMode::Mean:
        // A third is never exactly a half: plain rounding is rounding half to even here.
        return uint8_t((R + G + B + 1) / 3);
    case ColorTableMode::Largest:
        return uint8_t(std::max({R, G, B}));
    case ColorTableMode::TwoLargest:
        // Example: (120,120,10) gives sums 130, 130 and 240, so 240 / 2 = 120; the result never
        // exceeds 255.
        return uint8_t(std::max({B + G, R + B, R + G}) / 2);
    }
    // Reached only for a value outside the three modes.
    return 0;
}

FreeImageBitmap bitmapOfColours(const std::vector<Rgb8>& colours)
{
    // An empty list still gets a one-pixel bitmap, so the allocation never asks for width 0.
    FreeImageBitmap bitmap(FreeImage_Allocate(int(std::max<std::size_t>(colours.size(), 1)), 1, 24));
    if (!bitmap)
        return bitmap;
    BYTE* row = FreeImage_GetScanLine(bitmap.get(), 0);
    for (const Rgb8& colour : colours) {
        // The FI_RGBA offsets put each channel where FreeImage's byte order expects it.
        row[FI_RGBA_RED] = colour.red;
        row[FI_RGBA_GREEN] = colour.green;
        row[FI_RGBA_BLUE] = colour.blue;
        row += 3;
    }
    return bitmap;
}

std::optional<ColorTable> GenerateColorTable(const std::vector<ChainStep>& steps, ProfileCache* cache,
                                             std::vector<CmsNote>& notes, bool* chainSucceeded)
{
    // Level i sits at x = i, so pixel i of the converted ramp is the result for input grey i.
    std::vector<Rgb8> greys(256);
    for (int i = 0; i < 256; ++i)
        greys[std::size_t(i)] = {uint8_t(i), uint8_t(i), uint8_t(i)};
    FreeImageBitmap ramp = bitmapOfColours(greys);
    if (!ramp)
        return std::nullopt;
    const bool succeeded = runChain(ramp, steps, cache, notes);
    if (chainSucceeded)
        *chainSucceeded = succeeded;
    // The mid grey alone decides the mode for all 256 entries; if the ramp is no longer a standard
    // bitmap, nothing is returned.
    const std::optional<Rgb8> middle = pixelRgb(ramp.get(), 127, 0);
    if (!middle)
        return std::nullopt;
    const ColorTableMode mode = colorTableMode(*middle);
    std::array<uint8_t, 256> levels{};
    for (unsigned i = 0; i < 256; ++i)
        levels[i] = colorTableEntry(mode, pixelRgb(ramp.get(), i, 0).value_or(Rgb8{}));
    return ColorTable(levels);
}

} // namespace rampello
