// parseVcgtProfile: a display profile's calibration tag, from bytes nobody vouches for.
#include "CalibrationFile.h"
#include "FuzzSupport.h"
#include "TextFile.h"

#include "../tests/support/IccBytes.h"

using namespace rampello;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const fuzz::ScratchFile file("profile.icc");
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    tramparray ramp{};
    const bool ok = fuzz::onlyDocumentedExceptions<CalibrationFormatError>([&] { ramp = parseVcgtProfile(bytes); });
    // The file reader and the loaders' reader agree with the bytes' reader.
    file.write(bytes);
    tramparray fromFile{};
    const bool fileOk = fuzz::onlyDocumentedExceptions<CalibrationFormatError, FileError>(
        [&] { FUZZ_CHECK(readCalibrationIntoRamp(file.path(), fromFile)); });
    FUZZ_CHECK(fileOk == ok);
    if (!ok)
        return 0;
    FUZZ_CHECK(fromFile == ramp);
    // What was read, written as an exact table, reads back as itself.
    std::vector<std::vector<uint16_t>> curves(3);
    for (int c = 0; c < 3; ++c)
        curves[size_t(c)].assign(ramp.begin() + c * kRampPoints, ramp.begin() + (c + 1) * kRampPoints);
    FUZZ_CHECK(parseVcgtProfile(test::iccProfile("mntr", {{"vcgt", test::vcgtTableTag(curves)}})) == ramp);
    return 0;
}
