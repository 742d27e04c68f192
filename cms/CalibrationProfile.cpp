#include "cms/CalibrationProfile.h"

#include "cms/LcmsHandles.h"
#include "core/TextFile.h"

#include <lcms2.h>

#include <memory>
#include <stdexcept>

namespace rampello {
namespace {

struct MluFree
{
    void operator()(cmsMLU* mlu) const { cmsMLUfree(mlu); }
};
struct CurveFree
{
    void operator()(cmsToneCurve* curve) const { cmsFreeToneCurve(curve); }
};

// A version 2 text is read by lcms2 (and so by colord and the desktops) from its ASCII part
// alone, which lcms2 would make by cutting each character to a byte: letters outside ASCII are
// written as "?" instead, so that nobody shows garbage. (Monitor names from EDID are ASCII.)
void setText(cmsHPROFILE profile, cmsTagSignature tag, const std::wstring& text)
{
    std::string ascii;
    for (const wchar_t c : text)
        ascii += c >= 0x20 && c < 0x7F ? char(c) : '?';
    const std::unique_ptr<cmsMLU, MluFree> mlu(cmsMLUalloc(nullptr, 1));
    if (!mlu || !cmsMLUsetASCII(mlu.get(), "en", "US", ascii.c_str()) || !cmsWriteTag(profile, tag, mlu.get()))
        throw std::runtime_error("the colour engine could not write a text of the profile");
}

} // namespace

std::string calibrationProfileBytes(const tramparray& ramp, const std::wstring& description)
{
    const LcmsProfile profile(cmsCreate_sRGBProfile());
    if (!profile)
        throw std::runtime_error("the colour engine could not make a profile");
    // Version 2: ArgyllCMS and older loaders read no version 4 profile.
    cmsSetProfileVersion(profile.get(), 2.4);
    cmsSetDeviceClass(profile.get(), cmsSigDisplayClass);
    setText(profile.get(), cmsSigProfileDescriptionTag, description);
    setText(profile.get(), cmsSigCopyrightTag, L"No copyright, use freely");

    std::unique_ptr<cmsToneCurve, CurveFree> curves[3];
    cmsToneCurve* tag[3];
    for (int channel = 0; channel < 3; ++channel) {
        // A table of exactly 256 entries: the engine writes the calibration tag from it point by
        // point, so every value goes in as it stands.
        curves[channel].reset(
            cmsBuildTabulatedToneCurve16(nullptr, kRampPoints, ramp.data() + channel * kRampPoints));
        if (!curves[channel])
            throw std::runtime_error("the colour engine could not make a curve");
        tag[channel] = curves[channel].get();
    }
    if (!cmsWriteTag(profile.get(), cmsSigVcgtTag, tag))
        throw std::runtime_error("the colour engine could not write the calibration tag");
    cmsMD5computeID(profile.get());

    cmsUInt32Number size = 0;
    if (!cmsSaveProfileToMem(profile.get(), nullptr, &size) || size == 0)
        throw std::runtime_error("the colour engine could not write the profile");
    std::string bytes(size, '\0');
    if (!cmsSaveProfileToMem(profile.get(), bytes.data(), &size))
        throw std::runtime_error("the colour engine could not write the profile");
    bytes.resize(size);
    return bytes;
}

void writeCalibrationProfile(const std::string& path, const tramparray& ramp, const std::wstring& description)
{
    writeFileAtomically(path, calibrationProfileBytes(ramp, description));
}

} // namespace rampello
