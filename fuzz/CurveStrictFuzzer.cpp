// readCurveStrict: the overseer's reader, which refuses points outside 0..255 and values outside
// 0..65535 instead of passing over or truncating them.
#include "CurveFile.h"
#include "FuzzSupport.h"
#include "TextFile.h"
#include "TextRules.h"

using namespace rampello;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const fuzz::ScratchFile file("curve.crv3");
    const std::string_view text = fuzz::inputText(data, size);
    file.write(text);

    tramparray ramp{};
    const bool ok = fuzz::onlyDocumentedExceptions<CurveFormatError, ConvertError, FileError>(
        [&] { readCurveStrict(file.path(), ramp); });
    if (!ok)
        return 0;
    // Accepted: every data line names a point in range with values in range, and the ramp holds
    // the value of the last line of each point.
    tramparray expected{};
    for (const std::string& line : splitLines(decodeText(text))) {
        const auto parsed = parseCurveLine(line);
        if (!parsed)
            continue;
        FUZZ_CHECK(parsed->point >= 0 && parsed->point < kRampPoints);
        FUZZ_CHECK(parsed->fields.size() >= 4);
        for (int channel = 0; channel < 3; ++channel) {
            const auto value = parseInteger(parsed->fields[size_t(channel) + 1]);
            FUZZ_CHECK(value && *value >= 0 && *value <= 65535);
            rampValue(expected, Channel(channel), parsed->point) = uint16_t(*value);
        }
    }
    FUZZ_CHECK(ramp == expected);
    return 0;
}
