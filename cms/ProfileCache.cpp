#include "cms/ProfileCache.h"

#include <algorithm>
#include <system_error>

namespace rampello {
namespace {

// Beyond these the cache starts again: the module's two transforms use at most four profiles,
// and a user who tries many settings should not keep every one of them open.
constexpr std::size_t kMostProfiles = 16;
constexpr std::size_t kMostTransforms = 32;

} // namespace

void ProfileCache::clear()
{
    // Transforms first: they were built on the profiles.
    m_transforms.clear();
    m_profiles.clear();
}

void ProfileCache::dropProfile(std::size_t index)
{
    // A profile that goes takes every transform with it, so that no transform outlives its
    // profile and no new profile at the same address meets an old transform.
    m_transforms.clear();
    m_profiles.erase(m_profiles.begin() + std::ptrdiff_t(index));
}

cmsHPROFILE ProfileCache::open(const std::string& path)
{
    if (path.empty())
        return nullptr;
    std::error_code error;
    const std::filesystem::path file(path);
    const bool regular = std::filesystem::is_regular_file(file, error);
    const auto modified =
        regular ? std::filesystem::last_write_time(file, error) : std::filesystem::file_time_type();
    const std::uintmax_t size = regular && !error ? std::filesystem::file_size(file, error) : 0;
    const auto known = std::find_if(m_profiles.begin(), m_profiles.end(),
                                    [&](const ProfileEntry& entry) { return entry.path == path; });
    if (known != m_profiles.end()) {
        if (regular && !error && known->modified == modified && known->size == size)
            return known->handle.get();
        dropProfile(std::size_t(known - m_profiles.begin()));
    }
    if (!regular || error)
        return nullptr;
    LcmsProfile profile = openProfileFile(path);
    if (!profile)
        return nullptr;
    if (m_profiles.size() >= kMostProfiles)
        clear();
    m_profiles.push_back({path, modified, size, std::move(profile)});
    return m_profiles.back().handle.get();
}

cmsHTRANSFORM ProfileCache::transform(cmsHPROFILE input, uint32_t inputFormat, cmsHPROFILE output,
                                      uint32_t outputFormat, uint32_t intent, uint32_t flags,
                                      double adaptationState)
{
    for (const TransformEntry& entry : m_transforms)
        if (entry.input == input && entry.inputFormat == inputFormat && entry.output == output &&
            entry.outputFormat == outputFormat && entry.intent == intent && entry.flags == flags &&
            entry.adaptationState == adaptationState)
            return entry.handle.get();
    // The adaptation state is the engine's global, read when a transform is built.
    cmsSetAdaptationState(adaptationState);
    LcmsTransform built(cmsCreateTransform(input, inputFormat, output, outputFormat, intent, flags));
    if (!built)
        return nullptr;
    if (m_transforms.size() >= kMostTransforms)
        m_transforms.clear();
    m_transforms.push_back(
        {input, inputFormat, output, outputFormat, intent, flags, adaptationState, std::move(built)});
    return m_transforms.back().handle.get();
}

} // namespace rampello
