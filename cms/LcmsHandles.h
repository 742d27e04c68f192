#pragma once
// Owning handles of the colour engine's profiles and transforms and of FreeImage bitmaps: each is
// released once, by its owner, whatever path an operation leaves by.

#include <FreeImage.h>
#include <lcms2.h>

#include <memory>
#include <string>

namespace rampello {

struct ProfileCloser
{
    void operator()(void* profile) const { cmsCloseProfile(profile); }
};
struct TransformDeleter
{
    void operator()(void* transform) const { cmsDeleteTransform(transform); }
};
struct BitmapUnloader
{
    void operator()(FIBITMAP* bitmap) const { FreeImage_Unload(bitmap); }
};

using LcmsProfile = std::unique_ptr<void, ProfileCloser>;
using LcmsTransform = std::unique_ptr<void, TransformDeleter>;
using FreeImageBitmap = std::unique_ptr<FIBITMAP, BitmapUnloader>;

// The profile of that file, or none when it is missing or not a profile. The path goes to the
// engine as the file system's bytes (UTF-8), so folders with any name work.
LcmsProfile openProfileFile(const std::string& path);

// The profile's four-character signature ("RGB ", "GRAY", "link") as text.
std::string signatureText(uint32_t signature);

} // namespace rampello
