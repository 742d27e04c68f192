// readColorSpaceFile, and the colour-space list built from a folder holding that one file.
#include "ColorSpace.h"
#include "FuzzSupport.h"
#include "TextFile.h"
#include "TextRules.h"

#include <algorithm>
#include <cmath>

using namespace rampello;

namespace {

bool allFinite(const TColorSpace& space)
{
    const double values[] = {space.WtPt_X, space.WtPt_Y, space.WtPt_Z, space.BkPt_X, space.BkPt_Y,
                             space.BkPt_Z, space.G128,   space.rXYZ_X, space.rXYZ_Y, space.rXYZ_Z,
                             space.gXYZ_X, space.gXYZ_Y, space.gXYZ_Z, space.bXYZ_X, space.bXYZ_Y,
                             space.bXYZ_Z, space.rTRC,   space.gTRC,   space.bTRC};
    return std::all_of(std::begin(values), std::end(values), [](double v) { return std::isfinite(v); }) &&
           std::all_of(space.GraphGamma.begin(), space.GraphGamma.end(),
                       [](double v) { return std::isfinite(v); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The program folder's "ColorSpaces" folder with one file in it.
    static const fuzz::ScratchFile file("Space.csp", "ColorSpaces");
    file.write(fuzz::inputText(data, size));
    const std::string folder = file.folder() + "/" + kColorSpacesFolder;

    TColorSpace space;
    const bool ok = fuzz::onlyDocumentedExceptions<ColorSpaceFormatError, FileError>(
        [&] { space = readColorSpaceFile(folder, "Space.csp"); });
    if (ok) {
        FUZZ_CHECK(space.FileName == "Space.csp");
        FUZZ_CHECK(trim(space.Caption) == space.Caption);
        FUZZ_CHECK(allFinite(space));
        // The largest excess and shortfall against the identity curve: never negative, and
        // reached at some point unless they are 0 (or clamped to the largest int32).
        FUZZ_CHECK(space.MaxDin >= 0 && space.MaxDout >= 0);
        bool dinReached = space.MaxDin == 0, doutReached = space.MaxDout == 0;
        for (int i = 0; i < 256; ++i) {
            const int64_t din = int64_t(space.GraphIn[size_t(i)]) - 256 * i;
            const int64_t dout = 256 * i - int64_t(space.GraphOut[size_t(i)]);
            FUZZ_CHECK(din <= space.MaxDin || space.MaxDin == INT32_MAX);
            FUZZ_CHECK(dout <= space.MaxDout || space.MaxDout == INT32_MAX);
            dinReached = dinReached || din == space.MaxDin || (space.MaxDin == INT32_MAX && din >= INT32_MAX);
            doutReached =
                doutReached || dout == space.MaxDout || (space.MaxDout == INT32_MAX && dout >= INT32_MAX);
        }
        FUZZ_CHECK(dinReached && doutReached);
    }

    // The list: the user entry, then the file when it reads, else a problem and no entry.
    const ColorSpacesLoad load = LoadColorSpaces(file.folder() + "/");
    FUZZ_CHECK(!load.ColorSpacesArr.empty() && load.ColorSpacesArr.front().Caption == kUserColorSpaceCaption);
    FUZZ_CHECK(load.ColorSpacesArr.size() == (ok ? 2u : 1u));
    FUZZ_CHECK(load.problems.size() == (ok ? 0u : 1u));
    if (ok)
        FUZZ_CHECK(load.ColorSpacesArr[1].Caption == space.Caption);
    return 0;
}
