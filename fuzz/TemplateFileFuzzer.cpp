// readTemplText: any bytes as the content of a template file (".dlp"). The reader must either
// load a template whose figures lie within its curves or refuse the file, never throw, and give
// the same answer as readTemplFile on a file holding the bytes; bending with a loaded template at
// the ends of its slider ranges must not read outside its arrays.
#include "FuzzSupport.h"
#include "correction/TemplateBend.h"
#include "correction/TemplateFile.h"

#include <array>
#include <variant>

using namespace rampello;

namespace {

bool isPoint(int32_t point)
{
    return point >= 0 && point < kTemplPoints;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const fuzz::ScratchFile file("fuzz.dlp");
    const std::string_view bytes = fuzz::inputText(data, size);
    TemplFileResult result;
    fuzz::onlyDocumentedExceptions<>([&] { result = readTemplText(bytes, "fuzz.dlp"); });

    // The file reader agrees; its errors name the full path.
    file.write(bytes);
    TemplFileResult fromFile = readTemplFile(file.folder() + "/", "fuzz.dlp");
    if (auto* error = std::get_if<TemplFileError>(&fromFile)) {
        FUZZ_CHECK(error->path == file.path());
        error->path = "fuzz.dlp";
    }
    FUZZ_CHECK(fromFile == result);

    const auto* templ = std::get_if<TTemplCurve>(&result);
    if (!templ) {
        FUZZ_CHECK(std::get<TemplFileError>(result).problem != TemplFileProblem::Unreadable);
        return 0;
    }
    FUZZ_CHECK(templ->FileName == "fuzz.dlp");
    FUZZ_CHECK(!templ->HintTempl.empty());

    const TParamTempl& p = templ->ParamTempl;
    FUZZ_CHECK(isPoint(p.Begin_BP) && isPoint(p.End_BP) && isPoint(p.Begin_WP) && isPoint(p.End_WP));
    FUZZ_CHECK(isPoint(p.PointMaxDelta_BP) && isPoint(p.PointMaxDelta_WP));
    FUZZ_CHECK(isPoint(p.PointMaxValue_BP) && isPoint(p.PointMinValue_WP));
    FUZZ_CHECK(p.MaxDelta_BP >= 0 && p.MaxDelta_WP >= 0);

    // Bending with the loaded template at the ends of its slider ranges.
    std::array<int32_t, kTemplPoints> base{};
    for (int i = 0; i < kTemplPoints; ++i)
        base[size_t(i)] = 256 * i;
    std::array<int32_t, kTemplPoints> curve = base;
    const BendZoom dark = ZoomBlackBend(p, 100);
    const BendZoom light = ZoomWhiteBend(p, -100);
    for (const int32_t position : {dark.sliderMin, dark.sliderMax})
        BendChannel(curve, base, *templ, BendSide::Shadows, -double(position), 1);
    for (const int32_t position : {light.sliderMin, light.sliderMax})
        BendChannel(curve, base, *templ, BendSide::Lights, -double(position), 1);
    return 0;
}
