/*
 * Turns the monitor's colour-management settings (TCMM) into opened profiles, checks whether they
 * can serve, builds the colour table and converts drawings through the transform chain. transform1
 * and transform2 gather each transform's fields into one shape, so the loop in
 * getProfilesFromFiles treats both transforms alike. Every profile is opened through m_cache, and
 * GenerateColorTable and convertPicture pass the same cache to the chain functions. A failed open
 * in getProfilesFromFiles, or a failed check in TestProfilesSet, clears UseCMM through
 * switchModuleOff. While UseCMM stays false, GenerateColorTable returns the default table before
 * opening anything.
 */
#include "cms/ColourModule.h"

#include <unordered_map>

namespace rampello {

void switchModuleOff(TCMM& cmm)
{
    cmm.UseCMM = false;
}

namespace {

// The fields of one transform as read from TCMM. The path members refer into the TCMM given to
// transform1 or transform2, so a value is usable only while that object lives.
struct TransformFields
{
    bool enabled;
    const std::string& input;
    const std::string& output;
    bool systemProfile;
    TransformOptions options;
};

TransformFields transform1(const TCMM& cmm)
{
    return {cmm.UseTransform1,
            cmm.inProfileFilename1,
            cmm.outProfileFilename1,
            cmm.systemProfile1,
            {cmm.renderingMode1, cmm.transformFlags1, cmm.adaptationState1}};
}

TransformFields transform2(const TCMM& cmm)
{
    return {cmm.UseTransform2,
            cmm.inProfileFilename2,
            cmm.outProfileFilename2,
            cmm.systemProfile2,
            {cmm.renderingMode2, cmm.transformFlags2, cmm.adaptationState2}};
}

} // namespace

OpenedProfiles ColourModule::getProfilesFromFiles(TCMM& cmm, const std::string& systemProfile)
{
    OpenedProfiles opened;
    // Transform 1 is taken before transform 2, so the steps are in chain order. A disabled
    // transform adds no step.
    for (const TransformFields& fields : {transform1(cmm), transform2(cmm)}) {
        if (!fields.enabled)
            continue;
        ChainStep step;
        step.options = fields.options;
        step.input = m_cache.open(fields.input);
        // A step whose input fails to open is still pushed. opened.opened then marks the whole set
        // as unusable.
        if (!step.input)
            opened.opened = false;
        else if (cmsGetDeviceClass(step.input) != cmsSigLinkClass) {
            // When the transform asks for the system profile, the systemProfile argument replaces
            // the output file name set for it.
            step.output = m_cache.open(fields.systemProfile ? systemProfile : fields.output);
            if (!step.output)
                opened.opened = false;
        }
        opened.steps.push_back(step);
    }
    if (!opened.opened) {
        switchModuleOff(cmm);
        opened.switchedOff = true;
    }
    return opened;
}

ProfileSetCheck ColourModule::TestProfilesSet(TCMM& cmm)
{
    ProfileSetCheck check;
    const auto fail = [&](ProfileSetProblem problem) {
        check.usable = false;
        check.problem = problem;
        check.switchedOff = true;
        switchModuleOff(cmm);
    };
    // With both transforms off the check fails, but unlike the other problems it leaves UseCMM as
    // it is.
    if (!cmm.UseTransform1 && !cmm.UseTransform2) {
        check.usable = false;
        check.problem = ProfileSetProblem::AllTransformsOff;
        return check;
    }
    // An output counts as named when it has a path, takes the system profile, or is not needed
    // because the input is a device link. The named path itself is not opened.
    const auto outputNamed = [](cmsHPROFILE input, const std::string& output, bool systemProfile) {
        return !output.empty() || systemProfile || cmsGetDeviceClass(input) == cmsSigLinkClass;
    };
    if (cmm.UseTransform1) {
        const cmsHPROFILE input = m_cache.open(cmm.inProfileFilename1);
        if (!input) {
            // Only this problem records a path: the input path of transform 1.
            check.path = cmm.inProfileFilename1;
            fail(ProfileSetProblem::Input1NotDefined);
        } else if (!outputNamed(input, cmm.outProfileFilename1, cmm.systemProfile1)) {
            fail(ProfileSetProblem::Output1NotDefined);
        }
    }
    // Transform 2 is checked even after transform 1 failed, so its problem overwrites transform
    // 1's in check.problem.
    if (cmm.UseTransform2) {
        const cmsHPROFILE input = m_cache.open(cmm.inProfileFilename2);
        if (!input)
            fail(ProfileSetProblem::Input2NotDefined);
        else if (!outputNamed(input, cmm.outProfileFilename2, cmm.systemProfile2))
            fail(ProfileSetProblem::Output2NotDefined);
    }
    return check;
}

ColorTable ColourModule::GenerateColorTable(TCMM& cmm, const std::string& systemProfile,
                                            std::vector<CmsNote>& notes, bool* switchedOff)
{
    if (switchedOff)
        *switchedOff = false;
    // A module that is already off yields the default table without touching any profile.
    // *switchedOff stays false, because this call did not switch it off.
    if (!cmm.UseCMM)
        return ColorTable();
    const OpenedProfiles profiles = getProfilesFromFiles(cmm, systemProfile);
    if (!profiles.opened) {
        if (switchedOff)
            *switchedOff = profiles.switchedOff;
        return ColorTable();
    }
    // The free function builds the table from the steps. When it gives no value, the default table
    // is returned as well.
    return rampello::GenerateColorTable(profiles.steps, &m_cache, notes).value_or(ColorTable());
}

PictureConversion ColourModule::convertPicture(const PixelView& picture, const std::vector<ChainStep>& steps,
                                               std::vector<CmsNote>& notes)
{
    if (!picture.pixels || picture.width <= 0 || picture.height <= 0)
        return PictureConversion::NoBitmap;
    std::unordered_map<uint32_t, uint32_t> index;
    std::vector<Rgb8> colours;
    for (int y = 0; y < picture.height; ++y) {
        const uint32_t* row = picture.row(y);
        // The inverse of the first pixel differs from it in every colour bit, so the first pixel
        // of each row is never skipped as a repeat.
        uint32_t last = ~row[0];
        for (int x = 0; x < picture.width; ++x) {
            // Alpha is forced to opaque, so pixels that differ only in alpha share one entry.
            const uint32_t pixel = row[x] | 0xff000000u;
            if (pixel == last)
                continue;
            last = pixel;
            // index maps each distinct colour to its position in colours, and emplace succeeds
            // only for a colour not seen before. Runs of equal neighbours skip the hash lookup
            // altogether.
            if (index.emplace(pixel, uint32_t(colours.size())).second)
                colours.push_back({uint8_t(pixel >> 16), uint8_t(pixel >> 8), uint8_t(pixel)});
        }
    }
    // The distinct colours become one bitmap that is read back at column i of row 0. The chain
    // therefore runs once per colour rather than once per pixel.
    FreeImageBitmap bitmap = bitmapOfColours(colours);
    if (!bitmap)
        return PictureConversion::NoBitmap;
    // The results are written back even when the chain fails; the return value then reports
    // ChainFailed.
    const bool succeeded = runChain(bitmap, steps, &m_cache, notes);
    std::vector<uint32_t> converted(colours.size());
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // A colour the bitmap cannot give back keeps its original value.
        const Rgb8 colour = pixelRgb(bitmap.get(), unsigned(i), 0).value_or(colours[i]);
        converted[i] = 0xff000000u | uint32_t(colour.red) << 16 | uint32_t(colour.green) << 8 | colour.blue;
    }
    for (int y = 0; y < picture.height; ++y) {
        uint32_t* row = picture.row(y);
        uint32_t last = 0;
        uint32_t lastConverted = 0;
        bool known = false;
        for (int x = 0; x < picture.width; ++x) {
            const uint32_t pixel = row[x] | 0xff000000u;
            if (!known || pixel != last) {
                last = pixel;
                // Every pixel was entered in index by the first pass over the same rows. Runs of
                // equal pixels reuse lastConverted without a lookup.
                lastConverted = converted[index.at(pixel)];
                known = true;
            }
            row[x] = lastConverted;
        }
    }
    return succeeded ? PictureConversion::Converted : PictureConversion::ChainFailed;
}

} // namespace rampello
