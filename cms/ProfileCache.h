#pragma once
// The profiles and transforms the module has built, kept between redraws. A profile is known by
// its path and stays only while its file keeps its modification time and size; a transform is
// known by its profiles, formats, intent, flags and adaptation state. Opening and building again
// at every redraw gives the same pixels at many times the cost.

#include "cms/LcmsHandles.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace rampello {

class ProfileCache
{
public:
    // The open profile of that file, or null when it is missing or not a profile. A file that
    // changed since it was opened is opened again (and every transform built on it is dropped).
    cmsHPROFILE open(const std::string& path);
    // A transform from `input` to `output` (null for a device link) with those formats and
    // options; built once, null when the engine refuses it.
    cmsHTRANSFORM transform(cmsHPROFILE input, uint32_t inputFormat, cmsHPROFILE output,
                            uint32_t outputFormat, uint32_t intent, uint32_t flags, double adaptationState);
    void clear();

    std::size_t profiles() const { return m_profiles.size(); }
    std::size_t transforms() const { return m_transforms.size(); }

private:
    struct ProfileEntry
    {
        std::string path;
        std::filesystem::file_time_type modified;
        std::uintmax_t size = 0;
        LcmsProfile handle;
    };
    struct TransformEntry
    {
        cmsHPROFILE input = nullptr;
        uint32_t inputFormat = 0;
        cmsHPROFILE output = nullptr;
        uint32_t outputFormat = 0;
        uint32_t intent = 0;
        uint32_t flags = 0;
        double adaptationState = 0;
        LcmsTransform handle;
    };
    void dropProfile(std::size_t index);

    std::vector<ProfileEntry> m_profiles;
    std::vector<TransformEntry> m_transforms;
};

} // namespace rampello
