// parseVcgtProfile: a display profile's calibration tag, from bytes nobody vouches for.
#include "CalibrationFuzzing.h"

#include "../tests/support/IccBytes.h"

using namespace rampello;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const fuzz::ScratchFile file("profile.icc");
    const auto ramp = fuzz::readBothWays(file, std::string_view(reinterpret_cast<const char*>(data), size),
                                         [](std::string_view bytes) { return parseVcgtProfile(bytes); });
    if (!ramp)
        return 0;
    // What was read, written as an exact table, reads back as itself.
    std::vector<std::vector<uint16_t>> curves(3);
    for (int c = 0; c < 3; ++c)
        curves[size_t(c)].assign(ramp->begin() + c * kRampPoints, ramp->begin() + (c + 1) * kRampPoints);
    FUZZ_CHECK(parseVcgtProfile(test::iccProfile("mntr", {{"vcgt", test::vcgtTableTag(curves)}})) == *ramp);
    return 0;
}
