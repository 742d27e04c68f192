// parseCalText: an ArgyllCMS ".cal" file (CGATS text) from anywhere.
#include "CalibrationFile.h"
#include "FuzzSupport.h"
#include "TextFile.h"

using namespace rampello;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const fuzz::ScratchFile file("calibration.cal");
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    tramparray ramp{};
    const bool ok = fuzz::onlyDocumentedExceptions<CalibrationFormatError>([&] { ramp = parseCalText(text); });
    file.write(text);
    tramparray fromFile{};
    const bool fileOk = fuzz::onlyDocumentedExceptions<CalibrationFormatError, FileError>(
        [&] { FUZZ_CHECK(readCalibrationIntoRamp(file.path(), fromFile)); });
    FUZZ_CHECK(fileOk == ok);
    if (!ok)
        return 0;
    FUZZ_CHECK(fromFile == ramp);
    // Written as a ".cal" file of its own, it reads back as itself.
    FUZZ_CHECK(parseCalText(calFileText(ramp, "fuzz")) == ramp);
    return 0;
}
