// parsePngProfile: any bytes as a PNG file. The walker must answer without crashing or hanging,
// hand out a profile only when it says so and never one past the size limit, and give the same
// answer as readPngProfile on a file holding the bytes. A profile it hands out is then opened by
// the colour engine, as the viewer does.
#include "FuzzSupport.h"
#include "cms/PngProfile.h"

#include <lcms2.h>

using namespace rampello;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const fuzz::ScratchFile file("fuzz.png");
    const std::string_view bytes = fuzz::inputText(data, size);
    PngProfile result;
    fuzz::onlyDocumentedExceptions<>([&] { result = parsePngProfile(bytes); });

    if (result.problem == PngProfileProblem::None) {
        FUZZ_CHECK(!result.profile.empty());
        FUZZ_CHECK(result.profile.size() <= kMostEmbeddedProfileBytes);
        if (cmsHPROFILE profile =
                cmsOpenProfileFromMem(result.profile.data(), cmsUInt32Number(result.profile.size())))
            cmsCloseProfile(profile);
    } else {
        FUZZ_CHECK(result.profile.empty());
        FUZZ_CHECK(result.problem != PngProfileProblem::Unreadable);
    }

    file.write(bytes);
    const PngProfile fromFile = readPngProfile(file.path());
    FUZZ_CHECK(fromFile.problem == result.problem);
    FUZZ_CHECK(fromFile.profile == result.profile);
    return 0;
}
