#pragma once
// One colour transform over a FreeImage bitmap and the chain of the module's two transforms: the
// pixel formats, the colour-space checks, the conversions the output colour space needs, and the
// colour table the test tables' grey levels are looked up in.

#include "cms/ColorTable.h"
#include "cms/LcmsHandles.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace rampello {

class ProfileCache;

// What a transform reports for the user to read; each has its own text in the window.
enum class CmsNote
{
    GrayProfileRgbImage, // a "GRAY" input profile with a colour picture
    RgbProfileGrayImage, // an "RGB " input profile with a grey picture
    RgbToGrayFailed,     // the picture could not be made grey for a "GRAY" output
    Rgb16ToGray16Failed, // the same for a picture of 16 bits per channel
};

// The options of one transform as the module keeps them.
struct TransformOptions
{
    uint32_t Intent = 0;
    uint32_t dwFlags = cmsFLAGS_NOOPTIMIZE;
    double adaptationState = 0;

    bool operator==(const TransformOptions&) const = default;
};

// The engine's pixel format of that bitmap under that profile's colour space, or 0 when they do
// not go together (or there is no bitmap or no profile).
uint32_t pixelFormat(cmsHPROFILE profile, FIBITMAP* bitmap);

// An 8-bit bitmap whose colour type is grey (black or white at 0).
bool isGrey8(FIBITMAP* bitmap);

// Runs one transform over the bitmap in place: from hSrc to hDest, or through hSrc alone when it
// is a device link. A profile whose colour space does not fit the picture drops the transform
// (noted); for a "GRAY" output a colour picture is made grey first, for an "RGB " output a grey
// one is made colour. True when the transform ran. Transforms come from `cache` when one is given.
bool transformBitmap(FreeImageBitmap& FBitmap, cmsHPROFILE hSrc, cmsHPROFILE hDest,
                     const TransformOptions& options, ProfileCache* cache, std::vector<CmsNote>& notes);

// One enabled transform of the chain: its profiles (the output empty for a device link) and options.
struct ChainStep
{
    cmsHPROFILE input = nullptr;
    cmsHPROFILE output = nullptr;
    TransformOptions options;
};

// Transform 1, then transform 2 over its result; steps left out are disabled and count as
// successful. True when every step ran.
bool runChain(FreeImageBitmap& FBitmap, const std::vector<ChainStep>& steps, ProfileCache* cache,
              std::vector<CmsNote>& notes);

// The red, green and blue levels of a pixel of an 8-bit grey, 24- or 32-bit bitmap.
struct Rgb8
{
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;

    bool operator==(const Rgb8&) const = default;
};
std::optional<Rgb8> pixelRgb(FIBITMAP* bitmap, unsigned x, unsigned y);

// How the colour table reads a converted grey, chosen from the converted mid grey (pixel 127).
enum class ColorTableMode
{
    Mean,       // the channels stay within 30 of each other: their mean
    Largest,    // one channel alone carries the grey: the largest
    TwoLargest, // two channels carry it: half the largest sum of two
};
ColorTableMode colorTableMode(const Rgb8& middle);
uint8_t colorTableEntry(ColorTableMode mode, const Rgb8& pixel);

// The colour table of a 256 x 1 grey ramp after the chain (no steps: the identity). Nothing when
// no ramp could be made; `chainSucceeded` tells whether every step ran.
std::optional<ColorTable> GenerateColorTable(const std::vector<ChainStep>& steps, ProfileCache* cache,
                                             std::vector<CmsNote>& notes, bool* chainSucceeded = nullptr);

// A 24-bit bitmap of the levels, one pixel each, in a row; and back.
FreeImageBitmap bitmapOfColours(const std::vector<Rgb8>& colours);

} // namespace rampello
