// readCurveIntoRamp: the reader of Rampello's loader and of Rampstarter.
#include "CurveFile.h"
#include "FuzzSupport.h"
#include "TextFile.h"
#include "TextRules.h"

using namespace rampello;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const fuzz::ScratchFile file("curve.crv3");
    file.write(fuzz::inputText(data, size));

    tramparray ramp = identityRamp();
    const tramparray before = ramp;
    const bool ok = fuzz::onlyDocumentedExceptions<CurveFormatError, ConvertError, FileError>(
        [&] { readCurveIntoRamp(file.path(), ramp); });

    // Reading is deterministic, and a failure keeps the points read before it: a second read
    // into a fresh ramp ends the same way with the same ramp.
    tramparray again = before;
    const bool okAgain = fuzz::onlyDocumentedExceptions<CurveFormatError, ConvertError, FileError>(
        [&] { readCurveIntoRamp(file.path(), again); });
    FUZZ_CHECK(ok == okAgain);
    FUZZ_CHECK(ramp == again);

    // What the strict reader accepts, this one reads to the same ramp.
    tramparray strict = before;
    if (fuzz::onlyDocumentedExceptions<CurveFormatError, ConvertError, FileError>(
            [&] { readCurveStrict(file.path(), strict); })) {
        FUZZ_CHECK(ok);
        FUZZ_CHECK(strict == ramp);
    }
    return 0;
}
