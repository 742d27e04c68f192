// readCurveIntoTable: the main window's reader, with the one-channel question.
// The first input byte is the user's answer to the question (0..3, anything else a refusal) and
// the channel already chosen; the rest is the file.
#include "CurveFile.h"
#include "FuzzSupport.h"
#include "TextFile.h"
#include "TextRules.h"

using namespace rampello;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const fuzz::ScratchFile file("curve.crv3");
    if (size < 1)
        return 0;
    const int answer = data[0] & 0x0F; // 0 and 4..15: no channel chosen
    int kanal = (data[0] >> 4) & 0x03; // 0 none, 1..3 a channel
    const int kanalBefore = kanal;
    file.write(fuzz::inputText(data + 1, size - 1));

    tramparray ramp = identityRamp();
    tramparrayX brightness = brightnessCurve(ramp, kFixedBrightnessWeights);
    int questions = 0;
    const bool ok = fuzz::onlyDocumentedExceptions<CurveFormatError, ConvertError, FileError>([&] {
        readCurveIntoTable(file.path(), ramp, brightness, kanal, [&] {
            ++questions;
            return answer;
        });
    });

    // The channel is asked at most once per read, only when none is chosen, and what is left
    // chosen afterwards is a channel or none.
    FUZZ_CHECK(questions <= 1);
    FUZZ_CHECK(questions == 0 || kanalBefore < 1 || kanalBefore > 3);
    FUZZ_CHECK(kanal >= 0 && kanal <= 3);
    if (kanalBefore >= 1 && kanalBefore <= 3)
        FUZZ_CHECK(kanal == kanalBefore);
    if (ok && questions == 1)
        FUZZ_CHECK(kanal == answer);
    // The brightness curve is recomputed from the ramp, never read from the file: it matches the
    // ramp everywhere, except at the one point whose line failed half-way.
    const tramparrayX recomputed = brightnessCurve(ramp, kFixedBrightnessWeights);
    int mismatches = 0;
    for (size_t point = 0; point < kRampPoints; ++point)
        mismatches += brightness[point] != recomputed[point];
    FUZZ_CHECK(mismatches <= (ok ? 0 : 1));
    return 0;
}
