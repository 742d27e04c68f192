// parseCalText: an ArgyllCMS ".cal" file (CGATS text) from anywhere.
#include "CalibrationFuzzing.h"

using namespace rampello;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const fuzz::ScratchFile file("calibration.cal");
    const auto ramp = fuzz::readBothWays(file, std::string_view(reinterpret_cast<const char*>(data), size),
                                         [](std::string_view text) { return parseCalText(text); });
    // Written as a ".cal" file of its own, it reads back as itself.
    if (ramp)
        FUZZ_CHECK(parseCalText(calFileText(*ramp, "fuzz")) == *ramp);
    return 0;
}
